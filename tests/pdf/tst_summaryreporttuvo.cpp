// The summary report of the box loggers (internal and external sensor): boxes and rows, closing
// lines, customer logo, LED row, the two-curve graph with its legend, and the listing of both
// sensors. Records are opened from builder files through their model, rows come from the report
// table, and the saved PDF is read back with the poppler tools, from its contents and as pixels.
#include "base/programtitle.h"
#include "settings/appsettings.h"
#include "base/cclock.h"
#include "presentation/reporttable.h"
#include "loggers/models/ctuvo.h"
#include "pdf/cpdf.h"
#include "pdf/reportgraphframe.h"
#include "tests/fixtures/pdfprobe.h"
#include "tests/fixtures/openloggers.h"
#include "tests/fixtures/summaryreportprobe.h"

#include <QTranslator>
#include <QtTest>

using PdfProbe::TextRun;
using namespace SummaryReportProbe;
using Block = TuvoConfigBlock;

namespace {

// init() writes this base into the server configuration and closingLines() expects it at the start
// of the certificate link, so both follow a change made here.
const QString ServerBase = QStringLiteral("https://docs.example:8443");
// The moment that init() sets as the present. The reports print it as 15/06/25 09:30:05, and the
// expected strings spell that out by hand, so they must change together with it.
const QDateTime ReportClock(QDate(2025, 6, 15), QTime(9, 30, 5));
const QDateTime FirstSample(QDate(2024, 3, 5), QTime(10, 0));

// A builder of the family with records a minute apart (stopped), internal statistics at 21.5 °C,
// external at 5 °C, and the external sensor 000012AB0000CD01.
CDataFileBuilder Tuvo(int records, const QString& name = QString())
{
    CDataFileBuilder builder(CDataFileBuilder::Model::Tuvo, name);
    builder.SetSerial(QStringLiteral("T7654321"));
    builder.SetDescription(QStringLiteral("Van 12"));
    // N records span N - 1 intervals: 20 records stop at 10:19, 19 minutes after the first. qMax
    // keeps an empty recording from stopping before it starts.
    builder.SetRecStop(FirstSample.addSecs(60LL * qMax(records - 1, 0)));
    Block& h = builder.Tuvo();
    const auto c = h.Channel();
    c.SetRangeMin(-40);
    c.SetRangeMax(80);
    // Header temperatures are whole hundredths of a degree, so 2150 is 21.50 °C, while the sample
    // lists in AddTuvo() hold plain degrees. An empty recording gets zeros.
    c.SetMinValue(records ? 2150 : 0);
    c.SetMaxValue(records ? 2150 : 0);
    c.SetAvgValue(records ? 2150 : 0);
    c.SetMktValue(records ? 2150 : 0);
    const auto e = h.Channel2();
    e.SetMinValue(records ? 500 : 0);
    e.SetMaxValue(records ? 500 : 0);
    // The two halves are printed one after the other, each padded to eight hex digits: 0x12AB and
    // 0xCD01 give 000012AB0000CD01.
    h.SetSensorSerialHigh(0x12AB);
    h.SetSensorSerialLow(0xCD01);
    // Hundredths of a volt. 300 reads as 3.00V and 100%; the battery rows of
    // specificationRows_data() show that higher values stay there.
    h.SetVBatt(300);
    // What the template's post-processing leaves in the header: plot height and longest bar.
    h.SetGraphHeight(312);
    h.SetHistogramWidth(60);
    return builder;
}

// Adds the record with its two sample lists, internal first and external second, and returns its
// index in loggers.records. The builder is taken by value, so a test can pass a named one and keep
// it. The record count must be the one given to Tuvo(), which derived the stop time and statistics
// from it.
int AddTuvo(OpenLoggers& loggers, CDataFileBuilder builder, int records)
{
    return loggers.Add(std::move(builder), { Ramp(records, 21.5), Ramp(records, 5.0) });
}

// The title word of the graph in Dutch, as a translation file would give it.
class DutchTitle : public QTranslator
{
public:
    // The base class counts a translator without a loaded file as empty. This one has its text in
    // code, so it has to answer for itself.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Qt looks texts up by context, here the class name, and by the exact source text
        // including the colon. Both must match or the English word stays.
        if (qstrcmp(context, "CPdf") == 0 && qstrcmp(source, "Description:") == 0)
            return QStringLiteral("Beschrijving:");
        // A null string tells Qt that there is no translation here, so the lookup goes on and ends
        // at the source text. An empty but non-null string would count as a translation.
        return QString();
    }
};

