#include "platform/cdrivewriter.h"

#include "platform/cdriveprovider.h"
#include "platform/cprivatefolder.h"
#include "platform/cuncachedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryFile>

#include <cerrno>
#include <memory>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
QList<CDriveWriter::Observer*> g_observers;

QString ErrnoText(const QString& what, const QString& path, int err)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(err)));
}

bool WriteAll(int fd, const QByteArray& data, int* err)
{
    const char* p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *err = errno;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Copies the staged bytes onto the target with the given open flags, then flushes to the device.
bool CopyToTarget(const QString& path, const QByteArray& data, int flags, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), flags | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error)
            *error = ErrnoText(QStringLiteral("Cannot open"), path, errno);
        return false;
    }
    int err = 0;
    bool ok = WriteAll(fd, data, &err);
    if (ok && ::fsync(fd) != 0) {
        err = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (!ok && error)
        *error = ErrnoText(QStringLiteral("Cannot write"), path, err);
    return ok;
}

// Stages data in a private temporary file; the returned object removes it when it goes away.
std::unique_ptr<QTemporaryFile> Stage(const QByteArray& data, QString* error)
{
    auto stage = std::make_unique<QTemporaryFile>(CDriveWriter::StageFolder() + QStringLiteral("/stage-XXXXXX"));
    if (!stage->open() || stage->write(data) != data.size() || !stage->flush()) {
        if (error)
            *error = QStringLiteral("Cannot stage data: %1").arg(stage->errorString());
        return nullptr;
    }
    return stage;
}

// Whether a new file at path lies on a drive mounted now: its folder, or the folder above it
// (the box loggers keep their command file in a folder of the drive), is the root of a listed
// drive. The root of the file system holds no logger.
bool OnMountedDrive(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QStringList candidates { QDir::cleanPath(folder), QDir::cleanPath(folder + QStringLiteral("/..")) };
    const QList<DriveInfo> drives = CDriveProvider::Drives();
    for (const DriveInfo& drive : drives) {
        const QString root = QDir::cleanPath(drive.rootPath);
        if (root != QLatin1String("/") && candidates.contains(root))
            return true;
    }
    return false;
}

// Stages data, lets the observers see the write, copies it onto the target and, with verify,
// reads back the bytes written.
bool StagedWrite(const QString& path, const QByteArray& data, int flags, bool verify,
                 QString* error)
{
    // A file that is there when the write begins is a logger's file: should it be missing when
    // it is opened, the drive went away (its mount point may stay behind as an empty folder),
    // and nothing may be created in its place. A file that is not there yet is made only on a
    // drive that is mounted: where a drive was, only its empty mount point is left.
    if (QFileInfo::exists(path)) {
        flags &= ~O_CREAT;
    } else if (!OnMountedDrive(path)) {
        if (error)
            *error = QStringLiteral("Cannot create %1: no drive is mounted there").arg(path);
        return false;
    }
    const auto stage = Stage(data, error);
    if (!stage)
        return false;
    // A copy: an observer may remove itself while it is called.
    const QList<CDriveWriter::Observer*> observers = g_observers;
    for (CDriveWriter::Observer* observer : observers)
        observer->BeforeWrite(path, data);
    if (!CopyToTarget(path, data, flags, error))
        return false;
    if (verify) {
        QByteArray back;
        if (!CUncachedFile::Read(path, &back, error, data.size()))
            return false;
        if (back != data) {
            if (error)
                *error = QStringLiteral("Verification of %1 failed").arg(path);
            return false;
        }
    }
    for (CDriveWriter::Observer* observer : observers)
        if (g_observers.contains(observer))
            observer->AfterWrite(path, data);
    return true;
}
} // namespace

QString CDriveWriter::StageFolder()
{
    return CPrivateFolder::Ensure(QStringLiteral("pemto-stage"));
}

bool CDriveWriter::Write(const QString& path, const QByteArray& data, QString* error, bool verify)
{
    return StagedWrite(path, data, O_CREAT | O_TRUNC, verify, error);
}

bool CDriveWriter::Overwrite(const QString& path, const QByteArray& data, QString* error,
                             bool verify)
{
    return StagedWrite(path, data, O_CREAT, verify, error);
}

bool CDriveWriter::Append(const QString& path, const QByteArray& data, QString* error)
{
    return StagedWrite(path, data, O_CREAT | O_APPEND, false, error);
}

void CDriveWriter::AddObserver(Observer* observer)
{
    if (!g_observers.contains(observer))
        g_observers.append(observer);
}

void CDriveWriter::RemoveObserver(Observer* observer)
{
    g_observers.removeAll(observer);
}

QString CDriveWriter::SiblingPath(const QString& path, const QString& newSuffix)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    if (suffix.isEmpty())
        return path + QLatin1Char('.') + newSuffix;
    return path.left(path.size() - suffix.size()) + newSuffix;
}
