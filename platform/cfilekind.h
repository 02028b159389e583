#pragma once

#include <QString>

class QFile;

// What a path names, as the system says after following symbolic links. Files that the user
// or another program hands to us (data files, templates, profiles, calibration files, settings
// files) are opened only when they are regular files: opening a named pipe waits for a writer
// that may never come, and a device or a socket never ends, so the window would hang.
class CFileKind
{
public:
    enum class Kind { Missing, Regular, Folder, Pipe, Device, Socket, Other };

    static Kind Of(const QString& path);
    // The kind of a stat() mode.
    static Kind OfMode(unsigned mode);

    // Empty for a regular file, and for a path that does not exist (opening it then says why);
    // otherwise why it is no file to open, as a sentence ("It is a named pipe, not a file.").
    static QString NotRegularReason(const QString& path);
    static QString ReasonFor(Kind kind);

    // Opens file (its name set) for reading, only when it is a regular file. The open does not
    // wait and the kind is taken from what was opened, so a named pipe put in place of a file
    // at any moment never hangs the caller. False with the reason (the kind, or the system's
    // error) in reason, when given.
    static bool OpenForReading(QFile& file, QString* reason = nullptr);
};
