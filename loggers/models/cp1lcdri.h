#pragma once

#include "loggers/headers/loggerentry.h"
#include "loggers/files/cloggerclock.h"
#include "loggers/models/cloggermodel.h"
#include "loggers/configconversions.h"
#include "loggers/documentlinks.h"
#include "loggers/headers/p1lcdriconfigblock.h"
#include "loggers/files/triprecord.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class CAppState;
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

    explicit Cp1LcdRi(CAppState* app);
    ~Cp1LcdRi() override;

    bool FindLogger() override;
    // The volume labels its drive carries.
    static QStringList DriveLabels();
    // Reads the data file on the drive; the bytes overload takes a file already read whole.
    bool ReadLoggerFile(const QString& path) override;
    bool ReadLoggerFile(const QByteArray& bytes) override;
    // Gives a recording that has not stopped (or stopped without a stop time) the stop time
    // that matches its value count; true when it rewrote the stop time.
    bool ComputeStopTime();
    // Battery level in percent (0 to 100) from the voltage and the consumption counter.
    void ComputeBatteryLevel();
    void FillLoggerEntry(LoggerEntry& entry) override;
    QByteArray HeaderBytes() const override { return Pemto.ToByteArray(); }
    // The program's own copy of the recording with its graph notes; selectedTrip (a trip of a
    // trip-mode recording, or -1) saves that trip alone. The same in memory: the bytes
    // SaveLoggerFile writes, and a saved file read whole.
    bool SaveLoggerFile(const QString& path, int selectedTrip = -1) override;
    QByteArray SavedFileBytes(int selectedTrip = -1) override;
    // The trip a trip-mode record shows, or -1 when a copy holds the whole recording.
    int SavedTrip(const LoggerEntry& record) const override;
    bool LoadPmdFile(const QString& path, bool whole) override;
    bool LoadPmdFile(const QByteArray& bytes, bool whole) override;
    // Applies a saved file as the template of the next configuration: the logger's identity,
    // calibration and serial stay; the recording and its window are emptied. A template made on
    // another variant (device name, channel layout) is refused and changes nothing; error says why.
    bool ReloadPmdFile(const QString& path, QString* error = nullptr) override;
    void ApplyReassessmentWindow(bool whole);
    // When the logger made the PDF beside dataFilePath (English label); p1Ri reports too.
    static QDateTime GetPdfCreationTime(const QString& dataFilePath);
    bool ReadOutTime(QDateTime* time) const override;
    // Report graph scaling per channel (0 temperature, 1 humidity), as for the p1Lcd family; a
    // set PDF range of the channel narrows ticks, histogram and columns to its time window.
    // The column forms write yMin and yMax of channels 0 and 1 only; Wide is the 650-column
    // graph, All the whole recording's humidity on a 0-240 scale.
    void SetGraphTempRange(int channel, const LoggerEntry* drawn = nullptr) override;
    // The same from given extremes (hundredths of a degree Celsius, or of a percent for channel
    // 1) instead of the header's: the multi-selection graph scales to every logger's values.
    void SetGraphTempRange(int channel, int minHundredths, int maxHundredths);
    QDateTime GetGraphTimeTick(int k, int channel) const override;
    void ComputeHistogram(const LoggerEntry& record, int channel) override;
    void GetGraphPointY(const LoggerEntry& record, int column, int channel, qint32& yMin,
                        qint32& yMax) const override;
    void GetGraphPointYWide(const LoggerEntry& record, int column, int channel, qint32& yMin,
                            qint32& yMax) const;
    void GetGraphPointYAll(const LoggerEntry& record, int column, int channel, qint32& yMin,
                           qint32& yMax) const;
    qint32 Value2GraphY(double hundredths) const override;
    qint32 HumValue2GraphY(double hundredths) const;
    // The alarm part of FillLoggerEntry alone.
    void FillAlarmInfo(LoggerEntry& entry) override;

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
    static bool ComparePdfFiles(const QString& dataFilePath, const QString& reference, bool* readable = nullptr);
    // Post-processes the logger PDF template just written at path, in place and keeping its
    // size, and fills the header's PDF field record(s) from it. False, with the reason in error,
    // when the file cannot be read or written or the record cannot describe it; then neither the
    // file nor the header changes, and the configuration must not go on.
    bool CreatePdfTemplate(const QString& path, QString* error = nullptr) override;
    // The same on a template's bytes in memory, processed in place; name names it in messages.
    bool CreatePdfTemplate(const QString& name, QByteArray* bytes, QString* error = nullptr) override;
    bool SetAdminMode(const LoggerEntry& entry, bool on);
    bool SendCmd39(const LoggerEntry& entry);
    // selector 0: the RTD current, 1: the RTD reference.
    bool CalcRtdCal(const LoggerEntry& entry, int selector);
    bool ClearRtdCal(const LoggerEntry& entry, int selector);
    // Decoding, trips and reassessment of the recording (cp1lcdri_decode.cpp). DecodeSamples
    // reads the whole recording, cuts a trip-mode recording into trips and shows the whole (or
    // its reassessment window); ShowCut shows any records of it, every channel alike, with the
    // header's count and times derived from them, their statistics and both alarm blocks
    // re-evaluated. ReassessAlarms works on the temperature block and list 0, ReassessHumAlarms on
    // the humidity block and list 1; UpdateHeaderStatistics recomputes only their statistics.
    void DecodeSamples(LoggerEntry& entry, bool wholeRecording) override;
    void ShowCut(LoggerEntry& entry, RecordingCut::Range range) override;
    void ReassessAlarms(LoggerEntry& entry);
    void ReassessHumAlarms(LoggerEntry& entry);
    void Reassessment(LoggerEntry& entry) override;
    void UpdateHeaderStatistics(LoggerEntry& entry);
    // Trips: SelectTrip shows trip j (or, with -1, the whole recording or its window) in the
    // record and the header (listIndex, the record's place in the open-logger list, is not
    // needed); TripStatistics copies the extremes and average the record shows of trip j into
    // the trip.
    void SelectTrip(LoggerEntry& entry, int listIndex, int trip);
    void TripStatistics(LoggerEntry& entry, int trip);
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
    // The light curve of the first graph (its own key: with the humidity page drawn,
    // graphCurve2Text holds the humidity curve instead).
    QString graphLightCurveText;
    P1LcdRiConfigBlock Pemto {};         // the header as it lies at the start of the data file
    P1LcdRiConfigBlock PemtoMem {};      // snapshot of the header written, for the verification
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
    QString CurrentTemperatureText() const override { return m_currentTText; }
    QString CurrentHumidityText() const override { return m_currentHText; }
    QDateTime m_loggerDateTime;
    qint32 m_startStamp2020 = 0;
    double m_f0Value = 0;
    double F0Seconds() const override { return m_f0Value; }
    QString m_tripDurationText;
    // The trips of a trip-mode recording with records among those shown as a whole (all of it,
    // or its reassessment window), in order, each cut to those records (RecordingCut::Trips).
    QList<TripRecord> m_trips;
    // Words of one record of the recording (2 with a light word); trip indices count records.
    int m_tripRecordWords = 1;
    // What the record shows of the recording as a whole (all of it, or its reassessment window),
    // and the logger's own trip number, which a trip shown replaces.
    RecordingCut::Range m_wholeRange;
    quint16 m_wholeCurrentTrip = 0;
    // The header's recording start is already the first value held of a wrapped loop memory:
    // set once the decoding moved it, and for a saved copy, whose header was saved moved.
    bool m_loopStartMoved = false;
    // Words of a record in the memory: the one-channel layout's temperature word, with a light
    // word after it where the name carries light; the two words of the humidity layout; 0 where
    // no layout applies.
    int RecordWords() const;
    // A loop memory that has wrapped, with the counters that say where its oldest record lies.
    bool LoopWrapped() const;
    // Where word `word` of the recording (counted in the order recorded) lies in the memory of
    // `held` words: a wrapped loop memory moves whole records, its oldest after the last one
    // written. The decoding reads by it and a trip's copy writes by it.
    qint64 WordInMemory(qint64 word, quint32 held) const;
    // The values of a count the header gives that the bytes read hold, and the bytes read with
    // those of a wrapped loop memory put in the order recorded.
    quint32 HeldValues(quint32 counted) const;
    QByteArray InRecordingOrder(quint32 counted) const;
    // The one-channel layout (one temperature word a record, a light word after it for the light
    // names), and the intervals between two of its records: each word takes an interval, so a
    // record that carries a light word lies two intervals after the one before (1 otherwise).
    bool OneChannelLayout() const;
    int SampleTimeWords() const;

    // The configuration tab (the form's side is built into the GUI layer): the tab into the
    // header, the header onto the tab and its status panel, and the document link.
    void Ui2Config(Ui_MainWindow& form);
    void Config2Ui(Ui_MainWindow& form, LoggerEntry& entry);
    void GetCalCertLinks(Ui_MainWindow& form, LoggerEntry& entry);
    // Defaults of a new offline record of the model named (as the New menu names it); the
    // preparation right before programming; removing the calibration of both channels; adding
    // a production number to the description.
    void NewConfig(const QString& modelName) override;
    void PrepareConfig(LoggerEntry& entry) override;
    void ClearCalibration();
    void AppendDescription(LoggerEntry& entry, const QString& text);
    QString GetMaxDurationText(quint32 interval, int channels) const override;
    qint64 LongestRecordingSeconds(qint64 interval, int channels) const override;
    // The device name and one line per fitted sensor (the sensor button's tool tip).
    QString GetSensorText() const override;
    // The stop delay from the trip-duration editor's seconds (counted in stored values), and
    // the text kept with it; nothing changes while the interval is 0.
    // Values that one interval adds to the stop delay: those of a record, at least 1 (a
    // header that names no channel never turns a trip duration into 0); the trip-duration
    // editor shows the stop delay by the same count.
    int TripValuesPerRecord() const;
    void SetTripDuration(qint64 seconds) override;
    // The measuring ranges of the variant, written into the header of a configuration.
    void ApplyMeasuringRange() override;
    // Limits of the temperature alarm-level editors for a device name.
    static ConfigConversions::LevelRange AlarmEditorRange(const QString& deviceName, bool celsius);
    // Statement of accuracy or calibration report for the record's device name.
    DocumentLink CalCertLink(const QString& recordDeviceName) const;

private:
    // The light channel's range and alarm block into the record's light slot.
    void FillLightAlarms(LoggerEntry& entry) const;
    bool GraphWindow(const LoggerEntry& record, int channel, int* from, int* to) const;
    void GraphPoint(const LoggerEntry& record, int column, int channel, int columns, int height,
                    qint64 recordsPerChannel, qint32& yMin, qint32& yMax) const;
    void CheckCalibration();
    void ApplySmallLoggerNames();
    // The channel bits follow the kind the device name ends with ("H" humidity, "C" external
    // probe, "L" light), on a logger's drive as in a copy, so that a copy shows what was shown.
    void FollowNameKind();
    void WriteSmallName(const char (&name)[8]);
    bool RawDataMode() const;
};
