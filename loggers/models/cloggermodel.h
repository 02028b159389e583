#pragma once

#include "loggers/headers/cbcddatetime.h"
#include "loggers/files/cfirmwareimage.h"
#include "loggers/files/loggerdatafile.h"
#include "loggers/headers/loggervolumes.h"
#include "loggers/headers/loggerconfigblock.h"
#include "loggers/decodedrecording.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>

class CAppState;
class CjkLabelTable;
struct AppSettings;
struct LoggerEntry;

// What the logger-model classes (p1Lcd, p1LcdRi, p1Ri, Tuvo and the p2) have in common: the file
// and report state of one open logger or data file, finding a logger drive by its volume label,
// reading the data file raw, and the questions every caller asks of a model, each with one
// signature. Each model class keeps its own header block and its own steps; where a model has
// no answer to a question (the p2 has no drive, no data file and no report graph), the answer
// here is the honest "none": false, empty, invalid, or nothing done.
class CLoggerModel : public QObject
{
    Q_OBJECT
public:
    // One row of a model's volume-label table (loggers/headers/loggervolumes.h).
    using LabelRule = LoggerVolumes::Rule;

    static constexpr qint64 MaxDataFileSize = LoggerDataFile::MaxSize;
    // A logger PDF is a few hundred kilobytes; anything far larger is not one.
    static constexpr qint64 MaxPdfReportSize = 16 * 1024 * 1024;

    // The report graph's height for a header that gives none (a logger whose PDF template never
    // recorded it): every way a data file comes in (read from a logger's drive, opened from a
    // folder) applies it, so that the same bytes draw the same report graph.
    static constexpr quint16 kDefaultGraphHeight = 312;
    template <class Block>
    static void DefaultGraphHeight(Block& header)
    {
        if (header.GraphHeight() == 0)
            header.SetGraphHeight(kDefaultGraphHeight);
    }

    // The end of a recording, for every way a data file comes in (read off a logger's drive or
    // from a copy): a stopped logger keeps the stop time it stamped; one read while it still
    // records, or stopped without a stamp, ends at its last record (start + interval x records,
    // at valuesPerRecord values a record), which is what its samples cover and what reading the
    // same file again gives. True when it rewrote the stop time.
    // intervalsPerRecord: the intervals between two records' times (2 for the p1LcdRi records
    // that carry a light word).
    template <int N>
    static bool CompleteRecStopTime(LoggerConfigBlock<N>& header, int valuesPerRecord, int intervalsPerRecord = 1)
    {
        if (header.NbRecords() == 0)
            return false;
        // A stopped logger keeps the stop time it wrote, if it wrote one.
        if (header.StatusBit(LoggerConfigBlock<N>::kStatusStopped)
            && CBcdDateTime::Bcd2DateTime(header.RecStopTime()).isValid())
            return false;
        if (valuesPerRecord <= 0)
            return false;
        // Fewer values than one record still make no negative duration.
        const qint64 records = header.NbRecords() / valuesPerRecord;
        const qint64 seconds = std::max<qint64>(records - 1, 0) * qint64(header.Interval()) * intervalsPerRecord;
        const QDateTime start = CBcdDateTime::Bcd2DateTime(header.RecStartTime());
        header.SetRecStopTime(CBcdDateTime::DateTime2Bcd(start.addSecs(seconds)));
        return true;
    }

    ~CLoggerModel() override;

    // Finding and reading the logger: the drive by its volume labels, the data file on it (the
    // bytes overload takes a file already read whole).
    virtual bool FindLogger() { return false; }
    virtual bool ReadLoggerFile(const QString& path);
    virtual bool ReadLoggerFile(const QByteArray& bytes);

