// The idle cost of the program: one tick of the application's one-second loop with nothing
// plugged in, while 20 volumes are mounted (simulated, the machine's own volumes left out).
#include "app/cmainapp.h"
#include "platform/cdriveprovider.h"

#include "benchmarkmain.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {
void IdleTick(benchmark::State& state)
{
    QTemporaryDir dir;
    CDriveProvider::SetSystemDrivesEnabled(false);
    CDriveProvider::ClearSimulatedDrives();
    const int volumes = int(state.range(0));
    for (int i = 0; i < volumes; ++i) {
        const QString root = dir.filePath(QStringLiteral("vol%1").arg(i, 2, 10, QLatin1Char('0')));
        QDir().mkpath(root);
        CDriveProvider::AddSimulatedDrive(root, QStringLiteral("USB%1").arg(i));
    }
    std::unique_ptr<CMainApp> app(new CMainApp(nullptr));
    app->m_timer->stop();
    app->m_timer1Sec->stop();
    app->m_updateCountdown = 0;
    app->m_settings.modeUAEnable = 0;
    app->m_settings.automtion = 0x8000;
    for (auto _ : state)
        app->Timer1Sec();
    app.reset();
    CDriveProvider::ClearSimulatedDrives();
}
BENCHMARK(IdleTick)->Arg(20)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
