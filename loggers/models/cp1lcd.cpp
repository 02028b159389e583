/*
 * Keeps the header of a one-channel temperature logger in Pemto and derives everything else here
 * from it. Reading a data file fills Pemto; the record entry, the recording limits, the measuring
 * range and the document links are then taken from that copy. A configuration starts from a new or
 * a read header and passes through PrepareConfig, which changes the copy in memory only. Steps
 * shared with other models come from ConfigHeader; the values and polynomial rules of this model
 * are added here.
 */
#include "loggers/models/cp1lcd.h"

#include "settings/appsettings.h"
#include "loggers/configurerules.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/headers/loggervolumes.h"
#include "loggers/models/configheader.h"
#include "loggers/models/loggerentryfill.h"

#include <algorithm>

Cp1Lcd::Cp1Lcd(CAppState* app)
    : CLoggerModel(app, kModelCode)
{
}

Cp1Lcd::~Cp1Lcd() = default;

bool Cp1Lcd::FindLogger()
{
    return FindLoggerByLabel(LoggerVolumes::kP1Lcd);
}

QStringList Cp1Lcd::DriveLabels()
{
    return LoggerVolumes::Labels(kModelCode);
}

bool Cp1Lcd::ReadLoggerFile(const QString& path)
{
    QByteArray bytes;
    return ReadDataFile(path, true, &bytes) && ReadLoggerFile(bytes);
}

bool Cp1Lcd::ReadLoggerFile(const QByteArray& bytes)
{
    // Must come first: the steps below work on the header it loads. On failure they are skipped
    // and the download time stays as it was.
    if (!LoadData(bytes, Pemto.raw, kHeaderSize))
        return false;
    DefaultGraphHeight(Pemto);
    // The 1 is the number of values per record, as this model stores a single channel.
    CompleteRecStopTime(Pemto, 1);
    // A window chosen for an earlier copy never applies to what the logger holds now.
    Pemto.ClearReassessment();
    m_downloadTime = QDateTime::currentDateTime();
    return true;
}

void Cp1Lcd::FillLoggerEntry(LoggerEntry& entry)
{
    LoggerEntryFill::FillCommon(Pemto, kModelCode, m_dataFilePath, entry);
    LoggerEntryFill::FillP1(Pemto, entry);
    entry.m_channelCount = 1;
    entry.m_channelPresent[1] = false;
}

namespace {
using Block = P1LcdConfigBlock;
using namespace ConfigConversions;

constexpr quint16 kNewCapacity = 20216;
} // namespace

void Cp1Lcd::NewConfig()
{
    // NewCommon clears the header, so a field set before this call would be lost.
    ConfigHeader::NewCommon(Pemto, Settings(), 1, ConfigHeader::kNewStatus, kNewCapacity);
    Pemto.SetConfig68(1);
    ConfigHeader::NewChannel(Pemto.Channel(), Block::kRangeMin, Block::kRangeMax, ConfigHeader::kNewTemperatureLevels);
    Pemto.SetDeviceName(QStringLiteral("p1LcdKi"));
}

void Cp1Lcd::NewConfig(const QString& modelName)
{
    Q_UNUSED(modelName);
    NewConfig();
}

