#pragma once

#include <QDateTime>
#include <QString>

// The rules the production steps apply, without any window: which logger a device type
// produces, the stress-test logger, the names of the files saved in the production folder,
// the limits read from the settings and the clock check.
namespace ProductionSteps {

// Whether a logger of a model code is produced as the (normalised) device type. A p1Lcd logger
// matches "p1Lcd" as well as "p1LcdKi" and "Vintor" in every step, so a logger armed by a
// template is treated as one chosen on the production page.
bool Matches(int modelCode, const QString& deviceType);

// The name of the branch of a model code in status texts ("p1LcdKi", "p1LcdRi", "p1Ri"); empty
// for any other code. Also the name a template's model code is shown with.
QString ModelName(int modelCode);

// A stress-test logger: its description begins with "Stress" and its serial ends with "0000".
// serialOnly: the serial ending alone (the p1Ri branch).
bool IsStressTest(const QString& description, const QString& serial, bool serialOnly = false);

// A limit of the production page read as a base-10 integer; anything else counts as 0.
int IntegerLimit(const QString& text);
// A decimal limit (temperature, humidity); anything else counts as 0.
double DecimalLimit(const QString& text);

// The production file name: folder + "/" + serial + "_yyyyMMdd_hhmmss" + insert + suffix. The
// serial passes the file-name sanitizer and the path must stay inside the folder; empty when
// no such name can be formed.
QString FileName(const QString& folder, const QString& serial, const QDateTime& now, const QString& suffix,
                 const QString& insert = QString());
// The insert of a calibration position, column, row and level: "_10x24_(3,7,2)".
QString CalPositionInsert(int column, int row, int level);
// Where the logger's own PDF is copied: folder + "/" + serial + "_logger_yyyyMMdd_hhmmss.pdf".
QString LoggerPdfCopyName(const QString& folder, const QString& serial, const QDateTime& now);
// Copies the logger's own PDF beside dataFilePath, read past the cache, to target (written
// whole or not at all). False, with the reason, when there is none or it cannot be written.
bool CopyLoggerPdf(const QString& dataFilePath, const QString& target, QString* error = nullptr);

// Seconds from the logger's time to now, both read as plain dates and times.
qint64 ClockDifference(const QDateTime& loggerTime, const QDateTime& zoneNow);
// A logger clock this far away (either way) is wrong.
constexpr qint64 MaxClockDifferenceSecs = 600;
inline bool IsClockWrong(qint64 difference)
{
    return difference >= MaxClockDifferenceSecs || difference <= -MaxClockDifferenceSecs;
}
// The logger time as the production page shows it: "dd/MM/yy hh:mm:ss".
QString LoggerTimeText(const QDateTime& loggerTime);

} // namespace ProductionSteps
