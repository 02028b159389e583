#pragma once

#include "base/workprogress.h"

#include <QObject>

#include <functional>
#include <memory>

class QThread;
class QTimer;

// Runs one piece of work at a time on a thread of its own, so the window goes on while a report
// or a long file is written. The work reads only what it was given (copies made before the
// start) and reports through its WorkProgress; `done` runs afterwards on the thread that started
// it. progress() is sent there while the work runs.
class CBackgroundWork : public QObject
{
    Q_OBJECT
public:
    using Work = std::function<void(WorkProgress&)>;
    // stopped: a stop was asked for while the work ran.
    using Done = std::function<void(bool stopped)>;

    explicit CBackgroundWork(QObject* parent = nullptr);
    // Asks running work to stop and waits for it; its `done` does not run.
    ~CBackgroundWork() override;

    bool Busy() const { return m_thread != nullptr; }
    // False, and nothing starts, while other work runs.
    bool Start(Work work, Done done);
    // Asks the running work to stop at its next report.
    void Stop();
    // Lets the running work finish and runs its `done` now (a caller that needs the result
    // before it goes on).
    void Wait();

signals:
    void progress(int percent);
    void busyChanged(bool busy);

private:
    void Finish();

    QThread* m_thread = nullptr;
    QTimer* m_poll = nullptr;
    std::unique_ptr<WorkProgress> m_progress;
    Work m_work;
    Done m_done;
    int m_shown = -1;
    quint64 m_generation = 0;
};
