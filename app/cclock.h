#pragma once

#include <QDateTime>

// The program's one source of "now". Tests pin it (SetNow) or shift it (Advance) so that file
// names, logger clocks, audit entries and report times are reproducible.
class CClock
{
public:
    static QDateTime Now();      // local time
    static QDateTime NowUtc();
    static QDate Today();

    // Pins the clock at the given instant; it then stands still until Advance or Reset.
    static void SetNow(const QDateTime& now);
    static void Advance(qint64 msecs);
    // Back to the system clock.
    static void Reset();
    static bool IsPinned();
};
