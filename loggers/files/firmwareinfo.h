#pragma once

#include <QString>

// The version bytes of a firmware image, read from fixed positions near its end.
struct FirmwareInfo
{
    qint32 infoByte = 0;        // read from the image; no surface shows it
    qint32 hardwareVersion = 0; // goes into header byte 2; also picks the upload target
    qint32 firmwareVersion = 0; // goes into header byte 3
    qint32 checkWord = 0;       // big-endian word; informative only
    char revisionLetter = 0;    // goes into the header's revision letter

    // "5.03b": hardware version, firmware version in two digits, revision letter.
    QString VersionText() const
    {
        QString text = QString::asprintf("%d.%02d", hardwareVersion, firmwareVersion);
        // An erased or missing letter (0, 0xFF) is left out rather than shown as a stray sign.
        if (revisionLetter > ' ' && revisionLetter < 0x7F)
            text += QLatin1Char(revisionLetter);
        return text;
    }
};
