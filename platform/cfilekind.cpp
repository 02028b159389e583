/*
 * Tells regular files from folders, pipes, devices, sockets and links, and reads only regular
 * ones, with a text for each refusal. Checks by path look at what the name stands for at that
 * moment, while the reading functions open first and judge the open descriptor, so what was
 * checked is what gets read. Both of these go through OpenRegular, whose kind and errno
 * OpenFailure turns into the reason. No state is kept between calls.
 */
#include "platform/cfilekind.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CFileKind::Kind CFileKind::OfMode(unsigned mode)
{
    if (S_ISREG(mode))
        return Kind::Regular;
    if (S_ISDIR(mode))
        return Kind::Folder;
    if (S_ISFIFO(mode))
        return Kind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Kind::Device;
    if (S_ISSOCK(mode))
        return Kind::Socket;
    return Kind::Other;
}

CFileKind::Kind CFileKind::Of(const QString& path, Links links)
{
    struct stat info;
    const QByteArray native = QFile::encodeName(path);
    // Only lstat reports a link itself, so the Link result below can come up only with
    // Links::Refuse; stat describes the link's target, and a dangling link then counts as Missing.
    const int found = links == Links::Refuse ? ::lstat(native.constData(), &info) : ::stat(native.constData(), &info);
    // Every failure counts as Missing, also a folder on the way that may not be searched. info is
    // filled only when the call succeeded, so it must not be read before this test.
    if (path.isEmpty() || found != 0)
        return Kind::Missing;
    if (S_ISLNK(info.st_mode))
        return Kind::Link;
    return OfMode(info.st_mode);
}

// Missing and Regular both give an empty text, so an empty reason does not prove that the file
// exists.
QString CFileKind::ReasonFor(Kind kind)
{
    switch (kind) {
    case Kind::Missing:
    case Kind::Regular:
        return {};
    case Kind::Folder:
        return QCoreApplication::translate("CFileKind", "It is a folder, not a file.");
    case Kind::Pipe:
        return QCoreApplication::translate("CFileKind", "It is a named pipe, not a file.");
    case Kind::Device:
        return QCoreApplication::translate("CFileKind", "It is a device, not a file.");
    case Kind::Socket:
        return QCoreApplication::translate("CFileKind", "It is a socket, not a file.");
    case Kind::Link:
        return QCoreApplication::translate("CFileKind", "It is a symbolic link, not a file.");
    case Kind::Other:
        break;
    }
    return QCoreApplication::translate("CFileKind", "It is not a regular file.");
}

QString CFileKind::NotRegularReason(const QString& path, Links links)
{
    return ReasonFor(Of(path, links));
}

QString CFileKind::TooLargeReason(qint64 limit)
{
    return QCoreApplication::translate("CFileKind", "It is larger than %1 kB, far more than such a file holds.")
        .arg(limit / 1024);
}

namespace {

// A regular file opened for reading without waiting and, when asked, without following a link;
// -1 with the kind (Missing for a path that does not exist) or errno otherwise.
int OpenRegular(const QString& path, CFileKind::Links links, CFileKind::Kind* kind, int* err, qint64* size)
{
    // Without O_NONBLOCK opening a named pipe waits for a writer.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == CFileKind::Links::Refuse ? O_NOFOLLOW : 0);
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(path).constData(), flags);
    } while (fd < 0 && errno == EINTR);
    *err = 0;
    // With O_NOFOLLOW a link as the last part of the path fails with ELOOP; when links are
    // followed, ELOOP means a chain that cannot be resolved and stays Other.
    if (fd < 0) {
        *err = errno;
        *kind = errno == ENOENT ? CFileKind::Kind::Missing
                                : errno == ELOOP && links == CFileKind::Links::Refuse ? CFileKind::Kind::Link
                                                                                       : CFileKind::Kind::Other;
        return -1;
    }
    // From here on err stays 0, which tells callers that the open worked and the kind alone is the
    // reason for a refusal.
    struct stat info;
    *kind = ::fstat(fd, &info) == 0 ? CFileKind::OfMode(info.st_mode) : CFileKind::Kind::Other;
    if (*kind != CFileKind::Kind::Regular) {
        ::close(fd);
        return -1;
    }
    *size = qint64(info.st_size);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The caller now owns the descriptor, which is back in blocking mode.
    return fd;
}

QString OpenFailure(CFileKind::Kind kind, int err)
{
    // A refused link carries ELOOP, whose system text would not say that the path is a link, so it
    // gets the text for its kind.
    if (err != 0 && kind != CFileKind::Kind::Link)
        return QString::fromLocal8Bit(std::strerror(err));
    return CFileKind::ReasonFor(kind);
}

} // namespace

bool CFileKind::OpenForReading(QFile& file, QString* reason, Links links)
{
    const auto fail = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    Kind kind = Kind::Other;
    int err = 0;
    qint64 size = 0;
    const int fd = OpenRegular(file.fileName(), links, &kind, &err, &size);
    if (fd < 0)
        return fail(OpenFailure(kind, err));
    // Once this succeeds, file closes the descriptor; until then it must be closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    return true;
}

CFileKind::ReadProblem CFileKind::ReadBounded(const QString& path, qint64 limit, QByteArray* bytes, QString* reason,
                                              Links links)
{
    bytes->clear();
    const auto fail = [reason](ReadProblem problem, const QString& why) {
        if (reason)
            *reason = why;
        return problem;
    };
    Kind kind = Kind::Other;
    int err = 0;
    qint64 size = 0;
    const int fd = path.isEmpty() ? -1 : OpenRegular(path, links, &kind, &err, &size);
    if (fd < 0) {
        if (path.isEmpty() || kind == Kind::Missing)
            return fail(ReadProblem::Missing, QString::fromLocal8Bit(std::strerror(ENOENT)));
        // err is 0 when the file opened but is not regular; a refused link has err set, yet counts
        // as NotRegular too.
        return fail(err != 0 && kind != Kind::Link ? ReadProblem::Unreadable : ReadProblem::NotRegular,
                    OpenFailure(kind, err));
    }
    if (size > limit) {
        ::close(fd);
        return fail(ReadProblem::TooLarge, TooLargeReason(limit));
    }
    // The file may grow while it is read: one byte past the limit shows it.
    QByteArray data(qsizetype(std::min<qint64>(size, limit) + 1), Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        if (got == data.size()) {
            if (got > limit)
                break;
            // Reached when the buffer is full but within the limit, so it always grows. With a
            // limit of 10000 and a reported size of 0, it goes from 1 byte to 4096, 8192 and
            // 10001; filling the last one proves the file too large.
            data.resize(qsizetype(std::min<qint64>(limit + 1, std::max<qint64>(got * 2, 4096))));
        }
        const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // Saved first, as close may change errno.
            const int readErr = errno;
            ::close(fd);
            return fail(ReadProblem::Unreadable, QString::fromLocal8Bit(std::strerror(readErr)));
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > limit)
        return fail(ReadProblem::TooLarge, TooLargeReason(limit));
    // Cuts off the unfilled tail; bytes is set only now, so it stays empty after any failure.
    data.truncate(qsizetype(got));
    *bytes = data;
    if (reason)
        reason->clear();
    return ReadProblem::None;
}
