// The summary report of the two-channel display loggers: temperature and humidity pages, fonts
// by language, closing lines and links, the graph of each channel and the listing of both. Records
// are opened from builder files through their model, rows come from the report table, and the saved
// PDF is read back with the poppler tools, from its uncompressed contents and as pixels.
#include "base/programtitle.h"
#include "settings/appsettings.h"
#include "base/cclock.h"
#include "presentation/reporttable.h"
#include "loggers/models/cp1lcdri.h"
#include "pdf/cpdf.h"
#include "tests/fixtures/pdfprobe.h"
#include "tests/fixtures/openloggers.h"
#include "tests/fixtures/summaryreportprobe.h"

#include <QStringEncoder>
#include <QTranslator>
#include <QtTest>

using PdfProbe::TextRun;
using namespace SummaryReportProbe;
using Block = P1LcdRiConfigBlock;

namespace {

// Handed to BeginReportTest in init; the link rows prepend it to the paths they expect, so both
// sides change together.
const QString ServerBase = QStringLiteral("https://docs.example:8443");
// The report's clock for the whole run: listing pages must print it as "File Created at:15-Jun-25
// 09:30:05", which a real clock would change with each run.
const QDateTime ReportClock(QDate(2025, 6, 15), QTime(9, 30, 5));
// Time of sample 0. With a minute between samples, sample 10 falls at 10:10:00, the time
// listingRows expects in row 00011.
const QDateTime FirstSample(QDate(2024, 3, 5), QTime(10, 0));
constexpr int English = 3;

// A builder of the family with samples sample times a minute apart (stopped), temperature
// statistics at 21.5 °C and, for a humidity variant, humidity statistics at 45 %RH.
CDataFileBuilder Ri(int samples, const QString& name = QString())
{
    // Statistics are stored in hundredths, so 2150 prints as +21.50 and 4500 as +45.00. They are
    // header fields set apart from the sample values; a test that needs another graph range must
    // change them here and not only in the values it adds.
    CDataFileBuilder builder(CDataFileBuilder::Model::P1LcdRi, name);
    builder.SetSerial(QStringLiteral("A1234567"));
    builder.SetDescription(QStringLiteral("Cold room 4"));
    // The stop time belongs to the last sample: 10 samples end 9 minutes after the first. qMax
    // keeps an empty record at FirstSample instead of a minute before it.
    builder.SetRecStop(FirstSample.addSecs(60LL * qMax(samples - 1, 0)));
    Block& h = builder.P1LcdRi();
    const auto c = h.Channel();
    c.SetRangeMin(-40);
    c.SetRangeMax(80);
    c.SetMinValue(samples ? 2150 : 0);
    c.SetMaxValue(samples ? 2150 : 0);
    c.SetAvgValue(samples ? 2150 : 0);
    c.SetMktValue(samples ? 2150 : 0);
    // The links test replaces this value: 0x80 leads to the calibration certificate and its
    // reference text, 0xA0 to the statement of accuracy.
    c.SetAlarmConfig(0x80);
    const auto hum = h.IntHum();
    hum.SetMinValue(samples ? 4500 : 0);
    hum.SetMaxValue(samples ? 4500 : 0);
    hum.SetAvgValue(samples ? 4500 : 0);
    h.SetCalDue(QDate(2026, 1, 1));
    // Hundredths of a volt, as the battery rows show: 299 prints as 2.99V.
    h.SetVBatt(300);
    return builder;
}

bool IsHumidityName(const QString& name)
{
    // Case-sensitive and on the last letter alone, so "p1LcdRiH" gets a second channel while
    // "p1LcdRiE", "p1LcdRiEL" and "nanoK1" do not.
    return name.endsWith(QLatin1Char('H'));
}

// Adds the record with samples values per channel (two channels for a humidity variant).
int AddRi(OpenLoggers& loggers, CDataFileBuilder builder, int samples, bool humidity,
          double temperature = 21.5)
{
    // One list of values per channel, temperature first. The humidity list has the same length, so
    // the two channels pair up sample by sample.
    QList<QList<double>> channels { Ramp(samples, temperature) };
    if (humidity)
        channels.append(Ramp(samples, 45.0));
    // The builder came in by value, so moving it leaves the caller's own untouched. The result is
    // the record's index in loggers.records; header fields must be set before this call, since
    // what is added is the builder as it stands now.
    return loggers.Add(std::move(builder), channels);
}

// Translations of the closing lines into one language, as a translation file would give them.
class ClosingTranslator : public QTranslator
{
public:
    // Each key is the start of a source text and each value the whole translation, so a test need
    // not repeat the full English sentence with its placeholders.
    explicit ClosingTranslator(QHash<QString, QString> texts)
        : m_texts(std::move(texts))
    {
    }
    // A QTranslator with no file loaded reports itself empty, and installTranslator refuses an
    // empty one; without this override the QVERIFY on the installation would fail.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "not translated" and makes Qt fall back to the source text, so the
        // rest of the program stays English during the test.
        if (qstrcmp(context, "CPdf") != 0)
            return QString();
        const QString text = QString::fromUtf8(source);
        // A QHash has no fixed order, so two keys where one is the start of the other would give
        // an unpredictable choice. Keep the keys distinct.
        for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it)
            if (text.startsWith(it.key()))
                return it.value();
        return QString();
    }

private:
    QHash<QString, QString> m_texts;
};

} // namespace

// A test here sets header fields on a builder, adds it, adjusts the opened record where needed,
// and then either asks CPdf for its rows or writes a PDF and probes it. Rows are quicker to check
// and give exact tabs and cell marks; the written file shows fonts, positions, page counts and
// links. QtTest runs init and cleanup around each data row, so rows share no files.
class TestSummaryReportRi : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reportPages_data();
    void reportPages();
    void specificationRows_data();
    void specificationRows();
    void statisticsRows();
    void languageFonts_data();
    void languageFonts();
    void accuracySentence_data();
    void accuracySentence();
    void translatedClosingLines_data();
    void translatedClosingLines();
    void links_data();
    void links();
    void graphTemperatureAndLight();
    void graphHumidity();
    void graphGapsAndBookmarks_data();
    void graphGapsAndBookmarks();
    void listingPages_data();
    void listingPages();
    void listingRows();

private:
    // Writes into the folder of the current data row, so a fixed file name can serve all rows of a
    // test. Callers take an empty result as a failed report and stop before probing.
    QString Write(OpenLoggers& loggers, int index, const QString& name)
    {
        return WriteReport(loggers, index, m_dir->filePath(name));
    }

    // Replaced in init for each data row; destroying the previous QTemporaryDir removes its folder
    // and the PDFs in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSummaryReportRi::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Must come before a report is written: the creation time and the link addresses in the
    // expected texts rest on these two values.
    BeginReportTest(ReportClock, ServerBase);
}