// Looks for the text anywhere inside a row, so the expected data may give just the end or the
// middle of one. specificationRows() is stricter and compares whole rows.
bool RowsHold(const QStringList& rows, const QString& text)
{
    for (const QString& row : rows)
        if (row.contains(text))
            return true;
    return false;
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each data row,
// so no test may count on a file or setting left by another. The functions ending in _data supply
// the rows for the function of the same name.
class TestSummaryReportTuvo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyRecording();
    void boxesAndLogo();
    void specificationRows_data();
    void specificationRows();
    void statisticsRows_data();
    void statisticsRows();
    void fahrenheit();
    void closingLines();
    void alarmLeds();
    void graph();
    void translatedTitleKeepsLegend();
    void graphBookmarks_data();
    void graphBookmarks();
    void noBookmarkOnAnEmptyAxis();
    void listingPages_data();
    void listingPages();
    void listingCells();
    void listingShorterExternalList();

private:
    // Saves the report of one record into the folder of the current test and returns the path. The
    // tests check it for being empty before they read the file.
    QString Write(OpenLoggers& loggers, int index, const QString& name)
    {
        return WriteReport(loggers, index, m_dir->filePath(name));
    }

    // Replaced by each init(). The old folder is deleted at that point, unless its automatic
    // removal was switched off.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSummaryReportTuvo::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // With KEEP_PDF set to a non-empty value the folders stay on disk, so the reports can be
    // looked at after a run.
    m_dir->setAutoRemove(qEnvironmentVariableIsEmpty("KEEP_PDF"));
    QVERIFY(m_dir->isValid());
    // Must come before a report is written, since the creation time is printed in it and compared
    // to the second.
    CClock::SetNow(ReportClock);
    TestEnv::WriteServerConfig(ServerBase);
}

void TestSummaryReportTuvo::cleanup()
{
    // The clock and settings outlive the test object's functions, and Qt Test calls cleanup()
    // after a failed test too, so a failure does not carry a fixed time or changed settings into
    // the next one.
    CClock::Reset();
    TestEnv::ResetSettings();
}

void TestSummaryReportTuvo::emptyRecording()
{
    OpenLoggers loggers;
    loggers.settings.pdfstatus = 0x01; // listing asked for, but there is nothing to list
    // Pure colours give short, exact operands in the page contents (0 1 0 and 1 0 1), which makes
    // the strokes easy to count below.
    loggers.settings.curveLogPdfColor = QColor(0, 255, 0);
    loggers.settings.curveLog2PdfColor = QColor(255, 0, 255);
    const int index = AddTuvo(loggers, Tuvo(0), 0);
    const QString path = Write(loggers, index, QStringLiteral("empty.pdf"));
    QVERIFY(!path.isEmpty());

    // The listing bit alone adds no page: with no records the report stays at one page and carries
    // no page number.
    QCOMPARE(PdfProbe::ReadInfo(path).pages, 1);
    const QString text = PdfProbe::Text(path);
    QVERIFY(!text.contains(QStringLiteral("(p.1)")));
    QVERIFY(PdfProbe::ContainsPhrase(text, QStringLiteral("Device Type: Multi-use Smart Logger")));
    QVERIFY(PdfProbe::ContainsPhrase(text, QStringLiteral("Memory Used: 0% 0/16000")));

    CPdf pdf(&loggers.settings, nullptr);
    const QStringList rows = pdf.StatisticsRowsTuvo(loggers.records.at(index));
    // These rows end in the separator of their last cell, so the cell behind it is blank. A zero
    // from the header must not show up there as a measured value.
    for (int r = 1; r <= 4; ++r)
        QVERIFY2(rows.at(r).endsWith(QStringLiteral("\t|\t")), qPrintable(rows.at(r)));

    // No curve, histogram or bookmark; the legend lines alone carry the curve colours.
    const QByteArray raw = PdfProbe::Raw(path);
    // In page contents lower-case rg sets a fill colour and upper-case RG a stroke colour. The
    // first fill belongs to the histogram bars, the second to the bookmark squares.
    QVERIFY(!raw.contains("0.61 0.61 0.99 rg"));
    QVERIFY(!raw.contains("0.6 0.1 0.6 rg"));
    QCOMPARE(raw.count("0 1 0 RG"), 1);
    QCOMPARE(raw.count("1 0 1 RG"), 1);
}

