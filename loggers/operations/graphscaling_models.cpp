// Report graph scaling of each logger model: the header's statistics and graph geometry fed to
// the shared rules of graphscaling.h.
#include "settings/appsettings.h"
#include "base/temperatureunit.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/headers/cbcddatetime.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "loggers/channelstatistics.h"
#include "loggers/graphscaling.h"

#include <algorithm>

using GraphScaling::Axis;

namespace {

const char kPercent[] = "%s%d.%d/%s%d.%d%%";

// The histogram's range label of a temperature list, in the unit the list holds, with the degree
// sign as the report draws it. (The logger's own template gets its label from the firmware, which
// writes an escaped backslash that the template's rewrite turns into the sign: a report has no
// such rewrite.)
const char* TemperatureHistogramFormat(const CLoggerModel& m)
{
    return m.Settings().modeCelsius ? "%s%d.%d/%s%d.%d\u00B0C" : "%s%d.%d/%s%d.%d\u00B0F";
}

Axis AxisOf(const CLoggerModel& m) { return { m.m_graphMin, m.m_graphMax, m.m_graphStep }; }

void StoreAxis(CLoggerModel& m, const Axis& a)
{
    m.m_graphMin = a.min;
    m.m_graphMax = a.max;
    m.m_graphStep = a.step;
}

void StoreHistogram(CLoggerModel& m, const GraphScaling::Histogram& h)
{
    std::copy(std::begin(h.bins), std::end(h.bins), std::begin(m.m_histogram));
    m.m_histogramMaxText = h.maxText;
    m.m_histogramRangeText = h.rangeText;
}

template <typename Block>
bool NoData(const Block& header)
{
    return header.StatusBit(Block::kStatusGraphFullRange) || header.NbRecords() == 0;
}

template <typename Block>
Axis NoDataAxis(const Block& header)
{
    return GraphScaling::RangeAxis(header.Channel().RangeMin(), header.Channel().RangeMax(), 12);
}

// Tick k of the time axis, from the start to the stop the header gives; a stop stamped after the
// last record shown (a logger stopped well after its last reading) gives way to that record, as
// every text of the report ends there.
template <typename Block>
QDateTime HeaderTick(const CLoggerModel& m, const Block& header, int k)
{
    QDateTime stop = CBcdDateTime::Bcd2DateTime(header.RecStopTime());
    const RecordingCut::Range shown = m.m_shownRange;
    if (shown.Size() > 0 && shown.end <= m.m_recording.Records()) {
        const QDateTime last = QDateTime::fromSecsSinceEpoch(qint64(m.m_recording.times.at(shown.end - 1)));
        if (stop.isValid() && stop > last)
            stop = last;
    }
    return GraphScaling::TimeTick(CBcdDateTime::Bcd2DateTime(header.RecStartTime()), stop, k);
}

const QList<double>& ListOf(const LoggerEntry& record, int channel)
{
    static const QList<double> none;
    return channel >= 0 && channel < record.m_values.size() ? record.m_values.at(channel) : none;
}

const QList<double>& TimesOf(const LoggerEntry& record, int channel)
{
    static const QList<double> none;
    return channel >= 0 && channel < record.m_times.size() ? record.m_times.at(channel) : none;
}

// Highest value (hundredths) of a column's bucket; false when the bucket lies beyond the list.
bool BucketHigh(const QList<double>& values, const GraphScaling::Bucket& b, qint64* hi)
{
    if (b.first < 0 || b.first >= values.size())
        return false;
    *hi = GraphScaling::Hundredths(values.at(b.first));
    for (qint64 j = 1; j <= b.extra && b.first + j < values.size(); ++j)
        *hi = std::max(*hi, GraphScaling::Hundredths(values.at(b.first + j)));
    return true;
}

void BucketExtremes(const QList<double>& values, const GraphScaling::Bucket& b, qint64* hi,
                    qint64* lo)
{
    *hi = *lo = GraphScaling::Hundredths(values.at(b.first));
    for (qint64 j = 1; j <= b.extra && b.first + j < values.size(); ++j) {
        const qint64 u = GraphScaling::Hundredths(values.at(b.first + j));
        *hi = std::max(*hi, u);
        *lo = std::min(*lo, u);
    }
}

// The lowest and highest point of a column's bucket on the axis, the graph height tall; left
// alone when the bucket lies beyond the list.
void ColumnPoint(const CLoggerModel& m, const QList<double>& values, const GraphScaling::Bucket& b,
                 int height, qint32& yMin, qint32& yMax)
{
    if (b.first < 0 || b.first >= values.size())
        return;
    qint64 hi = 0;
    qint64 lo = 0;
    BucketExtremes(values, b, &hi, &lo);
    yMax = GraphScaling::ToY(hi, AxisOf(m), height);
    yMin = GraphScaling::ToY(lo, AxisOf(m), height);
}

// An alarm level (hundredths of a degree Celsius) in the unit shown, as a graph height.
qint32 TemperatureLevelY(const CLoggerModel& m, double hundredths, int height)
{
    const double x = m.Settings().modeCelsius ? hundredths : TemperatureUnit::DifferenceToFahrenheit(hundredths) + 3200;
    return GraphScaling::LevelToY(x, AxisOf(m), height);
}

// The extremes the value axis holds, in hundredths of a degree Celsius (or of the list's own
// unit): with the record drawn, its lowest and highest reading of the lists drawn, for the
// header's stored extremes may miss a reading (a cut record, missing-reading marks, a header
// another program wrote); without a reading there, or without the record, the header's.
struct Extremes
{
    int low = 0;
    int high = 0;
};
Extremes AxisExtremes(const LoggerEntry* drawn, std::initializer_list<int> lists, ChannelStatistics::Unit unit,
                      const QString& deviceName, int headerLow, int headerHigh)
{
    bool any = false;
    double low = 0;
    double high = 0;
    for (const int list : lists) {
        if (!drawn)
            break;
        ChannelStatistics::Counting counting
            = ChannelStatistics::Counting::Of({ unit, ChannelStatistics::HasProbeMark(deviceName, list) });
        counting.mkt = false;
        const ChannelStatistics::Result r = ChannelStatistics::Compute(ListOf(*drawn, list), counting);
        if (r.readings == 0)
            continue;
        const double lo = ChannelStatistics::ToCelsius(r.minimum, unit);
        const double hi = ChannelStatistics::ToCelsius(r.maximum, unit);
        low = any ? std::min(low, lo) : lo;
        high = any ? std::max(high, hi) : hi;
        any = true;
    }
    if (!any)
        return { headerLow, headerHigh };
    const auto hundredths = [](double v) {
        constexpr qint64 most = 2000000000;
        return int(std::clamp<qint64>(GraphScaling::Hundredths(v), -most, most));
    };
    return { std::min(hundredths(low), hundredths(high)), hundredths(high) };
}

// The unit of a model's temperature lists: raw counts of raw-data mode are no temperature.
ChannelStatistics::Unit TemperatureLists(const CLoggerModel& m, ConstChannelConfigBlock channel)
{
    if (channel.AlarmStatus() & ChannelConfigBlock::kStatusRawData)
        return ChannelStatistics::Unit::Count;
    return ChannelStatistics::TemperatureUnit(!m.Settings().modeCelsius);
}

// Values per channel of a record of several channels; a count of 0 reads as one channel.
qint64 PerChannel(quint16 nbRecords, quint32 channels)
{
    return channels > 0 ? nbRecords / channels : nbRecords;
}

} // namespace

