/*
 * Turns a logger record into what the graph draws: header fields, a shared time base, curve
 * segments, an axis range and label texts. ReadGraphHeader comes first, because ComputeYRange and
 * StatisticsUnit take its result to decide what the second channel holds. CommonTimeBase and
 * GapSegments work on plain lists of keys and values instead of a record. The functions keep no
 * state between calls, so a header has to be read again when its record changes.
 */
#include "presentation/graphdata.h"

#include "base/temperatureunit.h"
#include "loggers/headers/loggerentry.h"
#include "presentation/graphinteraction.h"
#include "presentation/valueformat.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "loggers/recordtimes.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace GraphData {

namespace {

bool EndsWithAny(const QString& text, std::initializer_list<const char*> endings)
{
    for (const char* ending : endings)
        if (text.endsWith(QLatin1String(ending)))
            return true;
    return false;
}

// A template because each model has a configuration block type of its own; a block needs only
// these accessors to be usable here. It runs after the model cast has succeeded, which is what
// header.present records.
template <typename Block>
void ReadIdentity(const Block& block, const CLoggerModel& model, GraphHeader& header)
{
    header.present = true;
    // As the report table reads the raw-data bit: the lists hold counts of no unit.
    header.rawData = block.Channel().AlarmStatus() & ChannelConfigBlock::kStatusRawData;
    header.name = block.DeviceName();
    header.serial = block.Serial();
    header.description = block.Description();
    header.note = model.m_note;
}

// The window counts records of the whole recording; the graph draws those the record shows (a
// trip shown in the reassessment mode begins at its first record).
template <typename Block>
void ReadReassessment(const Block& block, const LoggerEntry& record, GraphHeader& header)
{
    const auto shown = [&](quint16 index) { return quint16(GraphInteraction::ShownIndexOfWindow(record, index)); };
    header.reassessmentEnable = (block.Status2() & Block::kStatus2Reassessment) != 0;
    header.reassessmentStart = shown(block.ReassessmentStart());
    header.reassessmentStop = shown(block.ReassessmentStop());
}

// Serves the two models whose block has an IntHum channel. Alarm and range are copied even when
// the kStatusIntHum bit is off, so detectIntHum has to be looked at before they are used.
template <typename Block>
void ReadSecondChannel(const Block& block, GraphHeader& header)
{
    header.detectIntHum = block.StatusBit(Block::kStatusIntHum);
    const ConstChannelConfigBlock second = block.IntHum();
    header.secondAlarmEnable = second.AlarmConfig();
    header.secondRangeLow = second.RangeMin();
    header.secondRangeHigh = second.RangeMax();
}

double Celsius(double value, bool celsius)
{
    return TemperatureUnit::Shown(value, celsius);
}

} // namespace

bool IsHighTemperatureName(const QString& deviceName)
{
    return EndsWithAny(deviceName, { "HT", "KR High T" });
}

// Both high-temperature endings are in this list too, so a name that passes IsHighTemperatureName
// is external as well. The comparison is case-sensitive.
bool IsExternalName(const QString& deviceName)
{
    return EndsWithAny(deviceName, { "E", "ET", "T1", "EL", "EC", "HT", "KR High T" });
}

// The name alone does not decide: another model whose device name ends in "HT" is not a
// high-temperature record.
bool IsHighTemperatureRecord(const LoggerEntry& record)
{
    return record.m_modelCode == P1Ri && IsHighTemperatureName(record.m_deviceName);
}