void TestSummaryReportTuvo::boxesAndLogo()
{
    OpenLoggers loggers;
    loggers.settings.pdfstatus = 0x01;
    const int index = AddTuvo(loggers, Tuvo(100, QStringLiteral("Rilo")), 100);
    // The report alone in a temporary folder of its own: it must leave nothing there.
    const QByteArray oldTemp = qgetenv("TMPDIR");
    QTemporaryDir temp;
    // On Unix, Qt takes its temporary folder from TMPDIR. The report itself is written to m_dir,
    // which init() created earlier and elsewhere, so whatever turns up in this folder is a
    // leftover of the report code.
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    const QString path = Write(loggers, index, QStringLiteral("boxes.pdf"));
    // Put back before the first check, because a failing QVERIFY returns from the function at once
    // and later tests would be left with a deleted folder.
    qputenv("TMPDIR", oldTemp);
    QVERIFY(!path.isEmpty());
    // Hidden entries are included, so a leftover dot file fails the test as well.
    QVERIFY(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

    const QString page1 = PdfProbe::Text(path, 1, 1);
    QVERIFY(page1.contains(QStringLiteral("Specification & Configuration")));
    QVERIFY(page1.contains(QStringLiteral("Alarm Status/Statistics")));
    QVERIFY(PdfProbe::ContainsPhrase(page1, QStringLiteral("Summary / Statistics File Created at: 15/06/25 09:30:05")));
    for (const char* absent : { "Software Version:", "Conf. Trip Dur.:", "Configured", "File Created by:" })
        QVERIFY2(!PdfProbe::Text(path).contains(QLatin1String(absent)), absent);
    // The boxes at their places: the first column stops of the two tables.
    QCOMPARE(OneRun(path, QStringLiteral("Multi-use Smart Logger")).x, 170.0 + 90 + 4);
    // Text stands 4 points inside its cell. The statistics table starts at 375, and its third
    // column follows after widths of 110 and 85, which puts "Status:" at 375 + 110 + 85 + 4 = 574.
    QCOMPARE(OneRun(path, QStringLiteral("Maximum Temperature:")).x, 375.0 + 4);
    QCOMPARE(OneRun(path, QStringLiteral("Status:")).x, 375.0 + 110 + 85 + 4);

    // The customer's logo on page 1 only.
    const QList<PdfProbe::Image> images = PdfProbe::Images(path);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().page, 1);
    QCOMPARE(images.first().encoding, QStringLiteral("jpeg"));
    // One summary page and one listing page: 100 records need two blocks of 92 rows, and both fit
    // on page 2.
    QCOMPARE(PdfProbe::ReadInfo(path).pages, 2);
}

void TestSummaryReportTuvo::specificationRows_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    // The order is bound to the case numbers 0 to 3 in specificationRows(), which receives the
    // value as a plain int.
    enum { TripLimit, Battery, Zone, UserAdmin };
    // 0xFFFF stands for no limit and must not be used in the subtraction that gives the remaining
    // trips.
    QTest::newRow("no trip limit") << int(TripLimit) << 0xFFFF << "Trips Remaining:\t\t|\tMultiple";
    // specificationRows() sets the current trip to 5, so a limit of 3 leaves 3 - 5 = -2. The
    // negative number is printed as it is, neither cut to 0 nor wrapped.
    QTest::newRow("trips above limit") << int(TripLimit) << 3 << "Trips Remaining:\t\t|\t-2";
    QTest::newRow("battery 325") << int(Battery) << 325 << "Battery:\t\t|\t3.00V - 100%";
    QTest::newRow("battery 0") << int(Battery) << 0 << "Battery:\t\t|\t0.00V - 0%";
    // 265 of 300 is 88.3 percent, printed without decimals as 88%.
    QTest::newRow("battery 265") << int(Battery) << 265 << "Battery:\t\t|\t2.65V - 88%";
    QTest::newRow("zone 0x52") << int(Zone) << 0x52 << "Time Zone\t\t|\tGMT:+530 ";
    QTest::newRow("zone 0x14") << int(Zone) << 0x14 << "Time Zone\t\t|\tGMT:-1 ";
    QTest::newRow("user admin keeps type") << int(UserAdmin) << 1 << "Device Type:\t\t|\tMulti-use Smart Logger";
    QTest::newRow("user admin keeps range") << int(UserAdmin) << 1 << "Temp. Range:\t\t|\t-40 to +80\u00b0C";
}

void TestSummaryReportTuvo::specificationRows()
{
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(QString, expected);
    OpenLoggers loggers;
    CDataFileBuilder builder = Tuvo(5);
    Block& h = builder.Tuvo();
    h.SetCurrentTrip(5);
    switch (field) {
    case 0: h.SetMaxTrip(quint16(value)); break;
    case 1: h.SetVBatt(quint16(value)); break;
    case 2: h.SetGmtCode(quint8(value)); break;
    // The one case that changes a program setting instead of the logger's header. The device type
    // and range rows must not depend on it.
    case 3: loggers.settings.modeUAEnable = value; break;
    }
    const int index = AddTuvo(loggers, builder, 5);
    CPdf pdf(&loggers.settings, nullptr);
    const QStringList rows = pdf.SpecificationRowsTuvo(loggers.records.at(index));
    QCOMPARE(rows.size(), 15);
    // QStringList::contains() compares whole rows, so the tabs and the trailing space in the time
    // zone rows are part of what is checked.
    QVERIFY2(rows.contains(expected), qPrintable(rows.join(QLatin1Char('\n'))));
}

