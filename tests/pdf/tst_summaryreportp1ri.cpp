// The summary report of the p1Ri family: variants (humidity, high temperature, hardware 6,
// chamber-calibrated or not), the second channel's page, the min-max graph and the listing of one
// or two values. Records are opened from builder files through their model, rows come from the
// report table, and the saved PDF is read back with the poppler tools and from its contents.
#include "settings/appsettings.h"
#include "base/cclock.h"
#include "presentation/reporttable.h"
#include "loggers/models/cp1ri.h"
#include "pdf/cpdf.h"
#include "tests/fixtures/pdfprobe.h"
#include "tests/fixtures/openloggers.h"
#include "tests/fixtures/summaryreportprobe.h"

#include <QStringEncoder>
#include <QtTest>

using PdfProbe::TextRun;
using namespace SummaryReportProbe;
using Block = P1RiConfigBlock;

namespace {

// Stands at the front of the link targets that variants() expects. init() hands it to the report
// fixture, so the links in the PDF and the expected strings share one base.
const QString ServerBase = QStringLiteral("https://docs.example:8443");
// The moment the report takes as now. It shows as "File Created at:15/06/25 09:30:05" in the
// listing and decides whether a calibration date is due: 15 June 2025 counts as due, 16 June does
// not.
const QDateTime ReportClock(QDate(2025, 6, 15), QTime(9, 30, 5));
// Time of sample 0. Samples follow a minute apart, so row 00011 of a listing reads 05-Mar-2024
// 10:10:00.
const QDateTime FirstSample(QDate(2024, 3, 5), QTime(10, 0));
// Index of the language in the settings. The tests also use 0 for Chinese and 5 for the Dutch
// listing heading.
constexpr int English = 3;
// The graph's time axis (G) and value axis (X0) on the page.
constexpr int GraphBase = 612 - 190 - 380 + 50;
// The two sums come to y = 92 for the time axis and x = 135 for the value axis. The value labels
// stand 20 points to the left of the latter, at x = 115.
constexpr int GraphLeft = 35 + 100;

// Asks the configuration block's own name rule, so that fixtures and expectations cannot drift
// away from the rule the block applies.
bool IsHighTemperature(const QString& name)
{
    return Block::IsHighTemperatureName(name);
}

// High-temperature names are ruled out first because the last letter alone would not tell the two
// apart for a name that ends in H. The comparison is case-sensitive; p1RiH passes.
bool IsHumidity(const QString& name)
{
    return !IsHighTemperature(name) && name.endsWith(QLatin1Char('H'));
}

// A builder of the family with samples sample times a minute apart (stopped), first-channel
// statistics at 21.5 °C and second-channel statistics at 45 %RH (25 °C for the ambient
// temperature of a high-temperature logger).
CDataFileBuilder Ri(int samples, const QString& name = QStringLiteral("p1Ri"))
{
    CDataFileBuilder builder(CDataFileBuilder::Model::P1Ri, name);
    builder.SetSerial(QStringLiteral("1MB30001"));
    builder.SetDescription(QStringLiteral("Oven 2"));
    // There is one interval fewer than there are samples: 500 samples end 499 minutes after the
    // first, which statisticsRows() reads as a trip of 08:19:00. qMax keeps the stop time at the
    // start when there are no samples.
    builder.SetRecStop(FirstSample.addSecs(60LL * qMax(samples - 1, 0)));
    // A reference into the builder, so what is set through it is part of the builder returned
    // below.
    Block& h = builder.P1Ri();
    const auto c = h.Channel();
    // Runs the same four setters over both channels through member pointers. Values are stored in
    // hundredths, so 2150 is 21.50 °C and 4500 is 45.00 %RH; with no samples the statistics are 0.
    for (const auto& set : { &ChannelConfigBlock::SetMinValue, &ChannelConfigBlock::SetMaxValue,
                             &ChannelConfigBlock::SetAvgValue, &ChannelConfigBlock::SetMktValue }) {
        (c.*set)(qint16(samples ? 2150 : 0));
        (h.IntHum().*set)(qint16(samples ? (IsHighTemperature(name) ? 2500 : 4500) : 0));
    }
    // Bit 7 set and bit 5 clear is the chamber-calibrated state in these tests. 0xA0 adds bit 5,
    // the statement-of-accuracy mode, and with it the reference line and the calibration date go
    // away.
    c.SetAlarmConfig(0x80);
    // Lies after ReportClock, so by default the date is shown without the marks of a due one.
    h.SetCalDue(QDate(2026, 1, 1));
    return builder;
}

// Adds the record with samples values per channel (two channels for the humidity and
// high-temperature variants).
int AddRi(OpenLoggers& loggers, CDataFileBuilder builder, int samples, const QString& name,
          double first = 21.5)
{
    // The order of the lists is the order of the channels: the first is the logger's main
    // temperature, and a second is added only for names that have a second channel.
    QList<QList<double>> channels { Ramp(samples, first) };
    if (IsHumidity(name))
        channels.append(Ramp(samples, 45.0));
    else if (IsHighTemperature(name))
        channels.append(Ramp(samples, 25.0));
    // The builder came in by value, so the caller's copy is still usable after this move.
    // Everything in the header has to be set before this call, as the record is opened from it
    // here.
    const int index = loggers.Add(std::move(builder), channels);
    // Needs the opened record, hence after Add. It gives the samples their times from FirstSample
    // on.
    SetSampleTimes(loggers.records[index], FirstSample);
    return index;
}

// Text runs of one page.
QList<TextRun> RunsOn(const QString& path, int page)
{
    // Keeps the runs in the order PdfProbe returns them, which graphAxes() relies on when it
    // compares label heights one by one.
    QList<TextRun> runs;
    for (const TextRun& run : PdfProbe::TextRuns(path))
        if (run.page == page)
            runs.append(run);
    return runs;
}

// The contents between the first occurrence of from and the next of to (or the end).
QByteArray Between(const QByteArray& raw, const QByteArray& from, const QByteArray& to = QByteArray())
{
    // The result begins with from itself and stops before to. A missing from gives an empty array.
    const int at = raw.indexOf(from);
    if (at < 0)
        return {};
    // The search starts behind from, so a to that also occurs inside from is not taken for the
    // end. When to is empty or not found, -1 makes mid() return the rest of the contents.
    const int end = to.isEmpty() ? -1 : raw.indexOf(to, at + from.size());
    return raw.mid(at, end < 0 ? -1 : end - at);
}

} // namespace

