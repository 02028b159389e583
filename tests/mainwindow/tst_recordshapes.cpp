// Every record shape of every model on every surface. One recording a model, eight records made
// by hand, read off a simulated logger drive: shown whole, as its first or second trip, as a
// wrapped loop memory (whole or one of its trips), cut to a reassessment window through "Save
// and Update Data" (of the whole recording, of a wrapped loop, of one trip, of a trip-mode
// recording). Whatever the shape, each surface (the graph's labels and tracer and its value
// axis, the statistics table, the report table with its listing, the TXT and CSV exports, the
// summary PDF, the multi-selection PDF and a saved copy reopened) shows the records of the
// shape, every channel alike, at their times, with the figures worked out by hand below. Then a
// probe read above the range its name gives, and raw-data mode on every model that has it.
#include "mainwindow/widgets/ui_mainwindow.h"
#include "base/cclock.h"
#include "app/cmainapp.h"
#include "loggers/headers/cbcddatetime.h"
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

#include <memory>

using Model = CDataFileBuilder::Model;

namespace {
const QDateTime Now(QDate(2026, 3, 5), QTime(14, 7, 9), QTimeZone::utc());
const QDateTime Start(QDate(2024, 3, 5), QTime(10, 0));
const QString Deg = QStringLiteral("\u00b0");

// The recording of every model, in the order recorded: eight records, the first channel's
// readings and the second channel's (humidity in percent, a temperature in degrees Celsius, or
// light counts ten times these).
const QList<double> FirstReadings { 10, 12, 14, 16, 11, 13, 15, 17 };
const QList<double> SecondReadings { 40, 42, 44, 46, 41, 43, 45, 47 };

// What a second channel is.
enum class Kind { None, Humidity, Light, Temperature };

// A model and variant: its file's builder by device name, its second channel, and which record
// shapes it can have (trips and loop memories are the p1LcdRi one-channel layout's; a loop memory
// also the humidity layout's).
struct Variant
{
    QString name;
    Model model = Model::P1LcdRi;
    QString device;
    Kind second = Kind::None;
    bool trips = false;
    bool loops = false;
    // A first-channel reading added to every hand figure (a high-temperature probe reads 110
    // degrees higher than the others).
    double offset = 0;
    // The record whose first-channel reading is the probe's missing-reading mark, -1 for none.
    int mark = -1;
    // A second-channel reading added to every hand figure of a second temperature (an ambient
    // sensor reading around 0 degrees).
    double offset2 = 0;
};

// How the record is shown: which records of the recording, through which flow.
enum class Shape { Whole, Trip1, Trip2, Loop, LoopTrip, Window, LoopWindow, TripWindow, TripModeWindow };

struct ShapeInfo
{
    const char* name;
    Shape shape;
    int first; // the records of the recording shown, first and last
    int last;
    int trip;  // the trip selected in the tree (-1: the whole recording)
    bool loop;
    bool window;
    bool tripMode = false; // recorded in trip mode, shown whole
};
// Trips at records 1 to 3 and 5 to 6; windows of records 2 to 6, and of the records 1 to 2 of
// the first trip.
const ShapeInfo Shapes[] = {
    { "whole", Shape::Whole, 0, 7, -1, false, false },
    { "trip 1", Shape::Trip1, 1, 3, 0, false, false },
    { "trip 2", Shape::Trip2, 5, 6, 1, false, false },
    { "wrapped loop", Shape::Loop, 0, 7, -1, true, false },
    { "wrapped loop with trips, trip 2", Shape::LoopTrip, 5, 6, 1, true, false },
    { "window", Shape::Window, 2, 6, -1, false, true },
    { "window of a wrapped loop", Shape::LoopWindow, 2, 6, -1, true, true },
    { "window of a trip", Shape::TripWindow, 2, 3, 0, false, true },
    { "window of a trip-mode recording", Shape::TripModeWindow, 2, 6, -1, false, true, true },
};

// A wrapped memory holds the eight records once over and three records of its next pass: the
// readings begin eleven records after the start the logger was given.
constexpr int kLoopPasses = 1;
constexpr int kLoopRecords = 3;
constexpr int kLoopShift = 8 + kLoopRecords;

// Figures of one channel, worked out by hand: texts with two decimals, times "hh:mm:ss".
struct Figures
{
    QString maximum;
    QString minimum;
    QString average;
    int maximumRecord = -1; // record of the recording holding the maximum and the minimum
    int minimumRecord = -1;
};

// The hand figures of the records first to last of the recording, by shape.
Figures FirstFigures(const ShapeInfo& s, const Variant& v)
{
    const auto f = [&](double max, int maxAt, double min, int minAt, double avg) {
        return Figures { QString::number(max + v.offset, 'f', 2), QString::number(min + v.offset, 'f', 2),
                         QString::number(avg + v.offset, 'f', 2), maxAt, minAt };
    };
    // The probe's mark at record 4 (11.00) counts in no figure: 10 12 14 16 13 15 17 whole,
    // 14 16 13 15 in the window.
    const bool marked = v.mark == 4;
    switch (s.shape) {
    case Shape::Whole:
    case Shape::Loop: return marked ? f(17, 7, 10, 0, 97.0 / 7) : f(17, 7, 10, 0, 13.50); // 108 / 8
    case Shape::Trip1: return f(16, 3, 12, 1, 14.00);                                      // 12 14 16
    case Shape::Trip2:
    case Shape::LoopTrip: return f(15, 6, 13, 5, 14.00); // 13 15
    case Shape::Window:
    case Shape::LoopWindow:
    case Shape::TripModeWindow: return marked ? f(16, 3, 13, 5, 14.50) : f(16, 3, 11, 4, 13.80); // 69 / 5
    case Shape::TripWindow: return f(16, 3, 14, 2, 15.00); // 14 16
    }
    return {};
}

Figures SecondFigures(const ShapeInfo& s, const Variant& v)
{
    const double scale = v.second == Kind::Light ? 10 : 1;
    const auto f = [&](double max, int maxAt, double min, int minAt, double avg) {
        return Figures { QString::number(max * scale + v.offset2, 'f', 2), QString::number(min * scale + v.offset2, 'f', 2),
                         QString::number(avg * scale + v.offset2, 'f', 2), maxAt, minAt };
    };
    switch (s.shape) {
    case Shape::Whole:
    case Shape::Loop: return f(47, 7, 40, 0, 43.50); // 348 / 8
    case Shape::Trip1: return f(46, 3, 42, 1, 44.00);
    case Shape::Trip2:
    case Shape::LoopTrip: return f(45, 6, 43, 5, 44.00);
    case Shape::Window:
    case Shape::LoopWindow:
    case Shape::TripModeWindow: return f(46, 3, 41, 4, 43.80); // 219 / 5
    case Shape::TripWindow: return f(46, 3, 44, 2, 45.00);
    }
    return {};
}

const Variant Variants[] = {
    { "p1Lcd", Model::P1Lcd, "p1Lcd" },
    { "p1LcdRi", Model::P1LcdRi, "p1LcdRi", Kind::None, true, true },
    { "p1LcdRi with light", Model::P1LcdRi, "p1LcdRiL", Kind::Light, true, true },
    { "p1LcdRi with probe", Model::P1LcdRi, "p1LcdRiE", Kind::None, true, true, 0, 4 },
    { "p1LcdRi with humidity", Model::P1LcdRi, "p1LcdRiH", Kind::Humidity, false, true },
    { "p1Ri", Model::P1Ri, "p1Ri" },
    { "p1RiH", Model::P1Ri, "p1RiH", Kind::Humidity },
    { "p1HT", Model::P1Ri, "p1HT", Kind::Temperature, false, false, 110, -1, -45 },
    { "Tuvo with its probe", Model::Tuvo, "Tuvo", Kind::Temperature },
};

// Seconds between two records: a record that carries a light word lies two intervals after the
// one before.
int Spacing(const Variant& v) { return v.second == Kind::Light ? 120 : 60; }

// The file of the variant for the shape, as the logger wrote it.
CDataFileBuilder FileOf(const Variant& v, const ShapeInfo& s)
{
    CDataFileBuilder b(v.model, v.device);
    b.SetSerial(QStringLiteral("S0000001")).SetDescription(QStringLiteral("Shapes"));
    b.SetRecStart(Start).SetInterval(60);
    if (v.model == Model::P1LcdRi) {
        // Firmware 1.25: 1024 header bytes with the loop counters, and the external probe's
        // readings in the 14-bit form that has its mark.
        b.SetVersion(1, 0x19);
    }
    const int words = v.second == Kind::None ? 1 : 2;
    QList<double> values;
    for (int k = 0; k < FirstReadings.size(); ++k) {
        values << (k == v.mark ? -50.0 : FirstReadings.at(k) + v.offset);
        if (v.second == Kind::Light)
            values << SecondReadings.at(k) * 10;
        else if (v.second != Kind::None)
            values << SecondReadings.at(k) + v.offset2;
    }
    b.SetValues(values);
    // The high-temperature kind's records of two temperatures (not the one-channel layout).
    if (v.device == QLatin1String("p1HT"))
        b.P1Ri().SetStatusBit(P1RiConfigBlock::kStatusIntTemp, false);
    // Every shape is a stopped recording of its own records.
    const QDateTime shifted = Start.addSecs(qint64(s.loop ? kLoopShift : 0) * Spacing(v));
    b.SetRecStop(shifted.addSecs(qint64(FirstReadings.size() - 1) * Spacing(v)));
    if (s.trip >= 0 || s.shape == Shape::LoopTrip || s.tripMode) {
        b.P1LcdRi().SetStatus2Bit(P1LcdRiConfigBlock::kStatus2TripMode, true);
        b.MarkTrip(1 * words, 4 * words - 1).MarkTrip(5 * words, 7 * words - 1);
    }
    if (s.loop)
        b.SetWrappedLoop(kLoopPasses, quint16(kLoopRecords * words));
    return b;
}

bool Applies(const Variant& v, const ShapeInfo& s)
{
    if ((s.trip >= 0 || s.tripMode) && !v.trips)
        return false;
    if (s.loop && !v.loops)
        return false;
    return true;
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

struct Row
{
    Variant variant;
    ShapeInfo shape;
};

} // namespace

Q_DECLARE_METATYPE(Row)

class TestRecordShapes : public QObject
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
        void Select(int top, int child = -1)
        {
            tree()->clearSelection();
            QTreeWidgetItem* item = tree()->topLevelItem(top);
            QVERIFY(item);
            if (child >= 0) {
                QVERIFY(item->childCount() > child);
                item = item->child(child);
            }
            item->setSelected(true);
            window.TreeSelectionChanged();
            window.Timer();
        }
        // The logger read off its drive, then shown as the shape asks: a trip selected in the
        // tree, or the window set with the reassessment's edits and saved with "Save and Update
        // Data".
        void Arrange(const Row& row)
        {
            const Variant& v = row.variant;
            const ShapeInfo& s = row.shape;
            Plug(Label(v), FileOf(v, s).Build());
            if (QTest::currentTestFailed())
                return;
            ShowPlugged();
            Select(0, s.trip);
            if (!s.window)
                return;
            // The window of the records the shape shows, counted in the records shown now.
            const int base = s.trip == 0 ? 1 : 0;
            ui->m_actionReassessment->setEnabled(true);
            ui->m_actionReassessment->setChecked(false);
            ui->m_actionReassessment->trigger();
            QVERIFY(ui->m_actionReassessment->isChecked());
            Select(0, s.trip);
            const LoggerEntry& record = records().at(0);
            const QDateTime from = record.m_startTime.addSecs(qint64(s.first - base) * Spacing(v));
            const QDateTime to = record.m_startTime.addSecs(qint64(s.last - base) * Spacing(v));
            ui->m_checkBoxReassessmentStart->setChecked(false);
            ui->m_checkBoxReassessmentStart->click();
            ui->m_dateTimeEditReassessmentStart->setDateTime(from);
            ui->m_checkBoxReassessmentStop->setChecked(false);
            ui->m_checkBoxReassessmentStop->click();
            ui->m_dateTimeEditReassessmentStop->setDateTime(to);
            dialogs.Clear();
            Run("on_m_pushButtonReassessmentUpdateData_clicked");
            QVERIFY2(!ui->m_actionReassessment->isChecked(), "the window is applied");
            window.Timer();
        }
    };

    // The figures a row expects, by hand.
    struct Expect
    {
        QStringList times;   // "hh:mm:ss" of each record shown
        QStringList first;   // the first channel's readings, "-----" for a mark
        QStringList second;  // the second channel's, empty without one
        Figures f1;
        Figures f2;
        QString started;
        QString stopped;
        QString unit1;
        QString unit2;
    };
    static Expect ExpectOf(const Row& row)
    {
        const Variant& v = row.variant;
        const ShapeInfo& s = row.shape;
        Expect e;
        const QDateTime base = Start.addSecs(qint64(s.loop ? kLoopShift : 0) * Spacing(v));
        const auto time = [&](int k) { return base.addSecs(qint64(k) * Spacing(v)).toString(QStringLiteral("hh:mm:ss")); };
        for (int k = s.first; k <= s.last; ++k) {
            e.times << time(k);
            e.first << (k == v.mark ? QStringLiteral("-----") : QString::number(FirstReadings.at(k) + v.offset, 'f', 2));
            if (v.second != Kind::None)
                e.second << QString::number(SecondReadings.at(k) * (v.second == Kind::Light ? 10 : 1) + v.offset2, 'f', 2);
        }
        e.f1 = FirstFigures(s, v);
        if (v.second != Kind::None)
            e.f2 = SecondFigures(s, v);
        e.started = time(s.first);
        e.stopped = time(s.last);
        e.unit1 = Deg + "C";
        e.unit2 = v.second == Kind::Humidity ? QStringLiteral("%") : v.second == Kind::Light ? QStringLiteral("Lux") : Deg + "C";
        (void)time;
        return e;
    }

    // The report table's row of that label: the first logger's value and its second column.
    static QPair<QString, QString> TableRow(const Desk& desk, const QString& label)
    {
        const QTableWidget* t = desk.ui->m_tableWidgetTable;
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0) && t->item(r, 0)->text() == label)
                return { t->item(r, 3) ? t->item(r, 3)->text().trimmed() : QString(),
                         t->item(r, 4) ? t->item(r, 4)->text().trimmed() : QString() };
        return { QStringLiteral("<no row %1>").arg(label), QString() };
    }
    // The Data section's rows: the time, the first value and the second, in order.
    static QList<QStringList> DataRows(const Desk& desk)
    {
        static const QRegularExpression time(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} (\\d\\d:\\d\\d:\\d\\d)$"));
        const QTableWidget* t = desk.ui->m_tableWidgetTable;
        QList<QStringList> rows;
        for (int r = 0; r < t->rowCount(); ++r) {
            bool numbered = false;
            if (!t->item(r, 0) || !t->item(r, 2) || !t->item(r, 3))
                continue;
            t->item(r, 0)->text().toInt(&numbered);
            const QRegularExpressionMatch m = time.match(t->item(r, 2)->text());
            if (numbered && m.hasMatch())
                rows.append({ m.captured(1), t->item(r, 3)->text().trimmed(),
                              t->item(r, 4) ? t->item(r, 4)->text().trimmed() : QString() });
        }
        return rows;
    }
    static QString Signed(const QString& figure) { return figure.startsWith('-') ? figure : "+" + figure; }
    static QString Day(const QString& time) { return "05/03/24 " + time; }
    // The readings a record shows, each as its two-decimal text ("-----" for a mark).
    static QStringList Shown(const LoggerEntry& record, int channel, const Variant& v)
    {
        QStringList texts;
        for (const double value : record.m_values.value(channel))
            texts << (channel == 0 && v.mark >= 0 && value == -50.0 ? QStringLiteral("-----") : QString::number(value, 'f', 2));
        return texts;
    }
    static QStringList ShownTimes(const LoggerEntry& record)
    {
        QStringList texts;
        for (const double t : record.m_times.value(0))
            texts << QDateTime::fromSecsSinceEpoch(qint64(t)).toString(QStringLiteral("hh:mm:ss"));
        return texts;
    }