void TestSummaryReportRi::cleanup()
{
    // Runs after a failed test as well, because a failed QVERIFY or QCOMPARE only returns from the
    // test function.
    EndReportTest();
}

void TestSummaryReportRi::reportPages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pdfstatus");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("reportPages");
    // The page count is the report pages plus the listing: one temperature page alone, or
    // temperature, humidity and one listing page, which ten rows do not fill.
    QTest::newRow("temperature only") << "p1LcdRi" << 0 << 1 << 1;
    QTest::newRow("humidity with listing") << "p1LcdRiH" << 1 << 3 << 2;
}

void TestSummaryReportRi::reportPages()
{
    QFETCH(QString, name);
    QFETCH(int, pdfstatus);
    QFETCH(int, pages);
    QFETCH(int, reportPages);
    OpenLoggers loggers;
    loggers.settings.language = English;
    loggers.settings.pdfstatus = pdfstatus;
    const bool humidity = IsHumidityName(name);
    const int index = AddRi(loggers, Ri(10, name), 10, humidity);
    const QString path = Write(loggers, index, QStringLiteral("pages.pdf"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(PdfProbe::ReadInfo(path).pages, pages);

    // The maker's logo on every report page and on no listing page.
    for (int page = 1; page <= pages; ++page) {
        const QImage image = Render(path, page);
        // Landscape Letter at one pixel per point, so PDF coordinates can be used on the image
        // directly once y is turned over.
        QCOMPARE(image.size(), QSize(792, 612));
        // PDF y counts from the bottom and image y from the top, so point (60, 572) is pixel row
        // 40. Comparing with page <= reportPages checks both directions: blue on a report page,
        // not blue on a listing page.
        QCOMPARE(Near(image.pixel(60, 612 - 572), 0, 0, 204), page <= reportPages);
        QVERIFY(PdfProbe::Text(path, page, page).contains(QStringLiteral("(p.%1)").arg(page)));
    }
    if (!humidity)
        return;
    const QString page2 = PdfProbe::Text(path, 2, 2);
    QVERIFY(PdfProbe::ContainsPhrase(page2, QStringLiteral("Type: Hum. Consecutive Total Out of Spec.")));
    QVERIFY(PdfProbe::ContainsPhrase(page2, QStringLiteral("Maximum Humidity: +45.00%")));
    // These belong to the temperature page. Finding one on page 2 would mean that the humidity
    // page was built from the temperature rows.
    for (const char* absent : { "Mean Kinetic", "F0", "Calibration due:", "Maximum Temperature:" })
        QVERIFY2(!page2.contains(QLatin1String(absent)), absent);
    QVERIFY(PdfProbe::Text(path, 3, 3).contains(QStringLiteral("%RH")));
}

void TestSummaryReportRi::specificationRows_data()
{
    QTest::addColumn<QString>("name");
    // Holds an enumerator as int, because the enum below is local to this function and unknown to
    // specificationRows.
    QTest::addColumn<int>("field"); // what the row sets up
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("humidityPage");
    // "=" a row that must be there, "^" a row that starts so, "!" no row holds the text.
    QTest::addColumn<QString>("expected");

    // The order is fixed by the numeric cases in specificationRows: Zone is 1, Battery 2,
    // TripLimit 3, UserAdmin 4 and Firmware 5. None is 0 and matches no case. Add new ones at the
    // end, with a case there.
    enum { None, Zone, Battery, TripLimit, UserAdmin, Firmware };
    // 0xFFFF stands for no limit. Only the start of this row is compared, while the next entry
    // requires "Multiple" in place of a number of remaining trips.
    QTest::newRow("no trip limit") << "p1LcdRi" << int(TripLimit) << 0xFFFF << false << "^Conf. Trip Dur.:\t\t|\t";
    QTest::newRow("no trip limit, humidity page")
        << "p1LcdRiH" << int(TripLimit) << 0xFFFF << true << "=Trips Remaining:\t\t|\tMultiple";
    // The test sets the current trip to 5, so a limit of 3 leaves 3 - 5 = -2. The row shows the
    // negative number and is not cut off at zero.
    QTest::newRow("trips above limit") << "p1LcdRi" << int(TripLimit) << 3 << false << "=Trips Remaining:\t\t|\t-2";
    QTest::newRow("humidity type") << "p1LcdRiH" << int(None) << 0 << false
                                   << "=Device Type:\t\t|\tMulti-use Temp/Hum";
    QTest::newRow("RiE") << "p1LcdRiE" << int(None) << 0 << false << "=Device Type:\t\t|\tMulti-use Ext.Temp.";
    QTest::newRow("KE") << "nanoKE" << int(None) << 0 << false << "=Device Type:\t\t|\tMulti-use Ext.Temp.";
    QTest::newRow("K1") << "nanoK1" << int(None) << 0 << false << "=Device Type:\t\t|\tMulti-use Ext.Temp.";
    // A name with an E in it may still be an internal type: "p1LcdRiEL" must read Int.Temp.,
    // unlike "p1LcdRiE" just above.
    QTest::newRow("RTD probe") << "p1LcdRiEL" << int(None) << 0 << false << "=Device Type:\t\t|\tMulti-use Int.Temp.";
    QTest::newRow("internal") << "p1LcdRi" << int(None) << 0 << false << "=Device Type:\t\t|\tMulti-use Int.Temp.";
    // The space at the end belongs to the expected row, since "=" compares the whole string. The
    // same holds for the row without DST.
    QTest::newRow("zone 0x3C") << "p1LcdRi" << int(Zone) << 0x3C << false << "=Time Zone\t\t\t|\tGMT:-3 DST ";
    QTest::newRow("zone 0x52") << "p1LcdRi" << int(Zone) << 0x52 << false << "=Time Zone\t\t\t|\tGMT:+530 ";
    // Three voltages, one for each level: 2.99V gives 100%, 2.69V gives 50% and 2.29V gives 0%.
    QTest::newRow("battery 299") << "p1LcdRi" << int(Battery) << 299 << false << "=Battery:\t\t\t|\t2.99V - 100%";
    QTest::newRow("battery 269") << "p1LcdRi" << int(Battery) << 269 << false << "=Battery:\t\t\t|\t2.69V - 50%";
    QTest::newRow("battery 229") << "p1LcdRi" << int(Battery) << 229 << false << "=Battery:\t\t\t|\t2.29V - 0%";
    // The value is the day; the test adds month 3 and year 26, which gives 05/03/26. The rows
    // after it use the same setup to check the initials and the rows this mode leaves out.
    QTest::newRow("user admin date") << "p1LcdRi" << int(UserAdmin) << 5 << false << "=Configured on:\t|\t05/03/26";
    QTest::newRow("user admin initials") << "p1LcdRi" << int(UserAdmin) << 5 << false << "=Configured by:\t|\tJD";
    QTest::newRow("user admin hides type") << "p1LcdRi" << int(UserAdmin) << 5 << false << "!Device Type:";
    QTest::newRow("user admin hides range") << "p1LcdRi" << int(UserAdmin) << 5 << false << "!Temp. Range:";
    // With 0xFF in all three date bytes there is no date, and neither "Configured on" nor
    // "Configured by" may appear, although the initials are still set.
    QTest::newRow("user admin, date erased") << "p1LcdRi" << int(UserAdmin) << 0xFF << false << "!Configured";
    // The letter travels through the int column as its character code and is cast back to char in
    // the test, to appear right after the number.
    QTest::newRow("firmware") << "p1LcdRi" << int(Firmware) << int('C') << false << "=Firmware Version:\t|\t5.10C";
    // Built from the program's own constant, so a new version number needs no change here.
    QTest::newRow("software") << "p1LcdRi" << int(None) << 0 << false << QStringLiteral("=Software Version:\t|\t") + QString::fromLatin1(PemtoVersion);
}

void TestSummaryReportRi::specificationRows()
{
    QFETCH(QString, name);
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(bool, humidityPage);
    QFETCH(QString, expected);
    OpenLoggers loggers;
    loggers.settings.language = English;
    CDataFileBuilder builder = Ri(5, name);
    Block& h = builder.P1LcdRi();
    // Set for each row, but only the trip limit rows depend on it.
    h.SetCurrentTrip(5);
    switch (field) {
    case 1: h.SetGmtCode(quint8(value)); break;
    case 2: h.SetVBatt(quint16(value)); break;
    case 3: h.SetMaxTrip(quint16(value)); break;
    case 4:
        // This mode is a setting of the program and not of the record, so it is switched on beside
        // the header fields it brings into the report.
        loggers.settings.modeUAEnable = 1;
        h.SetName1(QStringLiteral("JD"));
        // Three bytes in the order day, month, year of two digits. For the erased case all three
        // must be 0xFF, hence the test of value on the next two.
        builder.SetU8(Block::kConfigDate, quint8(value));
        builder.SetU8(Block::kConfigDate + 1, value == 0xFF ? 0xFF : 3);
        builder.SetU8(Block::kConfigDate + 2, value == 0xFF ? 0xFF : 26);
        break;
    case 5: h.SetFirmwareRevision(char(value)); break;
    }
    const int index = AddRi(loggers, builder, 5, IsHumidityName(name));
    CPdf pdf(&loggers.settings, nullptr);
    // The rows are asked for directly, without writing a file, so a mismatch shows the exact tabs
    // and separators.
    const QStringList rows = pdf.SpecificationRowsP1LcdRi(loggers.records.at(index), humidityPage);
    // Takes off the mark "=", "^" or "!"; what remains is the text to look for.
    const QString text = expected.mid(1);
    bool found = false;
    for (const QString& row : rows) {
        if (expected.startsWith(QLatin1Char('!')))
            QVERIFY2(!row.contains(text), qPrintable(row));
        // One matching row is enough for "=" and "^", in whatever position. The "!" mark was
        // checked above against each row and does not use this result.
        found = found || (expected.startsWith(QLatin1Char('=')) ? row == text : row.startsWith(text));
    }
    if (!expected.startsWith(QLatin1Char('!')))
        QVERIFY2(found, qPrintable(rows.join(QLatin1Char('\n'))));
}

void TestSummaryReportRi::statisticsRows()
{
    // 1000 stored values, two a sample time, in a memory of 32000.
    OpenLoggers loggers;
    // The numbers trace as follows: 1000 values over 2 channels are 500 records, the trip lasts
    // 499 minutes, and 1000 of 32000 is 3.125%, shown as 3%.
    loggers.settings.language = English;
    CDataFileBuilder builder = Ri(500, QStringLiteral("p1LcdRiH"));
    builder.P1LcdRi().SetNbRecordsMax(32000);
    const auto hum = builder.P1LcdRi().IntHum();
    // 400 above and 200 below make 600 samples out of range, against 500 taken.
    hum.SetNbOut(ChannelConfigBlock::H, 400);
    hum.SetNbOut(ChannelConfigBlock::L, 200); // more than the samples: no negative time within spec
    const int index = AddRi(loggers, builder, 500, true);
    // The number of values per sample time. Total Records, the trip duration and the listing
    // divide by it, which is why the end of this test sets it to zero.
    QCOMPARE(loggers.records.at(index).m_channelCount, 2u);
    // Written to the opened model, after the record was added, in seconds: 600 / 60 gives the
    // +10.0000 min expected below.
    loggers.records[index].ModelAs<Cp1LcdRi>()->m_f0Value = 600;
    CPdf pdf(&loggers.settings, nullptr);
    const LoggerEntry& record = loggers.records.at(index);
    QVERIFY(pdf.SpecificationRowsP1LcdRi(record, false).contains(QStringLiteral("Total Records:\t\t|\t500")));

    const QStringList rows = pdf.StatisticsRowsP1LcdRi(record, false);
    QCOMPARE(rows.size(), 8);
    QCOMPARE(rows.at(0), QStringLiteral("Maximum Temperature:\t|\t+21.50\u00b0C\t|\tStatus:\t\t\t\t\t|\tStopped"));
    // 499 intervals of a minute are 29940 seconds, or 08:19:00. Counting samples instead of
    // intervals would give 08:20:00.
    QCOMPARE(rows.at(1), QStringLiteral("Minimum Temperature:\t|\t+21.50\u00b0C\t|\tTrip Duration:\t\t\t|\t    08:19:00"));
    // Only the part before "Started Time:" is compared. Were that label missing, indexOf would
    // give -1 and left(-1) the whole row, so the comparison would fail.
    QCOMPARE(rows.at(3).left(rows.at(3).indexOf(QLatin1String("Started Time:"))),
             QStringLiteral("Mean Kinetic Temp:\t\t|\t+21.50\u00b0C\t|\t"));
    // Memory use counts stored values and not sample times: 1000, although Total Records says 500.
    QCOMPARE(rows.at(5), QStringLiteral("Started by:\t\t\t\t|\t\t|\tMemory Used:\t\t\t|\t3% 1000/32000"));
    QVERIFY2(rows.at(6).startsWith(QStringLiteral("Stopped by:\t\t\t\t|\t\t|\tCalibration due:\t|\t01/01/2026")),
             qPrintable(rows.at(6)));
    QCOMPARE(rows.at(7), QStringLiteral("F0\t|\t+10.0000 min"));

    const QStringList humidity = pdf.StatisticsRowsP1LcdRi(record, true);
    // Two rows fewer than for temperature: the mean kinetic temperature and F0 have no place on
    // the humidity page.
    QCOMPARE(humidity.size(), 6);
    QCOMPARE(humidity.at(0), QStringLiteral("Maximum Humidity:\t|\t+45.00%\t|\tStatus:\t\t\t\t\t|\tStopped"));
    // The 600 samples out of range exceed the 500 taken, and the time within spec stops at zero.
    QCOMPARE(humidity.at(2), QStringLiteral("Average Humidity:\t|\t+45.00%\t|\tTime within Spec:\t\t|\t00:00:00"));
    QVERIFY(humidity.at(4).startsWith(QStringLiteral("Started by:\t\t|\t\t|\tStopped Time:\t\t\t|\t")));

    // F0 is a time: the same in Fahrenheit.
    loggers.settings.modeCelsius = false;
    CPdf fahrenheit(&loggers.settings, nullptr);
    // value() gives an empty string when the row is missing, so a lost F0 row fails the comparison
    // instead of stopping the program in at().
    QCOMPARE(fahrenheit.StatisticsRowsP1LcdRi(record, false).value(7), QStringLiteral("F0\t|\t+10.0000 min"));

    // No values per record: the sample cells stay empty instead of dividing by zero.
    loggers.records[index].m_channelCount = 0;
    // contains() on the list matches a whole row, so the cell must really be empty; a "0" in it
    // would fail.
    QVERIFY(pdf.SpecificationRowsP1LcdRi(loggers.records.at(index), false).contains(QStringLiteral("Total Records:\t\t|\t")));
    QVERIFY(pdf.StatisticsRowsP1LcdRi(loggers.records.at(index), false).at(1).endsWith(QStringLiteral("Trip Duration:\t\t\t|\t")));
}

void TestSummaryReportRi::languageFonts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("page1"); // font/encoding pairs each page must hold
    QTest::addColumn<QStringList>("page2");
    // Japanese puts the year first; the other two languages here put the day first. All three use
    // two digits for the year.
    QTest::addColumn<QString>("started"); // the started time as the statistics show it

    QTest::newRow("chinese") << 0 << QStringList { "SimHei/GBK-EUC-H", "SimSun/GBK-EUC-H" }
                             << QStringList { "SimHei/GBK-EUC-H", "SimSun/GBK-EUC-H" } << "05/03/24 10:00:00";
    QTest::newRow("japanese") << 9 << QStringList { "MS-Mincho/90ms-RKSJ-H" }
                              << QStringList { "MS-Mincho/90ms-RKSJ-H", "Times-Italic/WinAnsi" } << "24/03/05 10:00:00";
    // The Vietnamese first page needs embedded faces addressed by glyph number, while the second
    // must still hold the plain WinAnsi fonts.
    QTest::newRow("vietnamese") << 11 << QStringList { "LiberationMono/Identity-H", "LiberationSerif-Italic/Identity-H" }
                                << QStringList { "Courier/WinAnsi", "Times-Italic/WinAnsi" } << "05/03/24 10:00:00";
}

void TestSummaryReportRi::languageFonts()
{
    QFETCH(int, language);
    QFETCH(QStringList, page1);
    QFETCH(QStringList, page2);
    QFETCH(QString, started);
    OpenLoggers loggers;
    loggers.settings.language = English;
    loggers.settings.language = language;
    const int index = AddRi(loggers, Ri(3, QStringLiteral("p1LcdRiH")), 3, true);
    const QString path = Write(loggers, index, QStringLiteral("fonts.pdf"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(PdfProbe::ReadInfo(path).pages, 2);
    const QList<QStringList> expected { page1, page2 };
    for (int page = 1; page <= 2; ++page) {
        QStringList fonts;
        // An embedded face by its name without its subset tag.
        for (const PdfProbe::Font& f : PdfProbe::Fonts(path, page))
            fonts << f.name.section(QLatin1Char('+'), -1) + QLatin1Char('/') + f.encoding;
        // Each wanted pair is looked for among the page's fonts; further fonts do no harm. The
        // name is compared by its start and the encoding by its end, so "MS-Mincho/90ms-RKSJ-H"
        // also accepts a style added to the name.
        for (const QString& want : expected.at(page - 1)) {
            bool found = false;
            for (const QString& font : fonts)
                found = found || (font.startsWith(want.section(QLatin1Char('/'), 0, 0)) && font.endsWith(want.section(QLatin1Char('/'), 1)));
            QVERIFY2(found, qPrintable(QStringLiteral("page %1: %2 in %3").arg(page).arg(want, fonts.join(QLatin1Char(' ')))));
        }
    }
    CPdf pdf(&loggers.settings, nullptr);
    // Row 3 ends with the started time, the same row that statisticsRows cuts at its label.
    QVERIFY(pdf.StatisticsRowsP1LcdRi(loggers.records.at(index), false).at(3).endsWith(started));
    const QString due = pdf.StatisticsRowsP1LcdRi(loggers.records.at(index), false).at(6);
    // The calibration date has a four-digit year, unlike the started time above, but follows the
    // same order: year first for Japanese.
    QVERIFY2(due.endsWith(language == 9 ? QStringLiteral("2026/01/01") : QStringLiteral("01/01/2026")), qPrintable(due));
}

void TestSummaryReportRi::accuracySentence_data()
{
    // The sensor type byte of the header, which decides the sentence's accuracy, range and
    // resolution.
    QTest::addColumn<int>("sensors");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page1");
    QTest::addColumn<QString>("page2"); // empty: no humidity page
    QTest::newRow("0.2 sensor") << 0x04 << "p1LcdRi"
                                << "This p1LcdRi has an accuracy of \u00b10.2\u00b0C from -40\u00b0C to +80\u00b0C and a "
                                   "resolution of 0.01\u00b0C (\u00b0F)."
                                << QString();
    // The upper limit comes from the sensor type: the builder's range still ends at 80, and the
    // sentence must say +130.
    QTest::newRow("130 range") << 0x02 << "p1LcdRi"
                               << "This p1LcdRi has an accuracy of \u00b10.3\u00b0C from -40\u00b0C to +130\u00b0C. "
                                  "File Created by:PemtoManager"
                               << QString();
    QTest::newRow("plain") << 0x00 << "p1LcdRi"
                           << "This p1LcdRi has an accuracy of \u00b10.3\u00b0C from -40\u00b0C to +80\u00b0C. "
                              "File Created by:PemtoManager"
                           << QString();
    // The humidity variant puts a sentence on each report page, and the second speaks of %RH only.
    QTest::newRow("humidity sensor") << 0x08 << "p1LcdRiH"
                                     << "This p1LcdRiH has an accuracy of \u00b10.2\u00b0C from -40\u00b0C to +80\u00b0C and "
                                        "a resolution of 0.01\u00b0C (\u00b0F)."
                                     << "This p1LcdRiH has an accuracy of \u00b12.0%RH from 0%RH to 90%RH.";
}

void TestSummaryReportRi::accuracySentence()
{
    QFETCH(int, sensors);
    QFETCH(QString, name);
    QFETCH(QString, page1);
    QFETCH(QString, page2);
    OpenLoggers loggers;
    loggers.settings.language = English;
    CDataFileBuilder builder = Ri(3, name);
    builder.P1LcdRi().SetSensorType(quint8(sensors));
    // A row that expects a second sentence is a humidity record, so the expected text also decides
    // how many channels are added.
    const int index = AddRi(loggers, builder, 3, !page2.isEmpty());
    const QString path = Write(loggers, index, QStringLiteral("sentence.pdf"));
    QVERIFY(!path.isEmpty());
    const TextRun first = OneRun(path, page1);
    QCOMPARE(first.page, 1);
    QCOMPARE(first.font, QStringLiteral("Times-Italic"));
    // The start of the closing line in points from the lower left corner. translatedClosingLines
    // finds its line by this same place.
    QCOMPARE(QPointF(first.x, first.y), QPointF(39, 32));
    if (!page2.isEmpty())
        QCOMPARE(OneRun(path, page2).page, 2);
}

void TestSummaryReportRi::translatedClosingLines_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("sentence"); // the translation
    // False means that the line must be the English sentence instead, complete and without
    // replaced characters.
    QTest::addColumn<bool>("shown");       // the face in use encodes it
    QTest::addColumn<QString>("font");     // of the line's first run
    // Where it is true, the bytes of one run cannot be compared with the sentence, so the page is
    // turned back into text and searched.
    QTest::addColumn<bool>("readBack");    // drawn in several faces or glyph numbers: read back as text

    QTest::newRow("japanese") << 9 << QString::fromUtf8("この p1Lcd の精度は ±0.3°C（-40°C ～ +80°C）です。") << true
                              << "MS-Mincho" << false;
    QTest::newRow("chinese") << 0 << QString::fromUtf8("此 p1Lcd 的精度为 ±0.3°C，范围 -40°C 至 +80°C。") << true
                             << "SimSun" << false;
    QTest::newRow("vietnamese") << 11 << QString::fromUtf8("Thiết bị p1Lcd có độ chính xác ±0,3°C từ -40°C đến +80°C.")
                                << true << "LiberationSerif-Italic" << true;
    // The Cyrillic words in the fixed-pitch face's Cyrillic code page, the rest in the italic face.
    QTest::newRow("cyrillic in a latin report") << 3 << QString::fromUtf8("Точность p1Lcd ±0,3°C от -40°C до +80°C.")
                                                << true << "Courier" << true;
    // The fallback is for the whole sentence: the Latin parts of the translation must not be drawn
    // without the Korean words.
    QTest::newRow("korean, which no face draws") << 3 << QString::fromUtf8("정확도 p1Lcd ±0,3°C -40°C ~ +80°C.")
                                                 << false << "Times-Italic" << false;
}

void TestSummaryReportRi::translatedClosingLines()
{
    QFETCH(int, language);
    QFETCH(QString, sentence);
    QFETCH(bool, shown);
    QFETCH(QString, font);
    QFETCH(bool, readBack);
    // The key matches the source text that names the device "p1Lcd"; the report puts its own
    // device name there afterwards.
    ClosingTranslator translator({ { QStringLiteral("This p1Lcd has an accuracy of"), sentence } });
    QVERIFY(QCoreApplication::installTranslator(&translator));
    OpenLoggers loggers;
    loggers.settings.language = English;
    loggers.settings.language = language;
    CDataFileBuilder builder = Ri(3);
    // Type 0 chooses the sentence with ±0.3°C and +80°C and no resolution, the one the
    // translations render.
    builder.P1LcdRi().SetSensorType(0);
    const int index = AddRi(loggers, builder, 3, false);
    const QString path = Write(loggers, index, QStringLiteral("translated.pdf"));
    // Only the writing needs the translation. It is taken out before the checks, so reading back
    // runs in the normal state.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(!path.isEmpty());

    TextRun line;
    // The line may consist of several runs, each with its own x; the first one starts at (39, 32).
    // If none is found, line stays empty and the font comparison fails.
    for (const TextRun& run : PdfProbe::TextRuns(path)) {
        if (run.page == 1 && run.x == 39 && run.y == 32) {
            line = run;
            break;
        }
    }
    // Font names can carry a style after a comma and a subset tag before a plus sign. Both are
    // removed to leave the name of the face.
    QCOMPARE(line.font.section(QLatin1Char(','), 0, 0).section(QLatin1Char('+'), -1), font);
    QByteArray expected;
    QString text = sentence;
    // Does by hand what the report does with the translation: "p1Lcd" becomes this record's
    // "p1LcdRi".
    text.replace(QLatin1String("p1Lcd"), QLatin1String("p1LcdRi"));
    text += QStringLiteral(" File Created by:PemtoManager");
    // In the fallback the bytes are plain Latin-1, in which ± and ° take one byte each, as in the
    // WinAnsi encoding of the italic face.
    if (!shown)
        expected = QStringLiteral("This p1LcdRi has an accuracy of \u00b10.3\u00b0C from -40\u00b0C to +80\u00b0C. "
                                  "File Created by:PemtoManager").toLatin1();
    else if (language == 0)
        expected = QStringEncoder("GBK")(text);
    else if (language == 9)
        expected = QStringEncoder("windows-31j")(text);
    // The Vietnamese line is written as glyph numbers and the Cyrillic one changes faces between
    // words, so neither has a single run with the text's bytes. The byte comparison below is left
    // out for them.
    if (readBack) {
        QVERIFY2(PdfProbe::Text(path, 1, 1).contains(text), qPrintable(PdfProbe::Text(path, 1, 1)));
        return;
    }
    // Compared as hexadecimal, so that a failure shows the differing bytes and not unreadable
    // characters.
    QCOMPARE(line.bytes.toHex(' '), expected.toHex(' '));
    // A character lost on both sides in the same way would pass the comparison above. Neither
    // double-byte encoding uses the code of "?" as a second byte, so finding it means a replaced
    // character.
    QVERIFY(!line.bytes.contains('?'));
}

void TestSummaryReportRi::links_data()
{
    QTest::addColumn<int>("alarmConfig");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("link"); // empty: no link line
    QTest::addColumn<bool>("reference");
    // The year folder varies with the serial number: "LSA30001" leads to 2020, "LS9/../x" to 2019
    // and "L9", which has no third character, to 2010.
    QTest::newRow("statement, firmware 6") << 0xA0 << 6 << "LSA30001"
                                           << ServerBase + "/Pemto/2020/PemtoStatementOfAccuracy_LSA30001.pdf" << false;
    // The same record with version 5 in place of 6 has no link line at all.
    QTest::newRow("statement, firmware 5") << 0xA0 << 5 << "LSA30001" << QString() << false;
    QTest::newRow("certificate") << 0x80 << 6 << "LSA30001" << ServerBase + "/Pemto/calCert/CalCert_LSA30001_Latest.pdf"
                                 << true;
    QTest::newRow("short serial") << 0xA0 << 6 << "L9" << ServerBase + "/Pemto/2010/PemtoStatementOfAccuracy_L9.pdf"
                                  << false;
    // The slashes must arrive as %2F, so the whole serial number stays inside the file name and
    // cannot change the folder of the address.
    QTest::newRow("serial in one segment") << 0xA0 << 7 << "LS9/../x"
                                           << ServerBase + "/Pemto/2019/PemtoStatementOfAccuracy_LS9%2F..%2Fx.pdf"
                                           << false;
}

void TestSummaryReportRi::links()
{
    QFETCH(int, alarmConfig);
    QFETCH(int, firmware);
    QFETCH(QString, serial);
    QFETCH(QString, link);
    QFETCH(bool, reference);
    OpenLoggers loggers;
    loggers.settings.language = English;
    CDataFileBuilder builder = Ri(3);
    builder.SetSerial(serial);
    // The column called firmware goes into the hardware version field of the header; this is the
    // number that decides between a statement link and none.
    builder.P1LcdRi().SetHardwareVersion(quint8(firmware));
    builder.P1LcdRi().Channel().SetAlarmConfig(quint8(alarmConfig));
    const int index = AddRi(loggers, builder, 3, false);
    // The statement link is also written to the debug log. QtTest fails the test if an announced
    // message does not come, so this checks the log line too, and it must stand before the report
    // is written.
    if (!link.isEmpty() && !reference)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("<<<< ") + link));
    const QString path = Write(loggers, index, QStringLiteral("links.pdf"));
    QVERIFY(!path.isEmpty());

    const QStringList links = PdfProbe::Links(path);
    QCOMPARE(links.contains(link), !link.isEmpty());
    const QString text = PdfProbe::Text(path, 1, 1);
    QCOMPARE(text.contains(QStringLiteral("National Institute")), reference);
    QCOMPARE(text.contains(QStringLiteral("Statement of accuracy:")), !link.isEmpty() && !reference);
    // The clickable text is "#" and the serial number, which must appear exactly once when there
    // is a link.
    const QList<TextRun> shown = PdfProbe::FindRuns(path, QStringLiteral("#") + serial);
    QCOMPARE(shown.size(), link.isEmpty() ? 0 : 1);
    // The checks below use first(), which needs a run to be there.
    if (link.isEmpty())
        return;
    QCOMPARE(shown.first().blue, 1.0);
    // The statement follows the sentence on its line; the reference sits on the line below.
    QCOMPARE(shown.first().y, reference ? 24.0 : 32.0);
}

