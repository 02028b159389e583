// The validation report over several loggers of the two-channel display family: which loggers
// take part and the cycle they share, the report's pages read back from the saved PDF, the merged
// data pages, and the raw-data file beside it read back byte for byte. Records are opened from
// builder files through their model, with a pinned clock.
#include "settings/appsettings.h"
#include "base/cclock.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/graphscaling.h"
#include "pdf/cpdf.h"
#include "pdf/multiselection.h"
#include "tests/fixtures/pdfprobe.h"
#include "tests/fixtures/openloggers.h"
#include "tests/fixtures/summaryreportprobe.h"

#include <QtTest>

#include <algorithm>
#include <clocale>

using namespace SummaryReportProbe;
using Block = P1LcdRiConfigBlock;
using MultiSelection::Refusal;

namespace {

// The instant that init pins as the current time for each test row. It surfaces in the first line
// of the raw-data file, which csvHeadAndRows expects as 15-Jun-25 09:30:05, so changing it means
// changing that text too.
const QDateTime ReportClock(QDate(2025, 6, 15), QTime(9, 30, 5));
// Start of a recording whose offset is 0, in local time. The expected dates and times are written
// out from it: a sample 3000 seconds later is the 10:50:00 row in dataPageRows.
const QDateTime T0(QDate(2024, 3, 5), QTime(10, 0));

// Describes one logger for AddLogger: a series of evenly spaced samples, placed in time by an
// offset and an interval. Data rows carry lists of these, so a row can state a whole selection
// before a record exists.
struct LoggerSpec
{
    LoggerSpec() = default;
    // Brace lists fill the arguments by position, so an empty humidity list has to be written out
    // to reach the later ones, as in { serial, values, {}, 0, 3600 } for an hourly logger without
    // humidity.
    LoggerSpec(QString s, QList<double> t, QList<double> h = {}, int offset = 0, quint32 i = 60, QString n = {})
        : serial(std::move(s))
        , temperatures(std::move(t))
        , humidities(std::move(h))
        , startOffset(offset)
        , interval(i)
        , name(std::move(n))
    {
    }
    QString serial;
    QList<double> temperatures;
    QList<double> humidities; // a humidity variant when not empty
    // May be negative: -600 starts a logger ten minutes before T0, which moves the start of the
    // shared cycle.
    int startOffset = 0;      // seconds after T0
    // Seconds between two samples. Zero is accepted here and passed on, because collect uses it to
    // provoke the ZeroInterval refusal.
    quint32 interval = 60;
    QString name;             // device name; empty: by the humidity list
};

// Loggers shown in English (Latin faces throughout).
struct EnglishLoggers : OpenLoggers
{
    // The value is only a starting point. humidityPage overwrites it before its report is made,
    // and CPdf is handed a pointer to these same settings.
    EnglishLoggers() { settings.language = 3; }
};

// Adds a logger of the family with the given values, its sample times one interval apart.
int AddLogger(OpenLoggers& loggers, const LoggerSpec& spec)
{
    // An explicit name wins over the humidity list; without one, a logger with humidity values is
    // named p1LcdRiH. lightGraph relies on the explicit name to get another variant.
    const bool humidity = !spec.humidities.isEmpty();
    const QString name = !spec.name.isEmpty() ? spec.name : humidity ? QStringLiteral("p1LcdRiH") : QString();
    CDataFileBuilder builder(CDataFileBuilder::Model::P1LcdRi, name);
    builder.SetSerial(spec.serial);
    builder.SetInterval(spec.interval);
    const QDateTime start = T0.addSecs(spec.startOffset);
    builder.SetRecStart(start);
    // The stop is the time of the last sample, not one interval after it: 10 values at 60 seconds
    // stop 540 seconds after the start. qMax turns the -1 of an empty list into 0, so such a
    // logger stops where it starts.
    builder.SetRecStop(start.addSecs(qint64(spec.interval) * qMax<qsizetype>(spec.temperatures.size() - 1, 0)));
    const auto c = builder.P1LcdRi().Channel();
    // These two channel values are the same for each logger, whatever its samples. Differences
    // between the tests therefore come from the value lists and the times.
    c.SetMinValue(1000);
    c.SetMaxValue(3000);
    QList<QList<double>> channels { spec.temperatures };
    if (humidity)
        channels.append(spec.humidities);
    // The builder is moved from here and must not be used afterwards. The returned index is the
    // record's place in loggers.records.
    const int index = loggers.Add(std::move(builder), channels);
    // A reference into the list: it holds only until another logger is added, since the list may
    // then move its elements.
    LoggerEntry& record = loggers.records[index];
    // The times that came with Add are dropped and rebuilt from the spec, so each sample lies
    // exactly a whole number of intervals after the start.
    record.m_times.clear();
    // One list of times is made per list of values, keeping the two parallel. as_const stops the
    // range loop from detaching the shared list.
    for (const QList<double>& values : std::as_const(record.m_values)) {
        QList<double> times;
        // Times are kept as seconds since the epoch in a double. With an interval of 60, the third
        // sample (i = 2) lies 120 seconds after the start.
        for (int i = 0; i < values.size(); ++i)
            times.append(double(start.toSecsSinceEpoch() + qint64(spec.interval) * i));
        record.m_times.append(times);
    }
    return index;
}

// The texts of the runs on a page that start with the prefix, in order.
QList<double> Repeat(int count, double value)
{
    // Parentheses select the constructor that takes a count and a value. Braces would select the
    // initializer list, meaning two elements instead of count copies.
    return QList<double>(count, value);
}

// Splits a raw-data file into its lines. A file that cannot be opened gives an empty list, which
// then fails the callers' comparisons of size or content.
QStringList CsvLines(const QString& path)
{
    // Opened without text mode, so a carriage return would stay in the lines and show up in a
    // comparison.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    QStringList lines = text.split(QLatin1Char('\n'));
    // Splitting "a\nb\n" gives three parts, the last one empty, and that part is no line. Only one
    // is removed, so a surplus blank line at the end still counts.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Most tests follow one path: AddLogger turns specs into records, Report or a CPdf call writes
// files into the temporary folder, and PdfProbe or CsvLines reads them back. A few call
// MultiSelection directly, without any file. A slot ending in _data supplies the rows for the slot
// of the same name, and Qt Test runs init and cleanup around each row, so no file or clock setting
// carries over.
class TestMultiSelection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void collect_data();
    void collect();
    void groupsAndHeads_data();
    void groupsAndHeads();
    void elapsedTexts_data();
    void elapsedTexts();
    void stepStamps_data();
    void stepStamps();
    void csvPath_data();
    void csvPath();

    void spots_data();
    void spots();
    void coloursUnderDecimalComma();
    void envelopeSpike();
    void noLineWhereNoLoggerRead_data();
    void noLineWhereNoLoggerRead();
    void firstPage();
    void humidityPage_data();
    void humidityPage();
    void statisticsHeads_data();
    void statisticsHeads();
    void statisticsTables();
    void lightGraph();
    void axisLabels_data();
    void axisLabels();
    void dataPages_data();
    void dataPages();
    void dataPageRows();
    void refusals();
    void recordsUnchanged();

    void csvSeparators_data();
    void csvSeparators();
    void csvHeadAndRows();
    void csvDays_data();
    void csvDays();
    void stepStampsAcrossZoneChanges_data();
    void stepStampsAcrossZoneChanges();
    void csvBesideReport();
    void csvFailures();
    void bothFilesOrNeither_data();
    void bothFilesOrNeither();

private:
    // Valid only between init and cleanup, while the folder exists.
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    // Writes a report over all loggers added so far and returns its path, or an empty string when
    // it was not saved. Callers check the path before they read the file.
    QString Report(OpenLoggers& loggers, const QString& name, CPdf::MultiSelectionOutcome* outcome = nullptr)
    {
        // A new CPdf for each call, built on the current settings, so a test changes settings
        // before it calls Report.
        CPdf pdf(&loggers.settings, nullptr);
        const CPdf::MultiSelectionOutcome result = pdf.CreateMultiSelectionReport(loggers.All(), loggers.records, Path(name));
        // Copied out for a failed report as well, since refusals needs the reason of a report that
        // was not saved.
        if (outcome)
            *outcome = result;
        return result.saved ? Path(name) : QString();
    }

    // Held by pointer so that init can give each row a new, empty folder. bothFilesOrNeither lists
    // the folder and depends on finding nothing left from an earlier row.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMultiSelection::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // If the folder could not be made, this check fails and Qt Test does not go on to run the test
    // function.
    QVERIFY(m_dir->isValid());
    BeginReportTest(ReportClock, QStringLiteral("https://docs.example:8443"));
}

// Runs after a failed test too, because a failing check merely returns from the test function. The
// pinned clock and the folder therefore do not outlast the row.
void TestMultiSelection::cleanup()
{
    EndReportTest();
    m_dir.reset();
}

void TestMultiSelection::collect_data()
{
    QTest::addColumn<QList<LoggerSpec>>("specs");
    QTest::addColumn<bool>("withOtherModel");
    QTest::addColumn<QList<int>>("extraIndexes");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<qint64>("steps");
    QTest::addColumn<qint64>("cycleSeconds");

    // Samples at 0, 60 and so on to 540 seconds after T0. On its own this gives 540 / 60 + 1 = 10
    // steps, the base figure for the rows below.
    const LoggerSpec a { QStringLiteral("A1"), Repeat(10, 20.0) };
    LoggerSpec later { QStringLiteral("B2"), Repeat(10, 21.0) };
    // The last sample is at 300 + 540 = 840 seconds, so the cycle of both loggers has 840 / 60 + 1
    // = 15 steps. An overlap counts once.
    later.startOffset = 300;
    QTest::newRow("one starts later") << QList<LoggerSpec> { a, later } << false << QList<int>() << 2 << 0
                                      << int(Refusal::None) << qint64(15) << qint64(840);
    // Five samples two minutes apart end at 480 seconds, inside the window of A1, so the cycle
    // stays at 540 seconds and 10 steps.
    LoggerSpec slow { QStringLiteral("C3"), Repeat(5, 21.0) };
    slow.interval = 120;
    // The reference's 60 s steps, and its interval for every logger's end.
    QTest::newRow("intervals 60 and 120") << QList<LoggerSpec> { a, slow } << false << QList<int>() << 2 << 0
                                          << int(Refusal::None) << qint64(10) << qint64(540);
    LoggerSpec stopped { QStringLiteral("D4"), {} };
    // The window runs from -600 to the 540 of A1: 1140 seconds and 1140 / 60 + 1 = 20 steps.
    stopped.startOffset = -600;
    // A logger without values starts the window but does not end it.
    QTest::newRow("logger without values") << QList<LoggerSpec> { a, stopped } << false << QList<int>() << 2 << 0
                                           << int(Refusal::None) << qint64(20) << qint64(1140);
    // As the first logger it is the reference, whose interval divides the cycle into steps. With 0
    // there is no step length, and the selection is refused.
    LoggerSpec zero = a;
    zero.interval = 0;
    QTest::newRow("interval 0") << QList<LoggerSpec> { zero, later } << false << QList<int>() << 2 << 0
                                << int(Refusal::ZeroInterval) << qint64(0) << qint64(0);
    // The record of the other model is counted as left out. The indexes -1 and 99 name no record
    // and are dropped without being counted, so leftOut is 1 and not 3.
    QTest::newRow("another model and bad indexes")
        << QList<LoggerSpec> { a } << true << QList<int> { -1, 99 } << 1 << 1 << int(Refusal::None) << qint64(10)
        << qint64(540);
    LoggerSpec fast { QStringLiteral("E5"), Repeat(2, 20.0) };
    fast.interval = 1;
    LoggerSpec yearsLater { QStringLiteral("F6"), Repeat(2, 20.0) };
    // Three years are 94608000 seconds. At the one-second steps of the first logger, with the last
    // sample 60 seconds further on, that makes 94608060 + 1 = 94608061 steps.
    yearsLater.startOffset = 3 * 365 * 86400;
    // The later logger's last sample a minute after its first, at its own times.
    QTest::newRow("recordings years apart") << QList<LoggerSpec> { fast, yearsLater } << false << QList<int>() << 2
                                            << 0 << int(Refusal::TooManySteps) << qint64(94608061)
                                            << qint64(94608001);
    // The left-out count is still given when nothing remains, so NoLogger comes together with a
    // leftOut of 1.
    QTest::newRow("only another model") << QList<LoggerSpec>() << true << QList<int>() << 0 << 1
                                        << int(Refusal::NoLogger) << qint64(0) << qint64(0);
}

void TestMultiSelection::collect()
{
    QFETCH(QList<LoggerSpec>, specs);
    QFETCH(bool, withOtherModel);
    QFETCH(QList<int>, extraIndexes);
    EnglishLoggers loggers;
    for (const LoggerSpec& spec : specs)
        AddLogger(loggers, spec);
    if (withOtherModel)
        loggers.Add(CDataFileBuilder(CDataFileBuilder::Model::P1Ri), { Repeat(3, 20.0) });
    // The extra indexes go in as they are, behind the valid ones, so Collect itself has to sort
    // out those that name no record.
    const MultiSelection::Set set = MultiSelection::Collect(loggers.All() + extraIndexes, loggers.records);
    // QTEST compares only equal types, hence the casts to the int of the columns. The refusal is
    // kept as an int for the same reason.
    QTEST(int(set.records.size()), "records");
    QTEST(set.leftOut, "leftOut");
    QTEST(int(set.refusal), "refusal");
    QFETCH(qint64, steps);
    QFETCH(qint64, cycleSeconds);
    // The step count and the cycle length are compared only where they mean something. For an
    // interval of 0 or an empty selection the zeros in the row are placeholders and are not read.
    if (set.refusal == Refusal::None) {
        QCOMPARE(set.steps, steps);
        QCOMPARE(set.CycleSeconds(), cycleSeconds);
        // The reference is the first logger of the set, so the order of the selection decides
        // whose interval and start of the list count.
        QCOMPARE(set.Reference().m_serial, set.records.first()->m_serial);
    } else if (set.refusal == Refusal::TooManySteps) {
        // The count is filled in although the selection is refused for it; the cycle length of
        // such a row is not compared.
        QCOMPARE(set.steps, steps);
    }
}

void TestMultiSelection::groupsAndHeads_data()
{
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<bool>("humidity");
    QTest::addColumn<QList<int>>("groupSizes");
    QTest::addColumn<QString>("firstHead");

    QStringList twenty;
    for (int i = 0; i < 20; ++i)
        twenty << QStringLiteral("S%1").arg(i);
    // A group has room for 17 value columns. Without humidity that is 17 loggers, and the
    // remaining 3 of 20 form a second group.
    QTest::newRow("20 without humidity") << twenty << false << QList<int> { 17, 3 } << QString();
    // A logger with humidity takes two columns and is not split between groups: 8 loggers fill 16
    // columns, a ninth would need 18 and opens the next group.
    QTest::newRow("9 with humidity") << twenty.mid(0, 9) << true << QList<int> { 8, 1 } << QString();
    // One head per column: the serial whole (each head is fitted to its column).
    QTest::newRow("three loggers")
        << QStringList { QStringLiteral("LM12"), QStringLiteral("A2"), QStringLiteral("B3") } << false
        << QList<int> { 3 } << QStringLiteral("##|Date Time|LM12|A2|B3");
    QTest::newRow("heads with humidity")
        << QStringList { QStringLiteral("A1"), QStringLiteral("B2") } << true << QList<int> { 2 }
        << QStringLiteral("##|Date Time|A1|R.H.%|B2|R.H.%");
}

void TestMultiSelection::groupsAndHeads()
{
    QFETCH(QStringList, serials);
    QFETCH(bool, humidity);
    QFETCH(QList<int>, groupSizes);
    QFETCH(QString, firstHead);
    EnglishLoggers loggers;
    for (const QString& serial : serials)
        AddLogger(loggers, { serial, Repeat(2, 20.0), humidity ? Repeat(2, 50.0) : QList<double>() });
    const QList<QList<MultiSelection::Column>> groups
        = MultiSelection::Groups(MultiSelection::Collect(loggers.All(), loggers.records));
    QList<int> sizes;
    for (const auto& group : groups)
        sizes << int(group.size());
    QCOMPARE(sizes, groupSizes);
    // Rows without an expected head check the group sizes only.
    if (!firstHead.isEmpty())
        QCOMPARE(CPdf::MultiSelectionHeader(groups.first()), firstHead);
}

void TestMultiSelection::elapsedTexts_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("elapsed");
    QTest::addColumn<QString>("duration");
    // Below one day the duration drops its day part, whereas the elapsed form still shows 000.
    QTest::newRow("start") << qint64(0) << QStringLiteral("000 00:00:00") << QStringLiteral("00:00:00");
    // 95400 seconds are one day, two hours and thirty minutes. The elapsed form pads the days to
    // three digits, while the duration form shows them unpadded with a d.
    QTest::newRow("day and a half hour") << qint64(86400 + 9000) << QStringLiteral("001 02:30:00")
                                         << QStringLiteral("1d 02:30:00");
    QTest::newRow("one day") << qint64(86400) << QStringLiteral("001 00:00:00") << QStringLiteral("1d 00:00:00");
    // Three digits are a minimum width: the 1000th day widens the field instead of being cut or
    // wrapping to 000.
    QTest::newRow("1000 days") << qint64(1000) * 86400 << QStringLiteral("1000 00:00:00")
                               << QStringLiteral("1000d 00:00:00");
}

