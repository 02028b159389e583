#include "platform/cfilekind.h"

#include <QCoreApplication>
#include <QFile>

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

CFileKind::Kind CFileKind::Of(const QString& path)
{
    struct stat info;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return Kind::Missing;
    return OfMode(info.st_mode);
}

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
    case Kind::Other:
        break;
    }
    return QCoreApplication::translate("CFileKind", "It is not a regular file.");
}

QString CFileKind::NotRegularReason(const QString& path)
{
    return ReasonFor(Of(path));
}

bool CFileKind::OpenForReading(QFile& file, QString* reason)
{
    const auto fail = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    // Without O_NONBLOCK opening a named pipe waits for a writer.
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info;
    const Kind kind = ::fstat(fd, &info) == 0 ? OfMode(info.st_mode) : Kind::Other;
    if (kind != Kind::Regular) {
        ::close(fd);
        return fail(ReasonFor(kind));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    return true;
}
