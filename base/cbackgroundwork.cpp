#include "base/cbackgroundwork.h"

#include <QThread>
#include <QTimer>

namespace {

// How often the window looks at the work's progress.
constexpr int kPollMs = 100;

class WorkThread : public QThread
{
public:
    WorkThread(const CBackgroundWork::Work& work, WorkProgress& progress)
        : m_work(work)
        , m_progress(progress)
    {
    }

protected:
    // The work function and what it holds stay with the object that started it, so they are
    // released on that thread, never on this one.
    void run() override { m_work(m_progress); }

private:
    const CBackgroundWork::Work& m_work;
    WorkProgress& m_progress;
};

} // namespace

CBackgroundWork::CBackgroundWork(QObject* parent)
    : QObject(parent)
    , m_poll(new QTimer(this))
{
    m_poll->setInterval(kPollMs);
    connect(m_poll, &QTimer::timeout, this, [this] {
        if (!m_progress)
            return;
        const int percent = m_progress->Percent();
        if (percent != m_shown) {
            m_shown = percent;
            emit progress(percent);
        }
    });
}

CBackgroundWork::~CBackgroundWork()
{
    if (!m_thread)
        return;
    m_progress->RequestStop();
    m_thread->wait();
    delete m_thread;
}

bool CBackgroundWork::Start(Work work, Done done)
{
    if (m_thread || !work)
        return false;
    m_work = std::move(work);
    m_done = std::move(done);
    m_progress = std::make_unique<WorkProgress>();
    m_shown = -1;
    m_thread = new WorkThread(m_work, *m_progress);
    const quint64 generation = ++m_generation;
    // Sent from the work's thread, run on this one once the work has returned.
    connect(m_thread, &QThread::finished, this, [this, generation] {
        if (generation == m_generation)
            Finish();
    });
    m_thread->start();
    m_poll->start();
    emit busyChanged(true);
    return true;
}

void CBackgroundWork::Stop()
{
    if (m_progress)
        m_progress->RequestStop();
}

void CBackgroundWork::Wait()
{
    if (!m_thread)
        return;
    m_thread->wait();
    Finish();
}

void CBackgroundWork::Finish()
{
    if (!m_thread)
        return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    ++m_generation;
    m_poll->stop();
    const bool stopped = m_progress->StopRequested();
    // Taken out first: `done` may start the next work.
    const Done done = std::move(m_done);
    const Work work = std::move(m_work);
    m_done = nullptr;
    m_work = nullptr;
    m_progress.reset();
    emit busyChanged(false);
    if (done)
        done(stopped);
}