// p1Lcd ------------------------------------------------------------------------------------

void Cp1Lcd::SetGraphTempRange(const LoggerEntry* drawn)
{
    if (NoData(Pemto)) {
        StoreAxis(*this, NoDataAxis(Pemto));
        return;
    }
    const auto c = Pemto.Channel();
    const Extremes e = AxisExtremes(drawn, { 0 }, TemperatureLists(*this, c), Pemto.DeviceName(), c.MinValue(), c.MaxValue());
    StoreAxis(*this, GraphScaling::TemperatureAxis(e.low, e.high, m_graphRangeOn,
                                                   m_graphRangeMin, m_graphRangeMax,
                                                   !Settings().modeCelsius));
}

QDateTime Cp1Lcd::GetGraphTimeTick(int k) const { return HeaderTick(*this, Pemto, k); }

void Cp1Lcd::ComputeHistogram(const LoggerEntry& record)
{
    StoreHistogram(*this, GraphScaling::ComputeHistogram(ListOf(record, 0), 0, Pemto.NbRecords(),
                                                         AxisOf(*this), Pemto.HistogramWidth(),
                                                         TemperatureHistogramFormat(*this), Pemto.NbRecords() != 0));
}

qint32 Cp1Lcd::GetGraphPointY(const LoggerEntry& record, int column) const
{
    const qint64 n = Pemto.NbRecords();
    qint64 hi = 0;
    if (!BucketHigh(ListOf(record, 0), GraphScaling::ColumnBucket(column, 600, n, n), &hi))
        return 0;
    return GraphScaling::ToY(hi, AxisOf(*this), Pemto.GraphHeight());
}