void TestSummaryReportTuvo::statisticsRows_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QStringList>("expected"); // rows or row ends that must be there; "!" + text: none holds it

    // The positions are the case numbers in statisticsRows(). Plain is 0, has no case there, and
    // leaves the header as Tuvo() built it.
    enum { Plain, StoppedWhileRecording, Recording, NoCalibration, Calibration, OutOfSpecAboveCount, LongDelay,
           CalibrationWithoutDate };
    // With both state bits set, the stopped state wins over recording.
    QTest::newRow("state bits 0 and 6") << int(StoppedWhileRecording)
                                        << QStringList { "Maximum Temperature:\t|\t+21.50\u00b0C\t|\tStatus:\t|\tStopped" };
    QTest::newRow("recording, memory full")
        << int(Recording) << QStringList { "Status:\t|\tRecording", "Stopped by:\t|\tMemory full\t|\tSensor Serial:" };
    // 20 records a minute apart last 19 minutes. The four leading spaces fill the place of the day
    // count, as in "19d 00:00:00". 20 of 16000 is 0.125 percent and prints as 0%.
    QTest::newRow("serial and version")
        << int(Plain)
        << QStringList { "Sensor Serial:\t|\t000012AB0000CD01", QStringLiteral("PemtoManager:\t\t|\t") + QString::fromLatin1(PemtoVersion),
                         "Trip Duration:\t|\t    00:19:00", "Memory Used:\t|\t0% 20/16000" };
    QTest::newRow("no calibration date") << int(NoCalibration) << QStringList { "!Calibration Date:" };
    QTest::newRow("calibration date") << int(Calibration)
                                      << QStringList { "\t|\t\t|\tCalibration Date:\t|\t05/11/24" };
    QTest::newRow("out of spec above the count") << int(OutOfSpecAboveCount)
                                                 << QStringList { "Time within Spec:\t|\t00:00:00" };
    // A calibration whose date was never set reads so, not as a day 0 of month 0.
    QTest::newRow("calibration without a date") << int(CalibrationWithoutDate)
                                                << QStringList { "\t|\t\t|\tCalibration Date:\t|\tnot set", "!00/00/00" };
}

void TestSummaryReportTuvo::statisticsRows()
{
    QFETCH(int, setup);
    QFETCH(QStringList, expected);
    OpenLoggers loggers;
    CDataFileBuilder builder = Tuvo(20);
    Block& h = builder.Tuvo();
    switch (setup) {
    case 1: h.SetStatus(h.Status() | Block::kStatusRecording | Block::kStatusStopped); break;
    case 2:
        // Clears the stopped bit that the builder may have set, or "Stopped" would win, then adds
        // the recording bit and the stop reason in bits 16 to 23, where 0x08 reads "Memory full".
        h.SetStatus((h.Status() & ~quint32(Block::kStatusStopped)) | Block::kStatusRecording | (0x08u << 16));
        break;
    case 3: h.SetCalNbPoint(0); break;
    case 4:
        h.SetCalNbPoint(1);
        // The calibration date is three single bytes: day, month and two-digit year. 5, 11 and 24
        // read as 05/11/24.
        builder.SetU8(Block::kCalDate, 5);
        builder.SetU8(Block::kCalDate + 1, 11);
        builder.SetU8(Block::kCalDate + 2, 24);
        break;
    case 5:
        // 15 samples above and 10 below make 25 out of specification in a recording of 20. The
        // time within it would be negative, so the report has to stop at 00:00:00.
        h.Channel().SetNbOut(ChannelConfigBlock::H, 15);
        h.Channel().SetNbOut(ChannelConfigBlock::L, 10);
        break;
    case 7:
        h.SetCalNbPoint(1);
        for (int i = 0; i < 3; ++i)
            builder.SetU8(Block::kCalDate + i, 0);
        break;
    }
    const int index = AddTuvo(loggers, builder, 20);
    CPdf pdf(&loggers.settings, nullptr);
    const QStringList rows = pdf.StatisticsRowsTuvo(loggers.records.at(index));
    for (const QString& text : expected) {
        // The mark is cut off before the search, and the rest must then be missing from all rows,
        // not just from one.
        if (text.startsWith(QLatin1Char('!')))
            QVERIFY2(!RowsHold(rows, text.mid(1)), qPrintable(rows.join(QLatin1Char('\n'))));
        else
            QVERIFY2(RowsHold(rows, text), qPrintable(text + QStringLiteral(" in\n") + rows.join(QLatin1Char('\n'))));
    }
}

