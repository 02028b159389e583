// The graph of ten full loggers (65,536 samples each) on a 1000 x 600 plot: building it with
// its replot, and a replot alone, each beside a bare plot widget given the same graphs and data.
#include "app/settings/appsettings.h"
#include "app/loggerentry.h"
#include "presentation/widgets/cplot.h"
#include "presentation/widgets/ctable.h"

#include <benchmark/benchmark.h>

#include <QApplication>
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

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
