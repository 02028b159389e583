#pragma once

#include "platform/cdriveprovider.h"
#include "platform/cdrivewriter.h"

#include <QCoreApplication>
#include <QString>

// A logger's own drive, as every write onto it names it, and why such a write failed, said in
// the same words on every path that writes to a logger (configuration, commands, clock, PDF,
// firmware).
class CLoggerDrive
{
    Q_DECLARE_TR_FUNCTIONS(CLoggerDrive)
public:
    // Where a logger of the model writes: the labels its drive carries; the box loggers keep
    // their command file in a folder of their own. Nothing for an unknown model.
    static CDriveWriter::Volume VolumeOf(quint16 modelCode);

    // What a step that writes onto a logger drive failed of, in words: what (the step, as "the
    // data file could not be written") with the system's reason, or, for a file written whole
    // that reads back otherwise, which byte differs. *differs tells the second kind. (Its
    // wording keeps the configuration writer's translations.)
    static QString DriveWriteFailure(const QString& what, bool* differs = nullptr);

    // Remembers the drive a logger's data file lies on as a write path begins: the logger's own
    // volume, or none when the file lies on no drive of that model (it went away before).
    CLoggerDrive(const QString& dataFilePath, quint16 modelCode);
    CLoggerDrive() = default;
    const DriveInfo& Drive() const { return m_drive; }

    // Whether the logger's drive is gone: it was not there to begin with, or it is not listed
    // any more with its label at its root.
    bool Gone() const;

    // Why the last write onto the drive failed: that the drive went away ("its drive "p1Lcd"
    // (/media/p1Lcd) went away"), which byte reads back otherwise, or what failed with the
    // system's reason ("the clock command could not be written: No space left on device").
    QString WriteFailure(const QString& what) const;
    // The drive went away, in words.
    QString GoneText() const;

private:
    DriveInfo m_drive;
    QString m_folder;     // where the data file was looked for
    bool m_known = false; // a write path began with the drive there
};
