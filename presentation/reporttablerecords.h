#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Records of the report table. They carry no widget: the text export and the PDF reports read
// them after the table was filled, as the table itself was drawn from them.
//
// Elapsed times are UTC date-times counted from 2000-01-01 00:00:00 (ElapsedBase()), so that a
// day count taken from them never meets a daylight-saving shift or a year boundary.

// One listed value of one channel of one logger.
struct DataCell
{
    QDateTime time;        // of the sample
    QDateTime elapsed;     // since the logger's first sample, from ElapsedBase()
    QStringList texts;     // the value text
    QStringList texts2;    // unused, always empty
    QList<QColor> colours; // the alarm colour of the value, black when none applies
    qint64 value = 0;      // unused, always 0
};

// One selected logger of the report table.
struct DataSeries
{
    // Column labels: "#", "Elapsed", "Time" and this logger's channel labels. The first series
    // also carries the channel labels of every later logger: the header of the whole table.
    QStringList labels;
    QList<DataCell> channel0; // first channel
    QList<DataCell> channel1; // humidity, or the second sensor of a high-temperature p1Ri
    QList<DataCell> channel2; // light of a p1LcdRi
    QList<DataCell> channel3; // external temperature of a box logger
    // Value columns of this logger in the table: 0 (a model the table does not list), 1 or 2.
    int columns = 0;
    // Which list holds the second column: 1 (channel1 or channel3, in texts1) or 2 (channel2,
    // in texts2); 0 without a second column.
    int secondGroup = 0;
    // The unit a text export writes after a second-column value: "%" after a humidity, nothing
    // after a temperature or a light count.
    QString secondUnit;
};

// One row of the Data section after the selected loggers were lined up.
struct DataRow
{
    QStringList labels; // only the first row: the header of the table, for the export
    QDateTime time;
    QDateTime elapsed;
    // One text per selected logger each, in selection order: texts0 its first column; texts1
    // and texts2 its second column (see DataSeries::secondGroup), empty for a logger that has no
    // such column, so a text never moves under another logger.
    QStringList texts0;
    QStringList texts1;
    QStringList texts2;
    QList<QColor> colours0; // per logger, of texts0
    QList<QColor> colours1; // per logger, of its second column (texts1 or texts2)
};

// One label row of the Specification & Configuration, Alarms or Summary section.
struct SectionEntry
{
    QString label;
    QStringList values;  // one text per selected logger, first channel
    QStringList values2; // one text per selected logger, second channel, where the row has one
    // Filled by the Alarms section only.
    QList<qint32> alarmWords0;
    QList<qint32> alarmWords1;
    QList<qint32> alarmWords2;
    quint64 colourBits = 0;
};

namespace ReportTime {
// 2000-01-01 00:00:00 UTC: where every elapsed date-time counts from.
inline QDateTime ElapsedBase()
{
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
}
} // namespace ReportTime
