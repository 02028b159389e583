#include "loggers/cloggermodel.h"
#include "loggers/cp1lcd.h"
#include "loggers/cp1lcdri.h"

#include <QFile>

namespace {
// A logger PDF is a few hundred kilobytes; anything far larger is not one.
constexpr qint64 kMaxReportSize = 16 * 1024 * 1024;
} // namespace

QDateTime CLoggerModel::ReadPdfCreationTime(const QString& dataFilePath, const QString& label)
{
    const QString pdfPath = LoggerPdfPath(dataFilePath, true);
    if (pdfPath.isEmpty() || label.isEmpty())
        return QDateTime();
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxReportSize)
        return QDateTime();
    return ReadPdfCreationTime(file.readAll(), label);
}

QDateTime CLoggerModel::ReadPdfCreationTime(const QByteArray& pdf, const QString& label)
{
    if (label.isEmpty() || pdf.size() > kMaxReportSize)
        return QDateTime();
    const QString text = QString::fromUtf8(pdf);
    const qsizetype at = text.indexOf(label);
    if (at < 0)
        return QDateTime();
    const qsizetype colon = text.indexOf(QLatin1String(": "), at);
    if (colon < 0)
        return QDateTime();
    const qsizetype start = colon + 2;
    const qsizetype end = text.indexOf(QLatin1Char(')'), start);
    if (end < 0)
        return QDateTime();
    QString value = text.mid(start, end - start);
    // The logger writes a two-digit year.
    const qsizetype slash = value.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QDateTime();
    value.insert(slash + 1, QLatin1String("20"));
    QDateTime result = QDateTime::fromString(value, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (result.isValid())
        result.setTimeSpec(Qt::LocalTime);
    return result;
}

QDateTime Cp1Lcd::GetPdfCreationTime(const QString& dataFilePath)
{
    return ReadPdfCreationTime(dataFilePath, tr("File Created at:"));
}

QDateTime Cp1LcdRi::GetPdfCreationTime(const QString& dataFilePath)
{
    // These loggers always write the English label.
    return ReadPdfCreationTime(dataFilePath, QStringLiteral("File Created at:"));
}
