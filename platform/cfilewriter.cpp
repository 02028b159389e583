#include "platform/cfilewriter.h"
#include "platform/settingsformat.h"

#include "platform/cprivatefolder.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QSettings>
#include <QVariant>
#include <QDataStream>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a write lands in: a link is followed, as an editor saving over it would, unless
// links are refused (the write then fails on the link).
QString TargetOf(const QString& path, CFileKind::Links links)
{
    if (links == CFileKind::Links::Refuse)
        return path;
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

// Writes all of data at the file position (offset < 0) or at offset; errno on failure.
bool WriteAll(int fd, const char* data, qint64 size, qint64 offset, int* err)
{
    while (size > 0) {
        const ssize_t n = offset < 0 ? ::write(fd, data, size_t(size)) : ::pwrite(fd, data, size_t(size), off_t(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *err = errno;
            return false;
        }
        if (n == 0) { // no progress and no reason: the device takes no more
            *err = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
        if (offset >= 0)
            offset += n;
    }
    return true;
}

mode_t ModeOf(QFileDevice::Permissions p)
{
    mode_t mode = 0;
    if (p & (QFileDevice::ReadOwner | QFileDevice::ReadUser))
        mode |= S_IRUSR;
    if (p & (QFileDevice::WriteOwner | QFileDevice::WriteUser))
        mode |= S_IWUSR;
    if (p & (QFileDevice::ExeOwner | QFileDevice::ExeUser))
        mode |= S_IXUSR;
    if (p & QFileDevice::ReadGroup)
        mode |= S_IRGRP;
    if (p & QFileDevice::WriteGroup)
        mode |= S_IWGRP;
    if (p & QFileDevice::ExeGroup)
        mode |= S_IXGRP;
    if (p & QFileDevice::ReadOther)
        mode |= S_IROTH;
    if (p & QFileDevice::WriteOther)
        mode |= S_IWOTH;
    if (p & QFileDevice::ExeOther)
        mode |= S_IXOTH;
    return mode;
}

// A new file beside target under a name of its own ("." + name + "." + six letters), opened
// for reading and writing; -1 with errno when none can be made.
int CreateBeside(const QString& target, QString* created)
{
    const QFileInfo info(target);
    const QString base = info.absolutePath() + QStringLiteral("/.") + info.fileName().left(200) + QLatin1Char('.');
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = base;
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
        const int fd = ::open(Native(name).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            *created = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// Makes a rename in folder last across a crash; a folder that cannot be synced changes nothing.
void SyncFolder(const QString& path)
{
    const int fd = ::open(Native(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

qint64 Milliseconds(const timespec& t)
{
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Readers that cache a file (the settings class) take it as unchanged while its size and time
// stamp to the millisecond are: a new file of the same size written within the same millisecond
// as the one it replaces is dated a millisecond later.
void KeepApart(const QString& stage, const QString& target)
{
    struct stat old {};
    struct stat now {};
    if (::stat(Native(target).constData(), &old) != 0 || ::stat(Native(stage).constData(), &now) != 0
        || old.st_size != now.st_size || Milliseconds(now.st_mtim) > Milliseconds(old.st_mtim))
        return;
    const qint64 later = Milliseconds(old.st_mtim) + 1;
    timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(later / 1000);
    times[1].tv_nsec = long(later % 1000) * 1000000;
    ::utimensat(AT_FDCWD, Native(stage).constData(), times, 0);
}

QString NotWholeText(qint64 onDisk, qint64 written)
{
    return CFileWriter::tr("only %1 of %2 bytes reached the disk").arg(onDisk).arg(written);
}

// A private file of the stage folder, removed when this goes away.
struct PrivateStage
{
    QString path;
    PrivateStage()
    {
        const QString folder = CPrivateFolder::Ensure(QStringLiteral("pemto-stage"));
        path = folder + QStringLiteral("/settings-") + QString::number(QRandomGenerator::global()->generate64(), 36)
            + QStringLiteral(".ini");
    }
    ~PrivateStage() { QFile::remove(path); }

    // Writes the stage whole and checks its size; a private working file needs no sync.
    bool Write(const QByteArray& data, QString* reason) const
    {
        const int fd = ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) {
            *reason = CFileWriter::ErrorText(errno);
            return false;
        }
        int err = 0;
        struct stat st {};
        if (!WriteAll(fd, data.constData(), data.size(), -1, &err) || ::fstat(fd, &st) != 0)
            *reason = CFileWriter::ErrorText(err ? err : errno);
        else if (st.st_size != data.size())
            *reason = NotWholeText(st.st_size, data.size());
        if (::close(fd) != 0 && reason->isEmpty())
            *reason = CFileWriter::ErrorText(errno);
        return reason->isEmpty();
    }
};

// A value as it should read back against what the reader gives: of one kind they must hold the
// same (a number that is no number being itself), else (a number written, its text read) their
// texts must be equal.
bool SameValue(const QVariant& expected, const QVariant& read)
{
    if (expected.metaType() == read.metaType()) {
        if (expected == read)
            return true;
        QByteArray a;
        QByteArray b;
        QDataStream sa(&a, QIODevice::WriteOnly);
        QDataStream sb(&b, QIODevice::WriteOnly);
        sa << expected;
        sb << read;
        return a == b;
    }
    return expected.canConvert<QString>() && expected.toString() == read.toString();
}

// The first key whose value the reader does not give back as expected, or that it gives without
// being expected; empty when none.
std::optional<QString> Mismatch(const SettingsFormat::Values& expected, const SettingsFormat::Values& back)
{
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const auto read = back.constFind(it.key());
        if (read == back.constEnd() || !SameValue(it.value(), *read))
            return it.key();
    }
    for (auto it = back.keyBegin(); it != back.keyEnd(); ++it) {
        if (!expected.contains(*it))
            return *it;
    }
    return std::nullopt;
}

// What the settings class writes for a key of its own: its section's name and header line, the
// key as it spells it, and the value after '='.
struct ClassLine
{
    QString section;
    QByteArray header;
    QByteArray key;
    QByteArray value;
};

QHash<QString, ClassLine> ClassLines(const QByteArray& bytes)
{
    QHash<QString, ClassLine> lines;
    QByteArray header;
    for (const SettingsFormat::Line& line : SettingsFormat::Lines(bytes)) {
        if (line.header) {
            header = bytes.mid(line.start, line.length);
        } else if (line.equals >= 0) {
            lines.insert(line.key, { line.section, header, bytes.mid(line.start, line.equals - line.start),
                                     bytes.mid(line.equals + 1, line.start + line.length - line.equals - 1) });
        }
    }
    return lines;
}

// A text the class cannot write so that it reads back: a byte order mark (dropped where a value
// begins) or a surrogate (written as a replacement character).
bool NeedsOwnText(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return false;
    const QString text = value.toString();
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() == 0xFEFF || c.isSurrogate(); });
}

// The end of a line with its line end.
qsizetype WithLineEnd(const QByteArray& bytes, qsizetype end)
{
    if (end < bytes.size() && bytes.at(end) == '\r')
        ++end;
    if (end < bytes.size() && bytes.at(end) == '\n' && (end == 0 || bytes.at(end - 1) != '\n'))
        ++end;
    return end;
}

// Where the keys new to a section go: at its end, or, where a line of the file runs on to its
// end (a quote left open) and would take in whatever follows it, at its start.
enum class Placement { AtEnd, AtStart };

// The file's own lines with the changes made in place: a changed key's value where the reader
// takes it from, a removed key's lines gone, a new key in its section (a section of its own
// when the file has none of that name). Everything else stays as it stands: comments, lines the
// reader passes over, blank lines, the order.
QByteArray Merged(const QByteArray& base, const QStringList& set, const QHash<QString, ClassLine>& texts,
                  const QSet<QString>& removed, Placement placement)
{
    const QList<SettingsFormat::Line> lines = SettingsFormat::Lines(base);
    const qsizetype firstEnd = base.indexOf('\n');
    const QByteArray eol = firstEnd > 0 && base.at(firstEnd - 1) == '\r' ? "\r\n" : "\n";
    struct Edit
    {
        qsizetype from;
        qsizetype to;
        QByteArray text;
    };
    QList<Edit> edits;
    QHash<QString, qsizetype> counting;  // key: the line the reader takes it from
    QHash<int, qsizetype> lastKept;      // part: its last line that stays
    QHash<QString, int> lastPart;        // section name: its last part in the file
    QHash<QString, qsizetype> header;    // section name: its first header line
    bool topLines = false;               // lines before the first header
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const SettingsFormat::Line& line = lines.at(i);
        if (line.header && !header.contains(line.section))
            header.insert(line.section, i);
        if (line.equals >= 0 && removed.contains(line.key)) {
            edits.append({ line.start, WithLineEnd(base, line.start + line.length), {} });
            continue;
        }
        if (line.equals >= 0) {
            const auto it = counting.constFind(line.key);
            if (it == counting.constEnd() || lines.at(*it).rank < line.rank)
                counting.insert(line.key, i);
        }
        topLines = topLines || line.part == 0;
        lastKept.insert(line.part, i);
        lastPart.insert(line.section, line.part);
    }
    // What goes first goes before a byte order mark that begins the lines before the first
    // header (the mark is part of their first key), after one that stands before a header
    // (which the reader finds only right after it).
    const qsizetype fileStart = !topLines && base.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    QStringList sections;
    QHash<QString, QByteArray> added;
    QHash<QString, QByteArray> headers;
    for (const QString& key : set) {
        const ClassLine& text = texts[key];
        if (const auto it = counting.constFind(key); it != counting.constEnd()) {
            const SettingsFormat::Line& line = lines.at(*it);
            edits.append({ line.equals + 1, line.start + line.length, text.value });
            continue;
        }
        if (!added.contains(text.section)) {
            sections.append(text.section);
            headers.insert(text.section, text.header);
        }
        added[text.section] += eol + text.key + '=' + text.value;
    }
    QByteArray appended;
    QByteArray prepended;
    for (const QString& section : std::as_const(sections)) {
        const QByteArray& keyLines = added[section];
        if (placement == Placement::AtEnd) {
            const auto part = lastPart.constFind(section);
            if (part != lastPart.constEnd()) {
                const SettingsFormat::Line& last = lines.at(lastKept.value(*part));
                edits.append({ last.start + last.length, last.start + last.length, keyLines });
            } else {
                // The header the class gives the section, then its lines.
                appended += headers.value(section) + keyLines + eol;
            }
        } else if (const auto at = header.constFind(section); at != header.constEnd()) {
            const SettingsFormat::Line& line = lines.at(*at);
            edits.append({ line.start + line.length, line.start + line.length, keyLines });
        } else if (section.isEmpty() && topLines) {
            edits.append({ fileStart, fileStart, keyLines.mid(eol.size()) + eol });
        } else {
            prepended += headers.value(section) + keyLines + eol;
        }
    }
    // Sections put first leave the lines before the first header where they were: at the top.
    if (!prepended.isEmpty() && topLines)
        prepended += "[General]" + eol;
    if (!prepended.isEmpty())
        edits.append({ fileStart, fileStart, prepended });
    // From the end, a line taken out before what goes in at its place.
    std::sort(edits.begin(), edits.end(),
              [](const Edit& a, const Edit& b) { return a.from > b.from || (a.from == b.from && a.to > b.to); });
    QByteArray merged = base;
    for (const Edit& edit : std::as_const(edits))
        merged.replace(edit.from, edit.to - edit.from, edit.text);
    if (!appended.isEmpty()) {
        if (!merged.isEmpty() && !merged.endsWith('\n') && !merged.endsWith('\r'))
            merged += eol;
        merged += appended;
    }
    return merged;
}

} // namespace

QString CFileWriter::ErrorText(int err)
{
    return qt_error_string(err);
}

// --- Staged

CFileWriter::Staged::Staged(const QString& path, QFileDevice::Permissions permissions, Links links)
    : m_target(TargetOf(path, links))
{
    const QByteArray target = Native(m_target);
    struct stat old {};
    // The rename that puts the stage in place never follows a link; what stands there now is
    // only looked at, so that a link or a pipe in its place is refused rather than replaced.
    const bool exists = (links == Links::Refuse ? ::lstat(target.constData(), &old) : ::stat(target.constData(), &old)) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        FailErrno(EISDIR);
        return;
    }
    if (exists && links == Links::Refuse && !S_ISREG(old.st_mode)) {
        Fail(CFileKind::ReasonFor(S_ISLNK(old.st_mode) ? CFileKind::Kind::Link : CFileKind::OfMode(old.st_mode)));
        return;
    }
    // A file marked read-only is the user's: it is not replaced (whoever runs the program).
    if (exists && !(old.st_mode & S_IWUSR)) {
        FailErrno(EACCES);
        return;
    }
    if (exists && ::access(target.constData(), W_OK) != 0) {
        FailErrno(errno);
        return;
    }
    m_fd = CreateBeside(m_target, &m_stage);
    if (m_fd < 0) {
        FailErrno(errno);
        return;
    }
    if (permissions)
        ::fchmod(m_fd, ModeOf(permissions));
    else if (exists)
        ::fchmod(m_fd, old.st_mode & 07777);
}

CFileWriter::Staged::~Staged()
{
    Cancel();
}

bool CFileWriter::Staged::FailErrno(int err)
{
    return Fail(ErrorText(err));
}

bool CFileWriter::Staged::Fail(const QString& reason)
{
    if (m_error.isEmpty())
        m_error = reason;
    Cancel();
    return false;
}

void CFileWriter::Staged::Cancel()
{
    m_finished = false;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_stage.isEmpty()) {
        ::unlink(Native(m_stage).constData());
        m_stage.clear();
    }
}

bool CFileWriter::Staged::Write(const QByteArray& data)
{
    if (m_fd < 0)
        return false;
    int err = 0;
    if (!WriteAll(m_fd, data.constData(), data.size(), -1, &err))
        return FailErrno(err);
    m_written += data.size();
    return true;
}

void CFileWriter::Staged::BeginWriteBack()
{
    if (m_fd < 0 || m_written <= m_writtenBack)
        return;
    // Only a hint: where it is refused, the sync of Finish writes everything as before.
    ::sync_file_range(m_fd, m_writtenBack, m_written - m_writtenBack, SYNC_FILE_RANGE_WRITE);
    m_writtenBack = m_written;
}

bool CFileWriter::Staged::WriteAt(qint64 offset, const QByteArray& data)
{
    if (m_fd < 0)
        return false;
    if (offset < 0 || offset + data.size() > m_written)
        return Fail(tr("a change lies outside the file"));
    int err = 0;
    return WriteAll(m_fd, data.constData(), data.size(), offset, &err) || FailErrno(err);
}

bool CFileWriter::Staged::Finish()
{
    if (m_fd < 0)
        return m_finished;
    if (::fsync(m_fd) != 0)
        return FailErrno(errno);
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        return FailErrno(errno);
    if (st.st_size != m_written)
        return Fail(NotWholeText(st.st_size, m_written));
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return FailErrno(errno);
    m_finished = true;
    return true;
}

bool CFileWriter::Staged::Commit()
{
    if (!Finish())
        return false;
    KeepApart(m_stage, m_target);
    if (::rename(Native(m_stage).constData(), Native(m_target).constData()) != 0)
        return FailErrno(errno);
    m_stage.clear();
    m_finished = false;
    SyncFolder(m_target);
    return true;
}

// --- whole files

bool CFileWriter::Replace(const QString& path, const QByteArray& data, QString* error,
                          QFileDevice::Permissions permissions, Links links)
{
    Staged file(path, permissions, links);
    if (file.Write(data) && file.Commit())
        return true;
    if (error)
        *error = file.ErrorString();
    return false;
}

namespace {

// Opens a regular file for writing without waiting on a pipe and, when links are refused,
// without following one; -1 with the reason (and errno in err) otherwise.
int OpenForWriting(const QByteArray& target, int flags, CFileKind::Links links, QString* reason, int* err = nullptr)
{
    const int extra = O_NONBLOCK | O_CLOEXEC | (links == CFileKind::Links::Refuse ? O_NOFOLLOW : 0);
    int fd = -1;
    do {
        fd = ::open(target.constData(), flags | extra, 0666);
    } while (fd < 0 && errno == EINTR);
    if (err)
        *err = fd < 0 ? errno : 0;
    if (fd < 0) {
        // Opening a pipe without a reader for writing says ENXIO: it is no file either way.
        *reason = errno == ELOOP && links == CFileKind::Links::Refuse ? CFileKind::ReasonFor(CFileKind::Kind::Link)
            : errno == ENXIO                                          ? CFileKind::ReasonFor(CFileKind::Kind::Pipe)
                                                                      : CFileWriter::ErrorText(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        *reason = CFileWriter::ErrorText(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        *reason = CFileKind::ReasonFor(CFileKind::OfMode(st.st_mode));
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

bool CFileWriter::CutBack(const QString& path, qint64 size, QString* error, Links links)
{
    QString reason;
    const int fd = OpenForWriting(Native(TargetOf(path, links)), O_WRONLY, links, &reason);
    if (fd >= 0) {
        if (::ftruncate(fd, off_t(size)) != 0 || ::fsync(fd) != 0)
            reason = ErrorText(errno);
        ::close(fd);
    }
    if (error)
        *error = reason;
    return reason.isEmpty();
}

bool CFileWriter::Append(const QString& path, const QByteArray& data, QString* error, Links links,
                         QFileDevice::Permissions permissions)
{
    const auto fail = [error](int err) {
        if (error)
            *error = ErrorText(err);
        return false;
    };
    const auto refuse = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QByteArray target = Native(TargetOf(path, links));
    bool created = false;
    QString reason;
    int openErr = 0;
    int fd = OpenForWriting(target, O_WRONLY | O_APPEND, links, &reason, &openErr);
    if (fd < 0 && openErr == ENOENT) {
        // O_EXCL never follows a link: what it makes is a new file of ours.
        fd = OpenForWriting(target, O_WRONLY | O_APPEND | O_CREAT | O_EXCL, links, &reason);
        created = fd >= 0;
        if (created && permissions)
            ::fchmod(fd, ModeOf(permissions));
    }
    if (fd < 0)
        return refuse(reason);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(err);
    }
    // A file marked read-only is the user's, as for Replace.
    if (!(st.st_mode & S_IWUSR)) {
        ::close(fd);
        return fail(EACCES);
    }
    // The mode of the file opened, never of what a name may point to by the time it is set.
    if (permissions && !created && (st.st_mode & 0777 & ~ModeOf(permissions)) != 0)
        ::fchmod(fd, st.st_mode & 0777 & ModeOf(permissions));
    const qint64 before = st.st_size;
    int err = 0;
    reason.clear();
    if (!WriteAll(fd, data.constData(), data.size(), -1, &err) || ::fsync(fd) != 0 || ::fstat(fd, &st) != 0) {
        reason = ErrorText(err ? err : errno);
    } else if (st.st_size != before + data.size()) {
        reason = NotWholeText(st.st_size - before, data.size());
    }
    if (reason.isEmpty()) {
        if (::close(fd) == 0)
            return true;
        reason = ErrorText(errno);
        QString ignored;
        fd = OpenForWriting(target, O_WRONLY, links, &ignored);
    }
    // What went in of this append is taken out again.
    if (created) {
        ::unlink(target.constData());
    } else if (fd >= 0) {
        if (::ftruncate(fd, off_t(before)) == 0)
            ::fsync(fd);
    }
    if (fd >= 0)
        ::close(fd);
    if (error)
        *error = reason;
    return false;
}

namespace {

// The system's reason a write of that many bytes fails in path's folder, found by trying one
// there; empty when it succeeds.
QString ProbeFailure(const QString& path, qint64 bytes)
{
    QString probe;
    const int fd = CreateBeside(QFileInfo(path).absolutePath() + QStringLiteral("/.pemto-probe"), &probe);
    if (fd < 0)
        return CFileWriter::ErrorText(errno);
    const QByteArray block(64 * 1024, '\0');
    int err = 0;
    for (qint64 left = qMax<qint64>(bytes, 1); err == 0 && left > 0; left -= block.size()) {
        if (!WriteAll(fd, block.constData(), qMin<qint64>(left, block.size()), -1, &err))
            break;
    }
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    ::close(fd);
    ::unlink(Native(probe).constData());
    return err != 0 ? CFileWriter::ErrorText(err) : QString();
}

} // namespace

QString CFileWriter::FailureReason(const QString& path, qint64 bytes)
{
    const QString why = ProbeFailure(path, bytes);
    return why.isEmpty() ? tr("the file could not be written in full") : why;
}

bool CFileWriter::WriteSettings(const QString& path, const QByteArray& base,
                                const std::function<void(QSettings&)>& fill, QString* error,
                                QFileDevice::Permissions permissions, Links links, qint64 limit)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    // The settings class parses the file it merges into, decoding every serialized value as the
    // bytes claim it: it gets only bytes the reader takes.
    SettingsFormat::Values before;
    if (const QString problem = SettingsFormat::Parse(base, &before, nullptr, limit); !problem.isEmpty())
        return fail(problem);
    // The settings class works on a private stage that starts as the file stands, and says what
    // changes: its status after writing says nothing of that (a line it passes over in reading
    // makes it a format error, and the class then keeps no later error).
    const PrivateStage work;
    QString reason;
    if (!work.Write(base, &reason))
        return fail(reason);
    SettingsFormat::Values after;
    QSet<QString> listed;
    {
        QSettings store(work.path, QSettings::IniFormat);
        fill(store);
        for (const QString& key : store.allKeys()) {
            listed.insert(key);
            // A key the file names untidily ("a//b", "a/", "") is no key the class looks up, nor
            // one the program sets.
            if (!key.isEmpty() && SettingsFormat::LookedUp(key) == key)
                after.insert(key, store.value(key));
        }
        store.sync();
    }
    QStringList set;
    QSet<QString> removed;
    SettingsFormat::Values expected = before;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto was = before.constFind(it.key());
        if (was == before.constEnd() || !SameValue(*was, it.value())) {
            set.append(it.key());
            expected.insert(it.key(), it.value());
        }
    }
    for (auto it = before.keyBegin(); it != before.keyEnd(); ++it) {
        if (!listed.contains(*it)) {
            removed.insert(*it);
            expected.remove(*it);
        }
    }
    std::sort(set.begin(), set.end());

    // The changed keys as the class writes them, from a store of their own.
    QHash<QString, ClassLine> texts;
    if (!set.isEmpty()) {
        const PrivateStage fresh;
        if (!fresh.Write({}, &reason))
            return fail(reason);
        {
            QSettings store(fresh.path, QSettings::IniFormat);
            for (const QString& key : std::as_const(set))
                store.setValue(key, after.value(key));
            store.sync();
            if (store.status() != QSettings::NoError)
                return fail(FailureReason(fresh.path, 64 * 1024));
        }
        QFile file(fresh.path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(file.errorString());
        const QByteArray written = file.readAll();
        texts = ClassLines(written);
        // The class may lose the end of what it writes and still report success.
        for (const QString& key : std::as_const(set)) {
            if (texts.contains(key))
                continue;
            const QString why = ProbeFailure(fresh.path, written.size() + 64 * 1024);
            return fail(why.isEmpty() ? tr("the value of %1 would not read back as it is").arg(key) : why);
        }
        for (const QString& key : std::as_const(set)) {
            ClassLine& text = texts[key];
            if (NeedsOwnText(after.value(key)))
                text.value = SettingsFormat::ValueText(after.value(key).toString());
        }
    }

    // Read once, written back as it was read: the file's own lines, changed where the program
    // changed something, as long as they read back as they should.
    SettingsFormat::Values back;
    std::optional<QString> differs;
    for (const Placement placement : { Placement::AtEnd, Placement::AtStart }) {
        const QByteArray merged = Merged(base, set, texts, removed, placement);
        if (const QString problem = SettingsFormat::Parse(merged, &back, nullptr, limit); !problem.isEmpty())
            return fail(problem);
        const std::optional<QString> other = Mismatch(expected, back);
        if (!other)
            return Replace(path, merged, error, permissions, links);
        if (!differs)
            differs = other;
    }

    // Lines that the file's own cannot take in, wherever they go: the file is then written as
    // the class lays it out, with the texts the class cannot write put right in its lines.
    QFile stage(work.path);
    if (!stage.open(QIODevice::ReadOnly))
        return fail(stage.errorString());
    QByteArray laidOut = stage.readAll();
    if (stage.error() != QFileDevice::NoError)
        return fail(stage.errorString());
    stage.close();
    QStringList ownTexts;
    for (const QString& key : std::as_const(set)) {
        if (NeedsOwnText(after.value(key)))
            ownTexts.append(key);
    }
    if (!ownTexts.isEmpty())
        laidOut = Merged(laidOut, ownTexts, texts, {}, Placement::AtEnd);
    if (const QString problem = SettingsFormat::Parse(laidOut, &back, nullptr, limit); !problem.isEmpty())
        return fail(problem);
    differs = Mismatch(expected, back);
    if (!differs)
        return Replace(path, laidOut, error, permissions, links);
    // A stage the class could not write whole says why (it may report success all the same);
    // else the value itself is what fails.
    if (const QString why = ProbeFailure(work.path, laidOut.size() + 64 * 1024); !why.isEmpty())
        return fail(why);
    return fail(tr("the value of %1 would not read back as it is").arg(*differs));
}
