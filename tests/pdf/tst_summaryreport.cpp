// The p1Lcd summary report, its alarm LED row, graph and data listing pages: records opened from
// builder files through their model, rows from the report table, the saved PDF read back with
// the poppler tools, from its uncompressed contents and as pixels.
#include "base/programtitle.h"
#include "settings/appsettings.h"
#include "base/cclock.h"
#include "presentation/reporttable.h"
#include "loggers/models/cp1lcd.h"
#include "pdf/cpdf.h"
#include "pdf/reportgraphframe.h"
#include "tests/fixtures/pdfprobe.h"
#include "tests/fixtures/handfile.h"
#include "tests/fixtures/openloggers.h"
#include "tests/fixtures/summaryreportprobe.h"

#include <QRegularExpression>
#include <QtTest>

using PdfProbe::TextRun;
using namespace SummaryReportProbe;

namespace {

// Used twice over: init hands it to BeginReportTest, and links_data builds its expected addresses
// from it, so a changed port or host needs no second edit.
const QString ServerBase = QStringLiteral("https://docs.example:8443");
// A fixed time in place of the real one. The expected "Created at: 15/06/25 09:30:05" is this
// value, and calibrationDueColours counts its days from this date, so the two must move together.
const QDateTime ReportClock(QDate(2025, 6, 15), QTime(9, 30, 5));

// A p1Lcd builder with a recording of count samples at 21.5 °C (stopped, 60 s interval) and
// statistics to match.
CDataFileBuilder P1Lcd(int count, const QString& name = QString())
{
    // An empty name leaves the choice to the builder; closingLineNamesTheDevice and links pass one
    // because the report prints or uses it.
    CDataFileBuilder builder(CDataFileBuilder::Model::P1Lcd, name);
    builder.SetSerial(QStringLiteral("A1234567"));
    builder.SetDescription(QStringLiteral("Cold room 4"));
    // The stop time is chosen so that the first sample falls on 10:00:00: 20 samples lie 19
    // intervals apart, which gives a stop at 10:19:00. The qMax keeps an empty recording at 10:00
    // instead of one minute before it.
    builder.SetRecStop(QDateTime(QDate(2024, 3, 5), QTime(10, 0)).addSecs(60LL * qMax(count - 1, 0)));
    const auto c = builder.P1Lcd().Channel();
    // The range is in whole degrees, while the readings below are in hundredths: 2150 stands for
    // 21.50. Mixing the two up would put a value off by a factor of a hundred.
    c.SetRangeMin(-40);
    c.SetRangeMax(80);
    c.SetMinValue(count ? 2150 : 0);
    c.SetMaxValue(count ? 2150 : 0);
    c.SetAvgValue(count ? 2150 : 0);
    c.SetMktValue(count ? 2150 : 0);
    // Tests that want the accuracy statement set this value again as 0x80 combined with the flag,
    // so that they differ from the plain recording in that flag alone.
    c.SetAlarmConfig(0x80);
    // Lies after ReportClock's day. calibrationDueColours writes its own date over this one.
    builder.P1Lcd().SetCalDue(QDate(2026, 1, 1));
    // Hundredths of a volt: 300 is the "3.00V - 100%" of the specification rows.
    builder.P1Lcd().SetVBatt(300);
    return builder;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them one by one; a slot named
// with the suffix _data fills the table whose rows its namesake then fetches. Most tests build a
// header and samples, write a report into the temporary directory and read the saved file back; a
// few call the row methods or single drawing methods of CPdf directly, where a whole report would
// hide the detail.
class TestSummaryReport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row, so no row
    // sees the files or the configuration of the one before.
    void init();
    // Runs after every test function and data row, also after one that failed.
    void cleanup();

    void emptyRecording();
    void specificationRows_data();
    void specificationRows();
    void statisticsRows();
    void calibrationDueColours_data();
    void calibrationDueColours();
    void links_data();
    void links();
    void closingLineNamesTheDevice();
    void alarmLeds_data();
    void alarmLeds();
    void handFileReport_data();
    void handFileReport();
    void sameGraphFromDriveAndFolder_data();
    void sameGraphFromDriveAndFolder();
    void graphAxisHoldsEveryCurve_data();
    void graphAxisHoldsEveryCurve();
    void temperatureRangeOneRounding_data();
    void temperatureRangeOneRounding();
    void histogramRangeInItsUnit_data();
    void histogramRangeInItsUnit();
    void graphAxes();
    void graphLevels();
    void graphStaysInItsBox();
    void graphBookmarks_data();
    void graphBookmarks();
    void listingPages_data();
    void listingPages();
    void listingCells();
    void listingNeverPastTheRows();
    void listingRgb();

private:
    // Writes the report of loggers' record index; the rows come from the report table.
    QString Write(OpenLoggers& loggers, int index, const QString& name)
    {
        // The list holds one index, so the record's series is the first and sole one asked for.
        // CollectCells has to run before the cells are read from it.
        ReportTable table(loggers.settings, loggers.records, { index });
        QList<DataSeries> series = table.Series();
        table.CollectCells(series);
        const QString path = m_dir->filePath(name);
        CPdf pdf(&loggers.settings, nullptr);
        // QList::value(0) yields a default DataSeries when the list is empty, where at(0) would
        // assert; the report then simply gets no rows. A failed report comes back as an empty
        // path, which the callers check first.
        if (!pdf.CreateSummaryReportP1Lcd(loggers.records.at(index), series.value(0).channel0, path))
            return QString();
        return path;
    }
    // For tests that drive CPdf themselves and need a file name in the same temporary directory
    // that Write uses.
    QString Path(const QString& name) const { return m_dir->filePath(name); }

    // Held by pointer because init replaces it: destroying a QTemporaryDir removes the directory
    // with the files of the previous test or row.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSummaryReport::init()
{
    // The assignment destroys the directory of the previous run once the new one exists, so two
    // runs may both write "links.pdf" without meeting.
    m_dir = std::make_unique<QTemporaryDir>();
    // When this fails, QVERIFY returns from init at once, BeginReportTest is not reached, and Qt
    // Test skips the test function.
    QVERIFY(m_dir->isValid());
    BeginReportTest(ReportClock, ServerBase);
}

void TestSummaryReport::cleanup()
{
    // Counterpart of BeginReportTest in init; keep the two paired when either changes.
    EndReportTest();
}

void TestSummaryReport::emptyRecording()
{
    OpenLoggers loggers;
    loggers.settings.pdfstatus = 0x01; // listing asked for, but there is nothing to list
    // Zero samples in the header statistics and none passed to Add, so header and data agree that
    // the recording is empty.
    const int index = loggers.Add(P1Lcd(0));
    const QString path = Write(loggers, index, QStringLiteral("empty.pdf"));
    QVERIFY(!path.isEmpty());

    const PdfProbe::Info info = PdfProbe::ReadInfo(path);
    QVERIFY(info.ok);
    // A single page although the listing was asked for: an empty recording must not add a listing
    // page with headings alone.
    QCOMPARE(info.pages, 1);
    // Letter size lying on its side, 11 by 8.5 inches at 72 points each. The coordinates in the
    // other tests count on it: 612 minus a PDF height gives the row from the top.
    QCOMPARE(info.pageSize, QSizeF(792, 612));
    // The blanks at the end are part of the expected producer string; trimming either side makes
    // the comparison fail.
    QCOMPARE(info.producer, (ProgramTitle() + QStringLiteral("       ")));
    const QString text = PdfProbe::Text(path);
    QVERIFY(text.contains(QStringLiteral("(p.1)")));
    QVERIFY(text.contains(QStringLiteral("Specification & Configuration")));
    QVERIFY(text.contains(QStringLiteral("Alarms (Time above / below Alarms)")));
    QVERIFY(PdfProbe::ContainsPhrase(text, QStringLiteral("Summary / Statistics File Created at: 15/06/25 09:30:05")));
    // The version at the first column stop of its label's line.
    const TextRun versionLabel = OneRun(path, QStringLiteral("Software Version:"));
    const TextRun version = OneRun(path, QString::fromLatin1(PemtoVersion));
    QCOMPARE(version.y, versionLabel.y);
    // Works out at 239. Comparing y as well proves that the version stands beside its label and
    // not merely somewhere on the page.
    QCOMPARE(version.x, 135.0 + 100 + 4);
    QVERIFY(PdfProbe::ContainsPhrase(text, QStringLiteral("Memory Used: 0% 0/20216")));

    // No curve, histogram or bookmark without samples.
    const QByteArray raw = PdfProbe::Raw(path);
    // In PDF content "rg" sets the fill colour. The first colour belongs to the histogram bars,
    // the second to the bookmark squares; graphLevels and graphBookmarks look for the same strings
    // when there is data, so a changed colour must be changed there too or this check would pass
    // for nothing.
    QVERIFY(!raw.contains("0.61 0.61 0.99 rg"));
    QVERIFY(!raw.contains("0.6 0.1 0.6 rg"));
}

void TestSummaryReport::specificationRows_data()
{
    QTest::addColumn<int>("field");    // what the row sets up
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected"); // a row that must be there; "!" + text: no row holds it

    // The order matters: specificationRows switches on the plain numbers 0 to 5, so an entry added
    // in the middle would shift the later cases.
    enum { Zone, Battery, TripLimit, UserAdminOff, Fahrenheit, Firmware };
    // The three zone rows cover half hours, a negative offset and summer time. 0x5A is 0x52 with
    // bit 0x08 added, and the expected text changes by " DST" alone. The blank at the end of the
    // text belongs to the row.
    QTest::newRow("zone 0x52") << int(Zone) << 0x52 << "Time Zone\t\t|\tGMT:+530 ";
    QTest::newRow("zone 0x94") << int(Zone) << 0x94 << "Time Zone\t\t|\tGMT:-9 ";
    QTest::newRow("zone 0x5A") << int(Zone) << 0x5A << "Time Zone\t\t|\tGMT:+530 DST ";
    // Three points on the battery scale: 2.59 V already reads 0%, 2.65 V reads 25% and 3.00 V is
    // full.
    QTest::newRow("battery 259") << int(Battery) << 259 << "Battery:\t\t|\t2.59V - 0%";
    QTest::newRow("battery 265") << int(Battery) << 265 << "Battery:\t\t|\t2.65V - 25%";
    QTest::newRow("battery 300") << int(Battery) << 300 << "Battery:\t\t|\t3.00V - 100%";
    // 0xFFFF stands for no limit: the row stays in the table with an empty value instead of
    // showing 65535.
    QTest::newRow("no trip limit") << int(TripLimit) << 0xFFFF << "Conf. Trip Dur.:\t\t|\t";
    // The test sets the current trip to 5, so a limit of 3 leaves 3 - 5 = -2. The negative number
    // is expected as it is, not held at zero.
    QTest::newRow("trips above limit") << int(TripLimit) << 3 << "Trips Remaining:\t\t|\t-2";
    // 0xFF in the date bytes is what erased memory holds; no "Configured" row may appear then. The
    // next two rows use the same set-up to check that type and range are left out under user
    // administration.
    QTest::newRow("user admin, date erased") << int(UserAdminOff) << 0xFF << "!Configured";
    QTest::newRow("user admin hides type") << int(UserAdminOff) << 0xFF << "!Device Type:";
    QTest::newRow("user admin hides range") << int(UserAdminOff) << 0xFF << "!Temp. Range:";
    // The value is the day; the test adds month 5 and year 24, hence 12/05/24.
    QTest::newRow("user admin, date set") << int(UserAdminOff) << 12 << "Configured on:\t\t|\t12/05/24";
    // The range of P1Lcd() in Fahrenheit: -40 is the same on both scales, and 80 x 9 / 5 + 32 =
    // 176.
    QTest::newRow("fahrenheit range") << int(Fahrenheit) << 0 << "Temp. Range:\t\t|\t-40 to +176\u00b0F";
    QTest::newRow("firmware") << int(Firmware) << int('B') << "Firmware Version:\t\t|\t4.03B";
    // A revision of 0 must add nothing to the number. A stray character would show, because the
    // test compares whole rows.
    QTest::newRow("firmware letter unset") << int(Firmware) << 0 << "Firmware Version:\t\t|\t4.03";
}

void TestSummaryReport::specificationRows()
{
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(QString, expected);
    OpenLoggers loggers;
    CDataFileBuilder builder = P1Lcd(5);
    P1LcdConfigBlock& h = builder.P1Lcd();
    // Gives the trip limit row something to go below zero with; the other rows do not look at it.
    h.SetCurrentTrip(5);
    // The numbers are the positions in the enum of specificationRows_data.
    switch (field) {
    case 0: h.SetGmtCode(quint8(value)); break;
    case 1: h.SetVBatt(quint16(value)); break;
    case 2: h.SetMaxTrip(quint16(value)); break;
    case 3:
        // User administration takes the setting and a user name in the header; both are set here
        // before the record is added.
        loggers.settings.modeUAEnable = 1;
        h.SetName1(QStringLiteral("JD"));
        // The date is written as three raw bytes, day, month and year, because an erased date of
        // 0xFF bytes cannot be expressed as a QDate.
        builder.SetU8(P1LcdConfigBlock::kConfigDate, quint8(value));
        builder.SetU8(P1LcdConfigBlock::kConfigDate + 1, value == 0xFF ? 0xFF : 5);
        builder.SetU8(P1LcdConfigBlock::kConfigDate + 2, value == 0xFF ? 0xFF : 24);
        break;
    case 4: loggers.settings.modeCelsius = false; break;
    case 5: h.SetFirmwareRevision(char(value)); break;
    }
    const int index = loggers.Add(builder, { Ramp(5, 21.5) });
    CPdf pdf(&loggers.settings, nullptr);
    const QStringList rows = pdf.SpecificationRowsP1Lcd(loggers.records.at(index));
    // Two kinds of match: a "!" text must not occur even as a part of any row, while a plain text
    // must equal a whole row, since QStringList::contains compares complete strings. "4.03" is
    // therefore not satisfied by "4.03B".
    if (expected.startsWith(QLatin1Char('!'))) {
        for (const QString& row : rows)
            QVERIFY2(!row.contains(expected.mid(1)), qPrintable(row));
    } else {
        QVERIFY2(rows.contains(expected), qPrintable(rows.join(QLatin1Char('\n'))));
    }
}

void TestSummaryReport::statisticsRows()
{
    OpenLoggers loggers;
    CDataFileBuilder builder = P1Lcd(20);
    const auto c = builder.P1Lcd().Channel();
    // Counts out of specification above the record count: no negative time within it.
    c.SetNbOut(ChannelConfigBlock::H, 15);
    // Together with the 15 above the limit this makes 25 out of 20 records. Subtracting would give
    // -5 samples; the row for the time within specification must read 00:00:00.
    c.SetNbOut(ChannelConfigBlock::L, 10);
    builder.P1Lcd().SetNbBookmarks(2);
    const int index = loggers.Add(builder, { Ramp(20, 21.5) });
    CPdf pdf(&loggers.settings, nullptr);
    const QStringList rows = pdf.StatisticsRowsP1Lcd(loggers.records.at(index));
    QCOMPARE(rows.size(), 7);
    QCOMPARE(rows.at(0), QStringLiteral("Maximum Temperature:\t|\t+21.50\u00b0C\t|\tStatus:\t|\tStopped"));
    // Twenty samples span 19 intervals of 60 s. The blanks before the time are part of the
    // expected row.
    QCOMPARE(rows.at(1), QStringLiteral("Minimum Temperature:\t|\t+21.50\u00b0C\t|\tTrip Duration:\t|\t    00:19:00"));
    QCOMPARE(rows.at(2),
             QStringLiteral("Average Temperature:\t|\t+21.50\u00b0C\t|\tTime within Spec:\t|\t00:00:00"));
    QCOMPARE(rows.at(3), QStringLiteral("Mean Kinetic Temp:\t|\t+21.50\u00b0C\t|\tStarted Time:\t|\t05/03/24 10:00:00"));
    QCOMPARE(rows.at(4), QStringLiteral("Active Bookmarks:\t|\t2\t|\tStopped Time:\t|\t05/03/24 10:19:00"));
    // 20 of 20216 is just under 0.1 percent and shows as 0%.
    QCOMPARE(rows.at(5), QStringLiteral("Started by:\t|\t\t|\tMemory Used:\t|\t0% 20/20216"));

    // A start delay of 32767 samples of a day, and the longest trip.
    OpenLoggers longOnes;
    // Built for zero samples, so the header statistics are zero; the readings come from the Ramp
    // passed to Add below.
    CDataFileBuilder slow = P1Lcd(0);
    slow.SetInterval(86400);
    // The product is 2,831,068,800, above what a signed 32-bit number holds but within an unsigned
    // one, which is why both factors carry the u suffix.
    slow.P1Lcd().SetStartDelay(32767u * 86400u);
    // Every one of its 65535 readings within limits.
    const int slowIndex = longOnes.Add(slow, { Ramp(65535, 21.5) });
    CPdf slowPdf(&longOnes.settings, nullptr);
    // A delay read as a signed 32-bit number would turn negative here instead of giving 32767
    // days.
    QVERIFY(slowPdf.SpecificationRowsP1Lcd(longOnes.records.at(slowIndex))
                .contains(QStringLiteral("Start Delay:\t\t|\t32767d 00:00:00")));
    const QStringList slowRows = slowPdf.StatisticsRowsP1Lcd(longOnes.records.at(slowIndex));
    // 65535 daily readings span 65534 days, or 5,662,137,600 s. That no longer fits 32 bits even
    // unsigned, so the duration has to be worked out in a wider type.
    QVERIFY(slowRows.at(1).endsWith(QStringLiteral("Trip Duration:\t|\t65534d 00:00:00")));
    // With nothing out of limits the time within specification equals the whole trip: it counts
    // intervals too, so it is 65534 days and not 65535.
    QVERIFY(slowRows.at(2).endsWith(QStringLiteral("Time within Spec:\t|\t65534d 00:00:00")));
}

void TestSummaryReport::calibrationDueColours_data()
{
    QTest::addColumn<int>("daysAhead"); // from the report clock's day; 1000: not a date
    QTest::addColumn<bool>("statement");
    QTest::addColumn<bool>("red");
    // The day itself already counts as due; the next row shows that one day ahead does not.
    // Together they pin the edge of the comparison.
    QTest::newRow("today") << 0 << false << true;
    QTest::newRow("tomorrow") << 1 << false << false;
    QTest::newRow("invalid") << 1000 << false << true;
    // Due today, which would be red, but the accuracy statement removes the line altogether.
    QTest::newRow("statement") << 0 << true << false;
}

void TestSummaryReport::calibrationDueColours()
{
    QFETCH(int, daysAhead);
    QFETCH(bool, statement);
    QFETCH(bool, red);
    OpenLoggers loggers;
    CDataFileBuilder builder = P1Lcd(3);
    // 1000 is a mark, not a number of days: the bytes for 31 February 2025 are written directly,
    // since no valid QDate could carry them.
    if (daysAhead == 1000) {
        builder.SetU8(P1LcdConfigBlock::kCalDue, 31);
        builder.SetU8(P1LcdConfigBlock::kCalDue + 1, 2);
        builder.SetU8(P1LcdConfigBlock::kCalDue + 2, 25);
    } else {
        builder.P1Lcd().SetCalDue(ReportClock.date().addDays(daysAhead));
    }
    if (statement)
        builder.P1Lcd().Channel().SetAlarmConfig(0x80 | ChannelConfigBlock::kConfigAccuracyStatement);
    const int index = loggers.Add(builder, { Ramp(3, 21.5) });
    const QString path = Write(loggers, index, QStringLiteral("due.pdf"));
    QVERIFY(!path.isEmpty());

    // A neighbouring label that must be there in every row. It proves that the page has text
    // before the next check relies on the absence of a label.
    QVERIFY(PdfProbe::ContainsPhrase(PdfProbe::Text(path), QStringLiteral("Stopped by:")));
    if (statement) {
        QVERIFY(!PdfProbe::Text(path).contains(QStringLiteral("Calibration due:")));
        return;
    }
    const TextRun label = OneRun(path, QStringLiteral("Calibration due:"));
    // Empty for the impossible date, as there is no text to search for; the label alone is then
    // checked.
    const QString dateText = daysAhead == 1000 ? QString() : ReportClock.date().addDays(daysAhead).toString(QStringLiteral("dd/MM/yyyy"));
    // Due means bold and red, not due means regular and black; label and date have to change
    // together.
    QCOMPARE(label.font, red ? QStringLiteral("Courier-Bold") : QStringLiteral("Courier"));
    QCOMPARE(label.red, red ? 1.0 : 0.0);
    QCOMPARE(label.green, 0.0);
    if (!dateText.isEmpty()) {
        const TextRun date = OneRun(path, dateText);
        QCOMPARE(date.font, label.font);
        QCOMPARE(date.red, label.red);
    }
    // Searches the whole file, so it also demands that nothing else fills with pure red when the
    // date is not due. No listing is asked for here and no reading raises an alarm; adding either
    // could bring in a red of its own.
    QCOMPARE(PdfProbe::ContainsRaw(path, "1 0 0 rg"), red);
}

void TestSummaryReport::links_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("statement");
    QTest::addColumn<QString>("link");
    QTest::newRow("certificate") << "A1234567" << "p1Lcd" << false
                                 << ServerBase + "/Pemto/calCert/CalCert_A1234567_Latest.pdf";
    // The serial picks the folder. LS8A0001 goes to 2018 while LS860001, further down, gets the
    // general statement, so the "8" in third place does not decide alone; the character after it
    // counts too.
    QTest::newRow("statement 2018") << "LS8A0001" << "p1Lcd" << true
                                    << ServerBase + "/Pemto/2018/PemtoStatementOfAccuracy_LS8A0001.pdf";
    QTest::newRow("statement 2020") << "LSA30001" << "p1Lcd" << true
                                    << ServerBase + "/Pemto/2020/PemtoStatementOfAccuracy_LSA30001.pdf";
    QTest::newRow("statement 2021") << "LSB30001" << "p1Lcd" << true
                                    << ServerBase + "/Pemto/2021/PemtoStatementOfAccuracy_LSB30001.pdf";
    QTest::newRow("general statement") << "LS860001" << "p1Lcd" << true
                                       << ServerBase + "/Pemto/calCert/PemtoStatementOfAccuracy_p1Lcd.pdf";
    // The characters ?, # and / would start a query or a fragment or split the path. Encoded as
    // %3F, %23 and %2F they stay inside the one file name.
    QTest::newRow("serial in one segment") << "A?1#/" << "p1Lcd" << false
                                           << ServerBase + "/Pemto/calCert/CalCert_A%3F1%23%2F_Latest.pdf";
    // An empty link tells the test to clear the server configuration first, and to expect no link
    // at all.
    QTest::newRow("no server, no link") << "A1234567" << "p1Lcd" << false << QString();
}

void TestSummaryReport::links()
{
    QFETCH(QString, serial);
    QFETCH(QString, device);
    QFETCH(bool, statement);
    QFETCH(QString, link);
    // Has to happen before the report is written. The next row is not affected, because init
    // passes ServerBase to BeginReportTest again.
    if (link.isEmpty())
        TestEnv::WriteServerConfig(QString());
    OpenLoggers loggers;
    CDataFileBuilder builder = P1Lcd(3, device);
    builder.SetSerial(serial);
    if (statement)
        builder.P1Lcd().Channel().SetAlarmConfig(0x80 | ChannelConfigBlock::kConfigAccuracyStatement);
    const int index = loggers.Add(builder, { Ramp(3, 21.5) });
    const QString path = Write(loggers, index, QStringLiteral("links.pdf"));
    QVERIFY(!path.isEmpty());

    const QStringList links = PdfProbe::Links(path);
    // Without a server not one link may remain; with one, the expected link must be among those
    // found, and others are allowed.
    if (link.isEmpty()) {
        QVERIFY2(links.isEmpty(), qPrintable(links.join(QLatin1Char(' '))));
    } else {
        QVERIFY2(links.contains(link), qPrintable(links.join(QLatin1Char(' '))));
    }
    // The serial stays in the text, blue, with or without its link.
    const TextRun shown = OneRun(path, QStringLiteral("#") + serial);
    QCOMPARE(shown.blue, 1.0);
    QCOMPARE(shown.font, QStringLiteral("Times-Italic"));
}

void TestSummaryReport::closingLineNamesTheDevice()
{
    OpenLoggers loggers;
    // A name that differs from the model's usual one, so that a closing line with a fixed "p1Lcd"
    // in it would fail.
    const int index = loggers.Add(P1Lcd(3, QStringLiteral("p1Lcd X")), { Ramp(3, 21.5) });
    const QString path = Write(loggers, index, QStringLiteral("closing.pdf"));
    QVERIFY(!path.isEmpty());
    const QString text = PdfProbe::Text(path);
    QVERIFY(PdfProbe::ContainsPhrase(text, QStringLiteral("This p1Lcd X has an accuracy of")));
    QVERIFY(PdfProbe::ContainsPhrase(text, QStringLiteral("(\u00b0F). File Created by:PemtoManager")));
    QVERIFY(PdfProbe::ContainsPhrase(
        text, QStringLiteral("traceable to National Institute of Standards and Technology. Device:#A1234567")));
}

void TestSummaryReport::alarmLeds_data()
{
    // Bit 0 is EH, bit 1 H, bit 2 L and bit 3 EL, in the order in which the test passes them to
    // DrawAlarmLeds. On the page the lamps run the other way, from EL on the left to EH on the
    // right.
    QTest::addColumn<int>("flags"); // bits EH, H, L, EL
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("litX"); // x of the one lit centre
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("language");
    // 419 is the middle lamp, N, lit in green when no flag is set. The last column is the language
    // setting: 3 for English, 0 for Chinese and 9 for Japanese, as the row names tell.
    QTest::newRow("no alarm") << 0 << "OK" << 419 << QColor(0, 128, 0) << 3;
    QTest::newRow("EH") << 1 << "ALARM" << 461 << QColor(230, 0, 0) << 3;
    QTest::newRow("EL") << 8 << "ALARM" << 377 << QColor(0, 0, 230) << 3;
    QTest::newRow("EH, Chinese") << 1 << "ALARM" << 461 << QColor(230, 0, 0) << 0;
    QTest::newRow("no alarm, Japanese") << 0 << "OK" << 419 << QColor(0, 128, 0) << 9;
}

void TestSummaryReport::alarmLeds()
{
    QFETCH(int, flags);
    QFETCH(QString, word);
    QFETCH(int, litX);
    QFETCH(QColor, colour);
    QFETCH(int, language);
    AppSettings settings;
    settings.language = language;
    const bool chinese = language == 0;
    // The CJK words are set smaller and lower.
    const bool cjk = chinese || language == 9;
    const QString path = Path(QStringLiteral("leds.pdf"));
    CPdf pdf(&settings, nullptr);
    // BeginDocument, drawing and SaveDocument have to follow in this order. Driving the method
    // directly allows a language and flags to be tried without a recording behind them.
    QVERIFY(pdf.BeginDocument(CPdf::FontSet::Latin));
    // Left edge 357, top 572, 125 wide and 55 high, in points from the lower left corner of the
    // page. The expected positions below are all worked out from these four numbers.
    pdf.DrawAlarmLeds(792 - 435, 612 - 40, 125, 55, flags & 1, flags & 2, flags & 4, flags & 8);
    QVERIFY(pdf.SaveDocument(path, true));
    // A drawing call that the library refused would not stop the test by itself; the error count
    // reveals it.
    QCOMPARE(pdf.LibraryErrors(), 0);

    const TextRun status = OneRun(path, word);
    QCOMPARE(status.font, QStringLiteral("Courier-Bold"));
    QCOMPARE(status.size, cjk ? 28.0 : 32.0);
    // The baseline is 517 for the CJK languages and 521 otherwise.
    QCOMPARE(status.y, cjk ? 612.0 - 40 - 55 : 612.0 - 40 - 55 + 4);
    // Centred on the row (in Chinese the alarm word 13 points right of centre).
    const double wordWidth = status.Text().size() * 0.6 * status.size;
    QVERIFY(qAbs(status.x + wordWidth / 2 - (357 + 62 + (chinese ? 13 : 0))) < 0.5);
    for (const char* label : { "EL", "L", "N", "H", "EH" }) {
        const TextRun run = OneRun(path, QString::fromLatin1(label));
        // 546, the same for all five labels, so they stand on one line.
        QCOMPARE(run.y, 612.0 - 40 - 16 - 10);
        QCOMPARE(run.size, 10.0);
    }
    const TextRun n = OneRun(path, QStringLiteral("N"));
    QVERIFY(qAbs(n.x + 3 - (419 + (chinese ? 5 : 0))) < 0.5); // "N" is 6 points wide

    // One pixel per point, which the size check confirms; without it the fixed pixel positions
    // below would miss the lamps.
    const QImage page = Render(path);
    QCOMPARE(page.size(), QSize(792, 612));
    // The five lamp centres, 21 points apart around 419, at height 564. An image counts its rows
    // from the top, so that height is row 48. Unlit lamps must be almost white in all three
    // channels, which also catches a second lamp lit by mistake.
    for (int x : { 377, 398, 419, 440, 461 }) {
        const QRgb centre = page.pixel(x, 612 - 564);
        if (x == litX)
            QVERIFY2(Near(centre, colour.red(), colour.green(), colour.blue()), qPrintable(QString::number(centre, 16)));
        else
            QVERIFY2(qRed(centre) > 245 && qGreen(centre) > 245 && qBlue(centre) > 245,
                     qPrintable(QString::number(centre, 16)));
    }
}

// The hand file's figures in its summary report, written from the decoded file: the statistics
// box, the battery, the bookmark's listing line and its square on the graph, in both units.
void TestSummaryReport::handFileReport_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::newRow("Celsius") << true;
    QTest::newRow("Fahrenheit") << false;
}

