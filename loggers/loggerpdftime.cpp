#include "loggers/cloggermodel.h"
#include "loggers/cp1lcd.h"
#include "loggers/cp1lcdri.h"
#include "loggers/cp1ri.h"
#include "loggers/cpdftemplate.h"

#include <QFile>

namespace {
// A logger PDF is a few hundred kilobytes; anything far larger is not one.
constexpr qint64 kMaxReportSize = 16 * 1024 * 1024;
constexpr char kLabel[] = "File Created at:";

// The label as a template of the model prints it in the interface language, then in English: a
// report made while another language was chosen still reads.
QStringList PrintedLabels(std::initializer_list<const char*> contexts)
{
    QStringList labels;
    for (const char* context : contexts) {
        const QString label = CPdfTemplate::SearchedLabel(context, kLabel);
        if (!labels.contains(label))
            labels << label;
    }
    if (!labels.contains(QLatin1String(kLabel)))
        labels << QLatin1String(kLabel);
    return labels;
}
} // namespace

QDateTime CLoggerModel::ReadPdfCreationTime(const QString& dataFilePath, const QStringList& labels)
{
    const QString pdfPath = LoggerPdfPath(dataFilePath, true);
    if (pdfPath.isEmpty() || labels.isEmpty())
        return QDateTime();
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxReportSize)
        return QDateTime();
    const QByteArray bytes = file.readAll();
    // The template writer prints a label as Latin-1 with the PDF library's escapes ("\351"),
    // so the label is searched in that form among the file's bytes.
    qsizetype at = -1;
    for (const QString& label : labels) {
        at = label.isEmpty() ? -1 : bytes.indexOf(CPdfTemplate::EscapedLatin1(label));
        if (at >= 0)
            break;
    }
    if (at < 0)
        return QDateTime();
    const qsizetype colon = bytes.indexOf(": ", at);
    if (colon < 0)
        return QDateTime();
    const qsizetype start = colon + 2;
    const qsizetype end = bytes.indexOf(')', start);
    if (end < 0)
        return QDateTime();
    QString value = QString::fromLatin1(bytes.mid(start, end - start));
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
    return ReadPdfCreationTime(dataFilePath, PrintedLabels({ Cp1Lcd::staticMetaObject.className() }));
}

QDateTime Cp1LcdRi::GetPdfCreationTime(const QString& dataFilePath)
{
    // Also the reader of the p1Ri reports, whose templates print the label in their own context.
    return ReadPdfCreationTime(dataFilePath, PrintedLabels({ Cp1LcdRi::staticMetaObject.className(),
                                                             Cp1Ri::staticMetaObject.className() }));
}
