/*
 * Fills the minimum, average, maximum, last value and alarm results of one channel block from a
 * list of readings. The option builders choose the list's unit and the figures that stand when
 * there is nothing to count. Both entry points write those start figures first and then let a
 * shared pass overwrite them; Reassess also clears and recounts the alarms, while UpdateStatistics
 * never touches them.
 */
#include "loggers/alarmreassessment.h"

namespace AlarmReassessment {

namespace {

using ChannelStatistics::Unit;

// Runs the statistics over the list and, with alarms, the level counting, and writes the block.
void Pass(ChannelConfigBlock block, const QList<double>& values, const Options& options, bool alarms)
{
    // Declared ahead of the counting, which keeps only a pointer to it, so it must live until
    // Compute has returned.
    const ChannelStatistics::AlarmLevels levels = LevelsOf(block);
    ChannelStatistics::Counting counting;
    counting.unit = options.unit;
    counting.probeMark = options.probeMark;
    counting.mkt = false;
    counting.alarms = alarms ? &levels : nullptr;
    const ChannelStatistics::Result result = ChannelStatistics::Compute(values, counting);
    // A list holding nothing but missing readings ends here, so the start values written by the
    // caller stay.
    if (result.readings == 0)
        return;
    const auto hundredths = [&](double v) {
        return ChannelStatistics::Hundredths(ChannelStatistics::ToCelsius(v, options.unit));
    };
    block.SetLastValue(hundredths(result.last));
    block.SetMinValue(hundredths(result.minimum));
    block.SetMaxValue(hundredths(result.maximum));
    // Rounded as the figure on screen is, so that the block and the screen agree.
    block.SetAvgValue(ChannelStatistics::RoundedHundredths(ChannelStatistics::ToCelsius(result.average, options.unit)));
    if (alarms) {
        // The reached levels are only added: bits 4-7 survive, and bits 0-3 must have been cleared
        // beforehand.
        block.SetAlarmStatus(quint8(block.AlarmStatus() | result.reached));
        for (int l = 0; l < 4; ++l)
            block.SetNbOut(l, qint16(result.out[l]));
    }
}

// The last value has no start value, so without a reading the block keeps its earlier one.
void SetStartValues(ChannelConfigBlock block, const Options& options)
{
    block.SetMinValue(options.startMinimum);
    block.SetAvgValue(options.startAverage);
    block.SetMaxValue(options.startMaximum);
}

} // namespace

Options Temperature(bool fahrenheitList, const QString& deviceName)
{
    Options options;
    options.unit = ChannelStatistics::TemperatureUnit(fahrenheitList);
    options.probeMark = ChannelStatistics::HasProbeMark(deviceName, 0);
    return options;
}

Options P1LcdRiTemperature(bool fahrenheitList, const QString& deviceName)
{
    Options options = Temperature(fahrenheitList, deviceName);
    // In hundredths: 200.00 and -200.00, where the default options start at 100.00 and -100.00.
    options.startMinimum = 20000;
    options.startAverage = -20000;
    options.startMaximum = -20000;
    return options;
}

Options Humidity()
{
    Options options;
    options.startAverage = 0;
    options.startMaximum = 0;
    options.unit = Unit::Count;
    return options;
}

Options SecondTemperature(bool fahrenheitList)
{
    // Takes over the humidity start values (minimum 10000, average and maximum 0); only the unit
    // differs.
    Options options = Humidity();
    options.unit = ChannelStatistics::TemperatureUnit(fahrenheitList);
    return options;
}

ChannelStatistics::AlarmLevels LevelsOf(ConstChannelConfigBlock block)
{
    ChannelStatistics::AlarmLevels levels;
    for (int l = 0; l < 4; ++l) {
        levels.level[l] = block.Alarm(l);
        levels.delay[l] = block.Delay(l);
        levels.total[l] = block.TotalDelay(l);
    }
    // Only the low four bits are passed on: 0x35 gives 0x05, which enables levels 0 and 2.
    levels.enabled = quint8(block.AlarmConfig() & 0x0F);
    return levels;
}

void ClearAlarms(ChannelConfigBlock block)
{
    block.SetAlarmStatus(quint8(block.AlarmStatus() & 0xF0));
    for (int l = 0; l < 4; ++l)
        block.SetNbOut(l, 0);
}

void Reassess(ChannelConfigBlock block, const QList<double>* values, const Options& options)
{
    // Comes before the early return, so that an empty list also drops old alarms, and before the
    // pass, which would otherwise merge new levels into stale bits.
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
