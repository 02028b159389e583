#pragma once

#include <QList>
#include <QtGlobal>

// A recording as its decoding read it: the time of every record and the value of every channel
// in it, in the order recorded. A record is one sampling time, whatever the words it takes in
// the logger's memory (a temperature, a temperature and a light word, a temperature and a
// humidity word, two temperatures). What a record shows of a recording (a trip, a reassessment
// window, the whole again) is a cut of these records, and a cut takes every channel alike: no
// channel list is ever cut, rotated or put back on its own.
struct DecodedRecording
{
    QList<double> times;           // seconds since the epoch, one a record
    QList<QList<double>> channels; // the record's value lists, in the record's order
    // The trip number of every record of a trip-mode recording (0 outside a trip); empty for a
    // recording made without trips.
    QList<double> trips;
    quint32 spacing = 0; // seconds between two records

    qsizetype Records() const { return times.size(); }
    // The records [begin, end) of every channel, with their times and trip numbers; the range
    // is held to the records there are.
    DecodedRecording Cut(qsizetype begin, qsizetype end) const;
};

namespace RecordingCut {

// Records [begin, end) of a recording.
struct Range
{
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype Size() const { return end - begin; }
    bool operator==(const Range& other) const { return begin == other.begin && end == other.end; }
};

// The records of part that lie in shown: a trip is a part of what is shown (a trip of a
// reassessment window shows its records inside the window). Empty (begin == end) when they have
// none in common.
Range Within(Range part, Range shown);

// One trip of a trip-mode recording as it is shown: its number in the recording (1 for the
// first trip recorded) and its records inside the records shown.
struct Trip
{
    int number = 0;
    Range range;
};
// The trips of a recording from the trip number of each record (0 outside a trip), in the order
// recorded, each cut to the records shown; a trip wholly outside them is not listed. A trip is
// the run of records that carry its number, so a trip that lasts to the last record keeps it.
QList<Trip> Trips(const QList<double>& tripNumbers, Range shown);

// Every record of a recording of `records` records.
inline Range Whole(qsizetype records) { return { 0, qMax<qsizetype>(records, 0) }; }
// A reassessment window, its first and its last record given (both included), held to the
// records there are: a window that reaches past the last record ends with it, and one that
// begins after it holds nothing.
Range Window(qint64 first, qint64 last, qsizetype records);

// Where record `index` (counted in the order recorded) lies in a loop memory of `records`
// records that has wrapped: the oldest record follows the `written` records of the memory's
// current pass. Records, not words: a record of several words moves as one. A pass counted past
// the memory (a damaged header) points past it, where nothing is read.
qint64 WrappedRecord(qint64 index, qint64 written, qint64 records);

} // namespace RecordingCut
