#pragma once

#include <QCoreApplication>
#include <QString>

// Hands a firmware image to a logger through its drive: the upload is announced in the command
// file, then the image is written into the file the firmware takes it from; the logger then
// restarts with the new firmware (its drive goes away and comes back).
//
// Before anything is written, the data file must be this logger's, the image file must hold a
// whole image with valid check words, and the image, the version it is uploaded as and the
// logger's own hardware version must all need the same image form. Every write goes through
// the drive writer (a fresh private stage each time, so no leftover copy of an earlier image
// can ever be sent), and every write is checked.
class CFirmwareUpload
{
    Q_DECLARE_TR_FUNCTIONS(CFirmwareUpload)
public:
    // Large p1Lcd and p1LcdRi images go over in pieces of this size, each one written into the
    // freshly truncated data file.
    static constexpr int kChunkSize = 0x10000;

    // Where a p1 logger takes a small image: the data file with ".PMD" at its end made ".TXT".
    // A data file named otherwise (the second brand's ".RMD") is itself the target.
    static QString SmallImageTarget(const QString& dataFilePath);

    // p1 series (model codes 16, 17, 18): ".FD", then the image by version (the image's own
    // hardware version): large p1Lcd/p1LcdRi images in pieces over the data file, the p1Ri
    // large image whole over the data file, small images whole into SmallImageTarget.
    static bool UploadP1(const QString& dataFilePath, quint16 modelCode, const QString& imagePath,
                         quint8 version, QString* error = nullptr);

    // Box loggers: ".0B01", the image as "FIRMWARE.PMD" beside the data file, ".08", ".26".
    static bool UploadTuvo(const QString& dataFilePath, const QString& imagePath,
                           QString* error = nullptr);
};
