#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

// Scaling of the report graphs: the value axis, the twelve time ticks, the histogram beside the
// graph and the mapping of values to page heights. Free of any model so that every logger model
// and the settings dialog share one rule; the models feed it their header fields.
namespace GraphScaling {

struct Axis
{
    qint32 min = 0;
    qint32 max = 0;
    qint32 step = 0;
};

// An axis from a sensor range (no recorded values): rangeMin to rangeMax in divisions steps.
// A range without span still gets a step of one so that nothing divides by zero.
Axis RangeAxis(int rangeMin, int rangeMax, int divisions);
// Temperature axis in twelve steps from the recorded extremes (hundredths of a degree Celsius),
// or from the set range (degrees Celsius) when rangeOn; converted when fahrenheit.
Axis TemperatureAxis(int minHundredths, int maxHundredths, bool rangeOn, double rangeMin,
                     double rangeMax, bool fahrenheit);
// Humidity axis in ten steps, the same inputs in hundredths of a percent, never converted.
Axis HumidityAxis(int minHundredths, int maxHundredths, bool rangeOn, double rangeMin,
                  double rangeMax);

// Tick k (0 to 12) of the time axis from start to stop; 64-bit so that long recordings do not
// overflow k x span.
QDateTime TimeTick(const QDateTime& start, const QDateTime& stop, int k);

// A value in hundredths, truncated toward zero; the small nudge keeps values stored as exact
// hundredths (0.29 is 28.999... in binary) on their own hundredth. Kept to +-MaxHundredths
// (NaN gives 0), so that every conversion to an integer is defined.
constexpr qint64 MaxHundredths = 1000000000000LL;
qint64 Hundredths(double value);

struct Histogram
{
    qint32 bins[24] = {};
    QString maxText;
    QString rangeText;
};

// Counts values[first .. end-1] into 24 bins of half an axis step (bin 0 and values past bin 23
// are not counted) and scales the bins to barLength. format takes the two edges (sign, whole,
// tenth each); hasRecords false gives the blank range label.
Histogram ComputeHistogram(const QList<double>& values, int first, int end, const Axis& axis,
                           int barLength, const char* format, bool hasRecords);

// The label of a bin from lower to upper (hundredths), each edge to a tenth with its sign.
QString RangeLabel(qint64 lowerHundredths, qint64 upperHundredths, const char* format);

// Height of v (hundredths of the axis unit) on an axis of the given height; 0 on an axis without
// span.
qint32 ToY(qint64 hundredths, const Axis& axis, int height);
// The same in double precision, for alarm levels, kept to the drawable range 0 to height.
qint32 LevelToY(double hundredths, const Axis& axis, int height);

// The bucket of values a graph column shows: first index and how many further values.
struct Bucket
{
    qint64 first = 0;
    qint64 extra = 0;
};
Bucket ColumnBucket(int column, int columns, qint64 count, qint64 recordsPerChannel);
Bucket WindowBucket(int column, int columns, qint64 from, qint64 to);

// Index of the last time before t in times (seconds since 1970 UTC), 0 when there is none.
int LastIndexBefore(const QList<double>& times, const QDateTime& t);

} // namespace GraphScaling
