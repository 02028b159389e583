// The graph of ten full loggers (65,536 samples each) on a 1000 x 600 plot: building it with
// its replot, and a replot alone, each beside a bare plot widget given the same graphs and data.
// A mouse move over the graph of the largest file of each model in the window, with the paint
// it causes, beside a bare plot widget moving its tracer.
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "benchmarks/benchmarkmain.h"
#include "benchmarks/windowdesk.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "presentation/widgets/cplot.h"
#include "presentation/widgets/ctable.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTableWidget>

#include <cmath>
#include <memory>

namespace {

constexpr int kLoggers = 10;
constexpr int kSamples = 65536;

QList<LoggerEntry> MakeLoggers()
{
    QList<LoggerEntry> loggers;
    const double start = double(QDateTime(QDate(2024, 5, 1), QTime(0, 0)).toSecsSinceEpoch());
    for (int i = 0; i < kLoggers; ++i) {
        LoggerEntry e;
        e.m_modelCode = 17;
        e.m_deviceName = QStringLiteral("p1Lcd");
        e.m_description = QStringLiteral("Logger %1").arg(i);
        e.m_interval = 60;
        QList<double> times;
        QList<double> values;
        times.reserve(kSamples);
        values.reserve(kSamples);
        for (int k = 0; k < kSamples; ++k) {
            times.append(start + 60.0 * k);
            // A daily cycle with some noise, a few degrees apart per logger.
            values.append(4.0 + i + 3.0 * std::sin(k * 2 * M_PI / 1440.0) + 0.2 * std::sin(k * 0.37));
        }
        e.m_times = { times };
        e.m_values = { values };
        e.m_channelPresent[0] = true;
        e.m_channelCount = 1;
        e.m_recordCount = kSamples;
        e.m_rangeLow = -40;
        e.m_rangeHigh = 85;
        loggers.append(e);
    }
    return loggers;
}

AppSettings MakeSettings()
{
    AppSettings s;
    s.backgroundColor = Qt::white;
    s.curveColor = Qt::blue;
    s.curveWidth = 1;
    s.textColor = Qt::black;
    s.textSize = 9;
    s.gridColor = Qt::lightGray;
    s.gridWidth = 1;
    s.alarmStyle = 1;
    s.showLegends = true;
    return s;
}

std::unique_ptr<QCustomPlot> MakeWidget()
{
    auto widget = std::make_unique<QCustomPlot>();
    widget->resize(1000, 600);
    widget->show();
    QApplication::processEvents();
    return widget;
}

// What a plain client of the plot widget does with the same data.
void BareBuild(QCustomPlot& widget, const QList<LoggerEntry>& loggers, bool sorted)
{
    widget.clearGraphs();
    for (int i = 0; i < loggers.size(); ++i) {
        QCPGraph* graph = widget.addGraph();
        graph->setPen(QPen(QColor(Qt::GlobalColor(Qt::red + i)), 1));
        graph->setName(loggers.at(i).m_description);
        graph->setData(loggers.at(i).m_times.at(0), loggers.at(i).m_values.at(0), sorted);
    }
    widget.xAxis->setTicker(QSharedPointer<QCPAxisTickerDateTime>(new QCPAxisTickerDateTime));
    // The ranges the graph sets for these loggers, so both draw the same picture.
    widget.xAxis->setRange(loggers.first().m_times.at(0).first(), loggers.first().m_times.at(0).last());
    widget.yAxis->setRange(-40.001, 85.001);
    widget.legend->setVisible(true);
    widget.replot();
}

// The ten loggers, all selected, drawn by the graph on their own widget.
struct GraphBench
{
    const QList<LoggerEntry> loggers = MakeLoggers();
    QList<int> selection;
    AppSettings settings = MakeSettings();
    std::unique_ptr<QCustomPlot> widget = MakeWidget();
    CPlot plot;