void TestMultiSelection::elapsedTexts()
{
    QFETCH(qint64, seconds);
    QTEST(MultiSelection::ElapsedText(seconds), "elapsed");
    QTEST(MultiSelection::CycleDurationText(seconds), "duration");
}

void TestMultiSelection::stepStamps_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::newRow("single digits") << QDateTime(QDate(2024, 3, 1), QTime(4, 5, 6));
    QTest::newRow("last of the year") << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59));
    QTest::newRow("three-digit year") << QDateTime(QDate(999, 7, 9), QTime(0, 0));
    QTest::newRow("five-digit year") << QDateTime(QDate(12345, 5, 20), QTime(12, 0));
    // The invalid time is a marker for stepStamps, which replaces it with the 15th of each month
    // of 2025.
    QTest::newRow("every month") << QDateTime();
}

// The hand-made stamp is the library's own form, month names and padding alike.
void TestMultiSelection::stepStamps()
{
    QFETCH(QDateTime, time);
    QList<QDateTime> times { time };
    if (!time.isValid()) {
        times.clear();
        for (int month = 1; month <= 12; ++month)
            times.append(QDateTime(QDate(2025, month, 15), QTime(10, 30)));
    }
    for (const QDateTime& t : times) {
        // The stamp is held against what QDateTime::toString gives for the same instant, so the
        // odd years need no text of their own in the rows.
        const MultiSelection::StepStamp stamp = MultiSelection::Stamp(t);
        QCOMPARE(QString::fromLatin1(stamp.date), t.toString(QStringLiteral("dd-MMM-yyyy")));
        QCOMPARE(QString::fromLatin1(stamp.time), t.toString(QStringLiteral("hh:mm:ss")));
    }
}

