#include "cpdf.h"

#include <QDir>
#include <QFileInfo>

QString CPdf::MultiSelectionCsvPath(const QString& pdfPath)
{
    // Only the file's own suffix changes: a folder named "a.pdf" keeps its name, and "X.PDF"
    // never gives back the report's own path.
    const QFileInfo info(pdfPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".csv"));
}

CPdf::MultiSelectionOutcome CPdf::CreateMultiSelectionReport(const QList<int>&, const QList<LoggerEntry>&,
                                                             const QString&, const ProgressCallback&)
{
    MultiSelectionOutcome outcome;
    outcome.reason = tr("The multi-selection report cannot be written yet.");
    return outcome;
}

bool CPdf::SaveMultiSelectionCsv(const QList<int>&, const QList<LoggerEntry>&, const QString&, int, int,
                                 QString* reason)
{
    if (reason)
        *reason = tr("The raw-data file cannot be written yet.");
    return false;
}
