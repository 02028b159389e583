// Every report readable in every language: each model's summary report, and the multi-selection
// report, written from decoded files with the program's own translation installed, read back with
// pdftotext. No label comes out as "?", and chosen labels read as the translation says. A user's
// own texts (names, serials, descriptions, file names) in any script read back whole in every
// report, template and production document, whatever the language.
#include "settings/appsettings.h"
#include "base/cclock.h"
#include "settings/language.h"
#include "loggers/models/cloggermodel.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "loggers/models/recordmodel.h"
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

// A user's own texts in one script, each within its header field (name and serial 16 bytes,
// description 32, initials 10 as UTF-8 where Latin-1 cannot hold them).
struct UserTexts
{
    const char* script;
    QString name;
    QString serial;
    QString description;
    QString initials;
    QString file; // a report's file name, without its extension
};

const UserTexts& Script(int k)
{
    static const UserTexts scripts[] = {
        { "Latin accents", QStringLiteral("Frigo Cèdre"), QStringLiteral("Å1234567"), QStringLiteral("Entrepôt Nord"),
          QStringLiteral("Zoë"), QStringLiteral("Entrepôt été") },
        { "Polish", QStringLiteral("Mroźnia Łódź"), QStringLiteral("Ł12345"), QStringLiteral("Chłodnia Żory"),
          QStringLiteral("Łucja"), QStringLiteral("Raport Łódź") },
        { "Cyrillic", QStringLiteral("Склад-2"), QStringLiteral("СН123"), QStringLiteral("Склад Север"),
          QStringLiteral("Иван"), QStringLiteral("Отчёт склад") },
        { "Vietnamese", QStringLiteral("Tủ lạnh"), QStringLiteral("SỐ1234"), QStringLiteral("Kho lạnh Đà Nẵng"),
          QStringLiteral("Đức"), QStringLiteral("Báo cáo Hà Nội") },
        { "Chinese", QStringLiteral("冷库温度计"), QStringLiteral("编号1234"), QStringLiteral("冷库三号仓"),
          QStringLiteral("王伟"), QStringLiteral("冷库报告") },
        { "Japanese", QStringLiteral("冷蔵ロガー"), QStringLiteral("シリアル12"), QStringLiteral("冷蔵庫の記録"),
          QStringLiteral("山田"), QStringLiteral("冷蔵庫の記録") },
    };
    return scripts[k % int(std::size(scripts))];
}

enum class Document
{
    SummaryP1Lcd,
    SummaryP1LcdRi,
    SummaryP1Ri,
    SummaryTuvo,
    TemplateP1Lcd,
    TemplateP1LcdRi,
    TemplateP1Ri,
    TemplateTuvo,
    HeatTreatProtocol,
    Statement,
    MultiSelection,
};
constexpr const char* kDocumentNames[] = { "p1Lcd report",   "p1LcdRi report",   "p1Ri report",
                                           "Tuvo report",    "p1Lcd template",   "p1LcdRi template",
                                           "p1Ri template",  "Tuvo template",    "heat-treat protocol",
                                           "statement",      "multi-selection" };

// The user texts of one document: each field takes its own script, so every field meets every
// script over the table.
struct Fields
{
    QString name;
    QString serial;
    QString description;
    QString initials;
    QString file;
};

Fields FieldsFor(int first)
{
    return { Script(first).name, Script(first + 1).serial, Script(first + 2).description,
             Script(first + 3).initials, Script(first + 4).file };
}

