/*
 * Ties a write onto a logger to the drive its data file lay on when the write path began, and puts
 * a failed write into words. The constructor records that drive once; Gone later compares the
 * record with the drives listed at the time of the call. WriteFailure asks Gone first, since a
 * vanished drive explains the failure better than any byte or system error, and otherwise words
 * what CDriveWriter::LastFailure holds.
 */
#include "loggers/files/cloggerdrive.h"

#include "loggers/headers/loggervolumes.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

CDriveWriter::Volume CLoggerDrive::VolumeOf(quint16 modelCode)
{
    const QStringList labels = LoggerVolumes::Labels(modelCode);
    if (labels.isEmpty())
        return {};
    if (modelCode == TuvoConfigBlock::kModelCode)
        return { labels, { QStringLiteral("SYSTEM") } };
    return { labels, {} };
}

CLoggerDrive::CLoggerDrive(const QString& dataFilePath, quint16 modelCode)
    : m_folder(QFileInfo(dataFilePath).absolutePath())
    , m_known(CDriveWriter::IsOnVolume(VolumeOf(modelCode), dataFilePath))
{
    if (m_known)
        m_drive = CDriveProvider::DriveOf(dataFilePath);
}

bool CLoggerDrive::Gone() const
{
    // A default-constructed object has no folder and never reports a drive as gone.
    if (m_folder.isEmpty())
        return false;
    if (!m_known)
        return true;
    const QList<DriveInfo> drives = CDriveProvider::Drives();
    // Root and label must both match, so another drive mounted at the same root does not pass for
    // the logger's.
    return std::none_of(drives.begin(), drives.end(), [this](const DriveInfo& drive) {
        return drive.rootPath == m_drive.rootPath && drive.label == m_drive.label;
    });
}

QString CLoggerDrive::GoneText() const
{
    if (!m_known)
        return tr("its drive (%1) went away").arg(QDir::toNativeSeparators(m_folder));
    return tr("its drive \"%1\" (%2) went away").arg(m_drive.label, QDir::toNativeSeparators(m_drive.rootPath));
}

QString CLoggerDrive::DriveWriteFailure(const QString& what, bool* differs)
{
    const CDriveWriter::Failure failure = CDriveWriter::LastFailure();
    if (differs)
        *differs = failure.differs;
    if (failure.differs) {
        const auto hex = [](int byte) { return QStringLiteral("0x%1").arg(byte, 2, 16, QLatin1Char('0')); };
        // A negative found or written marks the side that has no byte at the offset, so both cases
        // return before hex formats the two values.
        if (failure.found < 0)
            return QCoreApplication::translate("CConfigWriter", "%1 ends before byte %2 of what was written")
                .arg(failure.file)
                .arg(failure.offset);
        if (failure.written < 0)
            return QCoreApplication::translate("CConfigWriter",
                                               "%1 holds more bytes than were written, from byte %2 on")
                .arg(failure.file)
                .arg(failure.offset);
        return QCoreApplication::translate("CConfigWriter", "%1 reads back byte %2 as %3 where %4 was written")
            .arg(failure.file)
            .arg(failure.offset)
            .arg(hex(failure.found), hex(failure.written));
    }
    return failure.failed && !failure.reason.isEmpty() ? QStringLiteral("%1: %2").arg(what, failure.reason) : what;
}

QString CLoggerDrive::WriteFailure(const QString& what) const
{
    if (Gone())
        return what + QStringLiteral(": ") + GoneText();
    bool differs = false;
    const QString failure = DriveWriteFailure(what, &differs);
    // The text for a differing byte does not name the step, so what goes in front; the other text
    // already starts with it.
    return differs ? what + QStringLiteral(": ") + failure : failure;
}
