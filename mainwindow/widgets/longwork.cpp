// Long work off the window's thread (a multi-selection report with its raw data): the status
// bar's progress bar and Cancel button follow the one piece that runs, and the window stays
// usable meanwhile.
#include "mainwindow/widgets/mainwindow.h"

#include "base/cbackgroundwork.h"
#include "base/cdialogservice.h"
#include "base/programtitle.h"
#include "mainwindow/widgets/batchoutcome.h"

#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

// Creates the background worker and ties its signals to the status bar, while the functions below
// start it, query it, wait for it and report a batch's result. The progress bar must exist before
// this setup runs, and the setup must come before StartLongWork, which uses the worker directly.
void MainWindow::SetupLongWork()
{
    m_longWork = new CBackgroundWork(this);
    m_longWorkCancel = new QPushButton(tr("Cancel"), this);
    m_longWorkCancel->hide();
    statusBar()->addPermanentWidget(m_longWorkCancel);
    connect(m_longWorkCancel, &QPushButton::clicked, this, [this] {
        m_longWork->Stop();
        // One click is enough; the button stays disabled until the next busyChanged enables it
        // again.
        m_longWorkCancel->setEnabled(false);
    });
    // Drawn by the event loop: the window is free while the work runs.
    connect(m_longWork, &CBackgroundWork::progress, m_progressBar, &QProgressBar::setValue);
    connect(m_longWork, &CBackgroundWork::busyChanged, this, [this](bool busy) {
        m_longWorkCancel->setEnabled(true);
        m_longWorkCancel->setVisible(busy);
        const QString base = m_progressBar->property("defaultStyleSheet").toString();
        // Built from the stored default each time, so the red chunk rule never piles up and
        // disappears when work ends.
        m_progressBar->setStyleSheet(busy ? base + QStringLiteral(" QProgressBar::chunk { background: red; }") : base);
        m_progressBar->setValue(0);
    });
}

bool MainWindow::StartLongWork(const std::function<void(WorkProgress&)>& work,
                               const std::function<void(bool stopped)>& done)
{
    if (m_longWork->Start(work, done))
        return true;
    ShowStatusMessage(tr("A report is still being written: wait for it, or cancel it."), MessageSeconds);
    return false;
}

void ShowBatchOutcome(MainWindow& window, const QStringList& paths, const QStringList& failed, QStringList failures,
                      const QString& cancelled)
{
    // An empty entry in failed means that path was saved. With 5 paths and failed holding "" and
    // "disk full", the first is shown as saved, the second joins failures, and the cancelled text
    // gets 2 and 5.
    for (int i = 0; i < failed.size() && i < paths.size(); ++i) {
        if (failed.at(i).isEmpty())
            window.ShowSavedMessage(paths.at(i));
        else
            failures.append(failed.at(i));
    }
    if (failed.size() < paths.size())
        window.ShowStatusMessage(cancelled.arg(failed.size()).arg(paths.size()), MainWindow::MessageSeconds);
    if (!failures.isEmpty())
        CDialogService::WarningBox(ProgramTitle(), MainWindow::tr("These files could not be written:") + QStringLiteral("\n")
                                                       + failures.join(QLatin1Char('\n')));
}

bool MainWindow::LongWorkRunning() const
{
    // The window's destructor deletes the worker first and nulls the pointer, so later calls get
    // false.
    return m_longWork && m_longWork->Busy();
}

void MainWindow::WaitForLongWork()
{
    if (m_longWork)
        m_longWork->Wait();
}
