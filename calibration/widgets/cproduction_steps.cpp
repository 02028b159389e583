// The production steps' work in the window: the configuration tab, the saved copies, the
// firmware dialog, the calibration from the server and "Configure Logger", all through the host.
#include "calibration/widgets/cproduction.h"

#include "calibration/widgets/productionhost.h"

// The record passed in is ignored because the host's call takes none, so a caller cannot pick
// another logger through this argument.
void CProduction::Ui2Config(LoggerEntry&)
{
    if (m_host)
        m_host->Ui2CurrentLogger();
}

bool CProduction::ExportTable(const QString& path)
{
    // Without a host the short circuit gives false, so the run is told that no table was written;
    // the other bool forwards here answer the same way.
    return m_host && m_host->ExportDataTable(path);
}

bool CProduction::SavePdfReport(const QString& folder)
{
    return m_host && m_host->SavePdfFile(folder);
}

bool CProduction::SaveGraphJpg(const QString& path)
{
    return m_host && m_host->SaveGraphJpg(path);
}

bool CProduction::FirmwareVersionMatches()
{
    return m_host && m_host->FirmwareVersionMatches();
}

void CProduction::GetCalPosition(int& row, int& column, int& level)
{
    // The zeros go in first, so without a host the caller still reads 0, 0, 0 and not whatever its
    // variables held before.
    row = column = level = 0;
    if (m_host)
        m_host->GetCalPosition(row, column, level);
}

void CProduction::UpgradeFirmware(LoggerEntry& record, const QString& firmwareFile)
{
    if (m_host)
        m_host->UpgradeFirmware(record, firmwareFile);
}

void CProduction::SetConfPassword(const QString& password)
{
    if (m_host)
        m_host->SetConfPassword(password);
}

void CProduction::SetConfSerial(const QString& serial)
{
    if (m_host)
        m_host->SetConfSerial(serial);
}

void CProduction::SetCheckTimeText(const QString& text)
{
    if (m_host)
        m_host->SetCheckTimeText(text);
}

void CProduction::RebuildGraph()
{
    if (m_host)
        m_host->RebuildGraph();
}

bool CProduction::RefreshPending()
{
    // With no host nothing counts as pending, so a step that waits on this is not held up.
    return m_host && m_host->RefreshPending();
}

void CProduction::RequestCalibration()
{
    if (m_host)
        m_host->RequestCalibration();
}

ProductionProcedure::CalibrationState CProduction::Calibration(const QString& serial)
{
    // Missing and not Pending: without a host no reply can arrive, and Pending would tell the run
    // to go on waiting.
    if (!m_host)
        return CalibrationState::Missing;
    // Asked before the result is read, so LastCalibrationResult is only judged once no file is
    // awaited.
    if (m_host->CalibrationFilePending())
        return CalibrationState::Pending;
    // Not found, failed, timed out and refused all end the wait; only a whole file for this
    // serial is found.
    const CServerLink::CalibrationResult result = m_host->LastCalibrationResult();
    if (result.Found(serial))
        return CalibrationState::Found;
    return result.outcome == CServerLink::CalibrationOutcome::Refused ? CalibrationState::Refused
                                                                        : CalibrationState::Missing;
}

bool CProduction::SetCalibration()
{
    return m_host && m_host->SetCalibration();
}

void CProduction::RequestCalibrationDates(const QString& serial)
{
    if (m_host)
        m_host->RequestCalibrationDates(serial);
}

bool CProduction::CalibrationDatesPending()
{
    return m_host && m_host->CalibrationDatesPending();
}

bool CProduction::ConfigureLogger(bool keepTemplate)
{
    // The flag changes sense here: the procedure says whether to keep the template, the host
    // whether to forget it. keepTemplate true therefore reaches the host as false.
    return m_host && m_host->ConfigureLogger(!keepTemplate);
}

QString CProduction::StagedTemplatePath()
{
    return m_host ? m_host->StagedTemplatePath() : QString();
}
