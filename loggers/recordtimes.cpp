/*
 * Turns a sample's index into its time and back. Seconds is the base: it reads the decoded time
 * list or, for a record put in without times, counts spacings from the start, and the date-times
 * and the duration are built on it. SampleAt searches the other way, and SampleCursor keeps its
 * place between such searches. The cursor points into the record, which must outlive it with its
 * time list unchanged.
 */
#include "loggers/recordtimes.h"

#include "loggers/headers/loggerentry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace RecordTimes {

namespace {

const QList<double>& DecodedTimes(const LoggerEntry& record)
{
    // The function returns a reference, so the empty case needs a list that outlives the call.
    static const QList<double> none;
    return record.m_times.isEmpty() ? none : record.m_times.first();
}

// A record whose values were put in without their times (never one the decoding filled): its
// samples lie a spacing apart from its start.
bool WithoutTimes(const LoggerEntry& record)
{
    return DecodedTimes(record).isEmpty() && !record.m_values.isEmpty() && !record.m_values.first().isEmpty()
        && record.m_startTime.isValid() && Spacing(record) > 0;
}

} // namespace

qsizetype Samples(const LoggerEntry& record)
{
    return WithoutTimes(record) ? record.m_values.first().size() : DecodedTimes(record).size();
}

double Seconds(const LoggerEntry& record, qsizetype k)
{
    if (k < 0 || k >= Samples(record))
        return std::numeric_limits<double>::quiet_NaN();
    // With a start at second 1000 and a spacing of 300, sample 2 lies at 1600.
    if (WithoutTimes(record))
        return double(record.m_startTime.toSecsSinceEpoch()) + double(k) * double(Spacing(record));
    return DecodedTimes(record).at(k);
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
    // Without samples the index is -1, which Seconds answers with NaN and At with an invalid
    // date-time.
    return At(record, Samples(record) - 1);
}

qint64 FirstToLast(const LoggerEntry& record)
{
    const qsizetype n = Samples(record);
    if (n < 2)
        return 0;
    // A last time before the first gives 0, not a negative duration.
    return std::max<qint64>(qint64(std::llround(Seconds(record, n - 1) - Seconds(record, 0))), 0);
}

qint64 Spacing(const LoggerEntry& record)
{
    // No interval, no spacing, whatever an earlier decoding found.
    if (record.m_interval == 0)
        return 0;
    return record.m_sampleSpacing != 0 ? qint64(record.m_sampleSpacing) : qint64(record.m_interval);
}

QTimeZone ZoneOf(const QDateTime& first)
{
    return first.timeZone();
}

QDateTime OfRecordIndex(const LoggerEntry& record, qint64 index)
{
    return record.m_startTime.addSecs(index * Spacing(record));
}

qsizetype SampleAt(const LoggerEntry& record, double secondsAfterFirst)
{
    const qsizetype n = Samples(record);
    if (n == 0 || !std::isfinite(secondsAfterFirst))
        return -1;
    const double first = Seconds(record, 0);
    const double t = first + secondsAfterFirst;
    if (t < first || t > Seconds(record, n - 1))
        return -1;
    if (WithoutTimes(record)) {
        const double spacing = double(std::max<qint64>(Spacing(record), 1));
        // Adding a half before the floor sends a tie to the later sample: at spacing 300, 450 s
        // gives 2 and 449 s gives 1.
        return std::clamp<qsizetype>(qsizetype(std::floor(secondsAfterFirst / spacing + 0.5)), 0, n - 1);
    }
    const QList<double>& times = DecodedTimes(record);
    // The binary search needs the times in rising order.
    const qsizetype later = std::lower_bound(times.cbegin(), times.cend(), t) - times.cbegin();
    // The nearest; at a tie the later one.
    if (later > 0 && t - times.at(later - 1) < times.at(later) - t)
        return later - 1;
    return later;
}

SampleCursor::SampleCursor(const LoggerEntry& record)
    : m_record(&record)
    , m_count(Samples(record))
{
    if (m_count == 0)
        return;
    m_first = Seconds(record, 0);
    m_last = Seconds(record, m_count - 1);
    // Stays null for a record without decoded times, which sends At to SampleAt.
    if (!WithoutTimes(record))
        m_times = DecodedTimes(record).constData();
}

qsizetype SampleCursor::At(double secondsAfterFirst)
{
    if (!m_times)
        return SampleAt(*m_record, secondsAfterFirst);
    if (!std::isfinite(secondsAfterFirst))
        return -1;
    const double t = m_first + secondsAfterFirst;
    if (t < m_first || t > m_last)
        return -1;
    // Back before the last answer: searched afresh.
    if (m_later > 0 && !(m_times[m_later - 1] < t))
        m_later = std::lower_bound(m_times, m_times + m_count, t) - m_times;
    // When the answer lies ahead, the walk goes on from the remembered index; t is at most the
    // last time, so it stops inside the list.
    while (m_later < m_count && m_times[m_later] < t)
        ++m_later;
    // The nearest; at a tie the later one.
    if (m_later > 0 && t - m_times[m_later - 1] < m_times[m_later] - t)
        return m_later - 1;
    return m_later;
}

} // namespace RecordTimes