void TestSummaryReport::handFileReport()
{
    QFETCH(bool, celsius);
    OpenLoggers loggers;
    loggers.settings.modeCelsius = celsius;
    // The mean kinetic temperature depends on the activation energy, so the one belonging to the
    // hand file's expected figure must be set before the report is written.
    loggers.settings.mktActivationEvergy = HandFile::kActivationEnergy;
    loggers.settings.pdfstatus = 0x01;
    loggers.settings.language = 3;
    // Goes through the bytes of the file and their decoding, unlike Add, which is given the
    // samples by the test.
    const int index = loggers.AddDecoded(HandFile::Builder());
    const QString path = Write(loggers, index, QStringLiteral("hand.pdf"));
    QVERIFY(!path.isEmpty());
    const HandFile::Figures f = HandFile::Expected(celsius);
    const QString unit = celsius ? QStringLiteral("\u00b0C") : QStringLiteral("\u00b0F");
    const QString page1 = PdfProbe::Text(path, 1, 1);
    // The "+" is put in front here, so the expected figures themselves carry no sign.
    for (const QString& phrase : { "Maximum Temperature: +" + f.maximum + unit, "Minimum Temperature: +" + f.minimum + unit,
                                   "Average Temperature: +" + f.average + unit, "Mean Kinetic Temp: +" + f.mkt + unit,
                                   "Trip Duration: " + HandFile::TripDuration(), "Battery: " + HandFile::Battery(),
                                   QStringLiteral("Active Bookmarks: 1") })
        QVERIFY2(PdfProbe::ContainsPhrase(page1, phrase), qPrintable(phrase));

    // The bookmarked sample's line, in bold, and one square on the graph.
    QVERIFY(PdfProbe::ContainsPhrase(PdfProbe::Text(path, 2, 2),
                                      QStringLiteral("00005 000 00:04:00 05/03/2024 10:04:00 ") + f.bookmark));
    QCOMPARE(OneRun(path, QStringLiteral("00005")).font, QStringLiteral("Courier-Bold"));
    QCOMPARE(RectanglesInFill(PdfProbe::Raw(path), "0.6 0.1 0.6 rg"), 1);
}

