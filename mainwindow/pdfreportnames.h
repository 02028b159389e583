#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The names of the PDF reports and documents the main window writes, and the serial lists of
// the statements of accuracy. Folders come from the caller; every part taken from a logger or
// typed by the user becomes one safe file name, and a path is only formed inside the folder
// it must stay in.
class CPdfReportNames
{
public:
    // The base name of a multi-selection report: the device name with every blank removed plus
    // the time stamp, or the time stamp alone when the report goes to a folder given by the
    // caller (production).
    static QString MultiSelectionName(const QString& deviceName, const QDateTime& now, bool folderGiven);

    // folder + "/" + baseName + ".pdf" for a folder given by the caller, which then is also the
    // folder the file must stay in; no description rule applies there. Empty when no safe name
    // is left.
    static QString InFolder(const QString& folder, const QString& baseName);

    // The statements of a numbered batch: the serial field's first four characters followed by
    // its last four read as a number (0 when they are not one) plus 0 .. count - 1, as "%04d".
    // The characters between them are not used. count: the number field (not a number: 0).
    static QStringList StatementBatchSerials(const QString& serialField, const QString& countField);

    // One statement for several loggers: each serial followed by ",".
    static QString SerialList(const QStringList& serials);

    // The production documents and statements of the debug page: prefix + serial.
    static constexpr const char* HeatReportPrefix = "PemtoVirusHeatTreatProtocolReport_";
    static constexpr const char* QualityReportPrefix = "QualityReport_";
    static constexpr const char* StatementPrefix = "PemtoStatementOfAccuracy_";
    static constexpr const char* StatementName = "Statement";
    static constexpr const char* TemplateName = "abcd";
};
