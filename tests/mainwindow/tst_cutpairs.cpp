// Two cuts of a recording meeting, on every model and variant: a trip of a reassessment window
// (trips inside, across and outside it), a window set on a trip, a trip of a wrapped loop with a
// window, the window of a trip-mode recording and a window of a window, each also in raw-data
// mode. A recording of sixteen records made by hand is read off a simulated logger drive and
// cut through the window as the user cuts it (the tree, the reassessment's edits, "Save and
// Update Data"). What is shown, then "Save" of it reopened, then the file the first cut wrote
// reopened and cut again, each show the records inside both cuts and nothing else, with the
// same figures worked out by hand: the readings of every channel at their times, the
// statistics table, the report table's figures and alarm times, the graph's labels and the
// summary PDF.
#include "mainwindow/widgets/ui_mainwindow.h"
#include "base/cclock.h"
#include "app/cmainapp.h"
#include "loggers/models/recordmodel.h"
#include "mainwindow/widgets/mainwindow.h"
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

#include <qcustomplot.h>

using Model = CDataFileBuilder::Model;

namespace {
const QDateTime Now(QDate(2026, 3, 5), QTime(14, 7, 9), QTimeZone::utc());
const QDateTime Start(QDate(2024, 3, 5), QTime(10, 0));
const QString Deg = QStringLiteral("\u00b0");

// The recording, in the order recorded: the first channel's readings (degrees Celsius; in
// raw-data mode the words are these times 100) and the second channel's (humidity in percent,
// a temperature in degrees Celsius, or light counts ten times these).
const QList<double> FirstReadings { 30.00, 31.00, 12.00, 14.10, 16.30, 18.30, 11.40, 20.50,
                                    22.60, 13.70, 24.80, 17.90, 26.00, 15.10, 32.20, 33.30 };
const QList<double> SecondReadings { 40.00, 41.10, 42.20, 43.30, 44.40, 45.50, 46.60, 47.70,
                                     48.80, 49.90, 51.00, 52.10, 53.20, 54.30, 55.40, 56.50 };
// Trips of a trip-mode recording, records first to last: 1 at 0-1, 2 at 3-5, 3 at 7-8, 4 at
// 10-12, 5 at 14-15. The window of records 4 to 11 leaves trips 1 and 5 wholly outside, cuts
// trip 2 at its start and trip 4 at its end, and holds trip 3 whole.
const int RecordedTrips[5][2] = { { 0, 1 }, { 3, 5 }, { 7, 8 }, { 10, 12 }, { 14, 15 } };
constexpr int WindowFirst = 4;
constexpr int WindowLast = 11;
// A wrapped loop memory holds the sixteen records once over and three of its next pass.
constexpr int LoopRecords = 3;
constexpr int LoopShift = 16 + LoopRecords;
// The levels on: high 20.00 and low 12.50, one reading of delay.
constexpr qint16 High = 2000;
constexpr qint16 Low = 1250;

enum class Kind { None, Humidity, Light, Temperature };

struct Variant
{
    QString name;
    Model model = Model::P1LcdRi;
    QString device;
    Kind second = Kind::None;
    bool trips = false; // the p1LcdRi one-channel layout: trips and loop memories
    bool raw = false;
    bool probeOff = false; // the box logger without its probe (channel bit 11.1 clear)
};

// The two cuts, in the order the user makes them.
enum class Pair { TripOfWindow, WindowOfTrip, TripOfLoopWindow, WindowOfTripMode, WindowOfWindow };

struct Row
{
    Variant variant;
    Pair pair;
    int trip = -1; // the trip's number in the recording, -1: the whole shown
    int first = 0; // the records shown, first and last
    int last = 0;
};

// The figures of the records shown, by hand: two decimals, the record of each extreme.
struct Hand
{
    int first;
    int last;
    const char* maximum;
    int maximumAt;
    const char* minimum;
    int minimumAt;
    const char* average;
    const char* mkt;
    int above; // readings above high and below low
    int below;
    const char* rawAverage; // the words' average in raw-data mode
    const char* secondMaximum;
    const char* secondMinimum;
    const char* secondAverage;
};
// Mean kinetic temperature -10000 / ln(mean of exp(-10000 / T)) - 273.15 of the readings.
const Hand Hands[] = {
    // 16.30 18.30
    { 4, 5, "18.30", 5, "16.30", 4, "17.30", "17.36", 0, 0, "1730.00", "45.50", "44.40", "44.95" },
    // 20.50 22.60
    { 7, 8, "22.60", 8, "20.50", 7, "21.55", "21.61", 2, 0, "2155.00", "48.80", "47.70", "48.25" },
    // 24.80 17.90
    { 10, 11, "24.80", 10, "17.90", 11, "21.35", "21.98", 1, 0, "2135.00", "52.10", "51.00", "51.55" },
    // 17.90 26.00
    { 11, 12, "26.00", 12, "17.90", 11, "21.95", "22.81", 1, 0, "2195.00", "53.20", "52.10", "52.65" },
    // 16.30 18.30 11.40 20.50 22.60 13.70 24.80 17.90: 145.50 / 8
    { 4, 11, "24.80", 10, "11.40", 6, "18.19", "19.12", 3, 1, "1818.75", "52.10", "44.40", "48.25" },
    // 11.40 20.50 22.60 13.70: 68.20 / 4
    { 6, 9, "22.60", 8, "11.40", 6, "17.05", "18.20", 2, 1, "1705.00", "49.90", "46.60", "48.25" },
};

const Hand& HandOf(int first, int last)
{
    for (const Hand& h : Hands)
        if (h.first == first && h.last == last)
            return h;
    qFatal("no hand figures for records %d to %d", first, last);
    return Hands[0];
}

int Words(const Variant& v) { return v.second == Kind::None ? 1 : 2; }
// Seconds between two records: a record that carries a light word lies two intervals after the
// one before.
int Spacing(const Variant& v) { return v.second == Kind::Light ? 120 : 60; }
bool Loop(const Row& row) { return row.pair == Pair::TripOfLoopWindow; }
bool TripMode(const Row& row) { return row.pair != Pair::WindowOfWindow; }
// The time of record k of the recording.
QDateTime RecordTime(const Row& row, int k)
{
    return Start.addSecs(qint64((Loop(row) ? LoopShift : 0) + k) * Spacing(row.variant));
}

QString Label(const Variant& v)
{
    switch (v.model) {
    case Model::P1Lcd: return QStringLiteral("p1Lcd");
    case Model::P1LcdRi: return QStringLiteral("p1LcdRi");
    case Model::P1Ri: return QStringLiteral("p1Ri");
    case Model::Tuvo: break;
    }
    return QStringLiteral("Tuvo");
}

// The logger's data file for the row, as the logger wrote it.
CDataFileBuilder FileOf(const Row& row)
{
    const Variant& v = row.variant;
    CDataFileBuilder b(v.model, v.device);
    b.SetSerial(QStringLiteral("C0000001")).SetDescription(QStringLiteral("Cuts"));
    b.SetRecStart(Start).SetInterval(60);
    if (v.model == Model::P1LcdRi)
        b.SetVersion(1, 0x19); // 1024 header bytes with the loop counters
    if (v.device == QLatin1String("p1HT"))
        b.P1Ri().SetStatusBit(P1RiConfigBlock::kStatusIntTemp, false);
    if (v.model == Model::Tuvo)
        b.Tuvo().SetStatusBit(TuvoConfigBlock::kStatusExtTemp, !v.probeOff);
    b.SetRawData(v.raw);
    QList<double> values;
    for (int k = 0; k < FirstReadings.size(); ++k) {
        values << (v.raw ? qRound(FirstReadings.at(k) * 100) : FirstReadings.at(k));
        if (v.second == Kind::Light)
            values << qRound(SecondReadings.at(k) * 10);
        else if (v.second != Kind::None)
            values << (v.raw ? qRound(SecondReadings.at(k) * 100) : SecondReadings.at(k));
    }
    b.SetValues(values);
    b.SetRecStop(RecordTime(row, int(FirstReadings.size()) - 1));
    const auto levels = [](auto& header) {
        const auto c = header.Channel();
        const qint16 alarms[4] = { 3000, High, Low, 1000 };
        for (int l = 0; l < 4; ++l) {
            c.SetAlarm(l, alarms[l]);
            c.SetDelay(l, 1);
            c.SetTotalDelay(l, 1);
        }
        c.SetAlarmConfig(quint8(ChannelConfigBlock::kConfigAlways | 0x06));
    };
    switch (v.model) {
    case Model::P1Lcd: levels(b.P1Lcd()); break;
    case Model::P1LcdRi: levels(b.P1LcdRi()); break;
    case Model::P1Ri: levels(b.P1Ri()); break;
    case Model::Tuvo: levels(b.Tuvo()); break;
    }
    if (TripMode(row) && v.trips) {
        b.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2TripMode, true);
        const int words = Words(v);
        for (const auto& trip : RecordedTrips)
            b.MarkTrip(trip[0] * words, (trip[1] + 1) * words - 1);
    }
    if (Loop(row))
        b.SetWrappedLoop(1, quint16(LoopRecords * Words(v)));
    return b;
}

} // namespace