// The same bytes read from a logger's drive and opened from a folder draw the same report
// graph, for every model; where the header gives no graph height (0, as a logger whose own PDF
// was never made keeps it), both paths take the default one and the curve is drawn.
void TestSummaryReport::sameGraphFromDriveAndFolder_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("graphHeight");
    for (const auto model : { CDataFileBuilder::Model::P1Lcd, CDataFileBuilder::Model::P1LcdRi,
                              CDataFileBuilder::Model::P1Ri, CDataFileBuilder::Model::Tuvo }) {
        // Every model is tried with height 0, which must lead to the default, and with 312, the
        // height of a plot of 12 steps of 26 points.
        QTest::addRow("model %d without a graph height", int(model)) << int(model) << 0;
        QTest::addRow("model %d with one", int(model)) << int(model) << 312;
    }
}

void TestSummaryReport::sameGraphFromDriveAndFolder()
{
    QFETCH(int, model);
    QFETCH(int, graphHeight);
    CDataFileBuilder builder{ CDataFileBuilder::Model(model) };
    builder.SetSerial(QStringLiteral("G0000001"));
    // Forty records; the box logger's have two words (internal, external).
    const bool box = model == int(CDataFileBuilder::Model::Tuvo);
    // A sawtooth from 20 to 29 repeated four times. For the box logger the words alternate,
    // internal then external, with the external one constant at 21; the extremes set below match
    // both.
    QList<double> values;
    for (int i = 0; i < 40; ++i) {
        values << 20.0 + (i % 10);
        if (box)
            values << 21.0;
    }
    builder.SetValues(values);
    builder.SetRecStop(QDateTime(QDate(2024, 3, 5), QTime(10, 39)));
    // The logger's own extremes, which the graph's axis follows.
    const auto extremes = [](auto channel, qint16 low, qint16 high) {
        // A generic lambda, because the Channel() of each model's header may be of its own type.
        channel.SetMinValue(low);
        channel.SetMaxValue(high);
    };
    switch (CDataFileBuilder::Model(model)) {
    case CDataFileBuilder::Model::P1Lcd: extremes(builder.P1Lcd().Channel(), 2000, 2900); break;
    case CDataFileBuilder::Model::P1LcdRi: extremes(builder.P1LcdRi().Channel(), 2000, 2900); break;
    case CDataFileBuilder::Model::P1Ri: extremes(builder.P1Ri().Channel(), 2000, 2900); break;
    case CDataFileBuilder::Model::Tuvo:
        extremes(builder.Tuvo().Channel(), 2000, 2900);
        extremes(builder.Tuvo().Channel2(), 2100, 2100);
        break;
    }
    // The graph height sits in the PDF field table at the same place in every p1 header; the box
    // logger's at its own.
    const int at = box ? TuvoConfigBlock::kGraphHeight
        : model == int(CDataFileBuilder::Model::P1Ri)         ? P1RiConfigBlock::kGraphHeight
                                                               : P1LcdConfigBlock::kGraphHeight;
    // The 0 is written explicitly, so the row without a height does not depend on what the builder
    // puts there by default.
    builder.SetU16LE(at, quint16(graphHeight));

    OpenLoggers loggers;
    // A pure green, two points wide, that can be counted in the pixels at the end. Both reports
    // are written with these settings.
    loggers.settings.curveLogPdfColor = QColor(0, 255, 0);
    loggers.settings.curveLogPdfWidth = 2;
    const int fromDrive = loggers.AddDecoded(builder);
    // Opened from a folder: the program's loading of a data file.
    const QString file = Path(QStringLiteral("copy.pmd"));
    // Built from the same builder as the drive's record, so any difference in the graphs comes
    // from the way of loading.
    TestEnv::WriteFile(file, builder.Build());
    loggers.models.push_back(AnyModel::Make(builder.ModelCode()));
    AnyModel& opened = loggers.models.back();
    // The steps build on each other: settings first, then the file, then the entry filled from the
    // model, attached to it and its samples decoded. The entry is appended last, because append
    // stores a copy and later changes to the local one would not reach the list.
    opened->SetSettings(&loggers.settings);
    QVERIFY(opened.loadPmdFile(file, false));
    LoggerEntry entry;
    opened.fillLoggerEntry(entry);
    opened.attach(entry);
    opened.decodeSamples(entry, false);
    loggers.records.append(entry);
    const int fromFolder = int(loggers.records.size()) - 1;

    const QString drivePdf = WriteReport(loggers, fromDrive, Path(QStringLiteral("drive.pdf")));
    const QString folderPdf = WriteReport(loggers, fromFolder, Path(QStringLiteral("folder.pdf")));
    QVERIFY(!drivePdf.isEmpty() && !folderPdf.isEmpty());
    // The graph's box, as pixels of the first page (one per point).
    const QRect graph(35, 190, 722, 380);
    const QImage drive = Render(drivePdf).copy(graph);
    const QImage folder = Render(folderPdf).copy(graph);
    QVERIFY(!drive.isNull());
    QCOMPARE(drive, folder);
    // Two empty graphs would be equal as well. Counting the green pixels proves that the curve is
    // there.
    int curve = 0;
    for (int y = 0; y < drive.height(); ++y)
        for (int x = 0; x < drive.width(); ++x)
            curve += Near(drive.pixel(x, y), 0, 255, 0) ? 1 : 0;
    QVERIFY2(curve > 300, qPrintable(QString::number(curve)));
}

