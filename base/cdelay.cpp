/*
 * Waits by running a local event loop until a single-shot timer quits it; WaitUntil strings such
 * waits together between calls of its condition.
 */
#include "base/cdelay.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

void CDelay::Wait(int msecs)
{
    if (msecs <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
}

bool CDelay::WaitUntil(const std::function<bool()>& done, int timeoutMsecs, int pollMsecs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        const qint64 left = timeoutMsecs - elapsed.elapsed();
        if (left <= 0)
            return done();
        // Never sleeps past the deadline, and at least 1 ms, since Wait returns at once for 0.
        Wait(int(std::min<qint64>(left, std::max(pollMsecs, 1))));
    }
    return true;
}
