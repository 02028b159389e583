/*
 * Answers the questions of the production steps from the values passed in, without keeping state.
 * File names take one route: LoggerPdfCopyName builds on FileName, whose empty result means that
 * no acceptable name exists, and CopyLoggerPdf writes to a target already formed. ClockDifference
 * supplies the signed seconds that IsClockWrong judges.
 */
#include "calibration/productionsteps.h"

#include "base/cfilenamesanitizer.h"
#include "calibration/productionoptions.h"
#include "loggers/models/cloggermodel.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "platform/cuncachedfile.h"
#include "platform/cfilewriter.h"

namespace ProductionSteps {

bool Matches(int modelCode, const QString& deviceType)
{
    return ProductionOptions::DeviceTypeMatches(modelCode, deviceType, true);
}

QString ModelName(int modelCode)
{
    // These texts equal type keys in the table behind ProductionSerials::Prefix, which gives "LS",
    // "LM" and "1M" for them, so change both together.
    switch (modelCode) {
    case Cp1Lcd::kModelCode: return QStringLiteral("p1LcdKi");
    case Cp1LcdRi::kModelCode: return QStringLiteral("p1LcdRi");
    case Cp1Ri::kModelCode: return QStringLiteral("p1Ri");
    default: return QString();
    }
}

bool IsStressTest(const QString& description, const QString& serial, bool serialOnly)
{
    const bool serialEnds = serial.endsWith(QLatin1String("0000"));
    return serialOnly ? serialEnds : serialEnds && description.startsWith(QLatin1String("Stress"));
}

int IntegerLimit(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    // The whole trimmed text must be a number: "12.5" gives 0 here, not 12.
    return ok ? value : 0;
}

double DecimalLimit(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

QString FileName(const QString& folder, const QString& serial, const QDateTime& now, const QString& suffix,
                 const QString& insert)
{
    // The serial is sanitized alone first, because once the time is appended an empty serial would
    // no longer show.
    const QString safe = CFileNameSanitizer::Sanitize(serial);
    if (folder.isEmpty() || safe.isEmpty())
        return QString();
    // The second pass also covers insert and suffix. Where sanitizing changes nothing, "1SF10041"
    // with ".pdf" gives "1SF10041_20250102_030405.pdf".
    const QString name = CFileNameSanitizer::Sanitize(safe + now.toString(QStringLiteral("_yyyyMMdd_hhmmss"))
                                                      + insert + suffix);
    if (name.isEmpty())
        return QString();
    const QString path = folder + QLatin1Char('/') + name;
    return CFileNameSanitizer::IsInside(folder, path) ? path : QString();
}

QString CalPositionInsert(int column, int row, int level)
{
    return QStringLiteral("_10x24_(%1,%2,%3)").arg(column).arg(row).arg(level);
}

QString LoggerPdfCopyName(const QString& folder, const QString& serial, const QDateTime& now)
{
    // "_logger" is joined to the serial because FileName puts its insert after the time, not
    // before it.
    return FileName(folder, serial + QStringLiteral("_logger"), now, QStringLiteral(".pdf"));
}

bool CopyLoggerPdf(const QString& dataFilePath, const QString& target, QString* error)
{
    const QString source = CLoggerModel::LoggerPdfPath(dataFilePath, true);
    QByteArray bytes;
    QString reason;
    if (source.isEmpty()) {
        reason = QStringLiteral("no logger PDF beside ") + dataFilePath;
    } else if (CUncachedFile::Read(source, &bytes, &reason) && !bytes.isEmpty()) {
        if (CFileWriter::Replace(target, bytes, &reason))
            return true;
    } else if (reason.isEmpty()) {
        reason = QStringLiteral("the logger PDF is empty");
    }
    if (error)
        *error = reason;
    return false;
}

qint64 ClockDifference(const QDateTime& loggerTime, const QDateTime& zoneNow)
{
    // Both as plain fields, so no daylight-saving change of the computer's zone shifts them.
    const QDateTime from(loggerTime.date(), loggerTime.time(), Qt::UTC);
    const QDateTime to(zoneNow.date(), zoneNow.time(), Qt::UTC);
    // Positive when the logger is behind: 12:00:00 against 12:10:00 gives 600, which IsClockWrong
    // already counts as wrong.
    return from.secsTo(to);
}

QString LoggerTimeText(const QDateTime& loggerTime)
{
    return loggerTime.toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
}

} // namespace ProductionSteps
