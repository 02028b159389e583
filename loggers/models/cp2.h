#pragma once

#include "loggers/headers/cp2configfile.h"
#include "loggers/models/cloggermodel.h"

#include <QDateTime>
#include <QString>

class CAppState;
class Ui_MainWindow;
struct LoggerEntry;
struct LoggerInternalStruct;

// The p2 family (model code 32): no logger drive, only configuration files, whose 760-byte
// block lives in the open-logger record itself. Its operations keep no state of their own: to
// every question of the model interface about a drive, a data file or a report graph it answers
// "none".
class CP2 : public CLoggerModel
{
    Q_OBJECT
public:
    static constexpr quint16 kModelCode = 32;

    explicit CP2(CAppState* app);
    ~CP2() override;

    // Fills the record's configuration block from a p2 configuration file.
    static bool ReadConfigFile(const QString& path, LoggerInternalStruct& block)
    {
        return CP2ConfigFile::ReadConfigFile(path, block);
    }
    static RtcDateTime DateTime2Rtc(const QDateTime& dateTime)
    {
        return CP2ConfigFile::DateTime2Rtc(dateTime);
    }
    static qint32 Duration2Sec(const QDateTime& duration)
    {
        return CP2ConfigFile::Duration2Sec(duration);
    }

    // The record's configuration block onto the configuration tab, and the tab back into it
    // (the form's side is built into the GUI layer).
    static void Config2Ui(Ui_MainWindow& form, LoggerEntry& entry);
    static void Ui2Config(Ui_MainWindow& form, LoggerEntry& entry);
};