// Each test builds a header with Ri(), opens it as a record with AddRi(), writes the PDF through
// Write() and reads the file back with PdfProbe; some also call the row methods of CPdf directly.
// Qt Test pairs a slot with the _data slot of the same name and runs it once per row, with init()
// before and cleanup() after each run, so no record or file passes from one row to the next.
class TestSummaryReportP1Ri : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void variants_data();
    void variants();
    void deviceType_data();
    void deviceType();
    void statisticsRows();
    void secondPage_data();
    void secondPage();
    void chineseText();
    void graphAxes_data();
    void graphAxes();
    void graphAlarmLinesInFahrenheit();
    void graphBookmarks_data();
    void graphBookmarks();
    void listingPages_data();
    void listingPages();
    void listingRows();

private:
    // Returns the path of the written report; callers treat an empty one as failure. Fixed file
    // names are enough because each run has a directory of its own.
    QString Write(OpenLoggers& loggers, int index, const QString& name)
    {
        return WriteReport(loggers, index, m_dir->filePath(name));
    }

    // Owns the directory of the current run. Replacing it in init() destroys the previous one, and
    // QTemporaryDir removes its files with it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSummaryReportP1Ri::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Without a usable directory each report would fail later for a misleading reason; a failure
    // here keeps Qt Test from running the test function.
    QVERIFY(m_dir->isValid());
    // Has to come before a report is written, since the creation time, the due date and the link
    // targets depend on the clock and base set here.
    BeginReportTest(ReportClock, ServerBase);
}

void TestSummaryReportP1Ri::cleanup()
{
    // Counterpart of BeginReportTest() in init(); it runs after every data row.
    EndReportTest();
}

// Each row pairs a name, hardware version and alarm byte with the closing lines they must produce.
// The sentence, the statement link and the reference line are separate columns because they do not
// follow from each other: hardware 6 has the older sentence for p1HT but the newer one for p1Ri.
void TestSummaryReportP1Ri::variants_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("recordName"); // the record's device-name text, when it differs
    QTest::addColumn<int>("hardware");
    QTest::addColumn<int>("alarmConfig"); // byte 118; bit 5 statement-of-accuracy mode
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<bool>("statement"); // "Statement of accuracy:" linked after the sentence
    QTest::addColumn<int>("reference");  // reference line: 0 none, 1 black, 2 blue

    // %1 takes the logger name through arg(). The "63%)" in the newer text below stays as it is,
    // because arg() replaces only a percent sign followed by a number.
    const QString older = QStringLiteral(
        "This %1 has an accuracy of +/-0.3\u00b0C from -40\u00b0C to +80\u00b0C (+/-0.6\u00b0F from -40\u00b0F to "
        "+176\u00b0F) and a resolution of 0.01\u00b0C (\u00b0F). File Created by:PemtoManager");
    const QString newer = QStringLiteral(
        "This %1 with a Typ. temperature accuracy +/-0.2\u00b0C from -40\u00b0C to +80\u00b0C (-40\u00b0F to "
        "+176\u00b0F), Response time (T63%) 2s and a resolution of 0.01\u00b0C (\u00b0F).");
    // The base case: chamber-calibrated with hardware 5 gives the black reference line and no
    // statement link. The rows below each change part of it.
    QTest::newRow("firmware 5, chamber") << "p1Ri" << QString() << 5 << 0x80 << 1 << older.arg("p1Ri") << false << 1;
    QTest::newRow("firmware 6") << "p1Ri" << QString() << 6 << 0x80 << 1 << newer.arg("p1Ri") << true << 2;
    QTest::newRow("high temperature") << "p1HT" << QString() << 6 << 0x80 << 2 << older.arg("p1HT") << true << 2;
    // With bit 5 set, a high-temperature logger keeps its statement link but loses the reference
    // line. The same byte on a plain p1Ri, in the row after, leaves neither.
    QTest::newRow("high temperature, statement")
        << "p1KR High T" << QString() << 5 << 0xA0 << 2 << older.arg("p1KR High T") << true << 0;
    QTest::newRow("statement mode") << "p1Ri" << QString() << 5 << 0xA0 << 1 << older.arg("p1Ri") << false << 0;
    // Same bytes as the first row, yet no reference line: for this name and the next, the name
    // alone decides.
    QTest::newRow("nanoK") << "nanoKRi" << QString() << 5 << 0x80 << 1 << older.arg("nanoKRi") << false << 0;
    QTest::newRow("VintorRi") << "VintorRi5" << QString() << 5 << 0x80 << 1 << older.arg("VintorRi5") << false << 0;
    // The record's device-name text "p1" takes away the reference line, while the sentence still
    // prints the p1Ri of the builder.
    QTest::newRow("bare p1") << "p1Ri" << "p1" << 5 << 0x80 << 1 << older.arg("p1Ri") << false << 0;
}