void Cp1Lcd::SetGraphTempRange(int channel, const LoggerEntry* drawn)
{
    if (channel == 0)
        SetGraphTempRange(drawn);
}

QDateTime Cp1Lcd::GetGraphTimeTick(int k, int channel) const
{
    Q_UNUSED(channel);
    return GetGraphTimeTick(k);
}

void Cp1Lcd::ComputeHistogram(const LoggerEntry& record, int channel)
{
    if (channel == 0)
        ComputeHistogram(record);
}

void Cp1Lcd::GetGraphPointY(const LoggerEntry& record, int column, int channel, qint32& yMin,
                            qint32& yMax) const
{
    if (channel != 0)
        return;
    const qint64 n = Pemto.NbRecords();
    ColumnPoint(*this, ListOf(record, 0), GraphScaling::ColumnBucket(column, 600, n, n), Pemto.GraphHeight(),
                yMin, yMax);
}

qint32 Cp1Lcd::Value2GraphY(double hundredths) const
{
    return TemperatureLevelY(*this, hundredths, Pemto.GraphHeight());
}

// Tuvo -------------------------------------------------------------------------------------

void CTuvo::SetGraphTempRange(const LoggerEntry* drawn)
{
    if (NoData(Pemto)) {
        StoreAxis(*this, NoDataAxis(Pemto));
        return;
    }
    const auto c1 = Pemto.Channel();
    const auto c2 = Pemto.Channel2();
    // Both sensors' curves are drawn: the axis holds the readings of both.
    const Extremes e = AxisExtremes(drawn, { 0, 1 }, ChannelStatistics::TemperatureUnit(!Settings().modeCelsius),
                                    Pemto.DeviceName(), std::min(c1.MinValue(), c2.MinValue()),
                                    std::max(c1.MaxValue(), c2.MaxValue()));
    StoreAxis(*this, GraphScaling::TemperatureAxis(e.low, e.high,
                                                   m_graphRangeOn, m_graphRangeMin,
                                                   m_graphRangeMax, !Settings().modeCelsius));
}

QDateTime CTuvo::GetGraphTimeTick(int k) const { return HeaderTick(*this, Pemto, k); }

void CTuvo::ComputeHistogram(const LoggerEntry& record)
{
    StoreHistogram(*this, GraphScaling::ComputeHistogram(
                              ListOf(record, 0), 0, Pemto.NbRecords(), AxisOf(*this),
                              Pemto.HistogramWidth(), TemperatureHistogramFormat(*this),
                              Pemto.NbRecords() != 0));
}

qint32 CTuvo::GetGraphPointY(const LoggerEntry& record, int column, int channel) const
{
    const qint64 n = Pemto.NbRecords();
    qint64 hi = 0;
    if (!BucketHigh(ListOf(record, channel), GraphScaling::ColumnBucket(column, 600, n, n), &hi))
        return 0;
    return GraphScaling::ToY(hi, AxisOf(*this), Pemto.GraphHeight());
}

void CTuvo::SetGraphTempRange(int channel, const LoggerEntry* drawn)
{
    Q_UNUSED(channel);
    SetGraphTempRange(drawn);
}

