#include "calibration/widgets/cproduction.h"

#include "app/settings/cfile.h"
#include "app/widgets/cmainapp.h"
#include "calibration/productionoptions.h"
#include "mainwindow/widgets/mainwindow.h"

#include <QTimer>

CProduction::CProduction(CMainApp* app) : QObject(app), ProductionProcedure(&app->m_settings), m_app(app)
{
    // Production mode is off after every start: a line is armed only on purpose.
    m_settings->prodStatus &= ~ProductionOptions::Mask(ProductionOptions::StressTestEnable);
    SetProdInfo(QString());
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CProduction::Timer);
    m_timer->start(100);
}

CProduction::~CProduction() = default;

void CProduction::Timer()
{
    Tick();
}

int CProduction::LoggerCount() const
{
    return int(m_app->m_loggers.size());
}

LoggerEntry* CProduction::CurrentRecord()
{
    const int index = m_app->m_currentIndex;
    return index >= 0 && index < m_app->m_loggers.size() ? &m_app->m_loggers[index] : nullptr;
}

int CProduction::SelectedTemplate() const
{
    return m_app->m_templateIndex;
}

void CProduction::SetProdInfo(const QString& text)
{
    if (m_app->m_mainWindow)
        m_app->m_mainWindow->SetProdInfo(text);
}

void CProduction::UpdateTemplateTab(int index)
{
    if (m_app->m_mainWindow)
        m_app->m_mainWindow->UpdateTemplateTab(index);
}

void CProduction::NextProdCalPosition()
{
    if (m_app->m_mainWindow)
        m_app->m_mainWindow->NextProdCalPosition();
}

void CProduction::ConfigurationDone(bool now)
{
    if (m_app->m_mainWindow)
        m_app->m_mainWindow->ConfigurationDone(now);
}

void CProduction::RequestRefresh()
{
    if (m_app->m_mainWindow)
        m_app->m_mainWindow->m_requestRefresh = true;
}

bool CProduction::SaveSettings(QString* error)
{
    return m_app->m_file->SaveSettings(*m_settings, error);
}