Q_DECLARE_METATYPE(Row)

class TestCutPairs : public QObject
{
    Q_OBJECT

    struct Desk : GraphDesk
    {
        Desk()
        {
            ShowFigures(true);
            Show();
        }
        QTreeWidget* tree() const { return ui->m_treeWidgetLogger; }
        // The record top shown, or its trip of that number (as the tree lists it).
        void Select(int top, int trip = -1)
        {
            tree()->clearSelection();
            QTreeWidgetItem* item = tree()->topLevelItem(top);
            QVERIFY(item);
            if (trip >= 0) {
                QTreeWidgetItem* child = nullptr;
                for (int i = 0; i < item->childCount() && !child; ++i)
                    if (item->child(i)->text(0) == QString::number(trip))
                        child = item->child(i);
                QVERIFY2(child, qPrintable(QStringLiteral("trip %1 is not listed: %2").arg(trip).arg(Trips(top).join(' '))));
                item = child;
            }
            item->setSelected(true);
            window.TreeSelectionChanged();
            window.Timer();
        }
        // The trips the tree lists under the record, by their numbers.
        QStringList Trips(int top) const
        {
            QStringList numbers;
            if (QTreeWidgetItem* item = tree()->topLevelItem(top))
                for (int i = 0; i < item->childCount(); ++i)
                    numbers << item->child(i)->text(0);
            return numbers;
        }
        // With the reassessment on and what is selected shown whole, the window from the time
        // of record first to that of record last, as the user picks them on the screen, saved
        // with "Save and Update Data". Returns the file it wrote.
        QString CutToWindow(const Row& row, int trip, int first, int last)
        {
            ui->m_actionReassessment->setEnabled(true);
            ui->m_actionReassessment->setChecked(false);
            ui->m_actionReassessment->trigger();
            if (!ui->m_actionReassessment->isChecked())
                return QString();
            Select(0, trip);
            ui->m_checkBoxReassessmentStart->setChecked(false);
            ui->m_checkBoxReassessmentStart->click();
            ui->m_dateTimeEditReassessmentStart->setDateTime(RecordTime(row, first));
            ui->m_checkBoxReassessmentStop->setChecked(false);
            ui->m_checkBoxReassessmentStop->click();
            ui->m_dateTimeEditReassessmentStop->setDateTime(RecordTime(row, last));
            // The header counts the window in records of the whole recording, whatever part of
            // it is shown; the graph hatches the records shown before the window.
            const Window set = HeaderWindow();
            if (set.first != first || set.last != last) {
                problem = QStringLiteral("the header's window is %1 to %2").arg(set.first).arg(set.last);
                return QString();
            }
            // (The box logger's graph hatches nothing.)
            const CPlot* plot = graph();
            const int shownFirst = trip >= 0 ? RecordedTrips[trip - 1][0] : 0;
            const auto at = [&](int k) { return double(RecordTime(row, k).toSecsSinceEpoch()); };
            if (row.variant.model != Model::Tuvo && first > shownFirst
                && (!plot || !plot->m_maskBefore || plot->m_maskBefore->topLeft->coords().x() != at(shownFirst)
                    || plot->m_maskBefore->bottomRight->coords().x() != at(first))) {
                problem = QStringLiteral("the records before the window are not hatched");
                return QString();
            }
            dialogs.Clear();
            Run("on_m_pushButtonReassessmentUpdateData_clicked");
            if (ui->m_actionReassessment->isChecked()) {
                problem = QStringLiteral("the window was not applied");
                return QString();
            }
            window.Timer();
            return records().at(0).m_filePath;
        }
        // Why the cut could not be made as the user makes it.
        QString problem;
        struct Window
        {
            int first = -1;
            int last = -1;
        };
        Window HeaderWindow() const
        {
            Window w;
            const LoggerEntry& record = window.App()->m_loggers.at(0);
            const auto read = [&](const auto& header) {
                w.first = header.ReassessmentStart();
                w.last = header.ReassessmentStop();
            };
            if (const auto* m = record.ModelAs<Cp1Lcd>())
                read(m->Pemto);
            else if (const auto* m = record.ModelAs<Cp1LcdRi>())
                read(m->Pemto);
            else if (const auto* m = record.ModelAs<Cp1Ri>())
                read(m->Pemto);
            else if (const auto* m = record.ModelAs<CTuvo>())
                read(m->Pemto);
            return w;
        }
        // The logger read off its drive and cut as the row says; returns the file the first cut
        // wrote ("Save and Update Data"), which the last step opens again.
        QString Arrange(const Row& row)
        {
            Plug(Label(row.variant), FileOf(row).Build());
            if (QTest::currentTestFailed())
                return QString();
            ShowPlugged();
            Select(0);
            QString written;
            switch (row.pair) {
            case Pair::TripOfWindow:
            case Pair::TripOfLoopWindow:
            case Pair::WindowOfTripMode:
                written = CutToWindow(row, -1, WindowFirst, WindowLast);
                if (row.trip >= 0)
                    Select(0, row.trip);
                break;
            case Pair::WindowOfTrip:
                Select(0, row.trip);
                written = CutToWindow(row, row.trip, row.first, row.last);
                break;
            case Pair::WindowOfWindow:
                // The second window counts the records of the whole recording again.
                if (CutToWindow(row, -1, WindowFirst, WindowLast).isEmpty())
                    return QString();
                written = CutToWindow(row, -1, row.first, row.last);
                break;
            }
            return written;
        }
    };