void TestSummaryReportRi::graphTemperatureAndLight()
{
    OpenLoggers loggers;
    loggers.settings.language = English;
    CDataFileBuilder builder = Ri(20, QStringLiteral("p1LcdRiL"));
    const auto c = builder.P1LcdRi().Channel();
    // 130.00 to 145.00 °C, chosen to set the axis across 139 and 140, where the plus sign of the
    // labels ends.
    c.SetMinValue(13000);
    c.SetMaxValue(14500);
    QList<double> light;
    for (int i = 0; i < 20; ++i)
        light.append(50.0 + i);
    // Added directly, because AddRi can only supply humidity as the second channel and this record
    // needs light.
    const int index = loggers.Add(builder, { Ramp(20, 130.0, 0.5), light });
    const QString path = Write(loggers, index, QStringLiteral("light.pdf"));
    QVERIFY(!path.isEmpty());
    // Looked for in the raw contents as the writer stores it: Latin-1 bytes with the PDF escapes
    // applied.
    QVERIFY(PdfProbe::ContainsRaw(path, PdfProbe::EscapedText(QStringLiteral("Temperature \u00b0C / Light (Lux)").toLatin1())));
    // Right-hand light axis at x + 708, 0 to 240 every 26 points.
    QStringList lightLabels;
    for (const TextRun& run : PdfProbe::TextRuns(path)) {
        if (run.x != 743.0)
            continue;
        // The graph's base is 612 - 190 - 380 + 50 = 92, so the labels sit at 90, 116, 142 and so
        // on up to 402. The count of labels so far serves as the step, so they must be drawn from
        // the bottom up.
        QCOMPARE(run.y, 612.0 - 190 - 380 + 50 + 26 * lightLabels.size() - 2);
        lightLabels << run.Text();
    }
    // Thirteen labels in steps of 20 cover 0 to 240. The scale is fixed: the light values here
    // only run from 50 to 69.
    QCOMPARE(lightLabels.size(), 13);
    QCOMPARE(lightLabels.first(), QStringLiteral("0"));
    QCOMPARE(lightLabels.last(), QStringLiteral("240"));
    // Value labels at x + 76: a plus sign up to 139, none from 140 on.
    Cp1LcdRi* model = loggers.records[index].ModelAs<Cp1LcdRi>();
    // Guards the test itself: if the axis missed one side of the boundary, the label check below
    // would pass without having tried both forms.
    QVERIFY(model->m_graphMin <= 139 && model->m_graphMax >= 140);
    QList<TextRun> labels;
    for (const TextRun& run : PdfProbe::TextRuns(path))
        if (run.x == 35 + 76 && run.page == 1)
            labels.append(run);
    QCOMPARE(labels.size(), 13);
    for (const TextRun& run : labels) {
        const int v = run.Text().trimmed().toInt();
        // toInt accepts the plus sign, so the number can be read back and formatted anew: 139 must
        // be "+139", 140 plain "140", and 0 padded to " 0".
        QCOMPARE(run.Text(), v >= 1 && v <= 139 ? QStringLiteral("+%1").arg(v) : QString::number(v).rightJustified(2));
    }
}

