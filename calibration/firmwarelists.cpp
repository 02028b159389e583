/*
 * Turns a logger's model code, header version and device name into paths in the server's firmware
 * folder, and turns the server's answer into a download request. ListFor names the text list to
 * ask for. The reply to that list goes to ImageRequestFor, which accepts a single image name of a
 * fitting model and gives the request for the image itself. DisplayFor and HistoryLink serve the
 * dialog's picture, type text and history link. Nothing is kept between calls except the compiled
 * name pattern, and an empty path or string stands for "nothing to ask for or show".
 */
#include "calibration/firmwarelists.h"
#include "base/parsereach.h"

#include "loggers/creportlink.h"
#include "loggers/headers/p1riconfigblock.h"

#include <QRegularExpression>

namespace {
constexpr quint16 kP1Ri = 16;
constexpr quint16 kP1Lcd = 17;
constexpr quint16 kP1LcdRi = 18;
constexpr quint16 kTuvo = 33;

QString InFolder(const char* name)
{
    return QString::fromLatin1(FirmwareLists::kFolder) + QLatin1String(name);
}
} // namespace

FirmwareLists::Request FirmwareLists::ListFor(quint16 modelCode, quint8 headerMajor,
                                              const QString& deviceName, quint16 versionWord)
{
    switch (modelCode) {
    case kP1Lcd:
        if (headerMajor >= 5)
            return { InFolder("p1LcdFirmware.txt"), KindListLcd };
        break;
    case kP1LcdRi:
        // The majors are matched exactly here, so a p1LcdRi with major 4 or 7 gets the empty
        // request, while a p1Lcd takes its one list from major 5 upwards.
        if (headerMajor == 5)
            return { InFolder("p1LcdRiFirmware.txt"), KindListLcdRi };
        if (headerMajor == 6)
            return { InFolder("p1LcdRiV6Firmware.txt"), KindListLcdRi };
        break;
    case kP1Ri:
        if (headerMajor < 5)
            break;
        // The name is tested before the version word, so a high temperature logger gets its own
        // list for version 5 and version 6 alike.
        if (P1RiConfigBlock::IsHighTemperatureName(deviceName))
            return { InFolder("p1HTFirmware.txt"), KindListRi };
        // The word is major × 256 + minor: 5.99 gives 1379 (0x563) and stays on the older list,
        // 6.0 gives 1536 (0x600) and moves to the V6 list.
        if (versionWord < 0x600)
            return { InFolder("p1RiFirmware.txt"), KindListRi };
        return { InFolder("p1V6Firmware.txt"), KindListRi };
    default:
        break;
    }
    return {};
}

FirmwareLists::Display FirmwareLists::DisplayFor(quint16 modelCode, const QString& deviceName)
{
    switch (modelCode) {
    case kP1Lcd:
        return { QStringLiteral("p1LcdKi"), QStringLiteral("image: url(:/Pictures/p1Lcd.png)"),
                 InFolder("p1LcdFirmwareHis.txt") };
    case kP1LcdRi:
        return { QStringLiteral("p1LcdRi"), QStringLiteral("image: url(:/Pictures/p1Lcd.png)"),
                 InFolder("p1LcdRiFirmwareHis.txt") };
    case kP1Ri:
        if (P1RiConfigBlock::IsHighTemperatureName(deviceName))
            return { QStringLiteral("p1HT"), QStringLiteral("image: url(:/Pictures/p1HT.png)"),
                     InFolder("p1HTFirmwareHis.txt") };
        return { QStringLiteral("p1Ri"), QStringLiteral("image: url(:/Pictures/p1RibanSmall.png)"),
                 InFolder("p1RiFirmwareHis.txt") };
    case kTuvo:
        return { QStringLiteral("Rilo"), QStringLiteral("image: url(:/Pictures/Tuvo.png)"), QString() };
    default:
        return {};
    }
}

bool FirmwareLists::ImageRequestFor(const QString& reply, quint16 modelCode, Request* request,
                                    QString* reason)
{
    auto refuse = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    // The whole reply is one image name; anything else (an error page, a path, a name with
    // more in it) is no answer of the list.
    static const QRegularExpression name(
        QStringLiteral("^(p1Lcd|p1LcdRi|p1Ri|p1HT)_[0-9]{1,3}_[0-9]{2}[A-Za-z]?\\.pmf$"));
    ParseReach::Enter(ParseReach::Reader::FirmwareList);
    const QRegularExpressionMatch match = name.match(reply);
    if (!match.hasMatch())
        return refuse(tr("The server's firmware list names no firmware file."));

    // The pattern wants an underscore right after the model, so "p1LcdRi_6_02.pmf" captures
    // "p1LcdRi" and not the shorter "p1Lcd".
    const QString model = match.captured(1);
    int kind = 0;
    quint16 fits = 0;
    if (model == QLatin1String("p1Lcd")) {
        kind = KindImageLcd;
        fits = kP1Lcd;
    } else if (model == QLatin1String("p1LcdRi")) {
        kind = KindImageLcdRi;
        fits = kP1LcdRi;
    } else if (model == QLatin1String("p1Ri")) {
        kind = KindImageRi;
        fits = kP1Ri;
    } else {
        // Only "p1HT" is left, as the pattern allows four models. It shares model code 16 with
        // p1Ri; the request kind tells the two images apart.
        kind = KindImageHT;
        fits = kP1Ri;
    }
    if (fits != modelCode)
        return refuse(tr("The server's firmware file %1 is not for this logger.").arg(reply));
    // The request is written only after both checks passed, so a refused reply leaves the caller's
    // request untouched.
    request->path = QString::fromLatin1(kFolder) + reply;
    request->kind = kind;
    return true;
}

QString FirmwareLists::HistoryLink(const QString& historyPath)
{
    if (historyPath.isEmpty())
        return QString();
    const QUrl url = CReportLink::DocumentAt(historyPath);
    if (url.isEmpty())
        return QString();
    // The URL is percent-encoded first and HTML-escaped second, so an ampersand or a quote in it
    // cannot break the href attribute.
    return QStringLiteral("<a href=\"%1\">History</a>").arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped());
}