void TestSummaryReportP1Ri::variants()
{
    QFETCH(QString, name);
    QFETCH(QString, recordName);
    QFETCH(int, hardware);
    QFETCH(int, alarmConfig);
    QFETCH(int, pages);
    QFETCH(QString, sentence);
    QFETCH(bool, statement);
    QFETCH(int, reference);
    OpenLoggers loggers;
    loggers.settings.language = English;
    CDataFileBuilder builder = Ri(10, name);
    builder.P1Ri().SetHardwareVersion(quint8(hardware));
    builder.P1Ri().Channel().SetAlarmConfig(quint8(alarmConfig));
    const int index = AddRi(loggers, builder, 10, name);
    LoggerEntry& record = loggers.records[index];
    // Changes only the decoded text of the opened record. The name in the header stays, which is
    // how the two can differ in the "bare p1" row.
    if (!recordName.isEmpty())
        record.m_deviceName = recordName;
    // Both link targets below contain the serial, so a wrongly decoded one is reported here rather
    // than as a missing link.
    QCOMPARE(record.m_serial, QStringLiteral("1MB30001"));
    const QString statementLink = ServerBase + "/Pemto/2021/PemtoStatementOfAccuracy_1MB30001.pdf";
    // Must be set before the report is written. Qt Test also fails the run if an announced message
    // does not come, so this checks that the statement link is logged.
    if (statement)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("<<<< ") + statementLink));
    const QString path = Write(loggers, index, QStringLiteral("variant.pdf"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(PdfProbe::ReadInfo(path).pages, pages);

    // The sentence on its base line in the italic face.
    const TextRun line = OneRun(path, sentence);
    QCOMPARE(line.page, 1);
    QCOMPARE(QPointF(line.x, line.y), QPointF(39, 32));
    QCOMPARE(line.font, QStringLiteral("Times-Italic"));

    const QStringList links = PdfProbe::Links(path);
    // Comparing with the flag tests both directions: the link must be there when expected and must
    // be missing otherwise.
    QCOMPARE(links.contains(statementLink), statement);
    QCOMPARE(links.contains(ServerBase + "/Pemto/calCert/CalCert_1MB30001_Latest.pdf"), reference != 0);
    const QList<TextRun> statementRuns = PdfProbe::FindRuns(path, QStringLiteral("Statement of accuracy: "));
    // The closing lines are repeated on each report page, so a high-temperature logger shows the
    // text twice.
    QCOMPARE(statementRuns.size(), statement ? pages : 0);
    if (statement) {
        // On the sentence's line, after it, in black.
        QCOMPARE(statementRuns.first().y, 32.0);
        // Only the order on the line is checked, as the exact x depends on the width of the
        // sentence, which varies with the logger name.
        QVERIFY(statementRuns.first().x > line.x + 10);
        QCOMPARE(statementRuns.first().blue, 0.0);
    }
    const QList<TextRun> referenceRuns = PdfProbe::FindRuns(
        path, QStringLiteral("The reference equipment used is traceable to National Institute of Standards and "
                             "Technology. Device:"));
    QCOMPARE(referenceRuns.size(), reference ? pages : 0);
    if (reference) {
        // Eight points below the sentence, whose base line is at 32.
        QCOMPARE(referenceRuns.first().y, 24.0);
        QCOMPARE(referenceRuns.first().blue, reference == 2 ? 1.0 : 0.0);
    }
    // The linked serial in blue, once per link.
    for (const TextRun& run : PdfProbe::FindRuns(path, QStringLiteral("#1MB30001")))
        QCOMPARE(run.blue, 1.0);
    // One linked serial for the statement and one for the reference, on each page. "high
    // temperature" with both on two pages gives 2 * (1 + 1) = 4; "statement mode" with neither
    // gives 0.
    QCOMPARE(PdfProbe::FindRuns(path, QStringLiteral("#1MB30001")).size(),
             pages * (int(statement) + int(reference != 0)));

    // The calibration due date only for a chamber-calibrated logger.
    CPdf pdf(&loggers.settings, nullptr);
    // The false asks for the first page's rows. They are joined because the calibration date can
    // share a row with "Stopped by:" or have one of its own, depending on the variant.
    QCOMPARE(pdf.StatisticsRowsP1Ri(record, false).join(QLatin1Char('\n')).contains(QStringLiteral("Calibration due:")),
             reference != 0);
}

void TestSummaryReportP1Ri::deviceType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("humidity") << "p1RiH" << "Multi-use Int.Temp/Hum";
    QTest::newRow("temperature") << "p1Ri" << "Multi-use Int.Temp.";
    QTest::newRow("high temperature") << "p1HT" << "Multi-use High Temp.";
    QTest::newRow("KR High T") << "p1KR High T" << "Multi-use High Temp.";
    // A name without "Ri" that is not a high-temperature one is single use. p1HT lacks "Ri" as
    // well but counts as multi-use.
    QTest::newRow("no Ri") << "nanoKT" << "Single use Int.Temp.";
}

void TestSummaryReportP1Ri::deviceType()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    OpenLoggers loggers;
    loggers.settings.language = English;
    const int index = AddRi(loggers, Ri(5, name), 5, name);
    CPdf pdf(&loggers.settings, nullptr);
    const QStringList rows = pdf.SpecificationRowsP1Ri(loggers.records.at(index), false);
    // The list's contains() compares whole rows, so the tabs and the bar that divides the cells
    // are part of what is checked. On failure all rows are printed.
    QVERIFY2(rows.contains(QStringLiteral("Device Type:\t\t|\t") + type), qPrintable(rows.join(QLatin1Char('\n'))));
    // Firmware with its letter, battery steps of the family.
    QVERIFY(rows.contains(QStringLiteral("Firmware Version:\t|\t5.10A")));
    QVERIFY(rows.contains(QStringLiteral("Battery:\t\t\t|\t3.00V - 100%")));
}

