// Firmware images and their upload for the four logger families. The work is done by
// CFirmwareImage and CFirmwareUpload; each model only names its image forms and model code.

#include "loggers/files/ccommandfile.h"
#include "loggers/files/cfirmwareimage.h"
#include "loggers/files/cfirmwareupload.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"

#include <QDebug>

using Layout = CFirmwareImage::Layout;

// Loads an image for this logger into m_firmware. The result is all or nothing: a failed load
// empties the member, so an image from an earlier call cannot be mistaken for this one. error may
// be null; it is written only on failure, and the reason is logged in either case.
bool CLoggerModel::LoadFirmware(const QString& path, const QString& deviceName, quint8 hardwareVersion,
                                FirmwareInfo* info, QString* error)
{
    QString why;
    if (!CFirmwareImage::LoadForLogger(m_modelCode, deviceName, hardwareVersion, path, &m_firmware, info,
                                       &why)) {
        m_firmware.clear();
        qDebug() << "LoadFirmwareFile:" << why;
        if (error)
            *error = why;
        return false;
    }
    return true;
}

// Fills the same m_firmware as LoadFirmware, so whichever of the two ran last decides its content.
// The layout comes from the caller, because neither the model code nor the header is consulted
// here.
bool CLoggerModel::ConvertFirmwareHex(Layout layout, const QString& path, QString* error)
{
    QString why;
    if (!CFirmwareImage::ConvertHexFile(layout, path, &m_firmware, &why)) {
        m_firmware.clear();
        qDebug() << "ReadHexFile:" << why;
        if (error)
            *error = why;
        return false;
    }
    return true;
}

// Fallback for a model without an answer of its own: the argument stays untouched, so the result
// must be checked before the version is read.
bool CLoggerModel::HeaderFirmware(FirmwareInfo*) const
{
    return false;
}

// This fallback leaves error unset as well, so a false result can come without a reason text.
bool CLoggerModel::LoadLoggerFirmware(const QString&, FirmwareInfo*, QString*)
{
    return false;
}

// Works from Pemto, so the header must have been filled beforehand.
bool Cp1Lcd::HeaderFirmware(FirmwareInfo* version) const
{
    return FirmwareOf(Pemto, version);
}

// Takes the hardware version from the header, while LoadFirmwareFile lets its caller pass a
// different one.
bool Cp1Lcd::LoadLoggerFirmware(const QString& path, FirmwareInfo* info, QString* error)
{
    return LoadFirmwareFile(path, info, Pemto.HardwareVersion(), error);
}

// The device name still comes from Pemto, even when the caller chooses the hardware version.
bool Cp1Lcd::LoadFirmwareFile(const QString& path, FirmwareInfo* info, quint8 hardwareVersion,
                              QString* error)
{
    return LoadFirmware(path, Pemto.DeviceName(), hardwareVersion, info, error);
}

bool Cp1Lcd::ReadHexFileV4(const QString& path, QString* error)
{
    return ConvertFirmwareHex(Layout::Small, path, error);
}

bool Cp1Lcd::ReadHexFileV5(const QString& path, QString* error)
{
    return ConvertFirmwareHex(Layout::Large, path, error);
}

// The upload receives path and version, not m_firmware, so an earlier load or hex conversion does
// not supply its bytes. m_dataFilePath must already be set, as it tells the upload which data file
// to work with.
bool Cp1Lcd::UpgradeFirmware(const QString& path, quint8 version, QString* error)
{
    return CFirmwareUpload::UploadP1(m_dataFilePath, kModelCode, path, version, error);
}

bool Cp1LcdRi::HeaderFirmware(FirmwareInfo* version) const
{
    return FirmwareOf(Pemto, version);
}

bool Cp1LcdRi::LoadLoggerFirmware(const QString& path, FirmwareInfo* info, QString* error)
{
    return LoadFirmwareFile(path, info, Pemto.HardwareVersion(), error);
}

bool Cp1LcdRi::LoadFirmwareFile(const QString& path, FirmwareInfo* info, quint8 hardwareVersion,
                                QString* error)
{
    return LoadFirmware(path, Pemto.DeviceName(), hardwareVersion, info, error);
}

// V4 has a layout of its own in this family, while V5 shares Large with Cp1Lcd.
bool Cp1LcdRi::ReadHexFileV4(const QString& path, QString* error)
{
    return ConvertFirmwareHex(Layout::LcdRiSmall, path, error);
}

bool Cp1LcdRi::ReadHexFileV5(const QString& path, QString* error)
{
    return ConvertFirmwareHex(Layout::Large, path, error);
}

bool Cp1LcdRi::UpgradeFirmware(const QString& path, quint8 version, QString* error)
{
    return CFirmwareUpload::UploadP1(m_dataFilePath, kModelCode, path, version, error);
}

bool Cp1Ri::HeaderFirmware(FirmwareInfo* version) const
{
    return FirmwareOf(Pemto, version);
}

bool Cp1Ri::LoadLoggerFirmware(const QString& path, FirmwareInfo* info, QString* error)
{
    return LoadFirmwareFile(path, info, Pemto.HardwareVersion(), error);
}

bool Cp1Ri::LoadFirmwareFile(const QString& path, FirmwareInfo* info, quint8 hardwareVersion,
                             QString* error)
{
    return LoadFirmware(path, Pemto.DeviceName(), hardwareVersion, info, error);
}

bool Cp1Ri::ReadHexFileV4(const QString& path, QString* error)
{
    return ConvertFirmwareHex(Layout::Small, path, error);
}

// The reverse of Cp1LcdRi: here V4 shares Small with Cp1Lcd and V5 has the separate layout.
bool Cp1Ri::ReadHexFileV5(const QString& path, QString* error)
{
    return ConvertFirmwareHex(Layout::RiLarge, path, error);
}

bool Cp1Ri::UpgradeFirmware(const QString& path, quint8 version, QString* error)
{
    return CFirmwareUpload::UploadP1(m_dataFilePath, kModelCode, path, version, error);
}

bool CTuvo::HeaderFirmware(FirmwareInfo* version) const
{
    return FirmwareOf(Pemto, version);
}

bool CTuvo::LoadLoggerFirmware(const QString& path, FirmwareInfo* info, QString* error)
{
    return LoadFirmwareFile(path, info, error);
}

// This family's load takes no hardware version; the constant 0 fills that argument of the shared
// LoadFirmware.
bool CTuvo::LoadFirmwareFile(const QString& path, FirmwareInfo* info, QString* error)
{
    return LoadFirmware(path, Pemto.DeviceName(), 0, info, error);
}

bool CTuvo::ReadHexFile(const QString& path, QString* error)
{
    return ConvertFirmwareHex(Layout::Tuvo, path, error);
}

// Unlike UploadP1, this upload is passed neither a model code nor a version.
bool CTuvo::UpgradeFirmware(const QString& path, QString* error)
{
    return CFirmwareUpload::UploadTuvo(m_dataFilePath, path, error);
}

// The joining rule lives in CCommandFile::Beside, so paths built here agree with that class.
QString CTuvo::JoinPath(const QString& path, const QString& name)
{
    return CCommandFile::Beside(path, name);
}