void TestSummaryReport::graphAxisHoldsEveryCurve_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QList<double>>("words");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    // Each header keeps extremes of 20.00 to 21.00 (another program wrote it, or the recording
    // was cut since); the readings go well beyond them. The box logger's external sensor reads
    // -18.00 to -16.00 beside an internal 20.50.
    QTest::newRow("p1Lcd") << int(CDataFileBuilder::Model::P1Lcd) << QList<double> { 12.00, 20.50, 29.00 } << 12.0 << 29.0;
    QTest::newRow("p1Ri") << int(CDataFileBuilder::Model::P1Ri) << QList<double> { 12.00, 20.50, 29.00 } << 12.0 << 29.0;
    QTest::newRow("Tuvo external sensor") << int(CDataFileBuilder::Model::Tuvo)
                                          << QList<double> { 20.50, -18.00, 20.50, -16.00, 20.50, -17.00 } << -18.0 << 20.5;
}

// What the user reads off the report graph: value labels from below the lowest reading drawn to
// above the highest, whatever extremes the header keeps; every curve is drawn (its colour is on
// the page inside the plot).
void TestSummaryReport::graphAxisHoldsEveryCurve()
{
    QFETCH(int, model);
    QFETCH(QList<double>, words);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    CDataFileBuilder builder{ CDataFileBuilder::Model(model) };
    builder.SetSerial(QStringLiteral("A0000001"));
    builder.SetValues(words);
    builder.SetRecStop(QDateTime(QDate(2024, 3, 5), QTime(10, 2)));
    // Sets the header to 20.00 to 21.00, too narrow for the words on purpose. An axis taken from
    // the header alone would leave out the readings of 12 and 29.
    const auto narrow = [](auto channel) {
        channel.SetMinValue(2000);
        channel.SetMaxValue(2100);
    };
    switch (CDataFileBuilder::Model(model)) {
    case CDataFileBuilder::Model::P1Lcd: narrow(builder.P1Lcd().Channel()); break;
    case CDataFileBuilder::Model::P1Ri: narrow(builder.P1Ri().Channel()); break;
    case CDataFileBuilder::Model::Tuvo:
        narrow(builder.Tuvo().Channel());
        narrow(builder.Tuvo().Channel2());
        break;
    default: break;
    }
    OpenLoggers loggers;
    // Two colours that are far apart, so that each curve of the box logger can be counted on its
    // own.
    loggers.settings.curveLogPdfColor = QColor(0, 255, 0);
    loggers.settings.curveLog2PdfColor = QColor(255, 0, 255);
    loggers.settings.curveLogPdfWidth = 2;
    loggers.settings.curveLog2PdfWidth = 2;
    const int index = loggers.AddDecoded(builder);
    const QString path = WriteReport(loggers, index, Path(QStringLiteral("axis.pdf")));
    QVERIFY(!path.isEmpty());

    // The value labels at x 115 of page 1.
    QList<double> labels;
    for (const TextRun& run : PdfProbe::TextRuns(path)) {
        bool number = false;
        const double value = run.Text().trimmed().toDouble(&number);
        if (run.page == 1 && number && qAbs(run.x - 115) < 1)
            labels.append(value);
    }
    // Checked before first() and last() are used, which must not be called on an empty list.
    QVERIFY(labels.size() >= 2);
    // The runs come in the order of the file, which need not be the order of the values.
    std::sort(labels.begin(), labels.end());
    QVERIFY2(labels.first() <= lowest && labels.last() >= highest,
             qPrintable(QStringLiteral("%1 .. %2").arg(labels.first()).arg(labels.last())));

    // Each curve's colour inside the plot.
    const QImage plot = Render(path).copy(QRect(135, 612 - 92 - 312, 600, 312));
    const auto pixels = [&](int r, int g, int b) {
        int count = 0;
        for (int y = 0; y < plot.height(); ++y)
            for (int x = 0; x < plot.width(); ++x)
                count += Near(plot.pixel(x, y), r, g, b) ? 1 : 0;
        return count;
    };
    // A threshold and not an exact number, since the count depends on the shape of the curve and
    // on smoothing at its edges.
    QVERIFY2(pixels(0, 255, 0) > 300, "first curve");
    if (model == int(CDataFileBuilder::Model::Tuvo))
        QVERIFY2(pixels(255, 0, 255) > 300, "external sensor's curve");
}

