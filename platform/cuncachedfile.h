#pragma once

#include <QByteArray>
#include <QString>

// Reads a file past the page cache, so that what a logger's firmware has just written to its
// drive is seen rather than a stale cached copy. Reads go in 512-byte blocks into aligned
// buffers with O_DIRECT; where the file system refuses O_DIRECT (tmpfs, some FUSE mounts) the
// cached pages are dropped with posix_fadvise and the file is read normally.
class CUncachedFile
{
public:
    static constexpr int BlockSize = 512;

    enum class Mode { Auto, ForceFallback };

    // Reads the whole file (or at most maxBytes when maxBytes >= 0) into *data. Returns false
    // with a message in *error when the file cannot be opened or a read fails part-way; *data
    // is then left empty, never half filled.
    static bool Read(const QString& path, QByteArray* data, QString* error = nullptr,
                     qint64 maxBytes = -1, Mode mode = Mode::Auto);

    // Whether the last successful Read used O_DIRECT (for tests and diagnostics).
    static bool LastReadWasDirect();
};
