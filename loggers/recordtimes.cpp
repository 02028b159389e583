#include "loggers/recordtimes.h"

#include "app/loggerentry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace RecordTimes {

namespace {
const QList<double>& Times(const LoggerEntry& record)
{
    static const QList<double> none;
    return record.m_times.isEmpty() ? none : record.m_times.first();
}
} // namespace

qsizetype Samples(const LoggerEntry& record)
{
    return Times(record).size();
}

double Seconds(const LoggerEntry& record, qsizetype k)
{
    const QList<double>& times = Times(record);
    return k >= 0 && k < times.size() ? times.at(k) : std::numeric_limits<double>::quiet_NaN();
}

QDateTime At(const LoggerEntry& record, qsizetype k)
{
    const double seconds = Seconds(record, k);
    if (!std::isfinite(seconds))
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)));
}

QDateTime First(const LoggerEntry& record)
{
    return At(record, 0);
}

QDateTime Last(const LoggerEntry& record)
{
    return At(record, Samples(record) - 1);
}

qint64 FirstToLast(const LoggerEntry& record)
{
    const QList<double>& times = Times(record);
    if (times.size() < 2)
        return 0;
    return std::max<qint64>(qint64(std::llround(times.last() - times.first())), 0);
}

qint64 Spacing(const LoggerEntry& record)
{
    return record.m_sampleSpacing != 0 ? qint64(record.m_sampleSpacing) : qint64(record.m_interval);
}

qsizetype SampleAt(const LoggerEntry& record, double secondsAfterFirst)
{
    const QList<double>& times = Times(record);
    if (times.isEmpty() || !std::isfinite(secondsAfterFirst))
        return -1;
    const double t = times.first() + secondsAfterFirst;
    if (t < times.first() || t > times.last())
        return -1;
    const qsizetype later = std::lower_bound(times.cbegin(), times.cend(), t) - times.cbegin();
    // The nearest; at a tie the later one.
    if (later > 0 && t - times.at(later - 1) < times.at(later) - t)
        return later - 1;
    return later;
}

} // namespace RecordTimes
