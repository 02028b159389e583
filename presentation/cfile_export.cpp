// The model code of a data file and the text-file helpers of CFile.
#include "settings/cfile.h"
#include "loggers/files/savedfilecheck.h"
#include "platform/cfilekind.h"
#include "platform/cfilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Hands callers a bare result with no reason for a failure: a file that cannot be opened gives
// model code 0 or an empty text. Only the first kHeadSize bytes are read for the model code, and
// the listing calls itself for each subfolder it may enter.
quint8 CFile::GetFileModelCode(const QString& path)
{
    QFile file(path);
    if (!CFileKind::OpenForReading(file))
        return 0;
    return SavedFile::ModelCodeOfHead(file.read(SavedFile::kHeadSize));
}

QString CFile::ReadTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool CFile::WriteTextFile(const QString& path, const QString& text)
{
    // The text ends at its first NUL, so "ab", NUL, "cd" writes "ab".
    const qsizetype zero = text.indexOf(QChar(u'\0'));
    const QByteArray bytes = (zero < 0 ? text : text.left(zero)).toUtf8();
    // Text without bytes returns false before Replace is called.
    return !bytes.isEmpty() && CFileWriter::Replace(path, bytes);
}

QStringList CFile::ListFilesRecursive(const QString& folder, const QString& pattern, int depth, int maxFiles)
{
    QStringList result;
    const QDir dir(folder);
    // AllDirs lists folders whatever their name, so the pattern filters files only; NoSymLinks
    // keeps the recursion out of link loops.
    const QFileInfoList entries = dir.entryInfoList(
        QStringList { pattern }, QDir::Files | QDir::AllDirs | QDir::NoSymLinks | QDir::NoDotAndDotDot
            | QDir::Hidden | QDir::System,
        QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (maxFiles >= 0 && result.size() >= maxFiles)
            break;
        // The subfolder gets what is left of the limit: with maxFiles 10 and 4 found, 6.
        if (entry.isDir()) {
            // A folder we may not list is left out: it is no data file.
            if (entry.isReadable() && entry.isExecutable())
                result += ListFilesRecursive(entry.filePath(), pattern, depth + 1,
                                             maxFiles < 0 ? -1 : maxFiles - int(result.size()));
        } else {
            result.append(entry.filePath());
        }
    }
    return result;
}