void TestMultiSelection::csvPath_data()
{
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("csv");
    QTest::newRow("plain") << QStringLiteral("/data/X.pdf") << QStringLiteral("/data/X.csv");
    QTest::newRow("upper-case suffix") << QStringLiteral("/data/X.PDF") << QStringLiteral("/data/X.csv");
    // Only the suffix at the end may change. A replacement across the whole path would rename the
    // folder as well and point to a place that does not exist.
    QTest::newRow("folder named a.pdf") << QStringLiteral("/data/a.pdf/r.pdf") << QStringLiteral("/data/a.pdf/r.csv");
    QTest::newRow("dots in the name") << QStringLiteral("/data/run.1.pdf") << QStringLiteral("/data/run.1.csv");
    // Qt reads a path that begins with a colon as a resource, so the folder has to stay in front
    // of the name while the path is put together.
    QTest::newRow("name starting with a colon") << QStringLiteral("/data/:X.pdf") << QStringLiteral("/data/:X.csv");
    // Joining the folder "/" and the name must not double the slash.
    QTest::newRow("in the root folder") << QStringLiteral("/X.pdf") << QStringLiteral("/X.csv");
}

void TestMultiSelection::csvPath()
{
    QFETCH(QString, pdf);
    QTEST(CPdf::MultiSelectionCsvPath(pdf), "csv");
}

void TestMultiSelection::spots_data()
{
    QTest::addColumn<QList<QList<double>>>("values");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<QString>("firstHot");

    // 25 is reached once by each logger, at different steps, and 20 twice by the first logger
    // alone. Each occurrence gets its own row, hence two and two.
    QTest::newRow("equal maxima at two times")
        << QList<QList<double>> { { 20, 25, 20, 21 }, { 21, 21, 25, 22 } } << 2 << 2 << QStringLiteral("+25.00\u00b0C");
    QList<double> peaks;
    for (int i = 0; i < 12; ++i)
        peaks << 30.0 << 20.0;
    // The list reaches 30.00 twelve times, but the box has nine rows. The hot ones are placed
    // first and use them up, so not a single cold row is left.
    QTest::newRow("12 hot samples, nine rows") << QList<QList<double>> { peaks, Repeat(5, 25.0) } << 9 << 0
                                               << QStringLiteral("+30.00\u00b0C");
    // With only negative values the highest is the one nearest zero, -1.25, and it is printed
    // without a plus sign.
    QTest::newRow("negative extremes") << QList<QList<double>> { { -5.5, -1.25 }, { -2.0, -3.0 } } << 1 << 1
                                       << QStringLiteral("-1.25\u00b0C");
    // 16.06 is 16.0599... in binary: rounded as the statistics rows are, not cut to 16.05.
    QTest::newRow("hundredths rounded") << QList<QList<double>> { { 16.06, 15.0 }, { 14.0, 12.5 } } << 1 << 1
                                        << QStringLiteral("+16.06\u00b0C");
    // -300.00 marks a temperature that was not read: no cold spot.
    QTest::newRow("missing reading") << QList<QList<double>> { { -300.0, 20.0, 25.0 }, { 21.0, 22.0 } } << 1 << 1
                                     << QStringLiteral("+25.00\u00b0C");
}

void TestMultiSelection::spots()
{
    QFETCH(QList<QList<double>>, values);
    QFETCH(QString, firstHot);
    EnglishLoggers loggers;
    for (int i = 0; i < values.size(); ++i)
        AddLogger(loggers, { QStringLiteral("S%1").arg(i + 1), values.at(i) });
    const QString path = Report(loggers, QStringLiteral("spots.pdf"));
    QVERIFY(!path.isEmpty());
    const QList<PdfProbe::TextRun> highest = PdfProbe::FindRuns(path, QStringLiteral("Highest:"));
    const QList<PdfProbe::TextRun> lowest = PdfProbe::FindRuns(path, QStringLiteral("Lowest:"));
    QTEST(int(highest.size()), "highest");
    QTEST(int(lowest.size()), "lowest");
    // Hot rows are red and cold rows blue; FindRuns gives the fill colour as fractions from 0 to
    // 1.
    for (const PdfProbe::TextRun& run : highest)
        QCOMPARE(run.red, 1.0);
    for (const PdfProbe::TextRun& run : lowest)
        QCOMPARE(run.blue, 1.0);
    // Hot rows come first, so every "Highest:" stands above every "Lowest:".
    if (!highest.isEmpty() && !lowest.isEmpty())
        QVERIFY(highest.last().y > lowest.first().y);
    QVERIFY(!PdfProbe::FindRuns(path, firstHot).isEmpty());
    QVERIFY(PdfProbe::FindRuns(path, QStringLiteral("-300.00\u00b0C")).isEmpty());
}

// The colour marks read the same under a desktop locale with a decimal comma (the application
// sets the C library's locale from the environment at start).
void TestMultiSelection::coloursUnderDecimalComma()
{
    QTemporaryDir locales;
    const QString name = QStringLiteral("de_DE.UTF-8");
    // Compiles the locale into a private folder, so the test does not depend on what the machine
    // has installed. A missing localedef also gives a nonzero result and skips the test.
    if (QProcess::execute(QStringLiteral("localedef"),
                          { QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                            locales.filePath(name) })
        != 0)
        QSKIP("localedef cannot build a decimal-comma locale here");
    // Kept to tell an unset variable from an empty one: qgetenv returns a null array only when it
    // was unset.
    const QByteArray before = qgetenv("LOCPATH");
    // A null name only asks for the current locale. The text is copied at once, because later
    // setlocale calls may overwrite the buffer it came in.
    const QByteArray previous = std::setlocale(LC_ALL, nullptr);
    // LOCPATH has to be set before the switch, since the C library looks for the named locale
    // there.
    qputenv("LOCPATH", QFile::encodeName(locales.path()));
    // The result is stored and checked further down. Checking it here would return before the
    // guard exists and leave LOCPATH changed for the tests that follow.
    const bool switched = std::setlocale(LC_ALL, name.toLatin1().constData()) != nullptr;
    // Undoes both changes on any way out, a failed check included. It is declared after the
    // temporary folder and so runs before that folder is deleted.
    const auto restore = qScopeGuard([&] {
        std::setlocale(LC_ALL, previous.constData());
        if (before.isNull())
            qunsetenv("LOCPATH");
        else
            qputenv("LOCPATH", before);
    });
    QVERIFY(switched);
    // Proves that the comma is in force; without it the colour checks below would pass whatever
    // the locale does to numbers.
    QCOMPARE(std::localeconv()->decimal_point, ",");

    EnglishLoggers loggers;
    AddLogger(loggers, { QStringLiteral("S1"), { 20.0, 25.0 } });
    AddLogger(loggers, { QStringLiteral("S2"), { 15.0, 21.0 } });
    const QString path = Report(loggers, QStringLiteral("comma.pdf"));
    QVERIFY(!path.isEmpty());
    const PdfProbe::TextRun highest = OneRun(path, QStringLiteral("Highest:"));
    const PdfProbe::TextRun lowest = OneRun(path, QStringLiteral("Lowest:"));
    // PDF numbers take a point as decimal sign. A colour written as 1,00 would not be read back as
    // exact 1.0 and 0.0 components.
    QCOMPARE(highest.red, 1.0);
    QCOMPARE(highest.blue, 0.0);
    QCOMPARE(lowest.blue, 1.0);
    QCOMPARE(lowest.red, 0.0);
}

