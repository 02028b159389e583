// Steps of the window that may run long on full loggers, each measured on its own in the window
// that runs it: the summary report of one full logger with its data pages (what the batch PDF
// writes per selected logger, and Save PDF for one), "Save All Files" over full loggers, the
// automatic saving after a download (copy, text, CSV, PDF and picture), and the calibration merge
// of a full temperature run with a full humidity run. The closing figure of each is compared
// with about a second, the longest the window may stand still.
#include "calibration/calibrationmerge.h"
#include "app/cmainapp.h"
#include "settings/settingsrules.h"
#include "mainwindow/widgets/mainwindow.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "pdf/cpdf.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/stallprobe.h"

#include "benchmarks/benchmarkmain.h"
#include "benchmarks/windowdesk.h"

#include <QApplication>
#include <QTreeWidget>

#include <qcustomplot.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <memory>

namespace {

using namespace WindowBench;

void SummaryReport(benchmark::State& state, Model model, const QString& deviceName)
{
    Desk desk({ { model, deviceName } });
    CMainApp& app = *desk.window.App();
    const QString path = desk.home.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        CPdf pdf(&app);
        if (pdf.WriteSummaryReport(app.m_loggers, 0, path) != CPdf::SummaryRefusal::None)
            state.SkipWithError("not saved");
    }
}
BENCHMARK_CAPTURE(SummaryReport, p1Lcd, Model::P1Lcd, QStringLiteral("p1Lcd"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SummaryReport, p1LcdRiH, Model::P1LcdRi, QStringLiteral("p1LcdRiH"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SummaryReport, p1RiH, Model::P1Ri, QStringLiteral("p1RiH"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SummaryReport, Tuvo, Model::Tuvo, QStringLiteral("Tuvo"))->Unit(benchmark::kMillisecond);

// "Save All Files" of the debug page over four full loggers: each made current and saved.
void SaveAllFiles(benchmark::State& state)
{
    Desk desk({ { Model::P1Lcd, QStringLiteral("p1Lcd") },
                { Model::P1LcdRi, QStringLiteral("p1LcdRiH") },
                { Model::P1Ri, QStringLiteral("p1RiH") },
                { Model::Tuvo, QStringLiteral("Tuvo") } });
    for (auto _ : state) {
        if (!QMetaObject::invokeMethod(&desk.window, "on_m_pushButtonDebugSaveAllFiles_clicked"))
            state.SkipWithError("no slot");
    }
}
BENCHMARK(SaveAllFiles)->Unit(benchmark::kMillisecond);

// The automatic saving after a full logger was read: its copy, text and CSV exports, report and
// graph picture.
void AutoSave(benchmark::State& state)
{
    Desk desk({ { Model::P1LcdRi, QStringLiteral("p1LcdRiH") } });
    CMainApp& app = *desk.window.App();
    using namespace SettingsRules;
    app.m_settings.automtion = AutoSavePmd | AutoSaveTxt | AutoSaveCsv | AutoSavePdf | AutoSaveJpg | AutoDateTimeInName;
    for (auto _ : state)
        app.AutoSave();
}
BENCHMARK(AutoSave)->Unit(benchmark::kMillisecond);

// The merge of a full temperature run with a full humidity run: the data files and the text
// exports of one logger each.
void CalibrationMergeRun(benchmark::State& state)
{
    QTemporaryDir temp;
    QTemporaryDir hum;
    QTemporaryDir target;
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    };
    QByteArray text;
    for (int i = 0; i < 65535; ++i)
        text += QByteArray::number(i + 1) + "\t05/03/2024\t10:00:00\t" + QByteArray::number(20.0 + i % 100 / 100.0, 'f', 2)
            + "\r\n";
    const QString tempData = temp.filePath(QStringLiteral("R1_temp.pmd"));
    const QString humData = hum.filePath(QStringLiteral("R1_hum.pmd"));
    write(tempData, FullFile(Model::P1LcdRi, QStringLiteral("p1LcdRiH"), QStringLiteral("B1")));
    write(humData, FullFile(Model::P1LcdRi, QStringLiteral("p1LcdRiH"), QStringLiteral("B1")));
    const QString tempText = temp.filePath(QStringLiteral("R1_temp.txt"));
    const QString humText = hum.filePath(QStringLiteral("R1_hum.txt"));
    write(tempText, text);
    write(humText, text);
    for (auto _ : state) {
        if (CalibrationMerge::MergeDataFiles(tempData, humData, target.path()).isEmpty()
            || !CalibrationMerge::MergeTextFiles(tempText, humText, target.path()))
            state.SkipWithError("not merged");
    }
}
BENCHMARK(CalibrationMergeRun)->Unit(benchmark::kMillisecond);

// The multi-selection report of many p1LcdRi humidity loggers of 2,000 records each, with its
// data pages, asked for in the window and run by the window's own event loop until both files
// are written: the longest the window's thread went without turning its loop ("stall_ms", in
// its processor time, measured by a probe in the loop; "stall_wall_ms" in wall time), the whole
// run, and the process's peak memory (run one size alone for its own peak; the difference
// between two sizes over their difference in loggers is the memory a logger costs).
void MultiSelectionInWindow(benchmark::State& state)
{
    const int loggers = int(state.range(0));
    QList<QByteArray> files;
    for (int i = 0; i < loggers; ++i)
        files << Recording(Model::P1LcdRi, QStringLiteral("p1LcdRiH"), QStringLiteral("M%1").arg(100000 + i), 4000);
    Desk desk(files);
    CMainApp& app = *desk.window.App();
    app.m_selection.clear();
    for (int i = 0; i < loggers; ++i)
        app.m_selection << i;
    app.m_currentIndex = 0;
    StallProbe probe;
    double stall = 0;
    double stallWall = 0;
    for (auto _ : state) {
        probe.Start();
        if (!QMetaObject::invokeMethod(&desk.window, "on_m_actionSavePdfFile_triggered"))
            state.SkipWithError("no slot");
        if (!desk.window.LongWorkRunning())
            state.SkipWithError("the report did not run as long work");
        if (!probe.RunUntil([&] { return !desk.window.LongWorkRunning() && !desk.window.FastTimerRunning(); }, 600000))
            state.SkipWithError("the report did not end");
        probe.Stop();
        stall = std::max(stall, probe.Longest());
        stallWall = std::max(stallWall, probe.LongestWall());
    }
    if (!desk.dialogs.messages.isEmpty())
        state.SkipWithError("a message was shown");
    state.counters["stall_ms"] = stall;
    state.counters["stall_wall_ms"] = stallWall;
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(MultiSelectionInWindow)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

// Selecting all of many open p1LcdRi humidity files (2,000 records each) in the logger tree, as
// Ctrl+A does, until the window has shown them: the selection's handling and every deferred step
// it raises, run by the window's own event loop. "stall_ms" is the longest the window's thread
// went without turning its loop (a probe in the loop measures it), in the thread's processor
// time: the most the window stood still between two steps of its progress ("stall_wall_ms" in
// wall time, which a busy machine stretches). The "graphs" counter is how often the graph was built
// for it.
void SelectAllFiles(benchmark::State& state)
{
    const int count = int(state.range(0));
    QList<QByteArray> files;
    for (int i = 0; i < count; ++i)
        files << Recording(Model::P1LcdRi, QStringLiteral("p1LcdRiH"), QStringLiteral("F%1").arg(100000 + i), 4000);
    Desk desk(files);
    Ui_MainWindow* ui = desk.window.Form();
    desk.window.show();
    QCoreApplication::processEvents();
    int graphs = 0;
    QObject::connect(ui->m_widgetGraph, &QCustomPlot::beforeReplot, [&] { ++graphs; });
    const auto settled = [&] { return !desk.window.FastTimerRunning() && !desk.window.GraphBuilding(); };
    StallProbe probe;
    double stall = 0;
    double stallWall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ui->m_treeWidgetLogger->clearSelection();
        probe.RunUntil(settled);
        graphs = 0;
        state.ResumeTiming();
        probe.Start();
        ui->m_treeWidgetLogger->selectAll();
        if (!probe.RunUntil(settled))
            state.SkipWithError("the window did not settle");
        probe.Stop();
        stall = std::max(stall, probe.Longest());
        stallWall = std::max(stallWall, probe.LongestWall());
    }
    state.counters["graphs"] = graphs;
    state.counters["selected"] = double(desk.window.App()->m_selection.size());
    state.counters["stall_ms"] = stall;
    state.counters["stall_wall_ms"] = stallWall;
}
BENCHMARK(SelectAllFiles)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // The window's settings and files stay in a folder of the run's own.
    QTemporaryDir settings;
    PrepareEnvironment(settings);
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