    GraphBench()
    {
        for (int i = 0; i < kLoggers; ++i)
            selection.append(i);
    }
    void Build() { plot.BuildPlot(&loggers, &selection, widget.get(), settings, true, false); }
};

void BM_BuildPlot(benchmark::State& state)
{
    GraphBench bench;
    bench.Build(); // the first build loads fonts and fills glyph caches
    for (auto _ : state)
        bench.Build();
    state.SetItemsProcessed(state.iterations() * kLoggers * kSamples);
}
BENCHMARK(BM_BuildPlot)->Unit(benchmark::kMillisecond);

void BM_BareBuild(benchmark::State& state)
{
    const QList<LoggerEntry> loggers = MakeLoggers();
    auto widget = MakeWidget();
    const bool sorted = state.range(0) != 0;
    BareBuild(*widget, loggers, sorted);
    for (auto _ : state)
        BareBuild(*widget, loggers, sorted);
    state.SetItemsProcessed(state.iterations() * kLoggers * kSamples);
}
BENCHMARK(BM_BareBuild)->ArgName("sorted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Replot(benchmark::State& state)
{
    GraphBench bench;
    bench.Build();
    for (auto _ : state)
        bench.widget->replot();
}
BENCHMARK(BM_Replot)->Unit(benchmark::kMillisecond);

void BM_BareReplot(benchmark::State& state)
{
    const QList<LoggerEntry> loggers = MakeLoggers();
    auto widget = MakeWidget();
    BareBuild(*widget, loggers, true);
    for (auto _ : state)
        widget->replot();
}
BENCHMARK(BM_BareReplot)->Unit(benchmark::kMillisecond);

// One mouse move over the ten loggers: the tracer with its text and the statistics table beside
// the graph. With "nearestChanges" the moves alternate between two heights so that the nearest
// curve changes every time, which also recomputes the visible range's statistics of every
// logger (the worst case); otherwise the mouse stays over one curve. The tracer only queues its
// replot; compare with BM_Replot for the drawing itself.
void BM_MouseMove(benchmark::State& state)
{
    QList<LoggerEntry> loggers = MakeLoggers();
    QList<int> selection;
    for (int i = 0; i < kLoggers; ++i)
        selection.append(i);
    AppSettings settings = MakeSettings();
    settings.showStatisticsTable = true;
    auto widget = MakeWidget();
    CPlot plot;
    plot.BuildPlot(&loggers, &selection, widget.get(), settings, true, false);
    widget->replot();
    QTableWidget table;
    CTable statistics(&settings, &loggers);
    const QRect area = widget->axisRect()->rect();
    const QPoint low(area.center().x(), int(widget->yAxis->coordToPixel(4.0)));
    const QPoint high = state.range(0) ? QPoint(area.center().x() + 1, int(widget->yAxis->coordToPixel(13.0))) : low;
    bool flip = false;
    for (auto _ : state) {
        plot.ShowTracer(flip ? high : low, widget.get(), &loggers, &selection, settings);
        statistics.FillStatisticsTable(&table, selection);
        flip = !flip;
    }
    QCoreApplication::processEvents(); // the one queued replot
}
BENCHMARK(BM_MouseMove)->ArgName("nearestChanges")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Runs what the move queued (a replot of the whole widget, if it asked for one) and the paint
// of the widget from its buffers; false when no paint came.
bool Painted(QWidget* widget, PaintCounter& counter)
{
    const int before = counter.count;
    QCoreApplication::processEvents();
    if (counter.count == before)
        widget->repaint();
    return counter.count != before;
}

// Two points a few pixels apart in the middle of the axis rectangle, at the height of the curves.
std::pair<QPoint, QPoint> TwoPoints(QCustomPlot* plot)
{
    const QRect area = plot->axisRect()->rect();
    const int y = area.center().y();
    return { QPoint(area.center().x(), y), QPoint(area.center().x() + 7, y + 3) };
}

// The window with the largest file of the model open and its graph shown (1400 x 1000); each
// move goes to the graph widget as the mouse sends it, and the loop waits for its paint.
// "replots" counts the moves measured that drew the whole widget.
void TracerMovePainted(benchmark::State& state, WindowBench::Model model, const QString& deviceName)
{
    WindowBench::Desk desk({ { model, deviceName } });
    Ui_MainWindow* ui = desk.window.Form();
    desk.window.resize(1400, 1000);
    desk.window.show();
    ui->m_tabWidget->setCurrentWidget(ui->m_graph);
    // The mouse stays over the graph page while it moves: the tracer is not taken away between
    // two moves.
    ui->m_graph->setAttribute(Qt::WA_UnderMouse, true);
    QCustomPlot* plot = ui->m_widgetGraph;
    PaintCounter counter(plot);
    plot->replot();
    Painted(plot, counter);
    const auto [a, b] = TwoPoints(plot);
    bool flip = false;
    const auto moveTo = [&](const QPoint& at) {
        QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plot, &move);
        return Painted(plot, counter);
    };
    // The first move makes the tracer and its layer, which the widget draws whole once: the
    // moves measured are the ones after it.
    moveTo(b);
    moveTo(a);
    int replots = 0;
    QObject::connect(plot, &QCustomPlot::beforeReplot, [&] { ++replots; });
    for (auto _ : state) {
        if (!moveTo(flip ? b : a))
            state.SkipWithError("no paint after the move");
        flip = !flip;
    }
    state.counters["samples"] = double(desk.window.App()->m_loggers.value(0).m_values.value(0).size());
    state.counters["replots"] = replots;
}
BENCHMARK_CAPTURE(TracerMovePainted, p1Lcd, WindowBench::Model::P1Lcd, QStringLiteral("p1Lcd"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TracerMovePainted, p1LcdRiH, WindowBench::Model::P1LcdRi, QStringLiteral("p1LcdRiH"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TracerMovePainted, p1RiH, WindowBench::Model::P1Ri, QStringLiteral("p1RiH"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TracerMovePainted, Tuvo, WindowBench::Model::Tuvo, QStringLiteral("Tuvo"))->Unit(benchmark::kMillisecond);

// The bare plot widget of the same size with the record's curves and a tracer: each move puts
// the tracer on the curve at the mouse and replots and paints the whole widget.
void BareTracerMovePainted(benchmark::State& state, WindowBench::Model model, const QString& deviceName)
{
    WindowBench::Desk desk({ { model, deviceName } });
    const LoggerEntry record = desk.window.App()->m_loggers.value(0);
    Ui_MainWindow* ui = desk.window.Form();
    desk.window.resize(1400, 1000);
    desk.window.show();
    ui->m_tabWidget->setCurrentWidget(ui->m_graph);
    QCoreApplication::processEvents();
    const QSize size = ui->m_widgetGraph->size();
    desk.window.hide();
    QCustomPlot bare;
    bare.resize(size);
    bare.show();
    for (int c = 0; c < record.m_values.size(); ++c) {
        QCPGraph* graph = bare.addGraph();
        graph->setPen(QPen(QColor(Qt::GlobalColor(Qt::red + c)), 1));
        graph->setData(record.m_times.value(c), record.m_values.at(c), true);
    }
    bare.rescaleAxes();
    auto* tracer = new QCPItemTracer(&bare);
    tracer->setGraph(bare.graph(0));
    tracer->setStyle(QCPItemTracer::tsCircle);
    tracer->setSize(10);
    auto* text = new QCPItemText(&bare);
    text->position->setType(QCPItemPosition::ptAbsolute);
    PaintCounter counter(&bare);
    bare.replot();
    Painted(&bare, counter);
    const auto [a, b] = TwoPoints(&bare);
    bool flip = false;
    for (int warm = 0; warm < 2; ++warm) {
        bare.replot(QCustomPlot::rpQueuedReplot);
        Painted(&bare, counter);
    }
    for (auto _ : state) {
        const QPoint at = flip ? b : a;
        tracer->setGraphKey(bare.xAxis->pixelToCoord(at.x()));
        tracer->updatePosition();
        text->position->setCoords(at.x(), at.y() - 46);
        text->setText(QString::number(tracer->position->value(), 'f', 2));
        bare.replot(QCustomPlot::rpQueuedReplot);
        if (!Painted(&bare, counter))
            state.SkipWithError("no paint after the move");
        flip = !flip;
    }
}
BENCHMARK_CAPTURE(BareTracerMovePainted, p1Lcd, WindowBench::Model::P1Lcd, QStringLiteral("p1Lcd"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareTracerMovePainted, p1LcdRiH, WindowBench::Model::P1LcdRi, QStringLiteral("p1LcdRiH"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareTracerMovePainted, p1RiH, WindowBench::Model::P1Ri, QStringLiteral("p1RiH"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BareTracerMovePainted, Tuvo, WindowBench::Model::Tuvo, QStringLiteral("Tuvo"))->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir settings;
    WindowBench::PrepareEnvironment(settings);
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