// The graph's value axis and its columns come from every logger: a spike of the second logger,
// far above the reference logger's values and between two of the 650 columns, stands on the
// graph at its own height, as it stands in the spots box.
void TestMultiSelection::envelopeSpike()
{
    EnglishLoggers loggers;
    // Pure blue at width 1 makes the curve recognisable to the pixel search further down.
    loggers.settings.curveLogPdfColor = QColor(0, 0, 255);
    loggers.settings.curveLogPdfWidth = 1;
    AddLogger(loggers, { QStringLiteral("A1"), Repeat(5, 20.0) });
    // 2000 steps over 650 columns is about three steps a column. Reading one step per column could
    // pass over the single 60.0 at index 1001, so a column has to take in its whole range of
    // steps.
    QList<double> spiked = Repeat(2000, 21.0);
    spiked[1001] = 60.0;
    AddLogger(loggers, { QStringLiteral("B2"), spiked });
    const QString path = Report(loggers, QStringLiteral("spike.pdf"));
    QVERIFY(!path.isEmpty());
    QVERIFY(!PdfProbe::FindRuns(path, QStringLiteral("+60.00\u00b0C")).isEmpty());

    // The axis over 20.00 .. 60.00: its top label, and the spike's height above the time axis
    // (the graph box stands 140 points below the page top, 430 high, its time axis 50 above
    // the box's bottom).
    const GraphScaling::Axis axis = GraphScaling::TemperatureAxis(2000, 6000, false, 0, 0, false);
    // The axis has 12 steps, so its top value is the minimum plus 12 times the step. Both extremes
    // have to lie within it.
    QVERIFY(axis.min <= 20 && axis.min + 12 * axis.step >= 60);
    QVERIFY(!PdfProbe::FindRuns(path, QStringLiteral("+%1").arg(axis.min + 12 * axis.step)).isEmpty());
    // Works out to 92 points above the bottom of the page, which is 612 high.
    const int baseY = 612 - 140 - 430 + 50;
    // 362 is the height of the axis, from 92 up to 454. Subtracting from 612 turns a height
    // counted from the bottom into an image row counted from the top.
    const int spikeRow = 612 - (baseY + GraphScaling::ToY(6000, axis, 362));
    const QImage page = Render(path, 1);
    QVERIFY(!page.isNull());
    // Remains -1 if no blue pixel is found, and the final comparison then fails, because the
    // spike's row is far below the top edge.
    int top = -1;
    // Rows 140 to 519 cover the box from its top edge down to the time axis. Going downwards, the
    // first blue pixel met is the highest point of the curve.
    for (int row = 612 - 472; row < 612 - baseY && top < 0; ++row)
        for (int x = 85; x <= 735 && top < 0; ++x) {
            const QRgb p = page.pixel(x, row);
            // Blue has to exceed red and green by more than 60. That still accepts a smoothed edge
            // such as 127, 127, 255, while white, grey and black do not qualify.
            if (qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 60)
                top = row;
        }
    // Two rows of tolerance allow for line width and rounding when the page is drawn.
    QVERIFY2(qAbs(top - spikeRow) <= 2, qPrintable(QStringLiteral("top %1, spike %2").arg(top).arg(spikeRow)));
}

// Where no logger of the cycle has a reading, the envelope has its gap, in either unit: no band
// along the bottom of the graph (in Fahrenheit the filler went in as -300 degrees Fahrenheit, a
// reading, and was drawn on the axis's floor).
void TestMultiSelection::noLineWhereNoLoggerRead_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::newRow("Celsius") << true;
    QTest::newRow("Fahrenheit") << false;
}

void TestMultiSelection::noLineWhereNoLoggerRead()
{
    QFETCH(bool, celsius);
    EnglishLoggers loggers;
    loggers.settings.modeCelsius = celsius;
    loggers.settings.curveLogPdfColor = QColor(0, 0, 255);
    loggers.settings.curveLogPdfWidth = 1;
    // A1 reads 10:00 to 10:04, B2 10:10 to 10:14: nobody from 10:05 to 10:09, steps 5 to 9 of 15.
    const double value = celsius ? 20.0 : 68.0;
    AddLogger(loggers, { QStringLiteral("A1"), Repeat(5, value) });
    AddLogger(loggers, { QStringLiteral("B2"), Repeat(5, value + 1), {}, 600 });
    const QString path = Report(loggers, QStringLiteral("gap.pdf"));
    QVERIFY(!path.isEmpty());
    const QImage page = Render(path, 1);
    QVERIFY(!page.isNull());
    // The graph's 650 columns from x 85 (the box 140 points below the page top, 430 high, its
    // time axis 50 above the box's bottom); columns 217 to 433 read steps 5 to 9.
    const int baseRow = 612 - (612 - 140 - 430 + 50);
    const auto blue = [&](int x, int row) {
        const QRgb p = page.pixel(x, row);
        return qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 60;
    };
    int bandBefore = 0;
    int inGap = 0;
    // The search goes three rows past the start of the time axis, because a filler value drawn on
    // the floor of the graph would lie right there.
    for (int row = 612 - 472; row < baseRow + 3; ++row) {
        // Columns 20 to 190 lie within the steps that A1 has read, 0 to 4, which take up columns 0
        // to 216.
        for (int x = 85 + 20; x <= 85 + 190; ++x)
            bandBefore += blue(x, row) ? 1 : 0;
        // Columns 235 to 415 stay 18 inside the gap at either end, so the line ends beside it are
        // not counted.
        for (int x = 85 + 235; x <= 85 + 415; ++x)
            inGap += blue(x, row) ? 1 : 0;
    }
    // Shows that the search does find the curve. Without this, a wrong colour or position would
    // also give zero in the gap and pass.
    QVERIFY(bandBefore > 0);
    QCOMPARE(inGap, 0);
}

void TestMultiSelection::firstPage()
{
    EnglishLoggers loggers;
    // A one-day cycle at an hour's interval: 25 steps.
    AddLogger(loggers, { QStringLiteral("A1"), Repeat(25, 20.0), {}, 0, 3600 });
    // Ends after 12 hours, halfway through the cycle. The cycle end expected below is still that
    // of A1, a full day after the start.
    AddLogger(loggers, { QStringLiteral("B2"), Repeat(13, 22.0), {}, 0, 3600 });
    const QString path = Report(loggers, QStringLiteral("X.pdf"));
    QVERIFY(!path.isEmpty());
    const QString page1 = PdfProbe::Text(path, 1, 1);
    QVERIFY(PdfProbe::ContainsPhrase(page1, QStringLiteral("Duration cycle: 1d 00:00:00")));
    QVERIFY(PdfProbe::ContainsPhrase(page1, QStringLiteral("Cycle start: 05-Mar-2024 10:00:00")));
    QVERIFY(PdfProbe::ContainsPhrase(page1, QStringLiteral("Cycle end: 06-Mar-2024 10:00:00")));
    QVERIFY(PdfProbe::ContainsPhrase(page1, QStringLiteral("# Loggers: 2")));
    QVERIFY(PdfProbe::ContainsPhrase(page1, QStringLiteral("Sampling Rate: 01:00:00")));
    // The report names the raw-data file after itself, X.pdf giving X.csv, although this test
    // never writes that file.
    QVERIFY(page1.contains(QStringLiteral("This report was generated using the following raw dataset:X.csv")));
    QVERIFY(page1.contains(QStringLiteral("The reference equipment used is traceable to National Institute of "
                                          "Standards and Technology.")));
    // Temperature page, statistics page; no humidity page.
    QCOMPARE(PdfProbe::ReadInfo(path).pages, 2);
    // Cells are shown as "Elapsed" by nobody here; the producer is the program's.
    QVERIFY(!PdfProbe::ReadInfo(path).producer.isEmpty());
}

