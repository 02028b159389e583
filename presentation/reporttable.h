#pragma once

#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "presentation/reportlogger.h"
#include "presentation/reportsheet.h"
#include "presentation/reporttablerecords.h"
#include "settings/settingsrules.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The report table without its widget: for a selection of open loggers it builds the column
// labels, the listed values of every logger, the merged Data rows, the section entries, and the
// sheets (texts, fonts, colours, spans) that the table class copies into its widget.
//
// The first selected logger decides the layout of a section (its rows, title span and label
// texts); every logger is read through its own model by its own model code, and its values sit
// in its own columns, right after the columns of the logger before it. A logger of a model the
// table does not list (p2) has no columns and empty texts.
class ReportTable
{
    // The table's texts are translated in the context of the table class.
    Q_DECLARE_TR_FUNCTIONS(CTable)

public:
    // Bits of the settings word dataStatus, under the names the table code reads them by.
    enum DataStatus : quint16 {
        ListConfig = SettingsRules::DataSpec,
        ListAlarms = SettingsRules::DataAlarms,
        ListSummary = SettingsRules::DataStats,
        ListData = SettingsRules::DataValues,
        ByRecordNumber = SettingsRules::DataSyncFirstRecord,
        NoColour = SettingsRules::DataColoursOff,
        TextColour = SettingsRules::DataColouredText,
        BackgroundColour = SettingsRules::DataColouredBackground,
    };

    // The placeholder of a logger that has no sample in a Data row.
    static const QString& Placeholder();

    // Selection indexes outside the logger list are left out.
    ReportTable(const AppSettings& settings, const QList<LoggerEntry>& records,
                const QList<int>& selection);

    int LoggerCount() const { return int(m_loggers.size()); }
    bool IsEmpty() const { return m_loggers.isEmpty(); }
    const ReportLogger& Logger(int j) const { return m_loggers.at(j); }
    const ReportLogger& First() const { return m_loggers.first(); }
    const ReportLogger& Last() const { return m_loggers.last(); }
    const AppSettings& Settings() const { return *m_settings; }

    QString TempUnit() const;
    double ToDisplayTemp(double celsius) const;

    // Columns: "#", "Elapsed", "Time", then each logger's value columns.
    int ColumnCount() const;
    int FirstColumn(int logger) const;
    // Channel labels of one logger (as many as its value columns).
    QStringList ChannelLabels(int logger) const;
    // One series per logger with its labels and no cells; the first carries the whole header.
    QList<DataSeries> Series() const;

    // Data section: the cells of every logger into its series (series built by Series() when
    // the count does not match), the rows lined up by time or by record number, and the sheet
    // of the listed rows.
    void CollectCells(QList<DataSeries>& series) const;
    QList<DataRow> MergeRows(const QList<DataSeries>& series) const;
    ReportSheet DataSheet(const QList<DataRow>& rows, int startRow) const;
    // The same in two steps, for a listing too long to hold as cells: the head (title, row
    // count, next row) and then every row cell handed to sink in turn.
    ReportSheet DataSheetHead(const QList<DataRow>& rows, int startRow) const;
    void DataCells(const QList<DataRow>& rows, int startRow,
                   const std::function<void(ReportSheet::Cell&&)>& sink) const;

    // What a fill of the table leaves for an export to write, worked out without the table's
    // widget (an export of many records off the window's thread): the series with their cells,
    // the Data rows when the section is listed, the Specification & Configuration entries, and
    // the entries of the Alarms or Summary section, whichever of them is listed last. A section
    // that is not listed leaves its list empty.
    struct ExportLists
    {
        QList<DataSeries> series;
        QList<DataRow> dataRows;
        QList<SectionEntry> configEntries;
        QList<SectionEntry> summaryEntries;
    };
    ExportLists Lists() const;

    // Specification & Configuration section.
    QList<SectionEntry> ConfigEntries() const;
    ReportSheet ConfigSheet(const QList<SectionEntry>& entries, int startRow) const;

