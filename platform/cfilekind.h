#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// What a path names. Files that the user or another program hands to us (data files, templates,
// profiles, calibration files, settings files) are opened only when they are regular files:
// opening a named pipe waits for a writer that may never come, and a device or a socket never
// ends, so the window would hang. In a folder that others can write (the shared
// user-administration folder) a symbolic link is refused too: it would carry a read or a write
// to a file of the user's own, outside the folder.
class CFileKind
{
public:
    enum class Kind { Missing, Regular, Folder, Pipe, Device, Socket, Link, Other };
    // Whether a symbolic link is followed to what it names, or refused as a link.
    enum class Links { Follow, Refuse };

    // With Links::Refuse a link is Kind::Link, whatever it names.
    static Kind Of(const QString& path, Links links = Links::Follow);
    // The kind of a stat() mode.
    static Kind OfMode(unsigned mode);

    // Empty for a regular file, and for a path that does not exist (opening it then says why);
    // otherwise why it is no file to open, as a sentence ("It is a named pipe, not a file.").
    static QString NotRegularReason(const QString& path, Links links = Links::Follow);
    static QString ReasonFor(Kind kind);
    // Why a file of size bytes is not read when such files hold at most limit bytes.
    static QString TooLargeReason(qint64 limit);

    // Opens file (its name set) for reading, only when it is a regular file. The open does not
    // wait and the kind is taken from what was opened, so a named pipe put in place of a file
    // at any moment never hangs the caller. False with the reason (the kind, or the system's
    // error) in reason, when given.
    static bool OpenForReading(QFile& file, QString* reason = nullptr, Links links = Links::Follow);

    // The one bounded read of a file that others may have put in place: opened as
    // OpenForReading opens, and refused before anything is read when it holds more than limit
    // bytes (taken from the open file, then checked again by what the read returns), so that a
    // huge or endless file never takes the memory. A link is refused unless links says Follow.
    enum class ReadProblem { None, Missing, NotRegular, TooLarge, Unreadable };
    static ReadProblem ReadBounded(const QString& path, qint64 limit, QByteArray* bytes, QString* reason = nullptr,
                                   Links links = Links::Refuse);
};
