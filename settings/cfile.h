#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QSettings;
struct AppSettings;

// Settings store and file helpers.
//
// The settings live in the platform store (organisation "Pemto", application "PemtoManager",
// group "Settings"). When user administration works with a shared folder, the file
// ".settings.ini" of that folder is read over the platform store and written on every save.
// Stored credentials never go into either store in clear: they are kept by CSecretStore.
class CFile : public QObject
{
    Q_OBJECT
public:
    explicit CFile(QObject* parent = nullptr);

    // Fills the record from the platform store and, in shared mode, from the shared file.
    void LoadSettings(AppSettings& settings);
    // Writes the whole record to the platform store and, in shared mode, to the shared file.
    // False when a store could not be written (a read-only or full settings folder, a share gone):
    // that store's file stays as it was, and error receives its path and the reason. The first
    // failure after a save that succeeded is also announced by SettingsNotSaved.
    bool SaveSettings(AppSettings& settings, QString* error = nullptr);
    // Reads one store into the record, from the store's file as it stands once the store is
    // synced. The platform store is read in full; any other store is read as the shared file:
    // over the record, a missing key keeping the record's value.
    void ReadSettings(QSettings& store, AppSettings& settings);
    // Writes the record into one store.
    void WriteSettings(QSettings& store, AppSettings& settings);
    // Reads the shared settings file's bytes (as they were read from path) over the record, as
    // LoadSettings does in shared mode; a file of the old version is rewritten at path, or
    // handed to rewrite when one is given. False, the record as it was, when they hold no
    // settings.
    bool ReadSharedSettings(const QByteArray& bytes, const QString& path, AppSettings& settings,
                            const std::function<void(AppSettings&)>& rewrite = {});

    // True when the record asks for the shared settings file (user administration on, shared
    // folder chosen and named).
    static bool UsesSharedSettings(const AppSettings& settings);
    // filePathUA + "/.settings.ini".
    static QString SharedSettingsPath(const AppSettings& settings);
    // The platform settings store's file, where the group [Settings] lives.
    static QString SettingsStorePath();
    // The folder of that file, found without opening the store (opening it parses it).
    static QString SettingsFolder();

    // A settings file that is no regular file, larger than a settings file can be or holding a
    // value the reader refuses (SettingsFormat) is never parsed by the settings class: the
    // platform store's file is renamed aside, so that the program starts with its defaults; the
    // shared file, which the other machines keep, is left as it is and not used. Each such
    // problem is said once in a run, as a notice that the window shows (and audits, for the
    // shared file).
    struct Notice
    {
        QString text;
        QString auditText; // what the audit trail gets; empty: nothing
    };
    // Sets the platform store's file aside when it may not be parsed. Runs before anything
    // reads the store (at the start of the program), in LoadSettings and before each save. True
    // when it added a notice.
    static bool GuardSettingsStore();
    // The notices not yet taken, oldest first.
    static QList<Notice> TakeNotices();
    // Adds a notice for the configuration file and for the protected store when the reader
    // refuses them (what they set is then not known). Runs at the start and before each save.
    // True when it added one.
    static bool NoticeRefusedFiles();

    // Appends text as UTF-8 (no byte-order mark, no line-end translation), creating the file
    // when missing. False when it cannot be opened or written in full (error, when given,
    // receives the system's reason, "No space left on device"); a partial write is cut off
    // again, so the file stays as it was.
    static bool AppendTextToFile(const QString& path, const QString& text, QString* error = nullptr);

    // Text files of our own (UTF-8). ReadTextFile: empty when the file cannot be read.
    // WriteTextFile: the text up to its first zero character replaces the file (written
    // beside it and then renamed, so a failed write leaves the old file); false when the file
    // could not be written or nothing was written.
    static QString ReadTextFile(const QString& path);
    static bool WriteTextFile(const QString& path, const QString& text);
    // The files of folder matching the wildcard pattern and, recursively, those of every
    // readable sub-folder (symbolic links left out), in the order the file system lists them.
    // A folder that cannot be read is skipped. depth is only passed on; a maxFiles of 0 or more
    // stops the search once that many files are found.
    static QStringList ListFilesRecursive(const QString& folder, const QString& pattern, int depth = 0,
                                          int maxFiles = -1);

    // The model code of a data file by its header: byte 1 after the marker 0xAA, else by the
    // model name (15 for exactly "p1", which is not opened). 0 when the file cannot be read.
    static quint8 GetFileModelCode(const QString& path);

    // Calibration files: INI files with the groups "Settings" and "calTable". The readers fill
    // the record's CalibrationData (CalibrationFile::Read). A path that cannot be read (also an
    // empty one) or a file holding a value that cannot be read is refused: false, the
    // calibration as it was, and error receives a message naming the file and why.
    bool ReadCalibrationFile(const QString& path, AppSettings& settings, QString* error = nullptr);
    // The reader for high-temperature models: the temperature keys go to temperatureHT, which is
    // then copied over temperature, and the ambient channel is read in place of the humidity one.
    bool ReadCalibrationFileAmbient(const QString& path, AppSettings& settings, QString* error = nullptr);
    // Writes the record's CalibrationData to CalibrationFilePath, merging into an existing file.
    // False, and no file, when the sensor identifier is not a safe file name, the calibration
    // folder does not exist or the file cannot be written (an earlier file then stays as it was,
    // and error receives the reason); writtenPath receives the path.
    bool SaveCalibrationFile(const AppSettings& settings, bool withTimeStamp, QString* writtenPath = nullptr,
                             QString* error = nullptr);
    // CalHomePath + "/" + sensorId [+ "_yyyyMMdd_hhmmss" of CClock::Now()] + ".ini".
    static QString CalibrationFilePath(const AppSettings& settings, bool withTimeStamp);

signals:
    // This object added a notice (TakeNotices).
    void NoticeAdded();
    // The preferences could not be saved to path (reason in the system's words): what was
    // changed since is lost at the next start. Sent once until a save succeeds again.
    void SettingsNotSaved(const QString& path, const QString& reason);

private:
    enum class StoreRole { Platform, Shared };

    // Adds a notice unless the same was said before in this run; true when it was added.
    static bool AddNotice(const Notice& notice);
    void RefuseSharedFile(const QString& path, const QString& reason);

    static StoreRole RoleOf(const QSettings& store);
    // Reads the keys of the group of settings (without the group's name); a file of the old
    // version is rewritten by rewrite, with the record as read.
    void Read(const QHash<QString, QVariant>& values, AppSettings& settings, StoreRole role,
              const std::function<void(AppSettings&)>& rewrite);
    // Reads the store file at path (none there: an empty store).
    void ReadStoreFile(const QString& path, AppSettings& settings, StoreRole role);
    // The shared file's keys (all of them, as parsed from bytes) over the record.
    bool ReadShared(const QHash<QString, QVariant>& all, const QByteArray& bytes, const QString& path,
                    AppSettings& settings, const std::function<void(AppSettings&)>& rewrite);
    void Write(QSettings& store, AppSettings& settings, StoreRole role);
    void ReadSharedFile(AppSettings& settings);
    bool SaveSharedFile(AppSettings& settings, QString* reason);
    // Writes the record into the store file at path, whose keys stand as base holds them; the
    // file is replaced only once the new one is whole.
    bool WriteStoreFile(const QString& path, const QByteArray& base, AppSettings& settings, StoreRole role,
                        QString* reason);

    QObject* m_parent = nullptr;
    bool m_settingsUnsaved = false; // a failed save was announced
};
