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

// The records of a report, opened from their files through their models.
QList<int> AddRecords(OpenLoggers& loggers, Report report)
{
    const QList<double> temperature = Ramp(5, 21.5, 0.1);
    const QList<double> humidity = Ramp(5, 45.0);
    using Model = CDataFileBuilder::Model;
    switch (report) {
    case Report::P1Lcd:
        return { loggers.Add(Logger(Model::P1Lcd, QString(), QStringLiteral("A1234567")), { temperature }) };
    case Report::P1LcdRi:
        return { loggers.Add(Logger(Model::P1LcdRi, QStringLiteral("p1LcdRiH"), QStringLiteral("A1234567")),
                             { temperature, humidity }) };
    case Report::P1Ri:
        return { loggers.Add(Logger(Model::P1Ri, QStringLiteral("p1RiH"), QStringLiteral("A1234567")),
                             { temperature, humidity }) };
    case Report::Tuvo:
        return { loggers.Add(Logger(Model::Tuvo, QString(), QStringLiteral("T7654321")), { temperature, Ramp(5, 5.0) }) };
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
            QStringLiteral("High & Low spots") } },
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

QTEST_MAIN(TestReportLanguages)
#include "tst_reportlanguages.moc"