// The model code picks the type to ask the record for. With an unlisted code, or when ModelAs
// gives null, the header comes back as constructed. Fields a model does not have also keep their
// initial values; Tuvo, for one, fills only the identity.
GraphHeader ReadGraphHeader(const LoggerEntry& record)
{
    GraphHeader header;
    switch (record.m_modelCode) {
    case P1Lcd:
        if (const Cp1Lcd* model = record.ModelAs<Cp1Lcd>()) {
            ReadIdentity(model->Pemto, *model, header);
            ReadReassessment(model->Pemto, record, header);
        }
        break;
    case P1LcdRi:
        if (const Cp1LcdRi* model = record.ModelAs<Cp1LcdRi>()) {
            const P1LcdRiConfigBlock& block = model->Pemto;
            ReadIdentity(block, *model, header);
            ReadReassessment(block, record, header);
            ReadSecondChannel(block, header);
            header.detectIntLight = block.StatusBit(P1LcdRiConfigBlock::kStatusIntLight);
            header.tripMode = block.Status2Bit(P1LcdRiConfigBlock::kStatus2TripMode);
            // The light range is stored as two signed whole numbers of lux.
            header.lightRangeLow = block.IntLight().RangeMin();
            header.lightRangeHigh = block.IntLight().RangeMax();
        }
        break;
    case P1Ri:
        if (const Cp1Ri* model = record.ModelAs<Cp1Ri>()) {
            const P1RiConfigBlock& block = model->Pemto;
            ReadIdentity(block, *model, header);
            ReadReassessment(block, record, header);
            ReadSecondChannel(block, header);
            header.externalSensorOn = (block.IntHumSensorType() & P1RiConfigBlock::kSensorSts40) != 0;
        }
        break;
    case Tuvo:
        if (const CTuvo* model = record.ModelAs<CTuvo>())
            ReadIdentity(model->Pemto, *model, header);
        break;
    default:
        break;
    }
    return header;
}

// Cuts toward zero, 3.9 to 3 and -3.9 to -3. Converting a NaN or an out-of-range double to int is
// undefined in C++, so NaN becomes 0 and larger values stop at the int limits before the cast.
int TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