    // The report table's value of the first logger in the row of that label.
    static QString TableRow(const Desk& desk, const QString& label)
    {
        const QTableWidget* t = desk.ui->m_tableWidgetTable;
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0) && t->item(r, 0)->text() == label)
                return t->item(r, 3) ? t->item(r, 3)->text().trimmed() : QString();
        return QStringLiteral("<no row %1>").arg(label);
    }
    static QString Signed(const QString& figure) { return figure.startsWith('-') ? figure : "+" + figure; }
    static QString Day(const QDateTime& t) { return t.toString(QStringLiteral("dd/MM/yy hh:mm:ss")); }
    static QString Clock(const QDateTime& t) { return t.toString(QStringLiteral("hh:mm:ss")); }
    // The time beyond a level: its readings a spacing each, never more than the records' time
    // from first to last; empty where none was.
    static QString Minutes(int readings, int records, int spacing)
    {
        const int counted = qMin(readings, qMax(records - 1, 1));
        return readings == 0 ? QString() : QTime(0, 0).addSecs(counted * spacing).toString(QStringLiteral("hh:mm:ss"));
    }
    static QStringList Texts(const QList<double>& values)
    {
        QStringList texts;
        for (const double value : values)
            texts << QString::number(value, 'f', 2);
        return texts;
    }
    static QStringList Times(const QList<double>& times)
    {
        QStringList texts;
        for (const double t : times)
            texts << Clock(QDateTime::fromSecsSinceEpoch(qint64(t)));
        return texts;
    }

    // What the record `index` shows, against the hand figures of the row's records.
    static void CheckShown(Desk& desk, const Row& row, int index, const char* step)
    {
        const Variant& v = row.variant;
        const Hand& h = HandOf(row.first, row.last);
        const bool two = v.second != Kind::None;
        const QString unit = v.raw ? QString() : Deg + "C";
        const auto at = [&](const char* what) { return QStringLiteral("%1, %2").arg(QLatin1String(step), QLatin1String(what)); };
        const auto first = [&](int k) {
            return QString::number(v.raw ? FirstReadings.at(k) * 100 : FirstReadings.at(k), 'f', 2);
        };
        const auto second = [&](int k) {
            const double scale = v.second == Kind::Light ? 10 : v.raw ? 100 : 1;
            return QString::number(qRound(SecondReadings.at(k) * scale * 100) / 100.0, 'f', 2);
        };
        const auto figure = [&](const char* text) {
            return v.raw ? QString::number(QString::fromLatin1(text).toDouble() * 100, 'f', 2) : QString::fromLatin1(text);
        };
        const QString maximum = figure(h.maximum);
        const QString minimum = figure(h.minimum);
        const QString average = v.raw ? QString::fromLatin1(h.rawAverage) : QString::fromLatin1(h.average);

        // The record: every channel's readings of the records kept, at their times.
        QStringList times, values1, values2;
        for (int k = row.first; k <= row.last; ++k) {
            times << Clock(RecordTime(row, k));
            values1 << first(k);
            values2 << second(k);
        }
        const LoggerEntry& record = desk.records().at(index);
        QVERIFY2(Times(record.m_times.value(0)) == times, qPrintable(at("times: ") + Times(record.m_times.value(0)).join(' ')));
        QVERIFY2(Texts(record.m_values.value(0)) == values1, qPrintable(at("first channel: ") + Texts(record.m_values.value(0)).join(' ')));
        if (two)
            QVERIFY2(Texts(record.m_values.value(1)) == values2, qPrintable(at("second channel: ") + Texts(record.m_values.value(1)).join(' ')));

        // The statistics table beside the graph: no mean kinetic temperature of raw counts.
        {
            const QTableWidget* t = desk.ui->m_tableWidgetMultiStat;
            QVERIFY2(t->rowCount() == 1, qPrintable(at("statistics rows")));
            QStringList cells;
            for (int column = 1; column < t->columnCount(); ++column)
                cells << (t->item(0, column) ? t->item(0, column)->text() : QString());
            const QStringList expected { maximum, minimum, average, v.raw ? QString() : QString::fromLatin1(h.mkt) };
            QVERIFY2(cells.mid(0, 4) == expected, qPrintable(at("statistics: ") + cells.join(" | ")));
            const bool secondColumns = two && v.model != Model::Tuvo;
            if (secondColumns) {
                const auto s = [&](const char* text) {
                    const double scale = v.second == Kind::Light ? 10 : v.raw ? 100 : 1;
                    return QString::number(QString::fromLatin1(text).toDouble() * scale, 'f', 2);
                };
                const QStringList expected2 { s(h.secondMaximum), s(h.secondMinimum), s(h.secondAverage) };
                QVERIFY2(cells.mid(4, 3) == expected2, qPrintable(at("second statistics: ") + cells.join(" | ")));
            }
        }

        // The report table: figures, count, times and the time beyond each level.
        desk.window.FillDataTable();
        const QStringList table { TableRow(desk, "Maximum Temperature:"), TableRow(desk, "Minimum Temperature:"),
                                  TableRow(desk, "Average Temperature:"), TableRow(desk, "Mean Kinetic Temperature:"),
                                  TableRow(desk, "Total Records:"), TableRow(desk, "Started Time:"),
                                  TableRow(desk, "Stopped Time:") };
        const QStringList expectedTable { Signed(maximum) + unit, Signed(minimum) + unit, Signed(average) + unit,
                                          v.raw ? QString() : Signed(QString::fromLatin1(h.mkt)) + unit,
                                          QString::number(row.last - row.first + 1), Day(RecordTime(row, row.first)),
                                          Day(RecordTime(row, row.last)) };
        QVERIFY2(table == expectedTable, qPrintable(at("report table: ") + table.join(" | ")));
        // Raw counts are no hundredths: the levels are not reassessed in them.
        if (!v.raw) {
            const QStringList alarms { TableRow(desk, "High Out of Specification:"), TableRow(desk, "Low Out of Specification:") };
            const int records = row.last - row.first + 1;
            const QStringList expectedAlarms { Minutes(h.above, records, Spacing(v)), Minutes(h.below, records, Spacing(v)) };
            QVERIFY2(alarms == expectedAlarms, qPrintable(at("alarm times: ") + alarms.join(" | ")));
        }

        // The graph's labels.
        {
            const CPlot* graph = desk.graph();
            QVERIFY2(graph && graph->m_maxText && graph->m_minText && graph->m_avgText, qPrintable(at("graph labels")));
            const QStringList labels { graph->m_maxText->text(), graph->m_minText->text(), graph->m_avgText->text() };
            const QStringList expected { "Max:" + Clock(RecordTime(row, h.maximumAt)) + " " + maximum + unit,
                                         "Min:" + Clock(RecordTime(row, h.minimumAt)) + " " + minimum + unit,
                                         "Avg: " + average + unit };
            QVERIFY2(labels == expected, qPrintable(at("graph labels: ") + labels.join(" | ")));
        }

        // The summary PDF: figures, count and times, and a time axis that ends at the last
        // record.
        {
            desk.Run("on_m_actionSavePdfFile_triggered");
            const QString path = desk.Newest(QStringLiteral("*.pdf"));
            QVERIFY2(!path.isEmpty(), qPrintable(at("no PDF")));
            const QString page = PdfProbe::Text(path, 1, 1);
            const QStringList phrases {
                "Maximum Temperature: " + Signed(maximum) + unit,
                "Minimum Temperature: " + Signed(minimum) + unit,
                "Average Temperature: " + Signed(average) + unit,
                "Total Records: " + QString::number(row.last - row.first + 1),
                "Started Time: " + Day(RecordTime(row, row.first)),
                "Stopped Time: " + Day(RecordTime(row, row.last)),
            };
            for (const QString& phrase : phrases)
                QVERIFY2(PdfProbe::ContainsPhrase(page, phrase), qPrintable(at("PDF: ") + phrase + "\n" + page));
            if (v.raw)
                QVERIFY2(!page.contains(maximum + Deg), qPrintable(at("PDF unit: ") + page));
        }
    }

