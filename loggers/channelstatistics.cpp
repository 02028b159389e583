#include "loggers/channelstatistics.h"

#include "base/cf0calculator.h"
#include "base/cmkt.h"

#include <algorithm>
#include <array>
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
// values, and the same readings come back in every figure worked out of a recording (its
// decoding, the alarm counting, a view on the graph, the next reload of a connected logger): the
// facts of a value are worked out once and looked up after that. The sums still take them sample
// by sample in list order, so every figure is the same to the last digit.
struct ValueFacts
{
    quint64 key = ~quint64(0); // the value's bits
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

// The facts of the values met, for one way of reading a list (its unit, whether it carries the
// probe's mark, the activation energy). A slot is found from the value's hundredths, so the
// readings of a span of some eighty degrees each have a slot of their own; the value's bits
// decide whether the slot holds its facts. Each thread keeps a few such tables of its own from
// one list to the next.
class FactsTable
{
public:
    struct Context
    {
        Unit unit = Unit::Celsius;
        bool probeMark = false;
        double activationEnergy = 0; // kJ/mol, as the MKT takes it
    };

    // Empty slots: the bits of one NaN, with the facts of that NaN (no reading), so that a
    // look-up needs no mark of an empty slot.
    void Reset(const Context& context)
    {
        m_context = context;
        m_slots.assign(kSize, ValueFacts());
        m_mkt.Init(context.activationEnergy);
    }
    bool Matches(const Context& context, bool withMkt) const
    {
        return !m_slots.empty() && m_context.unit == context.unit && m_context.probeMark == context.probeMark
            && (!withMkt || m_context.activationEnergy == context.activationEnergy);
    }

    const ValueFacts& Of(double value)
    {
        const quint64 bits = BitsOf(value);
        ValueFacts& slot = m_slots[Slot(value)];
        if (Q_UNLIKELY(slot.key != bits))
            slot = Work(value, m_context, m_mkt, m_f0);
        return slot;
    }

    static ValueFacts Work(double value, const Context& context, const CMkt& mkt, const CF0Calculator& f0)
    {
        ValueFacts facts;
        facts.key = BitsOf(value);
        facts.reading = IsReading(value, context.unit, context.probeMark);
        if (!facts.reading)
            return facts;
        const double celsius = ToCelsius(value, context.unit);
        if (context.unit != Unit::Count) {
            facts.mktTerm = mkt.Term(celsius);
            facts.f0Rate = f0.Rate(celsius);
        }
        facts.hundredths = Hundredths(celsius);
        return facts;
    }

private:
    static constexpr int kSlotBits = 13;
    static constexpr size_t kSize = size_t(1) << kSlotBits;

    static quint64 BitsOf(double value)
    {
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
    // The value's hundredths rounded to a whole number, taken from the low bits of a sum whose
    // exponent leaves no fraction (any value gives some slot; only the bits decide a match).
    static size_t Slot(double value)
    {
        const double shifted = value * 100.0 + 6755399441055744.0; // 1.5 x 2^52
        return size_t(BitsOf(shifted)) & (kSize - 1);
    }

    Context m_context;
    CMkt m_mkt;
    // Its rates depend on the temperature alone (the reference and z of steam sterilisation).
    CF0Calculator m_f0 { 0 };
    std::vector<ValueFacts> m_slots;
};

// The tables of this thread, the one used last first.
class ThreadTables
{
public:
    FactsTable& For(const FactsTable::Context& context, bool withMkt)
    {
        for (size_t i = 0; i < m_tables.size(); ++i) {
            if (m_tables[i].Matches(context, withMkt)) {
                std::rotate(m_tables.begin(), m_tables.begin() + qsizetype(i), m_tables.begin() + qsizetype(i) + 1);
                return m_tables.front();
            }
        }
        // The one used longest ago makes room.
        std::rotate(m_tables.begin(), m_tables.end() - 1, m_tables.end());
        m_tables.front().Reset(context);
        return m_tables.front();
    }

private:
    std::array<FactsTable, 4> m_tables;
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
    // The exponentials run on the C library's scalar code.
    VectorState::ClearUpperHalves();

    const double* data = values.constData();
    const auto run = [&](auto facts) {
        // One loop for each combination of what is counted.
        const int which = (passes.mkt ? 4 : 0) | (passes.f0 ? 2 : 0) | (passes.levels ? 1 : 0);
        switch (which) {
        case 0: Pass<false, false, false>(data, begin, end, sums, result, facts); break;
        case 1: Pass<false, false, true>(data, begin, end, sums, result, facts); break;
        case 2: Pass<false, true, false>(data, begin, end, sums, result, facts); break;
        case 3: Pass<false, true, true>(data, begin, end, sums, result, facts); break;
        case 4: Pass<true, false, false>(data, begin, end, sums, result, facts); break;
        case 5: Pass<true, false, true>(data, begin, end, sums, result, facts); break;
        case 6: Pass<true, true, false>(data, begin, end, sums, result, facts); break;
        default: Pass<true, true, true>(data, begin, end, sums, result, facts); break;
        }
    };
    const FactsTable::Context context { counting.unit, counting.probeMark, sums.mkt.ActivationEnergy() };
    if (passes.mkt || passes.f0 || passes.levels) {
        static thread_local ThreadTables tables;
        FactsTable& table = tables.For(context, passes.mkt);
        run([&table](double v) -> const ValueFacts& { return table.Of(v); });
    } else {
        // Nothing but the reading rule: no exponential to keep.
        ValueFacts single;
        run([&](double v) -> const ValueFacts& {
            single.reading = IsReading(v, context.unit, context.probeMark);
            return single;
        });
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