    // Alarms section: sixteen entries (four per level) of the first logger's model, none for a
    // model the table does not list.
    QList<SectionEntry> AlarmEntries() const;
    ReportSheet AlarmSheet(const QList<SectionEntry>& entries, int startRow) const;

    // Summary / Statistics section: 14 entries (p1Lcd), 15 (p1LcdRi, p1Ri), 18 (box logger).
    QList<SectionEntry> SummaryEntries() const;
    ReportSheet SummarySheet(const QList<SectionEntry>& entries, int startRow) const;

    // The statistics table beside the graph: one row per selected logger.
    struct StatisticsExtremes
    {
        double highest = -10000;
        double lowest = 10000;
        qint32 highestRow = -1;
        qint32 lowestRow = -1;
        QString highestSerial;
        QString lowestSerial;
    };
    struct StatisticsSheet
    {
        // False only for an empty selection: the widget stays as it was. A logger with no
        // reading in view has a row with empty cells.
        bool rebuilt = false;
        QList<SectionEntry> entries; // maximum, minimum, average, MKT
        QStringList captions;        // the eight column captions
        QStringList serials;         // column 0, one per row
        QList<ReportSheet::Cell> cells;
        StatisticsExtremes first;
        StatisticsExtremes second;
    };
    StatisticsSheet Statistics() const;
    // The words of the statistics column heads, in the interface language; the unit follows.
    enum class StatisticsWord { Maximum, Minimum, Average, Mkt, MaximumHumidity, MinimumHumidity, AverageHumidity };
    static QString StatisticsHead(StatisticsWord word, const QString& unit);

    // seconds x factor as "01d 01:01:01" (two-digit days) or "01:02:05"; 64-bit product.
    static QString Sec2DurationText(qint32 seconds, qint32 factor);
    // The same without a factor and with the day count unpadded: "1d 01:01:01".
    static QString Sec2TripDurationText(qint64 seconds);
    // Recording length: "000d 01h40m00s", at least three day digits.
    static QString RecordingDurationText(qint64 seconds);
    // Time-zone byte: "+5:00", "-5:30", with " Daylight" for daylight saving.
    static QString ZoneText(quint8 zone);
    // The recording's duration from its first to its last sample, and the samples within
    // specification (all but those above H and below L, less one: the time between samples),
    // never below 0; the table and the summary reports show both.
    static qint64 TripSeconds(qint64 samples, qint64 interval);
    static qint64 WithinSpecSamples(qint64 samples, qint64 aboveH, qint64 belowL);
    // Battery voltage and level by model, as the table and the summary reports show it:
    // "2.70V - 50%".
    static QString BatteryText(int modelCode, quint16 hundredthsOfVolt);
    // Trips left of a trip limit, as the table and the reports show them: the limit less the
    // trips made, or "Multiple" for a logger without a limit (0xFFFF).
    static QString TripsRemainingText(quint16 tripLimit, quint16 tripNumber);

private:
    enum class ConfigRow;
    struct ValueRule;

    QString UnitLabel(QString label) const;
    QString ConfigValue(ConfigRow row, const ReportLogger& logger) const;
    QString ConfigValue2(ConfigRow row, const ReportLogger& logger) const;
    QString RecordingDuration(const ReportLogger& logger) const;
    QString TemperatureRangeText(const ReportLogger& logger) const;
    QList<ConfigRow> ConfigRows() const;
    void CollectLogger(int logger, DataSeries& series) const;
    QString ValueText(const ValueRule& rule, double value, int sample, QColor* colour) const;
    struct AlarmCells;
    QString TempText(qint16 hundredths) const;
    QString SummaryValue(int row, const ReportLogger& logger, const ReportLogger::Figures& first) const;
    QString SummaryValue2(int row, const ReportLogger& logger, const ReportLogger::Figures& second) const;
    void StatisticsTexts(int logger, QString texts[4], QString texts2[3]) const;

    const AppSettings* m_settings;
    QList<ReportLogger> m_loggers;
};
