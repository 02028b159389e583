/*
 * Answers what time it is from two shared values, a pinned instant and a local zone, each of which
 * gives way to the system's while it is invalid.
 */
#include "base/cclock.h"

namespace {
QDateTime g_pinned;  // invalid: system clock
QTimeZone g_localZone; // invalid: the system's zone
}

QDateTime CClock::Now()
{
    // Going through NowUtc keeps a pinned instant in force; only the zone it is shown in changes.
    if (g_localZone.isValid())
        return NowUtc().toTimeZone(g_localZone);
    return g_pinned.isValid() ? g_pinned.toLocalTime() : QDateTime::currentDateTime();
}

QDateTime CClock::NowUtc()
{
    return g_pinned.isValid() ? g_pinned.toUTC() : QDateTime::currentDateTimeUtc();
}

QDate CClock::Today()
{
    return Now().date();
}

void CClock::SetNow(const QDateTime& now)
{
    g_pinned = now;
}

void CClock::Advance(qint64 msecs)
{
    // Without a pinned instant this does nothing: the system clock is not shifted.
    if (g_pinned.isValid())
        g_pinned = g_pinned.addMSecs(msecs);
}

void CClock::Reset()
{
    g_pinned = QDateTime();
    g_localZone = QTimeZone();
}

bool CClock::IsPinned()
{
    return g_pinned.isValid();
}

QTimeZone CClock::LocalZone()
{
    return g_localZone.isValid() ? g_localZone : QTimeZone::systemTimeZone();
}

void CClock::SetLocalZone(const QTimeZone& zone)
{
    g_localZone = zone;
}
