/*
 * Gives the report table one set of getters over a logger record, whatever its model. The
 * constructor decides once which of the four header pointers is set, at most one, and the getters
 * branch on that choice. Fields that all four headers have go through Read; the others test the
 * pointers of the models that have them and fall back to zero, empty or a zeroed block. Statistics
 * and times combine these header answers with the entry's decoded values, through
 * ChannelStatistics and RecordTimes. Nothing is owned here: the pointers lead into the record,
 * which must outlive this object and keep its model object.
 */
#include "presentation/reportlogger.h"

#include "settings/appsettings.h"
#include "loggers/headers/cbcddatetime.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "loggers/recordtimes.h"
#include "presentation/valueformat.h"

#include <cmath>

ReportLogger::ReportLogger(const LoggerEntry& entry)
    : m_entry(&entry)
{
    // A pointer is set only when the code names a listed model and ModelAs also yields that
    // model's object. A record with code 16 but no such object leaves all four null.
    switch (entry.m_modelCode) {
    case P1Lcd:
        if (auto* model = entry.ModelAs<Cp1Lcd>())
            m_p1Lcd = &model->Pemto;
        break;
    case P1LcdRi:
        if (auto* model = entry.ModelAs<Cp1LcdRi>())
            m_p1LcdRi = &model->Pemto;
        break;
    case P1Ri:
        if (auto* model = entry.ModelAs<Cp1Ri>())
            m_p1Ri = &model->Pemto;
        break;
    case Tuvo:
        if (auto* model = entry.ModelAs<CTuvo>())
            m_tuvo = &model->Pemto;
        break;
    default:
        break;
    }
    // Taking the code over only after a header was found makes IsListed() mean that exactly one
    // pointer is set, so switches on m_code agree with tests on the pointers.
    if (m_p1Lcd || m_p1LcdRi || m_p1Ri || m_tuvo)
        m_code = entry.m_modelCode;
}

// Runs read on the header of the record's own model; R() for an unlisted record.
template <typename R, typename F>
R ReportLogger::Read(F read) const
{
    // The callback is a generic lambda compiled against all four header types, so the member it
    // calls must exist in each of them. A field that only some models have needs its own pointer
    // test instead.
    if (m_p1Lcd)
        return read(*m_p1Lcd);
    if (m_p1LcdRi)
        return read(*m_p1LcdRi);
    if (m_p1Ri)
        return read(*m_p1Ri);
    if (m_tuvo)
        return read(*m_tuvo);
    // R() is value-initialised: 0 for the number types, an empty text for QString.
    return R();
}

// False for a p1Lcd and for a box logger, though the box logger still has a second column; ask
// SecondGroup() about columns.
bool ReportLogger::HasHumidity() const
{
    if (m_p1LcdRi)
        return m_p1LcdRi->StatusBit(P1LcdRiConfigBlock::kStatusIntHum);
    if (m_p1Ri)
        return m_p1Ri->StatusBit(P1RiConfigBlock::kStatusIntHum);
    return false;
}

bool ReportLogger::HasLight() const
{
    return m_p1LcdRi && m_p1LcdRi->StatusBit(P1LcdRiConfigBlock::kStatusIntLight);
}

bool ReportLogger::SecondSensorOn() const
{
    return m_p1Ri && m_p1Ri->SecondSensorOn();
}

int ReportLogger::SecondGroup() const
{
    switch (m_code) {
    // Humidity is tested first, so a logger with both bits set returns 1 and its light channel
    // gets no column.
    case P1LcdRi: return HasHumidity() ? 1 : HasLight() ? 2 : 0;
    case P1Ri: return HasHumidity() || SecondSensorOn() ? 1 : 0;
    // A box logger has its second column unconditionally; no header bit is consulted.
    case Tuvo: return 1;
    default: return 0;
    }
}

// ReportTable adds these numbers up to place its columns, so they must match the number of labels
// ChannelLabels() returns for the same logger.
int ReportLogger::Columns() const
{
    if (!IsListed())
        return 0;
    return SecondGroup() != 0 ? 2 : 1;
}

QString ReportLogger::DeviceName() const
{
    return Read<QString>([](const auto& h) { return h.DeviceName(); });
}

