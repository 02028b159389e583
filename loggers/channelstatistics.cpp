#include "loggers/channelstatistics.h"

#include "base/cf0calculator.h"
#include "base/cmkt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace ChannelStatistics {

namespace {

constexpr quint16 CounterLimit = 0xFFFF;

inline void Saturating(quint16& counter)
{
    if (counter < CounterLimit)
        ++counter;
}

// Counts the readings against the levels as the loggers do: per level a consecutive and a total
// counter; a level is reached once either counter comes to its delay, and from then on every
// reading beyond it counts. The delays are compared as signed 16-bit numbers, so that a delay
// of 32768 or more is reached at once. Each level counts on its own: only the levels switched on
// are visited.
class LevelCounter
{
public:
    explicit LevelCounter(const AlarmLevels& levels)
    {
        for (int l = 0; l < 4; ++l) {
            if (!((levels.enabled >> l) & 1))
                continue;
            Level level;
            level.bit = quint8(1u << l);
            level.upper = l < 2;
            level.threshold = levels.level[l];
            level.consecutiveOn = levels.delay[l] != 0;
            level.totalOn = levels.total[l] != 0;
            level.delay = qint16(levels.delay[l]);
            level.totalDelay = qint16(levels.total[l]);
            level.out = l;
            if (level.consecutiveOn || level.totalOn)
                m_levels[m_count++] = level;
        }
    }

    bool Any() const { return m_count > 0; }

    void Add(qint16 m, Result& result)
    {
        for (int i = 0; i < m_count; ++i) {
            Level& level = m_levels[i];
            const bool beyond = level.upper ? m > level.threshold : m < level.threshold;
            quint8 state = 0;
            if (level.consecutiveOn) {
                if (beyond) {
                    Saturating(level.consecutive);
                    state = 1;
                } else {
                    level.consecutive = 0;
                }
                if (int(level.consecutive) >= level.delay) {
                    result.reached |= level.bit;
                    if (state == 1)
                        state = 2;
                }
            }
            if (level.totalOn) {
                if (beyond) {
                    state |= 0x10;
                    Saturating(level.total);
                }
                if (int(level.total) >= level.totalDelay) {
                    result.reached |= level.bit;
                    if (state & 0x10)
                        state = 2;
                }
            }
            if (state & 0x02)
                Saturating(result.out[level.out]);
        }
    }

private:
    struct Level
    {
        qint16 threshold = 0;
        int delay = 0;
        int totalDelay = 0;
        quint16 consecutive = 0;
        quint16 total = 0;
        quint8 bit = 0;
        quint8 out = 0;
        bool upper = false;
        bool consecutiveOn = false;
        bool totalOn = false;
    };
    Level m_levels[4];
    int m_count = 0;
};

} // namespace

bool HasProbeMark(const QString& deviceName, int list)
{
    return list == 0 && (deviceName.endsWith(QLatin1Char('E')) || deviceName.endsWith(QLatin1String("T1")));
}

Unit TemperatureUnit(bool fahrenheit)
{
    return fahrenheit ? Unit::Fahrenheit : Unit::Celsius;
}

