// CFile: reading and writing calibration files.

#include "settings/cfile.h"

#include "settings/appsettings.h"
#include "base/cclock.h"
#include "base/cfilenamesanitizer.h"
#include "calibration/calibrationfile.h"
#include "platform/cfilewriter.h"
#include "platform/settingsformat.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString TimeStampFormat = QStringLiteral("_yyyyMMdd_hhmmss");

bool ReadCalibration(const QString& path, CalibrationFile::Reader reader, AppSettings& settings, QString* error)
{
    // A file that cannot be read or holds a value that cannot be read is refused whole: the
    // calibration open before stays as it was.
    QByteArray bytes;
    QString problem = path.isEmpty() ? CFile::tr("No file was chosen.") : SettingsFormat::ReadBytes(path, &bytes);
    if (problem.isEmpty() && CalibrationFile::Read(bytes, reader, settings.calibrationData, &problem))
        return true;
    const QString message = CFile::tr("The calibration file %1 is refused: %2").arg(QDir::toNativeSeparators(path), problem);
    qWarning().noquote() << message;
    if (error)
        *error = message;
    return false;
}

} // namespace

bool CFile::ReadCalibrationFile(const QString& path, AppSettings& settings, QString* error)
{
    return ReadCalibration(path, CalibrationFile::Reader::General, settings, error);
}

bool CFile::ReadCalibrationFileAmbient(const QString& path, AppSettings& settings, QString* error)
{
    return ReadCalibration(path, CalibrationFile::Reader::HighTemperature, settings, error);
}

QString CFile::CalibrationFilePath(const AppSettings& settings, bool withTimeStamp)
{
    QString name = settings.calibrationData.sensorId;
    if (withTimeStamp)
        name += CClock::Now().toString(TimeStampFormat);
    return settings.CalHomePath + QLatin1Char('/') + name + QStringLiteral(".ini");
}

bool CFile::SaveCalibrationFile(const AppSettings& settings, bool withTimeStamp, QString* writtenPath,
                                QString* error)
{
    const CalibrationData& c = settings.calibrationData;
    // The identifier comes from a file, the server or the user; it names the file, so it must
    // stay one plain name inside the calibration folder.
    if (!CFileNameSanitizer::IsSafeIdentifier(c.sensorId)) {
        qWarning().noquote() << QStringLiteral("Calibration file not saved: the sensor identifier \"%1\" is not a valid file name.").arg(c.sensorId);
        return false;
    }
    // A folder that has gone (an unplugged share) is not recreated as a local one.
    if (settings.CalHomePath.isEmpty() || !QFileInfo(settings.CalHomePath).isDir()) {
        qWarning().noquote() << QStringLiteral("Calibration file not saved: the calibration folder \"%1\" does not exist.").arg(settings.CalHomePath);
        return false;
    }
    const QString path = CalibrationFilePath(settings, withTimeStamp);
    if (writtenPath)
        *writtenPath = path;

    // The store merges into an existing file (keys not written here stay) and replaces the file
    // only once the new one is complete.
    QByteArray existing;
    if (CFileKind::Of(path) != CFileKind::Kind::Missing) {
        const QString problem = SettingsFormat::ReadBytes(path, &existing);
        if (!problem.isEmpty()) {
            if (error)
                *error = problem;
            qWarning().noquote() << QStringLiteral("The calibration file %1 could not be read: %2").arg(path, problem);
            return false;
        }
    }
    QString reason;
    const bool written = CFileWriter::WriteSettings(path, existing, [&](QSettings& ini) {
        CalibrationFile::Write(ini, c, settings.appVersion);
    }, &reason);
    if (!written) {
        if (error)
            *error = reason;
        qWarning().noquote() << QStringLiteral("The calibration file %1 could not be written: %2").arg(path, reason);
        return false;
    }
    return true;
}