QString ReportLogger::Serial() const
{
    return Read<QString>([](const auto& h) { return h.Serial(); });
}

QString ReportLogger::Description() const
{
    if (m_p1LcdRi)
        return m_p1LcdRi->Description();
    if (m_p1Ri)
        return m_p1Ri->Description();
    return QString();
}

quint8 ReportLogger::FirmwareMajor() const
{
    return Read<quint8>([](const auto& h) { return h.HardwareVersion(); });
}

quint8 ReportLogger::FirmwareMinor() const
{
    return Read<quint8>([](const auto& h) { return h.FirmwareVersion(); });
}

char ReportLogger::FirmwareSuffix() const
{
    return Read<char>([](const auto& h) { return h.FirmwareRevision(); });
}

quint16 ReportLogger::TripNumber() const
{
    return Read<quint16>([](const auto& h) { return h.CurrentTrip(); });
}

quint16 ReportLogger::TripLimit() const
{
    return Read<quint16>([](const auto& h) { return h.MaxTrip(); });
}

quint32 ReportLogger::Status() const
{
    return Read<quint32>([](const auto& h) { return h.Status(); });
}

quint32 ReportLogger::Interval() const
{
    return Read<quint32>([](const auto& h) { return h.Interval(); });
}

quint32 ReportLogger::StartDelay() const
{
    return Read<quint32>([](const auto& h) { return h.StartDelay(); });
}

quint32 ReportLogger::ProgrammedLength() const
{
    return m_tuvo ? m_tuvo->StopDelay() : 0;
}

QDateTime ReportLogger::RecordingStart() const
{
    // Without this test an unlisted record would pass a default BcdDateTime to the conversion
    // instead of giving an invalid QDateTime.
    if (!IsListed())
        return QDateTime();
    return CBcdDateTime::Bcd2DateTime(Read<BcdDateTime>([](const auto& h) { return h.RecStartTime(); }));
}

QDateTime ReportLogger::RecordingStop() const
{
    if (!IsListed())
        return QDateTime();
    return CBcdDateTime::Bcd2DateTime(Read<BcdDateTime>([](const auto& h) { return h.RecStopTime(); }));
}

quint16 ReportLogger::RecNb() const
{
    return Read<quint16>([](const auto& h) { return h.NbRecords(); });
}

quint8 ReportLogger::SensorByte() const
{
    return m_p1Ri ? m_p1Ri->SensorType() : 0;
}

quint8 ReportLogger::SensorOptions() const
{
    return m_p1Ri ? m_p1Ri->IntHumSensorType() : 0;
}

qint16 ReportLogger::TempRangeLow() const
{
    return Read<qint16>([](const auto& h) { return h.Channel().RangeMin(); });
}

qint16 ReportLogger::TempRangeHigh() const
{
    return Read<qint16>([](const auto& h) { return h.Channel().RangeMax(); });
}

qint16 ReportLogger::HumRangeLow() const
{
    return m_p1LcdRi ? m_p1LcdRi->IntHum().RangeMin() : m_p1Ri ? m_p1Ri->IntHum().RangeMin() : 0;
}

qint16 ReportLogger::HumRangeHigh() const
{
    return m_p1LcdRi ? m_p1LcdRi->IntHum().RangeMax() : m_p1Ri ? m_p1Ri->IntHum().RangeMax() : 0;
}

qint16 ReportLogger::LightRangeLow() const
{
    return m_p1LcdRi ? m_p1LcdRi->IntLight().RangeMin() : 0;
}

qint16 ReportLogger::LightRangeHigh() const
{
    return m_p1LcdRi ? m_p1LcdRi->IntLight().RangeMax() : 0;
}

quint8 ReportLogger::OptionByte() const
{
    return m_p1LcdRi ? m_p1LcdRi->Channel().AlarmConfig() : m_p1Ri ? m_p1Ri->Channel().AlarmConfig() : 0;
}

bool ReportLogger::RawValues() const
{
    // The flag is read from the first channel's block and taken for the whole logger. An unlisted
    // record reads 0 here, hence false.
    return Read<quint8>([](const auto& h) { return h.Channel().AlarmStatus(); })
        & ChannelConfigBlock::kStatusRawData;
}