double FromCelsius(double celsius, Unit unit)
{
    return unit == Unit::Fahrenheit ? TemperatureUnit::ToFahrenheit(celsius) : celsius;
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

namespace {

// What a channel's figures take from one value alone: whether it is a reading, its hundredths
// in degrees Celsius for the alarm levels, and its shares of the MKT and the F0 (each an
// exponential). A memory holds a few thousand distinct readings among its tens of thousands of
// values, so these are worked out once per distinct value and looked up after that; the sums
// still take them sample by sample in list order, so every figure is the same to the last digit.
struct ValueFacts
{
    quint64 key = 0; // the value's bits
    double mktTerm = 0;
    double f0Rate = 0;
    qint16 hundredths = 0;
    bool reading = false;
};

// What is counted of a list, fixed for one pass so that the loop carries no test it need not.
struct Passes
{
    bool mkt;
    bool f0;
    bool levels;
};

class ValueMemo
{
public:
    ValueMemo(const Counting& counting, const CMkt& mkt, const CF0Calculator& f0, Passes passes, bool table)
        : m_counting(counting)
        , m_mkt(mkt)
        , m_f0(f0)
        , m_passes(passes)
    {
        // Every slot starts as the facts of 0.0, so a look-up needs no mark of an empty slot.
        if (table)
            m_table.assign(kTableSize, Work(0.0));
    }

    const ValueFacts& Of(double value)
    {
        const quint64 bits = BitsOf(value);
        ValueFacts& slot = m_table[Slot(bits)];
        if (Q_UNLIKELY(slot.key != bits))
            slot = Work(value);
        return slot;
    }

    ValueFacts Work(double value) const
    {
        ValueFacts facts;
        facts.key = BitsOf(value);
        facts.reading = IsReading(value, m_counting.unit, m_counting.probeMark);
        if (!facts.reading)
            return facts;
        const double celsius = ToCelsius(value, m_counting.unit);
        if (m_passes.mkt)
            facts.mktTerm = m_mkt.Term(celsius);
        if (m_passes.f0)
            facts.f0Rate = m_f0.Rate(celsius);
        if (m_passes.levels)
            facts.hundredths = Hundredths(celsius);
        return facts;
    }

    bool HasTable() const { return !m_table.empty(); }
    // Ranges shorter than this (a narrow view on the graph) are worked out value by value: the
    // table would cost more to set up than it saves.
    static constexpr qsizetype kWorthATable = 2048;

private:
    // Two thousand slots hold the readings that a stretch of a recording goes through at once;
    // the table stays in the processor's nearest caches.
    static constexpr int kSlotBits = 13;
    static constexpr size_t kTableSize = size_t(1) << kSlotBits;

    static quint64 BitsOf(double value)
    {
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
    static size_t Slot(quint64 bits)
    {
        // Neighbouring hundredths differ in their low mantissa bits as well as in their high
        // ones: a multiplicative hash spreads both.
        return size_t(((bits ^ (bits >> 32)) * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
    }

    const Counting& m_counting;
    const CMkt& m_mkt;
    const CF0Calculator& m_f0;
    const Passes m_passes;
    std::vector<ValueFacts> m_table;
};

struct Sums
{
    CMkt mkt;
    CF0Calculator f0;
    std::optional<LevelCounter> levels;
    double sum = 0;
};

// The pass over values[begin, end); facts(v) gives the facts of a value.
template <bool WithMkt, bool WithF0, bool WithLevels, class Facts>
void Pass(const double* data, qsizetype begin, qsizetype end, Sums& sums, Result& result, Facts&& facts)
{
    for (qsizetype i = begin; i < end; ++i) {
        const double v = data[i];
        const ValueFacts& f = facts(v);
        if (!f.reading) {
            ++result.missing;
            // No lethality is credited for a time without readings: the segments on either side
            // of a missing reading add nothing to the F0.
            if constexpr (WithF0)
                sums.f0.Break();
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
        sums.sum += v;
        ++result.readings;
        result.last = v;
        if constexpr (WithMkt)
            sums.mkt.AddTerm(f.mktTerm);
        if constexpr (WithF0)
            sums.f0.AddRate(f.f0Rate);
        if constexpr (WithLevels)
            sums.levels->Add(f.hundredths, result);
    }
}

template <bool WithMkt, bool WithF0, bool WithLevels>
void PassWith(const double* data, qsizetype begin, qsizetype end, Sums& sums, Result& result, ValueMemo& memo)
{
    if (memo.HasTable()) {
        Pass<WithMkt, WithF0, WithLevels>(data, begin, end, sums, result,
                                          [&memo](double v) -> const ValueFacts& { return memo.Of(v); });
        return;
    }
    ValueFacts single;
    Pass<WithMkt, WithF0, WithLevels>(data, begin, end, sums, result, [&](double v) -> const ValueFacts& {
        single = memo.Work(v);
        return single;
    });
}

} // namespace

Result Compute(const QList<double>& values, qsizetype begin, qsizetype end, const Counting& counting)
{
    Result result;
    begin = std::clamp<qsizetype>(begin, 0, values.size());
    end = std::clamp<qsizetype>(end, begin, values.size());
    const bool temperature = counting.unit != Unit::Count;
    Sums sums { CMkt(), CF0Calculator(counting.f0Interval), std::nullopt, 0 };
    sums.mkt.Init(counting.activationEnergy);
    if (counting.alarms) {
        sums.levels.emplace(*counting.alarms);
        if (!sums.levels->Any())
            sums.levels.reset();
    }
    const Passes passes { temperature && counting.mkt, temperature && counting.f0Interval != 0, sums.levels.has_value() };
    // Only the exponentials and the scaling to hundredths are worth a table.
    const bool table = (passes.mkt || passes.f0 || passes.levels) && end - begin >= ValueMemo::kWorthATable;
    ValueMemo memo(counting, sums.mkt, sums.f0, passes, table);
    // The exponentials run on the C library's scalar code (after the table's filling).
    VectorState::ClearUpperHalves();

    const double* data = values.constData();
    // One loop for each combination of what is counted.
    const int which = (passes.mkt ? 4 : 0) | (passes.f0 ? 2 : 0) | (passes.levels ? 1 : 0);
    switch (which) {
    case 0: PassWith<false, false, false>(data, begin, end, sums, result, memo); break;
    case 1: PassWith<false, false, true>(data, begin, end, sums, result, memo); break;
    case 2: PassWith<false, true, false>(data, begin, end, sums, result, memo); break;
    case 3: PassWith<false, true, true>(data, begin, end, sums, result, memo); break;
    case 4: PassWith<true, false, false>(data, begin, end, sums, result, memo); break;
    case 5: PassWith<true, false, true>(data, begin, end, sums, result, memo); break;
    case 6: PassWith<true, true, false>(data, begin, end, sums, result, memo); break;
    default: PassWith<true, true, true>(data, begin, end, sums, result, memo); break;
    }
    if (result.readings > 0)
        result.average = sums.sum / double(result.readings);
    if (passes.mkt) {
        const std::optional<double> m = sums.mkt.Result();
        result.hasMkt = m && std::isfinite(*m);
        result.mktCelsius = result.hasMkt ? *m : 0.0;
    }
    if (passes.f0)
        result.f0 = sums.f0.ComputeF0();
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