void Cp1Lcd::PrepareConfig(LoggerEntry& entry)
{
    Q_UNUSED(entry);
    const AppSettings& settings = Settings();
    ConfigHeader::PrepareCommon(Pemto, settings, pdfTemplateSize);
    ChannelConfigBlock channel = Pemto.Channel();
    ConfigHeader::ClearStatistics(channel);
    ConfigHeader::PrepareP1Settings(Pemto, settings);

    // Old firmware carries no polynomial of its own; newer firmware that still holds ours
    // computes with its own and must not apply ours on top.
    const bool oldFirmware = Pemto.NeedsDefaultPolynomial();
    if (oldFirmware) {
        Pemto.SetCalibCoefBits(Block::kDefaultPolynomialBits);
        channel.SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, true);
    } else if ((channel.AlarmStatus() & ChannelConfigBlock::kStatusCalibrated)
               && Pemto.CalibCoefBits(0) == Block::kDefaultPolynomialBits[0]) {
        // The default polynomial is recognised by the bits of its first coefficient alone. The
        // coefficients stay in the header; only the flag that puts them to use is cleared.
        channel.SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, false);
    }
    channel.SetStatusFlags(ChannelConfigBlock::kStatusRawData, settings.rawDataMode);
    // Has the last word over the flag set above: in raw-data mode an old logger keeps the
    // polynomial stored but not in use.
    if (oldFirmware)
        channel.SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, !settings.rawDataMode);
    Pemto.SetStatusBit(Block::kStatusForceLcdOn, settings.forceLcdOn);
    Pemto.SetConfig308(0);
    ConfigHeader::RecordUser(Pemto, settings, UserInitials());
}

void Cp1Lcd::ClearCalibration()
{
    ConfigHeader::ClearFirstChannelCalibration(Pemto);
}

QString Cp1Lcd::GetMaxDurationText(quint32 interval, int channels) const
{
    return MaxDurationText(Pemto.NbRecordsMax(), interval, channels, Settings().language);
}

qint64 Cp1Lcd::LongestRecordingSeconds(qint64 interval, int channels) const
{
    return ConfigureRules::MaxDurationSeconds(interval, Pemto.NbRecordsMax(), channels, false);
}

void Cp1Lcd::SetTripDuration(qint64 seconds)
{
    // Guards the division below against an interval of 0.
    if (Pemto.Interval() == 0)
        return;
    // Counts whole intervals, rounded down: 3630 s at 60 s gives 60, while the text below still
    // shows the 3630 s asked for. A negative duration counts as 0 instead of wrapping in the
    // unsigned cast.
    Pemto.SetStopDelay(quint32(std::max<qint64>(seconds, 0) / Pemto.Interval()));
    m_tripDurationText = DurationText(seconds, Settings().language);
}

void Cp1Lcd::ApplyMeasuringRange()
{
    if (!Pemto.StatusBit(Block::kStatusIntTemp))
        return;
    ChannelConfigBlock channel = Pemto.Channel();
    channel.SetRangeMax(Block::kRangeMax);
    channel.SetRangeMin(Pemto.IsCryogenic() ? Block::kCryogenicRangeMin : Block::kRangeMin);
}

LevelRange Cp1Lcd::AlarmEditorRange(bool celsius) const
{
    // Uses the same limits as ApplyMeasuringRange; if one changes alone, the editors no longer
    // match the range in the header.
    return TemperatureRange(Pemto.IsCryogenic() ? Block::kCryogenicRangeMin : Block::kRangeMin,
                            Block::kRangeMax, celsius);
}

DocumentLink Cp1Lcd::CalCertLink() const
{
    const QString serial = Pemto.Serial();
    if (!(Pemto.Channel().AlarmConfig() & ChannelConfigBlock::kConfigAccuracyStatement))
        return DocumentLinks::CalibrationReport(serial);
    // Loggers of the plain names from the production run 0x87 on have a statement of their own.
    const QString name = Pemto.DeviceName();
    // Whole names are compared, so a name with a further suffix, such as one ending in "VintorC",
    // gets the general statement.
    const bool ownName = name == QLatin1String("p1Lcd") || name == QLatin1String("p1LcdKi")
        || name == QLatin1String("Vintor");
    // With a serial starting with "LS", code 0x87 (135) gives the logger's own statement and 0x86
    // still the general one.
    if (ownName && serial.startsWith(QLatin1String("LS"))
        && DocumentLinks::SerialNumberCode(serial) >= 0x87)
        return DocumentLinks::OwnStatement(serial);
    return DocumentLinks::GeneralStatement(QStringLiteral("PemtoStatementOfAccuracy_p1Lcd.pdf"));
}

DocumentLink Cp1Lcd::QualityReportLink() const
{
    return DocumentLinks::QualityReport(Pemto.Serial());
}
