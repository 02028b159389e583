// Every recording mode on every surface: a plain recording, one sample, a trip-mode recording
// seen whole and each of its trips, a wrapped loop memory with and without trips, records that
// carry a light word, an external probe's missing-reading mark, the -300.00 mark, and Fahrenheit.
// Each recording is read off a simulated logger drive and opened from a folder, decoded by the
// real decoder and shown through the window's own paths; what the graph's labels, the statistics
// table, the report table, the summary PDF, the TXT and CSV exports, the multi-selection report
// and a saved copy reopened show is compared with figures worked out by hand below.
#include "mainwindow/widgets/ui_mainwindow.h"
#include "base/cclock.h"
#include "app/cmainapp.h"
#include "mainwindow/widgets/mainwindow.h"
#include "platform/cdriveprovider.h"
#include "presentation/widgets/cplot.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/graphdesk.h"
#include "tests/fixtures/pdfprobe.h"
#include "tests/fixtures/simloggerdrive.h"
#include "tests/fixtures/testenv.h"

#include <QRegularExpression>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using Model = CDataFileBuilder::Model;

namespace {
const QDateTime Now(QDate(2026, 3, 5), QTime(14, 7, 9), QTimeZone::utc());
const QDateTime Start(QDate(2024, 3, 5), QTime(10, 0));
const QString Deg = QStringLiteral("\u00b0");
constexpr double kMark = -300.0;
constexpr double kProbeMark = -50.0;

// What a surface shows of a recording, worked out by hand: texts with two decimals in the unit
// shown, times of day as "hh:mm:ss". An empty alarm time: the level was not reached.
struct Figures
{
    QString maximum;
    QString maximumTime;
    QString minimum;
    QString minimumTime;
    QString average;
    QString mkt;
    int records = 0;       // samples, each a reading or a mark
    int readings = 0;      // the real readings among them
    QString started;       // hh:mm:ss of the first sample
    QString stopped;       // hh:mm:ss of the last sample
    QString duration;      // from the first to the last sample
    QString high;          // time above High
    QString low;           // time below Low
    QString within;        // time within specifications
    int tripNumber = 0;    // the trip number the report names
};

// One recording mode: the data file, the unit, what the tree selects, and the hand figures.
struct Mode
{
    Model model = Model::P1LcdRi;
    CDataFileBuilder builder { Model::P1LcdRi };
    bool celsius = true;
    int trip = -1;          // the trip selected in the tree (-1: the whole recording)
    bool tripsSeen = false; // every trip was selected before the whole recording
    Figures f;
    // The High level's consecutive and total delay as the alarms box shows them.
    QString highDelays = QStringLiteral("00:01:00 00:01:00");
};

// Levels High 22.00 and Low 18.00 on, with delays of one reading (consecutive and total).
CDataFileBuilder LcdRi(const QString& name, const QList<double>& words)
{
    CDataFileBuilder b(Model::P1LcdRi, name);
    b.SetSerial(QStringLiteral("M0000001")).SetDescription(QStringLiteral("Modes"));
    b.SetRecStart(Start).SetInterval(60);
    // Firmware 1.25: an external probe's readings in the 14-bit form, which has the probe's mark.
    b.SetVersion(1, 0x19);
    b.SetValues(words);
    auto c = b.P1LcdRi().Channel();
    c.SetAlarm(1, 2200);
    c.SetAlarm(2, 1800);
    for (int l : { 1, 2 }) {
        c.SetDelay(l, 1);
        c.SetTotalDelay(l, 1);
    }
    c.SetAlarmConfig(quint8(ChannelConfigBlock::kConfigAlways | 0x06));
    return b;
}

// The recording ran from Start and was stopped at its last sample.
CDataFileBuilder& Stopped(CDataFileBuilder& b, qint64 lastSecs)
{
    b.SetRecStop(Start.addSecs(lastSecs));
    return b;
}

const QList<double> Plain { 20.00, 23.00, 19.00, 17.00, 21.00 };
const QList<double> Tripped { 20.00, 23.00, 24.00, 19.00, 17.00, 21.00, 22.50, 18.60 };

CDataFileBuilder TripBuilder(const QList<double>& words)
{
    CDataFileBuilder b = LcdRi(QStringLiteral("p1LcdRi"), words);
    b.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2TripMode, true);
    b.MarkTrip(1, 3).MarkTrip(5, 6);
    return b;
}

