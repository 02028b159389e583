#include "fuzz/fuzztarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Fuzz {

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&)
{
}

QTemporaryDir& Root()
{
    // A memory file system where there is one: several targets write and read files each run.
    static QTemporaryDir root = [] {
        const QString shm = QStringLiteral("/dev/shm");
        return QFileInfo(shm).isWritable() ? QTemporaryDir(shm + QStringLiteral("/pemtofuzz-XXXXXX"))
                                           : QTemporaryDir();
    }();
    return root;
}

} // namespace

void InitializeProcess()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QString home = Root().filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    for (const char* name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        qputenv(name, QFile::encodeName(home));
    // Temporary files (the checked copies the settings readers parse) on the same file system.
    const QString temp = Root().filePath(QStringLiteral("tmp"));
    QDir().mkpath(temp);
    qputenv("TMPDIR", QFile::encodeName(temp));
    qInstallMessageHandler(&Quiet);
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "pemtofuzz";
        static char* argv[] = { name, nullptr };
        static QCoreApplication application(argc, argv);
    }
}

void Fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "broken invariant: %s\n", what);
    if (!detail.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(detail));
    std::abort();
}

QString Folder(const QString& name)
{
    const QString path = Root().filePath(name);
    QDir().mkpath(path);
    return path;
}

void EmptyFolder(const QString& path)
{
    QDir folder(path);
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            folder.remove(entry.fileName());
    }
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QByteArray> Split(const QByteArray& input, int max)
{
    QList<QByteArray> parts;
    const QByteArray separator(kSeparator);
    qsizetype from = 0;
    while (parts.size() + 1 < max) {
        const qsizetype at = input.indexOf(separator, from);
        if (at < 0)
            break;
        parts.append(input.mid(from, at - from));
        from = at + separator.size();
    }
    parts.append(input.mid(from));
    return parts;
}

QByteArray Join(const QList<QByteArray>& parts)
{
    return parts.join(QByteArray(kSeparator));
}

QList<Target>& Targets()
{
    static QList<Target> targets;
    return targets;
}

bool Register(const Target& target)
{
    Targets().append(target);
    return true;
}

} // namespace Fuzz
