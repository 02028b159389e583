#pragma once

#include <QCoreApplication>
#include <QString>

// A lock file in a folder that several computers share (the user-administration folder and its
// settings file), written as the toolkit's lock file is (process, program, computer), so that
// programs using either take turns. Unlike the toolkit's, it never waits on what stands in the
// lock file's place: the file is created without following a link, and an existing one is
// opened without following a link or waiting on a pipe and read within a few bytes, so a link,
// a folder, a pipe, a device or a huge file there is refused at once with the reason. Waiting
// for a lock that another program holds ends after a time, with whom it is held by and since
// when; a lock held longer than the stale time (or by a process of this computer that has
// ended) is taken over. A lock file that cannot be written says why ("No space left on device").
class CFolderLock
{
    Q_DECLARE_TR_FUNCTIONS(CFolderLock)
public:
    // How long a lock is waited for, and after how long without change it counts as stale.
    static constexpr int WaitMs = 5000;
    static constexpr int StaleMs = 30000;

    explicit CFolderLock(const QString& path);
    ~CFolderLock();
    CFolderLock(const CFolderLock&) = delete;
    CFolderLock& operator=(const CFolderLock&) = delete;

    // Waits up to waitMs for the lock; false with ErrorString when it was not taken.
    bool TryLock(int waitMs = WaitMs, int staleMs = StaleMs);
    void Unlock();
    bool IsLocked() const { return m_fd >= 0; }
    // Why the last TryLock failed, as a sentence that names the lock file.
    QString ErrorString() const { return m_error; }
    // True when the last TryLock failed because another program holds the lock.
    bool HeldElsewhere() const { return m_heldElsewhere; }

    // What a lock file of this program holds (process, program, computer, machine and boot
    // identities, one a line).
    static QByteArray Contents();

private:
    enum class Attempt { Taken, Held, Stale, Refused };
    Attempt TryOnce(int staleMs);
    Attempt Inspect(int staleMs);
    bool RemoveStale(int staleMs);

    QString m_path;
    QString m_error;
    int m_fd = -1;
    bool m_heldElsewhere = false;
};