void TestSummaryReportTuvo::fahrenheit()
{
    OpenLoggers loggers;
    loggers.settings.modeCelsius = false;
    CDataFileBuilder builder = Tuvo(20);
    // One record a day: 20 records last 19 days. The stop time from Tuvo() still lies 19 minutes
    // after the first sample, so the expected 19d can come only from count and interval.
    builder.SetInterval(86400);
    const auto c = builder.Tuvo().Channel();
    // 3000 is 30.00 °C, which the report must show as 30 * 9 / 5 + 32 = 86.00 °F.
    c.SetAlarm(ChannelConfigBlock::HH, 3000);
    // 32767 samples of 86400 seconds make 2831068800 seconds, more than a signed 32-bit integer
    // holds (2147483647).
    c.SetDelay(ChannelConfigBlock::HH, 32767);
    c.SetAlarmConfig(0x01);
    const int index = AddTuvo(loggers, builder, 20);
    // In °F the lists hold °F, as decoding gives them: 21.50 °C is 70.70 °F.
    for (QList<double>& list : loggers.records[index].m_values)
        for (double& v : list)
            v = v * 9 / 5 + 32;
    CPdf pdf(&loggers.settings, nullptr);
    const LoggerEntry& record = loggers.records.at(index);
    QVERIFY(pdf.SpecificationRowsTuvo(record).contains(QStringLiteral("Temp. Range:\t\t|\t-40 to +176\u00b0F")));
    const QStringList stats = pdf.StatisticsRowsTuvo(record);
    QVERIFY2(stats.at(0).startsWith(QStringLiteral("Maximum Temperature:\t|\t+70.70\u00b0F")), qPrintable(stats.at(0)));
    QVERIFY2(stats.at(1).endsWith(QStringLiteral("Trip Duration:\t|\t19d 00:00:00")), qPrintable(stats.at(1)));

    // A delay of 32767 samples of a day: no wrap in the product.
    const QString path = Write(loggers, index, QStringLiteral("fahrenheit.pdf"));
    QVERIFY(!path.isEmpty());
    const QString text = PdfProbe::Text(path);
    QVERIFY2(PdfProbe::ContainsPhrase(text, QStringLiteral("EH: +86.00\u00b0F 32767d 00:00:00")), qPrintable(text));
}

void TestSummaryReportTuvo::closingLines()
{
    OpenLoggers loggers;
    const int index = AddTuvo(loggers, Tuvo(3, QStringLiteral("Tuvo")), 3);
    const QString path = Write(loggers, index, QStringLiteral("closing.pdf"));
    QVERIFY(!path.isEmpty());
    const QString text = PdfProbe::Text(path);
    QVERIFY(PdfProbe::ContainsPhrase(
        text, QStringLiteral("This Rilo with an accuracy of +/-0.5\u00b0C at -40\u00b0C to -10\u00b0C, +/-0.3\u00b0C")));
    QVERIFY(PdfProbe::ContainsPhrase(text, QStringLiteral("in Calvirex Recorders Calibration Chamber.")));
    QVERIFY(PdfProbe::ContainsPhrase(
        text, QStringLiteral("traceable to National Institute of Standards and Technology. Device:#T7654321")));
    // Exactly one certificate link may exist, and its address is made of the configured server and
    // the serial number of the logger.
    QCOMPARE(PdfProbe::Links(path).filter(QStringLiteral("calCert")),
             QStringList { ServerBase + "/Pemto/calCert/CalCert_T7654321_Latest.pdf" });
    // The serial number is a text run of its own because it carries the link: italic and blue.
    const TextRun serial = OneRun(path, QStringLiteral("#T7654321"));
    QCOMPARE(serial.font, QStringLiteral("Times-Italic"));
    QCOMPARE(serial.blue, 1.0);
    // The third closing line: the first stands at 40 and each further one 8 points lower, so 40 -
    // 16 = 24.
    QCOMPARE(serial.y, 40.0 - 2 * 8);
}