void TestMultiSelection::humidityPage_data()
{
    QTest::addColumn<bool>("referenceHumidity");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("page2Font");
    QTest::addColumn<QString>("cycleStart");
    QTest::addColumn<QString>("tickDate");

    // The second logger has humidity in each row, yet this one expects no humidity page: the first
    // logger, as the reference, decides.
    QTest::newRow("reference without humidity") << false << 3 << 2 << QString()
                                                << QStringLiteral("05-Mar-2024 10:00:00") << QStringLiteral("05/03/24");
    // On the humidity page the year of the cycle start has two digits, unlike the four on the
    // first page.
    QTest::newRow("reference with humidity") << true << 3 << 3 << QStringLiteral("Courier")
                                             << QStringLiteral("05-Mar-24 10:00:00") << QStringLiteral("05/03/24");
    QTest::newRow("Japanese") << true << 9 << 3 << QStringLiteral("MS-Mincho") << QStringLiteral("2024-Mar-05 10:00:00")
                              << QStringLiteral("24/03/05");
}

void TestMultiSelection::humidityPage()
{
    QFETCH(bool, referenceHumidity);
    QFETCH(QString, page2Font);
    QFETCH(QString, cycleStart);
    EnglishLoggers loggers;
    QFETCH(int, language);
    loggers.settings.language = language;
    if (referenceHumidity)
        AddLogger(loggers, { QStringLiteral("A1"), Repeat(10, 20.0), { 40, 41, 42, 43, 44, 45, 46, 47, 48, 49 } });
    else
        AddLogger(loggers, { QStringLiteral("A1"), Repeat(10, 20.0) });
    AddLogger(loggers, { QStringLiteral("B2"), Repeat(10, 21.0), { 60, 55, 55, 55, 55, 55, 55, 55, 55, 55 } });
    const QString path = Report(loggers, QStringLiteral("h.pdf"));
    QVERIFY(!path.isEmpty());
    QTEST(PdfProbe::ReadInfo(path).pages, "pages");
    const QString all = PdfProbe::Text(path);
    // The humidity columns of the statistics follow the reference as well, not just the extra
    // page.
    QCOMPARE(all.contains(QStringLiteral("Max.H.%")), referenceHumidity);
    QFETCH(QString, tickDate);
    QVERIFY(!PdfProbe::FindRuns(path, tickDate).isEmpty());
    // The remaining checks concern page 2 as the humidity page. Without it, the font and the cycle
    // start of the row are left unread.
    if (!referenceHumidity)
        return;
    const QString page2 = PdfProbe::Text(path, 2, 2);
    const QList<PdfProbe::TextRun> starts = PdfProbe::FindRuns(path, cycleStart);
    // The page number matters, since the same text could also stand on the first page in another
    // language's form.
    QVERIFY(std::any_of(starts.cbegin(), starts.cend(), [](const PdfProbe::TextRun& run) { return run.page == 2; }));
    QVERIFY(!PdfProbe::FindRuns(path, QStringLiteral("High & Low spots")).isEmpty());
    // The humidity extremes of both loggers, with their unit.
    QVERIFY(!PdfProbe::FindRuns(path, QStringLiteral("+60.00%")).isEmpty());
    QVERIFY(!PdfProbe::FindRuns(path, QStringLiteral("+40.00%")).isEmpty());
    bool found = false;
    for (const PdfProbe::Font& font : PdfProbe::Fonts(path, 2))
        found = found || font.name.contains(page2Font);
    QVERIFY(found);
}

void TestMultiSelection::statisticsHeads_data()
{
    QTest::addColumn<int>("pdfstatus");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("row");

    // Bit 4 of pdfstatus adds the MKT column, so this row and the next differ in that column
    // alone.
    QTest::newRow("MKT off") << 0 << true << QStringLiteral("#|Serial|Max.T.\u00b0C|Min.T.\u00b0C|Avg.T.\u00b0C")
                             << QStringLiteral("1 A1 25.00 15.00 20.00");
    QTest::newRow("MKT on") << 4 << true
                            << QStringLiteral("#|Serial|Max.T.\u00b0C|Min.T.\u00b0C|Avg.T.\u00b0C|MKT\u00b0C")
                            << QStringLiteral("1 A1 25.00 15.00 20.00 21.30");
    QTest::newRow("Fahrenheit") << 4 << false
                                << QStringLiteral("#|Serial|Max.T.\u00b0F|Min.T.\u00b0F|Avg.T.\u00b0F|MKT\u00b0F")
                                << QStringLiteral("1 A1 77.00 59.00 68.00 70.34");
}

void TestMultiSelection::statisticsHeads()
{
    QFETCH(bool, celsius);
    QFETCH(QString, row);
    EnglishLoggers loggers;
    QFETCH(int, pdfstatus);
    loggers.settings.pdfstatus = quint16(pdfstatus);
    loggers.settings.modeCelsius = celsius;
    // Divided by the gas constant, 0.0083144, this gives a round 10000 K. Half the time at 288.15
    // K and half at 298.15 K then yields about 294.45 K, the 21.30 of the rows above; in
    // Fahrenheit that is 70.34.
    loggers.settings.mktActivationEvergy = 83.144;
    // 15 and 25 degrees half the time each; the lists hold the display unit.
    QList<double> values;
    // Twenty values alternating between the two temperatures, giving an average of 20.00 or 68.00.
    for (int i = 0; i < 10; ++i)
        values << (celsius ? 15.0 : 59.0) << (celsius ? 25.0 : 77.0);
    AddLogger(loggers, { QStringLiteral("A1"), values });
    AddLogger(loggers, { QStringLiteral("B2"), Repeat(20, celsius ? 20.0 : 68.0) });
    const QString path = Report(loggers, QStringLiteral("s.pdf"));
    QVERIFY(!path.isEmpty());
    // Each head stands over its own column: 4 points into it (columns 25, 45 and 35 wide from 35).
    QFETCH(QString, head);
    const QList<PdfProbe::TextRun> runs = PdfProbe::TextRuns(path);
    // The first "#" on page 2 begins the head row of the table. Its height is then used to pick
    // out the other heads.
    const auto first = std::find_if(runs.begin(), runs.end(),
                                     [](const PdfProbe::TextRun& r) { return r.page == 2 && r.Text() == QLatin1String("#"); });
    // Has to come before first is dereferenced below.
    QVERIFY(first != runs.end());
    QStringList heads;
    QList<int> lefts;
    for (const PdfProbe::TextRun& run : runs) {
        // Runs within half a point of the same height belong to the head row, which allows for
        // rounding in the reading.
        if (run.page == 2 && qAbs(run.y - first->y) < 0.5) {
            heads << run.Text();
            lefts << qRound(run.x);
        }
    }
    QCOMPARE(heads.join(QLatin1Char('|')), head);
    // Running sums from 35 + 4: adding 25 gives 64, 45 gives 109, and three times 35 gives 144,
    // 179 and 214. Without MKT there are five heads, and mid drops the last position.
    const QList<int> columns { 39, 64, 109, 144, 179, 214 };
    QCOMPARE(lefts, columns.mid(0, lefts.size()));
    const QString page = PdfProbe::Text(path, 2, 2);
    QVERIFY2(PdfProbe::ContainsPhrase(page, row), qPrintable(page));
    // The hottest logger's maximum is marked in bold red.
    const QList<PdfProbe::TextRun> hot = PdfProbe::FindRuns(path, celsius ? QStringLiteral("25.00") : QStringLiteral("77.00"));
    QVERIFY(!hot.isEmpty());
    QCOMPARE(hot.first().red, 1.0);
    QCOMPARE(hot.first().font, QStringLiteral("Courier-Bold"));
}

