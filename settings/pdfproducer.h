#pragma once

#include <QByteArray>

// The producer entry of the documents we write. The PDF library stamps its own name and version;
// saved reports and logger templates carry the program's name and version instead, blank-padded
// to the same length so that every byte offset of the file stays valid.
namespace PdfProducer {

// What the linked PDF library writes ("Haru Free PDF Library " and its version).
QByteArray LibraryText();
// "PemtoManager 1.26.02" padded with blanks to the length of LibraryText.
QByteArray ProgramText();
// Replaces every LibraryText in the bytes by ProgramText; the length never changes. Returns the
// number of replacements.
int Replace(QByteArray* bytes);

} // namespace PdfProducer
