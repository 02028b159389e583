#pragma once

#include "loggers/headers/channelconfigblock.h"
#include "presentation/reportlogger.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct DataCell;
struct DataSeries;

// The rows and value texts that the summary reports of every logger family draw into their
// boxes. Each row is one string of cells separated by "|" as the text table reads it; a cell may
// start with the table's "[R]"/"[B]" marks. Texts are translated in the context of the PDF writer.
class ReportRows
{
    Q_DECLARE_TR_FUNCTIONS(CPdf)

public:
    // "label\t\t|\tvalue": the label in the first column, the value at the first column stop.
    static QString Row(const QString& label, const QString& value);
    // Label, value, label, value of the four-column statistics box.
    static QString Row4(const QString& label1, const QString& value1, const QString& label2,
                        const QString& value2);

    // Time-zone byte (bits 4-7 hours, bit 2 negative, bits 0-1 quarter hours, bit 3 daylight
    // saving) as the summary shows it: "GMT:+530 ", "GMT:-9 ", "GMT:+530 DST ".
    static QString ZoneText(quint8 zone);

    // Status word of header byte 8 (the last matching bit wins: ready, in start delay,
    // recording, stopped), start and stop cause of byte 10.
    static QString StatusText(quint8 statusByte);
    static QString StartCauseText(quint8 causeByte);
    static QString StopCauseText(quint8 statusByte, quint8 causeByte);

    // Calibration due date of the day, month and year - 2000 bytes: "yyyy/MM/dd" in Japanese
    // (language 9), "dd/MM/yyyy" otherwise. Due when it is today or earlier or not a date.
    struct DueDate
    {
        QString text;
        bool due = true;
    };
    static DueDate CalibrationDue(quint8 day, quint8 month, quint8 year, int language, const QDate& today);
    // The statistics pair of the due date: both cells marked red and bold when it is due.
    static QString CalibrationDueRow(const QString& leftLabel, const QString& leftValue,
                                     const DueDate& due, int leftSeparator = 1);

    // The configuring user's date bytes as "%02d/%02d/%02d"; empty when any of them is 0xFF.
    static QString ConfigDateText(qint8 first, qint8 second, qint8 third);

    // Trips left before the limit; negative when the logger has made more than its limit.

    // Path segments of the calibration document the report links to, below the maker's server.
    // A logger with an accuracy statement links to the general statement of its family; the plain
    // models named in ownStatementNames, from production code 0x87 on ("LS" serials), to a
    // statement of their own in the folder of their production year.
    static QStringList CalibrationDocument(const QString& serial, const QString& deviceName,
                                           bool accuracyStatement, const QString& generalStatement,
                                           const QStringList& ownStatementNames);

    // The alarms box: a bold heading and one row per level EH, H, L, EL of the channel block:
    // level, consecutive and total delay (counts x interval, in 64 bits) and the time out of
    // specification of the recording's span (ReportLogger::Span::Beyond; counts x interval
    // without one), or "not set".
    static QStringList AlarmRows(ConstChannelConfigBlock channel, quint32 interval, bool celsius,
                                 const ReportLogger::Span* span = nullptr);
    // The same for a humidity channel too ("Hum." heading, levels "+45.00%"), with the heading's
    // wider separators of the two-channel reports when spacedHeading is set.
    static QStringList AlarmRows(ConstChannelConfigBlock channel, quint32 interval, bool celsius,
                                 bool humidity, bool spacedHeading, const ReportLogger::Span* span = nullptr);
    // The logger templates' form: the level labels given, and the placeholder in the last cell of
    // every level, set or not (a humidity channel as in AlarmRows).
    static QStringList AlarmRowsWith(ConstChannelConfigBlock channel, quint32 interval, bool celsius,
                                     const QStringList& labels, const QString& placeholder, bool humidity = false);

    // "Trip Duration:" (from the first to the last sample) and "Time within Spec:" texts of a
    // recording's span (ReportTable::WithinSpecSamples: the real readings of the channel less
    // those above H and below L, less one, each for the spacing of the samples), in 64 bits;
    // both empty without samples. "Started Time:" and "Stopped Time:": its first and last
    // sample in the format given.
    static QString TripDurationText(const ReportLogger::Span& span);
    static QString WithinSpecText(const ReportLogger::Span& span, qint64 readings, ConstChannelConfigBlock channel);
    static QString SampleTimeText(const QDateTime& time, const QString& format);
    // A statistic of the statistics box ("+21.37" and the unit), empty without a reading.
    static QString FigureText(bool present, double value, const QString& unit);