void TestSummaryReportRi::graphHumidity()
{
    OpenLoggers loggers;
    loggers.settings.language = English;
    const int index = AddRi(loggers, Ri(30, QStringLiteral("p1LcdRiH")), 30, true);
    const QString path = Write(loggers, index, QStringLiteral("humidity.pdf"));
    QVERIFY(!path.isEmpty());
    // Eleven value labels 31 points apart, each with its sign, at x + 80 on page 2.
    QList<double> heights;
    for (const TextRun& run : PdfProbe::TextRuns(path)) {
        if (run.page == 2 && run.x == 35 + 80) {
            QVERIFY2(run.Text().startsWith(QLatin1Char('+')), qPrintable(run.Text()));
            heights.append(run.y);
        }
    }
    QCOMPARE(heights.size(), 11);
    // Ten steps of 31 points make a scale 310 points high, the same height as the twenty histogram
    // bars of 15.5 points.
    for (int k = 1; k < heights.size(); ++k)
        QCOMPARE(heights.at(k) - heights.at(k - 1), 31.0);
    // Twenty histogram bars 12 high every 15.5 points.
    const QByteArray raw = PdfProbe::Raw(path);
    // The heading marks where the second page's contents begin in the raw file. Searching from
    // there keeps the temperature page's rectangles out of the count.
    const int page2 = raw.indexOf(PdfProbe::EscapedText("Humidity %R.H."));
    QVERIFY(page2 > 0);
    QCOMPARE(RectanglesInFill(raw.mid(page2), "0.61 0.61 0.99 rg"), 20);
    // The same base as on the temperature graph, 92 points. The first bar therefore starts at 95
    // and the second at 110, since the position is cut to a whole number.
    const int base = 612 - 190 - 380 + 50;
    QVERIFY(raw.mid(page2).contains(QByteArray::number(base + 3) + " "));
    QVERIFY(raw.mid(page2).contains(QByteArray::number(base + 18) + " ")); // int(15.5 + 3)
    QVERIFY(raw.mid(page2).contains(" 12 re\n"));
}