// Works on the row texts without writing a PDF. A humidity logger comes first, then a
// high-temperature one whose rows are laid out differently, and last the humidity record again
// with its channel count set to 0.
void TestSummaryReportP1Ri::statisticsRows()
{
    // 1000 stored values, two a sample time, in a memory of 32000, a minute apart.
    OpenLoggers loggers;
    loggers.settings.language = English;
    CDataFileBuilder builder = Ri(500, QStringLiteral("p1RiH"));
    // 500 sample times of two values fill 1000 of 32000 places. That is 3.125 %, shown as 3%.
    builder.P1Ri().SetNbRecordsMax(32000);
    builder.P1Ri().SetCalDue(QDate(2025, 6, 15)); // due today
    const int index = AddRi(loggers, builder, 500, QStringLiteral("p1RiH"));
    // The divisor behind the sample figures: 1000 stored values at two per sample time give the
    // 500 total records expected below.
    QCOMPARE(loggers.records.at(index).m_channelCount, 2u);
    CPdf pdf(&loggers.settings, nullptr);
    const LoggerEntry& record = loggers.records.at(index);
    QVERIFY(pdf.SpecificationRowsP1Ri(record, false).contains(QStringLiteral("Total Records:\t\t|\t500")));
    QStringList rows = pdf.StatisticsRowsP1Ri(record, false);
    // Seven rows although a calibration date is shown, because for this variant the date shares
    // the last row with "Stopped by:".
    QCOMPARE(rows.size(), 7);
    // 500 samples a minute apart span 499 minutes, that is 8 hours and 19 minutes.
    QCOMPARE(rows.at(1), QStringLiteral("Minimum Temperature:\t|\t+21.50\u00b0C\t|\tTrip Duration:\t\t\t|\t    08:19:00"));
    QCOMPARE(rows.at(4).left(17), QStringLiteral("Active Bookmarks:"));
    QCOMPARE(rows.at(5), QStringLiteral("Started by:\t\t\t\t|\t\t|\tMemory Used:\t\t\t|\t3% 1000/32000"));
    // A due date puts the marks [R][B] in front of both the caption and the date. The report
    // clock's own day already counts as due.
    QCOMPARE(rows.at(6), QStringLiteral("Stopped by:\t\t\t\t|\t\t|\t[R][B]Calibration due:\t|\t[R][B]15/06/2025"));

    // High temperature: no bookmarks; the due date on a row of its own, in columns 3 and 4.
    OpenLoggers hot;
    hot.settings.language = English;
    CDataFileBuilder hotBuilder = Ri(10, QStringLiteral("p1HT"));
    hotBuilder.P1Ri().SetCalDue(QDate(2025, 6, 16)); // tomorrow: not due
    const int hotIndex = AddRi(hot, hotBuilder, 10, QStringLiteral("p1HT"));
    CPdf hotPdf(&hot.settings, nullptr);
    rows = hotPdf.StatisticsRowsP1Ri(hot.records.at(hotIndex), false);
    // The bookmark row is gone but the calibration date has gained a row, so the count is seven
    // again.
    QCOMPARE(rows.size(), 7);
    QVERIFY(!rows.join(QLatin1Char('\n')).contains(QStringLiteral("Active Bookmarks:")));
    QVERIFY2(rows.at(4).startsWith(QStringLiteral("Started by:\t\t\t\t|\t\t|\tStopped Time:\t\t\t|\t")), qPrintable(rows.at(4)));
    QVERIFY(rows.at(5).startsWith(QStringLiteral("Stopped by:\t\t\t\t|\t\t|\tMemory Used:\t\t\t|\t")));
    QCOMPARE(rows.at(6), QStringLiteral("\t\t\t\t|\t\t|\tCalibration due:\t|\t16/06/2025"));
    // Its second page shows the ambient temperatures with their unit.
    QCOMPARE(hotPdf.StatisticsRowsP1Ri(hot.records.at(hotIndex), true).at(0),
             QStringLiteral("Maximum Temperature:\t|\t+25.00\u00b0C\t|\tStatus:\t\t\t\t\t|\tStopped"));

    // Not chamber-calibrated: "Stopped by:" with the memory, and no calibration row.
    hot.records[hotIndex].ModelAs<Cp1Ri>()->Pemto.Channel().SetAlarmConfig(0xA0);
    // The rows are worked out anew from the record at each call, so changing the decoded alarm
    // byte is enough; the record need not be opened again.
    rows = hotPdf.StatisticsRowsP1Ri(hot.records.at(hotIndex), false);
    // One less than before, since the row that held only the calibration date is dropped.
    QCOMPARE(rows.size(), 6);
    QVERIFY(rows.last().startsWith(QStringLiteral("Stopped by:\t\t\t\t|\t\t|\tMemory Used:")));

    // No values per record: the sample cells stay empty instead of dividing by zero.
    loggers.records[index].m_channelCount = 0;
    // As whole rows are compared, this matches only if nothing follows the last tab.
    QVERIFY(pdf.SpecificationRowsP1Ri(loggers.records.at(index), false).contains(QStringLiteral("Total Records:\t\t|\t")));
    rows = pdf.StatisticsRowsP1Ri(loggers.records.at(index), false);
    QVERIFY(rows.at(1).endsWith(QStringLiteral("Trip Duration:\t\t\t|\t")));
    QVERIFY(rows.at(2).endsWith(QStringLiteral("Time within Spec:\t\t|\t")));
}

// page1 and page2 list phrases that must be on the page, absent2 phrases that must not be on page
// 2. The last row drops the second channel's data and still expects its page.
void TestSummaryReportP1Ri::secondPage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<int>("sensorByte"); // byte 148
    QTest::addColumn<QStringList>("page1");
    QTest::addColumn<QStringList>("page2");
    QTest::addColumn<QStringList>("absent2");

    QTest::newRow("humidity, no trip limit")
        << "p1RiH" << true << 0 << QStringList { "Conf. Trip Dur.:", "Multi-use Int.Temp/Hum" }
        << QStringList { "Trips Remaining: Multiple", "Maximum Humidity: +45.00%", "Type: Hum. Consecutive",
                         "EH: +90.00%", "Humidity %R.H." }
        << QStringList { "Calibration due:", "Conf. Trip Dur.:", "Mean Kinetic" };
    // The levels and statistics are converted for the page: EH at 32 °C becomes 32 * 9 / 5 + 32 =
    // 89.60 °F, and 25 °C becomes 77.00 °F.
    QTest::newRow("high temperature in Fahrenheit")
        << "p1HT" << false << 0x04 << QStringList { "Temp. Range: -40 to +176\u00b0F", "External Temperature \u00b0F" }
        << QStringList { "Type: Temp. Consecutive", "EH: +89.60\u00b0F", "Maximum Temperature: +77.00\u00b0F",
                         "Ambient Temperature \u00b0F", "Calibration due:" }
        << QStringList { "Hum.", "Humidity" };
    QTest::newRow("high temperature, ambient sensor off")
        << "p1HT" << true << 0 << QStringList { "External Temperature \u00b0C" }
        << QStringList { "Type: Temp. Consecutive", "Ambient Temperature \u00b0C", "Trips Remaining: Multiple" }
        << QStringList { "Hum." };
}

