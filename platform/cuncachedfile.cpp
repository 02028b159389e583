#include "platform/cuncachedfile.h"

#include "platform/cfilekind.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool g_lastDirect = false;

struct FdCloser
{
    int fd;
    ~FdCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

struct AlignedFree
{
    void operator()(void* p) const { std::free(p); }
};

QString ErrnoText(const QString& what, const QString& path, int err)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(err)));
}

// Reads up to limit bytes block by block. Returns 0 on success, an errno value otherwise;
// EINVAL on the first read means the file system does not support O_DIRECT after all.
int ReadLoop(int fd, qint64 limit, bool direct, QByteArray* out)
{
    constexpr int chunkBlocks = 128; // 64 KiB per system call, still whole 512-byte blocks
    const size_t chunk = size_t(CUncachedFile::BlockSize) * chunkBlocks;
    std::unique_ptr<char, AlignedFree> buffer(
        static_cast<char*>(std::aligned_alloc(4096, chunk)));
    if (!buffer)
        return ENOMEM;
    QByteArray result;
    for (;;) {
        if (limit >= 0 && result.size() >= limit)
            break;
        ssize_t n;
        do {
            n = ::read(fd, buffer.get(), chunk);
        } while (n < 0 && errno == EINTR);
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        result.append(buffer.get(), n);
        // With O_DIRECT a short read only happens at the end of the file.
        if (direct && size_t(n) < chunk)
            break;
    }
    if (limit >= 0 && result.size() > limit)
        result.truncate(limit);
    *out = result;
    return 0;
}
} // namespace

bool CUncachedFile::Read(const QString& path, QByteArray* data, QString* error, qint64 maxBytes,
                         Mode mode)
{
    data->clear();
    const QByteArray native = QFile::encodeName(path);
    int err = 0;
    // Opened without waiting and read only as a regular file: a named pipe or a device in place
    // of a logger's file would never end.
    const auto notRegular = [&](int fd) {
        struct stat info;
        const CFileKind::Kind kind = ::fstat(fd, &info) == 0 ? CFileKind::OfMode(info.st_mode) : CFileKind::Kind::Other;
        if (kind == CFileKind::Kind::Regular) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return false;
        }
        if (error)
            *error = path + QStringLiteral(": ") + CFileKind::ReasonFor(kind);
        return true;
    };
    if (mode == Mode::Auto) {
        FdCloser f{ ::open(native.constData(), O_RDONLY | O_DIRECT | O_NONBLOCK | O_CLOEXEC) };
        if (f.fd >= 0 && notRegular(f.fd))
            return false;
        if (f.fd >= 0) {
            QByteArray result;
            err = ReadLoop(f.fd, maxBytes, true, &result);
            if (err == 0) {
                g_lastDirect = true;
                *data = result;
                return true;
            }
            if (err != EINVAL) {
                if (error)
                    *error = ErrnoText(QStringLiteral("Cannot read"), path, err);
                return false;
            }
        } else if (errno != EINVAL) {
            if (error)
                *error = ErrnoText(QStringLiteral("Cannot open"), path, errno);
            return false;
        }
    }

    // Fallback: drop whatever the page cache holds for this file, then read it normally.
    FdCloser f{ ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) };
    if (f.fd < 0) {
        if (error)
            *error = ErrnoText(QStringLiteral("Cannot open"), path, errno);
        return false;
    }
    if (notRegular(f.fd))
        return false;
    ::posix_fadvise(f.fd, 0, 0, POSIX_FADV_DONTNEED);
    QByteArray result;
    err = ReadLoop(f.fd, maxBytes, false, &result);
    if (err != 0) {
        if (error)
            *error = ErrnoText(QStringLiteral("Cannot read"), path, err);
        return false;
    }
    g_lastDirect = false;
    *data = result;
    return true;
}

bool CUncachedFile::LastReadWasDirect()
{
    return g_lastDirect;
}
