#include "loggers/channelstatistics.h"

#include "app/cf0calculator.h"
#include "app/cmkt.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ChannelStatistics {

namespace {

constexpr quint16 CounterLimit = 0xFFFF;

// Level l: HH and H are upper levels (a reading above exceeds them), L and LL lower ones; a
// reading equal to a level does not exceed it.
inline bool Exceeds(int level, qint16 m, qint16 threshold)
{
    return level < 2 ? m > threshold : m < threshold;
}

inline void Saturating(quint16& counter)
{
    if (counter < CounterLimit)
        ++counter;
}

// Counts the readings against the levels as the loggers do: per level a consecutive and a total
// counter; a level is reached once either counter comes to its delay, and from then on every
// reading beyond it counts. The delays are compared as signed 16-bit numbers, so that a delay
// of 32768 or more is reached at once.
class LevelCounter
{
public:
    explicit LevelCounter(const AlarmLevels& levels)
        : m_levels(levels)
    {
        for (int l = 0; l < 4; ++l) {
            const bool enabled = (levels.enabled >> l) & 1;
            m_consecutiveOn[l] = enabled && levels.delay[l] != 0;
            m_totalOn[l] = enabled && levels.total[l] != 0;
        }
    }

    void Add(qint16 m, Result& result)
    {
        quint8 state[4] = {};
        for (int l = 0; l < 4; ++l) {
            if (!m_consecutiveOn[l])
                continue;
            if (Exceeds(l, m, m_levels.level[l])) {
                Saturating(m_consecutive[l]);
                state[l] = 1;
            } else {
                m_consecutive[l] = 0;
            }
            if (int(m_consecutive[l]) >= int(qint16(m_levels.delay[l]))) {
                result.reached |= quint8(1u << l);
                if (state[l] == 1)
                    state[l] = 2;
            }
        }
        for (int l = 0; l < 4; ++l) {
            if (!m_totalOn[l])
                continue;
            if (Exceeds(l, m, m_levels.level[l])) {
                state[l] |= 0x10;
                Saturating(m_total[l]);
            }
            if (int(m_total[l]) >= int(qint16(m_levels.total[l]))) {
                result.reached |= quint8(1u << l);
                if (state[l] & 0x10)
                    state[l] = 2;
            }
        }
        for (int l = 0; l < 4; ++l) {
            if (state[l] & 0x02)
                Saturating(result.out[l]);
        }
    }

private:
    const AlarmLevels& m_levels;
    bool m_consecutiveOn[4];
    bool m_totalOn[4];
    quint16 m_consecutive[4] = {};
    quint16 m_total[4] = {};
};

} // namespace

bool IsMissingCelsius(double celsius, bool probeMark)
{
    // A margin far below a hundredth: a Fahrenheit mark taken back to Celsius may lie a hair off.
    constexpr double margin = 1e-6;
    if (!std::isfinite(celsius) || celsius <= kMissingCelsius + margin)
        return true;
    // The probe writes exactly its mark; a colder reading of the probe is a reading.
    return probeMark && std::fabs(celsius - kProbeMissingCelsius) <= margin;
}

bool HasProbeMark(const QString& deviceName, int list)
{
    return list == 0 && (deviceName.endsWith(QLatin1Char('E')) || deviceName.endsWith(QLatin1String("T1")));
}

Unit TemperatureUnit(bool fahrenheit)
{
    return fahrenheit ? Unit::Fahrenheit : Unit::Celsius;
}

double ToCelsius(double value, Unit unit)
{
    return unit == Unit::Fahrenheit ? (value - 32.0) * 5.0 / 9.0 : value;
}

double FromCelsius(double celsius, Unit unit)
{
    return unit == Unit::Fahrenheit ? celsius * 9.0 / 5.0 + 32.0 : celsius;
}

bool IsReading(double value, Unit unit, bool probeMark)
{
    return unit == Unit::Count ? std::isfinite(value) : !IsMissingCelsius(ToCelsius(value, unit), probeMark);
}

qint16 Hundredths(double value)
{
    const double scaled = value * 100.0;
    if (!std::isfinite(scaled))
        return 0;
    const double whole = std::trunc(scaled + std::copysign(1e-6, scaled));
    // Two's complement keeps the low 16 bits of any whole number that fits 64 bits.
    const double wrapped = std::fabs(whole) < 9.0e18 ? whole : std::fmod(whole, 65536.0);
    return qint16(quint16(qint64(wrapped) & 0xFFFF));
}

qint16 RoundedHundredths(double value)
{
    return std::isfinite(value) ? Hundredths(std::round(value * 100.0) / 100.0) : qint16(0);
}

Result Compute(const QList<double>& values, qsizetype begin, qsizetype end, const Counting& counting)
{
    Result result;
    begin = std::clamp<qsizetype>(begin, 0, values.size());
    end = std::clamp<qsizetype>(end, begin, values.size());
    const bool temperature = counting.unit != Unit::Count;
    CMkt mkt;
    mkt.Init(counting.activationEnergy);
    CF0Calculator f0(counting.f0Interval);
    const bool withF0 = temperature && counting.f0Interval != 0;
    const bool withMkt = temperature && counting.mkt;
    std::optional<LevelCounter> levels;
    if (counting.alarms)
        levels.emplace(*counting.alarms);

    double sum = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const double v = values.at(i);
        if (!IsReading(v, counting.unit, counting.probeMark)) {
            ++result.missing;
            // No lethality is credited for a time without readings: the segments on either side
            // of a missing reading add nothing to the F0.
            if (withF0)
                f0.Break();
            continue;
        }
        if (result.readings == 0 || v > result.maximum) {
            result.maximum = v;
            result.maximumIndex = qint32(i);
        }
        if (result.readings == 0 || v < result.minimum) {
            result.minimum = v;
            result.minimumIndex = qint32(i);
        }
        sum += v;
        ++result.readings;
        result.last = v;
        const double celsius = ToCelsius(v, counting.unit);
        if (withMkt)
            mkt.Add(celsius);
        if (withF0)
            f0.AddTemperature(celsius);
        if (levels)
            levels->Add(Hundredths(celsius), result);
    }
    if (result.readings > 0)
        result.average = sum / double(result.readings);
    if (withMkt) {
        const std::optional<double> m = mkt.Result();
        result.hasMkt = m && std::isfinite(*m);
        result.mktCelsius = result.hasMkt ? *m : 0.0;
    }
    if (withF0)
        result.f0 = f0.ComputeF0();
    return result;
}

Range InWindow(const QList<double>& keys, qsizetype count, double left, double right)
{
    Range range;
    count = std::clamp<qsizetype>(count, 0, keys.size());
    const auto first = keys.cbegin();
    const auto last = first + count;
    range.begin = std::lower_bound(first, last, left) - first;
    range.end = std::max(range.begin, qsizetype(std::upper_bound(first, last, right) - first));
    return range;
}

qint64 WithinLimitsReadings(qint64 readings, qint64 aboveH, qint64 belowL)
{
    return std::max<qint64>(readings - aboveH - belowL - 1, 0);
}

qint64 FirstToLastSeconds(qint64 samples, qint64 interval)
{
    return std::max<qint64>(samples - 1, 0) * interval;
}

qint64 BeyondReadings(qint64 readings, qint64 samples)
{
    if (samples <= 0 || readings <= 0)
        return 0;
    return std::min(readings, std::max<qint64>(samples - 1, 1));
}

qint64 BeyondSeconds(qint64 readings, qint64 samples, qint64 spacing)
{
    return BeyondReadings(readings, samples) * spacing;
}

} // namespace ChannelStatistics