    // Describing the recording: the record filled from the header, the header block's bytes as
    // they stand, and when the logger made its own PDF beside the data file (false, time left
    // alone, for a model whose logger writes none).
    virtual void FillLoggerEntry(LoggerEntry& entry);
    virtual QByteArray HeaderBytes() const { return {}; }
    virtual bool ReadOutTime(QDateTime* time) const;
    // The device name and one line per fitted sensor; the longest recording an interval gives.
    virtual QString GetSensorText() const { return {}; }
    virtual QString GetMaxDurationText(quint32 interval, int channels) const;
    // The longest recording the logger's memory holds at this interval, in seconds (shared by
    // the channels where each reading takes a record of its own); -1 where the model offers none.
    virtual qint64 LongestRecordingSeconds(qint64 interval, int channels) const;
    // The current readings the logger last answered in its command file, as shown; empty where
    // the model has no such channel or no command file.
    virtual QString CurrentTemperatureText() const { return {}; }
    virtual QString CurrentHumidityText() const { return {}; }
    // Reads the logger's current answer in its command file beside the data file (its readings
    // and clock) into the model. None where the model's logger leaves no answer there; Unread
    // where it does but none could be read now (the readings keep their last values).
    enum class CommandAnswer { None, Unread, Read };
    virtual CommandAnswer ReadCommandAnswer() { return CommandAnswer::None; }
    // The recording's F0 as decoding worked it out, in seconds; 0 for a model that works out none.
    virtual double F0Seconds() const { return 0; }
    // Firmware: the versions the header block holds, and the image in the file at path loaded
    // for this logger (for its device name and, where the model has one, its hardware version;
    // a Tuvo has none) with the image's versions in info. False where the model has no header
    // block and takes no firmware file.
    virtual bool HeaderFirmware(FirmwareInfo* version) const;
    virtual bool LoadLoggerFirmware(const QString& path, FirmwareInfo* info, QString* error = nullptr);

    // Decoding and cutting: the samples into the record's lists and statistics (wholeRecording
    // ignores the reassessment window), a range of records shown, the alarms reassessed, and the
    // recording back-dated to end now (an invalid time where a model does not do that).
    virtual void DecodeSamples(LoggerEntry& entry, bool wholeRecording);
    // The alarm details a record opened from a file gets after its decoding; nothing for a
    // model whose FillLoggerEntry fills them all.
    virtual void FillAlarmInfo(LoggerEntry& entry);
    virtual void ShowCut(LoggerEntry& entry, RecordingCut::Range range);
    virtual void Reassessment(LoggerEntry& entry);
    virtual QDateTime SetStartTimeFromNow(LoggerEntry& entry);

    // Saving and loading the program's own copy: selectedTrip (a trip of a trip-mode recording,
    // or -1) saves that trip alone where the model has trips; SavedTrip is the trip a copy of
    // the record would hold alone, or -1.
    virtual QByteArray SavedFileBytes(int selectedTrip = -1);
    virtual bool SaveLoggerFile(const QString& path, int selectedTrip = -1);
    virtual int SavedTrip(const LoggerEntry& record) const;
    virtual bool LoadPmdFile(const QString& path, bool whole);
    virtual bool LoadPmdFile(const QByteArray& bytes, bool whole);
    virtual bool ReloadPmdFile(const QString& path, QString* error = nullptr);

    // Configuring the next mission: a new offline record of the model named as the New menu
    // names it, the preparation right before programming, the trip duration and measuring
    // range, the write to the logger, its clock, and the logger PDF template.
    virtual void NewConfig(const QString& modelName);
    virtual void PrepareConfig(LoggerEntry& entry);
    virtual void SetTripDuration(qint64 seconds);
    virtual void ApplyMeasuringRange();
    virtual bool WriteConfig2Logger(const QString& path);
    virtual bool SyncLoggerRTC(const LoggerEntry& entry);
    virtual bool CreatePdfTemplate(const QString& path, QString* error = nullptr);
    virtual bool CreatePdfTemplate(const QString& name, QByteArray* bytes, QString* error = nullptr);

    // Scaling the report graph of a channel (0 the first, 1 the second): the value axis, tick k
    // (0-12) of the time axis, the histogram, the lowest and highest point of column (0-599),
    // left alone where the column holds no reading, and the height of an alarm level given in
    // hundredths.
    virtual void SetGraphTempRange(int channel, const LoggerEntry* drawn = nullptr);
    virtual QDateTime GetGraphTimeTick(int k, int channel) const;
    virtual void ComputeHistogram(const LoggerEntry& record, int channel);
    virtual void GetGraphPointY(const LoggerEntry& record, int column, int channel, qint32& yMin,
                                qint32& yMax) const;
    virtual qint32 Value2GraphY(double hundredths) const;