quint8 ReportLogger::CalDueYearByte() const
{
    // The third byte of the due date field as stored, which stays readable when CalDue() returns
    // an invalid date.
    if (m_p1LcdRi)
        return m_p1LcdRi->U8<P1LcdRiConfigBlock::kCalDue + 2>();
    if (m_p1Ri)
        return m_p1Ri->U8<P1RiConfigBlock::kCalDue + 2>();
    return 0;
}

QDate ReportLogger::CalDue() const
{
    return m_p1LcdRi ? m_p1LcdRi->CalDue() : m_p1Ri ? m_p1Ri->CalDue() : QDate();
}

quint8 ReportLogger::ZoneByte() const
{
    return Read<quint8>([](const auto& h) { return h.GmtCode(); });
}

quint16 ReportLogger::Battery() const
{
    return Read<quint16>([](const auto& h) { return h.VBatt(); });
}

namespace {
// Read in place of a channel block the header does not hold.
const quint8 kNoChannel[ChannelConfigBlock::kSize] = {};
} // namespace

// Spelled out rather than sent through Read, because the fallback is a block laid over the zeroed
// kNoChannel bytes and not R().
ConstChannelConfigBlock ReportLogger::TempChannel() const
{
    if (m_p1Lcd)
        return m_p1Lcd->Channel();
    if (m_p1LcdRi)
        return m_p1LcdRi->Channel();
    if (m_p1Ri)
        return m_p1Ri->Channel();
    if (m_tuvo)
        return m_tuvo->Channel();
    return ConstChannelConfigBlock(kNoChannel);
}

// The block is returned whether or not its sensor is switched on, so check HasHumidity() or
// SecondSensorOn() before treating its fields as live.
ConstChannelConfigBlock ReportLogger::HumChannel() const
{
    if (m_p1LcdRi)
        return m_p1LcdRi->IntHum();
    if (m_p1Ri)
        return m_p1Ri->IntHum();
    return ConstChannelConfigBlock(kNoChannel);
}

ConstChannelConfigBlock ReportLogger::LightChannel() const
{
    return m_p1LcdRi ? m_p1LcdRi->IntLight() : ConstChannelConfigBlock(kNoChannel);
}

bool ReportLogger::IsHighTemperature() const
{
    return m_p1Ri && m_p1Ri->IsHighTemperature();
}

quint16 ReportLogger::RecMax() const
{
    return Read<quint16>([](const auto& h) { return h.NbRecordsMax(); });
}

quint8 ReportLogger::Bookmarks() const
{
    return Read<quint8>([](const auto& h) { return h.NbBookmarks(); });
}

QString ReportLogger::SensorSerialText() const
{
    return m_tuvo ? m_tuvo->SensorSerialText() : QString();
}

quint8 ReportLogger::CalDateByte(int i) const
{
    // Only 0 to 2 index the date's bytes; another index gives 0 rather than a neighbouring header
    // byte.
    return m_tuvo && i >= 0 && i < 3 ? m_tuvo->raw[TuvoConfigBlock::kCalDate + i] : 0;
}

quint8 ReportLogger::CalDueByte(int i) const
{
    return m_tuvo && i >= 0 && i < 3 ? m_tuvo->raw[TuvoConfigBlock::kCalDue + i] : 0;
}

qint32 ReportLogger::Odometer() const
{
    return m_tuvo ? qint32(m_tuvo->Odometer()) : 0;
}

const CLoggerModel* ReportLogger::Model() const
{
    // An unlisted record may still hold a model object, so the code is tested first to make it
    // read as empty here too. Callers check the result for null.
    return m_code == Other ? nullptr : CLoggerModel::Of(*m_entry);
}

QDateTime ReportLogger::DownloadTime() const
{
    const CLoggerModel* model = Model();
    return model ? model->m_downloadTime : QDateTime();
}

double ReportLogger::F0Seconds() const
{
    const CLoggerModel* model = Model();
    return model ? model->F0Seconds() : 0;
}

ChannelStatistics::Unit ReportLogger::ListUnit(int channel, bool celsius) const
{
    // TemperatureUnit() takes the opposite sense of celsius, hence the negation.
    const ChannelStatistics::Unit temperature = ChannelStatistics::TemperatureUnit(!celsius);
    // Comes before the channel test because raw mode turns the first channel into counts as well.
    if (RawValues())
        return ChannelStatistics::Unit::Count;
    if (channel == 0)
        return temperature;
    // The box logger's external sensor and a high-temperature logger's ambient sensor.
    return m_tuvo || IsHighTemperature() ? temperature : ChannelStatistics::Unit::Count;
}

