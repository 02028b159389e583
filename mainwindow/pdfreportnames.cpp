/*
 * Builds report base names, PDF paths and serial lists from its arguments alone, leaving time
 * stamps and path forming to CDataFileNames.
 */
#include "mainwindow/pdfreportnames.h"

#include "loggers/files/datafilenames.h"

QString CPdfReportNames::MultiSelectionName(const QString& deviceName, const QDateTime& now, bool folderGiven)
{
    const QString stamp = CDataFileNames::TimeStamp(now);
    if (folderGiven)
        return stamp;
    QString name = deviceName;
    name.remove(QLatin1Char(' '));
    return name + stamp;
}

QString CPdfReportNames::InFolder(const QString& folder, const QString& baseName)
{
    return CDataFileNames::FilePath(folder, baseName, QStringLiteral(".pdf"), QString(), 0, folder);
}

QStringList CPdfReportNames::StatementBatchSerials(const QString& serialField, const QString& countField)
{
    bool ok = false;
    // A field shorter than eight characters feeds both parts: "123456" gives the prefix "1234" and
    // the number 3456.
    const int first = serialField.right(4).toInt(&ok);
    const QString prefix = serialField.left(4);
    const int count = countField.trimmed().toInt();
    QStringList serials;
    // "ABCD0098" with count "3" gives ABCD0098, ABCD0099 and ABCD0100. Four digits are a minimum,
    // so 9999 is followed by 10000.
    for (int i = 0; i < count; ++i)
        serials << prefix + QStringLiteral("%1").arg((ok ? first : 0) + i, 4, 10, QLatin1Char('0'));
    return serials;
}

QString CPdfReportNames::SerialList(const QStringList& serials)
{
    QString list;
    for (const QString& serial : serials)
        list += serial + QLatin1Char(',');
    return list;
}