void TestMultiSelection::statisticsTables()
{
    EnglishLoggers loggers;
    // Temperatures rise by a tenth per logger, from 20.0 to 26.7. 68 rows are more than one table
    // takes, so a second one has to open beside the first.
    for (int i = 0; i < 68; ++i)
        AddLogger(loggers, { QStringLiteral("S%1").arg(i + 1), Repeat(2, 20.0 + i / 10.0) });
    const QString path = Report(loggers, QStringLiteral("t.pdf"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(PdfProbe::ReadInfo(path).pages, 2);
    // Each table's first head, "#", stands 4 points into it.
    QList<int> tables;
    for (const PdfProbe::TextRun& run : PdfProbe::TextRuns(path))
        if (run.page == 2 && run.Text() == QLatin1String("#"))
            tables.append(int(run.x) - 4);
    // The second table starts at 290 on the same page, and the page count stays at two. The row
    // numbers run on from one table to the next.
    QCOMPARE(tables, (QList<int> { 35, 290 }));
    const QString page = PdfProbe::Text(path, 2, 2);
    QVERIFY(PdfProbe::ContainsPhrase(page, QStringLiteral("67 S67")));
    QVERIFY(PdfProbe::ContainsPhrase(page, QStringLiteral("68 S68")));
}

void TestMultiSelection::lightGraph()
{
    EnglishLoggers loggers;
    // Names the light variant explicitly, because without humidity values AddLogger would not
    // choose one.
    AddLogger(loggers, { QStringLiteral("L1"), Repeat(700, 20.0), {}, 0, 60, QStringLiteral("p1LcdRiL") });
    // Appended after AddLogger has built the times, so this list of light values has none of its
    // own.
    loggers.records[0].m_values.append(Repeat(700, 120.0));
    AddLogger(loggers, { QStringLiteral("A2"), Repeat(700, 21.0) });
    const QString path = Report(loggers, QStringLiteral("light.pdf"));
    QVERIFY(!path.isEmpty());
    // Right scale 0 ... 240 and the caption of both scales.
    QVERIFY(!PdfProbe::FindRuns(path, QStringLiteral("240")).isEmpty());
    QVERIFY(!PdfProbe::FindRuns(path, QStringLiteral("0")).isEmpty());
    QVERIFY(PdfProbe::Text(path, 1, 1).contains(QStringLiteral("Light (Lux)")));
    // The axis closes on the right: the path goes on to the light scale's top.
    const QByteArray raw = PdfProbe::Raw(path);
    // Left scale down, time axis across, light scale up: 650 wide and 362 high. Searching the raw
    // bytes works because the drawing commands stand uncompressed in the file.
    QVERIFY(raw.contains("85 454 m\n85 92 l\n735 92 l\n735 454 l\nS"));
}

void TestMultiSelection::axisLabels_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QByteArray>("label");
    // The extremes (hundredths) of the selection's values scale the axis: the lowest value in the
    // first logger, the highest in the second.
    QTest::newRow("0 without sign") << 0 << 1200 << QByteArray("( 0) Tj");
    QTest::newRow("140 without sign") << 2000 << 14000 << QByteArray("(140) Tj");
    QTest::newRow("5 with sign") << 500 << 12500 << QByteArray("(+5) Tj");
}

void TestMultiSelection::axisLabels()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QByteArray, label);
    EnglishLoggers loggers;
    // The middle value is shared by both loggers. With 500 and 12500 the first reads 5 and 65, the
    // second 65 and 125, so neither one alone spans the axis.
    AddLogger(loggers, { QStringLiteral("A1"), { minimum / 100.0, (minimum + maximum) / 200.0 } });
    AddLogger(loggers, { QStringLiteral("B2"), { (minimum + maximum) / 200.0, maximum / 100.0 } });
    const QString path = Report(loggers, QStringLiteral("axis.pdf"));
    QVERIFY(!path.isEmpty());
    // Searched together with the PDF operator that shows text, so the blank before 0 counts, which
    // a text reader might trim.
    QVERIFY(PdfProbe::ContainsRaw(path, label));
}

void TestMultiSelection::dataPages_data()
{
    QTest::addColumn<int>("loggers");
    QTest::addColumn<bool>("humidity");
    QTest::addColumn<int>("samples");
    QTest::addColumn<QList<int>>("tablesPerPage");

    // Letter landscape: tables of 17 loggers (720 pt) and of 3 (230 pt) do not fit side by side.
    QTest::newRow("20 loggers") << 20 << false << 10 << QList<int> { 1, 1 };
    QTest::newRow("9 with humidity") << 9 << true << 10 << QList<int> { 1, 1 };
    // Three blocks of 3 loggers (230 pt each) side by side.
    QTest::newRow("3 loggers, 200 steps") << 3 << false << 200 << QList<int> { 3 };
}

void TestMultiSelection::dataPages()
{
    QFETCH(int, loggers);
    QFETCH(bool, humidity);
    QFETCH(int, samples);
    QFETCH(QList<int>, tablesPerPage);
    EnglishLoggers open;
    // Bit 1 of pdfstatus turns the data pages on.
    open.settings.pdfstatus = 0x01;
    for (int i = 0; i < loggers; ++i)
        AddLogger(open, { QStringLiteral("S%1").arg(i), Repeat(samples, 20.0),
                          humidity ? Repeat(samples, 50.0) : QList<double>() });
    const QString path = Report(open, QStringLiteral("d.pdf"));
    QVERIFY(!path.isEmpty());
    // The pages before the data: temperature and statistics, with one for humidity in between if
    // the reference has it.
    const int reportPages = humidity ? 3 : 2;
    const int pages = PdfProbe::ReadInfo(path).pages;
    QList<int> tables;
    for (int page = reportPages + 1; page <= pages; ++page) {
        int count = 0;
        // Each table has exactly one "Date Time" head, so counting these counts the tables. A
        // missing page shortens the list and fails the comparison.
        for (const PdfProbe::TextRun& run : PdfProbe::TextRuns(path))
            count += run.page == page && run.Text() == QLatin1String("Date Time");
        tables << count;
    }
    QCOMPARE(tables, tablesPerPage);
}

void TestMultiSelection::dataPageRows()
{
    EnglishLoggers loggers;
    loggers.settings.pdfstatus = 0x01;
    AddLogger(loggers, { QStringLiteral("A1"), Repeat(100, 20.5) });
    LoggerSpec later { QStringLiteral("B2"), Repeat(50, 22.25) };
    // Starts 50 steps late, so its first value belongs in row 51, at 10:50:00.
    later.startOffset = 60 * 50;
    AddLogger(loggers, later);
    AddLogger(loggers, { QStringLiteral("C3"), Repeat(100, 19.0), Repeat(100, 55.0) });
    QList<int> progress;
    CPdf pdf(&loggers.settings, nullptr);
    const QString path = Path(QStringLiteral("rows.pdf"));
    QVERIFY(pdf.CreateMultiSelectionReport(loggers.All(), loggers.records, path,
                                           [&](int done, int total) {
                                               // The numbers are stored in pairs, done and then
                                               // total. Returning true lets the report go on;
                                               // bothFilesOrNeither covers the other answer.
                                               progress << done << total;
                                               return true;
                                           })
                .saved);
    // Two calls, one after each block: 67 of 100 rows, then 100 of 100.
    QCOMPARE(progress, (QList<int> { 67, 100, 100, 100 }));
    // Page 3 is the first data page, as the reference has no humidity and the report proper takes
    // two pages.
    const QString listing = PdfProbe::Text(path, 3, 3);
    // A logger that has no reading at a step shows a dash, here B2 before its start, so the
    // columns to its right keep their place.
    QVERIFY(PdfProbe::ContainsPhrase(listing, QStringLiteral("1 05-Mar-2024 10:00:00 20.50 - 19.00 55.00")));
    QVERIFY(PdfProbe::ContainsPhrase(listing, QStringLiteral("51 05-Mar-2024 10:50:00 20.50 22.25 19.00")));
    QVERIFY(PdfProbe::ContainsPhrase(listing, QStringLiteral("67 05-Mar-2024 11:06:00")));
    QVERIFY(PdfProbe::ContainsPhrase(listing, QStringLiteral("68 05-Mar-2024 11:07:00")));
    QVERIFY(PdfProbe::ContainsPhrase(listing, QStringLiteral("100 05-Mar-2024 11:39:00")));
    // Nothing may follow the last step, even though the second block has room left.
    QVERIFY(PdfProbe::FindRuns(path, QStringLiteral("101")).isEmpty());
}

