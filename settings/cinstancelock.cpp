#include "settings/cinstancelock.h"

#include "settings/cfile.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

namespace {
const QString LockName = QStringLiteral("PemtoManager.lock");
const QString SocketName = QStringLiteral("PemtoManager.socket");
const QByteArray Taken = "taken\n";
// Longest socket path the system takes, with room to spare.
constexpr int MaxSocketPath = 100;
constexpr int MaxPathBytes = 64 * 1024;
// Longer than any start takes between making its lock file and writing its process number in it.
constexpr qint64 UnnamedLockMs = 10 * 1000;

// A program that ended between making its lock file and naming itself in it leaves a lock that
// names no one, which the toolkit never judges stale (no age is set: a program may run for
// months). Such a lock is taken over once it is older than any start takes to name itself.
bool TakeOverUnnamedLock(QLockFile& lock, const QString& path)
{
    qint64 pid = 0;
    QString host;
    QString app;
    if (lock.getLockInfo(&pid, &host, &app))
        return false;
    const QFileInfo file(path);
    if (!file.exists() || file.lastModified().msecsTo(QDateTime::currentDateTime()) < UnnamedLockMs)
        return false;
    return lock.removeStaleLockFile() && lock.tryLock(0);
}
} // namespace

CInstanceLock::CInstanceLock(const QString& folder, QObject* parent)
    : QObject(parent)
    , m_folder(folder.isEmpty() ? CFile::SettingsFolder() : folder)
{
}

CInstanceLock::~CInstanceLock() = default;

QString CInstanceLock::LockPath() const
{
    return m_folder + QLatin1Char('/') + LockName;
}

// In the settings folder, so that it is this user's; a folder too deep for a socket path gets
// a name of its own in the temporary folder, made from the folder's path.
QString CInstanceLock::ServerName() const
{
    const QString inFolder = m_folder + QLatin1Char('/') + SocketName;
    if (QFile::encodeName(inFolder).size() < MaxSocketPath)
        return inFolder;
    return QStringLiteral("PemtoManager-")
        + QString::fromLatin1(QCryptographicHash::hash(QFile::encodeName(m_folder), QCryptographicHash::Sha256).toHex().left(24));
}

bool CInstanceLock::Acquire()
{
    QDir().mkpath(m_folder);
    m_lock = std::make_unique<QLockFile>(LockPath());
    // Never stale by age: a program may run for months. A lock whose program is gone (a crash)
    // is taken over all the same.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        Listen();
        return true;
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        if (!TakeOverUnnamedLock(*m_lock, LockPath()))
            return false;
        Listen();
        return true;
    }
    qWarning().noquote() << QStringLiteral("The lock %1 cannot be taken; another start of the program would not be noticed.")
                                .arg(LockPath());
    m_lock.reset();
    return true;
}

void CInstanceLock::Listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the holder of the lock listens: a socket left behind is a crashed program's.
    QLocalServer::removeServer(ServerName());
    if (!m_server->listen(ServerName())) {
        qWarning().noquote() << QStringLiteral("Later starts of the program cannot reach it: %1").arg(m_server->errorString());
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &CInstanceLock::TakeConnection);
}

void CInstanceLock::TakeConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                // A peer that sends no line end within any sane length is dropped.
                if (socket->bytesAvailable() > MaxPathBytes)
                    socket->abort();
                return;
            }
            const QString path = QString::fromUtf8(socket->readLine(MaxPathBytes).trimmed());
            socket->write(Taken);
            socket->flush();
            socket->disconnectFromServer();
            emit Activated(path);
        });
    }
}

bool CInstanceLock::HandOver(const QString& path, int timeoutMs) const
{
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    // Started at the same moment, the running program may not listen yet.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(ServerName());
        if (socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(absolute.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime()))))
        return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
    }
    return socket.readLine() == Taken;
}

QString CInstanceLock::AlreadyRunningText(const QString& path, bool handedOver)
{
    const QString running = tr("PemtoManager is already running.");
    if (path.isEmpty())
        return running;
    const QString file = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    return running + QLatin1Char('\n')
        + (handedOver ? tr("It opens %1.").arg(file) : tr("It could not be asked to open %1.").arg(file));
}
