#include "platform/cfolderlock.h"

#include "platform/cfilekind.h"
#include "platform/cfilewriter.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A lock file holds a few short lines; anything larger is no lock file.
constexpr qint64 MaxLockFileSize = 4096;

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A reason as the end of a sentence of ours: without the full stop some reasons end with.
QString Clause(const QString& reason)
{
    return reason.endsWith(QLatin1Char('.')) ? reason.chopped(1) : reason;
}

struct Holder
{
    qint64 pid = 0;
    QString program;
    QString computer;
    QByteArray bootId;
};

// The lines the toolkit's lock file and ours write: process, program, computer, then machine
// and boot identities that older writers leave out.
bool ParseHolder(const QByteArray& bytes, Holder* holder)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 3)
        return false;
    bool ok = false;
    holder->pid = lines.at(0).trimmed().toLongLong(&ok);
    if (!ok || holder->pid < 0)
        return false;
    holder->program = QString::fromUtf8(lines.at(1)).trimmed();
    holder->computer = QString::fromUtf8(lines.at(2)).trimmed();
    holder->bootId = lines.size() > 4 ? lines.at(4).trimmed() : QByteArray();
    return true;
}

bool ProcessEnded(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// When the lock file was last written, by what stands at the path itself.
QDateTime ChangedAt(const QString& path)
{
    struct stat st {};
    if (::lstat(Native(path).constData(), &st) != 0)
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
}

// A lock file takes the folder's file mode, whatever the process's umask: readable and
// writable by the folder's group where the folder lets its group write, so that every account
// that may write the folder can read who holds the lock and take over a dead one; the owner's
// alone otherwise.
mode_t LockFileMode(const QString& lockPath)
{
    struct stat st {};
    const QByteArray folder = Native(QFileInfo(lockPath).absolutePath());
    const bool groupWrites = ::stat(folder.constData(), &st) == 0 && (st.st_mode & S_IWGRP);
    return groupWrites ? (S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP) : (S_IRUSR | S_IWUSR);
}

// Creates a lock file of ours at path with the folder's file mode; -1 with errno as open left it.
int CreateLockFile(const QString& path, const QByteArray& native)
{
    int fd = -1;
    do {
        fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0)
        ::fchmod(fd, LockFileMode(path));
    return fd;
}

bool WriteAll(int fd, const QByteArray& data, int* err)
{
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *err = n < 0 ? errno : ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace

CFolderLock::CFolderLock(const QString& path)
    : m_path(path)
{
}

CFolderLock::~CFolderLock()
{
    Unlock();
}

QByteArray CFolderLock::Contents()
{
    const QString program = QCoreApplication::instance()
        ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
        : QString();
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + program.toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
        + QSysInfo::bootUniqueId() + '\n';
}

void CFolderLock::Unlock()
{
    if (m_fd < 0)
        return;
    ::unlink(Native(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}

bool CFolderLock::TryLock(int waitMs, int staleMs)
{
    Unlock();
    m_error.clear();
    m_heldElsewhere = false;
    if (m_path.isEmpty())
        return false;
    QElapsedTimer timer;
    timer.start();
    int pause = 10;
    for (;;) {
        switch (TryOnce(staleMs)) {
        case Attempt::Taken:
            m_error.clear();
            m_heldElsewhere = false;
            return true;
        case Attempt::Refused:
            return false;
        case Attempt::Stale:
            if (RemoveStale(staleMs))
                continue;
            break;
        case Attempt::Held:
            break;
        }
        const qint64 left = waitMs - timer.elapsed();
        if (left <= 0) {
            m_heldElsewhere = true;
            return false;
        }
        QThread::msleep(ulong(std::min<qint64>(pause, left)));
        pause = std::min(pause * 2, 100);
    }
}

CFolderLock::Attempt CFolderLock::TryOnce(int staleMs)
{
    const QByteArray native = Native(m_path);
    const int fd = CreateLockFile(m_path, native);
    if (fd < 0) {
        const int err = errno;
        if (err == EEXIST)
            return Inspect(staleMs);
        m_error = tr("The lock file %1 cannot be written: %2.").arg(Shown(m_path), Clause(CFileWriter::ErrorText(err)));
        return Attempt::Refused;
    }
    // As the toolkit's lock file does, so that it never takes this one for a stale one.
    ::flock(fd, LOCK_EX | LOCK_NB);
    int err = 0;
    if (!WriteAll(fd, Contents(), &err)) {
        ::close(fd);
        ::unlink(native.constData());
        m_error = tr("The lock file %1 cannot be written: %2.").arg(Shown(m_path), Clause(CFileWriter::ErrorText(err)));
        return Attempt::Refused;
    }
    m_fd = fd;
    return Attempt::Taken;
}

CFolderLock::Attempt CFolderLock::Inspect(int staleMs)
{
    QByteArray bytes;
    QString reason;
    bool unreadable = false;
    switch (CFileKind::ReadBounded(m_path, MaxLockFileSize, &bytes, &reason)) {
    case CFileKind::ReadProblem::None:
        break;
    case CFileKind::ReadProblem::Missing:
        return Attempt::Stale; // gone since: try again at once
    case CFileKind::ReadProblem::Unreadable:
        // A lock file of another account that this one may not read (one written before lock
        // files took the folder's mode): who holds it is not known, but its age is.
        if (CFileKind::Of(m_path, CFileKind::Links::Refuse) == CFileKind::Kind::Regular) {
            unreadable = true;
            break;
        }
        [[fallthrough]];
    case CFileKind::ReadProblem::NotRegular:
    case CFileKind::ReadProblem::TooLarge:
        m_error = tr("The lock file %1 cannot be used: %2.").arg(Shown(m_path), Clause(reason));
        return Attempt::Refused;
    }
    const QDateTime since = ChangedAt(m_path);
    const QString sinceText = since.isValid() ? since.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
    Holder holder;
    // An empty file is one being written this moment.
    if (!unreadable && !bytes.isEmpty() && !ParseHolder(bytes, &holder)) {
        m_error = tr("The lock file %1 cannot be used: %2.").arg(Shown(m_path), tr("it holds no lock"));
        return Attempt::Refused;
    }
    m_error = unreadable || bytes.isEmpty() || holder.pid == 0
        ? tr("The lock file %1 is held by another program since %2.").arg(Shown(m_path), sinceText)
        : tr("The lock file %1 is held by %2 on the computer %3 (process %4) since %5.")
              .arg(Shown(m_path), holder.program.isEmpty() ? QStringLiteral("?") : holder.program,
                   holder.computer.isEmpty() ? QStringLiteral("?") : holder.computer, QString::number(holder.pid), sinceText);
    if (!unreadable && !bytes.isEmpty() && (holder.computer.isEmpty() || holder.computer == QSysInfo::machineHostName())) {
        if (!holder.bootId.isEmpty() && holder.bootId != QSysInfo::bootUniqueId())
            return Attempt::Stale;
        if (ProcessEnded(holder.pid))
            return Attempt::Stale;
    }
    const qint64 age = since.isValid() ? since.msecsTo(QDateTime::currentDateTime()) : 0;
    return staleMs > 0 && std::abs(age) > staleMs ? Attempt::Stale : Attempt::Held;
}

// Two programs that find the same stale lock must not both remove it (the second would remove
// the first one's new lock): the remover holds a second lock file meanwhile, as the toolkit's
// does, and takes the lock file only while nobody holds it by the system's lock either.
bool CFolderLock::RemoveStale(int staleMs)
{
    const QString removal = m_path + QStringLiteral(".rmlock");
    const QByteArray removalNative = Native(removal);
    const int guard = CreateLockFile(removal, removalNative);
    if (guard < 0) {
        // A remover that ended before it was done leaves its file behind.
        struct stat st {};
        if (errno == EEXIST && ::lstat(removalNative.constData(), &st) == 0 && S_ISREG(st.st_mode)
            && std::abs(ChangedAt(removal).msecsTo(QDateTime::currentDateTime())) > staleMs)
            ::unlink(removalNative.constData());
        return false;
    }
    int err = 0;
    WriteAll(guard, Contents(), &err);
    bool removed = false;
    const QString held = m_error;
    if (Inspect(staleMs) == Attempt::Stale) {
        // The system's lock is asked through a descriptor opened for reading only, and a lock
        // file this account may not open at all goes by its age alone: taking over a dead lock
        // needs no more than the right to write the folder, whichever account left it.
        const QByteArray native = Native(m_path);
        const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        const int openError = fd < 0 ? errno : 0;
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            removed = ::unlink(native.constData()) == 0;
        if (fd >= 0)
            ::close(fd);
        if (openError == ENOENT)
            removed = true;
        else if (openError == EACCES && ::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode))
            removed = ::unlink(native.constData()) == 0;
    }
    if (!removed && m_error.isEmpty())
        m_error = held;
    ::close(guard);
    ::unlink(removalNative.constData());
    return removed;
}