void TestSummaryReportRi::graphGapsAndBookmarks_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("bookmarkIndex");
    QTest::addColumn<int>("perRecord");
    QTest::addColumn<int>("squares");
    QTest::newRow("bookmark") << 20 << 4 << 1 << 1;
    QTest::newRow("beyond the values") << 20 << 50 << 1 << 0;
    // One value at two per record makes 1 / 2 = 0 whole records, so even bookmark 0 has nothing to
    // mark.
    QTest::newRow("fewer values than per record") << 1 << 0 << 2 << 0;
}

void TestSummaryReportRi::graphGapsAndBookmarks()
{
    QFETCH(int, samples);
    QFETCH(int, bookmarkIndex);
    QFETCH(int, perRecord);
    QFETCH(int, squares);
    OpenLoggers loggers;
    loggers.settings.language = English;
    CDataFileBuilder builder = Ri(samples);
    Block& h = builder.P1LcdRi();
    // The axis is set to span 10 to 30 °C around the curve at 20, whatever the sample values are.
    h.Channel().SetMinValue(1000);
    h.Channel().SetMaxValue(3000);
    h.SetNbBookmarks(1);
    h.SetBookmark(0, quint16(bookmarkIndex));
    h.SetGraphHeight(312);
    // Written straight into the template bytes of the header. The column computed at the end of
    // the test starts from this same 135, so change both together.
    builder.SetU16LE(Block::kPdf + 4, 135); // graph start x of the template
    builder.SetU8(Block::kPdf + 193, 6);     // square side
    QList<double> values = Ramp(samples, 20.0);
    // Only the longer records have an index 10; the row with a single sample would write past its
    // list.
    if (samples > 10)
        values[10] = -300.0; // no reading: a gap in the curve
    const int index = loggers.Add(builder, { values });
    // Overrides the count of the opened record, after which the sample times are set again from
    // FirstSample.
    loggers.records[index].m_channelCount = quint32(perRecord);
    SetSampleTimes(loggers.records[index], FirstSample);
    const QString path = Write(loggers, index, QStringLiteral("gaps.pdf"));
    QVERIFY(!path.isEmpty());
    // Bookmark squares have a fill colour of their own, so counting rectangles in that colour
    // counts the squares.
    QCOMPARE(RectanglesInFill(PdfProbe::Raw(path), "0.6 0.1 0.6 rg"), squares);
    if (samples <= 10)
        return;

    // The curve (black, the default) leaves the column of the missing reading empty.
    const QImage page = Render(path, 1);
    const int base = 612 - 190 - 380 + 50;
    // 600 points shared by 20 samples give 30 points each, so sample 10 starts at 135 + 300 = 435.
    // Three points further right is well inside the empty column.
    const int columnOf10 = 135 + 10 * 600 / samples;
    bool dark = false;
    // Goes up the column between the base line and the top of the 312 point graph, leaving out
    // both ends. A gray value below 100 counts as part of the curve.
    for (int y = base + 1; y < base + 312; ++y)
        dark = dark || qGray(page.pixel(columnOf10 + 3, 612 - y)) < 100;
    QVERIFY(!dark);
}