    // A sample time in the listing's format ("dd/MM/yyyy hh:mm:ss" unless another is given).
    static QString ListingTime(const QDateTime& time, const QString& format = QString());
    // One listing line "%05d\t|\telapsed\t|\ttime\t|\tvalue\t|\tRRGGBB", with a second value
    // and colour appended ("\t|\tvalue2\t|\tRRGGBB") when second is given.
    static QString ListingLine(int index, const DataCell& row, const DataCell* second = nullptr,
                               const QString& dateFormat = QString());
    // The listing line of record index of a series in the month-first format, the second
    // channel's value appended when twoValues; empty for an index outside the series.
    static QString SeriesListingLine(const DataSeries& series, int index, bool twoValues);
    // The same line without colours: "%05d\t|\telapsed\t|\ttime\t|\tvalue\t|\tvalue2" (the box
    // loggers' listing, internal and external sensor).
    static QString PlainListingLine(int index, const DataCell& row, const DataCell& second);
    // The cells of that line as the PDF library takes them: Latin-1 bytes, trimmed, handed to
    // add one by one (a listing draws hundreds of thousands; no line is joined and split again).
    static void PlainListingCells(int index, const DataCell& row, const DataCell& second,
                                  const std::function<void(const char* bytes, int length)>& add);
    // Sample times of the two-channel listings, with English month abbreviations whatever the
    // locale; written by hand like the usual format.
    static QString MonthListingFormat();

    // Column heading of the listings: " #    Elapsed         Time      T°C", °F when not celsius.
    static QString ListingHeading(bool celsius);
    // The same with the given value columns after "Time" ("°C" in them becomes "°F").
    static QString ListingHeading(bool celsius, const QString& valueColumns);
    // The two-channel listings' heading: narrow (" #   Elapsed       Time", Dutch), and
    // "  T°C" appended for a second temperature column, else "  %RH" for a humidity column.
    static QString ListingHeading(bool celsius, bool narrow, bool humidity, bool secondTemperature = false);
    // The line at the foot of every listing page: "name #serial Description:text\t\tFile
    // Created at:time", the time in the given format (C locale).
    static QString ListingPageLine(const QString& deviceName, const QString& serial,
                                   const QString& description, const QString& timeFormat);
    // The box loggers' page line, with the external sensor's serial: "name#serial Sensor
    // Serial:#sensor Description:text\t\tFile Created at:dd/MM/yy hh:mm:ss".
    static QString SensorListingPageLine(const QString& deviceName, const QString& serial,
                                         const QString& sensorSerial, const QString& description);
    // The box loggers' heading: " #    Elapsed         Time     iT°C  eT°C", °F when not celsius.
    static QString SensorListingHeading(bool celsius);

    // Rows of the two-channel reports, whose label and value cells are parted by separators of
    // one to five tabs before the "|" (the text table trims them; the stored strings keep them).
    static QString Separator(int tabs);
    static QString SpacedRow(const QString& label, int tabs, const QString& value);
    // label1 S(first) value1 S1 label2 S(second) value2.
    static QString SpacedRow4(const QString& label1, int first, const QString& value1,
                              const QString& label2, int second, const QString& value2);

    // "%d.%02d" of the firmware version with its revision letter; a letter that was never
    // written (0 or erased) adds nothing rather than a control byte.
    static QString FirmwareText(int major, int minor, char letter);
    // "Temp. Range:" value: "-40 to +80°C" in the unit shown (whole degrees).
    static QString RangeText(int minCelsius, int maxCelsius, bool celsius);
    // "Memory Used:" value: "3% 1000/32000" (0% without a capacity).
    static QString MemoryText(qint64 count, quint16 capacity);
    // F0 in minutes: "+10.0000 min" of 600 s.
    static QString F0Text(double seconds);
    // An accuracy sentence of the closing lines (a source text), translated or in English, with
    // " File Created by:" and the program's name when createdBy is set; every model word
    // ("p1Lcd" unless another is given) in it becomes the device name.
    static QString AccuracySentence(const char* sentence, const QString& deviceName, bool createdBy,
                                    bool translated, const QString& modelWord = QStringLiteral("p1Lcd"));
};
