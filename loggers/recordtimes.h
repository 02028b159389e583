#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <QtGlobal>

struct LoggerEntry;

// The one time rule of a recording: the times its decoding gave the samples (the record's first
// time list; records that carry a light word lie two intervals apart, a trip keeps the times of
// its own samples). The graph, the listing, the exports, the multi-selection report, the
// durations and the start and stop shown all take a sample's time from here, so that one
// reading has one time on every surface and a recording one duration. A record whose values
// were put in without times (not one a decoding filled) has its samples a spacing apart from its
// start.
namespace RecordTimes {

// Samples of the recording as decoded (readings and missing-reading marks).
qsizetype Samples(const LoggerEntry& record);
// Seconds since the epoch of sample k; not a number outside the recording.
double Seconds(const LoggerEntry& record, qsizetype k);
// The local date-time of sample k; invalid outside the recording.
QDateTime At(const LoggerEntry& record, qsizetype k);
QDateTime First(const LoggerEntry& record);
QDateTime Last(const LoggerEntry& record);
// From the first to the last sample, in seconds; 0 for fewer than two samples.
qint64 FirstToLast(const LoggerEntry& record);
// The seconds one reading stands for: the spacing of the decoded samples (the interval where
// the record was not decoded).
qint64 Spacing(const LoggerEntry& record);
// The zone a recording's times are shown in: the zone of its first sample's time (the computer's
// local zone for the times the decoding gives), so that every listing steps through the same
// daylight-saving changes.
QTimeZone ZoneOf(const QDateTime& first);
// The time of record index of the reassessment window, which counts records from the start a
// spacing apart (also past the samples decoded, where the window may end).
QDateTime OfRecordIndex(const LoggerEntry& record, qint64 index);
// The sample at seconds after the first one: the nearest, the later at a tie; -1 before the
// first sample and after the last.
qsizetype SampleAt(const LoggerEntry& record, double secondsAfterFirst);

// SampleAt for a series of times that mostly rise (a listing's steps): each search goes on from
// where the one before ended, so a whole recording is walked once. Every answer is SampleAt's.
class SampleCursor
{
public:
    explicit SampleCursor(const LoggerEntry& record);
    qsizetype At(double secondsAfterFirst);

private:
    const LoggerEntry* m_record;
    const double* m_times = nullptr; // the decoded times; null for a record without them
    qsizetype m_count = 0;
    double m_first = 0;
    double m_last = 0;
    qsizetype m_later = 0; // the first time not before the last time asked for
};

} // namespace RecordTimes