QList<QPair<QString, Mode>> Modes()
{
    QList<QPair<QString, Mode>> modes;
    const auto add = [&](const char* name, const Mode& m) { modes.append({ QString::fromLatin1(name), m }); };
    // Mean kinetic temperatures at 10000 K for the activation energy over the gas constant.
    {
        // 20 23 19 17 21: one reading above High (23), one below Low (17), within 5 - 2 - 1.
        Mode m;
        m.builder = LcdRi(QStringLiteral("p1LcdRi"), Plain);
        Stopped(m.builder, 240);
        m.f = { "23.00", "10:01:00", "17.00", "10:03:00", "20.00", "20.22", 5, 5,
                "10:00:00", "10:04:00", "00:04:00", "00:01:00", "00:01:00", "00:02:00", 0 };
        add("plain", m);
        m.celsius = false;
        m.f.maximum = "73.40";
        m.f.minimum = "62.60";
        m.f.average = "68.00";
        m.f.mkt = "68.39";
        add("plain in Fahrenheit", m);
    }
    {
        // One reading above High: one interval beyond it, whatever draws the line.
        Mode m;
        m.builder = LcdRi(QStringLiteral("p1LcdRi"), { 23.00 });
        Stopped(m.builder, 0);
        m.f = { "23.00", "10:00:00", "23.00", "10:00:00", "23.00", "23.00", 1, 1,
                "10:00:00", "10:00:00", "00:00:00", "00:01:00", "", "00:00:00", 0 };
        add("one sample", m);
        // A total delay of two readings is not reached by one.
        auto c = m.builder.P1LcdRi().Channel();
        c.SetDelay(1, 0);
        c.SetTotalDelay(1, 2);
        m.f.high = "";
        m.highDelays = QStringLiteral("00:00:00 00:02:00");
        add("one sample, total delay 2", m);
    }
    {
        // Trips at samples 1 to 3 and 5 to 6. The whole: above High 23 24 22.5, below Low 17.
        Mode m;
        m.builder = TripBuilder(Tripped);
        Stopped(m.builder, 420);
        m.f = { "24.00", "10:02:00", "17.00", "10:04:00", "20.64", "20.91", 8, 8,
                "10:00:00", "10:07:00", "00:07:00", "00:03:00", "00:01:00", "00:03:00", 0 };
        add("trip mode, whole", m);
        m.tripsSeen = true;
        add("trip mode, whole after its trips", m);
        m.tripsSeen = false;
        m.trip = 0;
        m.f = { "24.00", "10:02:00", "19.00", "10:03:00", "22.00", "22.24", 3, 3,
                "10:01:00", "10:03:00", "00:02:00", "00:02:00", "", "00:00:00", 1 };
        add("trip mode, trip 1", m);
        m.trip = 1;
        m.f = { "22.50", "10:06:00", "21.00", "10:05:00", "21.75", "21.78", 2, 2,
                "10:05:00", "10:06:00", "00:01:00", "00:01:00", "", "00:00:00", 2 };
        add("trip mode, trip 2", m);
    }
    {
        // A memory of five values that wrapped once and holds two of the next pass: the readings
        // begin (5 + 2) minutes after the start the logger was given.
        Mode m;
        m.builder = LcdRi(QStringLiteral("p1LcdRi"), Plain);
        m.builder.SetWrappedLoop(1, 2);
        m.f = { "23.00", "10:08:00", "17.00", "10:10:00", "20.00", "20.22", 5, 5,
                "10:07:00", "10:11:00", "00:04:00", "00:01:00", "00:01:00", "00:02:00", 0 };
        add("wrapped loop", m);
    }
    {
        // Eight values wrapped once with three of the next pass: (8 + 3) minutes later.
        Mode m;
        m.builder = TripBuilder(Tripped);
        m.builder.SetWrappedLoop(1, 3);
        m.f = { "24.00", "10:13:00", "17.00", "10:15:00", "20.64", "20.91", 8, 8,
                "10:11:00", "10:18:00", "00:07:00", "00:03:00", "00:01:00", "00:03:00", 0 };
        add("wrapped loop with trips, whole", m);
        m.trip = 0;
        m.f = { "24.00", "10:13:00", "19.00", "10:14:00", "22.00", "22.24", 3, 3,
                "10:12:00", "10:14:00", "00:02:00", "00:02:00", "", "00:00:00", 1 };
        add("wrapped loop with trips, trip 1", m);
        m.trip = 1;
        m.f = { "22.50", "10:17:00", "21.00", "10:16:00", "21.75", "21.78", 2, 2,
                "10:16:00", "10:17:00", "00:01:00", "00:01:00", "", "00:00:00", 2 };
        add("wrapped loop with trips, trip 2", m);
    }
    {
        // Records of a temperature and a light word lie two intervals apart: each reading
        // stands for two minutes.
        Mode m;
        QList<double> words;
        const QList<double> light { 300, 310, 320, 330, 341 };
        for (int i = 0; i < Plain.size(); ++i)
            words << Plain.at(i) << light.at(i);
        m.builder = LcdRi(QStringLiteral("p1LcdRiL"), words);
        Stopped(m.builder, 480);
        m.f = { "23.00", "10:02:00", "17.00", "10:06:00", "20.00", "20.22", 5, 5,
                "10:00:00", "10:08:00", "00:08:00", "00:02:00", "00:02:00", "00:04:00", 0 };
        add("light words", m);
    }
    {
        // An external probe's -50.00 is no reading: 20 23 19 17 remain.
        Mode m;
        m.builder = LcdRi(QStringLiteral("p1LcdRiE"), { 20.00, kProbeMark, 23.00, 19.00, 17.00 });
        Stopped(m.builder, 240);
        m.f = { "23.00", "10:02:00", "17.00", "10:04:00", "19.75", "20.01", 5, 4,
                "10:00:00", "10:04:00", "00:04:00", "00:01:00", "00:01:00", "00:01:00", 0 };
        add("probe with its mark", m);
        // Any logger's -300.00.
        m.builder = LcdRi(QStringLiteral("p1LcdRiC"), { 20.00, kMark, 23.00, 19.00, 17.00 });
        Stopped(m.builder, 240);
        add("missing-reading mark", m);
        m.celsius = false;
        m.f.maximum = "73.40";
        m.f.minimum = "62.60";
        m.f.average = "67.55";
        m.f.mkt = "68.02";
        add("missing-reading mark in Fahrenheit", m);
    }
    return modes;
}

