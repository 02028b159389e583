#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The yearly production log: one CSV row per production run, appended to
// "PemtoManagerAdmin_<yyyy>.csv" in the production folder.
namespace ProductionLog {

// What a row says about the logger and the run.
struct Row
{
    bool matched = false;     // the logger is of the device type produced: its header fields count
    QString name;             // header fields, only when matched
    QString serial;
    // The serial the run wrote into its logger: named also when the logger has gone.
    QString givenSerial;
    QString description;
    QString firmware;
    int vBatt = 0;            // hundredths of a volt
    bool configured = false;  // the run configures the logger from templatePath
    QString templatePath;
    bool turnOff = false;
    bool cleanCalibration = false;
    bool statementOfAccuracy = false;
    bool doubleCheck = false;
    QDateTime loggerTime;
    QString results;
    bool withDescription = false; // the extra last column
    QString description2;         // its text (prodDescription)
};

// The field separator of the CSV separator setting: 0 a tab, 2 ",", 3 a blank, else ";".
QString Separator(int csvSepIndex);
QString FileName(const QString& folder, int year);
// One field as a CSV field: quoted when it holds the separator, a quote or a line break; with
// guard (a field from outside) a leading "=", "+", "-" or "@" is kept from being read as a
// formula.
QString Field(const QString& text, const QString& separator, bool guard);
QStringList HeaderFields();
// The fifteen fields of a row (sixteen with the description column); Success follows the
// result text alone.
QStringList RowFields(const Row& row, const QDateTime& now, const QString& version);
// Appends the row (and the header to a new file) to the year's log; false, with the reason in
// error, when it could not be written, and then the log is as it was.
bool Append(const QString& folder, const Row& row, const QDateTime& now, const QString& version, int csvSepIndex,
            QString* error = nullptr);

// The Serial column of every row of a log's text, as Append wrote it (its separator read from
// the header row, quoted fields read back); empty for a text without the header row.
QStringList Serials(const QByteArray& log);
// A log larger than this is read no further: years of rows fit many times over.
constexpr qint64 MaxLogBytes = 64 * 1024 * 1024;

} // namespace ProductionLog
