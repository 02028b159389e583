#pragma once

#include "loggers/channelstatistics.h"
#include "loggers/headers/channelconfigblock.h"

#include <QList>
#include <QtGlobal>

// Recomputes the statistics and alarm results of one channel block from a value list, as the
// logger computes them itself: minimum, average and maximum in hundredths, the last value, the
// values counted per alarm level and the levels reached. The figures come from the one
// statistics of a channel (ChannelStatistics), so that the block holds what every surface shows:
// a missing reading counts in none of them. The models differ in the start values an empty
// list leaves, and in the block, list and unit used.
namespace AlarmReassessment {

struct Options
{
    // What the block holds when the list has no reading.
    qint16 startMinimum = 10000;
    qint16 startAverage = -10000;
    qint16 startMaximum = -10000;
    // The unit of the list; the block holds degrees Celsius for a temperature.
    ChannelStatistics::Unit unit = ChannelStatistics::Unit::Celsius;
    // The list carries an external probe's missing-reading mark too (ChannelStatistics::HasProbeMark).
    bool probeMark = false;
};

// The members' start values: the temperature pass of p1Lcd, p1Ri and Tuvo; the p1LcdRi
// temperature pass; the humidity (or second) block, with humidity or with the second
// temperature of a high-temperature p1Ri.
// The first list of a logger of that device name, which may carry the probe's mark.
Options Temperature(bool fahrenheitList, const QString& deviceName);
Options P1LcdRiTemperature(bool fahrenheitList, const QString& deviceName);
Options Humidity();
Options SecondTemperature(bool fahrenheitList);

// The whole pass: statistics, alarm levels and counters. An empty or missing list, or one
// without a reading, leaves the block at the start values with its alarm bits and counters
// cleared.
void Reassess(ChannelConfigBlock block, const QList<double>* values, const Options& options);

// Statistics only (minimum, average, maximum, last value); the alarm bits and counters are left
// alone. A missing or empty list leaves the statistics at the start values.
void UpdateStatistics(ChannelConfigBlock block, const QList<double>* values, const Options& options);

// Clears the alarm bits 0-3 of alarmStatus and the four counters.
void ClearAlarms(ChannelConfigBlock block);

// The block's alarm levels, delays and enable bits as the statistics count against them.
ChannelStatistics::AlarmLevels LevelsOf(ConstChannelConfigBlock block);

} // namespace AlarmReassessment
