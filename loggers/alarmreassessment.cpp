#include "loggers/alarmreassessment.h"

#include "loggers/models/sampledecoding.h"

#include <algorithm>

namespace AlarmReassessment {

namespace {

constexpr quint16 CounterLimit = 0xFFFF;

// Level l: HH and H are upper levels (a value above exceeds them), L and LL lower ones; a value
// equal to a level does not exceed it.
inline bool Exceeds(int level, qint16 m, qint16 threshold)
{
    return level < 2 ? m > threshold : m < threshold;
}

inline void Saturating(quint16& counter)
{
    if (counter < CounterLimit)
        ++counter;
}

// Runs the statistics over the list and, with alarms, the level counting. Returns nothing; the
// block is written at the end.
void Pass(ChannelConfigBlock block, const QList<double>& values, const Options& options, bool alarms)
{
    const int rangeFloor = int(block.RangeMin()) * 100;
    int minimum = options.startMinimum;
    int maximum = options.startMaximum;
    qint16 last = block.LastValue();
    qint64 sum = 0;

    quint8 config = block.AlarmConfig();
    quint8 status = block.AlarmStatus();
    qint16 levels[4];
    qint16 delays[4];
    qint16 totals[4];
    quint16 consecutive[4] = {};
    quint16 total[4] = {};
    quint16 out[4] = {};
    bool consecutiveOn[4];
    bool totalOn[4];
    for (int l = 0; l < 4; ++l) {
        levels[l] = block.Alarm(l);
        // The logger compares its counters with the delays as signed 16-bit numbers, so that a
        // delay of 32768 or more is reached at once.
        delays[l] = qint16(block.Delay(l));
        totals[l] = qint16(block.TotalDelay(l));
        const bool enabled = alarms && ((config >> l) & 1);
        consecutiveOn[l] = enabled && block.Delay(l) != 0;
        totalOn[l] = enabled && block.TotalDelay(l) != 0;
    }

    for (double x : values) {
        const qint16 m = SampleDecoding::Hundredths(SampleDecoding::ToCelsius(x, options.fahrenheitList));
        last = m;
        if (m > maximum)
            maximum = m;
        if (m < minimum && (!options.rangeFilter || m > rangeFloor))
            minimum = m;
        sum += m;
        if (!alarms)
            continue;

        quint8 state[4] = {};
        for (int l = 0; l < 4; ++l) {
            if (!consecutiveOn[l])
                continue;
            if (Exceeds(l, m, levels[l])) {
                Saturating(consecutive[l]);
                state[l] = 1;
            } else {
                consecutive[l] = 0;
            }
            if (int(consecutive[l]) >= int(delays[l])) {
                status |= quint8(1u << l);
                if (state[l] == 1)
                    state[l] = 2;
            }
        }
        for (int l = 0; l < 4; ++l) {
            if (!totalOn[l])
                continue;
            if (Exceeds(l, m, levels[l])) {
                state[l] |= 0x10;
                Saturating(total[l]);
            }
            if (int(total[l]) >= int(totals[l])) {
                status |= quint8(1u << l);
                if (state[l] & 0x10)
                    state[l] = 2;
            }
        }
        for (int l = 0; l < 4; ++l) {
            if (state[l] & 0x02)
                Saturating(out[l]);
        }
    }

    block.SetLastValue(last);
    block.SetMinValue(qint16(minimum));
    block.SetMaxValue(qint16(maximum));
    block.SetAvgValue(qint16(sum / values.size()));
    if (alarms) {
        block.SetAlarmStatus(status);
        for (int l = 0; l < 4; ++l)
            block.SetNbOut(l, qint16(out[l]));
    }
}

void SetStartValues(ChannelConfigBlock block, const Options& options)
{
    block.SetMinValue(options.startMinimum);
    block.SetAvgValue(options.startAverage);
    block.SetMaxValue(options.startMaximum);
}

} // namespace

Options Temperature(bool fahrenheitList)
{
    Options options;
    options.fahrenheitList = fahrenheitList;
    return options;
}

Options RangedTemperature(bool fahrenheitList)
{
    Options options;
    options.startMinimum = 20000;
    options.startAverage = -20000;
    options.startMaximum = -20000;
    options.rangeFilter = true;
    options.fahrenheitList = fahrenheitList;
    return options;
}

Options Humidity(bool fahrenheitList)
{
    Options options;
    options.startAverage = 0;
    options.startMaximum = 0;
    options.fahrenheitList = fahrenheitList;
    return options;
}

void ClearAlarms(ChannelConfigBlock block)
{
    block.SetAlarmStatus(quint8(block.AlarmStatus() & 0xF0));
    for (int l = 0; l < 4; ++l)
        block.SetNbOut(l, 0);
}

void Reassess(ChannelConfigBlock block, const QList<double>* values, const Options& options)
{
    ClearAlarms(block);
    SetStartValues(block, options);
    if (!values || values->isEmpty())
        return;
    Pass(block, *values, options, true);
}

void UpdateStatistics(ChannelConfigBlock block, const QList<double>* values, const Options& options)
{
    SetStartValues(block, options);
    if (!values || values->isEmpty())
        return;
    Pass(block, *values, options, false);
}

} // namespace AlarmReassessment
