#pragma once

#include <QByteArray>
#include <QString>

// Merging what a temperature run and a humidity run of the same logger saved: the
// temperature channel from the first, the humidity channel from the second.
namespace CalibrationMerge {

constexpr int kHeaderSize = 1024;
constexpr int kRecordSize = 4;      // temperature word, then humidity word
constexpr int kRecordCountOffset = 64; // uint16, records in the file

// The part of a file name before its first "_" (the whole name without one).
QString RunPrefix(const QString& fileName);
// "<prefix>_merge.pmd" of the temperature file's name.
QString MergedDataName(const QString& tempFile);
// The temperature export's name with "_merge" before its first ".txt" (appended without one).
QString MergedTextName(const QString& tempFile);

// The merged data file: a's header, a's first two bytes and b's last two bytes of each record
// the header counts (zeros past b's end), then whatever follows in a unchanged. Empty when a
// is shorter than its header.
QByteArray MergeData(const QByteArray& a, const QByteArray& b);
// The merged text export: per line of a, its first three fields and the fourth field of b's
// line ("0" without one), each line ended by CR LF.
QString MergeText(const QString& a, const QString& b);

// The files merged into targetFolder. The data merge returns the written path (empty when
// nothing was written); the text merge whether it wrote. An output that would replace one of
// the inputs is refused. A merged file that cannot be written leaves an earlier one as it was,
// and error receives the file and the reason.
QString MergeDataFiles(const QString& tempFile, const QString& humFile, const QString& targetFolder,
                       QString* error = nullptr);
bool MergeTextFiles(const QString& tempFile, const QString& humFile, const QString& targetFolder,
                    QString* error = nullptr);

} // namespace CalibrationMerge
