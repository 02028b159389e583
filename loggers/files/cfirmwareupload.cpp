#include "loggers/files/cfirmwareupload.h"

#include "loggers/files/ccommandfile.h"
#include "loggers/files/cloggerdrive.h"
#include "loggers/files/cfirmwareimage.h"
#include "loggers/files/loggerdatafile.h"
#include "loggers/headers/tuvoconfigblock.h"
#include "platform/cdrivewriter.h"
#include "platform/cuncachedfile.h"

#include <QDebug>
#include <QFileInfo>

namespace {
using Layout = CFirmwareImage::Layout;

bool Fail(QString* error, const QString& text)
{
    qDebug() << "UpgradeFirmware:" << text;
    if (error)
        *error = text;
    return false;
}

// The logger's hardware version, header byte 2 of its data file as it lies on the drive now;
// false unless the file is this model's data file.
bool LoggerHardware(const QString& dataFilePath, quint16 modelCode, quint8* hardwareVersion)
{
    if (!LoggerDataFile::IsExpected(dataFilePath, modelCode))
        return false;
    QByteArray head;
    if (!CUncachedFile::Read(dataFilePath, &head, nullptr, CUncachedFile::BlockSize)
        || head.size() < 3)
        return false;
    *hardwareVersion = quint8(head[2]);
    return true;
}

// An image that reads back otherwise says which byte differs; one that could not be written, why.
bool WriteImage(const CLoggerDrive& drive, quint16 modelCode, const QString& target, const QByteArray& bytes,
                QString* error)
{
    QString why;
    if (CDriveWriter::Write(CLoggerDrive::VolumeOf(modelCode), target, bytes, &why))
        return true;
    return Fail(error, drive.WriteFailure(CFirmwareUpload::tr("Writing the firmware to the logger failed")));
}

// A data file the upload cannot start from: its drive went away (it is said so, in the words
// every write path gives), or the file there is not this logger's.
bool NotTheDataFile(const QString& dataFilePath, quint16 modelCode, QString* error)
{
    const CLoggerDrive drive(dataFilePath, modelCode);
    if (!QFileInfo::exists(dataFilePath) && drive.Gone())
        return Fail(error, drive.WriteFailure(CFirmwareUpload::tr("Writing the firmware to the logger failed")));
    return Fail(error, CFirmwareUpload::tr("%1 is not the data file of this logger").arg(dataFilePath));
}

// A command of the upload that could not be written, with the reason every write path gives.
bool CommandFailed(const CLoggerDrive& drive, const QString& what, QString* error)
{
    return Fail(error, drive.WriteFailure(what));
}
} // namespace

QString CFirmwareUpload::SmallImageTarget(const QString& dataFilePath)
{
    // Only the suffix changes, so a folder whose name holds ".PMD" is never touched.
    if (dataFilePath.endsWith(QLatin1String(".PMD")))
        return CDriveWriter::SiblingPath(dataFilePath, QStringLiteral("TXT"));
    return dataFilePath;
}

bool CFirmwareUpload::UploadP1(const QString& dataFilePath, quint16 modelCode,
                               const QString& imagePath, quint8 version, QString* error)
{
    quint8 loggerHardware = 0;
    if (modelCode == TuvoConfigBlock::kModelCode || !LoggerHardware(dataFilePath, modelCode, &loggerHardware))
        return NotTheDataFile(dataFilePath, modelCode, error);
    Layout layout {};
    if (!CFirmwareImage::ForLogger(modelCode, version, &layout)
        || !CFirmwareImage::SameSizeClass(modelCode, version, loggerHardware))
        return Fail(error, tr("Firmware for hardware version %1 does not fit this logger "
                              "(hardware version %2)")
                               .arg(version)
                               .arg(loggerHardware));
    QByteArray image;
    QString why;
    if (!CFirmwareImage::ReadImageFile(layout, imagePath, &image, &why))
        return Fail(error, why);
    const FirmwareInfo info = CFirmwareImage::Info(layout, image);
    if (!CFirmwareImage::SameSizeClass(modelCode, quint8(info.hardwareVersion), version))
        return Fail(error, tr("The firmware image is for hardware version %1, not %2")
                               .arg(info.hardwareVersion)
                               .arg(version));

    const CLoggerDrive drive(dataFilePath, modelCode);
    CDriveWriter::ClearLastFailure();
    if (!CCommandFile::WriteP1(dataFilePath, CCommandFile::Line(0xFD), modelCode))
        return CommandFailed(drive, tr("The firmware upload could not be announced to the logger"), error);

    if (layout == Layout::Large) {
        // One piece at a time: the firmware takes each piece out of the file before the next.
        for (int offset = 0; offset < image.size(); offset += kChunkSize) {
            if (!WriteImage(drive, modelCode, dataFilePath, image.mid(offset, kChunkSize), error))
                return false;
        }
        return true;
    }
    const QString target = layout == Layout::RiLarge ? dataFilePath : SmallImageTarget(dataFilePath);
    return WriteImage(drive, modelCode, target, image, error);
}

bool CFirmwareUpload::UploadTuvo(const QString& dataFilePath, const QString& imagePath,
                                 QString* error)
{
    quint8 loggerHardware = 0;
    if (!LoggerHardware(dataFilePath, TuvoConfigBlock::kModelCode, &loggerHardware))
        return NotTheDataFile(dataFilePath, TuvoConfigBlock::kModelCode, error);
    const QString commandPath = CCommandFile::Beside(dataFilePath, QStringLiteral("SYSTEM/CMD.TXT"));
    const QString target = CCommandFile::Beside(dataFilePath, QStringLiteral("FIRMWARE.PMD"));
    QByteArray image;
    QString why;
    if (!CFirmwareImage::ReadImageFile(Layout::Tuvo, imagePath, &image, &why))
        return Fail(error, why);

    const CLoggerDrive drive(dataFilePath, TuvoConfigBlock::kModelCode);
    CDriveWriter::ClearLastFailure();
    if (!CCommandFile::WriteTuvo(commandPath, CCommandFile::Line(0x0B, { 0x01 })))
        return CommandFailed(drive, tr("The firmware upload could not be announced to the logger"), error);
    if (!WriteImage(drive, TuvoConfigBlock::kModelCode, target, image, error))
        return false;
    // Each command waits until the logger has taken the one before.
    if (!CCommandFile::WriteTuvo(commandPath, CCommandFile::Line(0x08))
        || !CCommandFile::WriteTuvo(commandPath, CCommandFile::Line(0x26)))
        return CommandFailed(drive, tr("The logger was not told to take the new firmware"), error);
    return true;
}
