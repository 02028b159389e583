#pragma once

#include <QObject>
#include <QString>

class QSettings;
struct AppSettings;

// Settings store, text and CSV export and file helpers.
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
    void SaveSettings(AppSettings& settings);
    // Reads one store into the record. The platform store is read in full; any other store is
    // read as the shared file: over the record, a missing key keeping the record's value.
    void ReadSettings(QSettings& store, AppSettings& settings);
    // Writes the record into one store.
    void WriteSettings(QSettings& store, AppSettings& settings);

    // True when the record asks for the shared settings file (user administration on, shared
    // folder chosen and named).
    static bool UsesSharedSettings(const AppSettings& settings);
    // filePathUA + "/.settings.ini".
    static QString SharedSettingsPath(const AppSettings& settings);

    // Appends text as UTF-8 (no byte-order mark, no line-end translation), creating the file
    // when missing. False when it cannot be opened or written in full; a partial write is cut
    // off again, so the file never ends in half a text.
    static bool AppendTextToFile(const QString& path, const QString& text);

    // Calibration files: INI files with the groups "Settings" and "calTable". The readers fill
    // the record's CalibrationData; a path that cannot be read (also an empty one) reads as a
    // file without keys.
    void ReadCalibrationFile(const QString& path, AppSettings& settings);
    // The reader for high-temperature models: the temperature keys go to temperatureHT, which is
    // then copied over temperature, and the ambient channel is read in place of the humidity one.
    void ReadCalibrationFileAmbient(const QString& path, AppSettings& settings);
    // Writes the record's CalibrationData to CalibrationFilePath, merging into an existing file.
    // False, and no file, when the sensor identifier is not a safe file name, the calibration
    // folder does not exist or the file cannot be written; writtenPath receives the path.
    bool SaveCalibrationFile(const AppSettings& settings, bool withTimeStamp, QString* writtenPath = nullptr);
    // CalHomePath + "/" + sensorId [+ "_yyyyMMdd_hhmmss" of CClock::Now()] + ".ini".
    static QString CalibrationFilePath(const AppSettings& settings, bool withTimeStamp);

private:
    enum class StoreRole { Platform, Shared };

    static StoreRole RoleOf(const QSettings& store);
    void Read(QSettings& store, AppSettings& settings, StoreRole role);
    void Write(QSettings& store, AppSettings& settings, StoreRole role);
    void ReadSharedFile(AppSettings& settings);

    QObject* m_parent = nullptr;
};