void TestSummaryReportTuvo::alarmLeds()
{
    OpenLoggers loggers;
    const int index = AddTuvo(loggers, Tuvo(3), 3);
    const QString path = Write(loggers, index, QStringLiteral("leds.pdf"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(OneRun(path, QStringLiteral("OK")).font, QStringLiteral("Courier-Bold"));
    const QImage page = Render(path);
    // One pixel per point on a landscape letter page. The pixel checks rely on this, as they use
    // PDF coordinates directly.
    QCOMPARE(page.size(), QSize(792, 612));
    for (int x : { 382, 403, 424, 445, 466 }) {
        // PDF heights count from the bottom of the page and image rows from the top, so a centre
        // at height 564 is row 48.
        const QRgb centre = page.pixel(x, 612 - 564);
        // The centres are 21 points apart. Without an alarm only the middle one, OK, is lit in
        // green, and the other four stay almost white.
        if (x == 424)
            QVERIFY2(Near(centre, 0, 128, 0), qPrintable(QString::number(centre, 16)));
        else
            QVERIFY2(qRed(centre) > 245 && qGreen(centre) > 245 && qBlue(centre) > 245,
                     qPrintable(QString::number(centre, 16)));
    }
}

void TestSummaryReportTuvo::graph()
{
    OpenLoggers loggers;
    // Colour and width differ between the curves, so a swapped setting cannot go unnoticed in the
    // operators searched for below.
    loggers.settings.curveLogPdfColor = QColor(0, 255, 0);
    loggers.settings.curveLogPdfWidth = 1;
    loggers.settings.curveLog2PdfColor = QColor(255, 0, 255);
    loggers.settings.curveLog2PdfWidth = 2;
    const int index = AddTuvo(loggers, Tuvo(30), 30);
    const QString path = Write(loggers, index, QStringLiteral("graph.pdf"));
    QVERIFY(!path.isEmpty());

    // Legend in the title band: names, and a line in each curve's colour and width.
    QCOMPARE(OneRun(path, QStringLiteral("Internal:")).x, 35.0 + 450);
    QCOMPARE(OneRun(path, QStringLiteral("External:")).x, 35.0 + 600);
    const QByteArray raw = PdfProbe::Raw(path);
    // The legend line starts 60 points right of its name (35 + 450 + 60 = 545) and is 40 long.
    // Colour, width and path must follow each other directly.
    QVERIFY(raw.contains("0 1 0 RG\n1 w\n545 417 m\n585 417 l"));
    QVERIFY(raw.contains("1 0 1 RG\n2 w\n695 417 m\n735 417 l"));
    // Both curves, the external over the internal, each in its colour at its own values; bars
    // of the histogram.
    const CTuvo* model = loggers.records[index].ModelAs<CTuvo>();
    // Height of a value on the page: 92 is the foot of the plot and 312 its height from the
    // header. Whole-number division is intended, since the page holds whole points. On an axis
    // from 0 to 30, 21.50 °C would give 92 + 2150 * 312 / 3000 = 92 + 223 = 315.
    const auto height = [model](int hundredths) {
        return 92 + (hundredths - model->m_graphMin * 100) * 312 / ((model->m_graphMax - model->m_graphMin) * 100);
    };
    // The search starts after the last legend line, so the legend's own strokes cannot match. The
    // external curve is then searched from here on, which also proves that it is drawn later and
    // lies on top. 135 is the left edge of the plot.
    const int internalCurve = raw.indexOf("0 1 0 RG\n1 w\n135 " + QByteArray::number(height(2150)) + " m",
                                          raw.indexOf("735 417 l"));
    const int externalCurve = raw.indexOf("1 0 1 RG\n2 w\n135 " + QByteArray::number(height(500)) + " m",
                                          internalCurve);
    QVERIFY(internalCurve > 0);
    QVERIFY(externalCurve > internalCurve);
    QVERIFY(raw.contains("0.61 0.61 0.99 rg"));
    // Value labels at x 115.
    const int low = model->m_graphMin;
    // Values from 1 to 99 are labelled with a plus sign. Others have none and are padded to two
    // characters, so 0 becomes a space and a 0.
    const QString label = low >= 1 && low <= 99 ? QStringLiteral("+%1").arg(low)
                                                : QString::number(low).rightJustified(2, QLatin1Char(' '));
    QCOMPARE(OneRun(path, label).x, 115.0);
}

void TestSummaryReportTuvo::translatedTitleKeepsLegend()
{
    DutchTitle dutch;
    QCoreApplication::installTranslator(&dutch);
    OpenLoggers loggers;
    const int index = AddTuvo(loggers, Tuvo(3), 3);
    const QString path = Write(loggers, index, QStringLiteral("dutch.pdf"));
    // The translator is needed only while the report is drawn; the checks read the saved file.
    QCoreApplication::removeTranslator(&dutch);
    QVERIFY(!path.isEmpty());
    QVERIFY(PdfProbe::ContainsPhrase(PdfProbe::Text(path), QStringLiteral("Beschrijving: Van 12")));
    // The legend shares the title band with the translated word, so it must appear exactly once
    // even when the English title is not there.
    QCOMPARE(PdfProbe::FindRuns(path, QStringLiteral("Internal:")).size(), 1);
    QCOMPARE(PdfProbe::FindRuns(path, QStringLiteral("External:")).size(), 1);
}

void TestSummaryReportTuvo::graphBookmarks_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index"); // of the first bookmark, the others follow
    QTest::addColumn<int>("squares");
    // The header claims nine bookmarks but eight squares are the most that are drawn.
    QTest::newRow("nine draw eight") << 9 << 2 << 8;
    // In a list of 20 records the last valid index is 19, so a bookmark on 20 must be skipped.
    QTest::newRow("past the list") << 1 << 20 << 0;
}

void TestSummaryReportTuvo::graphBookmarks()
{
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(int, squares);
    OpenLoggers loggers;
    CDataFileBuilder builder = Tuvo(20);
    Block& h = builder.Tuvo();
    h.SetNbBookmarks(quint8(count));
    // Fills all bookmark slots with consecutive record indices, whatever count the header claims.
    for (int j = 0; j < Block::kBookmarkCount; ++j)
        h.SetBookmark(j, quint16(index + j));
    h.SetGraphHeight(312);
    builder.SetU16LE(Block::kPdf + 4, 135); // graph start x of the template
    builder.SetU8(787, 10);                  // square size
    const int r = AddTuvo(loggers, builder, 20);
    const QString path = Write(loggers, r, QStringLiteral("bookmarks.pdf"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(RectanglesInFill(PdfProbe::Raw(path), "0.6 0.1 0.6 rg"), squares);
    // Without squares there is no pixel to look at.
    if (squares == 0)
        return;
    // The first square: record 2 of 20 (30 points a record, half of it added), on the internal value.
    CTuvo* model = loggers.records[r].ModelAs<CTuvo>();
    // 600 points shared by 20 records are 30 each: 2 * 30 + 135 + 15 = 210, the middle of the
    // record's stretch.
    const int x = index * 600 / 20 + 135 + 15;
    // The constants add up to 92, the foot of the plot, and the rest is the same scaling as in
    // graph().
    const int y = 612 - 190 - 380 + 50
        + (2150 - model->m_graphMin * 100) * 312 / ((model->m_graphMax - model->m_graphMin) * 100);
    const QImage page = Render(path);
    // The fill 0.6 0.1 0.6 in bytes: 0.6 * 255 = 153 and 0.1 * 255 is about 25.
    QVERIFY2(Near(page.pixel(x, 612 - y), 153, 25, 153), qPrintable(QString::number(page.pixel(x, 612 - y), 16)));
}

// Scaling a value divides by the axis length. With both ends at 20 that length is zero, so no
// bookmark may be added, although both indices are within the list.
void TestSummaryReportTuvo::noBookmarkOnAnEmptyAxis()
{
    ReportGraphFrame g;
    g.axisMin = 20;
    g.axisMax = 20;
    g.AddBookmarks({ 0, 1 }, { 20.0, 20.0 }, 2, 312, 135, 10);
    QVERIFY(g.bookmarks.isEmpty());
}

void TestSummaryReportTuvo::listingPages_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("lastBlockX");
    // A block holds 92 rows and a page three blocks. 92 records just fill the first block, 93 open
    // a second one at x 287, and 277 = 3 * 92 + 1 put a single row on page 3.
    QTest::newRow("92") << 92 << 2 << QList<int> { 35 };
    QTest::newRow("93") << 93 << 2 << QList<int> { 35, 287 };
    QTest::newRow("277") << 277 << 3 << QList<int> { 35 };
}

void TestSummaryReportTuvo::listingPages()
{
    QFETCH(int, records);
    QFETCH(int, pages);
    QFETCH(QList<int>, lastBlockX);
    OpenLoggers loggers;
    loggers.settings.pdfstatus = 0x01;
    const int index = AddTuvo(loggers, Tuvo(records), records);
    const QString path = Write(loggers, index, QStringLiteral("listing.pdf"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(PdfProbe::ReadInfo(path).pages, pages);
    QVERIFY(PdfProbe::Text(path, 2, 2).contains(QStringLiteral("(p.2)")));
    QVERIFY(PdfProbe::Text(path, pages, pages).contains(QStringLiteral("(p.%1)").arg(pages)));

    QCOMPARE(BlockHeadings(path, pages), lastBlockX);
    // Rows are numbered from 1 with five digits, so the last of 92 is 00092. It must stand on the
    // last page, in the last block, 4 points inside its cell.
    const TextRun last = OneRun(path, QStringLiteral("%1").arg(records, 5, 10, QLatin1Char('0')));
    QCOMPARE(last.page, pages);
    QCOMPARE(int(last.x) - 4, lastBlockX.last());
    // The number after the last must be missing, which catches a listing that runs one row too
    // far.
    QVERIFY(PdfProbe::FindRuns(path, QStringLiteral("%1").arg(records + 1, 5, 10, QLatin1Char('0'))).isEmpty());
}

void TestSummaryReportTuvo::listingCells()
{
    OpenLoggers loggers;
    loggers.settings.pdfstatus = 0x01;
    loggers.settings.language = 3;
    CDataFileBuilder builder = Tuvo(30);
    // 30 hourly records span 29 hours, so this stop time puts the first one at FirstSample again.
    // It replaces the stop time that Tuvo() worked out for records a minute apart.
    builder.SetRecStop(QDateTime(QDate(2024, 3, 6), QTime(15, 0)));
    builder.SetInterval(3600);
    const int index = AddTuvo(loggers, builder, 30);
    QString path = Write(loggers, index, QStringLiteral("cells.pdf"));
    QVERIFY(!path.isEmpty());

    const QString page2 = PdfProbe::Text(path, 2, 2);
    QVERIFY(PdfProbe::ContainsPhrase(page2, QStringLiteral(" # ELAPSED Time iT\u00b0C eT\u00b0C")));
    // Hourly records: the 27th is 1 day 2 hours in; both sensors' values, no colour.
    QVERIFY2(PdfProbe::ContainsPhrase(page2, QStringLiteral("00027 001 02:00:00 06/03/2024 12:00:00 21.50 5.00")),
             qPrintable(page2));
    QVERIFY(PdfProbe::ContainsPhrase(
        page2, QStringLiteral("Tuvo#T7654321 Sensor Serial:#000012AB0000CD01 Description:Van 12")));
    // The line at the foot of the page is a single run, tabs included, so it is compared as a
    // whole.
    const TextRun pageLine = OneRun(path, QStringLiteral("Tuvo#T7654321 Sensor Serial:#000012AB0000CD01 "
                                                         "Description:Van 12\t\tFile Created at:15/06/25 09:30:05"));
    QCOMPARE(pageLine.x, 35.0);
    QCOMPARE(pageLine.y, 14.0);
    for (const TextRun& run : PdfProbe::TextRuns(path))
        if (run.page == 2 && run.size == 6)
            QVERIFY2(run.red == 0 && run.green == 0 && run.blue == 0, qPrintable(run.Text()));
    // The fifth column: the external values.
    const QList<TextRun> external = PdfProbe::FindRuns(path, QStringLiteral("5.00"));
    // One run for each record, which also means that the value is printed nowhere else in the
    // report.
    QCOMPARE(external.size(), 30);
    QCOMPARE(external.first().x, 35.0 + 180 + 4);

    // The same record is written again in the other unit. Its lists are not converted as in
    // fahrenheit(), so only the column headings are checked here.
    loggers.settings.modeCelsius = false;
    path = Write(loggers, index, QStringLiteral("fahrenheit.pdf"));
    QVERIFY(PdfProbe::ContainsPhrase(PdfProbe::Text(path, 2, 2), QStringLiteral("iT\u00b0F eT\u00b0F")));
}

void TestSummaryReportTuvo::listingShorterExternalList()
{
    OpenLoggers loggers;
    loggers.settings.pdfstatus = 0x01;
    const int index = AddTuvo(loggers, Tuvo(20), 20);
    ReportTable table(loggers.settings, loggers.records, { index });
    QList<DataSeries> series = table.Series();
    // Fills the series with the cells of the record; channel0 is the internal and channel3 the
    // external sensor, as they are passed to the report below.
    table.CollectCells(series);
    QCOMPARE(series.value(0).channel3.size(), 20);
    const QString path = m_dir->filePath(QStringLiteral("short.pdf"));
    CPdf pdf(&loggers.settings, nullptr);
    // 20 internal values meet only 10 external ones. The listing must end with the shorter list:
    // row 00010 is there, 00011 is not, and nothing is read past its end.
    QVERIFY(pdf.CreateSummaryReportTuvo(loggers.records.at(index), series.value(0).channel0,
                                        series.value(0).channel3.mid(0, 10), path));
    QCOMPARE(PdfProbe::FindRuns(path, QStringLiteral("00010")).size(), 1);
    QVERIFY(PdfProbe::FindRuns(path, QStringLiteral("00011")).isEmpty());
}

// Supplies main() with the application object. The moc output has to be included below it because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestSummaryReportTuvo)
#include "tst_summaryreporttuvo.moc"