double CommonBaseStart()
{
    return double(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
}

// The first list sets the spacing and the longest duration sets the length. With first times 0,
// 60, 120, 180 the step is 180 / 3 = 60; if another list has 11 times over 600 seconds, the result
// is 11 keys, 60 seconds apart, from CommonBaseStart.
CommonTime CommonTimeBase(const QList<QList<double>>& firstTimes)
{
    CommonTime result;
    qsizetype longest = 0;
    for (const QList<double>& times : firstTimes) {
        if (times.isEmpty())
            continue;
        result.maxDuration = std::max(result.maxDuration, times.last() - times.first());
        longest = std::max(longest, times.size());
    }
    // One time gives no spacing. maxDuration is already filled in at this point and stays valid
    // for the caller.
    if (firstTimes.isEmpty() || firstTimes.first().size() < 2)
        return result;

    const QList<double>& first = firstTimes.first();
    // Set before the step is checked, so rebuilt can be true while keys is empty.
    result.rebuilt = true;
    const double step = std::trunc((first.last() - first.first()) / double(first.size() - 1));
    // Written as a negation so that a NaN step is turned away too. It also keeps zero out of the
    // division below.
    if (!(step >= 1))
        return result;
    // The added 1 counts both ends: 100 seconds at step 33 give 3 + 1 = 4 keys. There are never
    // more keys than the longest list has times.
    const qsizetype count = std::min<qsizetype>(longest, qsizetype(result.maxDuration / step) + 1);
    const double start = CommonBaseStart();
    result.keys.reserve(count);
    for (qsizetype k = 0; k < count; ++k)
        result.keys.append(start + double(k) * step);
    return result;
}

// Splits a curve wherever a value is not a reading, so no line is drawn across the gap: readings
// a, b, a gap, then c, d give two segments. A list that begins with a gap yields an empty first
// segment, which the caller must accept.
QList<Segment> GapSegments(const QList<double>& keys, const QList<double>& values,
                           const ChannelStatistics::ReadingRule& readings)
{
    QList<Segment> segments;
    Segment segment;
    bool gap = false;
    const qsizetype count = std::min(keys.size(), values.size());
    for (qsizetype i = 0; i < count; ++i) {
        const double value = values.at(i);
        if (readings.IsReading(value)) {
            // The finished segment is emptied only when the next reading arrives. Until then gap
            // marks it as already stored.
            if (gap) {
                segment.keys.clear();
                segment.values.clear();
            }
            gap = false;
            segment.keys.append(keys.at(i));
            // Only the first value of a gap closes the segment; a longer gap adds nothing more.
            segment.values.append(value);
        } else if (!gap) {
            gap = true;
            segments.append(segment);
        }
    }
    // After a gap at the end the segment still holds its old points, and without the test of gap
    // they would be stored twice.
    if (!segment.keys.isEmpty() && !gap)
        segments.append(segment);
    return segments;
}

YRange ComputeYRange(const LoggerEntry& record, const GraphHeader& header, int step, bool celsius,
                     const ChannelStatistics::ReadingRule& readings)
{
    // A step of 0 or less counts as 1, since the remainders below divide by it.
    const qint64 s = std::max(step, 1);
    // The search starts from the opposite ends of the measuring range, so the result fits the
    // data, not the range.
    double upper = Celsius(record.m_rangeLow, celsius);
    // Without a reading both keep these crossed values, so the returned upper limit can lie below
    // the lower one.
    double lower = Celsius(record.m_rangeHigh, celsius);
    if (record.m_channelPresent[0] && record.m_channelCount != 0 && !record.m_values.isEmpty()) {
        for (double v : record.m_values.at(0)) {
            if (!readings.IsReading(v))
                continue;
            upper = std::max(upper, v);
            lower = std::min(lower, v);
        }
    }

    bool secondPass = false;
    switch (record.m_modelCode) {
    case Tuvo: secondPass = true; break;
    case P1LcdRi:
        secondPass = record.m_channelPresent[1] && (header.detectIntHum || header.detectIntLight);
        break;
    case P1Ri: secondPass = record.m_channelPresent[1] && header.detectIntHum; break;
    default: break;
    }
    if (secondPass && record.m_channelCount != 0 && record.m_values.size() > 1) {
        const QList<double>& second = record.m_values.at(1);
        // m_recordCount is divided among the channels: 1000 records on 2 channels allow at most
        // 500 values here. The condition above rules out a channel count of 0.
        const qsizetype q =
            std::min<qsizetype>(second.size(), qsizetype(record.m_recordCount / record.m_channelCount));
        for (qsizetype i = 0; i < q; ++i) {
            const double v = second.at(i);
            if (v > upper)
                upper = v;
            if (v < lower)
                lower = v;
        }
    }

    // Round outward to multiples of s; remainders keep the dividend's sign.
    const qint64 M = TruncateToInt(upper);
    // With step 5, 23.4 gives 23 - 3 + 5 = 25, and 25.0 stays 25.
    qint64 hi = (upper > 0 && M % s == 0) ? M : M - (M % s) + s;
    const qint64 m = TruncateToInt(lower);
    // With step 5, 18.2 gives 15. For -7.5 the remainder of -7 is -2, which gives -5, and the
    // extra step below brings it to -10.
    qint64 lo = (lower > 0 && m % s == 0) ? m : m - (m % s);
    if (lower < 0)
        lo -= s;
    // Truncation can hide a fraction: 25.4 becomes 25, a multiple of 5, and needs this step to
    // reach 30.
    if (upper > double(hi))
        hi += s;
    if (double(lo) > lower)
        lo -= s;
    const auto clamp = [](qint64 v) {
        return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    return { clamp(hi), clamp(lo) };
}

DrawnSpan DrawnReadings(const LoggerEntry& record, const ChannelStatistics::ReadingRule& first, bool second,
                        const ChannelStatistics::ReadingRule& secondRule)
{
    DrawnSpan span;
    const auto take = [&span](const QList<double>& values, const ChannelStatistics::ReadingRule& rule) {
        for (const double v : values) {
            if (!rule.IsReading(v))
                continue;
            // The first reading sets both ends, so the span's initial values never count as data.
            // any stays unset when neither channel has a reading.
            span.lower = span.any ? std::min(span.lower, v) : v;
            span.upper = span.any ? std::max(span.upper, v) : v;
            span.any = true;
        }
    };
    if (!record.m_values.isEmpty())
        take(record.m_values.at(0), first);
    if (second && record.m_values.size() > 1)
        take(record.m_values.at(1), secondRule);
    return span;
}

// A greater-than test on field n, counted from 0, for sorting in descending order. For n = 1, "A
// 10.5" comes before "A 9", which a text comparison would reverse. Repeated spaces make no empty
// fields, and a missing field gives false.
bool CompareNumericField(int n, const QString& a, const QString& b)
{
    if (n < 0)
        return false;
    const QStringList partsA = a.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList partsB = b.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (partsA.size() <= n || partsB.size() <= n)
        return false;
    static const QRegularExpression number(QStringLiteral("^([-+]?[0-9]*\\.?[0-9]+)"));
    // Takes only the number a field starts with, so "12.5C" counts as 12.5 and a field without one
    // as 0.
    const auto leading = [](const QString& part) {
        const QRegularExpressionMatch match = number.match(part);
        return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
    };
    return leading(partsA.at(n)) > leading(partsB.at(n));
}

// Gives seconds since the epoch. An index outside the 8 markers gives the start time, so m_markers
// is not read out of bounds.
qint64 BookmarkTime(const LoggerEntry& record, int k)
{
    const qint64 start = record.m_startTime.toSecsSinceEpoch();
    if (k < 0 || k >= 8)
        return start;
    const double at = RecordTimes::Seconds(record, record.m_markers[k]);
    // For a start of 1000, marker 5 and a spacing of 60 the line below gives 1300.
    if (std::isfinite(at))
        return qint64(std::llround(at));
    // Beyond the samples decoded: as far on as their spacing goes (64 bits).
    return start + qint64(record.m_markers[k]) * RecordTimes::Spacing(record);
}

QString StatisticsUnit(const LoggerEntry& record, const GraphHeader& header, int channel,
                       bool celsius)
{
    const QString temperature = ValueFormat::UnitText(celsius);
    const QString celsiusText = ValueFormat::UnitText(true);
    const quint16 model = record.m_modelCode;
    // Raw counts have no unit, on any channel.
    if (header.rawData)
        return QString();
    if (channel == 0)
        return (model == P1Ri || model == P1Lcd || model == P1LcdRi || model == Tuvo) ? temperature
                                                                                       : celsiusText;
    if (channel != 1)
        return celsiusText;
    switch (model) {
    case Tuvo: return temperature;
    case P1LcdRi:
        // Humidity is tested first and wins when both detection flags are set.
        if (header.detectIntHum)
            return QStringLiteral("%R.H.");
        // A light channel is in lux, never in degrees.
        return header.detectIntLight ? QStringLiteral("Lux") : celsiusText;
    case P1Ri:
        // The high-temperature kind's second channel is the ambient temperature.
        if (IsHighTemperatureRecord(record))
            return temperature;
        return header.detectIntHum ? QStringLiteral("%R.H.") : celsiusText;
    default: return celsiusText;
    }
}

// Takes time in seconds since the epoch and shows it as local time. Nothing is put between label
// and time or between value and unit, so the label brings its own space: "Max: ", 45.5 and "%R.H."
// end in "45.50%R.H.".
QString ExtremeText(const QString& label, double time, double value, const QString& unit)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(time * 1000.0)));
    return label + at.toString(QStringLiteral("hh:mm:ss")) + QLatin1Char(' ')
        + QString::number(value, 'f', 2) + unit;
}

QString AverageText(double average, const QString& unit)
{
    return QStringLiteral("Avg: ") + QString::number(average, 'f', 2) + unit;
}

} // namespace GraphData
