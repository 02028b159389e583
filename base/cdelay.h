#pragma once

#include <functional>

// Waits on the GUI thread without freezing it: a local event loop runs meanwhile, so timers and
// user input are processed, as the logger procedures need while the firmware acts. Durations
// are real time, not CClock's, which tests may hold still.
class CDelay
{
public:
    static void Wait(int msecs);

    // Polls done every pollMsecs until it returns true (result true) or timeoutMsecs have
    // passed (result false); done is asked once more at the end.
    static bool WaitUntil(const std::function<bool()>& done, int timeoutMsecs, int pollMsecs = 20);
};
