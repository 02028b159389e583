// Every report readable in every language: each model's summary report, and the multi-selection
// report, written from decoded files with the program's own translation installed, read back with
// pdftotext. No label comes out as "?", and chosen labels read as the translation says.
#include "app/settings/appsettings.h"
#include "app/cclock.h"
#include "app/settings/language.h"
#include "pdf/cpdf.h"
#include "tests/fixtures/pdfprobe.h"
#include "tests/fixtures/openloggers.h"
#include "tests/fixtures/summaryreportprobe.h"

#include <QImage>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

namespace {

const QDateTime FirstSample(QDate(2024, 3, 5), QTime(10, 0));

enum class Report
{
    P1Lcd,
    P1LcdRi,
    P1Ri,
    Tuvo,
    MultiSelection,
};

// A recording of five samples a minute apart, stopped, with statistics at 21.5 (and 45 %RH).
CDataFileBuilder Logger(CDataFileBuilder::Model model, const QString& name, const QString& serial)
{
    CDataFileBuilder builder(model, name);
    builder.SetSerial(serial);
    builder.SetDescription(QStringLiteral("Cold room 4"));
    builder.SetRecStop(FirstSample.addSecs(4 * 60));
    return builder;
}

// The alarm level H of the first channel reached, as the logger keeps it in its header.
CDataFileBuilder& WithAlarm(CDataFileBuilder& builder)
{
    switch (builder.GetModel()) {
    case CDataFileBuilder::Model::P1Lcd: builder.P1Lcd().Channel().SetAlarmTriggered(1, true); break;
    case CDataFileBuilder::Model::P1LcdRi: builder.P1LcdRi().Channel().SetAlarmTriggered(1, true); break;
    case CDataFileBuilder::Model::P1Ri: builder.P1Ri().Channel().SetAlarmTriggered(1, true); break;
    case CDataFileBuilder::Model::Tuvo: builder.Tuvo().Channel().SetAlarmTriggered(1, true); break;
    }
    return builder;
}

// The records of a report, opened from their files through their models; a single logger's with
// an alarm reached when asked.
QList<int> AddRecords(OpenLoggers& loggers, Report report, bool alarm = false)
{
    const QList<double> temperature = Ramp(5, 21.5, 0.1);
    const QList<double> humidity = Ramp(5, 45.0);
    using Model = CDataFileBuilder::Model;
    const auto one = [&](Model model, const QString& name, const QString& serial, const QList<QList<double>>& values) {
        CDataFileBuilder builder = Logger(model, name, serial);
        return QList<int> { loggers.Add(alarm ? WithAlarm(builder) : builder, values) };
    };
    switch (report) {
    case Report::P1Lcd:
        return one(Model::P1Lcd, QString(), QStringLiteral("A1234567"), { temperature });
    case Report::P1LcdRi:
        return one(Model::P1LcdRi, QStringLiteral("p1LcdRiH"), QStringLiteral("A1234567"), { temperature, humidity });
    case Report::P1Ri:
        return one(Model::P1Ri, QStringLiteral("p1RiH"), QStringLiteral("A1234567"), { temperature, humidity });
    case Report::Tuvo:
        return one(Model::Tuvo, QString(), QStringLiteral("T7654321"), { temperature, Ramp(5, 5.0) });
    case Report::MultiSelection: {
        QList<int> selection;
        for (const QString& serial : { QStringLiteral("A1000001"), QStringLiteral("A1000002") }) {
            const int index = loggers.Add(Logger(Model::P1LcdRi, QStringLiteral("p1LcdRiH"), serial),
                                          { temperature, humidity });
            SummaryReportProbe::SetSampleTimes(loggers.records[index], FirstSample);
            selection << index;
        }
        return selection;
    }
    }
    return {};
}

// Texts compared as a reader sees them: compatibility forms folded (a CJK face's colon reads as a
// full-width one), white space runs as one blank.
QString Folded(const QString& text)
{
    return text.normalized(QString::NormalizationForm_KC).simplified();
}

} // namespace

class TestReportLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CClock::SetNow(QDateTime(QDate(2025, 6, 15), QTime(9, 30, 5)));
        TestEnv::WriteServerConfig(QStringLiteral("https://docs.example:8443"));
    }
    void cleanupTestCase()
    {
        CClock::Reset();
        TestEnv::ResetSettings();
    }

    void readableInEveryLanguage_data();
    void readableInEveryLanguage();
    void vietnameseLettersWholeAndAlarmWordInItsBox_data();
    void vietnameseLettersWholeAndAlarmWordInItsBox();
};

void TestReportLanguages::readableInEveryLanguage_data()
{
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("labels"); // English keys of labels the report shows

    const QStringList summary { QStringLiteral("Serial Number:"), QStringLiteral("Battery:"), QStringLiteral("OK"),
                                QStringLiteral("Time/Date (dd/mm/yy)"), QStringLiteral("Elapsed") };
    const struct
    {
        Report report;
        const char* name;
        QStringList labels;
    } reports[] = {
        { Report::P1Lcd, "p1Lcd", summary },
        { Report::P1LcdRi, "p1LcdRi", summary },
        { Report::P1Ri, "p1Ri", summary },
        { Report::Tuvo, "Tuvo", summary },
        { Report::MultiSelection, "multi-selection",
          { QStringLiteral("Device Name:"), QStringLiteral("Sampling Rate:"), QStringLiteral("Hot & Cold spots"),
            QStringLiteral("High & Low spots"), QStringLiteral("Serial"), QStringLiteral("Date Time"),
            QStringLiteral("R.H.%") } },
    };
    for (const auto& r : reports) {
        for (int language = 0; language <= 11; ++language) {
            if (language == 3)
                continue;
            QTest::addRow("%s %s", r.name, qPrintable(Language::ResourceFor(language).section(QLatin1Char('_'), 1)))
                << int(r.report) << language << r.labels;
        }
    }
}