QDateTime CTuvo::GetGraphTimeTick(int k, int channel) const
{
    Q_UNUSED(channel);
    return GetGraphTimeTick(k);
}

void CTuvo::ComputeHistogram(const LoggerEntry& record, int channel)
{
    if (channel == 0)
        ComputeHistogram(record);
}

void CTuvo::GetGraphPointY(const LoggerEntry& record, int column, int channel, qint32& yMin,
                           qint32& yMax) const
{
    if (channel != 0 && channel != 1)
        return;
    const qint64 n = Pemto.NbRecords();
    ColumnPoint(*this, ListOf(record, channel), GraphScaling::ColumnBucket(column, 600, n, n), Pemto.GraphHeight(),
                yMin, yMax);
}

qint32 CTuvo::Value2GraphY(double hundredths) const
{
    return TemperatureLevelY(*this, hundredths, Pemto.GraphHeight());
}

// p1LcdRi ----------------------------------------------------------------------------------

void Cp1LcdRi::SetGraphTempRange(int channel, const LoggerEntry* drawn)
{
    const auto c = channel == 1 ? Pemto.IntHum() : Pemto.Channel();
    const ChannelStatistics::Unit unit = channel == 1 ? ChannelStatistics::Unit::Count : TemperatureLists(*this, c);
    const Extremes e = AxisExtremes(drawn, { channel }, unit, Pemto.DeviceName(), c.MinValue(), c.MaxValue());
    SetGraphTempRange(channel, e.low, e.high);
}

void Cp1LcdRi::SetGraphTempRange(int channel, int minHundredths, int maxHundredths)
{
    if (NoData(Pemto)) {
        StoreAxis(*this, NoDataAxis(Pemto));
        return;
    }
    if (channel == 1) {
        StoreAxis(*this, GraphScaling::HumidityAxis(minHundredths, maxHundredths, m_humGraphRangeOn,
                                                    m_humGraphRangeMin, m_humGraphRangeMax));
        return;
    }
    StoreAxis(*this, GraphScaling::TemperatureAxis(minHundredths, maxHundredths, m_graphRangeOn,
                                                   m_graphRangeMin, m_graphRangeMax,
                                                   !Settings().modeCelsius));
}

bool Cp1LcdRi::GraphWindow(const LoggerEntry& record, int channel, int* from, int* to) const
{
    const bool on = channel == 1 ? m_humGraphRangeOn : m_graphRangeOn;
    if (!on)
        return false;
    const QList<double>& times = TimesOf(record, channel);
    *from = GraphScaling::LastIndexBefore(times, channel == 1 ? m_humGraphTimeFrom : m_graphTimeFrom);
    *to = GraphScaling::LastIndexBefore(times, channel == 1 ? m_humGraphTimeTo : m_graphTimeTo);
    return true;
}

QDateTime Cp1LcdRi::GetGraphTimeTick(int k, int channel) const
{
    if (channel == 0 && m_graphRangeOn)
        return GraphScaling::TimeTick(m_graphTimeFrom, m_graphTimeTo, k);
    if (channel == 1 && m_humGraphRangeOn)
        return GraphScaling::TimeTick(m_humGraphTimeFrom, m_humGraphTimeTo, k);
    return HeaderTick(*this, Pemto, k);
}

void Cp1LcdRi::ComputeHistogram(const LoggerEntry& record, int channel)
{
    int first = 0;
    int end = int(PerChannel(Pemto.NbRecords(), record.m_channelCount));
    if (GraphWindow(record, channel, &first, &end) && end - first < 1)
        end = first;
    StoreHistogram(*this, GraphScaling::ComputeHistogram(
                              ListOf(record, channel), first, end, AxisOf(*this),
                              Pemto.HistogramWidth(), channel == 1 ? kPercent : TemperatureHistogramFormat(*this),
                              Pemto.NbRecords() != 0));
}