void TestSummaryReportP1Ri::secondPage()
{
    QFETCH(QString, name);
    QFETCH(bool, celsius);
    QFETCH(int, sensorByte);
    QFETCH(QStringList, page1);
    QFETCH(QStringList, page2);
    QFETCH(QStringList, absent2);
    OpenLoggers loggers;
    loggers.settings.language = English;
    loggers.settings.modeCelsius = celsius;
    loggers.settings.pdfstatus = 0; // no listing: the logo on both report pages still
    CDataFileBuilder builder = Ri(10, name);
    builder.P1Ri().SetIntHumSensorType(quint8(sensorByte));
    // Sets the low four alarm bits of the second channel, of which 0x02 is H, as
    // graphAlarmLinesInFahrenheit() uses it.
    builder.P1Ri().IntHum().SetAlarmConfig(0x0F);
    // With this version variants() expects a statement link only for high-temperature names, which
    // is why the log message is announced for them alone below.
    builder.P1Ri().SetHardwareVersion(5);
    const int index = AddRi(loggers, builder, 10, name);
    // In °F the temperature lists hold °F, as decoding gives them (25.00 °C is 77.00 °F).
    if (!celsius)
        for (int list = 0; list < (IsHighTemperature(name) ? 2 : 1); ++list)
            for (double& v : loggers.records[index].m_values[list])
                v = v * 9 / 5 + 32;
    if (IsHighTemperature(name) && sensorByte == 0) {
        // The ambient sensor is off: the record has no second list.
        loggers.records[index].m_values.resize(1);
        // Values and times are parallel lists, one per channel, so they are cut together.
        loggers.records[index].m_times.resize(1);
    }
    // A pattern instead of the full link, which variants() already checks. The message still has
    // to appear, or the run fails.
    if (IsHighTemperature(name))
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^<<<< ")));
    const QString path = Write(loggers, index, QStringLiteral("second.pdf"));
    QVERIFY(!path.isEmpty());
    // Two pages also for the row without ambient data: the second page depends on the variant, not
    // on the values.
    QCOMPARE(PdfProbe::ReadInfo(path).pages, 2);
    // Looks for the logo's blue at one point of each page. Image rows count from the top and PDF
    // heights from the bottom, so a height of 572 on the 612-point page is row 40.
    for (int page = 1; page <= 2; ++page)
        QVERIFY(Near(Render(path, page).pixel(60, 612 - 572), 0, 0, 204));
    const QString text1 = PdfProbe::Text(path, 1, 1);
    for (const QString& phrase : page1)
        QVERIFY2(PdfProbe::ContainsPhrase(text1, phrase), qPrintable(phrase));
    const QString text2 = PdfProbe::Text(path, 2, 2);
    for (const QString& phrase : page2)
        QVERIFY2(PdfProbe::ContainsPhrase(text2, phrase), qPrintable(phrase));
    // Short fragments such as "Hum." catch humidity wording that would slip into the page of an
    // ambient temperature.
    for (const QString& phrase : absent2)
        QVERIFY2(!text2.contains(phrase), qPrintable(phrase));
    // The page-2 tables are in the regular face again, not in the closing lines' italic.
    bool courier = false;
    for (const TextRun& run : RunsOn(path, 2))
        courier = courier || (run.Text() == QLatin1String("Device Name:") && run.font == QLatin1String("Courier"));
    QVERIFY(courier);
}

void TestSummaryReportP1Ri::chineseText()
{
    OpenLoggers loggers;
    loggers.settings.language = 0;
    const QString name = QStringLiteral("p1RiH");
    const int index = AddRi(loggers, Ri(10, name), 10, name);
    const QString path = Write(loggers, index, QStringLiteral("chinese.pdf"));
    QVERIFY(!path.isEmpty());
    // Both pages must carry both faces; the encoding is collected only to make the failure text
    // more telling.
    for (int page = 1; page <= 2; ++page) {
        QStringList fonts;
        for (const PdfProbe::Font& f : PdfProbe::Fonts(path, page))
            fonts << f.name + QLatin1Char('/') + f.encoding;
        QVERIFY2(fonts.join(' ').contains(QLatin1String("SimHei")) && fonts.join(' ').contains(QLatin1String("SimSun")),
                 qPrintable(fonts.join(' ')));
    }
    // The axis title and the sentence in the code page: "°C" is the code page's degree sign,
    // never the Latin-1 byte that opens a two-byte character there.
    const QByteArray gbkDegree = QStringEncoder("GBK")(QStringLiteral("\u00b0C"));
    // The checks in the loop below run only for matching runs. These flags make the test fail when
    // no run matched at all.
    bool axisTitle = false;
    bool sentence = false;
    // The sentence stays in English in the Chinese report; only its encoding and face change.
    const QString english = QStringLiteral(
        "This p1RiH has an accuracy of +/-0.3\u00b0C from -40\u00b0C to +80\u00b0C (+/-0.6\u00b0F from -40\u00b0F to "
        "+176\u00b0F) and a resolution of 0.01\u00b0C (\u00b0F). File Created by:PemtoManager");
    for (const TextRun& run : RunsOn(path, 1)) {
        // The letters are ASCII and have the same bytes in GBK, so the run can be found by its
        // start. What follows must be the two-byte degree sign of the code page and a C.
        if (run.bytes.startsWith("Temperature ")) {
            axisTitle = true;
            QCOMPARE(run.bytes, QByteArray("Temperature ") + gbkDegree);
        }
        // Found by position, since its bytes are the very thing being tested.
        if (run.x == 39 && run.y == 32) {
            sentence = true;
            // A style can follow the family name after a comma, so only the part before it is
            // compared.
            QCOMPARE(run.font.section(QLatin1Char(','), 0, 0), QStringLiteral("SimSun"));
            // Compared as hex so that a failure shows which bytes differ, not unreadable
            // characters.
            QCOMPARE(run.bytes.toHex(' '), QByteArray(QStringEncoder("GBK")(english)).toHex(' '));
        }
        // A question mark commonly replaces a character that a code page lacks, and none of the
        // page's texts should contain one.
        QVERIFY2(!run.bytes.contains('?'), run.bytes.constData());
    }
    QVERIFY(axisTitle);
    QVERIFY(sentence);
}

// Labels and bars divide the same height separately. 13 labels 26 apart and 24 bars of 13 both
// span 312 points; the humidity page has 11 labels 31 apart and 20 bars of 15.5, which span 310.
void TestSummaryReportP1Ri::graphAxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("labels");  // value labels at x + 80
    QTest::addColumn<int>("spacing");
    QTest::addColumn<bool>("withSign"); // every label with its sign
    QTest::addColumn<int>("bars");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<int>("firstChannel"); // hundredths of the first channel's statistics
    QTest::addColumn<QString>("label");    // a value label that must be shown
    QTest::newRow("temperature") << "p1Ri" << 1 << "Temperature \u00b0C" << 13 << 26 << false << 24 << 13.0 << 2150
                                 << "+21";
    QTest::newRow("humidity") << "p1RiH" << 2 << "Humidity %R.H." << 11 << 31 << true << 20 << 15.5 << 2150 << "+45";
    // 10000 hundredths are 100 °C. The label is expected as "100", without a sign, because on this
    // axis only values from 1 to 99 get one.
    QTest::newRow("external") << "p1HT" << 1 << "External Temperature \u00b0C" << 13 << 26 << false << 24 << 13.0
                              << 10000 << "100";
    QTest::newRow("ambient") << "p1HT" << 2 << "Ambient Temperature \u00b0C" << 13 << 26 << true << 20 << 15.6 << 2150
                             << "+25";
}

