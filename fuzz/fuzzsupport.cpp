#include "fuzz/fuzztarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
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

// The harness's own file work goes straight to the system: the toolkit's file classes cost
// more than the readers under test for the small files and folders of a run.
void EmptyFolder(const QString& path)
{
    const QByteArray folder = QFile::encodeName(path);
    QList<QByteArray> names;
    if (DIR* dir = opendir(folder.constData())) {
        while (const dirent* entry = readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        closedir(dir);
    }
    for (const QByteArray& name : names) {
        const QByteArray full = folder + '/' + name;
        // A link is removed as it is, even to a folder; a folder with what it holds.
        if (unlink(full.constData()) != 0)
            QDir(QFile::decodeName(full)).removeRecursively();
    }
}

QStringList FileNames(const QString& path)
{
    // As the toolkit lists files with hidden and system ones: all but folders and links to
    // folders.
    QStringList names;
    if (DIR* dir = opendir(QFile::encodeName(path).constData())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_type == DT_DIR)
                continue;
            const QString name = QFile::decodeName(entry->d_name);
            if (entry->d_type != DT_REG && QFileInfo(path + QLatin1Char('/') + name).isDir())
                continue;
            names.append(name);
        }
        closedir(dir);
    }
    names.sort();
    return names;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    close(fd);
    return done == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            bytes.clear();
            break;
        }
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    close(fd);
    return bytes;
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

namespace {

bool g_everyInput = false;

// FNV-1a over eight bytes at a time (a data file's hash would otherwise cost a fifth of its
// reading), then mixed so that every byte decides the low bits too: the same on every machine.
bool HashSampled(const QByteArray& input, quint32 period)
{
    const auto* p = reinterpret_cast<const uchar*>(input.constData());
    const qsizetype n = input.size();
    quint64 hash = 14695981039346656037ull;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8)
        hash = (hash ^ qFromLittleEndian<quint64>(p + i)) * 1099511628211ull;
    for (; i < n; ++i)
        hash = (hash ^ p[i]) * 1099511628211ull;
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return period <= 1 || hash % period == 0;
}

} // namespace

void CheckEveryInput()
{
    g_everyInput = true;
}

bool Sampled(const QByteArray& input, quint32 period)
{
    return g_everyInput || HashSampled(input, period);
}

QByteArray MadeSampled(const QByteArray& bytes, quint32 period, const QByteArray& prefix)
{
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            const QByteArray candidate = bytes + prefix + a + b;
            if (HashSampled(candidate, period))
                return candidate;
        }
    }
    return bytes;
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
