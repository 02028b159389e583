#pragma once

#include <QString>
#include <QtGlobal>

// What every reader and writer of a logger's data file knows of it before any model reads it.
namespace LoggerDataFile {

// A file larger than this is no logger data file (the largest logger memory is far smaller);
// refusing it keeps a wrongly labelled drive from filling the memory.
constexpr qint64 MaxSize = 8 * 1024 * 1024;

// Whether the file at path (absolute) starts with the marker 0xAA and the model's code. Read
// afresh from the drive: every operation that writes to a logger drive checks it first, so that
// nothing is ever written next to a file that is not this logger's data file.
bool IsExpected(const QString& path, quint16 modelCode);

} // namespace LoggerDataFile
