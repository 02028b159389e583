#pragma once

#include "loggers/cloggermodel.h"
#include "loggers/tuvoconfigblock.h"

#include <QString>

class CMainApp;
struct LoggerEntry;

// The box-type loggers Tuvo and Rilo (model code 33): an internal and an external temperature
// channel, records of two values.
class CTuvo : public CLoggerModel
{
    Q_OBJECT
public:
    static constexpr quint16 kModelCode = TuvoConfigBlock::kModelCode;
    static constexpr int kHeaderSize = int(sizeof(TuvoConfigBlock));

    explicit CTuvo(CMainApp* app);
    ~CTuvo() override;

    bool FindLogger();
    bool ReadLoggerFile(const QString& path);
    void FillLoggerEntry(LoggerEntry& entry);

    TuvoConfigBlock Pemto {}; // the header as it lies at the start of the data file
};
