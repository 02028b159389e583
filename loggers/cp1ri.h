#pragma once

#include "loggers/cloggermodel.h"
#include "loggers/p1riconfigblock.h"

#include <QDateTime>
#include <QString>

class CMainApp;
class Ui_MainWindow;
struct LoggerEntry;

// The p1Ri family (model code 16): p1Ri and its humidity and hardware-5/6 variants, the
// high-temperature p1HT, the second-brand Ri and HT loggers and the Vintor Ri and HT loggers.
class Cp1Ri : public CLoggerModel
{
    Q_OBJECT
public:
    static constexpr quint16 kModelCode = P1RiConfigBlock::kModelCode;
    static constexpr int kHeaderSize = int(sizeof(P1RiConfigBlock));

    explicit Cp1Ri(CMainApp* app);
    ~Cp1Ri() override;

    bool FindLogger();
    bool ReadLoggerFile(const QString& path);
    // Gives a recording that has not stopped (or stopped without a stop time) the stop time
    // that matches its value count.
    void ComputeStopTime();
    // Battery level in percent (0 to 100) from the voltage and the consumption counter.
    void ComputeBatteryLevel();
    void FillLoggerEntry(LoggerEntry& entry);

    // Command file and logger clock.
    bool SendCmd2000(const LoggerEntry& entry);
    bool SendCmd04(const LoggerEntry& entry);
    bool ReadCmdFile(const QString& path);
    bool SyncLoggerRTC(const LoggerEntry& entry);
    bool CheckLoggerRTC();

    // The configuration tab shown from the header.
    void Config2Ui(Ui_MainWindow& form, LoggerEntry& entry);

    // Configuration write and its verification against the snapshot PemtoMem.
    bool WriteConfig2Logger(const QString& path);
    void Copy_Pemto2PemtoMem();
    bool Compare_Pemto2PemtoMem() const;
    // Decoding and reassessment of the recording (cp1ri_decode.cpp). ReassessAlarms works on the
    // temperature block and list 0, ReassessHumAlarms on the second block (humidity, or the
    // second temperature of the high-temperature kind) and list 1; Reassessment runs both.
    void DecodeSamples(LoggerEntry& entry, bool wholeRecording);
    void ReassessAlarms(LoggerEntry& entry);
    void ReassessHumAlarms(LoggerEntry& entry);
    void Reassessment(LoggerEntry& entry);
    // Back-dates the recording so that it ends now; returns that end.
    QDateTime SetStartTimeFromNow(LoggerEntry& entry);

    // Firmware: the image for a logger of this hardware version from a ".hex" or ".pmf" file,
    // the HEX readers of the small and the large image, and the upload; version is the new
    // image's hardware version.
    bool LoadFirmwareFile(const QString& path, FirmwareInfo* info, quint8 hardwareVersion,
                          QString* error = nullptr);
    bool ReadHexFileV4(const QString& path, QString* error = nullptr);
    bool ReadHexFileV5(const QString& path, QString* error = nullptr);
    bool UpgradeFirmware(const QString& path, quint8 version, QString* error = nullptr);

    // Second-channel texts that the template writer records (the first channel's are in
    // CLoggerModel).
    QString graphCurve2Text;
    QString graphHist2Text;
    QString graphMarker2Text;
    P1RiConfigBlock Pemto {};    // the header as it lies at the start of the data file
    P1RiConfigBlock PemtoMem {}; // snapshot of the header written, for the verification
    double m_humGraphRangeMin = 0;
    double m_humGraphRangeMax = 0;
    quint8 m_humGraphRangeOn = 0;
    double m_currentT = 0;
    double m_currentH = 0;
    QString m_currentTText;
    QString m_currentHText;
    QDateTime m_loggerDateTime;
    qint32 m_startStamp2020 = 0;
    QString m_tripDurationText;
    bool m_reassessAfterDecode = false; // a loaded file needs its alarm figures recomputed
    double m_f0Value = 0;

    // A high-temperature logger whose second sensor (the ambient temperature) is switched on.
    bool HighTemperatureAmbient() const;

private:
    int ChannelCount() const;
};
