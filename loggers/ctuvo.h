#pragma once

#include "loggers/cloggermodel.h"
#include "loggers/tuvoconfigblock.h"

#include <QString>

class CMainApp;
class Ui_MainWindow;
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

    // Command file (under "SYSTEM", each command after "CMD.TXT") and clock, in local time.
    static bool WriteCmd(const QString& commandPath, const QString& command);
    bool SendCmd(const LoggerEntry& entry, const QString& command);
    bool SyncLoggerRTC(const LoggerEntry& entry);

    // Configuration write (nothing is read back) and the logger's PDF beside the data file.
    bool WriteConfig2Logger(const QString& path);
    static bool CopyLoggerPdf(const QString& source, const QString& dataFilePath);
    // Decoding and reassessment of the recording (ctuvo_decode.cpp). The external temperature
    // gives the statistics, the internal one the mean kinetic temperature. Reassessment
    // recomputes the temperature block from value list 0, as for the p1Lcd model.
    void DecodeSamples(LoggerEntry& entry);
    void Reassessment(LoggerEntry& entry);

    // The configuration tab shown from the header.
    void Config2Ui(Ui_MainWindow& form, LoggerEntry& entry);

    // Firmware: the image from a ".hex" or ".pmf" file, the HEX reader, and the upload.
    bool LoadFirmwareFile(const QString& path, FirmwareInfo* info, QString* error = nullptr);
    bool ReadHexFile(const QString& path, QString* error = nullptr);
    bool UpgradeFirmware(const QString& path, QString* error = nullptr);
    // The folder part of path up to its last "/" + name; empty when path has no "/".
    static QString JoinPath(const QString& path, const QString& name);

    TuvoConfigBlock Pemto {}; // the header as it lies at the start of the data file
};
