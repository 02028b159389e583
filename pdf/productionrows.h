#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct LoggerEntry;

// The texts of the production documents (heat-treatment protocol, quality report, statements of
// accuracy), built apart from the drawing so that what the documents claim can be checked as
// strings. Labels of the configuration table are translated in the context of the PDF writer;
// the statements are English whatever the interface language.
class ProductionRows
{
    Q_DECLARE_TR_FUNCTIONS(CPdf)

public:
    // "Specification & Configuration" rows of a p1Lcd (17), p1LcdRi (18) or p1Ri (16) record,
    // read from its model's header; none for any other model.
    static QStringList ConfigurationRows(const LoggerEntry& record, bool celsius, int language);
    // Battery level, linear from the model's empty mark (2.60 V; 2.30 V for the p1LcdRi) up to
    // 3.00 V: "2.65V -  12%".
    static QString BatteryText(quint16 hundredthsOfVolt, quint16 modelCode);

    // The production log's row split into its columns at ",", with quoted fields (as the log
    // writes a field that holds the separator) read whole.
    static QStringList LogColumns(const QString& record);
    // Result rows of the quality report from one production-log row: test date and time,
    // template, the run's options and the checks, the measured values (humidity only for a
    // logger with more than one channel). None when the row has fewer than 13 columns.
    static QStringList QualityRows(const QString& productionRecord, quint32 channelCount);

    // Path segments, below the maker's server, of the reference thermometer's certificate that
    // was valid when the serial (or the first serial of a list) was made: by its third character.
    static QStringList CertificateDocument(const QString& serial);

    // The accuracy table of a statement and where it stands.
    struct StatementTable
    {
        QStringList rows;
        int widths[3] = { 200, 200, 200 };
        int x = 135;
        int height = 80;
        bool withoutProbe = false; // "* without probe" under the table
    };
    // The table of one logger's statement, by its device name and version word (major << 8 | minor).
    static StatementTable SingleStatementTable(const QString& deviceName, quint16 version);
    // The table of a series' statement, by its device name.
    static StatementTable SeriesStatementTable(const QString& deviceName);
    // The serial lines of a series: the list split at "," (one trailing "," dropped), 12 serials on
    // the first line and 17 on each further one, every serial but the last followed by ",".
    static QStringList SerialLines(const QString& serials);
};