ChannelStatistics::ReadingRule ReportLogger::Rule(int channel, bool celsius) const
{
    return { ListUnit(channel, celsius), ChannelStatistics::HasProbeMark(m_entry->m_deviceName, channel) };
}

// With two channels a header count of 1000 makes 500 samples; 1001 also makes 500, as an
// incomplete last record is dropped by the integer division.
qint64 ReportLogger::Samples() const
{
    const qint64 n = RecNb();
    if (m_code != P1LcdRi && m_code != P1Ri)
        return n;
    const qint64 channels = m_entry->m_channelCount;
    // A channel count of zero gives no samples instead of a division by zero.
    return channels > 0 ? n / channels : 0;
}

ChannelStatistics::Result ReportLogger::Statistics(int channel, const AppSettings& settings) const
{
    // A record may have fewer decoded lists than its header has channels, so the index is checked
    // against the lists themselves.
    if (channel < 0 || channel >= m_entry->m_values.size())
        return {};
    // The rule takes the temperature unit from the settings, so the lists must have been decoded
    // in that same unit.
    ChannelStatistics::Counting counting = ChannelStatistics::Counting::Of(Rule(channel, settings.modeCelsius));
    counting.activationEnergy = settings.mktActivationEvergy;
    return ChannelStatistics::Compute(m_entry->m_values.at(channel), counting);
}

ReportLogger::Figures ReportLogger::ChannelFigures(int channel, const AppSettings& settings) const
{
    Figures f;
    // An unlisted record can still carry decoded values; this keeps them out of the figures.
    if (!IsListed())
        return f;
    const ChannelStatistics::Result r = Statistics(channel, settings);
    f.counts = RawValues();
    // The figures below are copied even when there is no reading, so callers have to look at
    // present before using them.
    f.present = r.readings > 0;
    f.maximum = r.maximum;
    f.minimum = r.minimum;
    f.average = r.average;
    f.hasMkt = r.hasMkt;
    f.mktCelsius = r.mktCelsius;
    f.readings = r.readings;
    return f;
}

// Pass the figures of channel 0: the counters come from the first channel's block, and another
// channel's readings would not belong to them.
qint64 ReportLogger::WithinLimitsReadings(const Figures& first) const
{
    // The counters are read as the unsigned numbers the loggers keep.
    const ConstChannelConfigBlock block = TempChannel();
    return ChannelStatistics::WithinLimitsReadings(first.readings, quint16(block.NbOut(ChannelConfigBlock::H)),
                                                   quint16(block.NbOut(ChannelConfigBlock::L)));
}

// Depends on samples and spacing, so it is meaningful only on a Span that TimeSpan() has filled.
qint64 ReportLogger::Span::Beyond(qint64 readings) const
{
    return ChannelStatistics::BeyondSeconds(readings, samples, spacing);
}

qint64 ReportLogger::Span::BeyondReadings(qint64 readings) const
{
    return ChannelStatistics::BeyondReadings(readings, samples);
}

ReportLogger::Span ReportLogger::TimeSpan() const
{
    Span span;
    // A header that counts no whole record has no samples, whatever the lists hold.
    span.samples = Samples() > 0 ? RecordTimes::Samples(*m_entry) : 0;
    span.spacing = RecordTimes::Spacing(*m_entry);
    // Where the record yields no spacing, the header's interval stands in, so Beyond() still has a
    // length for each reading.
    if (span.spacing == 0)
        span.spacing = Interval();
    // With nothing decoded, the times come from the header and seconds stays 0, even if the
    // header's start and stop differ.
    if (span.samples == 0) {
        span.started = RecordingStart();
        span.stopped = RecordingStop();
        return span;
    }
    // Start, stop and duration are all taken from RecordTimes here, not mixed with the header's
    // own times.
    span.started = RecordTimes::First(*m_entry);
    span.stopped = RecordTimes::Last(*m_entry);
    span.seconds = RecordTimes::FirstToLast(*m_entry);
    return span;
}
