#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QtGlobal>

// The server's firmware folder as the firmware dialog uses it: which list names a logger's
// newest image, how the dialog shows each model, and which image a list reply may fetch.
class FirmwareLists
{
    Q_DECLARE_TR_FUNCTIONS(CFirmware)
public:
    static constexpr char kFolder[] = "/Pemto/firmware/";
    // An image is a few hundred kilobytes; anything larger is not one.
    static constexpr qint64 kMaxImageBytes = 512 * 1024;

    // Request kinds of the server link (text lists and image downloads).
    enum Kind {
        KindListRi = 5,
        KindImageRi = 6,
        KindListLcdRi = 10,
        KindImageLcdRi = 11,
        KindListLcd = 12,
        KindImageLcd = 13,
        KindImageHT = 14,
    };

    struct Request
    {
        QString path; // on the server; empty: nothing to ask for
        int kind = 0;
        bool IsValid() const { return !path.isEmpty(); }
    };

    // The list that names the newest image for a logger: by model code, the header's major
    // version, the device name and the record's version word (major × 256 + minor).
    static Request ListFor(quint16 modelCode, quint8 headerMajor, const QString& deviceName,
                           quint16 versionWord);

    // How the dialog shows a logger: type text, picture style sheet (empty: no picture) and the
    // history file on the server (empty: no link).
    struct Display
    {
        QString type;
        QString pictureStyle;
        QString historyPath;
    };
    static Display DisplayFor(quint16 modelCode, const QString& deviceName);

    // The download a list reply asks for, for a logger of modelCode: only a plain image name
    // of a model that fits the logger is fetched, from the firmware folder. False, with the
    // reason, for anything else (an error page, another model's image, a path).
    static bool ImageRequestFor(const QString& reply, quint16 modelCode, Request* request,
                                QString* reason = nullptr);

    // The history link label's text: an anchor to the file on the server, or empty.
    static QString HistoryLink(const QString& historyPath);
};
