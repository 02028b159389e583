#include "fuzz/fuzztarget.h"
#include "base/untracedloop.h"

#include "platform/settingsformat.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QHash>
#include <QSettings>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <cstring>
#include <vector>
#include <functional>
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

void LimitInput(int* argc, char*** argv, qint64 maxInput)
{
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp((*argv)[i], "-max_len=", 9) == 0)
            return;
    }
    // libFuzzer reads its options after this, from the arguments as they are then.
    static std::vector<char*> arguments;
    static QByteArray limit;
    limit = "-max_len=" + QByteArray::number(maxInput);
    arguments.assign(*argv, *argv + *argc);
    arguments.push_back(limit.data());
    arguments.push_back(nullptr);
    *argv = arguments.data();
    *argc += 1;
}

void Fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "broken invariant: %s\n", what);
    if (!detail.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(detail));
    std::abort();
}

namespace {

// Variants compared by what they hold, as they are stored: a number that is no number is the
// same as itself.
QByteArray Streamed(const QVariant& value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// What was read against what the class lists and gives for its keys: the same keys, and each
// key's value as the class looks it up.
void CompareValues(const SettingsFormat::Values& values, QStringList listed,
                   const std::function<QVariant(const QString&)>& value, QStringList& differences)
{
    QStringList read = values.keys();
    read.sort();
    listed.sort();
    if (read != listed)
        differences << QStringLiteral("keys read: %1\nkeys the class lists: %2").arg(read.join(u' '), listed.join(u' '));
    for (const QString& key : std::as_const(listed)) {
        if (key.isEmpty())
            continue; // the class looks up no empty key
        const QVariant theirs = value(key);
        const QVariant ours = values.value(SettingsFormat::LookedUp(key));
        if (ours.typeId() != theirs.typeId() || Streamed(ours) != Streamed(theirs))
            differences << QStringLiteral("%1: read %2 (%3), the class %4 (%5)")
                               .arg(key, ours.toString(), QLatin1String(ours.typeName()), theirs.toString(),
                                    QLatin1String(theirs.typeName()));
    }
}

} // namespace

bool CheckSettingsValues(const QByteArray& bytes)
{
    SettingsFormat::Values values;
    bool formed = false;
    // Bytes the reader refuses are never handed to the class.
    if (!SettingsFormat::Parse(bytes, &values, &formed).isEmpty())
        return false;
    // The keys of one group, as the settings stores are read.
    const QString group = QStringLiteral("Settings");
    const SettingsFormat::Values groupValues = SettingsFormat::Group(values, group);
    // A file name of its own for every file: the class keeps what it parsed by name.
    static int serial = 0;
    const QString path = Folder(QStringLiteral("settings-values")) + QStringLiteral("/%1.ini").arg(++serial);
    if (!WriteFile(path, bytes))
        Fail("a settings file to compare could not be written");
    QStringList differences;
    {
        QSettings ini(path, QSettings::IniFormat);
        if (formed != (ini.status() == QSettings::NoError))
            differences << QStringLiteral("section headers whole: %1, the class: %2").arg(formed).arg(ini.status());
        CompareValues(values, ini.allKeys(), [&ini](const QString& key) { return ini.value(key); }, differences);
        ini.beginGroup(group);
        CompareValues(groupValues, ini.childKeys(), [&ini](const QString& key) { return ini.value(key); }, differences);
        ini.endGroup();
    }
    QFile::remove(path);
    if (!differences.isEmpty())
        Fail("a settings file read from its bytes otherwise than the settings class reads it",
             differences.join(u'\n') + QStringLiteral("\n----\n") + QString::fromUtf8(bytes));
    return true;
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
PEMTO_UNTRACED_LOOP bool HashSampled(const QByteArray& input, quint32 period)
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

bool InSample(const QByteArray& input, quint32 period)
{
    return HashSampled(input, period);
}

QByteArray MadeSampled(const QByteArray& bytes, quint32 period, const QByteArray& prefix)
{
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            for (char c = 'a'; c <= 'z'; ++c) {
                const QByteArray candidate = bytes + prefix + a + b + c;
                if (HashSampled(candidate, period))
                    return candidate;
            }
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