    quint16 ModelCode() const { return m_modelCode; }

    // The settings record the model works with: the application's, or the one a test (or a
    // model built without an application) sets; defaults when neither exists.
    const AppSettings& Settings() const;
    void SetSettings(const AppSettings* settings) { m_settingsOverride = settings; }

    // The Chinese and Japanese code-page labels: the application's table, or the one a test sets;
    // an empty table when neither exists.
    const CjkLabelTable& CjkLabels() const;
    void SetCjkLabels(const CjkLabelTable* labels) { m_cjkLabelsOverride = labels; }

    // Records the logger PDF template that goes with the next configuration and its size in
    // bytes (0 when the file does not exist); returns the size.
    qint32 SetPdfTemplateFile(const QString& path);

    // Initials of the logged-in user, which a header records when a logger is programmed under
    // user administration. The application installs the source (the user administration); tests
    // install their own; without one the initials are empty.
    using InitialsSource = std::function<QString()>;
    static void SetUserInitialsSource(InitialsSource source);
    static QString UserInitials();

    // The record's model object (p2 included) as a model; null when it has none.
    static CLoggerModel* Of(const LoggerEntry& record);

    // Whether the file at the data-file path is this model's data file (LoggerDataFile::IsExpected).
    bool IsExpectedDataFile() const;
    static bool IsExpectedDataFile(const QString& path, quint16 modelCode);

    // The logger's own PDF beside its data file: ".PMD" (and with rmdToo ".RMD") at the end of
    // the path becomes ".PDF", case-sensitive as the firmware names its files. Empty for any
    // other path, so the data file itself is never taken for its PDF.
    static QString LoggerPdfPath(const QString& dataFilePath, bool rmdToo);

    // The date-time a p1-series logger wrote into its own PDF after the first of the labels
    // found (the report beside the data file, ".PMD" or ".RMD"), read as local time; invalid
    // when the report, every label or a well-formed "dd/MM/yy hh:mm:ss" value is missing. A
    // label is searched as the template writer prints it: Latin-1 with the PDF escapes; the
    // hexLabels (hexadecimal digits) in the hexadecimal strings of a template in the Chinese
    // faces, whose value follows in the same string, a character as two digits.
    static QDateTime ReadPdfCreationTime(const QString& dataFilePath, const QStringList& labels,
                                         const QList<QByteArray>& hexLabels = {});
    // The same on the report's bytes.
    static QDateTime ReadPdfCreationTime(const QByteArray& pdf, const QStringList& labels,
                                         const QList<QByteArray>& hexLabels = {});

    // Set while a configuration is written to the logger and verified: the one-second loop
    // neither reloads nor drops the record of this model object meanwhile.
    bool m_busy = false;

