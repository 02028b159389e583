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
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
QList<CDriveWriter::Observer*> g_observers;
CDriveWriter::Failure g_failure;

enum class Mode {
    Whole,   // the whole file, in place
    Over,    // over the start of the file, the rest kept
    Publish, // the whole file, staged beside it and renamed into place
    Append,  // after the end of the file
};

struct Fd
{
    int fd = -1;
    explicit Fd(int f = -1)
        : fd(f)
    {
    }
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

// Records why a write failed; *error gets the path and the reason.
bool Fail(QString* error, const QString& path, int err, const QString& what)
{
    g_failure.failed = true;
    g_failure.file = QFileInfo(path).fileName();
    g_failure.reason = qt_error_string(err);
    if (error)
        *error = QStringLiteral("%1 %2: %3").arg(what, path, g_failure.reason);
    return false;
}

bool WriteAll(int fd, const QByteArray& data, qint64 offset, int* err)
{
    const char* p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = offset < 0 ? ::write(fd, p, size_t(left)) : ::pwrite(fd, p, size_t(left), off_t(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *err = errno;
            return false;
        }
        p += n;
        left -= n;
        if (offset >= 0)
            offset += n;
    }
    return true;
}

// Whether the file system holding fd has room for a file that grows from oldSize to newSize
// bytes, and the process may write that far; 0, or the errno a write would fail with.
int RoomFor(int fd, qint64 oldSize, qint64 newSize)
{
    if (newSize <= oldSize)
        return 0;
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && rlim_t(newSize) > limit.rlim_cur)
        return EFBIG;
    struct statvfs fs {};
    if (::fstatvfs(fd, &fs) != 0 || fs.f_frsize == 0)
        return 0; // nothing known: the write itself says
    const qint64 block = qint64(fs.f_frsize);
    const qint64 needed = (newSize + block - 1) / block - (oldSize + block - 1) / block;
    const qint64 free = qint64(::geteuid() == 0 ? fs.f_bfree : fs.f_bavail);
    return needed > free ? ENOSPC : 0;
}

// Writes data at offset (-1: at the end) into an open drive file, after checking that it has
// the room, and flushes it to the device; truncate cuts the file to what was written.
bool WriteInto(int fd, const QByteArray& data, qint64 offset, bool truncate, int* err)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        *err = errno;
        return false;
    }
    const qint64 oldSize = qint64(info.st_size);
    const qint64 end = (offset < 0 ? oldSize : offset) + data.size();
    *err = RoomFor(fd, oldSize, end);
    if (*err != 0)
        return false;
    if (!WriteAll(fd, data, offset, err))
        return false;
    if (truncate && oldSize > end && ::ftruncate(fd, off_t(end)) != 0) {
        *err = errno;
        return false;
    }
    if (::fsync(fd) != 0) {
        *err = errno;
        return false;
    }
    return true;
}