void TestMultiSelection::refusals()
{
    EnglishLoggers loggers;
    AddLogger(loggers, { QStringLiteral("A1"), Repeat(5, 20.0) });
    loggers.Add(CDataFileBuilder(CDataFileBuilder::Model::P1Ri), { Repeat(3, 20.0) });
    CPdf::MultiSelectionOutcome outcome;
    QVERIFY(!Report(loggers, QStringLiteral("ok.pdf"), &outcome).isEmpty());
    // A record of another model does not stop the report; it is left out and counted.
    QCOMPARE(outcome.leftOut, 1);

    // Changed in the record itself after a good report, so the interval is the only difference
    // between success and refusal.
    loggers.records[0].m_interval = 0;
    QVERIFY(Report(loggers, QStringLiteral("zero.pdf"), &outcome).isEmpty());
    QVERIFY(!outcome.reason.isEmpty());
    QVERIFY(!QFile::exists(Path(QStringLiteral("zero.pdf"))));
    CPdf pdf(&loggers.settings, nullptr);
    QString reason;
    // The raw-data file goes through the same refusal as the report, and neither leaves a file
    // behind.
    QVERIFY(!pdf.SaveMultiSelectionCsv(loggers.All(), loggers.records, Path(QStringLiteral("zero.csv")), 1, 0, &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(!QFile::exists(Path(QStringLiteral("zero.csv"))));

    // Index 1 is the other model and 7 lies beyond the two records, so nothing is left to report
    // on.
    const QList<int> none { 1, 7 };
    QVERIFY(!pdf.CreateMultiSelectionReport(none, loggers.records, Path(QStringLiteral("none.pdf"))).saved);
    QVERIFY(!QFile::exists(Path(QStringLiteral("none.pdf"))));
}

void TestMultiSelection::recordsUnchanged()
{
    EnglishLoggers loggers;
    // Data pages and MKT together, so the code for both runs over the records before they are
    // compared.
    loggers.settings.pdfstatus = 0x05;
    AddLogger(loggers, { QStringLiteral("A1"), { 20, 21, 22 }, { 40, 41, 42 } });
    LoggerSpec later { QStringLiteral("B2"), { 25, 26 }, { 50, 51 } };
    // A later start means the samples have to be shifted to be merged. That alignment must not be
    // written back into the records.
    later.startOffset = 120;
    AddLogger(loggers, later);
    // A copy by value: it keeps the old contents whatever happens to loggers.records afterwards.
    const QList<LoggerEntry> before = loggers.records;
    QVERIFY(!Report(loggers, QStringLiteral("u.pdf")).isEmpty());
    for (int i = 0; i < before.size(); ++i) {
        QCOMPARE(loggers.records.at(i).m_values, before.at(i).m_values);
        QCOMPARE(loggers.records.at(i).m_times, before.at(i).m_times);
        QCOMPARE(loggers.records.at(i).m_startTime, before.at(i).m_startTime);
    }
}

void TestMultiSelection::csvSeparators_data()
{
    QTest::addColumn<int>("sepIndex");
    QTest::addColumn<int>("decIndex");
    QTest::addColumn<QString>("row");

    QTest::newRow("tab") << 0 << 0 << QStringLiteral("1\t000 00:00:00\t05-Mar-2024\t10:00:00\t12.50\t-3.00");
    QTest::newRow("semicolon") << 1 << 0 << QStringLiteral("1;000 00:00:00;05-Mar-2024;10:00:00;12.50;-3.00");
    QTest::newRow("comma") << 2 << 0 << QStringLiteral("1,000 00:00:00,05-Mar-2024,10:00:00,12.50,-3.00");
    // With a blank as separator the elapsed field contains one itself and is put in quotes; the
    // other fields need none.
    QTest::newRow("blank") << 3 << 0
                           << QStringLiteral("1 \"000 00:00:00\" 05-Mar-2024 10:00:00 12.50 -3.00");
    // An index beyond the known separators falls back to the semicolon.
    QTest::newRow("other index") << 7 << 0 << QStringLiteral("1;000 00:00:00;05-Mar-2024;10:00:00;12.50;-3.00");
    QTest::newRow("decimal comma") << 1 << 1 << QStringLiteral("1;000 00:00:00;05-Mar-2024;10:00:00;12,50;-3,00");
    // Separator and decimal sign are the same here, so the values are quoted to keep 12,50 one
    // field.
    QTest::newRow("comma twice") << 2 << 1
                                 << QStringLiteral("1,000 00:00:00,05-Mar-2024,10:00:00,\"12,50\",\"-3,00\"");
}

void TestMultiSelection::csvSeparators()
{
    QFETCH(int, sepIndex);
    QFETCH(int, decIndex);
    EnglishLoggers loggers;
    AddLogger(loggers, { QStringLiteral("A1"), { 12.5 } });
    AddLogger(loggers, { QStringLiteral("B2"), { -3.0 } });
    CPdf pdf(&loggers.settings, nullptr);
    const QString path = Path(QStringLiteral("r.csv"));
    QVERIFY(pdf.SaveMultiSelectionCsv(loggers.All(), loggers.records, path, sepIndex, decIndex));
    const QStringList lines = CsvLines(path);
    QCOMPARE(lines.size(), 3);
    QTEST(lines.at(2), "row");
}

void TestMultiSelection::csvHeadAndRows()
{
    EnglishLoggers loggers;
    AddLogger(loggers, { QStringLiteral("S1"), { 20, 21, 22 } });
    LoggerSpec second { QStringLiteral("S2"), { 25, 26 }, { 50, 51 } };
    second.startOffset = 60;
    AddLogger(loggers, second);
    // A spreadsheet would read a cell beginning with an equals sign as a formula. The head is
    // therefore expected with an apostrophe in front, while the serial itself stays whole.
    AddLogger(loggers, { QStringLiteral("=cmd|x"), { 1 } });
    CPdf pdf(&loggers.settings, nullptr);
    const QString path = Path(QStringLiteral("raw.csv"));
    QVERIFY(pdf.SaveMultiSelectionCsv(loggers.All(), loggers.records, path, 1, 0));
    const QByteArray bytes = PdfProbe::Raw(path);
    // No byte order mark and no carriage returns. This is checked on the raw bytes, because
    // decoding could hide either.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!bytes.contains('\r'));
    const QStringList lines = CsvLines(path);
    QCOMPARE(lines.value(0), QStringLiteral("File Created at: 15-Jun-25 09:30:05"));
    QCOMPARE(lines.value(1).split(QLatin1Char(';')),
             (QStringList { QStringLiteral("#"), QStringLiteral("Elapsed"), QStringLiteral("Date"), QStringLiteral("Time"),
                            QStringLiteral("S1 T.\u00b0C"), QStringLiteral("S2 T.\u00b0C"), QStringLiteral("S2 R.H.%"),
                            QStringLiteral("'=cmd|x T.\u00b0C") }));
    // A missing reading is a dash between blanks. S2 starts one step late and the third logger
    // ends after one step, so gaps occur both before and after a recording.
    QCOMPARE(lines.mid(2), (QStringList { QStringLiteral("1;000 00:00:00;05-Mar-2024;10:00:00;20.00; - ; - ;1.00"),
                                          QStringLiteral("2;000 00:01:00;05-Mar-2024;10:01:00;21.00;25.00;50.00; - "),
                                          QStringLiteral("3;000 00:02:00;05-Mar-2024;10:02:00;22.00;26.00;51.00; - ") }));

    // The same records are written over the same file, to show that the unit in the heads follows
    // the setting.
    loggers.settings.modeCelsius = false;
    CPdf fahrenheit(&loggers.settings, nullptr);
    QVERIFY(fahrenheit.SaveMultiSelectionCsv(loggers.All(), loggers.records, path, 1, 0));
    QVERIFY(CsvLines(path).value(1).contains(QStringLiteral(";S1 T.\u00b0F;")));
}

void TestMultiSelection::csvDays_data()
{
    QTest::addColumn<int>("secondStartDays");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("lastRow");
    QTest::newRow("one step") << 0 << 1 << QStringLiteral("1;000 00:00:00;05-Mar-2024;10:00:00;20.00;21.00");
    // 1000 daily steps after 5 March 2024 is 30 November 2026. Both ends count, which makes 1001
    // rows, and the first logger has long stopped by the last of them.
    QTest::newRow("1000-day cycle") << 1000 << 1001
                                    << QStringLiteral("1001;1000 00:00:00;30-Nov-2026;10:00:00; - ;21.00");
}

void TestMultiSelection::csvDays()
{
    QFETCH(int, secondStartDays);
    EnglishLoggers loggers;
    AddLogger(loggers, { QStringLiteral("A1"), { 20 }, {}, 0, 86400 });
    AddLogger(loggers, { QStringLiteral("B2"), { 21 }, {}, secondStartDays * 86400, 86400 });
    CPdf pdf(&loggers.settings, nullptr);
    const QString path = Path(QStringLiteral("days.csv"));
    QVERIFY(pdf.SaveMultiSelectionCsv(loggers.All(), loggers.records, path, 1, 0));
    const QStringList lines = CsvLines(path);
    // The creation line and the heads are not steps.
    QTEST(int(lines.size()) - 2, "rows");
    QTEST(lines.last(), "lastRow");
}

void TestMultiSelection::stepStampsAcrossZoneChanges_data()
{
    QTest::addColumn<QByteArray>("zone"); // empty: a fixed offset of +05:30
    QTest::addColumn<QDateTime>("startUtc");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QStringList>("stamps");
    const QDateTime midnight(QDate(2024, 3, 31), QTime(0, 0), Qt::UTC);
    // Midnight UTC is 01:00 in Zurich. An hour later the clock jumps from 02:00 to 03:00, so no
    // stamp between the two may appear.
    QTest::newRow("spring forward") << QByteArray("Europe/Zurich") << midnight << 1800
                                    << QStringList { "31-Mar-2024 01:00:00", "31-Mar-2024 01:30:00",
                                                     "31-Mar-2024 03:00:00", "31-Mar-2024 03:30:00" };
    // The hour from 02:00 is lived through twice. Two different steps therefore carry the same
    // stamp, and the order of the steps stays as it is.
    QTest::newRow("fall back") << QByteArray("Europe/Zurich") << QDateTime(QDate(2024, 10, 27), QTime(0, 0), Qt::UTC)
                               << 1800
                               << QStringList { "27-Oct-2024 02:00:00", "27-Oct-2024 02:30:00", "27-Oct-2024 02:00:00",
                                                "27-Oct-2024 02:30:00", "27-Oct-2024 03:00:00" };
    // At 120 days a step, the first step crosses the change to summer time and the second the
    // change back: 11:00 UTC shows as 12:00, 13:00 and again 12:00.
    QTest::newRow("both in one step each") << QByteArray("Europe/Zurich") << QDateTime(QDate(2024, 3, 1), QTime(11, 0), Qt::UTC)
                                           << 120 * 86400
                                           << QStringList { "01-Mar-2024 12:00:00", "29-Jun-2024 13:00:00",
                                                            "27-Oct-2024 12:00:00" };
    // 18:00 UTC is 23:30 at +05:30, so the next hourly step changes day, month and year at once.
    QTest::newRow("fixed offset") << QByteArray() << QDateTime(QDate(2023, 12, 31), QTime(18, 0), Qt::UTC) << 3600
                                  << QStringList { "31-Dec-2023 23:30:00", "01-Jan-2024 00:30:00" };
}

// The data pages and the raw-data file stamp each step in the zone of the cycle's start, the
// clock moved where the zone moves it.
void TestMultiSelection::stepStampsAcrossZoneChanges()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, startUtc);
    QFETCH(int, interval);
    QFETCH(QStringList, stamps);
    // Filled by hand instead of through Collect, so a zone other than the machine's own can be
    // used. StepStamps gets the zone, start, interval and number of steps from it.
    MultiSelection::Set set;
    set.zone = zone.isEmpty() ? QTimeZone(5 * 3600 + 1800) : QTimeZone(zone);
    QVERIFY(set.zone.isValid());
    set.startEpoch = startUtc.toSecsSinceEpoch();
    set.interval = interval;
    set.steps = stamps.size();
    MultiSelection::StepStamps walker(set);
    QStringList shown;
    // The steps are asked for in ascending order from 0, as when the rows of a listing are
    // written.
    for (qint64 k = 0; k < set.steps; ++k) {
        const MultiSelection::StepStamp stamp = walker.At(k);
        shown << QLatin1String(stamp.date) + QLatin1Char(' ') + QLatin1String(stamp.time);
    }
    QCOMPARE(shown, stamps);
}

