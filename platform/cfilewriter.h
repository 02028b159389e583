#pragma once

#include "platform/cfilekind.h"
#include "platform/settingsformat.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileDevice>
#include <QString>

#include <functional>

class QSettings;

// Every write of a file of our own (saved copies, the users file and audit days, settings,
// exports, reports, calibration and profile files) goes through here, so that a write either
// completes or says why not and leaves the earlier file as it was. The data is written without
// a buffer of ours, synced to the device and its size read back before it counts as written:
// a buffered file can report success when its last flush fails on a full disk, and then put an
// empty or short file in place of a good one. Error texts are the system's reason, in words a
// user can read ("No space left on device", "Permission denied"); callers say which file.
// Writes onto a logger drive go through CDriveWriter, which overwrites in place.
//
// A folder that others can write (the shared user-administration folder) is written with
// Links::Refuse: a symbolic link or anything but a regular file in the place of the file is
// refused with the reason, taken from what was opened, so no write lands outside the folder and
// nothing waits on a named pipe.
class CFileWriter
{
    Q_DECLARE_TR_FUNCTIONS(CFileWriter)
public:
    using Links = CFileKind::Links;

    // Replaces the file at path whole with data: written to a stage file beside it, then renamed
    // over it in one step. A link is followed to its file (or refused); a file marked read-only
    // is not replaced. The new file gets permissions when they are given, else those of the file
    // it replaces (or the usual ones for a new file).
    static bool Replace(const QString& path, const QByteArray& data, QString* error = nullptr,
                        QFileDevice::Permissions permissions = {}, Links links = Links::Follow);

    // Appends data to the file at path, creating it when missing. A failed append cuts the file
    // back to its old size (a file it created is removed), so it stays as it was. With
    // permissions, a new file is made with them and an existing one keeps only those of its
    // permissions that they hold (a file of an older version may grant more).
    static bool Append(const QString& path, const QByteArray& data, QString* error = nullptr,
                       Links links = Links::Follow, QFileDevice::Permissions permissions = {});
    // Cuts the regular file at path back to size bytes (an append of one of two files that go
    // together taken back).
    static bool CutBack(const QString& path, qint64 size, QString* error = nullptr, Links links = Links::Follow);

    // Writes an INI file: fill writes its keys into a settings store that starts with base (the
    // file's bytes as they stand, or a checked copy of them). Read once, written back as read:
    // what fill changed is changed in the file's own lines (a value where the reader takes it
    // from, a removed key's lines taken out, a new key at the end of its section), and whatever
    // else the file holds stays as it stands: keys fill leaves alone, comments, lines the reader
    // passes over. The result is read back and must give every key its value, by the names the
    // reader gives them, before it replaces path as Replace does; a file whose lines cannot take
    // the change (a quote left open to its end) is written as the settings class lays it out.
    // A text the class cannot write so that it reads back (a byte order mark, a lone surrogate)
    // is written with escapes that do. limit is what its reader takes: base past it is refused,
    // and so is a file that would grow past it.
    static bool WriteSettings(const QString& path, const QByteArray& base,
                              const std::function<void(QSettings&)>& fill, QString* error = nullptr,
                              QFileDevice::Permissions permissions = {}, Links links = Links::Follow,
                              qint64 limit = SettingsFormat::MaxFileSize);

    // The reason a write of that many bytes fails in path's folder, found by trying one there,
    // for writers whose own handle lost it (a library writing a file by itself, the settings
    // class); a general text when such a write succeeds.
    static QString FailureReason(const QString& path, qint64 bytes);

    // A file written in parts (a long export, a report that a library writes by its own
    // handle): a stage file beside the target that replaces it on Commit, and is removed when
    // the object goes away uncommitted. After the first failure every call fails with its reason.
    class Staged
    {
    public:
        explicit Staged(const QString& path, QFileDevice::Permissions permissions = {},
                        Links links = Links::Follow);
        ~Staged();
        Staged(const Staged&) = delete;
        Staged& operator=(const Staged&) = delete;

        bool IsOpen() const { return m_fd >= 0; }
        // Appends data to the stage.
        bool Write(const QByteArray& data);
        // Starts putting what was appended since the last call on the disk, without waiting for it:
        // a long file written in parts then leaves little for the sync of Finish to wait for.
        void BeginWriteBack();
        // Writes data over stage bytes from offset on (a patch of bytes already written).
        bool WriteAt(qint64 offset, const QByteArray& data);
        // Syncs the stage and checks its size: what is written is whole on the disk, and the
        // stage holds no open file while it waits for Commit (a set of files committed together).
        bool Finish();
        // Finishes the stage and renames it over the target.
        bool Commit();
        // Drops the stage; the target stays as it was.
        void Cancel();
        // The reason of the first failure; empty while none.
        QString ErrorString() const { return m_error; }
        // Records a failure found by the caller (the first one stays), drops the stage, false.
        bool Fail(const QString& reason);

    private:
        bool FailErrno(int err);

        QString m_target;
        QString m_stage;
        QString m_error;
        int m_fd = -1;
        qint64 m_written = 0;
        qint64 m_writtenBack = 0;
        bool m_finished = false;
    };

    // The system's text for an error number, as a user reads it.
    static QString ErrorText(int err);
};
