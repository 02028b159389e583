// The report table's TXT and CSV export.
#include "presentation/reportexport.h"

#include "base/cclock.h"
#include "platform/cfilewriter.h"

#include <QCoreApplication>

namespace {
QString SeparatorFor(int sepIndex)
{
    switch (sepIndex) {
    case 0: return QStringLiteral("\t");
    case 2: return QStringLiteral(",");
    case 3: return QStringLiteral(" ");
    default: return QStringLiteral(";");
    }
}

QString ElapsedText(const QDateTime& elapsed)
{
    // Whole days since the table's base date, so a recording longer than a year keeps counting.
    const qint64 days = ReportTime::ElapsedBase().date().daysTo(elapsed.date());
    return QStringLiteral("%1 %2").arg(days, 3, 10, QLatin1Char('0')).arg(elapsed.time().toString(QStringLiteral("hh:mm:ss")));
}

// The text of logger j's second column in a row, or null when the logger has none.
const QString* SecondValue(const DataRow& row, const QList<DataSeries>& series, int j)
{
    const int group = j < series.size() ? series.at(j).secondGroup : 0;
    const QStringList* texts = group == 1 ? &row.texts1 : group == 2 ? &row.texts2 : nullptr;
    return texts && j < texts->size() ? &texts->at(j) : nullptr;
}

// Writes one block of text, the decimal mark applied, as Latin-1.
bool WriteBlock(CFileWriter::Staged& file, QString text, bool commaDecimal)
{
    if (commaDecimal)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return file.Write(text.toLatin1());
}
} // namespace

bool ReportExport::ExportText(const QString& path, const QList<int>& selection, const QList<DataSeries>& series,
                              const QList<DataRow>& rows, const QList<SectionEntry>& entries, int sepIndex,
                              int decIndex, QString* error)
{
    CFileWriter::Staged file(path);
    const bool csv = path.contains(QLatin1String(".csv"));
    const bool txt = path.contains(QLatin1String(".txt"));
    QString s = csv ? SeparatorFor(sepIndex) : QStringLiteral("\t");
    const bool commaDecimal = csv && decIndex == 1;
    // A comma as both separator and decimal mark would make the columns unreadable.
    if (commaDecimal && s == QLatin1String(","))
        s = QStringLiteral(";");
    const bool several = selection.size() > 1;
    const QString crlf = QStringLiteral("\r\n");

    QString head = QStringLiteral("File Created at:\t")
        + CClock::Now().toString(QStringLiteral("dd/MM/yy hh:mm:ss")) + crlf;
    // The heading lines need the entries of this very export; a shorter list gives none.
    if (selection.size() == 1 && entries.size() >= 5) {
        for (const int i : { 0, 1, 4 })
            head += entries.at(i).label + s + entries.at(i).values.value(0) + crlf;
    }
    if (rows.isEmpty()) {
        head += QStringLiteral("No data...");
    } else {
        const QString time = QCoreApplication::translate("CTable", "Time");
        const QString date = QCoreApplication::translate("CFile", "Date");
        const QStringList& labels = rows.first().labels;
        for (int c = 0; c < labels.size(); ++c) {
            if (labels.at(c) == time)
                head += date + s + (txt ? s : QString());
            head += labels.at(c) + s;
            if (txt && (c == 1 || c == 2))
                head += s;
        }
    }
    head += crlf;
    bool ok = WriteBlock(file, head, commaDecimal);

    QString line;
    for (qsizetype n = 0; ok && n < rows.size(); ++n) {
        const DataRow& row = rows.at(n);
        line = QString::number(n + 1) + s + ElapsedText(row.elapsed) + s
            + row.time.toString(QStringLiteral("dd/MM/yyyy")) + s
            + row.time.toString(QStringLiteral("hh:mm:ss")) + s;
        for (int j = 0; j < row.texts0.size(); ++j) {
            line += row.texts0.at(j) + s;
            if (txt && several)
                line += s;
            if (const QString* second = SecondValue(row, series, j)) {
                // The unit follows a humidity only (not a temperature or a light count).
                if (txt)
                    line += s + *second + (j < series.size() ? series.at(j).secondUnit : QString());
                else
                    line += *second + s;
                if (txt && several)
                    line += s;
            }
        }
        line += crlf;
        ok = WriteBlock(file, line, commaDecimal);
    }
    if (ok && file.Commit())
        return true;
    if (error)
        *error = file.ErrorString();
    return false;
}