// Where the window got the recording from.
enum class Source { Folder, Drive };
} // namespace

Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(Source)

class TestRecordingModes : public QObject
{
    Q_OBJECT

    struct Desk : GraphDesk
    {
        explicit Desk(bool celsius)
        {
            ShowFigures(celsius);
            // The multi-selection report, no data pages.
            settings().pdfstatus = 0x04;
            Show();
        }
        // Brings the recording into the window from the source and selects what the mode shows.
        void Arrange(const Mode& m, Source source, bool withOther = false)
        {
            if (source == Source::Drive) {
                Plug(QStringLiteral("p1LcdRi"), m.builder.Build());
                if (QTest::currentTestFailed())
                    return;
                if (withOther)
                    window.LoadFiles({ File(QStringLiteral("other.pmd"), Other()) });
                ShowPlugged();
            } else {
                QStringList paths { File(QStringLiteral("mode.pmd"), m.builder) };
                if (withOther)
                    paths << File(QStringLiteral("other.pmd"), Other());
                Open(paths);
            }
            QTreeWidget* tree = ui->m_treeWidgetLogger;
            if (m.tripsSeen) {
                for (int j = 0; j < tree->topLevelItem(0)->childCount(); ++j)
                    SelectChild(j);
            }
            if (m.trip >= 0) {
                SelectChild(m.trip);
                if (withOther) {
                    tree->topLevelItem(1)->setSelected(true);
                    window.TreeSelectionChanged();
                }
            } else {
                tree->clearSelection();
                tree->topLevelItem(0)->setSelected(true);
                if (withOther)
                    tree->topLevelItem(1)->setSelected(true);
                window.TreeSelectionChanged();
            }
            window.Timer();
        }
        void SelectChild(int j)
        {
            QTreeWidget* tree = ui->m_treeWidgetLogger;
            QVERIFY(tree->topLevelItem(0)->childCount() > j);
            tree->clearSelection();
            tree->topLevelItem(0)->child(j)->setSelected(true);
            window.TreeSelectionChanged();
        }
        // A second logger of the multi-selection, with figures of its own.
        static CDataFileBuilder Other()
        {
            CDataFileBuilder b(Model::P1LcdRi, QStringLiteral("p1LcdRi"));
            b.SetSerial(QStringLiteral("O0000002")).SetRecStart(Start).SetInterval(60);
            b.SetValues({ 5.00, 6.00 });
            return b;
        }
        // The Data section's rows: time column and first value, in order (a row numbered in its
        // first column, with a date and time in its third).
        QList<QPair<QString, QString>> DataRows() const
        {
            static const QRegularExpression time(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$"));
            const QTableWidget* t = ui->m_tableWidgetTable;
            QList<QPair<QString, QString>> rows;
            for (int r = 0; r < t->rowCount(); ++r) {
                bool numbered = false;
                if (!t->item(r, 0) || !t->item(r, 2) || !t->item(r, 3))
                    continue;
                t->item(r, 0)->text().toInt(&numbered);
                if (numbered && time.match(t->item(r, 2)->text()).hasMatch())
                    rows.append({ t->item(r, 2)->text(), t->item(r, 3)->text().trimmed() });
            }
            return rows;
        }
    };

