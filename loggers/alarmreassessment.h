#pragma once

#include "loggers/headers/channelconfigblock.h"

#include <QList>
#include <QtGlobal>

// Recomputes the statistics and alarm results of one channel block from a value list, as the
// logger computes them itself: minimum, average and maximum in hundredths, the last value, the
// values counted per alarm level and the levels reached. One pass serves every model; the
// models differ in start values, the range filter of the minimum and the block and list used.
namespace AlarmReassessment {

struct Options
{
    qint16 startMinimum = 10000;
    qint16 startAverage = -10000;
    qint16 startMaximum = -10000;
    // Values at or below the block's range minimum do not lower the minimum (they still count
    // for the average and the levels).
    bool rangeFilter = false;
    // The list holds temperatures in degrees Fahrenheit; the block holds degrees Celsius.
    bool fahrenheitList = false;
};

// The members' start values: the temperature pass of p1Lcd, p1Ri and Tuvo; the p1LcdRi
// temperature pass, whose minimum keeps to the range; the humidity (or second) block.
Options Temperature(bool fahrenheitList);
Options RangedTemperature(bool fahrenheitList);
Options Humidity(bool fahrenheitList = false);

// The whole pass: statistics, alarm levels and counters. An empty or missing list leaves the
// block at the start values with its alarm bits and counters cleared.
void Reassess(ChannelConfigBlock block, const QList<double>* values, const Options& options);

// Statistics only (minimum, average, maximum, last value); the alarm bits and counters are left
// alone. A missing or empty list leaves the statistics at the start values.
void UpdateStatistics(ChannelConfigBlock block, const QList<double>* values, const Options& options);

// Clears the alarm bits 0-3 of alarmStatus and the four counters.
void ClearAlarms(ChannelConfigBlock block);

} // namespace AlarmReassessment
