#pragma once

#include "loggers/models/cloggermodel.h"
#include "loggers/configconversions.h"
#include "loggers/headers/tuvoconfigblock.h"

#include <QString>

class CAppState;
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

    explicit CTuvo(CAppState* app);
    ~CTuvo() override;

    bool FindLogger() override;
    // The volume labels its drive carries.
    static QStringList DriveLabels();
    // Reads the data file on the drive; the bytes overload takes a file already read whole.
    bool ReadLoggerFile(const QString& path) override;
    bool ReadLoggerFile(const QByteArray& bytes) override;
    void FillLoggerEntry(LoggerEntry& entry) override;
    QByteArray HeaderBytes() const override { return Pemto.ToByteArray(); }
    // The program's own copy of the recording, as for the p1Lcd family.
    // A Tuvo recording has no trips: selectedTrip is not used.
    bool SaveLoggerFile(const QString& path, int selectedTrip = -1) override;
    bool LoadPmdFile(const QString& path, bool whole) override;
    // The same in memory: the bytes SaveLoggerFile writes, and a saved file read whole.
    QByteArray SavedFileBytes(int selectedTrip = -1) override;
    bool LoadPmdFile(const QByteArray& bytes, bool whole) override;
    // Applies a saved file as the template of the next configuration: the logger's identity,
    // calibration and serial stay; the recording and its window are emptied. A template made on
    // another variant (device name, channel layout) is refused and changes nothing; error says why.
    bool ReloadPmdFile(const QString& path, QString* error = nullptr) override;
    // Report graph scaling, as for the p1Lcd family; the axis covers both temperature channels.
    void SetGraphTempRange(const LoggerEntry* drawn = nullptr);
    QDateTime GetGraphTimeTick(int k) const;
    void ComputeHistogram(const LoggerEntry& record);
    qint32 GetGraphPointY(const LoggerEntry& record, int column, int channel) const;
    // The same as every model answers them: one axis and one histogram serve both channels
    // (channel 0 asks for them), each channel's curve has its own points.
    void SetGraphTempRange(int channel, const LoggerEntry* drawn = nullptr) override;
    QDateTime GetGraphTimeTick(int k, int channel) const override;
    void ComputeHistogram(const LoggerEntry& record, int channel) override;
    void GetGraphPointY(const LoggerEntry& record, int column, int channel, qint32& yMin,
                        qint32& yMax) const override;
    qint32 Value2GraphY(double hundredths) const override;

    // Command file (under "SYSTEM", each command after "CMD.TXT") and clock, in local time.
    static bool WriteCmd(const QString& commandPath, const QString& command);
    bool SendCmd(const LoggerEntry& entry, const QString& command);
    bool SyncLoggerRTC(const LoggerEntry& entry) override;

    // Configuration write (nothing is read back) and the logger's PDF beside the data file.
    bool WriteConfig2Logger(const QString& path) override;
    // Whether the data file at path, read past the cache, holds what WriteConfig2Logger writes
    // for the header as it is now; firstDifference gets the first byte that differs (-1 when
    // the file could not be read).
    bool ConfigWritten(const QString& path, int* firstDifference = nullptr) const;
    static bool CopyLoggerPdf(const QString& source, const QString& dataFilePath);
    // Post-processes the logger PDF template just written at path, in place and keeping its
    // size, and fills the header's PDF field record(s) from it. False, with the reason in error,
    // when the file cannot be read or written or the record cannot describe it; then neither the
    // file nor the header changes, and the configuration must not go on.
    bool CreatePdfTemplate(const QString& path, QString* error = nullptr) override;
    // The same on a template's bytes in memory, processed in place; name names it in messages.
    bool CreatePdfTemplate(const QString& name, QByteArray* bytes, QString* error = nullptr) override;

    // Decoding and reassessment of the recording (ctuvo_decode.cpp). The external temperature
    // gives the statistics, the internal one the mean kinetic temperature. Reassessment
    // recomputes the temperature block from value list 0, as for the p1Lcd model.
    void DecodeSamples(LoggerEntry& entry);
    // The Tuvo decoder always reads the samples the model holds: wholeRecording is not used.
    void DecodeSamples(LoggerEntry& entry, bool wholeRecording) override;
    // Shows the records range of the recording decoded last in the record (both channels, the
    // header's count and times derived from them) with their statistics.
    void ShowCut(LoggerEntry& entry, RecordingCut::Range range) override;
    void Reassessment(LoggerEntry& entry) override;

    // The header's firmware versions; an image loaded for this logger (of any hardware).
    bool HeaderFirmware(FirmwareInfo* version) const override;
    bool LoadLoggerFirmware(const QString& path, FirmwareInfo* info, QString* error = nullptr) override;

    // Firmware: the image from a ".hex" or ".pmf" file, the HEX reader, and the upload.
    bool LoadFirmwareFile(const QString& path, FirmwareInfo* info, QString* error = nullptr);
    bool ReadHexFile(const QString& path, QString* error = nullptr);
    bool UpgradeFirmware(const QString& path, QString* error = nullptr);
    // The folder part of path up to its last "/" + name; empty when path has no "/".
    static QString JoinPath(const QString& path, const QString& name);

    // The configuration tab (the form's side is built into the GUI layer): the tab into the
    // header and the header onto the tab and its status panel; a new offline record; the
    // preparation right before programming.
    void Ui2Config(Ui_MainWindow& form);
    void Config2Ui(Ui_MainWindow& form, LoggerEntry& entry);
    void NewConfig();
    // The New menu names one Tuvo record: modelName is not used.
    void NewConfig(const QString& modelName) override;
    void PrepareConfig(LoggerEntry& entry) override;
    // The stop delay from the trip-duration editor's seconds, in sampling intervals; nothing
    // changes while the interval is 0.
    void SetTripDuration(qint64 seconds) override;
    // A box logger: each record holds every channel, so the channels do not share the memory.
    qint64 LongestRecordingSeconds(qint64 interval, int channels) const override;
    // The measuring ranges of the channels it names, written into the header of a configuration.
    void ApplyMeasuringRange() override;
    // Limits of the external probe's level editors: its range in its own unit, widened to the
    // levels stored, so that showing and storing again never moves a level.
    ConfigConversions::LevelRange ExternalLevelRange() const;

    TuvoConfigBlock Pemto {}; // the header as it lies at the start of the data file
};
