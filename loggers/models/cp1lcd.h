#pragma once

#include "loggers/headers/cbcddatetime.h"
#include "loggers/files/cloggerclock.h"
#include "loggers/models/cloggermodel.h"
#include "loggers/configconversions.h"
#include "loggers/files/cpdftemplate.h"
#include "loggers/documentlinks.h"
#include "loggers/headers/p1lcdconfigblock.h"

#include <QDateTime>
#include <QString>

class CAppState;
class Ui_MainWindow;
struct LoggerEntry;

// The p1Lcd family (model code 17): p1Lcd, the second-brand Lcd loggers and Vintor.
class Cp1Lcd : public CLoggerModel
{
    Q_OBJECT
public:
    static constexpr quint16 kModelCode = P1LcdConfigBlock::kModelCode;
    static constexpr int kHeaderSize = int(sizeof(P1LcdConfigBlock));

    explicit Cp1Lcd(CAppState* app);
    ~Cp1Lcd() override;

    bool FindLogger() override;
    // The volume labels its drive carries.
    static QStringList DriveLabels();
    // Reads the data file on the drive; the bytes overload takes a file already read whole.
    bool ReadLoggerFile(const QString& path) override;
    bool ReadLoggerFile(const QByteArray& bytes) override;
    void FillLoggerEntry(LoggerEntry& entry) override;
    QByteArray HeaderBytes() const override { return Pemto.ToByteArray(); }
    // The program's own copy of the recording (".pmd"): saved whole, loaded whole or narrowed
    // to an enabled reassessment window. A failed save leaves any older file as it was.
    // A p1Lcd recording has no trips: selectedTrip is not used.
    bool SaveLoggerFile(const QString& path, int selectedTrip = -1) override;
    bool LoadPmdFile(const QString& path, bool whole) override;
    // The same in memory: the bytes SaveLoggerFile writes, and a saved file read whole.
    QByteArray SavedFileBytes(int selectedTrip = -1) override;
    bool LoadPmdFile(const QByteArray& bytes, bool whole) override;
    // Applies a saved file as the template of the next configuration: the logger's identity,
    // calibration and serial stay; the recording and its window are emptied. A template made on
    // another variant (device name, channel layout) is refused and changes nothing; error says why.
    bool ReloadPmdFile(const QString& path, QString* error = nullptr) override;
    // When the logger made the PDF beside dataFilePath (label in the interface language).
    static QDateTime GetPdfCreationTime(const QString& dataFilePath);
    bool ReadOutTime(QDateTime* time) const override;
    // Report graph scaling: the value axis into m_graphMin, m_graphMax and m_graphStep (unit
    // shown), tick k (0-12) of the time axis, the histogram members, the height of column
    // (0-599) and the height of an alarm level given in hundredths of a degree Celsius. The
    // axis comes first; the others read it. Given the record drawn, the axis holds every reading
    // of its lists (the header's stored extremes may miss some); else the header's extremes.
    void SetGraphTempRange(const LoggerEntry* drawn = nullptr);
    QDateTime GetGraphTimeTick(int k) const;
    void ComputeHistogram(const LoggerEntry& record);
    qint32 GetGraphPointY(const LoggerEntry& record, int column) const;
    // The same as every model answers them; the one channel is channel 0.
    void SetGraphTempRange(int channel, const LoggerEntry* drawn = nullptr) override;
    QDateTime GetGraphTimeTick(int k, int channel) const override;
    void ComputeHistogram(const LoggerEntry& record, int channel) override;
    void GetGraphPointY(const LoggerEntry& record, int column, int channel, qint32& yMin,
                        qint32& yMax) const override;
    qint32 Value2GraphY(double hundredths) const override;

