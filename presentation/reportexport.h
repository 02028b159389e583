#pragma once

#include "presentation/reporttablerecords.h"

#include <QList>
#include <QString>

// The report table's TXT and CSV export, over the lists a fill of the table left (CTable's, or
// ReportTable::Lists for a table filled without a widget).
namespace ReportExport {

// Writes the TXT or CSV export of the report table (Latin-1, "\r\n"): CSV when the path
// contains ".csv", TXT alignment when it contains ".txt". series gives each exported
// logger's second column (DataSeries::secondGroup); entries are the section rows whose
// entries 0, 1 and 4 head a single-logger export (left out when the list holds fewer). The
// file is written beside its place and renamed, so a failed export leaves the old file;
// false, with the reason in error, when it could not be written.
bool ExportText(const QString& path, const QList<int>& selection, const QList<DataSeries>& series,
                const QList<DataRow>& rows, const QList<SectionEntry>& entries, int sepIndex, int decIndex,
                QString* error = nullptr);

} // namespace ReportExport
