#include "loggers/models/ctuvo.h"

#include "settings/appsettings.h"
#include "loggers/configurerules.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/headers/loggervolumes.h"
#include "loggers/headers/cbcddatetime.h"
#include "loggers/models/configheader.h"
#include "loggers/models/loggerentryfill.h"

#include <QDateTime>

#include <algorithm>

namespace {
using Block = TuvoConfigBlock;
} // namespace

CTuvo::CTuvo(CAppState* app)
    : CLoggerModel(app, kModelCode)
{
}

CTuvo::~CTuvo() = default;

bool CTuvo::FindLogger()
{
    return FindLoggerByLabel(LoggerVolumes::kTuvo);
}

QStringList CTuvo::DriveLabels()
{
    return LoggerVolumes::Labels(kModelCode);
}

bool CTuvo::ReadLoggerFile(const QString& path)
{
    QByteArray bytes;
    return ReadDataFile(path, false, &bytes) && ReadLoggerFile(bytes);
}

bool CTuvo::ReadLoggerFile(const QByteArray& bytes)
{
    if (!LoadData(bytes, Pemto.raw, kHeaderSize))
        return false;
    DefaultGraphHeight(Pemto);
    const QDateTime now = QDateTime::currentDateTime();
    // A box logger still recording has no stop yet: its recording so far ends now. One that
    // stopped without stamping a stop ends at its last record (a record is one reading of each
    // sensor).
    if (Pemto.StatusBit(Block::kStatusRecording))
        Pemto.SetRecStopTime(CBcdDateTime::DateTime2Bcd(now));
    else
        CompleteRecStopTime(Pemto, 1);
    Pemto.ClearReassessment();
    m_downloadTime = now;
    return true;
}

void CTuvo::FillLoggerEntry(LoggerEntry& entry)
{
    using namespace LoggerEntryFill;
    FillCommon(Pemto, kModelCode, m_dataFilePath, entry);
    entry.m_channelCount = 1;
    entry.m_channelPresent[1] = true;
    const Block& header = Pemto;
    // The external sensor's range bounds its statistics as the internal one's bound list 0.
    FillRange(header.Channel2(), entry.m_rangeLow2, entry.m_rangeHigh2, entry.m_alarm[SecondTemperature]);
    FillAlarms(header.Channel2(), entry.m_alarm[SecondTemperature]);
}

namespace {
using namespace ConfigConversions;

// Status bytes 8 to 11 of a new record: start-delay and stop-delay modes; the internal
// temperature channel and the stop button.
constexpr quint32 kNewStatus = 0x06u | 0x21u << 24;
constexpr quint32 kConfigWord = 20;
} // namespace

void CTuvo::NewConfig()
{
    ConfigHeader::NewCommon(Pemto, Settings(), Block::kUnlimitedTrips, kNewStatus, 0);
    Pemto.SetVBatt(0); // no battery reading on these loggers
    Pemto.SetConfig68(kConfigWord);
    Pemto.SetConfig248(kConfigWord);
    ConfigHeader::NewChannel(Pemto.Channel(), -40, 80, ConfigHeader::kNewTemperatureLevels);
    ConfigHeader::NewChannel(Pemto.Channel2(), -40, 80, ConfigHeader::kNewTemperatureLevels);
    Pemto.SetDeviceName(QStringLiteral("Rilo"));
    Pemto.SetDescription(QStringLiteral("New Tuvo file..."));
}

void CTuvo::NewConfig(const QString& modelName)
{
    Q_UNUSED(modelName);
    NewConfig();
}

// Neither the language, the delays of the start button, a calibration nor the user: the box
// loggers keep none of them in their header.
void CTuvo::PrepareConfig(LoggerEntry& entry)
{
    Q_UNUSED(entry);
    ConfigHeader::PrepareCommon(Pemto, Settings(), pdfTemplateSize);
    ConfigHeader::ClearStatistics(Pemto.Channel());
    ConfigHeader::ClearStatistics(Pemto.Channel2());
    Pemto.Channel().SetMktValue(0);
    Pemto.Channel2().SetMktValue(0);
}

void CTuvo::SetTripDuration(qint64 seconds)
{
    if (Pemto.Interval() == 0)
        return;
    Pemto.SetStopDelay(quint32(std::max<qint64>(seconds, 0) / Pemto.Interval()));
}

qint64 CTuvo::LongestRecordingSeconds(qint64 interval, int channels) const
{
    return ConfigureRules::MaxDurationSeconds(interval, Pemto.NbRecordsMax(), channels, true);
}

void CTuvo::ApplyMeasuringRange()
{
    if (Pemto.StatusBit(Block::kStatusIntTemp)) {
        Pemto.Channel().SetRangeMin(-40);
        Pemto.Channel().SetRangeMax(80);
    }
    if (Pemto.StatusBit(Block::kStatusExtTemp)) {
        Pemto.Channel2().SetRangeMin(-40);
        Pemto.Channel2().SetRangeMax(80);
    }
}

LevelRange CTuvo::ExternalLevelRange() const
{
    const ConstChannelConfigBlock external = Pemto.Channel2();
    LevelRange range { double(external.RangeMin()), double(external.RangeMax()) };
    for (int level = 0; level < 4; ++level) {
        const double value = FromHeader(external.Alarm(level), Scale::Plain);
        range.minimum = std::min(range.minimum, value);
        range.maximum = std::max(range.maximum, value);
    }
    return range;
}
