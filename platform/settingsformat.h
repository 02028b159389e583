#pragma once

#include "platform/cfilekind.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

// The one reader of the INI settings format (the platform store, the shared ".settings.ini",
// the configuration and secrets files, calibration files and replies). It gives every key the
// value the toolkit's settings class gives it for the same bytes: sections in the order of their
// names, a key's last line counting, the same unescaping of keys and values, lists, and marked
// values ("@Rect(...)", "@Variant(...)").
//
// The settings class decodes every serialized value ("@Variant(...)", "@DateTime(...)") of a
// file as it parses it, trusting the counts and the nesting the bytes claim: a few bytes that
// claim a billion entries make it take gigabytes, a value nested forty thousand deep ends the
// program. Here every serialized value is walked within its own bytes before it is decoded, at
// the one place where text becomes a value, whatever spelling led there; a file holding one that
// does not fit is refused whole, so it is never handed to the settings class either (the writer
// that merges into a file checks its bytes here first).
namespace SettingsFormat {

// Our own settings files hold a few kilobytes; a file past this is no settings file of ours (a
// huge foreign file put in one's place is refused before it takes the memory). A file that must
// grow with its use (the secrets file, which keeps an anchor a day for each trail folder) is
// read with a limit of its own.
constexpr qint64 MaxFileSize = 1024 * 1024;
// Serialized values within one another: far more than any settings value has, far less than
// the stack allows.
constexpr int MaxDepth = 16;

// Full key ("Settings/curveWidth") to value.
using Values = QHash<QString, QVariant>;

// Every key of the bytes with its value. Empty when they were read; otherwise the reason (past
// limit, or a serialized value that does not fit) and no values. formed, when given, says
// whether every section header is whole (what the class's status says).
QString Parse(QByteArrayView bytes, Values* values, bool* formed = nullptr, qint64 limit = MaxFileSize);

// One logical line of a file as the reader cuts it (a value may run over several lines), with
// where its bytes stand in the file.
struct Line
{
    qsizetype start = 0;
    qsizetype length = 0;
    bool header = false; // a section header
    QString section;     // the name of the section it belongs to (a header: its own), with its '/'
    int part = 0;        // which part of the file: 0 before the first header, then one per header
    // For a line that sets a key: the '=' that ends the key, the key's full name, and the order
    // in which the reader takes it (of lines setting one key, the highest counts).
    qsizetype equals = -1;
    QString key;
    qint64 rank = 0;
};

// Every logical line of the bytes, in the order of the file; comment lines are none.
QList<Line> Lines(QByteArrayView bytes);

// A text as the class writes it after "key=", except that a byte order mark and a surrogate
// without its pair are written so that they read back.
QByteArray ValueText(const QString& text);

// The keys of one group, not of groups within it, named without the group's name: what the
// class lists as that group's child keys.
Values Group(const Values& values, const QString& group);

// The key the class looks up when asked for key: without a leading, trailing or doubled '/'.
QString LookedUp(QStringView key);

// Why the file at path is not read as a settings file at all: it is no regular file (a named
// pipe would hang the reader), a link where links are refused (a file of a folder that others
// write), or it is larger than limit. Empty when it may be read, and for a path that does not
// exist.
QString FileProblem(const QString& path, CFileKind::Links links = CFileKind::Links::Follow, qint64 limit = MaxFileSize);

// The file's bytes, read once within limit: empty when they were read, otherwise the reason
// (also for a file that does not exist).
QString ReadBytes(const QString& path, QByteArray* bytes, CFileKind::Links links = CFileKind::Links::Follow,
                  qint64 limit = MaxFileSize);

// ReadBytes, then Parse. bytes, when given, receives what was parsed.
QString ReadFile(const QString& path, Values* values, bool* formed = nullptr, QByteArray* bytes = nullptr,
                 CFileKind::Links links = CFileKind::Links::Follow, qint64 limit = MaxFileSize);

} // namespace SettingsFormat
