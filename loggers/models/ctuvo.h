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

    bool FindLogger();
    // The volume labels its drive carries.
    static QStringList DriveLabels();
    // Reads the data file on the drive; the bytes overload takes a file already read whole.
    bool ReadLoggerFile(const QString& path);
    bool ReadLoggerFile(const QByteArray& bytes);
    void FillLoggerEntry(LoggerEntry& entry);
    // The program's own copy of the recording, as for the p1Lcd family.
    bool SaveLoggerFile(const QString& path);
    bool LoadPmdFile(const QString& path, bool whole);
    // The same in memory: the bytes SaveLoggerFile writes, and a saved file read whole.
    QByteArray SavedFileBytes();
    bool LoadPmdFile(const QByteArray& bytes, bool whole);
    // Applies a saved file as the template of the next configuration: the logger's identity,
    // calibration and serial stay; the recording and its window are emptied. A template made on
    // another variant (device name, channel layout) is refused and changes nothing; error says why.
    bool ReloadPmdFile(const QString& path, QString* error = nullptr);
    // Report graph scaling, as for the p1Lcd family; the axis covers both temperature channels.
    void SetGraphTempRange(const LoggerEntry* drawn = nullptr);
    QDateTime GetGraphTimeTick(int k) const;
    void ComputeHistogram(const LoggerEntry& record);
    qint32 GetGraphPointY(const LoggerEntry& record, int column, int channel) const;
    qint32 Value2GraphY(double hundredths) const;

    // Command file (under "SYSTEM", each command after "CMD.TXT") and clock, in local time.
    static bool WriteCmd(const QString& commandPath, const QString& command);
    bool SendCmd(const LoggerEntry& entry, const QString& command);
    bool SyncLoggerRTC(const LoggerEntry& entry);

    // Configuration write (nothing is read back) and the logger's PDF beside the data file.
    bool WriteConfig2Logger(const QString& path);
    // Whether the data file at path, read past the cache, holds what WriteConfig2Logger writes
    // for the header as it is now; firstDifference gets the first byte that differs (-1 when
    // the file could not be read).
    bool ConfigWritten(const QString& path, int* firstDifference = nullptr) const;
    static bool CopyLoggerPdf(const QString& source, const QString& dataFilePath);
    // Post-processes the logger PDF template just written at path, in place and keeping its
    // size, and fills the header's PDF field record(s) from it. False, with the reason in error,
    // when the file cannot be read or written or the record cannot describe it; then neither the
    // file nor the header changes, and the configuration must not go on.
    bool CreatePdfTemplate(const QString& path, QString* error = nullptr);
    // The same on a template's bytes in memory, processed in place; name names it in messages.
    bool CreatePdfTemplate(const QString& name, QByteArray* bytes, QString* error = nullptr);

    // Decoding and reassessment of the recording (ctuvo_decode.cpp). The external temperature
    // gives the statistics, the internal one the mean kinetic temperature. Reassessment
    // recomputes the temperature block from value list 0, as for the p1Lcd model.
    void DecodeSamples(LoggerEntry& entry);
    // Shows the records range of the recording decoded last in the record (both channels, the
    // header's count and times derived from them) with their statistics.
    void ShowCut(LoggerEntry& entry, RecordingCut::Range range);
    void Reassessment(LoggerEntry& entry);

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
    void PrepareConfig(LoggerEntry& entry);
    // The stop delay from the trip-duration editor's seconds, in sampling intervals; nothing
    // changes while the interval is 0.
    void SetTripDuration(qint64 seconds);
    // The measuring ranges of the channels it names, written into the header of a configuration.
    void ApplyMeasuringRange();
    // Limits of the external probe's level editors: its range in its own unit, widened to the
    // levels stored, so that showing and storing again never moves a level.
    ConfigConversions::LevelRange ExternalLevelRange() const;

    TuvoConfigBlock Pemto {}; // the header as it lies at the start of the data file
};