void TestSummaryReport::temperatureRangeOneRounding_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QString>("text");
    // -12 degrees are 10.4 degrees Fahrenheit, -1 are 30.2, 37 are 98.6: each cut toward zero
    // once.
    QTest::newRow("-12 to 70 in Fahrenheit") << -12 << 70 << false << QStringLiteral("10 to +158\u00b0F");
    // Tells cutting from rounding: 98.6 must read 98, where rounding would give 99.
    QTest::newRow("-1 to 37 in Fahrenheit") << -1 << 37 << false << QStringLiteral("30 to +98\u00b0F");
    QTest::newRow("-12 to 70 in Celsius") << -12 << 70 << true << QStringLiteral("-12 to +70\u00b0C");
}

// "Temp. Range:" reads the same on the screen's table and in the summary report.
void TestSummaryReport::temperatureRangeOneRounding()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(bool, celsius);
    QFETCH(QString, text);
    CDataFileBuilder builder(CDataFileBuilder::Model::P1Lcd);
    builder.SetSerial(QStringLiteral("R0000001")).SetValues({ 20.0, 21.0 });
    builder.P1Lcd().Channel().SetRangeMin(qint16(low));
    builder.P1Lcd().Channel().SetRangeMax(qint16(high));
    OpenLoggers loggers;
    loggers.settings.modeCelsius = celsius;
    const int index = loggers.AddDecoded(builder);
    // The table and the report are both compared with the same expected text, which is how the
    // test proves that they agree with each other.
    const ReportTable table(loggers.settings, loggers.records, { index });
    // Stays empty when the table has no such row, and the comparison then fails instead of passing
    // unnoticed.
    QString shown;
    for (const SectionEntry& entry : table.ConfigEntries())
        if (entry.label == QLatin1String("Temp. Range:"))
            shown = entry.values.value(0);
    QCOMPARE(shown, text);
    const QString path = WriteReport(loggers, index, Path(QStringLiteral("range.pdf")));
    QVERIFY(!path.isEmpty());
    const QString page = PdfProbe::Text(path, 1, 1);
    QVERIFY2(PdfProbe::ContainsPhrase(page, "Temp. Range: " + text), qPrintable(page));
}

