/*
 * Drives the production procedure from a 100 ms timer that runs only while there is work. Timer
 * calls Tick and stops the timer once Due is false; Wake starts it again, so a change that makes
 * Due true while it is stopped needs a call to Wake. The remaining methods pass requests to the
 * host and give neutral results without one.
 */
#include "calibration/widgets/cproduction.h"

#include "calibration/widgets/productionhost.h"
#include "calibration/productionoptions.h"

#include <QTimer>

CProduction::CProduction(QObject* parent, AppSettings* settings) : QObject(parent), ProductionProcedure(settings)
{
    // Production mode is off after every start: a line is armed only on purpose.
    m_settings->prodStatus &= ~ProductionOptions::Mask(ProductionOptions::StressTestEnable);
    m_timer = new QTimer(this);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &CProduction::Timer);
    // The option was just cleared, so only a state, wait or running step can start the timer here.
    Wake();
}

bool CProduction::Due() const
{
    // An armed line keeps the timer going even at state 0 with nothing to wait for.
    return IsOptionSet(*m_settings, ProductionOptions::StressTestEnable) || m_state != 0 || m_wait > 0
        || IsStepRunning();
}

void CProduction::Wake()
{
    if (Due() && !m_timer->isActive())
        m_timer->start();
}

CProduction::~CProduction() = default;

void CProduction::SetHost(std::unique_ptr<CProductionHost> host)
{
    // Ownership passes here and a previous host is destroyed, so pointers obtained from it must no
    // longer be used.
    m_host = std::move(host);
    SetProdInfo(QString());
}

void CProduction::Timer()
{
    Tick();
    // Asked after Tick, because the tick itself may end the last work or begin new work.
    if (!Due())
        m_timer->stop();
}

int CProduction::LoggerCount() const
{
    return m_host ? m_host->LoggerCount() : 0;
}

LoggerEntry* CProduction::CurrentRecord()
{
    return m_host ? m_host->CurrentRecord() : nullptr;
}

int CProduction::SelectedTemplate() const
{
    return m_host ? m_host->SelectedTemplate() : -1;
}

void CProduction::SetProdInfo(const QString& text)
{
    if (m_host)
        m_host->SetProdInfo(text);
}

void CProduction::UpdateTemplateTab(int index)
{
    if (m_host)
        m_host->UpdateTemplateTab(index);
}

void CProduction::NextProdCalPosition()
{
    if (m_host)
        m_host->NextCalPosition();
}

void CProduction::ConfigurationDone(bool now)
{
    if (m_host)
        m_host->ConfigurationDone(now);
}

void CProduction::RequestRefresh()
{
    if (m_host)
        m_host->RequestRefresh();
}

bool CProduction::SaveSettings(QString* error)
{
    if (m_host)
        return m_host->SaveSettings(*m_settings, error);
    if (error)
        *error = QStringLiteral("no settings store");
    return false;
}
