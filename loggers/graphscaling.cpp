/*
 * Turns recorded values and header limits into whole-number graph geometry, keeping nothing
 * between calls. An axis is built first, by RangeAxis, TemperatureAxis or HumidityAxis, in whole
 * units; ComputeHistogram, ToY and LevelToY then measure hundredths against it, so their input
 * must be in the axis's own unit, Fahrenheit included. Values off the axis are treated
 * differently: the histogram drops those outside its counted bins, ToY extrapolates, and LevelToY
 * clamps to the height.
 */
#include "loggers/graphscaling.h"

#include "base/temperatureunit.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace GraphScaling {

namespace {

// Reduces mid toward zero to a multiple of step and spans half the divisions either side.
Axis AroundMid(int min, int max, int step, int halfDivisions)
{
    int mid = (min + max) / 2;
    // Puts the ticks on multiples of step: 3 to 20 with step 2 and six half divisions has mid 11,
    // reduced to 10, giving an axis from -2 to 22.
    mid -= mid % step;
    return { mid - halfDivisions * step, mid + halfDivisions * step, step };
}

// A height worked out in double precision as a graph coordinate: truncated toward zero and kept
// to 0 .. height. A level far outside the axis (a header's range of one degree and a full-scale
// level) would not fit an integer at all; NaN and a height below 0 give the floor.
qint32 ClampToHeight(double y, int height)
{
    const double top = std::max(height, 0);
    // Written as a negation because every comparison with NaN is false; y <= 0 would let NaN
    // through to the conversion.
    if (!(y > 0))
        return 0;
    return qint32(std::trunc(std::min(y, top)));
}

// Rounds outward together with CeilUnits, so the recorded extremes stay inside the bounds below
// zero too: -150 gives -2 here and -1 there, where integer division would give -1 for both.
int FloorUnits(int hundredths) { return int(std::floor(hundredths / 100.0)); }
int CeilUnits(int hundredths) { return int(std::ceil(hundredths / 100.0)); }

} // namespace

Axis RangeAxis(int rangeMin, int rangeMax, int divisions)
{
    const int step = divisions > 0 ? (rangeMax - rangeMin) / divisions : 0;
    return { rangeMin, rangeMax, std::max(step, 1) };
}

Axis TemperatureAxis(int minHundredths, int maxHundredths, bool rangeOn, double rangeMin,
                     double rangeMax, bool fahrenheit)
{
    int min = FloorUnits(minHundredths);
    int max = CeilUnits(maxHundredths);
    if (rangeOn) {
        min = int(rangeMin);
        max = int(rangeMax);
    }
    if (fahrenheit) {
        min = int(TemperatureUnit::ToFahrenheit(min));
        max = int(TemperatureUnit::ToFahrenheit(max));
    }
    const int diff = max - min;
    if (diff >= 59) {
        Axis axis { min, max, diff / 12 };
        // The truncated step can leave twelve steps short of max. For 0 to 100 it is 8, which
        // reaches only 96, so it becomes 9 and the axis ends at 108; 0 to 60 divides evenly and
        // stays as it is.
        if (min + 12 * axis.step < max) {
            ++axis.step;
            axis.max = min + 12 * axis.step;
        }
        return axis;
    }
    // Each threshold is one more than twelve of the next smaller step: a difference of 24 still
    // takes step 2, 25 takes step 3.
    const int step = diff >= 49 ? 5 : diff >= 37 ? 4 : diff >= 25 ? 3 : diff >= 13 ? 2 : 1;
    return AroundMid(min, max, step, 6);
}

Axis HumidityAxis(int minHundredths, int maxHundredths, bool rangeOn, double rangeMin,
                  double rangeMax)
{
    int min = FloorUnits(minHundredths);
    int max = CeilUnits(maxHundredths);
    if (rangeOn) {
        min = int(rangeMin);
        max = int(rangeMax);
    }
    const int diff = max - min;
    if (diff > 50)
        return { min, max, diff / 10 };
    const int step = diff >= 41 ? 5 : diff >= 31 ? 4 : diff >= 21 ? 3 : diff >= 11 ? 2 : 1;
    return AroundMid(min, max, step, 5);
}

QDateTime TimeTick(const QDateTime& start, const QDateTime& stop, int k)
{
    const qint64 span = start.secsTo(stop);
    // Multiplying before dividing keeps the rounding from adding up: over 100 s, tick 1 is at 8 s
    // and tick 12 at exactly 100 s.
    return start.addSecs(qint64(k) * span / 12);
}