    // A row a mode opened from a folder; and off a drive for every mode, or for the modes whose
    // name holds driveModes.
    static void Rows(const QString& driveModes = QString())
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<Source>("source");
        for (const auto& [name, mode] : Modes()) {
            QTest::newRow(qPrintable(name)) << mode << Source::Folder;
            if (driveModes.isNull() || (!driveModes.isEmpty() && name.contains(driveModes)))
                QTest::newRow(qPrintable(name + " off a drive")) << mode << Source::Drive;
        }
    }
    static QString Unit(const Mode& m) { return Deg + (m.celsius ? "C" : "F"); }
    static QString Day(const QString& time) { return "05/03/24 " + time; }
    static QString Signed(const QString& figure) { return figure.startsWith('-') ? figure : "+" + figure; }

private slots:
    void init() { TestEnv::StartDeskTest(Now); }
    void cleanup() { CClock::Reset(); }

    // What the screen shows of the recording: the graph's Max/Min/Avg labels (each reading at the
    // time the decoding gave it), the statistics table beside it, and the report table with its
    // listing (a row a sample at the same times, the highest reading at its time).
    void onScreen_data() { Rows(); }
    void onScreen()
    {
        QFETCH(Mode, mode);
        QFETCH(Source, source);
        Desk desk(mode.celsius);
        desk.Arrange(mode, source);
        const Figures& f = mode.f;
        const QString unit = Unit(mode);
        const CPlot* graph = desk.graph();
        QVERIFY(graph && graph->m_maxText && graph->m_minText && graph->m_avgText);
        QCOMPARE(graph->m_maxText->text(), "Max:" + f.maximumTime + " " + f.maximum + unit);
        QCOMPARE(graph->m_minText->text(), "Min:" + f.minimumTime + " " + f.minimum + unit);
        QCOMPARE(graph->m_avgText->text(), "Avg: " + f.average + unit);

        const QTableWidget* t = desk.ui->m_tableWidgetMultiStat;
        QCOMPARE(t->rowCount(), 1);
        QStringList cells;
        for (int column = 1; column <= 4; ++column)
            cells << (t->item(0, column) ? t->item(0, column)->text() : QString());
        QCOMPARE(cells, (QStringList { f.maximum, f.minimum, f.average, f.mkt }));

        desk.window.FillDataTable();
        QCOMPARE(desk.TableValue("Maximum Temperature:"), Signed(f.maximum) + unit);
        QCOMPARE(desk.TableValue("Minimum Temperature:"), Signed(f.minimum) + unit);
        QCOMPARE(desk.TableValue("Average Temperature:"), Signed(f.average) + unit);
        QCOMPARE(desk.TableValue("Mean Kinetic Temperature:"), Signed(f.mkt) + unit);
        QCOMPARE(desk.TableValue("Total Records:"), QString::number(f.records));
        QCOMPARE(desk.TableValue("Started Time:"), Day(f.started));
        QCOMPARE(desk.TableValue("Stopped Time:"), Day(f.stopped));
        QCOMPARE(desk.TableValue("Trip Duration:"), f.duration);
        const QTime d = QTime::fromString(f.duration, "hh:mm:ss");
        QCOMPARE(desk.TableValue("Recording Duration:"),
                 QString::asprintf("000d %02dh%02dm%02ds", d.hour(), d.minute(), d.second()));
        QCOMPARE(desk.TableValue("High Out of Specification:"), f.high);
        QCOMPARE(desk.TableValue("Low Out of Specification:"), f.low);
        QCOMPARE(desk.TableValue("Time within Specifications:"), f.within);
        if (f.tripNumber > 0)
            QCOMPARE(desk.TableValue("Trip Number:"), QString::number(f.tripNumber));
        const QList<QPair<QString, QString>> rows = desk.DataRows();
        QCOMPARE(rows.size(), f.records);
        QCOMPARE(rows.first().first, "05/03/2024 " + f.started);
        QCOMPARE(rows.last().first, "05/03/2024 " + f.stopped);
        const auto highest = std::find_if(rows.cbegin(), rows.cend(), [&](const auto& r) { return r.second == f.maximum; });
        QVERIFY(highest != rows.cend());
        QCOMPARE(highest->first, "05/03/2024 " + f.maximumTime);
        // A missing-reading mark reads "-----" in the listing.
        QCOMPARE(std::count_if(rows.cbegin(), rows.cend(), [](const auto& r) { return r.second == QLatin1String("-----"); }),
                 qsizetype(f.records - f.readings));

        // The TXT and CSV exports of the same table: a line a sample at the decoded times, and
        // no "%" after a value that is no humidity.
        for (const char* slot : { "on_m_actionSaveTextFile_triggered", "on_m_actionSaveExcelFile_triggered" }) {
            desk.Run(slot);
            const bool txt = QByteArray(slot).contains("Text");
            QFile file(desk.Newest(txt ? QStringLiteral("*.txt") : QStringLiteral("*.csv")));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromLatin1(file.readAll());
            QStringList samples;
            for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                if (line.at(0).isDigit())
                    samples << line;
            QCOMPARE(samples.size(), f.records);
            QVERIFY2(samples.first().contains(f.started) && samples.last().contains(f.stopped), qPrintable(text));
            const auto line = std::find_if(samples.cbegin(), samples.cend(), [&](const QString& l) { return l.contains(f.maximum); });
            QVERIFY2(line != samples.cend() && line->contains(f.maximumTime), qPrintable(text));
            QVERIFY2(!text.contains(QLatin1Char('%')), qPrintable(text));
        }
    }