    // One command to any p1-series logger (of the model code given) beside the data file at
    // path; needs no model object.
    static bool WriteCmd(const QString& path, const QString& command, quint16 modelCode);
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
    // The logger's PDF beside the data file: written from source keeping the old tail, and
    // compared (read past the cache) with the reference it was written from.
    static bool CopyLoggerPdf(const QString& source, const QString& dataFilePath, quint16 modelCode);
    // *readable tells whether both PDFs were read: false is no difference found, and a PDF
    // that was not read cannot be said to differ.
    static bool ComparePdfFiles(const QString& dataFilePath, const QString& reference, bool* readable = nullptr);
    // Post-processes the logger PDF template just written at path, in place and keeping its
    // size, and fills the header's PDF field record(s) from it. False, with the reason in error,
    // when the file cannot be read or written or the record cannot describe it; then neither the
    // file nor the header changes, and the configuration must not go on.
    bool CreatePdfTemplate(const QString& path, QString* error = nullptr) override;
    // The same on a template's bytes in memory, processed in place; name names it in messages.
    bool CreatePdfTemplate(const QString& name, QByteArray* bytes, QString* error = nullptr) override;
    // What CreatePdfTemplate searches, in its order: the labels (as searched, under the current
    // translation; "Trips Remaining:" only with a trip limit) and the graph and LED markers. The
    // template writer refuses texts that would be found in their place.
    static QList<CPdfTemplate::LookUp> PdfTemplateLookUps(bool tripLimit);
    // The production check of the logger's PDF: it is there and starts with the reference.
    static bool CheckPdfFile(const QString& dataFilePath, const QString& reference)
    {
        return ComparePdfFiles(dataFilePath, reference);
    }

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

    // The configuration tab (the form's side is built into the GUI layer): the tab into the
    // header, the header onto the tab and its status panel, and the document links.
    void Ui2Config(Ui_MainWindow& form);
    void Config2Ui(Ui_MainWindow& form, LoggerEntry& entry);
    void GetCalCertLinks(Ui_MainWindow& form, LoggerEntry& entry);
    void GetQualityReportLink(Ui_MainWindow& form, LoggerEntry& entry);
    // Defaults of a new offline record; the preparation right before programming; removing
    // the calibration polynomial.
    void NewConfig();
    // The New menu names one p1Lcd record: modelName is not used.
    void NewConfig(const QString& modelName) override;
    void PrepareConfig(LoggerEntry& entry) override;
    void ClearCalibration();
    QString GetMaxDurationText(quint32 interval, int channels) const override;
    qint64 LongestRecordingSeconds(qint64 interval, int channels) const override;
    // The stop delay from the trip-duration editor's seconds, and the text kept with it;
    // nothing changes while the interval is 0.
    void SetTripDuration(qint64 seconds) override;
    // The measuring range of the variant, written into the header of a configuration for the
    // internal channel.
    void ApplyMeasuringRange() override;
    // Limits of the alarm-level editors for the variant.
    ConfigConversions::LevelRange AlarmEditorRange(bool celsius) const;
    // Calibration report or statement of accuracy, and quality report, of this header.
    DocumentLink CalCertLink() const;
    DocumentLink QualityReportLink() const;

    // Decoding and reassessment of the recording (cp1lcd_decode.cpp). DecodeSamples turns the
    // samples into the record's lists and statistics; wholeRecording ignores the reassessment
    // window. ReassessAlarms recomputes the temperature block from value list 0; Reassessment
    // is what the main window's reassessment calls.
    void DecodeSamples(LoggerEntry& entry, bool wholeRecording) override;
    // Shows the records range of the recording decoded last in the record (every channel, the
    // header's count and times derived from them) with their statistics.
    void ShowCut(LoggerEntry& entry, RecordingCut::Range range) override;
    void ReassessAlarms(LoggerEntry& entry);
    void Reassessment(LoggerEntry& entry) override;
    // Back-dates the recording so that it ends now; returns that end.
    QDateTime SetStartTimeFromNow(LoggerEntry& entry) override;

    P1LcdConfigBlock Pemto {};    // the header as it lies at the start of the data file
    P1LcdConfigBlock PemtoMem {}; // snapshot of the header written, for the verification
    double m_currentT = 0;
    QString m_currentTText;
    QString CurrentTemperatureText() const override { return m_currentTText; }
    QDateTime m_loggerDateTime;
    qint32 m_startStamp2020 = 0;
    QString m_tripDurationText;

private:
    // The logger stored its words unconverted (raw-data mode).
    bool RawData() const;
};