void Cp1LcdRi::GraphPoint(const LoggerEntry& record, int column, int channel, int columns,
                          int height, qint64 recordsPerChannel, qint32& yMin, qint32& yMax) const
{
    if (channel != 0 && channel != 1)
        return;
    const QList<double>& values = ListOf(record, channel);
    GraphScaling::Bucket b;
    int from = 0;
    int to = 0;
    if (GraphWindow(record, channel, &from, &to))
        b = GraphScaling::WindowBucket(column, columns, from, to);
    else
        b = GraphScaling::ColumnBucket(column, columns, TimesOf(record, channel).size(), recordsPerChannel);
    qint64 hi = channel;
    qint64 lo = channel;
    bool invalid = false;
    const Axis axis = AxisOf(*this);
    if (b.first >= 0 && b.first < values.size()) {
        // A missing-reading mark (the one rule of every surface) is no reading: the column's
        // band reaches the bottom, where the curve has its gap, and its readings alone give the
        // top. Judged before the values are limited to the axis, which would lift a mark onto it.
        const ChannelStatistics::ReadingRule rule {
            channel == 0 ? TemperatureLists(*this, Pemto.Channel()) : ChannelStatistics::Unit::Count,
            ChannelStatistics::HasProbeMark(Pemto.DeviceName(), channel) };
        bool any = false;
        for (qint64 j = b.first; j <= b.first + b.extra && j < values.size(); ++j) {
            const double v = values.at(j);
            if (!rule.IsReading(v)) {
                invalid = true;
                continue;
            }
            const qint64 u = GraphScaling::Hundredths(v);
            hi = any ? std::max(hi, u) : u;
            lo = any ? std::min(lo, u) : u;
            any = true;
        }
        if (invalid)
            lo = qint64(axis.min) * 100;
        if (!any)
            hi = lo;
        hi = std::clamp<qint64>(hi, qint64(axis.min) * 100, qint64(axis.max) * 100);
        lo = std::clamp<qint64>(lo, qint64(axis.min) * 100, qint64(axis.max) * 100);
    } else if (columns == 600) {
        return; // nothing recorded under this column
    }
    yMax = GraphScaling::ToY(hi, axis, height);
    yMin = GraphScaling::ToY(lo, axis, height);
    if (channel == 0 && !invalid) {
        yMax = yMax == 0 ? 1 : yMax;
        yMin = yMin == 0 ? 1 : yMin;
    }
}

void Cp1LcdRi::GetGraphPointY(const LoggerEntry& record, int column, int channel, qint32& yMin,
                              qint32& yMax) const
{
    GraphPoint(record, column, channel, 600, Pemto.GraphHeight(),
               PerChannel(Pemto.NbRecords(), record.m_channelCount), yMin, yMax);
}

void Cp1LcdRi::GetGraphPointYWide(const LoggerEntry& record, int column, int channel,
                                  qint32& yMin, qint32& yMax) const
{
    // The record is an envelope over several loggers: its own list, not this header's count,
    // tells how many values each column spans, so that no value between two columns is lost.
    GraphPoint(record, column, channel, 650, 362, ListOf(record, channel).size(), yMin, yMax);
}

void Cp1LcdRi::GetGraphPointYAll(const LoggerEntry& record, int column, int channel, qint32& yMin,
                                 qint32& yMax) const
{
    if (channel != 1)
        return;
    const QList<double>& values = ListOf(record, channel);
    const GraphScaling::Bucket b = GraphScaling::ColumnBucket(
        column, 600, TimesOf(record, channel).size(),
        PerChannel(Pemto.NbRecords(), record.m_channelCount));
    if (b.first < 0 || b.first >= values.size())
        return;
    qint64 hi = qint64(values.at(b.first));
    qint64 lo = hi;
    for (qint64 j = 1; j <= b.extra && b.first + j < values.size(); ++j) {
        const qint64 u = qint64(values.at(b.first + j));
        hi = std::max(hi, u);
        lo = std::min(lo, u);
    }
    hi = std::clamp<qint64>(hi, 0, 240);
    lo = std::clamp<qint64>(lo, 0, 240);
    yMax = qint32(hi * Pemto.GraphHeight() / 240);
    yMin = qint32(lo * Pemto.GraphHeight() / 240);
}

qint32 Cp1LcdRi::Value2GraphY(double hundredths) const
{
    return TemperatureLevelY(*this, hundredths, Pemto.GraphHeight());
}

