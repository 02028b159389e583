#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes files onto a logger drive. The data is first staged in a private temporary file of
// ours, then written onto the drive and flushed to the device with fsync, so the logger finds
// the whole file when it is unplugged; every file written is then read back past the cache and
// compared whole, so bytes that changed on their way to the medium are never taken for written.
//
// A logger's firmware expects its data file, its PDF and its firmware images in place, so these
// are overwritten rather than replaced by a rename; what they need beyond the room they already
// take is checked before the first byte goes, so a full drive leaves them as they were. The
// command file is staged on the drive beside it and renamed into place: it is whole or as it
// was, never empty.
//
// Every file is opened through the drive that holds it (CDriveProvider::DriveOf), and only on
// the logger's own volume: that drive must carry one of the logger's labels, and the file lie
// in its root or in one of the logger's own folders below it. Its root folder is opened first
// and must still be that drive when the file is opened from it, and the open file must lie on
// it, so a drive that went away, even at that moment, has nothing created in the folder it was
// mounted on, nor on the volume that folder is on. A file that exists when a write begins is
// never created anew.
class CDriveWriter
{
public:
    // Where a logger's files may be written: the volume labels its drive carries and the folders
    // below the drive's root that hold files of it (the root itself always does).
    struct Volume
    {
        QStringList labels;
        QStringList folders;
    };

    // Writes data as the whole file at path, in place.
    static bool Write(const Volume& volume, const QString& path, const QByteArray& data, QString* error = nullptr);

    // Writes data over the start of the file without truncating it: bytes beyond data's length
    // keep their old values (the firmware may keep its own bytes after a file's new content).
    // The bytes written are what is read back.
    static bool Overwrite(const Volume& volume, const QString& path, const QByteArray& data, QString* error = nullptr);

    // Writes data as the whole file at path through a stage file beside it on the drive, which
    // is renamed over the file once it reads back whole.
    static bool Publish(const Volume& volume, const QString& path, const QByteArray& data, QString* error = nullptr);

    // Appends one line (the caller supplies the line end) to a command file, creating it when
    // missing; flushed like Write. The line appended is what is read back.
    static bool Append(const Volume& volume, const QString& path, const QByteArray& data, QString* error = nullptr);

    // Whether a write at path would reach the logger's volume now: the drive that holds it
    // carries one of its labels and the file lies where the logger keeps its files.
    static bool IsOnVolume(const Volume& volume, const QString& path);

    // Why the last write failed, for a message that says what differs or why nothing was written.
    struct Failure
    {
        bool failed = false;
        // The file was written, but reads back other bytes than were written.
        bool differs = false;
        QString file;     // the file's name on the drive
        QString reason;   // the system's reason (no space, read-only file system, ...)
        qint64 offset = -1; // differs: the first byte of the file that reads back otherwise
        int written = -1;   // the byte written there
        int found = -1;     // the byte read there; -1 when the file ends before it
    };
    static Failure LastFailure();
    // Forgets the last failure, before a step that may fail without writing.
    static void ClearLastFailure();

    // Folder where stage files are kept (private to the user, created on demand).
    static QString StageFolder();

    // Whatever sits behind a drive and sees the writes reaching it; tests play a logger's
    // firmware with one. BeforeWrite comes once the data is staged, right before the drive file
    // is opened (the device may go away there); Landed once the bytes are on the device, before
    // they are read back (the medium may keep them otherwise); AfterWrite once they read back.
    class Observer
    {
    public:
        virtual ~Observer() = default;
        virtual void BeforeWrite(const QString& path, const QByteArray& data) = 0;
        // where: the file that holds the bytes now (for a published file, its stage beside it).
        virtual void Landed(const QString& path, const QString& where)
        {
            Q_UNUSED(path);
            Q_UNUSED(where);
        }
        virtual void AfterWrite(const QString& path, const QByteArray& data) = 0;
    };
    static void AddObserver(Observer* observer);
    static void RemoveObserver(Observer* observer);

    // Path with only the suffix changed ("DATA.PMD" -> "DATA.PDF"); folder and base name stay.
    static QString SiblingPath(const QString& path, const QString& newSuffix);
};
