#pragma once

#include "loggers/cbcddatetime.h"
#include "loggers/cloggermodel.h"
#include "loggers/p1lcdconfigblock.h"

#include <QDateTime>
#include <QString>

class CMainApp;
class Ui_MainWindow;
struct LoggerEntry;

// The p1Lcd family (model code 17): p1Lcd, the second-brand Lcd loggers and Vintor.
class Cp1Lcd : public CLoggerModel
{
    Q_OBJECT
public:
    static constexpr quint16 kModelCode = P1LcdConfigBlock::kModelCode;
    static constexpr int kHeaderSize = int(sizeof(P1LcdConfigBlock));

    explicit Cp1Lcd(CMainApp* app);
    ~Cp1Lcd() override;

    bool FindLogger();
    bool ReadLoggerFile(const QString& path);
    void FillLoggerEntry(LoggerEntry& entry);

    // One command to any p1-series logger beside the data file at path; needs no model object.
    static bool WriteCmd(const QString& path, const QString& command);
    // Command file and logger clock.
    bool SendCmd2000(const LoggerEntry& entry);
    bool SendCmd04(const LoggerEntry& entry);
    bool ReadCmdFile(const QString& path);
    bool SyncLoggerRTC(const LoggerEntry& entry);
    bool CheckLoggerRTC();

    // Configuration write and its verification against the snapshot PemtoMem.
    bool WriteConfig2Logger(const QString& path);
    void Copy_Pemto2PemtoMem();
    bool Compare_Pemto2PemtoMem() const;
    // The logger's PDF beside the data file: written from source keeping the old tail, and
    // compared (read past the cache) with the reference it was written from.
    static bool CopyLoggerPdf(const QString& source, const QString& dataFilePath);
    static bool ComparePdfFiles(const QString& dataFilePath, const QString& reference);

    // Firmware: the image for a logger of this hardware version from a ".hex" or ".pmf" file,
    // the HEX readers of the small and the large image, and the upload; version is the new
    // image's hardware version.
    bool LoadFirmwareFile(const QString& path, FirmwareInfo* info, quint8 hardwareVersion,
                          QString* error = nullptr);
    bool ReadHexFileV4(const QString& path, QString* error = nullptr);
    bool ReadHexFileV5(const QString& path, QString* error = nullptr);
    bool UpgradeFirmware(const QString& path, quint8 version, QString* error = nullptr);

    // Clock and duration codecs of every logger header, offered here for all callers.
    static BcdDateTime DateTime2Bcd(const QDateTime& dateTime)
    {
        return CBcdDateTime::DateTime2Bcd(dateTime);
    }
    static QDateTime Bcd2DateTime(BcdDateTime bcd) { return CBcdDateTime::Bcd2DateTime(bcd); }
    static qint32 Duration2Sec(const QDateTime& duration)
    {
        return CBcdDateTime::Duration2Sec(duration);
    }
    static QDateTime Sec2Duration(qint32 seconds) { return CBcdDateTime::Sec2Duration(seconds); }

    // The configuration tab shown from the header.
    void Config2Ui(Ui_MainWindow& form, LoggerEntry& entry);

    // Decoding and reassessment of the recording (cp1lcd_decode.cpp). DecodeSamples turns the
    // samples into the record's lists and statistics; wholeRecording ignores the reassessment
    // window. ReassessAlarms recomputes the temperature block from value list 0; Reassessment
    // is what the main window's reassessment calls.
    void DecodeSamples(LoggerEntry& entry, bool wholeRecording);
    void ReassessAlarms(LoggerEntry& entry);
    void Reassessment(LoggerEntry& entry);
    // Back-dates the recording so that it ends now; returns that end.
    QDateTime SetStartTimeFromNow(LoggerEntry& entry);

    P1LcdConfigBlock Pemto {};    // the header as it lies at the start of the data file
    P1LcdConfigBlock PemtoMem {}; // snapshot of the header written, for the verification
    double m_currentT = 0;
    QString m_currentTText;
    QDateTime m_loggerDateTime;
    qint32 m_startStamp2020 = 0;
    QString m_tripDurationText;
};
