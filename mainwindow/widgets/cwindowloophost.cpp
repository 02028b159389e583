// The window half of the application's one-second loop.
#include "mainwindow/widgets/cwindowloophost.h"

#include "base/cclock.h"
#include "app/cmainapp.h"
#include "calibration/widgets/cproduction.h"
#include "mainwindow/widgets/mainwindow.h"
#include "ui_mainwindow.h"
#include "app/cuseradmin.h"

#include <QPointer>
#include <QTimer>

CDeferredActions& CWindowLoopHost::Requests()
{
    // The window itself serves as the request object, so what the loop changes through this
    // reference changes the window's own state.
    return m_window;
}

void CWindowLoopHost::RefreshLoggerStatus()
{
    m_window.RefreshLoggerStatus();
}

void CWindowLoopHost::ShowStatusMessage(const QString& text, int seconds)
{
    m_window.ShowStatusMessage(text, seconds);
}

void CWindowLoopHost::AuditTrailAdd(const QString& text)
{
    // Without a user administration object no entry is attempted, but the trail and the page below
    // are still refreshed.
    CUserAdmin* users = m_window.App()->m_userAdmin;
    QString reason;
    if (users && !users->AddAuditTrail(text, &reason)) {
        // Told once the tick is over: a message box's own event loop would run the next ticks
        // in the middle of this one.
        QPointer<MainWindow> window(&m_window);
        // The text and reason are captured by value because this call has returned when the lambda
        // runs. With the window as context object, the timer's call is dropped if the window is
        // destroyed first.
        QTimer::singleShot(0, &m_window, [window, text, reason] {
            if (window)
                window->AnnounceUnaudited(text, reason);
        });
    }
    m_window.UserAdminFillAuditTrail(CClock::Today(), true);
    m_window.UserAdminUpdatePage();
}

void CWindowLoopHost::RefreshAfterRemoval(int currentIndex)
{
    m_window.UpdateWindow();
    m_window.RebuildGraph();
    m_window.RefreshDataTable(currentIndex, false);
}

void CWindowLoopHost::LoggerReadAgain(const QObject* model)
{
    m_window.KeepTypedFieldsOver(model);
}

void CWindowLoopHost::ShowPage(int page)
{
    // Page 0 is the configuration, 1 the graph and 2 the data table; another number leaves the
    // current tab as it is. Changing to the table tab also runs the window's tab handler, which
    // rebuilds the table if the record or its sample count differs from what was last shown.
    Ui_MainWindow* ui = m_window.Form();
    switch (page) {
    case 0: ui->m_tabWidget->setCurrentWidget(ui->m_configure); break;
    case 1: ui->m_tabWidget->setCurrentWidget(ui->m_graph); break;
    case 2: ui->m_tabWidget->setCurrentWidget(ui->m_table); break;
    default: break;
    }
}

bool CWindowLoopHost::IsCalReportEnabled() const
{
    return m_window.IsCalReportEnabled();
}

bool CWindowLoopHost::IsStatementOfAccuracyChecked() const
{
    return m_window.IsStatementOfAccuracyChecked();
}

void CWindowLoopHost::GetCalibrationFromServer()
{
    m_window.CloudGetCalibration();
}

void CWindowLoopHost::ClearCalibration()
{
    m_window.ClearCalibration();
}

void CWindowLoopHost::SetCalibration()
{
    m_window.CloudSetCalibration();
}

void CWindowLoopHost::ProductionStep(int start)
{
    // The step does nothing while no production object exists. Wake comes after Process, so a run
    // armed by this step starts stepping without waiting for the window's own timer.
    if (m_window.m_production) {
        m_window.m_production->Process(start);
        m_window.m_production->Wake();
    }
}

void CWindowLoopHost::PlaySound(const QString& resourcePath)
{
    m_sounds.Play(resourcePath);
}