void TestSummaryReportP1Ri::graphAxes()
{
    QFETCH(QString, name);
    QFETCH(int, page);
    QFETCH(QString, caption);
    QFETCH(int, labels);
    QFETCH(int, spacing);
    QFETCH(bool, withSign);
    QFETCH(int, bars);
    QFETCH(double, pitch);
    QFETCH(int, firstChannel);
    QFETCH(QString, label);
    OpenLoggers loggers;
    loggers.settings.language = English;
    CDataFileBuilder builder = Ri(30, name);
    // The stored extremes are set to the same level as the list added below, so header and values
    // agree on where the graph has to lie.
    builder.P1Ri().Channel().SetMinValue(qint16(firstChannel));
    builder.P1Ri().Channel().SetMaxValue(qint16(firstChannel));
    const int index = AddRi(loggers, builder, 30, name, firstChannel / 100.0);
    if (IsHighTemperature(name))
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^<<<< ")));
    const QString path = Write(loggers, index, QStringLiteral("graph.pdf"));
    QVERIFY(!path.isEmpty());
    // A single run in the whole file shows that the caption is on its own page and not on the
    // other one too.
    QCOMPARE(PdfProbe::FindRuns(path, caption).size(), 1);
    QCOMPARE(PdfProbe::FindRuns(path, caption).first().page, page);

    QList<double> heights;
    QStringList shown;
    for (const TextRun& run : RunsOn(path, page)) {
        // Value labels are told apart from other text by their place, x = 115, and their size of
        // 8.
        if (run.x != 35 + 80 || run.size != 8)
            continue;
        shown << run.Text();
        const int v = run.Text().trimmed().toInt();
        // Rebuilds the label from its number. Without withSign, 21 must read "+21", 100 stays
        // "100" and 0 is padded to " 0"; with it, 0 would be "+0".
        QCOMPARE(run.Text(), withSign || (v >= 1 && v <= 99) ? QStringLiteral("+%1").arg(v)
                                                           : QString::number(v).rightJustified(2));
        heights.append(run.y);
    }
    QCOMPARE(heights.size(), labels);
    QVERIFY2(shown.contains(label), qPrintable(shown.join(QLatin1Char(' '))));
    // Labels are expected from the bottom up, each 2 points below its division: at a spacing of 26
    // the first is at 90 and the thirteenth at 92 + 312 - 2 = 402.
    for (int k = 0; k < heights.size(); ++k)
        QCOMPARE(heights.at(k), double(GraphBase + spacing * k - 2));

    // The axis reaches 312 points above the time axis whatever the divisions; the bars.
    const QByteArray raw = PdfProbe::Raw(path);
    // The part of the page's stream from the caption to its end, so that bars of the other page
    // are not counted. The caption is matched in Latin-1, where the degree sign is one byte.
    const QByteArray contents = Between(raw, PdfProbe::EscapedText(caption.toLatin1()), "endstream");
    // The value axis as drawn, from (135, 404) down to (135, 92). It keeps this length on the
    // humidity page too, where the divisions end at 310.
    QVERIFY(contents.contains(QByteArray::number(GraphLeft) + ' ' + QByteArray::number(GraphBase + 312) + " m\n"
                              + QByteArray::number(GraphLeft) + ' ' + QByteArray::number(GraphBase) + " l\n"));
    QCOMPARE(RectanglesInFill(contents, "0.61 0.61 0.99 rg"), bars);
    // A bar is 3 points lower than its pitch, cut to a whole number: 10 for a pitch of 13, 12 for
    // both 15.5 and 15.6.
    QVERIFY(contents.contains(" " + QByteArray::number(int(pitch - 3)) + " re\n"));
    // The height at which the bar one pitch up begins, 3 points above its division: 92 + 16 = 108
    // for a pitch of 13, and 92 + 18 = 110 for 15.5 and 15.6.
    QVERIFY(contents.contains(QByteArray::number(GraphBase + int(pitch + 3)) + ' '));
}

void TestSummaryReportP1Ri::graphAlarmLinesInFahrenheit()
{
    // The ambient temperature's levels stand where its °F values do, on an axis in °F.
    OpenLoggers loggers;
    loggers.settings.language = English;
    loggers.settings.modeCelsius = false;
    // Gives the H line a width, so there is a line to find in the contents.
    loggers.settings.logPdfAlarmWidthH = 1;
    const QString name = QStringLiteral("p1HT");
    CDataFileBuilder builder = Ri(30, name);
    // Matches the 312 points of the axis on the page, so that Value2GraphY() below gives offsets
    // that can be added to GraphBase.
    builder.P1Ri().SetGraphHeight(312);
    const auto ambient = builder.P1Ri().IntHum();
    ambient.SetAlarmConfig(0x02); // H only
    ambient.SetAlarm(ChannelConfigBlock::H, 2600); // 78.8 °F
    const int index = AddRi(loggers, builder, 30, name, 25.0);
    loggers.records[index].m_values[1] = Ramp(30, 77.0); // the ambient list in the unit shown
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^<<<< ")));
    const QString path = Write(loggers, index, QStringLiteral("fahrenheit.pdf"));
    QVERIFY(!path.isEmpty());
    Cp1Ri* model = loggers.records[index].ModelAs<Cp1Ri>();
    // The axis must take in both the curve at 77 °F and the level at 78.8 °F. It is read after the
    // report has been written.
    QVERIFY2(model->m_graphMin <= 77 && model->m_graphMax >= 79, qPrintable(QString::number(model->m_graphMin)));
    // The level is passed as stored, in hundredths of °C, although the axis is in °F. If it were
    // placed without conversion, 26 would lie far below the curve at 77.
    const int y = GraphBase + model->Value2GraphY(2600);
    QVERIFY(y > GraphBase + 312 / 2); // above the curve at 77 °F, within the graph
    QVERIFY(y < GraphBase + 312);
    // \260 is the Latin-1 degree sign in octal. No end is given, as the ambient page is the last
    // one of this report.
    const QByteArray contents = Between(PdfProbe::Raw(path), PdfProbe::EscapedText("Ambient Temperature \260F"));
    // The line crosses the whole graph at one height, from x = 135 to x = 735.
    QVERIFY(contents.contains(QByteArray::number(GraphLeft) + ' ' + QByteArray::number(y) + " m\n"
                              + QByteArray::number(GraphLeft + 600) + ' ' + QByteArray::number(y) + " l\n"));
}