void TestMultiSelection::csvBesideReport()
{
    EnglishLoggers loggers;
    AddLogger(loggers, { QStringLiteral("A1"), Repeat(3, 20.0) });
    AddLogger(loggers, { QStringLiteral("B2"), Repeat(3, 21.0) });
    // A folder whose name ends like a report, together with an upper-case suffix: both are cases
    // where a careless replacement would give the wrong path.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("a.pdf")));
    const QString pdfPath = Path(QStringLiteral("a.pdf/X.PDF"));
    CPdf pdf(&loggers.settings, nullptr);
    QVERIFY(pdf.CreateMultiSelectionReport(loggers.All(), loggers.records, pdfPath).saved);
    const QString csvPath = CPdf::MultiSelectionCsvPath(pdfPath);
    QCOMPARE(csvPath, Path(QStringLiteral("a.pdf/X.csv")));
    QVERIFY(pdf.SaveMultiSelectionCsv(loggers.All(), loggers.records, csvPath, 1, 0));
    QVERIFY(PdfProbe::Raw(pdfPath).startsWith("%PDF"));
    QVERIFY(QFileInfo(Path(QStringLiteral("a.pdf"))).isDir());
    // The report shows the bare file name, without the folder.
    QVERIFY(PdfProbe::Text(pdfPath, 1, 1).contains(QStringLiteral("raw dataset:X.csv")));
}

void TestMultiSelection::csvFailures()
{
    EnglishLoggers loggers;
    AddLogger(loggers, { QStringLiteral("A1"), Repeat(3, 20.0) });
    CPdf pdf(&loggers.settings, nullptr);
    // A folder that is not there: false with the reason, no file.
    const QString missing = Path(QStringLiteral("gone/r.csv"));
    QString reason;
    QVERIFY(!pdf.SaveMultiSelectionCsv(loggers.All(), loggers.records, missing, 1, 0, &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(!QFile::exists(missing));
    // A good file stays as it was when the selection names no logger of the family.
    const QString kept = Path(QStringLiteral("kept.csv"));
    TestEnv::WriteFile(kept, "old");
    // Index 5 is beyond the single record, so the selection is empty. The refusal has to come
    // before the existing file is opened for writing.
    QVERIFY(!pdf.SaveMultiSelectionCsv({ 5 }, loggers.records, kept, 1, 0, &reason));
    QCOMPARE(PdfProbe::Raw(kept), QByteArray("old"));
}

// The report and its raw data as the window writes them: both replace what was there only when
// both are done; a stop in either half, or a report that cannot be saved, leaves both files as
// they were and nothing else in the folder.
void TestMultiSelection::bothFilesOrNeither_data()
{
    // Names the half in which the callback answers false. An empty text matches neither half, so
    // the run is not stopped.
    QTest::addColumn<QString>("stopIn");
    QTest::addColumn<bool>("reportWritable");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("runs through") << QString() << true << true;
    QTest::newRow("stopped in the raw data") << "csv" << true << false;
    QTest::newRow("stopped in the data pages") << "report" << true << false;
    QTest::newRow("report cannot be saved") << QString() << false << false;
}

void TestMultiSelection::bothFilesOrNeither()
{
    QFETCH(QString, stopIn);
    QFETCH(bool, reportWritable);
    QFETCH(bool, replaced);
    EnglishLoggers loggers;
    loggers.settings.pdfstatus = 0x01;
    // Enough steps for progress to be reported in both halves, so a stop can be placed in either.
    for (const QString& serial : { QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("C3") })
        AddLogger(loggers, { serial, Repeat(3000, 20.5), Repeat(3000, 45.25) });
    const QString pdfPath = Path(QStringLiteral("cycle.pdf"));
    const QString csvPath = Path(QStringLiteral("cycle.csv"));
    TestEnv::WriteFile(pdfPath, "old report");
    TestEnv::WriteFile(csvPath, "old data");
    if (!reportWritable)
        QVERIFY(QFile::setPermissions(pdfPath, QFile::ReadOwner));

    QList<int> halves;
    CPdf pdf(&loggers.settings, nullptr);
    const CPdf::MultiSelectionFiles files = pdf.CreateMultiSelectionFiles(
        loggers.All(), loggers.records, pdfPath, 1, 0, [&](int done, int total) {
            // Up to the middle counts as raw data: of a total of 100, 50 still belongs to the
            // first half and 51 to the second.
            const QString half = done * 2 <= total ? QStringLiteral("csv") : QStringLiteral("report");
            // Adds an entry only when the half changes, so a complete run gives 0, 1 however often
            // progress is reported.
            if (halves.isEmpty() || halves.last() != int(done * 2 > total))
                halves << int(done * 2 > total);
            // False at the first call within the named half asks the writer to stop there.
            return half != stopIn;
        });
    // The raw data is the first half of the bar, the data pages the second.
    QCOMPARE(halves.first(), 0);
    QCOMPARE(files.report.saved, replaced);
    QCOMPARE(files.csvSaved, replaced);
    // A report that cannot be saved is a failure but not a stop, so callers can tell the two
    // apart.
    QCOMPARE(files.report.stopped, !stopIn.isEmpty());
    // Hidden entries are listed as well, so a temporary file left behind under a dotted name would
    // be noticed.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList { QStringLiteral("cycle.csv"), QStringLiteral("cycle.pdf") }));
    if (replaced) {
        QCOMPARE(halves, (QList<int> { 0, 1 }));
        QVERIFY(PdfProbe::Raw(pdfPath).startsWith("%PDF"));
        const QStringList lines = CsvLines(csvPath);
        // 3000 steps after the creation line and the heads.
        QCOMPARE(lines.size(), 3002);
        QCOMPARE(lines.at(2), QStringLiteral("1;000 00:00:00;05-Mar-2024;10:00:00;20.50;45.25;20.50;45.25;20.50;45.25"));
    } else {
        QCOMPARE(PdfProbe::Raw(pdfPath), QByteArray("old report"));
        QCOMPARE(PdfProbe::Raw(csvPath), QByteArray("old data"));
        // A reason is given for a stop too, not only for a failure to save.
        QVERIFY(!files.report.reason.isEmpty());
    }
}

// Supplies main and runs the private slots. The generated moc source is included after it because
// the Q_OBJECT class is declared in a source file and has to be known by then.
QTEST_MAIN(TestMultiSelection)
#include "tst_multiselection.moc"