void TestSummaryReport::histogramRangeInItsUnit_data()
{
    using Model = CDataFileBuilder::Model;
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<int>("page"); // the channel's page: a second channel has its own
    QTest::addColumn<double>("reading"); // the fullest bar's reading, in the unit shown
    QTest::addColumn<QString>("unit");
    const QString degreesC = QStringLiteral("\u00b0C");
    const QString degreesF = QStringLiteral("\u00b0F");
    // 21.5 °C are 70.7 °F; 45 %RH stay as they are.
    for (const bool celsius : { true, false }) {
        // 21.5 x 9 / 5 + 32 = 70.7.
        const double t = celsius ? 21.5 : 70.7;
        const QString u = celsius ? degreesC : degreesF;
        const char* in = celsius ? "C" : "F";
        QTest::addRow("p1Lcd, %s", in) << int(Model::P1Lcd) << QString() << celsius << 1 << t << u;
        QTest::addRow("p1LcdRi, %s", in) << int(Model::P1LcdRi) << QString() << celsius << 1 << t << u;
        // The humidity rows expect the same 45 % under both settings: the choice of Fahrenheit
        // must not convert a channel that is no temperature.
        QTest::addRow("p1LcdRiH humidity, %s", in) << int(Model::P1LcdRi) << QStringLiteral("p1LcdRiH") << celsius << 2
                                                  << 45.0 << QStringLiteral("%");
        QTest::addRow("p1Ri, %s", in) << int(Model::P1Ri) << QString() << celsius << 1 << t << u;
        QTest::addRow("p1RiH humidity, %s", in) << int(Model::P1Ri) << QStringLiteral("p1RiH") << celsius << 2 << 45.0
                                               << QStringLiteral("%");
        // Here the second channel is a temperature too, so the unit has to follow what the channel
        // measures and not its position.
        QTest::addRow("p1HT ambient, %s", in) << int(Model::P1Ri) << QStringLiteral("p1HT") << celsius << 2 << t << u;
        QTest::addRow("Tuvo, %s", in) << int(Model::Tuvo) << QString() << celsius << 1 << t << u;
    }
}

// The histogram's second caption names the range of its fullest bar in the unit of its channel,
// with the degree sign (never the "\C" that only the logger's own template turns into one): a
// recording decoded from its file, most of its readings at 21.5 °C (and 45 %RH).
void TestSummaryReport::histogramRangeInItsUnit()
{
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(bool, celsius);
    QFETCH(int, page);
    QFETCH(double, reading);
    QFETCH(QString, unit);
    using Model = CDataFileBuilder::Model;
    CDataFileBuilder builder(Model(model), name);
    builder.SetSerial(QStringLiteral("H0000001"));
    builder.SetRecStop(QDateTime(QDate(2024, 3, 5), QTime(10, 4)));
    // Three of the five readings are equal, so the bar that holds 21.5 has the most samples
    // however the bars are divided.
    const QList<double> temperatures { 21.5, 21.5, 21.5, 21.6, 21.7 };
    QList<double> values;
    // Samples are stored record by record. The box logger has two words in each, and so do the
    // models that were given a name here: the temperature again for p1HT, 45 %RH for the humidity
    // models. A model without a name has one.
    for (const double t : temperatures) {
        values << t;
        if (Model(model) == Model::Tuvo)
            values << t;
        else if (!name.isEmpty())
            values << (name == QLatin1String("p1HT") ? t : 45.0);
    }
    if (name == QLatin1String("p1HT")) {
        // The probe and the ambient sensor each record a word.
        builder.P1Ri().SetStatusBit(P1RiConfigBlock::kStatusIntTemp, false);
        builder.P1Ri().SetIntHumSensorType(P1RiConfigBlock::kSensorSts40);
        builder.P1Ri().IntHum().SetRangeMin(-40);
        builder.P1Ri().IntHum().SetRangeMax(80);
    }
    builder.SetValues(values);
    OpenLoggers loggers;
    loggers.settings.modeCelsius = celsius;
    loggers.settings.language = 3; // English
    // With no listing in the file, page 2 can be nothing but the second channel's page, which the
    // row's page number relies on.
    loggers.settings.pdfstatus = 0; // the first pages alone
    const int index = loggers.AddDecoded(builder);
    const QString path = WriteReport(loggers, index, Path(QStringLiteral("histogram.pdf")));
    QVERIFY(!path.isEmpty());
    const QString text = PdfProbe::Text(path, page, page);
    QVERIFY2(!text.contains(QLatin1String("\\C")) && !text.contains(QLatin1String("\\F")), qPrintable(text));
    // Two numbers with one decimal around a slash, then everything up to the next blank as the
    // unit: "21.5/22.0" followed by a degree sign and C would give three parts. Dates such as
    // 05/03/24 have no decimals and do not match. Taking the whole rest as the unit makes any
    // extra character fail the comparison.
    const QRegularExpressionMatch range
        = QRegularExpression(QStringLiteral("([+-]?\\d+\\.\\d)/([+-]?\\d+\\.\\d)(\\S+)")).match(text);
    QVERIFY2(range.hasMatch(), qPrintable(text));
    QCOMPARE(range.captured(3), unit);
    // The fullest bar holds the reading most samples have.
    QVERIFY2(range.captured(1).toDouble() <= reading && reading < range.captured(2).toDouble(),
             qPrintable(range.captured()));
}

void TestSummaryReport::graphAxes()
{
    AppSettings settings;
    const QString path = Path(QStringLiteral("axes.pdf"));
    CPdf pdf(&settings, nullptr);
    QVERIFY(pdf.BeginDocument(CPdf::FontSet::Latin));
    ReportGraphFrame g;
    g.x = 35;
    // The top edge, 422 points above the bottom of the page. The frame reaches down from there by
    // its height, to 42.
    g.y = 612 - 190;
    g.width = 722;
    g.height = 380;
    g.title = QStringLiteral("Description: axes");
    // From -10 to 50 in steps of 5 makes 12 steps; the 13 time ticks below likewise enclose 12
    // columns.
    g.axisMin = -10;
    g.axisMax = 50;
    g.axisStep = 5;
    g.valueCaption = QStringLiteral("Temperature \u00b0C");
    const QDateTime start(QDate(2024, 3, 5), QTime(10, 0));
    for (int k = 0; k <= 12; ++k)
        g.timeTicks[k] = start.addSecs(3600LL * k);
    pdf.DrawGraphFrame(g);
    QVERIFY(pdf.SaveDocument(path, false));
    QCOMPARE(pdf.LibraryErrors(), 0);

    // Value labels at x 115: "-10", " 0" with its blank, "+5"; 100 and more without a sign.
    QCOMPARE(OneRun(path, QStringLiteral("-10")).x, 115.0);
    QCOMPARE(OneRun(path, QStringLiteral(" 0")).x, 115.0);
    QCOMPARE(OneRun(path, QStringLiteral("+5")).x, 115.0);
    // Looks at the raw text operator, because a text extraction could drop the blank before the
    // zero.
    QVERIFY(PdfProbe::ContainsRaw(path, "( 0) Tj"));
    // Time labels centred 50 points apart from 135.
    for (int k = 0; k <= 12; k += 4) {
        const QList<PdfProbe::Word> words
            = PdfProbe::FindWords(path, start.addSecs(3600LL * k).toString(QStringLiteral("hh:mm:ss")));
        QCOMPARE(words.size(), 1);
        QVERIFY(qAbs((words.first().left + words.first().right) / 2 - (135 + 50 * k)) < 1.5);
    }
    // No data: no curve, histogram bars or bookmark squares.
    QVERIFY(!PdfProbe::ContainsRaw(path, "0.61 0.61 0.99 rg"));
}