    void summaryPdf_data() { Rows(QStringLiteral("")); }
    void summaryPdf()
    {
        QFETCH(Mode, mode);
        QFETCH(Source, source);
        Desk desk(mode.celsius);
        desk.Arrange(mode, source);
        desk.Run("on_m_actionSavePdfFile_triggered");
        const QString path = desk.Newest(QStringLiteral("*.pdf"));
        QVERIFY(!path.isEmpty());
        const Figures& f = mode.f;
        const QString unit = Unit(mode);
        const QString page = PdfProbe::Text(path, 1, 1);
        QStringList phrases {
            "Maximum Temperature: " + Signed(f.maximum) + unit,
            "Minimum Temperature: " + Signed(f.minimum) + unit,
            "Average Temperature: " + Signed(f.average) + unit,
            "Mean Kinetic Temp: " + Signed(f.mkt) + unit,
            "Total Records: " + QString::number(f.records),
            "Trip Duration: " + f.duration,
            "Time within Spec: " + f.within,
            "Started Time: " + Day(f.started),
            "Stopped Time: " + Day(f.stopped),
        };
        for (const QString& phrase : phrases)
            QVERIFY2(PdfProbe::ContainsPhrase(page, phrase), qPrintable(phrase + "\n" + page));
        // The alarms box: level, delays, time above it (none where it was not reached).
        QCOMPARE(PdfProbe::RowOf(path, "H:"), "H: +" + QString(mode.celsius ? "22.00" : "71.60") + unit + " "
                                                  + mode.highDelays + " " + (f.high.isEmpty() ? "00:00:00" : f.high));
        // A trip's report names the trip.
        if (f.tripNumber > 0)
            QCOMPARE(PdfProbe::RowOf(path, "Trip").split(QLatin1Char(' ')).mid(0, 3).join(' '),
                     "Trip Number: " + QString::number(f.tripNumber));
    }