void TestSummaryReportRi::listingPages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("listingPages");
    QTest::addColumn<QList<int>>("firstPageX"); // block headings of the first listing page
    QTest::addColumn<int>("rowsOnLastPage");
    QTest::addColumn<QString>("heading");
    // Four blocks of 92 rows fill the page exactly: 4 * 92 = 368, and no second page may be
    // started.
    QTest::newRow("one value, 368 rows") << "p1LcdRi" << 368 << 3 << 1 << QList<int> { 25, 208, 391, 574 } << 368
                                        << " #    ELAPSED         Time      T\u00b0C";
    // The humidity column makes the blocks wider, so three fit. They hold 3 * 92 = 276 rows, which
    // leaves 224 of 500 for the second page.
    QTest::newRow("humidity, 500 rows") << "p1LcdRiH" << 500 << 3 << 2 << QList<int> { 25, 290, 555 } << 224
                                        << " #    ELAPSED         Time      T\u00b0C  %RH";
    // The Dutch heading has other spacing, so it is compared in full for this language.
    QTest::newRow("dutch heading") << "p1LcdRi" << 5 << 5 << 1 << QList<int> { 25 } << 5
                                   << " #   ELAPSED       Time      T\u00b0C";
}

void TestSummaryReportRi::listingPages()
{
    QFETCH(QString, name);
    QFETCH(int, samples);
    QFETCH(int, language);
    QFETCH(int, listingPages);
    QFETCH(QList<int>, firstPageX);
    QFETCH(int, rowsOnLastPage);
    QFETCH(QString, heading);
    OpenLoggers loggers;
    loggers.settings.language = English;
    // Turns the listing on; with 0 the report ends after its temperature and humidity pages.
    loggers.settings.pdfstatus = 0x01;
    loggers.settings.language = language;
    const bool humidity = IsHumidityName(name);
    const int index = AddRi(loggers, Ri(samples, name), samples, humidity);
    const QString path = Write(loggers, index, QStringLiteral("listing.pdf"));
    QVERIFY(!path.isEmpty());
    const int reportPages = humidity ? 2 : 1;
    QCOMPARE(PdfProbe::ReadInfo(path).pages, reportPages + listingPages);

    const QList<TextRun> runs = PdfProbe::TextRuns(path);
    QList<int> headings;
    int lastRows = 0;
    for (const TextRun& run : runs) {
        // A heading is drawn 4 points to the right of its block, so taking 4 away gives the block
        // positions of the data row.
        if (run.page == reportPages + 1 && run.Text() == heading)
            headings.append(int(run.x) - 4);
        // Recognises row numbers by size 6, five characters and a positive integer. A reading such
        // as "21.50" also has five characters, but toInt gives 0 for it.
        if (run.page == reportPages + listingPages && run.size == 6 && run.Text().size() == 5 && run.Text().toInt() > 0)
            ++lastRows;
    }
    QCOMPARE(headings, firstPageX);
    QCOMPARE(lastRows, rowsOnLastPage);
    // The last row number, for example "00368", must exist once and on the last page, so no row is
    // lost or repeated at a page break.
    const TextRun last = OneRun(path, QStringLiteral("%1").arg(samples, 5, 10, QLatin1Char('0')));
    QCOMPARE(last.page, reportPages + listingPages);
    const QString text = PdfProbe::Text(path, reportPages + 1, reportPages + 1);
    QVERIFY(PdfProbe::ContainsPhrase(text, QStringLiteral("00001 000 00:00:00 05-Mar-2024 10:00:00 21.50")));
    QVERIFY(text.contains(QStringLiteral("p1LcdRi")));
    QVERIFY(text.contains(QStringLiteral(" #A1234567 Description:Cold room 4")));
    QVERIFY(text.contains(QStringLiteral("File Created at:15-Jun-25 09:30:05")));
    // No logo on listing pages, and the page line in the regular face.
    QCOMPARE(OneRun(path, QStringLiteral("(p.%1)").arg(reportPages + 1)).page, reportPages + 1);
}