void TestSummaryReport::graphLevels()
{
    OpenLoggers loggers;
    // Each line gets a colour of its own, since the test tells the lines apart by the stroke
    // colours in the file.
    loggers.settings.logPdfAlarmColorHH = QColor(0, 0, 255);
    loggers.settings.logPdfAlarmWidthHH = 2;
    loggers.settings.logPdfAlarmColorH = QColor(255, 0, 255);
    loggers.settings.logPdfAlarmWidthH = 2;
    loggers.settings.logPdfAlarmColorL = QColor(0, 255, 255);
    loggers.settings.logPdfAlarmWidthL = 0;
    loggers.settings.curveLogPdfColor = QColor(0, 255, 0);
    loggers.settings.curveLogPdfWidth = 1;
    CDataFileBuilder builder = P1Lcd(30);
    builder.P1Lcd().Channel().SetMinValue(1000);
    builder.P1Lcd().Channel().SetMaxValue(3000);
    // 29 steps of 20/29 lead from 10 to 30 °C, matching the extremes set above.
    const int index = loggers.Add(builder, { Ramp(30, 10.0, 20.0 / 29) });
    Cp1Lcd* model = loggers.records[index].ModelAs<Cp1Lcd>();
    // Must run before the axis limits are read, because the alarm levels below are placed relative
    // to them.
    model->SetGraphTempRange();
    const int axisMax = model->m_graphMax;
    const auto c = model->Pemto.Channel();
    // Axis limits are whole degrees, alarm levels hundredths, hence the factor of 100. The levels
    // go into the attached model and not the builder, whose contents Add has already taken.
    c.SetAlarm(ChannelConfigBlock::HH, qint16(axisMax * 100));      // on the axis maximum: drawn
    c.SetAlarm(ChannelConfigBlock::H, qint16((axisMax + 1) * 100)); // one degree above: not drawn
    c.SetAlarm(ChannelConfigBlock::L, qint16(model->m_graphMin * 100)); // width 0: not drawn
    c.SetAlarmConfig(0x87);
    const QString path = Write(loggers, index, QStringLiteral("levels.pdf"));
    QVERIFY(!path.isEmpty());
    // "RG" sets the stroke colour, where "rg" sets the fill. Pure blue here is the EH level; the
    // two colours that must be absent belong to the level off the axis and the one of width 0.
    QVERIFY(PdfProbe::ContainsRaw(path, "0 0 1 RG"));
    QVERIFY(!PdfProbe::ContainsRaw(path, "1 0 1 RG"));
    QVERIFY(!PdfProbe::ContainsRaw(path, "0 1 1 RG"));
    QVERIFY(PdfProbe::ContainsRaw(path, "0 1 0 RG")); // the curve
    QVERIFY(PdfProbe::ContainsRaw(path, "0.61 0.61 0.99 rg"));
}

// A curve beyond the axis (the report's range narrowed to 20 .. 25 °C, values up to 60 °C) is cut
// at the plot's frame: nothing of it above the plot, where the boxes of the page stand.
void TestSummaryReport::graphStaysInItsBox()
{
    OpenLoggers loggers;
    loggers.settings.curveLogPdfColor = QColor(0, 255, 0);
    loggers.settings.curveLogPdfWidth = 2;
    CDataFileBuilder builder = P1Lcd(30);
    builder.P1Lcd().Channel().SetMinValue(1000);
    builder.P1Lcd().Channel().SetMaxValue(6000);
    builder.P1Lcd().SetGraphHeight(312);
    // 29 steps of 50/29 lead from 10 to 60 °C, so the curve leaves the axis of 20 to 25 on both
    // sides.
    const int index = loggers.Add(builder, { Ramp(30, 10.0, 50.0 / 29) });
    Cp1Lcd* model = loggers.records[index].ModelAs<Cp1Lcd>();
    // Set on the model after Add; it replaces the axis that would otherwise follow the readings.
    model->m_graphRangeOn = 1;
    model->m_graphRangeMin = 20;
    model->m_graphRangeMax = 25;
    const QString path = Write(loggers, index, QStringLiteral("clipped.pdf"));
    QVERIFY(!path.isEmpty());
    const QImage page = Render(path);
    QVERIFY(!page.isNull());
    // The plot: from x 135, 600 wide, from 92 up to 92 + 12 x 26 = 404 (page rows 208 .. 520).
    const auto green = [&](int x, int row) {
        const QRgb p = page.pixel(x, row);
        return qGreen(p) > 200 && qRed(p) < 100 && qBlue(p) < 100;
    };
    // Rows are sorted by the top of the plot, row 208. Row 207 still counts as inside, which
    // allows for an edge pixel on the frame itself. The inside count must be above zero, or a
    // graph without any curve would pass.
    int inside = 0;
    int above = 0;
    for (int x = 0; x < page.width(); ++x)
        for (int row = 0; row < 612 - 92; ++row)
            if (green(x, row))
                ++(row < 612 - 404 - 1 ? above : inside);
    QVERIFY(inside > 0);
    QCOMPARE(above, 0);
}

void TestSummaryReport::graphBookmarks_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");      // of every bookmark
    QTest::addColumn<int>("perRecord");  // values per record of the record
    QTest::addColumn<int>("squares");
    QTest::newRow("three") << 20 << 3 << 4 << 1 << 3;
    // The count in the header may be larger than what can be drawn: twelve are claimed, eight
    // squares appear.
    QTest::newRow("twelve draw eight") << 20 << 12 << 4 << 1 << 8;
    QTest::newRow("beyond the values") << 10 << 1 << 50 << 1 << 0;
    // One sample with two values per record makes no complete record (1 / 2 = 0), so even index 0
    // has nothing to point at.
    QTest::newRow("fewer samples than per record") << 1 << 1 << 0 << 2 << 0;
    // Zero values per record must not be used as a divisor; the report is still written, without
    // squares.
    QTest::newRow("no values per record") << 20 << 1 << 4 << 0 << 0;
}