private slots:
    void init() { TestEnv::StartDeskTest(Now); }
    void cleanup() { CClock::Reset(); }

    void surfaces_data()
    {
        QTest::addColumn<Row>("row");
        for (const Variant& v : Variants)
            for (const ShapeInfo& s : Shapes)
                if (Applies(v, s))
                    QTest::newRow(qPrintable(v.name + ", " + s.name)) << Row { v, s };
    }
    void surfaces()
    {
        QFETCH(Row, row);
        const Variant& v = row.variant;
        Desk desk;
        desk.Arrange(row);
        if (QTest::currentTestFailed())
            return;
        const Expect e = ExpectOf(row);
        const bool two = v.second != Kind::None;
        {
            // The record: every channel's readings of the shape, at their times.
            const LoggerEntry& record = desk.records().at(0);
            QCOMPARE(ShownTimes(record), e.times);
            QCOMPARE(Shown(record, 0, v), e.first);
            if (two)
                QCOMPARE(Shown(record, 1, v), e.second);
            QCOMPARE(record.m_startTime.toString(QStringLiteral("hh:mm:ss")), e.started);
        }

        // The summary report.
        {
            desk.Run("on_m_actionSavePdfFile_triggered");
            const QString path = desk.Newest(QStringLiteral("*.pdf"));
            QVERIFY(!path.isEmpty());
            const QString page = PdfProbe::Text(path, 1, 1);
            const QStringList phrases {
                "Maximum Temperature: " + Signed(e.f1.maximum) + e.unit1,
                "Minimum Temperature: " + Signed(e.f1.minimum) + e.unit1,
                "Average Temperature: " + Signed(e.f1.average) + e.unit1,
                "Total Records: " + QString::number(e.times.size()),
                "Started Time: " + Day(e.started),
                "Stopped Time: " + Day(e.stopped),
            };
            for (const QString& phrase : phrases)
                QVERIFY2(PdfProbe::ContainsPhrase(page, phrase), qPrintable(phrase + "\n" + page));
            // The second channel's page: humidity, or the ambient temperature.
            const QString all = PdfProbe::Text(path);
            QStringList second;
            if (v.second == Kind::Humidity)
                second = QStringList { "Maximum Humidity: " + Signed(e.f2.maximum) + "%", "Minimum Humidity: " + Signed(e.f2.minimum) + "%",
                                       "Average Humidity: " + Signed(e.f2.average) + "%" };
            else if (v.second == Kind::Temperature && v.model == Model::P1Ri)
                second = QStringList { "Maximum Temperature: " + Signed(e.f2.maximum) + e.unit2, "Minimum Temperature: " + Signed(e.f2.minimum) + e.unit2,
                                       "Average Temperature: " + Signed(e.f2.average) + e.unit2 };
            for (const QString& phrase : second)
                QVERIFY2(PdfProbe::ContainsPhrase(all, phrase), qPrintable(phrase + "\n" + all));
            // Every axis label reads as a number.
            QVERIFY2(!all.contains(QLatin1String("+-")), qPrintable(all));
            // The listing: a line a record, at its time, with the readings of its channels (the
            // report lists no light).
            for (int k = 0; k < e.times.size(); ++k) {
                QString line = e.times.at(k) + " " + e.first.at(k);
                if (two && v.second != Kind::Light)
                    line += " " + e.second.at(k);
                QVERIFY2(PdfProbe::ContainsPhrase(all, line), qPrintable(line + "\n" + all));
            }
        }

        // The graph's labels, and the same labels wherever the mouse goes.
        const auto labels = [&]() -> QStringList {
            const CPlot* graph = desk.graph();
            if (!graph || !graph->m_maxText || !graph->m_minText || !graph->m_avgText)
                return { QStringLiteral("<no labels>") };
            return { graph->m_maxText->text(), graph->m_minText->text(), graph->m_avgText->text() };
        };
        const QStringList expectedLabels {
            "Max:" + e.times.at(e.f1.maximumRecord - row.shape.first) + " " + e.f1.maximum + e.unit1,
            "Min:" + e.times.at(e.f1.minimumRecord - row.shape.first) + " " + e.f1.minimum + e.unit1,
            "Avg: " + e.f1.average + e.unit1,
        };
        QCOMPARE(labels(), expectedLabels);
        {
            QCustomPlot* plot = desk.plot();
            const QRect area = plot->axisRect()->rect();
            const LoggerEntry& record = desk.records().at(0);
            // The y axis holds every reading it draws.
            const QCPRange range = plot->yAxis->range();
            for (int c = 0; c < (two ? 2 : 1); ++c)
                for (const double value : record.m_values.at(c))
                    if (!(c == 0 && value == -50.0))
                        QVERIFY2(range.contains(value), qPrintable(QStringLiteral("%1 outside %2..%3").arg(value).arg(range.lower).arg(range.upper)));
            const double y = plot->yAxis->coordToPixel(FirstReadings.at(row.shape.first) + v.offset);
            for (int k = 0; k < 25; ++k) {
                const QPoint at(area.left() + 1 + k * (area.width() - 2) / 24, int(y));
                QMouseEvent move(QEvent::MouseMove, QPointF(at), plot->mapToGlobal(QPointF(at)), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(plot, &move);
                QVERIFY2(labels() == expectedLabels, qPrintable(QString::number(k) + ": " + labels().join(" | ")));
            }
            // At each record's reading of the first channel the tracer shows that channel: the
            // time of the pixel (at most a spacing before the record's) and the reading there,
            // between its neighbours' (the tracer draws the curve between them); a mark shows
            // nothing.
            static const QRegularExpression shownText(QStringLiteral("(\\d\\d:\\d\\d:\\d\\d): (-?\\d+\\.\\d\\d)\u00b0C"));
            for (int k = 0; k < e.times.size(); ++k) {
                const double key = record.m_times.at(0).at(k);
                const double value = record.m_values.at(0).at(k);
                const bool mark = e.first.at(k) == QLatin1String("-----");
                QPoint at(int(plot->xAxis->coordToPixel(key)), int(plot->yAxis->coordToPixel(mark ? 13 : value)));
                at.setX(qBound(area.left() + 1, at.x(), area.right() - 1));
                at.setY(qBound(area.top() + 1, at.y(), area.bottom() - 1));
                QMouseEvent move(QEvent::MouseMove, QPointF(at), plot->mapToGlobal(QPointF(at)), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(plot, &move);
                const CPlot* graph = desk.graph();
                QVERIFY(graph && graph->m_tracerText);
                const QString text = graph->m_tracerText->text();
                // A mark has no reading to show; the pixel may lie a second before the record,
                // and next to a mark the curve has its gap: nothing shown there either.
                if (mark) {
                    QVERIFY2(!graph->m_tracerText->visible(), qPrintable(text));
                    continue;
                }
                if (!graph->m_tracerText->visible()) {
                    QVERIFY2(k > 0 && e.first.at(k - 1) == QLatin1String("-----"), qPrintable(text));
                    continue;
                }
                const QRegularExpressionMatch m = shownText.match(text);
                QVERIFY2(m.hasMatch(), qPrintable(text));
                const QTime shownTime = QTime::fromString(m.captured(1), QStringLiteral("hh:mm:ss"));
                const QTime recordTime = QTime::fromString(e.times.at(k), QStringLiteral("hh:mm:ss"));
                QVERIFY2(qAbs(shownTime.secsTo(recordTime)) < Spacing(v), qPrintable(e.times.at(k) + " / " + text));
                double low = value, high = value;
                for (int j = qMax(k - 1, 0); j <= qMin<int>(k + 1, e.times.size() - 1); ++j)
                    if (e.first.at(j) != QLatin1String("-----")) {
                        low = qMin(low, record.m_values.at(0).at(j));
                        high = qMax(high, record.m_values.at(0).at(j));
                    }
                const double shownValue = m.captured(2).toDouble();
                QVERIFY2(shownValue >= low - 0.005 && shownValue <= high + 0.005, qPrintable(e.first.at(k) + " / " + text));
            }
        }

        // The statistics table beside the graph.
        {
            const QTableWidget* t = desk.ui->m_tableWidgetMultiStat;
            QCOMPARE(t->rowCount(), 1);
            QStringList cells;
            for (int column = 1; column < t->columnCount(); ++column)
                cells << (t->item(0, column) ? t->item(0, column)->text() : QString());
            QCOMPARE(cells.mid(0, 3), (QStringList { e.f1.maximum, e.f1.minimum, e.f1.average }));
            // The box logger's table lists its first channel only.
            if (two && v.model != Model::Tuvo)
                QCOMPARE(cells.mid(4, 3), (QStringList { e.f2.maximum, e.f2.minimum, e.f2.average }));
        }

        // The report table and its listing.
        desk.window.FillDataTable();
        QCOMPARE(TableRow(desk, "Maximum Temperature:").first, Signed(e.f1.maximum) + e.unit1);
        QCOMPARE(TableRow(desk, "Minimum Temperature:").first, Signed(e.f1.minimum) + e.unit1);
        QCOMPARE(TableRow(desk, "Average Temperature:").first, Signed(e.f1.average) + e.unit1);
        // The box logger's Summary lists its first channel only.
        if (two && v.model != Model::Tuvo) {
            QCOMPARE(TableRow(desk, "Maximum Temperature:").second, Signed(e.f2.maximum) + e.unit2);
            QCOMPARE(TableRow(desk, "Minimum Temperature:").second, Signed(e.f2.minimum) + e.unit2);
            QCOMPARE(TableRow(desk, "Average Temperature:").second, Signed(e.f2.average) + e.unit2);
        }
        QCOMPARE(TableRow(desk, "Total Records:").first, QString::number(e.times.size()));
        QCOMPARE(TableRow(desk, "Started Time:").first, Day(e.started));
        QCOMPARE(TableRow(desk, "Stopped Time:").first, Day(e.stopped));
        {
            const QList<QStringList> rows = DataRows(desk);
            QStringList times, first, second;
            for (const QStringList& r : rows) {
                times << r.at(0);
                first << r.at(1);
                second << r.at(2);
            }
            QCOMPARE(times, e.times);
            QCOMPARE(first, e.first);
            if (two) {
                QStringList expected = e.second;
                if (v.second == Kind::Light)
                    for (QString& text : expected)
                        text.chop(3); // light counts are listed whole
                QCOMPARE(second, expected);
            }
        }

        // The TXT and CSV exports: a line a record at its time with every channel's reading.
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
            QCOMPARE(samples.size(), e.times.size());
            for (int k = 0; k < samples.size(); ++k) {
                const QString& line = samples.at(k);
                QVERIFY2(line.contains(e.times.at(k)), qPrintable(line));
                if (e.first.at(k) != QLatin1String("-----"))
                    QVERIFY2(line.contains(e.first.at(k)), qPrintable(e.first.at(k) + " / " + line));
                if (two)
                    QVERIFY2(line.contains(QString::number(e.second.at(k).toDouble(), 'f', v.second == Kind::Light ? 0 : 2)),
                             qPrintable(e.second.at(k) + " / " + line));
            }
        }

        // A copy saved from the window reopens as it was shown: the same readings of every
        // channel at the same times, the same figures.
        {
            desk.Run("on_m_actionSave_triggered");
            const QString copy = desk.Newest(QStringLiteral("*.pmd"));
            QVERIFY(!copy.isEmpty());
            desk.Open({ copy });
            QCOMPARE(desk.records().size(), 2);
            desk.Select(1);
            const LoggerEntry& reopened = desk.records().at(1);
            QCOMPARE(ShownTimes(reopened), e.times);
            QCOMPARE(Shown(reopened, 0, v), e.first);
            if (two)
                QCOMPARE(Shown(reopened, 1, v), e.second);
            QCOMPARE(reopened.m_startTime.toString(QStringLiteral("hh:mm:ss")), e.started);
            QCOMPARE(labels(), expectedLabels);
        }

        // Several loggers (the p1LcdRi family's report): the row of the shape's figures and the
        // spots of its readings at their times.
        if (v.model == Model::P1LcdRi) {
            CDataFileBuilder other(Model::P1LcdRi, QStringLiteral("p1LcdRi"));
            other.SetSerial(QStringLiteral("O0000002")).SetRecStart(Start).SetInterval(60).SetValues({ 14.50, 14.75 });
            desk.window.LoadFiles({ desk.File(QStringLiteral("other.pmd"), other) });
            desk.window.UpdateWindow();
            desk.window.m_requestRefresh = false;
            desk.window.m_requestAutoSave = false;
            desk.tree()->clearSelection();
            desk.tree()->topLevelItem(0)->setSelected(true);
            if (row.shape.trip >= 0 && desk.tree()->topLevelItem(0)->childCount() > row.shape.trip) {
                desk.tree()->topLevelItem(0)->setSelected(false);
                desk.tree()->topLevelItem(0)->child(row.shape.trip)->setSelected(true);
            }
            desk.tree()->topLevelItem(desk.tree()->topLevelItemCount() - 1)->setSelected(true);
            desk.window.TreeSelectionChanged();
            QCOMPARE(desk.app()->m_selection.size(), 2);
            desk.settings().pdfstatus = 0x04;
            desk.Run("on_m_actionSavePdfFile_triggered");
            desk.settings().pdfstatus = 0;
            const QString path = desk.Newest(QStringLiteral("*.pdf"));
            const QString text = PdfProbe::Text(path);
            const QString statistics = "S0000001 " + e.f1.maximum + " " + e.f1.minimum + " " + e.f1.average;
            QVERIFY2(PdfProbe::ContainsPhrase(text, statistics), qPrintable(statistics + "\n" + text));
            const QString hot = "Highest: S0000001 " + Signed(e.f1.maximum) + e.unit1 + " 05-Mar-2024 "
                + e.times.at(e.f1.maximumRecord - row.shape.first);
            QVERIFY2(PdfProbe::ContainsPhrase(text, hot), qPrintable(hot + "\n" + text));
            const QString cold = "Lowest: S0000001 " + Signed(e.f1.minimum) + e.unit1 + " 05-Mar-2024 "
                + e.times.at(e.f1.minimumRecord - row.shape.first);
            QVERIFY2(PdfProbe::ContainsPhrase(text, cold), qPrintable(cold + "\n" + text));
        }
    }

    // A probe's readings above the range its name gives (a "T1" probe's file says 130 degrees,
    // its readings 120 to 122): the screen axis holds them, and the copy saved from the window
    // opens with the axis of the file.
    void probeAxisOfACopy()
    {
        Desk desk;
        CDataFileBuilder b(Model::P1LcdRi, QStringLiteral("p1LcdRiT1"));
        b.SetSerial(QStringLiteral("T0000001")).SetRecStart(Start).SetInterval(60).SetVersion(1, 0x19);
        b.P1LcdRi().Channel().SetRangeMax(130);
        b.SetValues({ 120.00, 121.00, 122.00 });
        desk.Open({ desk.File(QStringLiteral("probe.pmd"), b) });
        const QCPRange file = desk.plot()->yAxis->range();
        QVERIFY2(file.lower <= -40 && file.upper >= 122, qPrintable(QStringLiteral("%1..%2").arg(file.lower).arg(file.upper)));
        desk.Run("on_m_actionSave_triggered");
        const QString copy = desk.Newest(QStringLiteral("*.pmd"));
        QVERIFY(!copy.isEmpty());
        desk.Open({ copy });
        desk.Select(1);
        const QCPRange reopened = desk.plot()->yAxis->range();
        QCOMPARE(reopened.lower, file.lower);
        QCOMPARE(reopened.upper, file.upper);
    }

    // Raw-data mode: the logger stores its words unconverted, and every bit of each is shown:
    // the listing and the exports list the words, the statistics table, the Summary and the
    // summary report their figures (counts, no unit). Words above 0x3FFF and 0x7FFF are there to
    // lose their top bits.
    void rawDataEveryBit_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("second");
        QTest::newRow("p1Lcd") << int(Model::P1Lcd) << "p1Lcd" << false;
        QTest::newRow("p1LcdRi") << int(Model::P1LcdRi) << "p1LcdRi" << false;
        QTest::newRow("p1LcdRi with humidity") << int(Model::P1LcdRi) << "p1LcdRiH" << true;
        QTest::newRow("p1Ri") << int(Model::P1Ri) << "p1Ri" << false;
        QTest::newRow("p1RiH") << int(Model::P1Ri) << "p1RiH" << true;
        QTest::newRow("p1HT") << int(Model::P1Ri) << "p1HT" << true;
    }
    void rawDataEveryBit()
    {
        QFETCH(int, model);
        QFETCH(QString, device);
        QFETCH(bool, second);
        // Words of the first channel 16385, 40000, 23130 (max 40000, min 16385, avg 26505.00);
        // of the second 24576, 32768, 20000 (max 32768, min 20000, avg 25781.33).
        const QList<double> first { 16385, 40000, 23130 };
        const QList<double> other { 24576, 32768, 20000 };
        CDataFileBuilder b { Model(model), device };
        b.SetSerial(QStringLiteral("R0000001")).SetRecStart(Start).SetInterval(60);
        if (device == QLatin1String("p1HT"))
            b.P1Ri().SetStatusBit(P1RiConfigBlock::kStatusIntTemp, false);
        switch (Model(model)) {
        case Model::P1Lcd: b.P1Lcd().Channel().SetStatusFlags(ChannelConfigBlock::kStatusRawData, true); break;
        case Model::P1LcdRi: b.P1LcdRi().Channel().SetStatusFlags(ChannelConfigBlock::kStatusRawData, true); break;
        case Model::P1Ri: b.P1Ri().Channel().SetStatusFlags(ChannelConfigBlock::kStatusRawData, true); break;
        case Model::Tuvo: break;
        }
        QList<double> words;
        for (int k = 0; k < first.size(); ++k) {
            words << first.at(k);
            if (second)
                words << other.at(k);
        }
        b.SetValues(words);
        b.SetRecStop(Start.addSecs(120));
        Desk desk;
        desk.Plug(Label(Variant { {}, Model(model) }), b.Build());
        if (QTest::currentTestFailed())
            return;
        desk.window.UpdateWindow();
        desk.window.m_requestRefresh = false;
        desk.window.m_requestAutoSave = false;
        desk.Select(0);

        desk.window.FillDataTable();
        const QList<QStringList> rows = DataRows(desk);
        QCOMPARE(rows.size(), 3);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(rows.at(k).at(1), QString::number(first.at(k)));
            if (second)
                QCOMPARE(rows.at(k).at(2), QString::number(other.at(k)));
        }
        QCOMPARE(TableRow(desk, "Maximum Temperature:").first, QStringLiteral("+40000.00"));
        QCOMPARE(TableRow(desk, "Minimum Temperature:").first, QStringLiteral("+16385.00"));
        QCOMPARE(TableRow(desk, "Average Temperature:").first, QStringLiteral("+26505.00"));
        if (second)
            QCOMPARE(TableRow(desk, "Maximum Temperature:").second, QStringLiteral("+32768.00"));
        const QTableWidget* t = desk.ui->m_tableWidgetMultiStat;
        QCOMPARE(t->item(0, 1) ? t->item(0, 1)->text() : QString(), QStringLiteral("40000.00"));

        desk.Run("on_m_actionSavePdfFile_triggered");
        const QString page = PdfProbe::Text(desk.Newest(QStringLiteral("*.pdf")), 1, 1);
        for (const QString& phrase : { QStringLiteral("Maximum Temperature: +40000.00"),
                                       QStringLiteral("Minimum Temperature: +16385.00"),
                                       QStringLiteral("Average Temperature: +26505.00") })
            QVERIFY2(PdfProbe::ContainsPhrase(page, phrase), qPrintable(phrase + "\n" + page));
        QVERIFY2(!page.contains(QStringLiteral("40000.00") + Deg), qPrintable(page));
    }
};

QTEST_MAIN(TestRecordShapes)
#include "tst_recordshapes.moc"
