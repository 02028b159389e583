#pragma once

#include "loggers/files/cloggerclock.h"
#include "loggers/models/cloggermodel.h"
#include "loggers/configconversions.h"
#include "loggers/documentlinks.h"
#include "loggers/headers/p1riconfigblock.h"

#include <QDateTime>
#include <QString>

class CAppState;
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

    explicit Cp1Ri(CAppState* app);
    ~Cp1Ri() override;

    bool FindLogger() override;
    // The volume labels its drive carries.
    static QStringList DriveLabels();
    // Reads the data file on the drive; the bytes overload takes a file already read whole.
    bool ReadLoggerFile(const QString& path) override;
    bool ReadLoggerFile(const QByteArray& bytes) override;
    // Gives a recording that has not stopped (or stopped without a stop time) the stop time
    // that matches its value count.
    void ComputeStopTime();
    // Battery level in percent (0 to 100) from the voltage and the consumption counter.
    void ComputeBatteryLevel();
    void FillLoggerEntry(LoggerEntry& entry) override;
    // When the logger made the PDF beside the data file, as for the p1LcdRi family.
    bool ReadOutTime(QDateTime* time) const override;
    QByteArray HeaderBytes() const override { return Pemto.ToByteArray(); }
    // The program's own copy of the recording, as for the p1Lcd family.
    // A p1Ri recording has no trips: selectedTrip is not used.
    bool SaveLoggerFile(const QString& path, int selectedTrip = -1) override;
    bool LoadPmdFile(const QString& path, bool whole) override;
    // The same in memory: the bytes SaveLoggerFile writes, and a saved file read whole.
    QByteArray SavedFileBytes(int selectedTrip = -1) override;
    bool LoadPmdFile(const QByteArray& bytes, bool whole) override;
    // Applies a saved file as the template of the next configuration: the logger's identity,
    // calibration and serial stay; the recording and its window are emptied. A template made on
    // another variant (device name, channel layout) is refused and changes nothing; error says why.
    bool ReloadPmdFile(const QString& path, QString* error = nullptr) override;
    void ApplyReassessmentWindow(bool whole);
    // Report graph scaling per channel (0 temperature, 1 second channel), as for the p1Lcd
    // family; no time window.
    void SetGraphTempRange(int channel, const LoggerEntry* drawn = nullptr) override;
    QDateTime GetGraphTimeTick(int k) const;
    // The time axis is the same for both channels.
    QDateTime GetGraphTimeTick(int k, int channel) const override;
    void ComputeHistogram(const LoggerEntry& record, int channel) override;
    void GetGraphPointY(const LoggerEntry& record, int column, int channel, qint32& yMin,
                        qint32& yMax) const override;
    qint32 Value2GraphY(double hundredths) const override;
    qint32 HumValue2GraphY(double hundredths) const;

    // Command file and logger clock.
    bool SendCmd2000(const LoggerEntry& entry);
    bool SendCmd04(const LoggerEntry& entry);
    bool ReadCmdFile(const QString& path);
    CommandAnswer ReadCommandAnswer() override;
    bool SyncLoggerRTC(const LoggerEntry& entry) override;
    // result, when given, tells whether the logger answered and how far off its clock is.
    bool CheckLoggerRTC(CLoggerClock::Reading* result = nullptr);

    // Configuration write and its verification against the snapshot PemtoMem.
    bool WriteConfig2Logger(const QString& path) override;
    void Copy_Pemto2PemtoMem();
    bool Compare_Pemto2PemtoMem() const;
    // The first header byte where the logger's header differs from the snapshot; -1 when none.
    int FirstDifferenceFromPemtoMem() const;
    // Post-processes the logger PDF template just written at path, in place and keeping its
    // size, and fills the header's PDF field record(s) from it. False, with the reason in error,
    // when the file cannot be read or written or the record cannot describe it; then neither the
    // file nor the header changes, and the configuration must not go on.
    bool CreatePdfTemplate(const QString& path, QString* error = nullptr) override;
    // The same on a template's bytes in memory, processed in place; name names it in messages.
    bool CreatePdfTemplate(const QString& name, QByteArray* bytes, QString* error = nullptr) override;

    // Decoding and reassessment of the recording (cp1ri_decode.cpp). ReassessAlarms works on the
    // temperature block and list 0, ReassessHumAlarms on the second block (humidity, or the
    // second temperature of the high-temperature kind) and list 1; Reassessment runs both.
    void DecodeSamples(LoggerEntry& entry, bool wholeRecording) override;
    // Shows the records range of the recording decoded last in the record (every channel, the
    // header's count and times derived from them) with their statistics.
    void ShowCut(LoggerEntry& entry, RecordingCut::Range range) override;
    void ReassessAlarms(LoggerEntry& entry);
    void ReassessHumAlarms(LoggerEntry& entry);
    void Reassessment(LoggerEntry& entry) override;
    // Back-dates the recording so that it ends now; returns that end.
    QDateTime SetStartTimeFromNow(LoggerEntry& entry) override;

    // The header's firmware versions; an image loaded for this logger's hardware version.
    bool HeaderFirmware(FirmwareInfo* version) const override;
    bool LoadLoggerFirmware(const QString& path, FirmwareInfo* info, QString* error = nullptr) override;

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
    QString CurrentTemperatureText() const override { return m_currentTText; }
    QString CurrentHumidityText() const override { return m_currentHText; }
    QDateTime m_loggerDateTime;
    qint32 m_startStamp2020 = 0;
    QString m_tripDurationText;
    bool m_reassessAfterDecode = false; // a loaded file needs its alarm figures recomputed
    double m_f0Value = 0;
    double F0Seconds() const override { return m_f0Value; }

    // The configuration tab (the form's side is built into the GUI layer): the tab into the
    // header, the header onto the tab and its status panel, and the two document links.
    void Ui2Config(Ui_MainWindow& form);
    void Config2Ui(Ui_MainWindow& form, LoggerEntry& entry);
    void GetCalCertLinks(Ui_MainWindow& form, LoggerEntry& entry);
    void GetQualityReportLink(Ui_MainWindow& form, LoggerEntry& entry);
    // Defaults of a new offline record of the model named as the New menu names it ("p1",
    // "p1Ri", "p1RiH", "p1RiV5", "p1RiHV5"); the preparation right before programming; removing
    // the calibration of the first channel.
    void NewConfig(const QString& modelName) override;
    void PrepareConfig(LoggerEntry& entry) override;
    void ClearCalibration();
    QString GetMaxDurationText(quint32 interval, int channels) const override;
    qint64 LongestRecordingSeconds(qint64 interval, int channels) const override;
    // The device name and one line per fitted sensor (the sensor button's tool tip).
    QString GetSensorText() const override;
    // Values that one interval adds to the stop delay (1 when the header names no channel);
    // the trip-duration editor shows the stop delay by the same count.
    int TripValuesPerRecord() const;
    // The stop delay from the trip-duration editor's seconds (counted in stored values), and
    // the text kept with it; nothing changes while the interval is 0.
    void SetTripDuration(qint64 seconds) override;
    // The measuring ranges of the fitted channels, written into the header of a configuration.
    void ApplyMeasuringRange() override;
    // Limits of the temperature alarm-level editors: the probe's range for the high-temperature
    // kind, else -40 to 80 degrees Celsius.
    ConfigConversions::LevelRange AlarmEditorRange(bool highTemperature, bool celsius) const;
    // Statement of accuracy or calibration report, and the quality report.
    DocumentLink CalCertLink() const;
    DocumentLink QualityReportLink() const;

private:
    // The logger stored its words unconverted (raw-data mode).
    bool RawData() const;
    // Values a record of the decoded layout holds: the record's channels, or 1.
    quint32 RecordValues(const LoggerEntry& entry) const;
    // The count as the header alone gives it: 0 when it names no channel.
    int HeaderValuesPerRecord() const;
    int ChannelCount() const;
    // The value count of a copy of the recording whose header counts count values, of which
    // the bytes read hold held: the count under which the copy shows the records shown.
    quint32 CopyCount(quint32 count, quint32 held) const;
};
