/*
 * Turns serials and file names into links to documents, and lets a link be opened only if it leads
 * back to the configured document base. The functions that name a document return path segments
 * and a text; Url joins the segments to the base, and Anchor wraps the result in HTML. When such a
 * link is activated, its address comes back as plain text, so Open tests it against the base again
 * before it goes to CUrlOpener. The base is asked for at each call and nothing is kept between
 * calls.
 */
#include "loggers/documentlinks.h"

#include "settings/cappconfig.h"
#include "loggers/creportlink.h"
#include "platform/curlopener.h"

#include <QCoreApplication>
#include <QDebug>

namespace DocumentLinks {

namespace {
const QString kRoot = QStringLiteral("Pemto");
const QString kCalCert = QStringLiteral("calCert");

// Value of the hexadecimal digit c; -1 when it is none.
int HexDigit(QChar c)
{
    bool ok = false;
    const int value = QString(c).toInt(&ok, 16);
    return ok ? value : -1;
}

// The base path without its trailing slashes, so segments follow it with one slash.
QString BasePath(const QUrl& base)
{
    // Fully encoded, as IsDocumentUrl takes the path it compares with this one. "/docs//" becomes
    // "/docs", and "/" becomes empty.
    QString path = base.path(QUrl::FullyEncoded);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}
} // namespace

QUrl Url(const DocumentLink& link)
{
    if (link.path.isEmpty())
        return {};
    return CReportLink::Document(CAppConfig::DocumentBase(), link.path);
}

QString Anchor(const DocumentLink& link)
{
    const QUrl url = Url(link);
    const QString text = link.text.toHtmlEscaped();
    if (url.isEmpty())
        return text;
    // Both values go in with one arg call: a second call would take an encoded "%2F" in the
    // address for the place of the text.
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), text);
}

bool IsDocumentUrl(const QUrl& url)
{
    const QUrl base = CAppConfig::DocumentBase();
    if (base.isEmpty() || !url.isValid() || url.scheme() != QLatin1String("https"))
        return false;
    if (url.host().compare(base.host(), Qt::CaseInsensitive) != 0 || url.port(443) != base.port(443)
        || !url.userInfo().isEmpty())
        return false;
    const QString path = url.path(QUrl::FullyEncoded);
    // The added slash keeps a neighbour out: with the base "/docs", "/docs2/a.pdf" is refused.
    if (!path.startsWith(BasePath(base) + QLatin1Char('/')))
        return false;
    // No segment may step out of the document folder, however it is encoded.
    for (const QString& segment : path.split(QLatin1Char('/'))) {
        const QString decoded = QUrl::fromPercentEncoding(segment.toLatin1());
        if (decoded == QLatin1String(".") || decoded == QLatin1String(".."))
            return false;
    }
    return true;
}

bool Open(const QString& link)
{
    // Strict parsing makes a malformed link an invalid address, which IsDocumentUrl refuses,
    // instead of repairing it.
    const QUrl url(link, QUrl::StrictMode);
    if (!IsDocumentUrl(url)) {
        qDebug() << "Document link refused:" << url.toString(QUrl::FullyEncoded);
        return false;
    }
    return CUrlOpener::Open(url);
}

int SerialNumberCode(const QString& serial)
{
    if (serial.size() < 4)
        return 0;
    const int high = HexDigit(serial.at(2));
    const int low = HexDigit(serial.at(3));
    // "00A3" gives 10 * 16 + 3 = 163. One bad digit makes the whole code 0, the same result as
    // "00".
    return high < 0 || low < 0 ? 0 : high * 16 + low;
}

int ProductionYear(const QString& serial)
{
    const int digit = serial.size() > 2 ? HexDigit(serial.at(2)) : -1;
    return 2010 + (digit < 0 ? 0 : digit);
}

int QualityReportYear(const QString& serial)
{
    const QChar c = serial.size() > 2 ? serial.at(2) : QChar();
    if (c == QLatin1Char('9'))
        return 2019;
    // Only capitals count here, while HexDigit takes both cases. "C" gives 2020 + 2 = 2022.
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return 2020 + (c.unicode() - 'A');
    return 2018;
}

DocumentLink CalibrationReport(const QString& serial)
{
    return { { kRoot, kCalCert, QStringLiteral("CalCert_%1_Latest.pdf").arg(serial) },
             QCoreApplication::translate("DocumentLinks", "Calibration Report") };
}

DocumentLink GeneralStatement(const QString& fileName)
{
    return { { kRoot, kCalCert, fileName }, QCoreApplication::translate("DocumentLinks", "Statement of Accuracy") };
}

DocumentLink OwnStatement(const QString& serial)
{
    return { { kRoot, QString::number(ProductionYear(serial)),
               QStringLiteral("PemtoStatementOfAccuracy_%1.pdf").arg(serial) },
             QCoreApplication::translate("DocumentLinks", "Statement of Accuracy") };
}

DocumentLink QualityReport(const QString& serial)
{
    // The folder can differ from that of OwnStatement: a "5" at index 2 gives 2018 here and 2015
    // there.
    return { { kRoot, QString::number(QualityReportYear(serial)),
               QStringLiteral("QualityReport_%1.pdf").arg(serial) },
             QCoreApplication::translate("DocumentLinks", "Quality Report") };
}

} // namespace DocumentLinks
