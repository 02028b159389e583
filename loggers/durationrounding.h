#pragma once

#include <QDateTime>

// The delay editors' durations (see ConfigConversions::DurationSeconds): whole seconds, and
// rounding to a multiple of the sampling interval.
namespace DurationRounding {
// Seconds of a duration as the editors hold it: whole days in the year, the rest as the time.
int DurationToSeconds(const QDateTime& duration);
// Rounds a duration to the nearest multiple of interval seconds, a tie going up, and writes it
// back; false, with the duration unchanged, for an interval of 0 or less or when it already is
// a non-zero multiple. A rounding up beyond the longest duration the editors hold takes the
// multiple below.
bool RoundDurationToInterval(QDateTime& duration, int interval);
} // namespace DurationRounding
