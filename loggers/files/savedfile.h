#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The program's own copy of a logger recording: the header block, the samples as the logger
// stored them, and a trailer with the download time, the note and (p1LcdRi) the graph notes.
// Building and parsing live here, free of the model classes, so that every model writes the
// same way and a damaged file is turned away in one place.
namespace SavedFile {

// Where a model's parts lie in a saved file.
struct Layout
{
    int headerSize = 0;   // header block bytes written
    int sampleStart = 0;  // first sample byte, in the logger's file and in the saved copy
    int bytesPerValue = 2;// bytes per counted value (Tuvo: a record of two words, 4)
};

struct Trailer
{
    QDateTime downloadTime;
    QString note;
    bool hasGraphNotes = false; // the p1LcdRi form: note as a string, then the graph notes
    QStringList graphNoteTexts;
    QList<double> graphNoteX;
    QList<double> graphNoteY;
};

// Graph notes beyond this count are taken for a damaged file and not read.
constexpr qint32 kMaxGraphNotes = 31;
// A note longer than this is no note the program wrote.
constexpr quint32 kMaxNoteBytes = 64 * 1024;

// Byte position of the trailer for count values.
inline qint64 TrailerPosition(const Layout& layout, quint32 count)
{
    return qint64(layout.sampleStart) + qint64(layout.bytesPerValue) * count;
}

// How many of count values from value index offset raw holds. A data file that ends before the
// values its header counts is saved with the values it holds, as they were shown, and that count.
inline quint32 HeldCount(const Layout& layout, const QByteArray& raw, quint32 count, quint32 offset)
{
    const qint64 values = (qint64(raw.size()) - layout.sampleStart) / layout.bytesPerValue - offset;
    return quint32(qBound<qint64>(0, values, count));
}

// The whole saved file: header (its first layout.headerSize bytes), 0xFF up to the sample start,
// count values from raw starting at value index offset (bit 15 cleared when clearBit15), then the
// trailer. Values missing from raw are written as 0xFFFF, so that nothing past raw is read.
QByteArray Build(const QByteArray& header, const QByteArray& raw, const Layout& layout,
                 quint32 count, quint32 offset, bool clearBit15, const Trailer& trailer);

// Reads the trailer at pos of a saved file. A file that ends exactly at pos has no trailer (an
// invalid time and an empty note); a trailer cut short or with sizes out of bounds is refused.
// *end receives the position after the trailer.
bool ReadTrailer(const QByteArray& file, qint64 pos, bool graphNotes, Trailer* out,
                 QString* error, qint64* end = nullptr);
// Whether a trailer lies at pos and the file ends with it: the file is one the program saved,
// whose samples end at pos.
bool EndsWithTrailer(const QByteArray& file, qint64 pos, bool graphNotes);

// Writes bytes to path as a whole: the old file stays until the new one is complete, and a
// failed write (a full disk) leaves it as it was, with the reason in error.
bool WriteFile(const QString& path, const QByteArray& bytes, QString* error);

} // namespace SavedFile
