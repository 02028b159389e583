#include "base/codecs.h"
#include "base/parsereach.h"
#include "loggers/models/cloggermodel.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/files/cpdftemplate.h"

#include <QFile>

namespace {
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

QDateTime CLoggerModel::ReadPdfCreationTime(const QString& dataFilePath, const QStringList& labels,
                                            const QList<QByteArray>& hexLabels)
{
    const QString pdfPath = LoggerPdfPath(dataFilePath, true);
    if (pdfPath.isEmpty() || (labels.isEmpty() && hexLabels.isEmpty()))
        return QDateTime();
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxPdfReportSize)
        return QDateTime();
    return ReadPdfCreationTime(file.readAll(), labels, hexLabels);
}

namespace {

// The text after the first of the labels, up to the end of its string; null when no label is found.
QString ValueAfterLatinLabel(const QByteArray& bytes, const QStringList& labels)
{
    // The template writer prints a label as Latin-1 with the PDF library's escapes ("\351"),
    // so the label is searched in that form among the file's bytes.
    for (const QString& label : labels) {
        const qsizetype at = label.isEmpty() ? -1 : bytes.indexOf(CPdfTemplate::EscapedLatin1(label));
        if (at < 0)
            continue;
        const qsizetype colon = bytes.indexOf(": ", at);
        if (colon < 0)
            return QString();
        const qsizetype start = colon + 2;
        const qsizetype end = bytes.indexOf(')', start);
        return end < 0 ? QString() : QString::fromLatin1(bytes.mid(start, end - start));
    }
    return QString();
}

QString ValueAfterHexLabel(const QByteArray& bytes, const QList<QByteArray>& hexLabels)
{
    const CPdfTemplate text(bytes, CPdfTemplate::Form::Hex);
    for (const QByteArray& label : hexLabels) {
        const qsizetype at = label.isEmpty() ? -1 : text.FindInHexString(label, 0);
        if (at < 0)
            continue;
        const qsizetype start = at + label.size();
        const qsizetype end = bytes.indexOf('>', start);
        if (end < 0 || (end - start) % 2 != 0)
            return QString();
        return Codecs::HexToText(QString::fromLatin1(bytes.mid(start, end - start))).trimmed();
    }
    return QString();
}

} // namespace

QDateTime CLoggerModel::ReadPdfCreationTime(const QByteArray& bytes, const QStringList& labels,
                                            const QList<QByteArray>& hexLabels)
{
    if (bytes.size() > MaxPdfReportSize)
        return QDateTime();
    QString value = ValueAfterLatinLabel(bytes, labels);
    if (value.isEmpty())
        value = ValueAfterHexLabel(bytes, hexLabels);
    // The logger writes a two-digit year.
    const qsizetype slash = value.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QDateTime();
    ParseReach::Enter(ParseReach::Reader::LoggerPdfTime);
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

bool Cp1Lcd::ReadOutTime(QDateTime* time) const
{
    *time = GetPdfCreationTime(m_dataFilePath);
    return true;
}

bool Cp1LcdRi::ReadOutTime(QDateTime* time) const
{
    *time = GetPdfCreationTime(m_dataFilePath);
    return true;
}

bool Cp1Ri::ReadOutTime(QDateTime* time) const
{
    *time = Cp1LcdRi::GetPdfCreationTime(m_dataFilePath);
    return true;
}

QDateTime Cp1LcdRi::GetPdfCreationTime(const QString& dataFilePath)
{
    // Also the reader of the p1Ri reports, whose templates print the label in their own context.
    // A template in the Chinese faces prints the heading and the label as one text in their
    // code page, or, untranslated, as Latin-1 codes.
    QList<QByteArray> hexLabels;
    const QByteArray gbk = CPdfTemplate::GbkHex(CPdfTemplate::ChineseHeading());
    if (!gbk.isEmpty())
        hexLabels << gbk;
    const QByteArray english = Codecs::TextToHex(QLatin1String(CPdfTemplate::kChineseHeading)).toLatin1();
    if (!hexLabels.contains(english))
        hexLabels << english;
    return ReadPdfCreationTime(dataFilePath,
                               PrintedLabels({ Cp1LcdRi::staticMetaObject.className(), Cp1Ri::staticMetaObject.className() }),
                               hexLabels);
}
