#pragma once

#include <QString>

struct AppSettings;
struct CalibrationData;
struct LoggerEntry;

// What the server link needs of the rest of the program: the current record, the settings
// record and the window's calibration operations. The application object implements it; tests
// fake it.
class CServerLinkHost
{
public:
    virtual ~CServerLinkHost() = default;

    // The current record, nullptr when none.
    virtual const LoggerEntry* CurrentLogger() const = 0;
    virtual AppSettings& Settings() = 0;

    // Ends the calibration page's guard against its own updates.
    virtual void EndCalUiUpdate() = 0;
    // Writes the received calibration into the current logger.
    virtual void CloudSetCalibration() = 0;
    // One "CalDate=..." or "CalDue=..." part of a calibration-information reply.
    virtual void OnCalibrationDatesReply(const QString& part) = 0;
    // A calibration the server sent for the current logger, read and checked whole: it becomes
    // the settings record's calibration data, and the window shows its dates.
    virtual void OnSensorCalibrationReply(const CalibrationData& received) = 0;
    // Rebuilds the graph of the current record after a calibration file arrived.
    virtual void RebuildGraphIfRequested() = 0;
};