void TestSummaryReportRi::listingRows()
{
    OpenLoggers loggers;
    loggers.settings.language = English;
    loggers.settings.pdfstatus = 0x01;
    const int index = AddRi(loggers, Ri(20, QStringLiteral("p1LcdRiH")), 20, true);
    ReportTable table(loggers.settings, loggers.records, { index });
    QList<DataSeries> series = table.Series();
    // The series must be filled before it is used: the rows are formatted from the cells collected
    // here.
    table.CollectCells(series);
    // A copy, so that shortening it further down leaves the full series for the report without
    // values per record.
    DataSeries shortSeries = series.value(0);
    QCOMPARE(shortSeries.channel1.size(), 20);

    // Seven cells: the humidity and its colour after the temperature's.
    CPdf pdf(&loggers.settings, nullptr);
    const LoggerEntry& record = loggers.records.at(index);
    // The index counts from 0 and the printed number from 1: index 10 is row 00011, ten minutes
    // after the start.
    const QString line = pdf.FormatDataRowP1LcdRi(record, shortSeries, 10);
    QCOMPARE(line.split(QLatin1Char('|')).size(), 7);
    QVERIFY2(line.startsWith(QStringLiteral("00011\t|\t000 00:10:00\t|\t05-Mar-2024 10:10:00\t|\t")), qPrintable(line));
    QVERIFY(line.contains(QStringLiteral("\t|\t+45.00%")) || line.contains(QStringLiteral("45.00")));

    // A humidity list shorter than the header's count: the listing stops at its end.
    shortSeries.channel1 = shortSeries.channel1.mid(0, 12);
    const QString path = m_dir->filePath(QStringLiteral("short.pdf"));
    // The temperature list still has 20 cells and the humidity list 12. Row 00012 is the last with
    // both, and asking for index 12 gives an empty row.
    QVERIFY(pdf.CreateSummaryReportP1LcdRi(record, shortSeries, path));
    QCOMPARE(PdfProbe::FindRuns(path, QStringLiteral("00012")).size(), 1);
    QVERIFY(PdfProbe::FindRuns(path, QStringLiteral("00013")).isEmpty());
    QVERIFY(pdf.FormatDataRowP1LcdRi(record, shortSeries, 12).isEmpty());

    // No values per record: no listing page.
    loggers.records[index].m_channelCount = 0;
    // Given the full series, so the missing listing can only come from the zero count. The
    // temperature and humidity pages remain.
    QVERIFY(pdf.CreateSummaryReportP1LcdRi(loggers.records.at(index), series.value(0), path));
    QCOMPARE(PdfProbe::ReadInfo(path).pages, 2);

    // The elapsed cell counts days in the sample's own clock: 20:00 of the first day at UTC-5 is
    // day 000, not the next UTC day.
    DataSeries west;
    DataCell cell;
    // 20:00 at UTC-5 is 01:00 UTC on 2 January, so a day count made in UTC would print 001.
    cell.time = QDateTime(QDate(2000, 1, 1), QTime(20, 0), Qt::OffsetFromUTC, -5 * 3600);
    // The elapsed time is carried as a date and time, with 1 January 2000 as day 000.
    cell.elapsed = cell.time;
    cell.texts = QStringList { QStringLiteral("+20.00\u00b0C") };
    // Both channels get the cell, because a humidity record's row ends with the shorter list.
    west.channel0 = { cell };
    west.channel1 = { cell };
    QVERIFY(pdf.FormatDataRowP1LcdRi(record, west, 0).startsWith(QStringLiteral("00001\t|\t000 20:00:00\t|\t01-Jan-2000 20:00:00")));
}

// Provides main with an application object, which installTranslator and the images need. The moc
// include after it is required because the Q_OBJECT class is declared in a source file and not in
// a header.
QTEST_MAIN(TestSummaryReportRi)
#include "tst_summaryreportri.moc"
