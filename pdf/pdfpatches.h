#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

class QFileDevice;

// The post-processing of a saved report: "Elapsed" becomes "ELAPSED" and the PDF library's
// producer text the program's, both of the same length, so every offset in the file stays
// valid. These find where.
namespace PdfPatches {

struct Patch
{
    qint64 offset = 0;
    QByteArray bytes; // what goes there, as long as what it replaces
};

// Every replacement in bytes.
QList<Patch> Find(const QByteArray& bytes);
// The same over a file, window bytes at a time (a long report is tens of megabytes and is never
// read into memory whole); a text across two windows is found once. False when the file cannot
// be read.
bool Find(QFileDevice& file, QList<Patch>* patches, qint64 window = qint64(8) << 20);

// The same on bytes passed on piece by piece as they are written: patches in place every text
// that begins in data[0, size) and stands there whole, and returns how many bytes from the start
// are final. The rest (the end of a piece that may begin a text, when more is to come) is to be
// passed again at the front of the next piece; with last set, every byte is final.
qsizetype PatchPiece(char* data, qsizetype size, bool last);

} // namespace PdfPatches