qint64 Hundredths(double value)
{
    const double scaled = value * 100.0;
    // No sensor reads near the bound; a value from a damaged file still becomes an integer that
    // the graph's arithmetic can scale without overflowing.
    if (std::isnan(scaled))
        return 0;
    if (std::fabs(scaled) >= double(MaxHundredths))
        return scaled > 0 ? MaxHundredths : -MaxHundredths;
    return qint64(scaled + (scaled >= 0 ? 1e-6 : -1e-6));
}

QString RangeLabel(qint64 lowerHundredths, qint64 upperHundredths, const char* format)
{
    // t is in tenths. Between -0.9 and -0.1 the whole part prints as 0 and loses its minus, so the
    // sign text supplies it; from -1.0 down the whole part carries its own.
    auto sign = [](qint64 t) { return t > 0 ? "+" : (t < 0 && t > -10 ? "-" : ""); };
    const qint64 lo = lowerHundredths / 10;
    const qint64 hi = upperHundredths / 10;
    return QString::asprintf(format, sign(lo), int(lo / 10), int(std::abs(lo % 10)), sign(hi),
                             int(hi / 10), int(std::abs(hi % 10)));
}

Histogram ComputeHistogram(const QList<double>& values, int first, int end, const Axis& axis,
                           int barLength, const char* format, bool hasRecords)
{
    Histogram h;
    // Half a step in hundredths: step 2 gives bins 100 wide, and 24 of them span a twelve-step
    // axis.
    const qint64 width = qint64(std::max(axis.step, 1)) * 50;
    const qint64 origin = qint64(axis.min) * 100;
    first = std::max(first, 0);
    end = std::min<int>(end, int(values.size()));
    for (int i = first; i < end; ++i) {
        const qint64 bin = (Hundredths(values.at(i)) - origin) / width;
        if (bin >= 1 && bin <= 23)
            ++h.bins[bin];
    }
    int maxBin = 0;
    for (int b = 1; b < 24; ++b) {
        // The strict comparison keeps the lowest of equally full bins. With nothing counted maxBin
        // stays 0, and most is then 0 as well.
        if (h.bins[b] > h.bins[maxBin])
            maxBin = b;
    }
    // Copied before the scaling loop, which overwrites the fullest bin too. With barLength 80 and
    // most 20, a count of 5 becomes 20.
    const qint32 most = h.bins[maxBin];
    for (qint32& bin : h.bins)
        bin = most != 0 ? qint32(quint16(qint64(barLength) * bin / most)) : 0;
    h.maxText = QCoreApplication::translate("GraphScaling", "Max. #%1", "the fullest histogram bar").arg(most);
    const qint64 lower = origin + width * maxBin;
    h.rangeText = hasRecords ? RangeLabel(lower, lower + width, format) : QStringLiteral(" ");
    return h;
}

qint32 ToY(qint64 hundredths, const Axis& axis, int height)
{
    const qint64 span = (qint64(axis.max) - axis.min) * 100;
    if (span == 0)
        return 0;
    // On an axis from 10 to 34 with height 240, 2200 hundredths gives 1200 * 240 / 2400 = 120.
    return qint32((hundredths - qint64(axis.min) * 100) * height / span);
}

qint32 LevelToY(double hundredths, const Axis& axis, int height)
{
    const double span = (double(axis.max) - axis.min) * 100.0;
    if (span == 0)
        return 0;
    return ClampToHeight((hundredths - axis.min * 100.0) * height / span, height);
}


Bucket ColumnBucket(int column, int columns, qint64 count, qint64 recordsPerChannel)
{
    Bucket b;
    if (columns <= 0)
        return b;
    // With 1000 values in 300 columns, column 1 starts at index 3 and has 3 further values, so it
    // ends on the index where column 2 starts. With 100 values, columns 0 to 2 all show index 0
    // and extra is 0.
    b.first = qint64(column) * count / columns;
    b.extra = recordsPerChannel > columns ? count / columns : 0;
    return b;
}

Bucket WindowBucket(int column, int columns, qint64 from, qint64 to)
{
    Bucket b;
    const qint64 n = to - from;
    if (columns <= 0)
        return b;
    b.first = from + qint64(column) * n / columns;
    b.extra = n > columns ? n / columns : 0;
    return b;
}

int LastIndexBefore(const QList<double>& times, const QDateTime& t)
{
    const double seconds = t.toMSecsSinceEpoch() / 1000.0;
    // Times are in recording order; the last one below t.
    const auto it = std::lower_bound(times.cbegin(), times.cend(), seconds);
    // lower_bound finds the first time not below t, so a time equal to t is not counted: for 10,
    // 20, 30 and t = 20 the result is 0. It needs times in ascending order.
    const int index = int(it - times.cbegin()) - 1;
    return std::max(index, 0);
}

} // namespace GraphScaling