void TestSummaryReport::graphBookmarks()
{
    QFETCH(int, samples);
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(int, perRecord);
    QFETCH(int, squares);
    OpenLoggers loggers;
    CDataFileBuilder builder = P1Lcd(samples);
    P1LcdConfigBlock& h = builder.P1Lcd();
    h.Channel().SetMinValue(1000);
    h.Channel().SetMaxValue(3000);
    h.SetNbBookmarks(quint8(count));
    // Every slot is filled, with consecutive positions from index on, so squares do not repeat a
    // place. The count set above decides how many of them are meant.
    for (int j = 0; j < P1LcdConfigBlock::kBookmarkCount; ++j)
        h.SetBookmark(j, quint16(index + j));
    h.SetGraphHeight(312);
    builder.SetU16LE(P1LcdConfigBlock::kPdf + 4, 135); // graph start x of the template
    builder.SetU8(P1LcdConfigBlock::kPdf + 193, 6);     // square size
    const int r = loggers.Add(builder, { Ramp(samples, 20.0) });
    // Changed on the record after Add, to reach combinations that the header would not give.
    loggers.records[r].m_channelCount = quint32(perRecord);
    const QString path = Write(loggers, r, QStringLiteral("bookmarks.pdf"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(RectanglesInFill(PdfProbe::Raw(path), "0.6 0.1 0.6 rg"), squares);
    if (squares == 0)
        return;

    // The first square: column 4 of 20 samples (30 points a sample, half of it added), at 20°.
    Cp1Lcd* model = loggers.records[r].ModelAs<Cp1Lcd>();
    // For 20 samples: 4 x 30 + 135 + 15 = 270.
    const int x = 4 * 600 / samples + 135 + (600 / samples) / 2;
    // 612 - 190 - 380 + 50 = 92 is the foot of the plot. The value is scaled to its height of 312,
    // multiplying before dividing because these are integers: on an axis of 10 to 30, say, 1000 x
    // 312 / 2000 = 156 gives y 248.
    const int y = 612 - 190 - 380 + 50
        + (2000 - model->m_graphMin * 100) * 312 / ((model->m_graphMax - model->m_graphMin) * 100);
    const QImage page = Render(path);
    // The fill of 0.6 0.1 0.6 as bytes: 153, 25, 153. The row is counted from the top, so y is
    // taken from 612.
    QVERIFY2(Near(page.pixel(x, 612 - y), 153, 25, 153), qPrintable(QString::number(page.pixel(x, 612 - y), 16)));
}

void TestSummaryReport::listingPages_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("lastBlockX");
    // A block holds 92 lines and a page four blocks, 185 points apart. 4 x 92 = 368 just fills the
    // one listing page after the summary.
    QTest::newRow("368") << 368 << 2 << QList<int> { 25, 210, 395, 580 };
    // One sample more opens a third page with a single block. The row of 93 does the same at the
    // boundary between two blocks.
    QTest::newRow("369") << 369 << 3 << QList<int> { 25 };
    QTest::newRow("93") << 93 << 2 << QList<int> { 25, 210 };
}

void TestSummaryReport::listingPages()
{
    QFETCH(int, samples);
    QFETCH(int, pages);
    QFETCH(QList<int>, lastBlockX);
    OpenLoggers loggers;
    loggers.settings.pdfstatus = 0x01;
    const int index = loggers.Add(P1Lcd(samples), { Ramp(samples, 21.5) });
    const QString path = Write(loggers, index, QStringLiteral("listing.pdf"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(PdfProbe::ReadInfo(path).pages, pages);
    QVERIFY(PdfProbe::Text(path, pages, pages).contains(QStringLiteral("(p.%1)").arg(pages)));

    // Block headings of the last page at their x; the last line in the last block.
    QCOMPARE(BlockHeadings(path, pages), lastBlockX);
    // The line number is padded to five digits, so 368 is searched as "00368". The next number
    // must not exist, which the last check confirms.
    const TextRun last = OneRun(path, QStringLiteral("%1").arg(samples, 5, 10, QLatin1Char('0')));
    QCOMPARE(last.page, pages);
    // Text starts 4 points inside its block; taking them off gives the x of the heading.
    QCOMPARE(int(last.x) - 4, lastBlockX.last());
    QVERIFY(PdfProbe::FindRuns(path, QStringLiteral("%1").arg(samples + 1, 5, 10, QLatin1Char('0'))).isEmpty());
}

void TestSummaryReport::listingCells()
{
    OpenLoggers loggers;
    loggers.settings.pdfstatus = 0x01;
    loggers.settings.language = 3;
    CDataFileBuilder builder = P1Lcd(30);
    // Replaces the stop time that P1Lcd() worked out for one-minute samples. Thirty hourly samples
    // span 29 hours, so the start is again 5 March, 10:00.
    builder.SetRecStop(QDateTime(QDate(2024, 3, 6), QTime(15, 0)));
    builder.SetInterval(3600);
    const auto c = builder.P1Lcd().Channel();
    // 30.00 °C, above all the readings except the 35.0 placed below.
    c.SetAlarm(ChannelConfigBlock::HH, 3000);
    c.SetAlarmConfig(0x81);
    QList<double> values = Ramp(30, 21.5);
    values[3] = 35.0; // above EH: red
    const int index = loggers.Add(builder, { values });
    loggers.records[index].m_markers[0] = 7;
    loggers.records[index].m_markerCount = 1;
    QString path = Write(loggers, index, QStringLiteral("cells.pdf"));
    QVERIFY(!path.isEmpty());

    const QString page2 = PdfProbe::Text(path, 2, 2);
    QVERIFY(PdfProbe::ContainsPhrase(page2, QStringLiteral(" # ELAPSED Time T\u00b0C")));
    QVERIFY(PdfProbe::ContainsPhrase(page2, QStringLiteral("00001 000 00:00:00 05/03/2024 10:00:00")));
    // Hourly samples: the 27th is 1 day 2 hours in.
    QVERIFY(PdfProbe::ContainsPhrase(page2, QStringLiteral("00027 001 02:00:00 06/03/2024 12:00:00")));
    QVERIFY(PdfProbe::ContainsPhrase(page2, QStringLiteral("p1Lcd #A1234567 Description:Cold room 4")));

    const QList<TextRun> runs = PdfProbe::TextRuns(path);
    int redValues = 0;
    int boldLines = 0;
    for (const TextRun& run : runs) {
        if (run.page != 2)
            continue;
        QVERIFY2(!run.Text().contains(QStringLiteral("-->")), qPrintable(run.Text()));
        // The second condition accepts a value that stands in a longer run, for instance with
        // blanks before it.
        if (run.Text() == QStringLiteral("+35.00") || run.Text().endsWith(QStringLiteral("35.00"))) {
            QCOMPARE(run.red, 1.0);
            QCOMPARE(run.green, 0.0);
            ++redValues;
        }
        if (run.font == QStringLiteral("Courier-Bold") && run.size == 6)
            ++boldLines;
    }
    QCOMPARE(redValues, 1);
    QCOMPARE(boldLines, 4); // every cell of the bookmarked line
    const TextRun bookmarked = OneRun(path, QStringLiteral("00008"));
    QCOMPARE(bookmarked.font, QStringLiteral("Courier-Bold"));

    // The same record is written again with nothing changed but the unit, so the heading has to
    // follow the setting at the time of writing.
    loggers.settings.modeCelsius = false;
    path = Write(loggers, index, QStringLiteral("fahrenheit.pdf"));
    QVERIFY(PdfProbe::ContainsPhrase(PdfProbe::Text(path, 2, 2), QStringLiteral(" # ELAPSED Time T\u00b0F")));
}

void TestSummaryReport::listingNeverPastTheRows()
{
    OpenLoggers loggers;
    loggers.settings.pdfstatus = 0x01;
    const int index = loggers.Add(P1Lcd(20), { Ramp(20, 21.5) });
    ReportTable table(loggers.settings, loggers.records, { index });
    QList<DataSeries> series = table.Series();
    table.CollectCells(series);
    // The record has 20 samples but ten rows are passed on. The listing has to stop with the rows
    // it was given and not run on to the record's own count.
    const QList<DataCell> rows = series.value(0).channel0.mid(0, 10);
    const QString path = Path(QStringLiteral("short.pdf"));
    CPdf pdf(&loggers.settings, nullptr);
    QVERIFY(pdf.CreateSummaryReportP1Lcd(loggers.records.at(index), rows, path));
    QCOMPARE(PdfProbe::FindRuns(path, QStringLiteral("00010")).size(), 1);
    QVERIFY(PdfProbe::FindRuns(path, QStringLiteral("00011")).isEmpty());
}

void TestSummaryReport::listingRgb()
{
    AppSettings settings;
    const QString path = Path(QStringLiteral("rgb.pdf"));
    CPdf pdf(&settings, nullptr);
    QVERIFY(pdf.BeginDocument(CPdf::FontSet::Latin));
    const int widths[4] = { 25, 100, 35, 35 };
    // Cells are separated by "|", and the marks in brackets set colour and bold for their own
    // cell: "after" must be black and regular again although the cell before it was blue and bold.
    pdf.DrawDataListingRgb(100, 500, 100, QStringLiteral("##\t   Date Time"),
                           { QStringLiteral("1|[RGB1.0,0.0,0.0]    v|[B][RGB0.0,0.0,1.0]lab|after"),
                             QStringLiteral("[RGB2,-1,0.5]x|[RGBa,b,c]y") },
                           widths, 4, 33);
    // Many columns: each separator at its own place.
    int many[30];
    // Thirty columns, far more than the four of a real listing, and no rows, so that the
    // separators are tested alone.
    std::fill(std::begin(many), std::end(many), 10);
    pdf.DrawDataListingRgb(100, 300, 50, QStringLiteral("Wide"), {}, many, 30, 18);
    QVERIFY(pdf.SaveDocument(path, false));
    QCOMPARE(pdf.LibraryErrors(), 0);

    // The "##" of the heading is printed as a single "#".
    const TextRun title = OneRun(path, QStringLiteral("#\t   Date Time"));
    QCOMPARE(title.font, QStringLiteral("Courier"));
    QCOMPARE(title.size, 8.0);
    const TextRun value = OneRun(path, QStringLiteral(" v"));
    QCOMPARE(value.red, 1.0);
    // Second column: left edge 100, first width 25 and the 4 points that text keeps from the
    // separator.
    QCOMPARE(value.x, 100.0 + 25 + 4);
    const TextRun label = OneRun(path, QStringLiteral("lab"));
    QCOMPARE(label.font, QStringLiteral("Courier-Bold"));
    QCOMPARE(label.blue, 1.0);
    const TextRun after = OneRun(path, QStringLiteral("after"));
    QCOMPARE(after.font, QStringLiteral("Courier"));
    QCOMPARE(after.blue, 0.0);
    // Out-of-range numbers clamped, unreadable ones black.
    const TextRun clamped = OneRun(path, QStringLiteral("x"));
    // The 2 is lowered to 1 and the -1 raised to 0, while the 0.5 passes unchanged.
    QCOMPARE(QList<double>({ clamped.red, clamped.green, clamped.blue }), QList<double>({ 1.0, 0.0, 0.5 }));
    const TextRun black = OneRun(path, QStringLiteral("y"));
    QCOMPARE(QList<double>({ black.red, black.green, black.blue }), QList<double>({ 0.0, 0.0, 0.0 }));

    const QByteArray raw = PdfProbe::Raw(path);
    // In PDF content "m" moves to the start of a line. The x values are the running sums of the
    // widths from 100: 125, 225, 260 and 295; the y is 11 below the top of 500.
    for (int x : { 125, 225, 260, 295 })
        QVERIFY2(raw.contains(QByteArray::number(x) + " 489 m"), qPrintable(QString::number(x)));
    // 100 + 30 x 10 = 400, so the last column's separator is not lost or drawn in another's place.
    QVERIFY(raw.contains("400 289 m")); // the 30th of 30 columns of 10
    QVERIFY(raw.contains("350 289 m")); // the 25th
}

// Supplies main() with the application object and runs the slots. The moc include after it is
// needed because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestSummaryReport)
#include "tst_summaryreport.moc"
