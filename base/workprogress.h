#pragma once

#include <QtGlobal>

#include <algorithm>
#include <atomic>

// How far one piece of long work has got, and whether the window asked it to stop: written by
// the work on its own thread, read and stopped by the window.
class WorkProgress
{
public:
    // The work: done of total steps so far; false once a stop was asked for.
    bool Report(qint64 done, qint64 total)
    {
        m_total.store(total, std::memory_order_relaxed);
        m_done.store(done, std::memory_order_relaxed);
        return !StopRequested();
    }
    bool StopRequested() const { return m_stop.load(std::memory_order_relaxed); }
    // The window.
    void RequestStop() { m_stop.store(true, std::memory_order_relaxed); }
    // 0..100 from the last report.
    int Percent() const
    {
        const qint64 total = m_total.load(std::memory_order_relaxed);
        const qint64 done = m_done.load(std::memory_order_relaxed);
        return total > 0 ? int(std::clamp<qint64>(done * 100 / total, 0, 100)) : 0;
    }

private:
    std::atomic<qint64> m_done { 0 };
    std::atomic<qint64> m_total { 0 };
    std::atomic<bool> m_stop { false };
};
