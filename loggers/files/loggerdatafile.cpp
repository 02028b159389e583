/*
 * Matches a file's first two bytes against the marker and model code; an unreadable file counts as
 * no match.
 */
#include "loggers/files/loggerdatafile.h"

#include "platform/cuncachedfile.h"

#include <QByteArray>
#include <QDir>

bool LoggerDataFile::IsExpected(const QString& path, quint16 modelCode)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    QByteArray head;
    if (!CUncachedFile::Read(path, &head, nullptr, CUncachedFile::BlockSize))
        return false;
    // A code above 255 never matches one byte.
    return head.size() >= 2 && quint8(head[0]) == 0xAA && quint8(head[1]) == modelCode;
}