    CAppState* m_app = nullptr;
    // Texts that the template writer records while building the logger PDF template.
    QString graphCurveText;
    QString graphHistText;
    QString graphMarkerText;
    QString m_dataFilePath;   // data file on the logger drive, set by FindLogger
    QString pdfTemplatePath;  // logger PDF template to write with the next configuration
    QString m_savedFilePath;  // last saved copy
    QString m_saveError;      // why the last save failed; empty after a save that succeeded
    // Why the last read of a data file or saved copy failed, as a sentence the user is shown;
    // empty after a read that succeeded.
    QString m_readError;
    // The sentence for a file larger than MaxDataFileSize: too large, not damaged.
    static QString TooLargeText();
    // Why the file at path is not read as a data file at all, before anything opens it: it is
    // no regular file, or larger than MaxDataFileSize. Empty when it may be read (or is missing).
    static QString FileProblem(const QString& path);
    qint32 pdfTemplateSize = 0;
    qint32 m_graphMin = 0;
    qint32 m_graphMax = 0;
    qint32 m_graphStep = 0;
    QDateTime m_graphTimeFrom;
    QDateTime m_graphTimeTo;
    QDateTime m_humGraphTimeFrom;
    QDateTime m_humGraphTimeTo;
    double m_graphRangeMin = 0;
    double m_graphRangeMax = 0;
    quint8 m_graphRangeOn = 0;
    // The whole recording as the last decoding read it, every channel in the order recorded;
    // the record shows a cut of it (all of it, a trip, a reassessment window).
    DecodedRecording m_recording;
    // The whole recording's value count, start and stop, as the header holds them while it
    // shows the whole: a decoding starts from them, and a copy saves them, while the header
    // shows a cut (m_cutShown), whose count, start and stop are derived from the cut.
    quint32 m_fullCount = 0;
    QDateTime m_fullStart;
    QDateTime m_fullStop;
    bool m_cutShown = false;
    // The records of m_recording the record shows (all of them, a trip, a reassessment window):
    // what the record shows counts its records from the first of these.
    RecordingCut::Range m_shownRange;
    // The record of the whole recording at which a saved file's reassessment window starts when
    // loading applied the window; -1 when no window applies.
    qint32 m_windowStart = -1;
    // The recording's mean kinetic temperature as decoding worked it out, in degrees Celsius and
    // not cut to the hundredths the header keeps (a report in Fahrenheit converts this, not the
    // rounded hundredths); NaN where decoding formed none (raw-data mode, no reading).
    double m_mktCelsius = std::numeric_limits<double>::quiet_NaN();
    QDateTime m_downloadTime; // when the data file was read from the logger
    QString m_note;
    QByteArray m_raw;         // every byte of the data file as read
    qint32 m_histogram[24] = {};
    QString m_histogramMaxText;
    QString m_histogramRangeText;
    // The firmware image last loaded or converted; empty until then, so that the objects made
    // for every detection attempt do not each carry a buffer of several hundred kilobytes.
    QByteArray m_firmware;

protected:
    CLoggerModel(CAppState* app, quint16 modelCode);

    // Looks through the drives in root-path order for a label of the table; stores the path of
    // the data file found and returns true. The data-file path is left alone otherwise.
    bool FindLoggerByLabel(const LabelRule* rules, int count);
    template <std::size_t Count>
    bool FindLoggerByLabel(const LabelRule (&rules)[Count])
    {
        return FindLoggerByLabel(rules, int(Count));
    }

    // Reads the whole data file: uncached in 512-byte blocks for the p1 loggers, through the
    // ordinary file interface otherwise; at most one byte more than a data file may hold, so
    // LoadData sees a file that is too large. Fails, leaving *raw alone, when the file cannot
    // be opened or a read fails part-way. A path that names no regular file, or a file larger
    // than a data file can be, is refused before it is opened (m_readError says which).
    bool ReadDataFile(const QString& path, bool uncached, QByteArray* raw);

    // Copies the first size bytes of raw into a header block; bytes beyond the end of raw are
    // zero, so a short buffer never leaves stale or unread bytes in the header.
    static void CopyHeader(const QByteArray& raw, quint8* header, int size);

    // Keeps the bytes of a data file in m_raw and copies the header block from them. Refused,
    // leaving m_raw and the header alone, when they are shorter than the header block or too
    // large for a data file.
    bool LoadData(const QByteArray& raw, quint8* header, int headerSize);

    // Battery level in percent (0 to 100) of the two-channel p1 loggers: the mean of a voltage
    // part and a part of the consumption counter left before usedUp.
    static int BatteryPercent(int vBatt, int consumption, int usedUp);

    // Firmware images: loads the image for a logger of this model, device name and hardware
    // version into m_firmware (m_firmware is cleared when that fails), or converts a HEX file
    // of the given form and writes its ".pmf".
    bool LoadFirmware(const QString& path, const QString& deviceName, quint8 hardwareVersion, FirmwareInfo* info,
                      QString* error);
    bool ConvertFirmwareHex(CFirmwareImage::Layout layout, const QString& path, QString* error);
    // The versions a header block holds, for HeaderFirmware.
    template <class Block>
    static bool FirmwareOf(const Block& header, FirmwareInfo* version)
    {
        version->hardwareVersion = header.HardwareVersion();
        version->firmwareVersion = header.FirmwareVersion();
        version->revisionLetter = header.FirmwareRevision();
        return true;
    }

private:
    quint16 m_modelCode;
    const AppSettings* m_settingsOverride = nullptr;
    const CjkLabelTable* m_cjkLabelsOverride = nullptr;
};
