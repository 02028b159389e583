#include "loggers/files/cloggerdrive.h"

#include "loggers/files/cconfigwriter.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

CDriveWriter::Volume CLoggerDrive::VolumeOf(quint16 modelCode)
{
    switch (modelCode) {
    case Cp1Lcd::kModelCode: return { Cp1Lcd::DriveLabels(), {} };
    case Cp1LcdRi::kModelCode: return { Cp1LcdRi::DriveLabels(), {} };
    case Cp1Ri::kModelCode: return { Cp1Ri::DriveLabels(), {} };
    case CTuvo::kModelCode: return { CTuvo::DriveLabels(), { QStringLiteral("SYSTEM") } };
    default: return {};
    }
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
    if (m_folder.isEmpty())
        return false;
    if (!m_known)
        return true;
    const QList<DriveInfo> drives = CDriveProvider::Drives();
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

QString CLoggerDrive::WriteFailure(const QString& what) const
{
    if (Gone())
        return what + QStringLiteral(": ") + GoneText();
    bool differs = false;
    const QString failure = CConfigWriter::DriveWriteFailure(what, &differs);
    return differs ? what + QStringLiteral(": ") + failure : failure;
}