// Stages data in a private temporary file; the returned object removes it when it goes away.
std::unique_ptr<QTemporaryFile> Stage(const QByteArray& data, QString* error)
{
    auto stage = std::make_unique<QTemporaryFile>(CDriveWriter::StageFolder() + QStringLiteral("/stage-XXXXXX"));
    if (!stage->open() || stage->write(data) != data.size() || !stage->flush()) {
        g_failure.failed = true;
        g_failure.reason = stage->errorString();
        if (error)
            *error = QStringLiteral("Cannot stage data: %1").arg(stage->errorString());
        return nullptr;
    }
    return stage;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether a drive carries one of the logger's labels and the path relative to its root lies
// where the logger keeps its files: in the root, or in one of its folders just below it.
bool IsLoggerPlace(const CDriveWriter::Volume& volume, const DriveInfo& drive, const QString& relative)
{
    if (drive.rootPath.isEmpty() || !volume.labels.contains(drive.label))
        return false;
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    return slash < 0 || volume.folders.contains(relative.left(slash));
}

// The root folder of the drive that holds a file, held open for the whole write, so that the
// file is opened on that drive or not at all.
class DriveRoot
{
public:
    // False when no drive of the logger holds path where the logger keeps its files, or its
    // root is not the mounted drive.
    bool Open(const CDriveWriter::Volume& volume, const QString& path)
    {
        m_volume = volume;
        m_drive = CDriveProvider::DriveOf(path);
        if (m_drive.rootPath.isEmpty())
            return false;
        m_root = QDir::cleanPath(QDir(m_drive.rootPath).absolutePath());
        m_relative = QDir::cleanPath(QFileInfo(path).absoluteFilePath()).mid(m_root.size() + 1);
        if (!IsLoggerPlace(m_volume, m_drive, m_relative))
            return false;
        m_fd.fd = ::open(QFile::encodeName(m_root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd.fd < 0 || ::fstat(m_fd.fd, &m_identity) != 0)
            return false;
        return IsMounted();
    }

    // Whether the drive is still there: listed with the logger's label, and its root folder
    // still the one held open (where a drive was unmounted, the folder it was mounted on is
    // another one).
    bool StillThere() const
    {
        struct stat now {};
        const DriveInfo drive = CDriveProvider::DriveOf(m_root + QLatin1Char('/') + m_relative);
        return drive.rootPath == m_drive.rootPath && drive.label == m_drive.label
            && ::stat(QFile::encodeName(m_root).constData(), &now) == 0 && SameFile(now, m_identity)
            && IsMounted();
    }

    // Whether an open file lies on the drive held open, and the drive is still there.
    bool Holds(int fd) const
    {
        struct stat file {};
        return ::fstat(fd, &file) == 0 && file.st_dev == m_identity.st_dev && StillThere();
    }

    int Fd() const { return m_fd.fd; }
    QByteArray Relative() const { return QFile::encodeName(m_relative); }
    QString PathOf(const QString& relative) const { return m_root + QLatin1Char('/') + relative; }
    QString RelativeText() const { return m_relative; }

private:
    // A volume's root lies on another device than the folder above it; a folder that plays a
    // drive in a test is a plain folder.
    bool IsMounted() const
    {
        if (m_drive.simulated)
            return true;
        struct stat above {};
        return ::fstatat(m_fd.fd, "..", &above, 0) == 0 && above.st_dev != m_identity.st_dev;
    }

    CDriveWriter::Volume m_volume;
    DriveInfo m_drive;
    QString m_root;
    QString m_relative;
    ::Fd m_fd;
    struct stat m_identity {};
};

// The first difference between what was written and what reads back, into g_failure.
void NoteDifference(const QString& path, const QByteArray& written, const QByteArray& back, qint64 base,
                    QString* error)
{
    qint64 i = 0;
    const qint64 common = qMin(written.size(), back.size());
    while (i < common && written.at(i) == back.at(i))
        ++i;
    g_failure.failed = true;
    g_failure.differs = true;
    g_failure.file = QFileInfo(path).fileName();
    g_failure.offset = base + i;
    g_failure.written = i < written.size() ? int(quint8(written.at(i))) : -1;
    g_failure.found = i < back.size() ? int(quint8(back.at(i))) : -1;
    if (error)
        *error = QStringLiteral("%1 reads back other bytes than were written, from byte %2 on").arg(path).arg(g_failure.offset);
}

// Reads back [offset, offset + data.size()) of the file written past the cache (the whole file
// when whole) and compares it with data; path is the file as the logger knows it.
bool ReadsBack(const QString& path, const QString& written, const QByteArray& data, qint64 offset, bool whole,
               QString* error)
{
    QByteArray back;
    QString why;
    const qint64 limit = whole ? data.size() + 1 : offset + data.size();
    if (!CUncachedFile::Read(written, &back, &why, limit)) {
        g_failure.failed = true;
        g_failure.file = QFileInfo(path).fileName();
        g_failure.reason = why;
        if (error)
            *error = why;
        return false;
    }
    const QByteArray part = back.mid(offset);
    if (part == data)
        return true;
    NoteDifference(path, data, part, offset, error);
    return false;
}

bool StagedWrite(const CDriveWriter::Volume& volume, const QString& path, const QByteArray& data, Mode mode,
                 QString* error)
{
    g_failure = CDriveWriter::Failure();
    DriveRoot drive;
    if (!drive.Open(volume, path))
        return Fail(error, path, ENODEV, QStringLiteral("No drive of the logger holds"));
    // A file that is there when the write begins is a logger's file: should it be missing when
    // it is opened, the drive went away, and nothing may be created in its place.
    struct stat info {};
    const bool exists = ::fstatat(drive.Fd(), drive.Relative().constData(), &info, 0) == 0;
    if (exists && !S_ISREG(info.st_mode))
        return Fail(error, path, EISDIR, QStringLiteral("Not a file:"));
    const auto stage = Stage(data, error);
    if (!stage)
        return false;
    // A copy: an observer may remove itself while it is called.
    const QList<CDriveWriter::Observer*> observers = g_observers;
    for (CDriveWriter::Observer* observer : observers)
        observer->BeforeWrite(path, data);
    if (!drive.StillThere())
        return Fail(error, path, ENODEV, QStringLiteral("The drive went away before writing"));

    // The bytes go where the logger finds them, or, for a published file, beside it first.
    QByteArray target = drive.Relative();
    if (mode == Mode::Publish) {
        const QFileInfo name(drive.RelativeText());
        const QString folder = name.path() == QLatin1String(".") ? QString() : name.path() + QLatin1Char('/');
        target = QFile::encodeName(folder + QLatin1Char('.') + name.fileName() + QStringLiteral(".new"));
    }
    const QString written = drive.PathOf(QFile::decodeName(target));
    int flags = O_WRONLY | O_CLOEXEC;
    if (mode == Mode::Publish)
        flags |= O_CREAT | O_TRUNC;
    else if (!exists)
        flags |= O_CREAT | O_EXCL;
    if (mode == Mode::Append)
        flags |= O_APPEND;
    Fd file(::openat(drive.Fd(), target.constData(), flags, 0644));
    if (file.fd < 0)
        return Fail(error, path, errno, QStringLiteral("Cannot open"));
    // A file this write made goes again when it fails: nothing is left half made.
    const bool made = mode == Mode::Publish || !exists;
    // The open file itself must lie on the logger's volume, still there with its label: not on
    // a volume mounted inside it, nor in the folder a pulled drive left behind.
    if (!drive.Holds(file.fd)) {
        if (made)
            ::unlinkat(drive.Fd(), target.constData(), 0);
        return Fail(error, path, ENODEV, QStringLiteral("The drive went away before writing"));
    }
    qint64 offset = 0;
    if (mode == Mode::Append) {
        struct stat before {};
        offset = ::fstat(file.fd, &before) == 0 ? qint64(before.st_size) : 0;
    }
    int err = 0;
    bool ok = WriteInto(file.fd, data, mode == Mode::Append ? -1 : 0, mode != Mode::Over && mode != Mode::Append, &err);
    const int closed = ::close(file.fd);
    file.fd = -1;
    if (ok && closed != 0) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        if (made)
            ::unlinkat(drive.Fd(), target.constData(), 0);
        return Fail(error, path, err, QStringLiteral("Cannot write"));
    }
    for (CDriveWriter::Observer* observer : observers)
        if (g_observers.contains(observer))
            observer->Landed(path, written);
    const bool whole = mode == Mode::Whole || mode == Mode::Publish;
    if (!ReadsBack(path, written, data, offset, whole, error)) {
        if (mode == Mode::Publish)
            ::unlinkat(drive.Fd(), target.constData(), 0);
        return false;
    }
    if (mode == Mode::Publish) {
        if (::renameat(drive.Fd(), target.constData(), drive.Fd(), drive.Relative().constData()) != 0) {
            const int why = errno;
            ::unlinkat(drive.Fd(), target.constData(), 0);
            return Fail(error, path, why, QStringLiteral("Cannot publish"));
        }
        // The new name reaches the device too.
        const QFileInfo name(drive.RelativeText());
        Fd folder(::openat(drive.Fd(), QFile::encodeName(name.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.fd >= 0)
            ::fsync(folder.fd);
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

bool CDriveWriter::Write(const Volume& volume, const QString& path, const QByteArray& data, QString* error)
{
    return StagedWrite(volume, path, data, Mode::Whole, error);
}

bool CDriveWriter::Overwrite(const Volume& volume, const QString& path, const QByteArray& data, QString* error)
{
    return StagedWrite(volume, path, data, Mode::Over, error);
}

bool CDriveWriter::Publish(const Volume& volume, const QString& path, const QByteArray& data, QString* error)
{
    return StagedWrite(volume, path, data, Mode::Publish, error);
}

bool CDriveWriter::Append(const Volume& volume, const QString& path, const QByteArray& data, QString* error)
{
    return StagedWrite(volume, path, data, Mode::Append, error);
}

bool CDriveWriter::IsOnVolume(const Volume& volume, const QString& path)
{
    const DriveInfo drive = CDriveProvider::DriveOf(path);
    if (drive.rootPath.isEmpty())
        return false;
    const QString root = QDir::cleanPath(QDir(drive.rootPath).absolutePath());
    return IsLoggerPlace(volume, drive, QDir::cleanPath(QFileInfo(path).absoluteFilePath()).mid(root.size() + 1));
}

CDriveWriter::Failure CDriveWriter::LastFailure()
{
    return g_failure;
}

void CDriveWriter::ClearLastFailure()
{
    g_failure = Failure();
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
