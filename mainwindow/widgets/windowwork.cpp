/*
 * Keeps the window alive during long work in two ways. Wait hands a function to a worker thread
 * and turns a local event loop until it ends, with a progress dialog for longer waits.
 * DrawGraphStages instead stays on the window's thread and does one step per zero timer, each
 * DrawStage queuing the next until the plot has nothing pending.
 */
#include "mainwindow/widgets/windowwork.h"

#include "app/cmainapp.h"
#include "base/cbackgroundwork.h"
#include "base/workprogress.h"
#include "mainwindow/widgets/mainwindow.h"
#include "mainwindow/widgets/statusprogressbar.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "presentation/widgets/cplot.h"
#include "useradmin/cuserstore.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {
// A wait shorter than this shows nothing: the window only repaints.
constexpr int kQuietMs = 200;
} // namespace

CWindowWork::CWindowWork(MainWindow& window)
    : QObject(&window)
    , m_window(window)
{
    // The stored function holds this, so the destructor has to replace it with an empty one.
    CUserStore::SetCheckRunner([this](const std::function<void(WorkProgress&)>& check) {
        Wait(tr("Checking the audit trail..."), check);
    });
}

CWindowWork::~CWindowWork()
{
    CUserStore::SetCheckRunner({});
}

void CWindowWork::Wait(const QString& text, const std::function<void(WorkProgress&)>& work)
{
    // Dialogs belong to the window's thread, so a call from another thread does its work directly,
    // as a nested one does.
    if (m_waiting || QThread::currentThread() != thread()) {
        WorkProgress progress;
        work(progress);
        return;
    }
    const QScopedValueRollback<bool> waiting(m_waiting, true);
    // The one-second loop waits: a logger found now would be audited into the folder being read.
    QTimer* loop1s = m_window.App() ? m_window.App()->m_timer1Sec : nullptr;
    const bool loopRan = loop1s && loop1s->isActive();
    if (loopRan)
        loop1s->stop();

    QProgressDialog shown(text, QString(), 0, 100, m_window.isVisible() ? &m_window : nullptr);
    shown.setWindowTitle(m_window.windowTitle());
    shown.setWindowModality(Qt::ApplicationModal);
    shown.setMinimumDuration(kQuietMs);
    shown.setAutoClose(false);
    shown.setAutoReset(false);
    shown.hide();
    QTimer showLater;
    showLater.setSingleShot(true);
    connect(&showLater, &QTimer::timeout, &shown, &QProgressDialog::show);
    showLater.start(kQuietMs);

    QEventLoop loop;
    CBackgroundWork worker;
    connect(&worker, &CBackgroundWork::progress, &shown, &QProgressDialog::setValue);
    // When the thread does not start, the work runs here, so Wait still returns only after it is
    // done.
    if (!worker.Start(work, [&loop](bool) { loop.quit(); })) {
        WorkProgress progress;
        work(progress);
    } else {
        // Input is held back, not lost; timers and repaints go on.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (loopRan)
        loop1s->start();
}

void CWindowWork::DrawGraphStages()
{
    CPlot* plot = m_window.m_plot;
    if (!plot || (!plot->BuildPending() && !plot->StagesPending()))
        return;
    // Steps for this plot are already queued; a second chain must not be started.
    const bool started = m_stagedPlot == plot;
    m_stagedPlot = plot;
    ShowGraphProgress(0);
    if (!started)
        QTimer::singleShot(0, this, &CWindowWork::DrawStage);
}

void CWindowWork::DrawStage()
{
    CPlot* plot = m_stagedPlot;
    // Another graph took its place: it draws its own stages.
    if (!plot || plot != m_window.m_plot) {
        m_stagedPlot = nullptr;
        return;
    }
    QCustomPlot* widget = m_window.Form()->m_widgetGraph;
    // The loggers first (half of the way), then the stages of their curves.
    int percent = 100;
    // A build progress of 0.5 gives 25; 3 of 4 stages drawn give 50 + 150 / 4 = 87.
    if (plot->BuildPending()) {
        plot->BuildNext(widget);
        percent = int(50 * plot->BuildProgress());
    } else if (plot->DrawNextStage(widget)) {
        percent = 50 + 50 * plot->StagesDrawn() / std::max(plot->StageCount(), 1);
    }
    if (plot->BuildPending() || plot->StagesPending()) {
        ShowGraphProgress(percent);
        QTimer::singleShot(0, this, &CWindowWork::DrawStage);
        return;
    }
    m_stagedPlot = nullptr;
    // -1 restores the plain style and sets the bar to 0.
    ShowGraphProgress(-1);
}

void CWindowWork::ShowGraphProgress(int percent)
{
    // A report writing in the background keeps the bar.
    CStatusProgressBar* bar = m_window.ProgressBar();
    if (!bar || m_window.LongWorkRunning())
        return;
    const QString base = bar->property("defaultStyleSheet").toString();
    bar->setStyleSheet(percent >= 0 && percent < 100 ? base + QStringLiteral(" QProgressBar::chunk { background: red; }")
                                                     : base);
    bar->setValue(std::max(percent, 0));
}
