// What a user waits for when the update check answers with a page: the text made for the box
// from the largest answer an update text may be, and the box laid out and painted with it.
#include "server/cdownloader.h"
#include "server/cserverlink.h"

#include "benchmarkmain.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>

namespace {
// A web server's page as large as an update answer may be.
QString Page()
{
    QString page = QStringLiteral("<html><head><title>Maintenance</title></head><body>\n");
    for (int i = 0; page.size() < CDownloader::DefaultMaxBytes; ++i)
        page += QStringLiteral("<p>Line %1 of a page with <b>markup</b>, sent in place of the update text.</p>\n").arg(i);
    return page.left(int(CDownloader::DefaultMaxBytes));
}

void UpdateTextForUser(benchmark::State& state)
{
    const QString page = Page();
    for (auto _ : state)
        benchmark::DoNotOptimize(CServerLink::UpdateTextForUser(page));
}
BENCHMARK(UpdateTextForUser)->Unit(benchmark::kMicrosecond);

// The box as the user sees it: made, laid out and painted.
void UpdateBoxShown(benchmark::State& state)
{
    const QString text = QStringLiteral("Upgrade information not found on the server:\n ")
        + CServerLink::UpdateTextForUser(Page());
    for (auto _ : state) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("PemtoManager"), text, QMessageBox::Ok);
        box.adjustSize();
        benchmark::DoNotOptimize(box.grab());
    }
}
BENCHMARK(UpdateBoxShown)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
