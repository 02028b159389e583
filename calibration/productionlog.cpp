/*
 * Formats the production log's rows as CSV, appends them to the file of the year and reads the
 * serials back out of such a file. Append ties the parts together: RowFields gives the texts in
 * column order, Field quotes them for the chosen separator, and a new file gets HeaderFields in
 * front. Serials goes the other way and learns the separator from the header row, so a log can be
 * read whatever the CSV setting is now. The column order in HeaderFields, RowFields, the list of
 * outside columns in Append and the serial column in Serials must therefore change together.
 */
#include "calibration/productionlog.h"

#include "settings/cfile.h"

#include <QFileInfo>

namespace ProductionLog {

namespace {
// Holds a blank between time and date, so with the blank as separator Field quotes the date and
// the serial still lands in the third column.
const QString kTimeFormat = QStringLiteral("hh:mm:ss dd/MM/yyyy");
const QString kNewLine = QStringLiteral("\r\n");

QString YesOrDash(bool on)
{
    return on ? QStringLiteral("Yes") : QStringLiteral("-");
}
} // namespace

QString Separator(int csvSepIndex)
{
    // Setting 1 and any value out of range fall to the semicolon.
    switch (csvSepIndex) {
    case 0: return QStringLiteral("\t");
    case 2: return QStringLiteral(",");
    case 3: return QStringLiteral(" ");
    default: return QStringLiteral(";");
    }
}

QString FileName(const QString& folder, int year)
{
    return folder + QLatin1Char('/') + QStringLiteral("PemtoManagerAdmin_%1.csv").arg(year, 4, 10, QLatin1Char('0'));
}

QString Field(const QString& text, const QString& separator, bool guard)
{
    QString field = text;
    // The apostrophe goes in before the quoting, so it ends up inside the quotes. With ";" as
    // separator and guard on, =A;"B" becomes "'=A;""B""".
    if (guard && !field.isEmpty() && QStringLiteral("=+-@").contains(field.at(0)))
        field.prepend(QLatin1Char('\''));
    if (field.contains(separator) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\n'))
        || field.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the outer pair is added; the other order would double
        // the outer pair too.
        field.replace(QLatin1String("\""), QLatin1String("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

QStringList HeaderFields()
{
    // Serials finds the separator between the first two names, so these must need no quoting and
    // stay in front.
    return { QStringLiteral("Date"), QStringLiteral("Name"), QStringLiteral("Serial"), QStringLiteral("Description"),
             QStringLiteral("Firmware"), QStringLiteral("Template"), QStringLiteral("Turn OFF"),
             QStringLiteral("Clean Cal."), QStringLiteral("Statement of Accuracy"), QStringLiteral("Double Check"),
             QStringLiteral("Logger Time"), QStringLiteral("Results"), QStringLiteral("vBatt"),
             QStringLiteral("ManagerVersion"), QStringLiteral("Success") };
}

QStringList RowFields(const Row& row, const QDateTime& now, const QString& version)
{
    QString results = row.results;
    // Commas in the result become blanks, so the text needs no quoting for them when the comma is
    // the separator.
    results.replace(QLatin1Char(','), QLatin1Char(' '));
    QStringList fields;
    fields << now.toString(kTimeFormat);
    // A logger of another type still fills every column, so the row lines up with the header.
    const QString serial = !row.givenSerial.isEmpty() ? row.givenSerial : row.matched ? row.serial : QString();
    fields << (row.matched ? row.name : QString()) << serial
           << (row.matched ? row.description : QString()) << (row.matched ? row.firmware : QString());
    fields << (row.configured ? row.templatePath : QStringLiteral("Configuration not set"));
    fields << YesOrDash(row.turnOff) << YesOrDash(row.cleanCalibration) << YesOrDash(row.statementOfAccuracy)
           << YesOrDash(row.doubleCheck);
    fields << (row.loggerTime.isValid() ? row.loggerTime.toString(kTimeFormat) : QString());
    fields << results;
    // The header holds hundredths of a volt: 361 is written as 3.61.
    fields << (row.matched ? QString::asprintf("%3.2f", row.vBatt / 100.0) : QString());
    fields << version;
    // The run's own result decides, not a name or path that happens to hold the word.
    fields << (results.contains(QLatin1String("ERROR")) ? QStringLiteral("ERROR") : QStringLiteral("YES"));
    // This field has index 15, one past the last header name, so it has to stay at the end of the
    // row.
    if (row.withDescription)
        fields << row.description2;
    return fields;
}

bool Append(const QString& folder, const Row& row, const QDateTime& now, const QString& version, int csvSepIndex,
            QString* error)
{
    const QString separator = Separator(csvSepIndex);
    const QString path = FileName(folder, now.date().year());
    // A new log gets its header in the same append as its first row: either both are there or
    // neither.
    QString text;
    if (!QFileInfo::exists(path)) {
        QStringList header = HeaderFields();
        for (QString& name : header)
            name = Field(name, separator, false);
        text = header.join(separator) + kNewLine;
    }
    QStringList fields = RowFields(row, now, version);
    // Name, serial, description, template path and the description column come from outside.
    static const QList<int> outside = { 1, 2, 3, 5, 15 };
    for (int i = 0; i < fields.size(); ++i)
        fields[i] = Field(fields.at(i), separator, outside.contains(i));
    return CFile::AppendTextToFile(path, text + fields.join(separator) + kNewLine, error);
}

QStringList Serials(const QByteArray& log)
{
    // The header row is handled apart from the others: only its first two names are looked at, and
    // parsing starts behind its line break.
    const QString text = QString::fromUtf8(log);
    const qsizetype headerEnd = text.indexOf(QLatin1Char('\n'));
    const QString header = text.left(headerEnd).remove(QLatin1Char('\r'));
    const QString first = HeaderFields().at(0);
    const qsizetype second = header.indexOf(HeaderFields().at(1), first.size());
    // Without a line break, left(-1) gave the whole text, so headerEnd is tested here before any
    // row is read. A second name that is missing (-1) or directly behind the first leaves no
    // separator and ends the search too.
    if (headerEnd < 0 || !header.startsWith(first) || second <= first.size())
        return {};
    // For "Date;Name" the first name is 4 long and the second starts at 5, so mid(4, 1) gives ";".
    const QString separator = header.mid(first.size(), second - first.size());
    constexpr int kSerialColumn = 2;

    QStringList serials;
    QStringList fields;
    QString field;
    bool quoted = false;
    const auto endRow = [&]() {
        fields << field;
        // A row with fewer than three fields or an empty serial adds nothing, as when a run ended
        // without a matching logger or a written serial.
        if (fields.size() > kSerialColumn && !fields.at(kSerialColumn).isEmpty())
            serials << fields.at(kSerialColumn);
        fields.clear();
        field.clear();
    };
    for (qsizetype i = headerEnd + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Two quotes inside a quoted field stand for one; the extra step skips the second,
            // which would otherwise close the field.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.isEmpty()) {
            // A quote opens a quoted field only while the field is still empty; further in it is
            // an ordinary character. Inside the quotes separators and line breaks belong to the
            // text.
            quoted = true;
        } else if (QStringView(text).mid(i).startsWith(separator)) {
            fields << field;
            field.clear();
            // The loop's own increment makes the last step, so a separator of one character adds
            // nothing here.
            i += separator.size() - 1;
        } else if (c == QLatin1Char('\n')) {
            endRow();
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    // A last row without a line break still counts; after a final line break both are empty and no
    // extra row is made.
    if (!field.isEmpty() || !fields.isEmpty())
        endRow();
    return serials;
}

} // namespace ProductionLog