qint32 Cp1LcdRi::HumValue2GraphY(double hundredths) const
{
    return GraphScaling::LevelToY(hundredths, AxisOf(*this), Pemto.GraphHeight() - 2);
}

// p1Ri -------------------------------------------------------------------------------------

void Cp1Ri::SetGraphTempRange(int channel, const LoggerEntry* drawn)
{
    if (NoData(Pemto)) {
        StoreAxis(*this, NoDataAxis(Pemto));
        return;
    }
    if (channel == 1 && Pemto.IsHighTemperature()) {
        // The second channel of the high-temperature kind is the ambient temperature: an axis of
        // twelve divisions in the unit shown, as its values are.
        const auto a = Pemto.IntHum();
        const Extremes e = AxisExtremes(drawn, { 1 }, TemperatureLists(*this, Pemto.Channel()), Pemto.DeviceName(),
                                        a.MinValue(), a.MaxValue());
        StoreAxis(*this, GraphScaling::TemperatureAxis(e.low, e.high, m_humGraphRangeOn,
                                                       m_humGraphRangeMin, m_humGraphRangeMax,
                                                       !Settings().modeCelsius));
        return;
    }
    if (channel == 1) {
        const auto h = Pemto.IntHum();
        const Extremes e = AxisExtremes(drawn, { 1 }, ChannelStatistics::Unit::Count, Pemto.DeviceName(), h.MinValue(),
                                        h.MaxValue());
        Axis axis = GraphScaling::HumidityAxis(e.low, e.high, m_humGraphRangeOn,
                                               m_humGraphRangeMin, m_humGraphRangeMax);
        // A wide humidity spread shows the sensor's whole range.
        if (axis.max - axis.min > 50)
            axis = GraphScaling::RangeAxis(h.RangeMin(), h.RangeMax(), 10);
        StoreAxis(*this, axis);
        return;
    }
    const auto c = Pemto.Channel();
    const Extremes e = AxisExtremes(drawn, { 0 }, TemperatureLists(*this, c), Pemto.DeviceName(), c.MinValue(), c.MaxValue());
    StoreAxis(*this, GraphScaling::TemperatureAxis(e.low, e.high, m_graphRangeOn,
                                                   m_graphRangeMin, m_graphRangeMax,
                                                   !Settings().modeCelsius));
}

QDateTime Cp1Ri::GetGraphTimeTick(int k) const { return HeaderTick(*this, Pemto, k); }

QDateTime Cp1Ri::GetGraphTimeTick(int k, int channel) const
{
    Q_UNUSED(channel);
    return GetGraphTimeTick(k);
}

void Cp1Ri::ComputeHistogram(const LoggerEntry& record, int channel)
{
    StoreHistogram(*this, GraphScaling::ComputeHistogram(
                              ListOf(record, channel), 0,
                              int(PerChannel(Pemto.NbRecords(), quint32(ChannelCount()))),
                              AxisOf(*this), Pemto.HistogramWidth(),
                              channel == 1 && !Pemto.IsHighTemperature() ? kPercent
                                                                          : TemperatureHistogramFormat(*this),
                              Pemto.NbRecords() != 0));
}

void Cp1Ri::GetGraphPointY(const LoggerEntry& record, int column, int channel, qint32& yMin,
                           qint32& yMax) const
{
    if (channel != 0 && channel != 1)
        return;
    const GraphScaling::Bucket b = GraphScaling::ColumnBucket(
        column, 600, TimesOf(record, channel).size(),
        PerChannel(Pemto.NbRecords(), quint32(ChannelCount())));
    ColumnPoint(*this, ListOf(record, channel), b, Pemto.GraphHeight(), yMin, yMax);
}

qint32 Cp1Ri::Value2GraphY(double hundredths) const
{
    return TemperatureLevelY(*this, hundredths, Pemto.GraphHeight());
}

qint32 Cp1Ri::HumValue2GraphY(double hundredths) const
{
    return GraphScaling::LevelToY(hundredths, AxisOf(*this), Pemto.GraphHeight() - 2);
}
