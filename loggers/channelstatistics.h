#pragma once

#include "base/temperatureunit.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cmath>
#include <limits>

// The statistics of one channel over a range of its samples: the highest and the lowest reading
// with their sample indexes, the average, the mean kinetic temperature, the F0 lethality, the
// readings counted beyond each alarm level and the levels reached. Every figure the program
// shows or stores of a channel comes from here: the decoding of each model, the statistics of
// the view on the graph, the alarm reassessment, the trips, the report table, the summary
// reports and the multi-selection report.
//
// One rule for the loggers' missing-reading marks, decided here for every surface (the
// statistics, the alarm times, the MKT, the F0, the graph's gaps, the listing's "-----", the
// exports and the multi-selection report): a temperature at or below -300.00 degrees Celsius
// (-508.00 degrees Fahrenheit; below absolute zero, so never a reading) is no reading, whatever
// the logger; and the first list of a logger whose device name ends in "E" or "T1" (an external
// probe) holds -50.00 degrees Celsius (-58.00 degrees Fahrenheit) where the probe gave none.
// A mark stays in the value list, where the graph and the listings show it as a gap, but it
// counts in no extreme, sum, average, mean kinetic temperature, F0, alarm count or time within
// limits; the number of readings is the number of real ones. Humidity, light and the raw counts
// of raw-data mode have no such mark: each of their values is a reading.
namespace ChannelStatistics {

constexpr double kMissingCelsius = -300.0;
constexpr double kProbeMissingCelsius = -50.0;
// probeMark: the list also carries the probe's -50.00 mark.
inline bool IsMissingCelsius(double celsius, bool probeMark = false)
{
    // A margin far below a hundredth: a Fahrenheit mark taken back to Celsius may lie a hair off.
    constexpr double margin = 1e-6;
    if (!std::isfinite(celsius) || celsius <= kMissingCelsius + margin)
        return true;
    // The probe writes exactly its mark; a colder reading of the probe is a reading.
    return probeMark && std::fabs(celsius - kProbeMissingCelsius) <= margin;
}
// Whether value list `list` of a logger of that device name carries the probe's mark.
bool HasProbeMark(const QString& deviceName, int list);

// The unit of the value list: a temperature in degrees Celsius or Fahrenheit, or counts
// (humidity, light, raw counts), which are never converted.
enum class Unit { Celsius, Fahrenheit, Count };
Unit TemperatureUnit(bool fahrenheit);
// A list value in degrees Celsius (counts as they are) and back.
inline double ToCelsius(double value, Unit unit)
{
    return unit == Unit::Fahrenheit ? TemperatureUnit::ToCelsius(value) : value;
}
double FromCelsius(double celsius, Unit unit);
// A value of a list in that unit is a reading (not a missing-reading mark, not "no number").
inline bool IsReading(double value, Unit unit, bool probeMark = false)
{
    return unit == Unit::Count ? std::isfinite(value) : !IsMissingCelsius(ToCelsius(value, unit), probeMark);
}
// What makes a value of one list a reading: the list's unit and whether it carries the probe's
// mark.
struct ReadingRule
{
    Unit unit = Unit::Celsius;
    bool probeMark = false;
    bool IsReading(double value) const { return ChannelStatistics::IsReading(value, unit, probeMark); }
};

// A reading in hundredths as the headers store it: scaled by 100 and truncated toward zero,
// kept as a signed 16-bit number (a value beyond +-327.67 wraps). The list holds decoded
// hundredths, whose binary form can lie a hair below the exact value (0.29 x 100 is
// 28.999...); a margin far below a hundredth keeps them whole before truncating.
qint16 Hundredths(double value);
// A computed figure (an average, a mean kinetic temperature) in hundredths, rounded to the
// nearest hundredth as every figure on screen is; 0 for no number.
qint16 RoundedHundredths(double value);

// The alarm part of a channel block: levels in hundredths of the channel's unit (degrees Celsius
// for a temperature), consecutive and total delays in readings, bits 0 to 3 of enabled for the
// levels HH, H, L, LL.
struct AlarmLevels
{
    qint16 level[4] = {};
    quint16 delay[4] = {};
    quint16 total[4] = {};
    quint8 enabled = 0;
};

// How a list is counted.
struct Counting
{
    Unit unit = Unit::Celsius;
    // The list carries the probe's missing-reading mark as well (HasProbeMark).
    bool probeMark = false;
    // A temperature channel gets its mean kinetic temperature, with the activation energy in
    // kJ/mol (0 or less: the default).
    bool mkt = true;
    double activationEnergy = 0;
    // Seconds between samples: a temperature channel gets its F0 when this is not 0.
    quint32 f0Interval = 0;
    // The levels to count the readings against; none when null.
    const AlarmLevels* alarms = nullptr;

    // Counting a list by its reading rule.
    static Counting Of(const ReadingRule& rule)
    {
        Counting counting;
        counting.unit = rule.unit;
        counting.probeMark = rule.probeMark;
        return counting;
    }
};

struct Result
{
    qint64 readings = 0; // real readings in the range
    qint64 missing = 0;  // missing-reading marks in the range
    // In the unit of the list; 0 where no reading gave them (index -1).
    double maximum = 0;
    double minimum = 0;
    qint32 maximumIndex = -1; // index into the list
    qint32 minimumIndex = -1;
    double average = 0;       // 0 without a reading
    double last = 0;          // the last reading
    bool hasMkt = false;      // a temperature channel with a reading
    double mktCelsius = 0;
    double f0 = 0;            // seconds at 121 degrees Celsius
    // With alarm levels: readings counted beyond each level (HH, H, L, LL), as the logger counts
    // them (after the delays), and bits 0 to 3 for the levels reached.
    quint16 out[4] = {};
    quint8 reached = 0;

    // The mean kinetic temperature in the unit of the list.
    double Mkt(Unit unit) const { return FromCelsius(mktCelsius, unit); }
};

// The statistics of values[begin, end) (clamped to the list).
Result Compute(const QList<double>& values, qsizetype begin, qsizetype end, const Counting& counting);
inline Result Compute(const QList<double>& values, const Counting& counting)
{
    return Compute(values, 0, values.size(), counting);
}

// The samples whose time (keys, ascending) lies inside [left, right], both ends included:
// [begin, end) of the first count keys; empty (begin == end) when none does.
struct Range
{
    qsizetype begin = 0;
    qsizetype end = 0;
};
Range InWindow(const QList<double>& keys, qsizetype count, double left, double right);

// Readings within limits: those neither above H nor below L, less one for the time between the
// first and the last (the same first-to-last rule as the duration), never below 0.
qint64 WithinLimitsReadings(qint64 readings, qint64 aboveH, qint64 belowL);
// The duration from the first to the last of samples samples: samples - 1 intervals.
qint64 FirstToLastSeconds(qint64 samples, qint64 interval);
// The time beyond a level of readings counted beyond it, in a recording of samples samples each
// spacing seconds apart: a reading stands for one spacing, and no level is beyond for longer
// than the recording lasts from its first to its last sample; the one reading of a recording of
// one sample still stands for its spacing.
qint64 BeyondSeconds(qint64 readings, qint64 samples, qint64 spacing);
// The readings that time stands for: readings, at most the intervals from the first to the last
// sample (at least one).
qint64 BeyondReadings(qint64 readings, qint64 samples);

} // namespace ChannelStatistics
