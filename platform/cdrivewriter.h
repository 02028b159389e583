#pragma once

#include <QByteArray>
#include <QString>

// Writes files onto a logger drive. The data is first staged in a private temporary file of
// ours, then written over the drive file and flushed to the device with fsync, so the logger
// finds the whole file when it is unplugged. The stage file is removed on every path.
// A logger's firmware expects its files in place, so the drive file is overwritten rather than
// replaced by a rename; Verify reads it back past the cache. A file that exists when a write
// begins is never created anew: if it is gone when it is opened, the drive went away and the
// write fails, leaving nothing behind in the folder the drive was mounted on. A file that is
// missing when a write begins (the first command file) is made only on a drive listed as
// mounted (CDriveProvider): its folder, or the folder above it, is that drive's root.
class CDriveWriter
{
public:
    // Writes data to path. With verify, the file is read back uncached and compared.
    static bool Write(const QString& path, const QByteArray& data, QString* error = nullptr,
                      bool verify = false);

    // Writes data over the start of the file without truncating it: bytes beyond data's length
    // keep their old values (the firmware may keep its own bytes after a file's new content).
    // With verify, the bytes written are read back uncached and compared.
    static bool Overwrite(const QString& path, const QByteArray& data, QString* error = nullptr,
                          bool verify = false);

    // Appends one line (the caller supplies the line end) to a command file, creating it when
    // missing; flushed like Write.
    static bool Append(const QString& path, const QByteArray& data, QString* error = nullptr);

    // Folder where stage files are kept (private to the user, created on demand).
    static QString StageFolder();

    // Whatever sits behind a drive and sees the writes reaching it; tests play a logger's
    // firmware with one. BeforeWrite comes once the data is staged, right before the drive file
    // is opened (the device may go away there); AfterWrite once the data reached the device.
    class Observer
    {
    public:
        virtual ~Observer() = default;
        virtual void BeforeWrite(const QString& path, const QByteArray& data) = 0;
        virtual void AfterWrite(const QString& path, const QByteArray& data) = 0;
    };
    static void AddObserver(Observer* observer);
    static void RemoveObserver(Observer* observer);

    // Path with only the suffix changed ("DATA.PMD" -> "DATA.PDF"); folder and base name stay.
    static QString SiblingPath(const QString& path, const QString& newSuffix);
};