void TestSummaryReportP1Ri::graphBookmarks_data()
{
    QTest::addColumn<int>("samples");      // sample times in the header
    QTest::addColumn<int>("listed");       // values in the record's lists
    QTest::addColumn<int>("bookmarks");    // header count, indices 0, 2, 4 ...
    QTest::addColumn<bool>("emptyRange");
    QTest::addColumn<int>("squares");
    // The header counts nine bookmarks but only eight are filled in below, and eight squares are
    // expected.
    QTest::newRow("nine bookmarks") << 20 << 20 << 9 << false << 8;
    // With both range ends at 20 the axis has no extent, so no position can be worked out and no
    // square is expected.
    QTest::newRow("equal range ends") << 20 << 20 << 3 << true << 0;
    // The only bookmark is at index 30, past the 20 listed values but within the 40 samples of the
    // header. Its square is still expected.
    QTest::newRow("beyond the list") << 40 << 20 << 1 << false << 1;
}

void TestSummaryReportP1Ri::graphBookmarks()
{
    QFETCH(int, samples);
    QFETCH(int, listed);
    QFETCH(int, bookmarks);
    QFETCH(bool, emptyRange);
    QFETCH(int, squares);
    OpenLoggers loggers;
    loggers.settings.language = English;
    const QString name = QStringLiteral("p1RiH");
    CDataFileBuilder builder = Ri(samples, name);
    Block& h = builder.P1Ri();
    h.SetNbBookmarks(quint8(bookmarks));
    // Stops at eight entries even when the count is nine. A lone bookmark goes to index 30 for the
    // "beyond the list" row, the others to 0, 2, 4 and so on.
    for (int j = 0; j < qMin(bookmarks, 8); ++j)
        h.SetBookmark(j, quint16(bookmarks == 1 ? 30 : 2 * j));
    h.SetGraphHeight(312);
    builder.SetU16LE(Block::kPdf + 4, 130);  // page-1 graph start x of the template
    builder.SetU8(Block::kPdf + 193, 6);      // page-1 square side
    builder.SetU16LE(Block::kPdf2 + 4, 140); // page-2 graph start x
    builder.SetU8(Block::kPdf2 + 193, 4);     // page-2 square side
    if (emptyRange) {
        // Or-ed in to keep the other status bits. The flag makes the graph take its range from the
        // two ends set below, which are equal.
        h.SetStatus(h.Status() | Block::kStatusGraphFullRange);
        h.Channel().SetRangeMin(20);
        h.Channel().SetRangeMax(20);
    }
    // The count covers both channels, so 20 sample times are 40 values. It follows samples, not
    // listed, which lets the header claim more than the lists hold.
    builder.SetValueCount(quint16(2 * samples));
    const int index = AddRi(loggers, builder, listed, name);
    const QString path = Write(loggers, index, QStringLiteral("bookmarks.pdf"));
    QVERIFY(!path.isEmpty());
    const QByteArray raw = PdfProbe::Raw(path);
    // Ends with the first page's stream; otherwise the squares of page 2 would be counted here
    // too.
    const QByteArray page1 = Between(raw, PdfProbe::EscapedText("Temperature \260C"), "endstream");
    const QByteArray page2 = Between(raw, PdfProbe::EscapedText("Humidity %R.H."));
    QCOMPARE(RectanglesInFill(page1, "0.6 0.1 0.6 rg"), squares);
    QCOMPARE(RectanglesInFill(page2, "0.6 0.1 0.6 rg"), squares);
    // The positions are worked out only for the row with eight squares, which has 20 samples.
    if (squares != 8)
        return;
    // Under 600 values a square moves right by half a column (600 / 20 / 2); page 2's start is
    // shifted by the difference of the halves of the two sides.
    const int x1 = 2 * 600 / samples + 15 + 130; // bookmark 2 at index 2
    // x1 is 2 * 600 / 20 + 15 + 130 = 205. The square is centred on it, so with a side of 6 it
    // starts at 202.
    QVERIFY(page1.contains(QByteArray::number(x1 - 3) + ' '));
    // The + 3 - 2 are the half sides of the two pages: 60 + 15 + 140 + 3 - 2 = 216, and the square
    // is expected from 213.
    const int x2 = 2 * 600 / samples + 15 + 140 + 3 - 2;
    QVERIFY(page2.contains(QByteArray::number(x2 - 3) + ' '));
}

// A full page holds 276 rows in three blocks, so 277 rows leave one for a second page and 500
// leave 224. Blocks start 180 points apart with one value per row and 265 apart with two.
void TestSummaryReportP1Ri::listingPages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("listingPages");
    QTest::addColumn<QList<int>>("firstPageX"); // block headings of the first listing page
    QTest::addColumn<int>("rowsOnLastPage");
    QTest::addColumn<QString>("heading");
    QTest::newRow("276 rows") << "p1Ri" << 276 << English << 1 << QList<int> { 25, 205, 385 } << 276
                              << " #    ELAPSED         Time      T\u00b0C";
    QTest::newRow("277 rows") << "p1Ri" << 277 << English << 2 << QList<int> { 25, 205, 385 } << 1
                              << " #    ELAPSED         Time      T\u00b0C";
    QTest::newRow("humidity, 1000 values") << "p1RiH" << 500 << English << 2 << QList<int> { 25, 290, 555 } << 224
                                           << " #    ELAPSED         Time      T\u00b0C  %RH";
    QTest::newRow("second temperature") << "p1KR High T" << 5 << English << 1 << QList<int> { 25 } << 5
                                        << " #    ELAPSED         Time      T\u00b0C  T\u00b0C";
    QTest::newRow("dutch heading") << "p1Ri" << 5 << 5 << 1 << QList<int> { 25 } << 5
                                   << " #   ELAPSED       Time      T\u00b0C";
}

