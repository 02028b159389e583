/*
 * Answers requests for the current time from one file-wide pinned instant while that is valid, and
 * from the system clock otherwise; Advance has no effect unless SetNow has pinned a valid instant.
 */
#include "app/cclock.h"

namespace {
QDateTime g_pinned;  // invalid: system clock
}

QDateTime CClock::Now()
{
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
    if (g_pinned.isValid())
        g_pinned = g_pinned.addMSecs(msecs);
}

void CClock::Reset()
{
    g_pinned = QDateTime();
}

bool CClock::IsPinned()
{
    return g_pinned.isValid();
}
