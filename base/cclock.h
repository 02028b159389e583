#pragma once

#include <QDateTime>
#include <QTimeZone>

// The program's one source of "now". Tests pin it (SetNow) or shift it (Advance) so that file
// names, logger clocks, audit entries and report times are reproducible.
class CClock
{
public:
    static QDateTime Now();      // local time (in LocalZone when one is pinned)
    static QDateTime NowUtc();
    static QDate Today();

    // Pins the clock at the given instant; it then stands still until Advance or Reset.
    static void SetNow(const QDateTime& now);
    static void Advance(qint64 msecs);
    // Back to the system clock and zone.
    static void Reset();
    static bool IsPinned();

    // The computer's own time zone. Tests pin it so that a logger clock set in a configured
    // zone can be checked against a known local zone.
    static QTimeZone LocalZone();
    static void SetLocalZone(const QTimeZone& zone); // an invalid zone: the system's again
};