void TestReportLanguages::readableInEveryLanguage()
{
    QFETCH(int, report);
    QFETCH(int, language);
    QFETCH(QStringList, labels);

    QTranslator translator;
    QVERIFY(Language::InstallTranslation(translator, language));
    const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    OpenLoggers loggers;
    loggers.settings.language = language;
    loggers.settings.pdfstatus = 0x01; // with the data listing pages
    const QList<int> selection = AddRecords(loggers, Report(report));
    const QString path = loggers.dir.filePath(QStringLiteral("report.pdf"));
    bool saved = false;
    if (Report(report) == Report::MultiSelection) {
        CPdf pdf(&loggers.settings, nullptr);
        saved = pdf.CreateMultiSelectionReport(selection, loggers.records, path).saved;
    } else {
        saved = !SummaryReportProbe::WriteReport(loggers, selection.first(), path).isEmpty();
    }
    QVERIFY(saved);

    const QString text = Folded(PdfProbe::Text(path));
    QVERIFY(!text.isEmpty());
    // Every character the document holds had a face: none came out as "?".
    const QRegularExpressionMatch unknown = QRegularExpression(QStringLiteral(".{0,30}\\?.{0,30}")).match(text);
    QVERIFY2(!unknown.hasMatch(), qPrintable(unknown.captured()));
    for (const QString& label : labels) {
        const QString translated = QCoreApplication::translate("CPdf", label.toUtf8().constData());
        QVERIFY2(text.contains(Folded(translated)), qPrintable(label + QStringLiteral(" -> ") + translated));
    }
}

void TestReportLanguages::vietnameseLettersWholeAndAlarmWordInItsBox_data()
{
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("boxLeft"); // of the LED box, 125 points wide, the alarm table beside it
    QTest::newRow("p1Lcd") << int(Report::P1Lcd) << 792 - 435;
    QTest::newRow("p1LcdRi") << int(Report::P1LcdRi) << 792 - 435;
    QTest::newRow("p1Ri") << int(Report::P1Ri) << 792 - 435;
    QTest::newRow("Tuvo") << int(Report::Tuvo) << 792 - 430;
}

// A Vietnamese report draws each letter with its marks as one glyph of an embedded face (the
// text reads back precomposed, as the translation holds it), and its alarm word, longer than
// "ALARM", keeps to the LED box: below the LED labels, above the box's foot, and clear of the
// alarm table beside it. The page is rendered at 72 dpi (page row = 612 - y).
void TestReportLanguages::vietnameseLettersWholeAndAlarmWordInItsBox()
{
    QFETCH(int, report);
    QFETCH(int, boxLeft);
    constexpr int kVietnamese = 11;
    QTranslator translator;
    QVERIFY(Language::InstallTranslation(translator, kVietnamese));
    const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    OpenLoggers loggers;
    loggers.settings.language = kVietnamese;
    const QList<int> selection = AddRecords(loggers, Report(report), true);
    const QString path = loggers.dir.filePath(QStringLiteral("vn.pdf"));
    QVERIFY(!SummaryReportProbe::WriteReport(loggers, selection.first(), path).isEmpty());

    const QString word = QCoreApplication::translate("CPdf", "ALARM");
    QCOMPARE(word, QString::fromUtf8("C\u1EA2NH B\u00C1O"));
    const QString text = PdfProbe::Text(path, 1, 1);
    for (const QString& shown : { word, QCoreApplication::translate("CPdf", "Serial Number:") })
        QVERIFY2(text.contains(shown), qPrintable(shown));
    bool embedded = false;
    for (const PdfProbe::Font& font : PdfProbe::Fonts(path, 1))
        embedded = embedded || (font.embedded && font.name.contains(QLatin1String("LiberationMono")));
    QVERIFY(embedded);

    const QImage page = SummaryReportProbe::Render(path);
    QVERIFY(!page.isNull());
    // The word's red, below the LED labels (the lit LEDs above are red too).
    const int labelsRow = 612 - (572 - 2 * 8 - 10);
    QRect wordBox;
    for (int row = labelsRow; row < page.height(); ++row)
        for (int x = 0; x < page.width(); ++x)
            if (SummaryReportProbe::Near(page.pixel(x, row), 229, 0, 0))
                wordBox |= QRect(x, row, 1, 1);
    QVERIFY(!wordBox.isEmpty());
    const QRect ledBox(boxLeft, 612 - 572, 125, 55);
    QVERIFY2(ledBox.contains(wordBox), qPrintable(QStringLiteral("word %1,%2 %3x%4")
                                                      .arg(wordBox.x()).arg(wordBox.y())
                                                      .arg(wordBox.width()).arg(wordBox.height())));
    QVERIFY(wordBox.right() < 792 - 310); // the alarm table's frame
    QVERIFY(wordBox.top() > labelsRow);
}

QTEST_MAIN(TestReportLanguages)
#include "tst_reportlanguages.moc"
