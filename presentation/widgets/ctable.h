#pragma once

#include "presentation/reporttablerecords.h"

#include <QList>
#include <QObject>
#include <QString>

class CMainApp;
class QTableWidget;
class ReportTable;
struct AppSettings;
struct LoggerEntry;

// The report table (the "Data" page) and the statistics table of the selected loggers. What each
// section lists is decided by ReportTable without a widget; this class keeps the records that
// the exports and reports read after a fill, and copies the sections into the table widget.
class CTable : public QObject
{
    Q_OBJECT
public:
    // Statistics of one quantity over the selected loggers, set by the statistics table: the
    // highest maximum and the lowest minimum, their rows (-1 for none) and loggers.
    struct Statistics
    {
        QString texts[4];
        QString highestSerial;
        QString lowestSerial;
        double highest = -10000;
        double lowest = 10000;
        qint32 highestPosition = -1;
        qint32 lowestPosition = -1;
    };

    // The application's table: reads its logger list and settings.
    explicit CTable(CMainApp* app);
    // A table over a logger list and settings of the caller's own (tests, tools).
    CTable(const AppSettings* settings, const QList<LoggerEntry>* loggers, QObject* parent = nullptr);
    ~CTable() override;

    // Clears the table and the Data rows, builds one series per selected logger and the header
    // (columns, labels, widths). An empty selection or a first index of -1 leaves an empty table.
    void PrepareTable(QTableWidget* table, const QList<int>& selection);
    // Fills the sections that dataStatus lists below the header; PrepareTable runs first with
    // the same selection.
    void FillTable(QTableWidget* table, const QList<int>& selection);

    // The sections: each starts at startRow and returns the row where the next one starts.
    int AddConfigSection(QTableWidget* table, const QList<int>& selection, int startRow);
    int AddAlarmSection(QTableWidget* table, const QList<int>& selection, int startRow);
    int AddSummarySection(QTableWidget* table, const QList<int>& selection, int startRow);
    int AddDataSection(QTableWidget* table, const QList<int>& selection, int startRow);

    // The statistics table beside the graph: one row per selected logger with the maximum,
    // minimum, average and MKT of its first channel and the maximum, minimum and average of its
    // second. Nothing happens while the table is hidden by the settings; a logger without a
    // sample in view leaves the table as it was.
    void FillStatisticsTable(QTableWidget* table, const QList<int>& selection);

    // Degrees Celsius in the display unit of the settings.
    double ToDisplayTemp(double celsius) const;
    // Duration texts shared with the reports: "01d 01:01:01" / "01:02:05" of seconds x factor,
    // and "1d 01:01:01" with the day count unpadded.
    static QString Sec2DurationText(qint32 seconds, qint32 factor);
    static QString Sec2TripDurationText(qint64 seconds);

    const AppSettings& Settings() const { return *m_settings; }
    const QList<LoggerEntry>& Loggers() const { return *m_loggers; }

    CMainApp* m_app = nullptr;
    QList<DataSeries> m_series;
    QList<DataRow> m_dataRows;
    QList<SectionEntry> m_configEntries;
    QList<SectionEntry> m_summaryEntries;
    Statistics m_tempStatistics;
    Statistics m_humStatistics;
    QString m_tempUnit;
    QString m_humUnit = QStringLiteral("%");
    QString m_lightUnit = QStringLiteral("Lux");

private:
    const AppSettings* m_settings = nullptr;
    const QList<LoggerEntry>* m_loggers = nullptr;
};
