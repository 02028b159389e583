/*
 * Rounds editor durations by converting them to whole seconds and back through ConfigConversions.
 */
#include "loggers/durationrounding.h"

#include "loggers/configconversions.h"

namespace DurationRounding {

int DurationToSeconds(const QDateTime& duration)
{
    return int(ConfigConversions::DurationSeconds(duration));
}

bool RoundDurationToInterval(QDateTime& duration, int interval)
{
    if (interval <= 0)
        return false;
    const qint64 seconds = ConfigConversions::DurationSeconds(duration);
    const qint64 rest = seconds % interval;
    if (seconds != 0 && rest == 0)
        return false;
    const qint64 lower = seconds - rest;
    const qint64 upper = lower + interval;
    // With 90 seconds and an interval of 60, lower is 60, upper 120 and the middle 90, so the tie
    // goes up to 120.
    const bool up = seconds >= (lower + upper) / 2 && upper <= ConfigConversions::kLongestDuration;
    duration = ConfigConversions::DurationDateTime(up ? upper : lower);
    return true;
}

} // namespace DurationRounding