void TestSummaryReportP1Ri::listingPages()
{
    QFETCH(QString, name);
    QFETCH(int, samples);
    QFETCH(int, language);
    QFETCH(int, listingPages);
    QFETCH(QList<int>, firstPageX);
    QFETCH(int, rowsOnLastPage);
    QFETCH(QString, heading);
    OpenLoggers loggers;
    // Bit 0 adds the listing behind the report pages; secondPage() sets 0 to leave it out.
    loggers.settings.pdfstatus = 0x01;
    loggers.settings.language = language;
    const int index = AddRi(loggers, Ri(samples, name), samples, name);
    if (IsHighTemperature(name))
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^<<<< ")));
    const QString path = Write(loggers, index, QStringLiteral("listing.pdf"));
    QVERIFY(!path.isEmpty());
    // The listing starts behind the report pages, of which the variants with a second channel have
    // two.
    const int reportPages = IsHumidity(name) || IsHighTemperature(name) ? 2 : 1;
    QCOMPARE(PdfProbe::ReadInfo(path).pages, reportPages + listingPages);

    QList<int> headings;
    int lastRows = 0;
    for (const TextRun& run : PdfProbe::TextRuns(path)) {
        // A heading stands 4 points inside its block, so that much is taken off to compare with
        // the start of the block.
        if (run.page == reportPages + 1 && run.Text() == heading)
            headings.append(int(run.x) - 4);
        // Counts row numbers, recognised as five characters of size 6 with a positive value. A
        // cell such as "21.50" also has five characters, but toInt() gives 0 for it.
        if (run.page == reportPages + listingPages && run.size == 6 && run.Text().size() == 5 && run.Text().toInt() > 0)
            ++lastRows;
    }
    QCOMPARE(headings, firstPageX);
    QCOMPARE(lastRows, rowsOnLastPage);
    // The number of the last row, padded to five digits as in 00276, must be on the last page: no
    // row is lost at a page break.
    QCOMPARE(OneRun(path, QStringLiteral("%1").arg(samples, 5, 10, QLatin1Char('0'))).page,
             reportPages + listingPages);
    QCOMPARE(OneRun(path, QStringLiteral("(p.%1)").arg(reportPages + listingPages)).page, reportPages + listingPages);
    const QString text = PdfProbe::Text(path, reportPages + 1, reportPages + 1);
    QVERIFY(PdfProbe::ContainsPhrase(text, QStringLiteral("00001 000 00:00:00 05-Mar-2024 10:00:00 21.50")));
    QVERIFY(text.contains(QStringLiteral(" #1MB30001 Description:Oven 2")));
    QVERIFY(text.contains(QStringLiteral("File Created at:15/06/25 09:30:05")));
}

// Checks the rows as text and then the ends of the listing: a second-channel list that is too
// short, and a channel count of 0. The series come from the report table, as the listing does not
// read the record's lists itself.
void TestSummaryReportP1Ri::listingRows()
{
    OpenLoggers loggers;
    loggers.settings.language = English;
    loggers.settings.pdfstatus = 0x01;
    const QString name = QStringLiteral("p1RiH");
    const int index = AddRi(loggers, Ri(20, name), 20, name);
    ReportTable table(loggers.settings, loggers.records, { index });
    QList<DataSeries> series = table.Series();
    // Fills the cells of the series obtained above; it has to run before a row is formatted.
    table.CollectCells(series);
    // A copy, so shortening it further down leaves the entry in series complete for the last
    // report.
    DataSeries shortSeries = series.value(0);
    QCOMPARE(shortSeries.channel1.size(), 20);

    // Seven cells: the humidity and its colour after the temperature's.
    CPdf pdf(&loggers.settings, nullptr);
    const LoggerEntry& record = loggers.records.at(index);
    // The index counts from 0 while the printed number counts from 1: index 10 is row 00011, ten
    // minutes after the start.
    const QString line = pdf.FormatDataRowP1Ri(record, shortSeries, 10);
    QCOMPARE(line.split(QLatin1Char('|')).size(), 7);
    QVERIFY2(line.startsWith(QStringLiteral("00011\t|\t000 00:10:00\t|\t05-Mar-2024 10:10:00\t|\t")), qPrintable(line));
    QVERIFY(line.contains(QStringLiteral("45.00")));

    // A second-channel list shorter than the header's count: the listing stops at its end.
    shortSeries.channel1 = shortSeries.channel1.mid(0, 12);
    const QString path = m_dir->filePath(QStringLiteral("short.pdf"));
    // The record still announces 20 samples; only the series passed along is shorter.
    QVERIFY(pdf.CreateSummaryReportP1Ri(record, shortSeries, path));
    QCOMPARE(PdfProbe::FindRuns(path, QStringLiteral("00012")).size(), 1);
    QVERIFY(PdfProbe::FindRuns(path, QStringLiteral("00013")).isEmpty());
    // Index 12 would be row 00013, the first one past the shortened list. An empty row is how the
    // end is reported.
    QVERIFY(pdf.FormatDataRowP1Ri(record, shortSeries, 12).isEmpty());

    // No values per record: no listing page.
    loggers.records[index].m_channelCount = 0;
    // Writes over the previous file with the complete series, so the channel count alone keeps the
    // listing away.
    QVERIFY(pdf.CreateSummaryReportP1Ri(loggers.records.at(index), series.value(0), path));
    // The two report pages of a humidity logger and nothing after them.
    QCOMPARE(PdfProbe::ReadInfo(path).pages, 2);

    // A one-value logger lists five cells, 175 wide.
    OpenLoggers single;
    single.settings.language = English;
    const int one = AddRi(single, Ri(3, QStringLiteral("p1Ri")), 3, QStringLiteral("p1Ri"));
    ReportTable singleTable(single.settings, single.records, { one });
    QList<DataSeries> singleSeries = singleTable.Series();
    singleTable.CollectCells(singleSeries);
    CPdf singlePdf(&single.settings, nullptr);
    // Number, elapsed time, time, temperature and its colour; the humidity logger's seven cells
    // add a second value and colour.
    QCOMPARE(singlePdf.FormatDataRowP1Ri(single.records.at(one), singleSeries.value(0), 0).split(QLatin1Char('|')).size(), 5);
}

// Supplies main() and runs the slots. As the class with Q_OBJECT is declared in this source file,
// the moc output has to be included after it, or its meta-object would be undefined at link time.
QTEST_MAIN(TestSummaryReportP1Ri)
#include "tst_summaryreportp1ri.moc"
