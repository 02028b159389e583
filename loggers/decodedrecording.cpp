/*
 * Cuts decoded recordings to a range of records and works out such ranges for trips and windows.
 * Ranges are half-open, and an end is raised to its begin where needed, so a range may be empty
 * but not reversed.
 */
#include "loggers/decodedrecording.h"

namespace {

// The part [begin, end) of a list, sharing its data when that is the whole list.
QList<double> Part(const QList<double>& list, qsizetype begin, qsizetype end)
{
    // Each list is clamped to its own length, so an empty trips list simply stays empty.
    begin = qBound<qsizetype>(0, begin, list.size());
    end = qBound<qsizetype>(begin, end, list.size());
    if (begin == 0 && end == list.size())
        return list;
    return list.mid(begin, end - begin);
}

} // namespace

DecodedRecording DecodedRecording::Cut(qsizetype begin, qsizetype end) const
{
    DecodedRecording cut;
    cut.spacing = spacing;
    cut.times = Part(times, begin, end);
    cut.trips = Part(trips, begin, end);
    cut.channels.reserve(channels.size());
    for (const QList<double>& channel : channels)
        cut.channels.append(Part(channel, begin, end));
    return cut;
}

namespace RecordingCut {

Range Within(Range part, Range shown)
{
    const qsizetype begin = qMax(part.begin, shown.begin);
    const qsizetype end = qMax(begin, qMin(part.end, shown.end));
    return { begin, end };
}

QList<Trip> Trips(const QList<double>& tripNumbers, Range shown)
{
    QList<Trip> trips;
    const qsizetype n = tripNumbers.size();
    for (qsizetype k = 0; k < n;) {
        // Numbers 1 1 0 2 2 2 with records [1, 5) shown give trip 1 as [1, 2) and trip 2 as [3,
        // 5); the run of 0 is skipped.
        const double number = tripNumbers.at(k);
        qsizetype end = k + 1;
        while (end < n && tripNumbers.at(end) == number)
            ++end;
        if (number > 0) {
            const Range range = Within({ k, end }, shown);
            if (range.Size() > 0)
                trips.append({ int(number), range });
        }
        k = end;
    }
    return trips;
}

Range Window(qint64 first, qint64 last, qsizetype records)
{
    const qint64 begin = qBound<qint64>(0, first, records);
    // last is inclusive, hence the + 1: first 2 and last 5 in 4 records give [2, 4).
    const qint64 end = qBound<qint64>(begin, last + 1, records);
    return { qsizetype(begin), qsizetype(end) };
}

qint64 WrappedRecord(qint64 index, qint64 written, qint64 records)
{
    // With 6 records and written 3, index 0 maps to 3 and index 5 to 8 - 6 = 2. One subtraction is
    // enough while index is below records and written does not exceed it.
    const qint64 at = index + written;
    return records > 0 && at >= records ? at - records : at;
}

} // namespace RecordingCut