private slots:
    void init() { TestEnv::StartDeskTest(Now); }
    void cleanup() { CClock::Reset(); }

    void cutOfACut_data()
    {
        QTest::addColumn<Row>("row");
        const QList<Variant> variants {
            { "p1Lcd", Model::P1Lcd, "p1Lcd" },
            { "p1LcdRi", Model::P1LcdRi, "p1LcdRi", Kind::None, true },
            { "p1LcdRi with probe", Model::P1LcdRi, "p1LcdRiE", Kind::None, true },
            { "p1LcdRi with light", Model::P1LcdRi, "p1LcdRiL", Kind::Light, true },
            { "p1LcdRi with humidity", Model::P1LcdRi, "p1LcdRiH", Kind::Humidity },
            { "p1Ri", Model::P1Ri, "p1Ri" },
            { "p1RiH", Model::P1Ri, "p1RiH", Kind::Humidity },
            { "p1HT", Model::P1Ri, "p1HT", Kind::Temperature },
            { "Tuvo with its probe", Model::Tuvo, "Tuvo", Kind::Temperature },
            { "Tuvo without its probe", Model::Tuvo, "Tuvo", Kind::Temperature, false, false, true },
        };
        for (Variant v : variants) {
            for (const bool raw : { false, true }) {
                // The box logger has no raw-data mode.
                if (raw && v.model == Model::Tuvo)
                    continue;
                v.raw = raw;
                const QString name = v.name + (raw ? QStringLiteral(" raw") : QString());
                const auto add = [&](const char* pair, const Row& row) {
                    QTest::newRow(qPrintable(name + ", " + pair)) << row;
                };
                add("window of a window", { v, Pair::WindowOfWindow, -1, 6, 9 });
                if (!v.trips)
                    continue;
                add("trip 2 across the window's start", { v, Pair::TripOfWindow, 2, 4, 5 });
                add("trip 3 inside the window", { v, Pair::TripOfWindow, 3, 7, 8 });
                add("trip 4 across the window's end", { v, Pair::TripOfWindow, 4, 10, 11 });
                add("window of trip 4", { v, Pair::WindowOfTrip, 4, 11, 12 });
                add("trip 2 of a wrapped loop with a window", { v, Pair::TripOfLoopWindow, 2, 4, 5 });
                add("window of a trip-mode recording", { v, Pair::WindowOfTripMode, -1, 4, 11 });
            }
        }
    }
    void cutOfACut()
    {
        QFETCH(Row, row);
        Desk desk;
        const QString written = desk.Arrange(row);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!written.isEmpty(), qPrintable(desk.problem));
        CheckShown(desk, row, 0, "shown");
        if (QTest::currentTestFailed())
            return;

        // "Save" of what is shown, reopened: the same records and figures.
        desk.Run("on_m_actionSave_triggered");
        const QString copy = desk.Newest(QStringLiteral("*.pmd"));
        QVERIFY(!copy.isEmpty());
        desk.Open({ copy });
        QCOMPARE(desk.records().size(), 2);
        desk.Select(1);
        CheckShown(desk, row, 1, "saved and reopened");
        if (QTest::currentTestFailed())
            return;

        // The file the first cut wrote, opened again and cut again as before.
        desk.Open({ written });
        QCOMPARE(desk.records().size(), 3);
        desk.Select(2, row.pair == Pair::WindowOfTrip ? -1 : row.trip);
        CheckShown(desk, row, 2, "cut again after reopening");
        if (QTest::currentTestFailed())
            return;

        // A trip-mode recording cut to the window lists the trips with records in it, by their
        // numbers in the recording: trip 1 before the window and trip 5 after it are not.
        if (row.variant.trips && row.pair != Pair::WindowOfTrip && row.pair != Pair::WindowOfWindow) {
            QCOMPARE(desk.Trips(0), (QStringList { "2", "3", "4" }));
            QCOMPARE(desk.Trips(2), (QStringList { "2", "3", "4" }));
        }
    }

    // A logger stopped well after its last record: the summary report's time axis ends at that
    // record, as every text on the page does, and not at the stop it stamped. Thirteen records a
    // minute apart from 10:00:00, the stop stamped at 13:12:00: the ticks are the records'
    // minutes, 10:00:00 to 10:12:00 (to the stop, they were 16 minutes apart, up to 13:12:00).
    void reportAxisEndsAtTheLastRecord_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("device");
        QTest::newRow("p1Lcd") << int(Model::P1Lcd) << "p1Lcd";
        QTest::newRow("p1LcdRi") << int(Model::P1LcdRi) << "p1LcdRi";
        QTest::newRow("p1Ri") << int(Model::P1Ri) << "p1Ri";
        QTest::newRow("Tuvo") << int(Model::Tuvo) << "Tuvo";
    }
    void reportAxisEndsAtTheLastRecord()
    {
        QFETCH(int, model);
        QFETCH(QString, device);
        CDataFileBuilder b(Model(model), device);
        b.SetSerial(QStringLiteral("A0000001")).SetRecStart(Start).SetInterval(60);
        QList<double> values;
        for (int k = 0; k < 13; ++k) {
            values << 20.0 + k;
            if (Model(model) == Model::Tuvo)
                values << 5.0;
        }
        b.SetValues(values).SetRecStop(Start.addSecs(3 * 3600 + 12 * 60));
        Desk desk;
        desk.Plug(Label(Variant { {}, Model(model), device }), b.Build());
        if (QTest::currentTestFailed())
            return;
        desk.ShowPlugged();
        desk.Select(0);
        desk.Run("on_m_actionSavePdfFile_triggered");
        const QString page = PdfProbe::Text(desk.Newest(QStringLiteral("*.pdf")), 1, 1);
        for (const char* tick : { "10:01:00", "10:06:00", "10:11:00" })
            QVERIFY2(page.contains(QLatin1String(tick)), qPrintable(QLatin1String(tick) + QLatin1Char('\n') + page));
        for (const char* beyond : { "10:16:00", "11:36:00", "13:12:00" })
            QVERIFY2(!page.contains(QLatin1String(beyond)), qPrintable(QLatin1String(beyond) + QLatin1Char('\n') + page));
    }

    // The report table's export of several loggers: every column names its logger by its serial
    // and its channel with the unit, also a probe logger's one column and a box logger's two.
    void severalLoggersNameEveryColumn()
    {
        Desk desk;
        desk.settings().csvSepIndex = 1;
        const auto file = [&](Model model, const char* device, const char* serial) {
            CDataFileBuilder b(model, QLatin1String(device));
            b.SetSerial(QLatin1String(serial)).SetRecStart(Start).SetInterval(60);
            b.SetValues(model == Model::Tuvo ? QList<double> { 20.0, 5.0, 21.0, 6.0 } : QList<double> { 20.0, 21.0 });
            return desk.File(QLatin1String(serial) + QStringLiteral(".pmd"), b);
        };
        desk.Open({ file(Model::P1LcdRi, "p1LcdRiE", "P0000001"), file(Model::Tuvo, "Tuvo", "B0000002"),
                    file(Model::Tuvo, "Rilo", "B0000003"), file(Model::P1Lcd, "p1Lcd", "L0000004") });
        QCOMPARE(desk.records().size(), 4);
        desk.tree()->selectAll();
        desk.window.TreeSelectionChanged();
        QCOMPARE(desk.app()->m_selection.size(), 4);
        desk.Run("on_m_actionSaveExcelFile_triggered");
        QFile csv(desk.Newest(QStringLiteral("*.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QStringList head;
        for (const QString& line : QString::fromLatin1(csv.readAll()).split(QRegularExpression(QStringLiteral("\\r?\\n"))))
            if (line.startsWith(QLatin1Char('#')))
                head = line.split(QLatin1Char(';'));
        // "#", "Elapsed", "Date", "Time", a column a channel, each ended by the separator.
        QCOMPARE(head.mid(4), (QStringList { "P0000001 T." + Deg + "C", "B0000002 Internal T." + Deg + "C",
                                             "B0000002 External T." + Deg + "C", "B0000003 Internal T." + Deg + "C",
                                             "B0000003 External T." + Deg + "C", "L0000004 T." + Deg + "C", "" }));
    }
};

QTEST_MAIN(TestCutPairs)
#include "tst_cutpairs.moc"
