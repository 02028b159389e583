#include "platform/csetaside.h"

#include "platform/cfilewriter.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Enough for every name of a moment; past it something else is wrong with the folder.
constexpr int MaxCount = 1000;

QString Candidate(const QString& path, const QString& tag, const QDateTime& when, int count)
{
    const QString base = path + tag + when.toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    return count <= 1 ? base : base + QLatin1Char('-') + QString::number(count);
}

bool Taken(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

QString CSetAside::FreeName(const QString& path, const QString& tag, const QDateTime& when)
{
    for (int count = 1; count <= MaxCount; ++count) {
        const QString name = Candidate(path, tag, when, count);
        if (!Taken(name))
            return name;
    }
    return {};
}

QString CSetAside::Move(const QString& path, const QString& tag, const QDateTime& when, QString* why)
{
    const QByteArray from = QFile::encodeName(path);
    int error = EEXIST;
    // Renamed without replacing: a name taken between the look and the rename is passed over.
    for (int count = 1; count <= MaxCount && error == EEXIST; ++count) {
        const QString name = Candidate(path, tag, when, count);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, QFile::encodeName(name).constData(), RENAME_NOREPLACE) == 0)
            return name;
        error = errno;
        // A file system that cannot rename without replacing (some shares): the name is looked
        // at first instead.
        if (error == EINVAL || error == ENOSYS) {
            const QString free = FreeName(path, tag, when);
            if (!free.isEmpty() && ::rename(from.constData(), QFile::encodeName(free).constData()) == 0)
                return free;
            error = free.isEmpty() ? EEXIST : errno;
            break;
        }
    }
    if (why)
        *why = CFileWriter::ErrorText(error);
    return {};
}