    // A light logger's average is one figure on the screen: the Summary's and the statistics
    // table's, (300 + 310 + 320 + 330 + 341) / 5 = 320.20 lux.
    void lightAverage()
    {
        Mode m;
        for (const auto& [name, mode] : Modes())
            if (name == QLatin1String("light words"))
                m = mode;
        Desk desk(true);
        desk.Arrange(m, Source::Folder);
        desk.window.FillDataTable();
        const QTableWidget* t = desk.ui->m_tableWidgetTable;
        QString summary;
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0) && t->item(r, 0)->text() == QLatin1String("Average Temperature:") && t->item(r, 4))
                summary = t->item(r, 4)->text();
        QCOMPARE(summary, QStringLiteral("+320.20Lux"));
        const QTableWidget* statistics = desk.ui->m_tableWidgetMultiStat;
        QStringList cells;
        for (int column = 0; column < statistics->columnCount(); ++column)
            cells << (statistics->item(0, column) ? statistics->item(0, column)->text() : QString());
        QVERIFY2(cells.contains(QStringLiteral("320.20")), qPrintable(cells.join('|')));
    }

    // Several loggers: the mode's row of statistics and its readings' spots.
    void multiSelection_data() { Rows(QStringLiteral("")); }
    void multiSelection()
    {
        QFETCH(Mode, mode);
        Desk desk(mode.celsius);
        desk.Arrange(mode, Source::Folder, true);
        desk.Run("on_m_actionSavePdfFile_triggered");
        const QString path = desk.Newest(QStringLiteral("*.pdf"));
        QVERIFY(!path.isEmpty());
        const QString text = PdfProbe::Text(path);
        const Figures& f = mode.f;
        const QString row = "1 M0000001 " + f.maximum + " " + f.minimum + " " + f.average + " " + f.mkt;
        QVERIFY2(PdfProbe::ContainsPhrase(text, row), qPrintable(row + "\n" + text));
        // The hottest reading once, at its time; the cycle ends with the later last sample of
        // the two loggers (the other's is 10:01:00).
        const QString hot = "Highest: M0000001 +" + f.maximum + Unit(mode) + " 05-Mar-2024 " + f.maximumTime;
        QVERIFY2(PdfProbe::ContainsPhrase(text, hot), qPrintable(hot + "\n" + text));
        QCOMPARE(text.count(QStringLiteral("Highest:")), 1);
        const QString end = "Cycle end: 05-Mar-2024 " + qMax(f.stopped, QStringLiteral("10:01:00"));
        QVERIFY2(PdfProbe::ContainsPhrase(text, end), qPrintable(end + "\n" + text));
        QVERIFY(!text.contains(QLatin1String("-300.00")) && !text.contains(QLatin1String("-50.00")));
    }

    // A copy saved from the window opens with the same figures: the whole recording, or the trip
    // alone as a recording of its own with the trip's readings in the order recorded.
    void savedCopy_data() { Rows(QStringLiteral("loop")); }
    void savedCopy()
    {
        QFETCH(Mode, mode);
        QFETCH(Source, source);
        Desk desk(mode.celsius);
        desk.Arrange(mode, source);
        desk.Run("on_m_actionSave_triggered");
        const QString copy = desk.Newest(QStringLiteral("*.pmd"));
        QVERIFY(!copy.isEmpty());
        desk.Open({ copy });
        QCOMPARE(desk.records().size(), 2);
        QTreeWidget* tree = desk.ui->m_treeWidgetLogger;
        tree->clearSelection();
        tree->topLevelItem(1)->setSelected(true);
        desk.window.TreeSelectionChanged();
        desk.window.Timer();
        const LoggerEntry& record = desk.records().at(1);
        // A trip alone is no trip-mode recording.
        if (mode.trip >= 0)
            QVERIFY(record.m_tripOfSample.isEmpty());
        QCOMPARE(record.m_values.value(0).size(), mode.f.records);
        const CPlot* graph = desk.graph();
        QVERIFY(graph && graph->m_maxText);
        const Figures& f = mode.f;
        QCOMPARE(graph->m_maxText->text(), "Max:" + f.maximumTime + " " + f.maximum + Unit(mode));
        QCOMPARE(graph->m_minText->text(), "Min:" + f.minimumTime + " " + f.minimum + Unit(mode));
        desk.window.FillDataTable();
        QCOMPARE(desk.TableValue("Started Time:"), Day(f.started));
        QCOMPARE(desk.TableValue("Stopped Time:"), Day(f.stopped));
        QCOMPARE(desk.TableValue("Trip Duration:"), f.duration);
        QCOMPARE(desk.TableValue("High Out of Specification:"), f.high);
    }
};

QTEST_MAIN(TestRecordingModes)
#include "tst_recordingmodes.moc"
