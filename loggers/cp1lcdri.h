#pragma once

#include "app/loggerentry.h"
#include "loggers/cloggermodel.h"
#include "loggers/p1lcdriconfigblock.h"
#include "loggers/triprecord.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class CMainApp;
class Ui_MainWindow;
struct LoggerEntry;

// The p1LcdRi family (model code 18): p1LcdRi, duraZi, the second-brand LcdRi logger and
// Vintor-R, with temperature, humidity, light and external probe variants.
class Cp1LcdRi : public CLoggerModel
{
    Q_OBJECT
public:
    static constexpr quint16 kModelCode = P1LcdRiConfigBlock::kModelCode;
    static constexpr int kHeaderSize = int(sizeof(P1LcdRiConfigBlock));

    explicit Cp1LcdRi(CMainApp* app);
    ~Cp1LcdRi() override;

    bool FindLogger();
    bool ReadLoggerFile(const QString& path);
    // Gives a recording that has not stopped (or stopped without a stop time) the stop time
    // that matches its value count; true when it rewrote the stop time.
    bool ComputeStopTime();
    // Battery level in percent (0 to 100) from the voltage and the consumption counter.
    void ComputeBatteryLevel();
    void FillLoggerEntry(LoggerEntry& entry);
    // The alarm part of FillLoggerEntry alone.
    void FillAlarmInfo(LoggerEntry& entry);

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
    static bool ComparePdfFiles(const QString& dataFilePath, const QString& reference);
    bool SetAdminMode(const LoggerEntry& entry, bool on);
    bool SendCmd39(const LoggerEntry& entry);
    // selector 0: the RTD current, 1: the RTD reference.
    bool CalcRtdCal(const LoggerEntry& entry, int selector);
    bool ClearRtdCal(const LoggerEntry& entry, int selector);
    // Decoding, trips and reassessment of the recording (cp1lcdri_decode.cpp). DecodeSamples
    // also cuts a trip-mode recording into trips and re-evaluates both alarm blocks.
    // ReassessAlarms works on the temperature block and list 0, ReassessHumAlarms on the
    // humidity block and list 1; UpdateHeaderStatistics recomputes only their statistics.
    void DecodeSamples(LoggerEntry& entry, bool wholeRecording);
    void ReassessAlarms(LoggerEntry& entry);
    void ReassessHumAlarms(LoggerEntry& entry);
    void Reassessment(LoggerEntry& entry);
    void UpdateHeaderStatistics(LoggerEntry& entry);
    // Trips: FillTripLists takes each trip's values from the whole recording; SelectTrip puts
    // trip j (or, with -1, the whole recording) into the record and the header (listIndex, the
    // record's place in the open-logger list, is not needed); TripStatistics computes a trip's
    // extremes and average and copies them into the record.
    void FillTripLists(LoggerEntry& entry);
    void SelectTrip(LoggerEntry& entry, int listIndex, int trip);
    void TripStatistics(LoggerEntry& entry, int trip);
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
    P1LcdRiConfigBlock Pemto {};         // the header as it lies at the start of the data file
    P1LcdRiConfigBlock PemtoMem {};      // snapshot of the header written, for the verification
    P1LcdRiConfigBlock m_wholeHeader {}; // header of the whole recording while a trip is shown
    double m_humGraphRangeMin = 0;
    double m_humGraphRangeMax = 0;
    quint8 m_humGraphRangeOn = 0;
    qint32 m_graphNoteCount = 0;
    QStringList m_graphNoteTexts;
    QList<double> m_graphNoteX;
    QList<double> m_graphNoteY;
    double m_currentT = 0;
    double m_currentH = 0;
    QString m_currentTText;
    QString m_currentHText;
    QDateTime m_loggerDateTime;
    qint32 m_startStamp2020 = 0;
    double m_f0Value = 0;
    QString m_tripDurationText;
    QList<TripRecord> m_trips;            // trips of a trip-mode recording, in order
    QList<double> m_wholeTimes;           // time and temperature lists of the whole recording
    QList<double> m_wholeValues;
    // What SelectTrip(-1) gives back to the record besides the header: the whole recording's
    // statistics of the temperature channel and its record count.
    ChannelStats m_wholeStats;
    ExtremeIndex m_wholeExtremes;
    quint32 m_wholeRecordCount = 0;
    bool m_tripsKept = false;             // the whole recording above belongs to the last decoding

    // The configuration tab shown from the header.
    void Config2Ui(Ui_MainWindow& form, LoggerEntry& entry);

private:
    void CheckCalibration();
    void ApplySmallLoggerNames();
    void WriteSmallName(const char (&name)[8]);
    bool RawDataMode() const;
    void DebugHeader() const;
};
