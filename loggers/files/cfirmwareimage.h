#pragma once

#include "loggers/files/firmwareinfo.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Firmware images of the loggers: the exact memory image a logger's microcontroller expects
// (fixed size, unused memory 0xFF, check words near the end), made from an Intel HEX file or
// read from the program's own ".pmf" copy of it, and the version bytes it carries.
//
// Nothing here trusts its input: every HEX record needs its ':', valid hex digits, a length
// that matches its count and a valid checksum, the end record must be there, and no byte is
// ever stored outside the image. An image read back from a ".pmf" must have the exact size and
// valid check words, so a damaged or foreign file never reaches a logger.
class CFirmwareImage
{
    Q_DECLARE_TR_FUNCTIONS(CFirmwareImage)
public:
    // The five image forms, named by their size.
    enum class Layout {
        Small,      // 0xFC00: p1Lcd hardware 4 or less, p1Ri hardware 4 or less
        LcdRiSmall, // 0x1F800: p1LcdRi hardware 0 or 1
        Large,      // 0x55000: p1Lcd hardware 5 or more, p1LcdRi hardware 2 or more
        RiLarge,    // 0x20800: p1Ri hardware 5 or more, program part and boot part
        Tuvo,       // 0x2A800: Tuvo and Rilo
    };

    // An image file (not a HEX file) for a small image at or above these sizes is no small image.
    static constexpr qint64 kSmallFileLimit = 307200;   // p1Lcd, p1LcdRi
    static constexpr qint64 kSmallFileLimitRi = 204800; // p1Ri
    // A HEX file of the largest image in one-byte records stays far below this.
    static constexpr qint64 kMaxHexFileSize = 32 * 1024 * 1024;
    // ':' + count, address, type (8 digits) + 255 data bytes + checksum.
    static constexpr int kMaxRecordLength = 1 + 8 + 2 * 255 + 2;
    // The end record as the large images and the box loggers require it on the last line.
    static constexpr const char* kEndRecord = ":00000001FF";

    static int Size(Layout layout);

    // The image a logger of the model (code 16, 17, 18, 33) with this hardware version (its
    // header byte 2) takes. False for any other model code.
    static bool ForLogger(quint16 modelCode, quint8 hardwareVersion, Layout* layout);
    // Two hardware versions of one model need the same image form.
    static bool SameSizeClass(quint16 modelCode, quint8 a, quint8 b);

    static bool IsHexPath(const QString& path);
    static bool IsPmfPath(const QString& path);
    // The ".pmf" beside a HEX file: only the suffix changes.
    static QString PmfPath(const QString& hexPath);

    // Builds the image from HEX text: 0xFF everywhere, the records stored by the layout's
    // rules, then the check words. On failure *image holds what was built so far and *error
    // says which line is wrong.
    static bool FromHex(Layout layout, const QByteArray& text, QByteArray* image,
                        QString* error = nullptr);
    // Reads a HEX file and builds the image; nothing is written.
    static bool ReadHexFile(Layout layout, const QString& hexPath, QByteArray* image, QString* error = nullptr);
    // Writes an image as the ".pmf" beside its HEX file.
    static bool WritePmf(const QString& hexPath, const QByteArray& image, QString* error = nullptr);
    // Reads a HEX file, builds the image and writes it as the ".pmf" beside the file.
    static bool ConvertHexFile(Layout layout, const QString& hexPath, QByteArray* image,
                               QString* error = nullptr);

    // The image has the layout's exact size and valid check words.
    static bool Check(Layout layout, const QByteArray& image, QString* error = nullptr);
    // Reads a ".pmf" (or any raw image file) and checks it.
    static bool ReadImageFile(Layout layout, const QString& path, QByteArray* image,
                              QString* error = nullptr);

    // Computes the check words and stores them, high byte first; the image must have the
    // layout's size.
    static void StoreCheckWords(Layout layout, QByteArray* image);
    // The version bytes at the layout's positions; zero where the image is too short.
    static FirmwareInfo Info(Layout layout, const QByteArray& image);

    // What a firmware file's name says. Images carry no model, so the name is the evidence of
    // the model an image is for: it begins with the model ("p1Lcd", "p1LcdRi", "p1Ri", "p1HT",
    // "Tuvo" or "Rilo", any case) and anything but a letter or digit; a version may follow
    // ("p1LcdRi_5_03a.pmf" as the server names them, "p1Lcd-5.03b.hex").
    struct NameInfo
    {
        QString model;     // as written above; "Rilo" gives "Tuvo"
        int hardware = -1; // -1: the name carries no version
        int firmware = -1;
        char letter = 0;   // 0: none
    };
    static bool ParseName(const QString& path, NameInfo* info);
    // The model a firmware file's name must give for a logger (p1Ri and p1HT share code 16).
    static QString ModelName(quint16 modelCode, const QString& deviceName);

    // A downloaded image under the name it came by: it must be a whole image of the form its
    // model and hardware version need, pass the image checks and carry the version its name gives.
    static bool CheckNamedImage(const QString& name, const QByteArray& image, QString* error = nullptr);

    // What a logger's LoadFirmwareFile does: the image for the logger's hardware version from
    // a HEX file or a ".pmf"; the size limit of small image files. Everything must agree with the
    // logger: the name gives its model (and the version the image carries, when it names one),
    // and the image's own hardware version needs the same image form as the logger's. Only an
    // image so accepted has its ".pmf" written beside a HEX file. *image and *info are set only
    // on success.
    static bool LoadForLogger(quint16 modelCode, const QString& deviceName, quint8 loggerHardwareVersion,
                              const QString& path, QByteArray* image, FirmwareInfo* info,
                              QString* error = nullptr);

private:
    static bool VersionAgrees(const NameInfo& name, const FirmwareInfo& carried, const QString& path,
                              QString* error);
    // The whole file when it holds at most limit bytes; otherwise false with tooLarge, or with
    // why it could not be read.
    static bool ReadAtMost(const QString& path, qint64 limit, QByteArray* bytes, QString* error,
                           const QString& tooLarge);
};