// A logger of the document's model with the user's texts in its header, as the Configure page
// stores them; initials under user administration.
CDataFileBuilder UserLogger(CDataFileBuilder::Model model, const Fields& f, const QString& serial)
{
    CDataFileBuilder builder(model);
    builder.SetDeviceName(f.name);
    builder.SetSerial(serial);
    builder.SetDescription(f.description);
    builder.SetRecStop(FirstSample.addSecs(4 * 60));
    switch (model) {
    case CDataFileBuilder::Model::P1Lcd: builder.P1Lcd().SetName1(f.initials); break;
    case CDataFileBuilder::Model::P1LcdRi:
        builder.P1LcdRi().SetName1(f.initials);
        builder.P1LcdRi().SetStatusBit(P1LcdRiConfigBlock::kStatusIntHum, true);
        break;
    case CDataFileBuilder::Model::P1Ri: builder.P1Ri().SetName1(f.initials); break;
    case CDataFileBuilder::Model::Tuvo: break;
    }
    return builder;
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
    void usersTextsWholeInEveryDocument_data();
    void usersTextsWholeInEveryDocument();
    void textsOfSeveralScriptsWhole_data();
    void textsOfSeveralScriptsWhole();
    void markupInUsersTextsIsText_data();
    void markupInUsersTextsIsText();
    void templatesReadRightInEveryLanguage_data();
    void templatesReadRightInEveryLanguage();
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

// Every document in each language whose faces differ (Chinese, Polish, Japanese, Vietnamese and
// a Latin one; the Latin languages share their faces, so the Latin row turns over all eight of
// them from one document to the next), its user texts in a script that turns with the row, so
// each script meets each document and each of those languages in every field (a bold title, a
// table cell, the italic closing line, a listing's page line).
void TestReportLanguages::usersTextsWholeInEveryDocument_data()
{
    QTest::addColumn<int>("document");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("first"); // script of the name; the other fields take the next ones
    constexpr int kLatin[] = { 3, 1, 2, 4, 5, 6, 8, 10 };
    for (int document = 0; document < int(std::size(kDocumentNames)); ++document) {
        const int languages[] = { 0, 7, 9, 11, kLatin[document % int(std::size(kLatin))] };
        for (int row = 0; row < int(std::size(languages)); ++row) {
            const int language = languages[row];
            const int first = document + row;
            const QString code = Language::ResourceFor(language).section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
            QTest::addRow("%s %s, description in %s", kDocumentNames[document],
                          code.isEmpty() ? "en" : qPrintable(code), Script(first + 2).script)
                << document << language << first;
        }
    }
}

// Writes the document with the user's texts in its logger's header (initials under user
// administration, listing pages asked for) to path, as the program writes it; the texts a reader
// must find in it, or an empty list (and a test failure) when it was not written.
namespace {
QStringList WriteDocument(Document document, const Fields& f, OpenLoggers& loggers, const QString& path)
{
    using Model = CDataFileBuilder::Model;
    CLoggerModel::SetUserInitialsSource([&] { return f.initials; });
    const auto noInitials = qScopeGuard([] { CLoggerModel::SetUserInitialsSource({}); });
    loggers.settings.modeUAEnable = 1; // "Configured by:" the user's initials
    loggers.settings.pdfstatus = 0x01; // with the data listing pages
    const QList<double> temperature = Ramp(5, 21.5, 0.1);
    const QList<double> humidity = Ramp(5, 45.0);
    const auto add = [&](Model model, const QString& serial) {
        QList<QList<double>> values { temperature };
        if (model == Model::Tuvo)
            values << Ramp(5, 5.0);
        else if (model != Model::P1Lcd)
            values << humidity;
        const int index = loggers.Add(UserLogger(model, f, serial), values);
        SummaryReportProbe::SetSampleTimes(loggers.records[index], FirstSample);
        return index;
    };
    QStringList shown { f.name, f.serial, f.description, f.initials };
    CPdf pdf(&loggers.settings, nullptr);
    const auto failed = [](const QString& what) {
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        return QStringList();
    };
    switch (document) {
    case Document::SummaryP1Lcd:
    case Document::SummaryP1LcdRi:
    case Document::SummaryP1Ri:
    case Document::SummaryTuvo: {
        const Model model[] = { Model::P1Lcd, Model::P1LcdRi, Model::P1Ri, Model::Tuvo };
        const int index = add(model[int(document)], f.serial);
        if (SummaryReportProbe::WriteReport(loggers, index, path).isEmpty())
            return failed(QStringLiteral("report not written"));
        if (document == Document::SummaryTuvo)
            shown.removeOne(f.initials); // the box logger records no user
        break;
    }
    case Document::TemplateP1Lcd:
    case Document::TemplateP1LcdRi:
    case Document::TemplateP1Ri:
    case Document::TemplateTuvo: {
        // As the configuration writes it: the template, then the model's post-processing.
        const Model model[] = { Model::P1Lcd, Model::P1LcdRi, Model::P1Ri, Model::Tuvo };
        const Model which = model[int(document) - int(Document::TemplateP1Lcd)];
        LoggerEntry& record = loggers.records[add(which, f.serial)];
        QString reason;
        switch (which) {
        case Model::P1Lcd: reason = pdf.CreateLoggerPdfP1Lcd(record, path); break;
        case Model::P1LcdRi: reason = pdf.CreateLoggerPdfP1LcdRi(record, path); break;
        case Model::P1Ri: reason = pdf.CreateLoggerPdfP1Ri(record, path); break;
        case Model::Tuvo:
            pdf.CreateLoggerPdfTuvo(record, path, &reason);
            shown.removeOne(f.initials);
            break;
        }
        if (!reason.isEmpty())
            return failed(reason);
        bool made = false;
        QString error;
        RecordModel::With(record, [&](auto& m) { made = m.CreatePdfTemplate(path, &error); });
        if (!made)
            return failed(QStringLiteral("not post-processed: ") + error);
        break;
    }
    case Document::HeatTreatProtocol:
        if (!pdf.CreateHeatTreatProtocol(loggers.records.at(add(Model::P1LcdRi, f.serial)), QString(), path))
            return failed(QStringLiteral("protocol not written"));
        shown.removeOne(f.initials);
        break;
    case Document::Statement:
        if (!pdf.CreateStatementOfAccuracy(f.name, f.serial, QStringLiteral("15/06/25"), path, 0x0600))
            return failed(QStringLiteral("statement not written"));
        shown = QStringList { f.name, f.serial };
        break;
    case Document::MultiSelection: {
        const QList<int> selection { add(Model::P1LcdRi, f.serial), add(Model::P1LcdRi, f.serial + QLatin1Char('2')) };
        if (!pdf.CreateMultiSelectionReport(selection, loggers.records, path).saved)
            return failed(QStringLiteral("multi-selection report not written"));
        // The raw data's file name stands under the graph.
        shown = QStringList { f.name, f.serial, f.serial + QLatin1Char('2'), f.file + QStringLiteral(".csv") };
        break;
    }
    }
    return shown;
}

// Writes the document in the language with the user's texts, and reads each of them back whole,
// with no character a face lacked.
void ExpectUserTextsWhole(Document document, int language, const Fields& f)
{
    QTranslator translator;
    QCOMPARE(Language::InstallTranslation(translator, language), language != 3);
    const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    OpenLoggers loggers;
    loggers.settings.language = language;
    const QString path = loggers.dir.filePath(f.file + QStringLiteral(".pdf"));
    const QStringList shown = WriteDocument(document, f, loggers, path);
    QVERIFY(!shown.isEmpty());

    const QString text = Folded(PdfProbe::Text(path));
    QVERIFY(!text.isEmpty());
    const QRegularExpressionMatch unknown = QRegularExpression(QStringLiteral(".{0,30}\\?.{0,30}")).match(text);
    QVERIFY2(!unknown.hasMatch(), qPrintable(unknown.captured()));
    for (const QString& user : shown)
        QVERIFY2(text.contains(Folded(user)), qPrintable(user));
}
} // namespace

void TestReportLanguages::usersTextsWholeInEveryDocument()
{
    QFETCH(int, document);
    QFETCH(int, language);
    QFETCH(int, first);
    ExpectUserTextsWhole(Document(document), language, FieldsFor(first));
}

// Texts that each hold several scripts: one text takes several faces, word by word, and each code
// page is asked for words it lacks before words it has.
void TestReportLanguages::textsOfSeveralScriptsWhole_data()
{
    QTest::addColumn<int>("document");
    QTest::addColumn<int>("language");
    for (const Document document : { Document::SummaryP1Lcd, Document::TemplateP1Lcd, Document::MultiSelection })
        for (const int language : { 3, 0, 7, 9, 11 })
            QTest::addRow("%s, language %d", kDocumentNames[int(document)], language) << int(document) << language;
}

void TestReportLanguages::textsOfSeveralScriptsWhole()
{
    QFETCH(int, document);
    QFETCH(int, language);
    const Fields f { QStringLiteral("Łódź 冷库"), QStringLiteral("Ł冷12"), QStringLiteral("Склад 冷库 Łódź"),
                     QStringLiteral("Ив王"), QStringLiteral("Отчёт Łódź 冷库") };
    ExpectUserTextsWhole(Document(document), language, f);
}

void TestReportLanguages::markupInUsersTextsIsText_data()
{
    QTest::addColumn<int>("document");
    QTest::addColumn<int>("language");
    // English draws in the Latin faces, Chinese in the CJK faces first.
    for (int document = 0; document < int(std::size(kDocumentNames)); ++document)
        for (const int language : { 3, 0 })
            QTest::addRow("%s %s", kDocumentNames[document], language == 3 ? "en" : "cn") << document << language;
}

// The marks of the report tables typed into a user's texts are text: "|" parts no cell and "[B]",
// "[R]" or "[RGB…]" change no face or colour, in every field of every document. Each text reads
// back whole, in one piece.
void TestReportLanguages::markupInUsersTextsIsText()
{
    QFETCH(int, document);
    QFETCH(int, language);
    QTranslator translator;
    QCOMPARE(Language::InstallTranslation(translator, language), language != 3);
    const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    const Fields f { QStringLiteral("Lab|2 [B]x"), QStringLiteral("S|1[R]7"), QStringLiteral("Cold|room [RGB1,0,0]4"),
                     QStringLiteral("J|[B]"), QStringLiteral("Report [R]") };
    OpenLoggers loggers;
    loggers.settings.language = language;
    const QString path = loggers.dir.filePath(f.file + QStringLiteral(".pdf"));
    const QStringList shown = WriteDocument(Document(document), f, loggers, path);
    QVERIFY(!shown.isEmpty());
    const QString text = Folded(PdfProbe::Text(path));
    for (const QString& user : shown)
        QVERIFY2(text.contains(Folded(user)), qPrintable(user + QStringLiteral(" in:\n") + text));
}

namespace {
// A user's texts in a script, and the same as a logger's own template prints them: "?" for each
// letter no code page of its faces holds (worked out by hand from the code pages: Windows-1252,
// -1250, -1251, -1258, GBK and Shift-JIS), each letter whole otherwise.
struct TemplateScript
{
    const char* script;
    QString name;
    QString serial;
    QString description;
    QString initials;
    QString Printed(const QString& text) const
    {
        QString printed = text;
        for (const QChar c : lacking)
            printed.replace(c, QLatin1Char('?'));
        return printed;
    }
    QString lacking;
};

const TemplateScript& TemplateScriptAt(int k)
{
    static const TemplateScript scripts[] = {
        { "Latin accents", QStringLiteral("Frigo C\u00e8dre"), QStringLiteral("\u00c51234567"),
          QStringLiteral("Entrep\u00f4t Nord"), QStringLiteral("Zo\u00eb"), QString() },
        { "Turkish", QStringLiteral("So\u011futucu"), QStringLiteral("\u011e\u00dc1234"), QStringLiteral("Depo \u0130zmir"),
          QStringLiteral("A\u011f"), QStringLiteral("\u011f\u011e\u0130") },
        { "Romanian", QStringLiteral("Frigider \u0218"), QStringLiteral("\u0218T1234"),
          QStringLiteral("Depozit \u021aar\u0103"), QStringLiteral("\u0218tefan"), QStringLiteral("\u0218\u021a") },
        { "Greek", QStringLiteral("\u03a8\u03c5\u03b3\u03b5\u03af\u03bf"), QStringLiteral("\u0391\u03921234"),
          QStringLiteral("\u0391\u03c0\u03bf\u03b8\u03ae\u03ba\u03b7"), QStringLiteral("\u039d\u03af\u03ba\u03b7"),
          QStringLiteral("\u03af\u03ae") },
        { "Polish", QStringLiteral("Mro\u017ania \u0141\u00f3d\u017a"), QStringLiteral("\u014112345"),
          QStringLiteral("Ch\u0142odnia \u017bory"), QStringLiteral("\u0141ucja"), QString() },
        { "Cyrillic", QStringLiteral("\u0421\u043a\u043b\u0430\u0434-2"), QStringLiteral("\u0421\u041d123"),
          QStringLiteral("\u0421\u043a\u043b\u0430\u0434 \u0421\u0435\u0432\u0435\u0440"),
          QStringLiteral("\u0418\u0432\u0430\u043d"), QString() },
        { "Vietnamese", QStringLiteral("T\u1ee7 l\u1ea1nh"), QStringLiteral("S\u1ed01234"),
          QStringLiteral("Kho l\u1ea1nh \u0110\u00e0 N\u1eb5ng"), QStringLiteral("\u0110\u1ee9c"), QString() },
        { "Chinese", QStringLiteral("\u51b7\u5e93\u6e29\u5ea6\u8ba1"), QStringLiteral("\u7f16\u53f71234"),
          QStringLiteral("\u51b7\u5e93\u4e09\u53f7\u4ed3"), QStringLiteral("\u738b\u4f1f"), QString() },
        { "Japanese", QStringLiteral("\u51b7\u8535\u30ed\u30ac\u30fc"), QStringLiteral("\u30b7\u30ea\u30a2\u30eb12"),
          QStringLiteral("\u51b7\u8535\u5eab\u306e\u8a18\u9332"), QStringLiteral("\u5c71\u7530"), QString() },
    };
    return scripts[k % int(std::size(scripts))];
}
} // namespace

void TestReportLanguages::templatesReadRightInEveryLanguage_data()
{
    QTest::addColumn<int>("document");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("first"); // script of the name; the other fields take the next ones
    for (int document = int(Document::TemplateP1Lcd); document <= int(Document::TemplateTuvo); ++document) {
        for (int language = 0; language <= 11; ++language) {
            const int first = document * 5 + language;
            const QString code = Language::ResourceFor(language).section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
            QTest::addRow("%s %s, name in %s", kDocumentNames[document], code.isEmpty() ? "en" : qPrintable(code),
                          TemplateScriptAt(first).script)
                << document << language << first;
        }
    }
}

// A logger's own template in every report language reads right: no text of it is read in another
// encoding than its own (a degree sign stays one, no "Â°"), and the user's texts in every script
// read back as typed, "?" only for a letter none of the template's faces has (which Configure
// says before writing it).
void TestReportLanguages::templatesReadRightInEveryLanguage()
{
    QFETCH(int, document);
    QFETCH(int, language);
    QFETCH(int, first);
    QTranslator translator;
    QCOMPARE(Language::InstallTranslation(translator, language), language != 3);
    const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    const TemplateScript& n = TemplateScriptAt(first);
    const TemplateScript& s = TemplateScriptAt(first + 1);
    const TemplateScript& d = TemplateScriptAt(first + 2);
    const TemplateScript& i = TemplateScriptAt(first + 3);
    const Fields f { n.name, s.serial, d.description, i.initials, QStringLiteral("template") };
    OpenLoggers loggers;
    loggers.settings.language = language;
    const QString path = loggers.dir.filePath(QStringLiteral("template.pdf"));
    QStringList shown = WriteDocument(Document(document), f, loggers, path);
    QVERIFY(!shown.isEmpty());

    const QString text = Folded(PdfProbe::Text(path));
    const QRegularExpressionMatch misread = QRegularExpression(QStringLiteral(".{0,30}[\u00c2\u00c3][\u0080-\u00bf].{0,30}")).match(text);
    QVERIFY2(!misread.hasMatch(), qPrintable(misread.captured()));
    QVERIFY2(text.contains(QStringLiteral("\u00b0C")), qPrintable(text));
    const QList<QPair<QString, QString>> printed { { f.name, n.Printed(f.name) }, { f.serial, s.Printed(f.serial) },
                                                    { f.description, d.Printed(f.description) },
                                                    { f.initials, i.Printed(f.initials) } };
    for (const auto& [typed, expected] : printed) {
        if (!shown.contains(typed))
            continue;
        // What Configure says the template lacks is what it prints as "?".
        QString lacking;
        for (const QChar c : typed)
            if (expected.at(typed.indexOf(c)) == QLatin1Char('?') && !lacking.contains(c))
                lacking += c;
        QCOMPARE(CPdf::UndrawableWithoutEmbedding(typed), lacking);
        QVERIFY2(text.contains(Folded(expected)), qPrintable(expected + QStringLiteral(" in:\n") + text));
    }
}

QTEST_MAIN(TestReportLanguages)
#include "tst_reportlanguages.moc"
