/*
 * Turns a recording into the bytes of a saved copy and reads back the trailer behind its samples.
 * Build lays down header, filler, sample words and then the output of WriteTrailer; ReadTrailer
 * takes the same fields in the same order, so a change to one side needs the other. The trailer
 * carries no tag for its form: the caller's graphNotes flag must match the hasGraphNotes it was
 * written with.
 */
#include "loggers/files/savedfile.h"

#include "platform/cfilewriter.h"

#include <QDataStream>

namespace SavedFile {

namespace {

void WriteTrailer(QDataStream& out, const Trailer& t)
{
    out << t.downloadTime;
    if (t.hasGraphNotes) {
        // An empty note is an empty string (length 0), never the null form.
        if (t.note.isEmpty())
            out << quint32(0);
        else
            out << t.note;
        // The shortest list sets the count, so no at(i) below runs past an end, and the cap keeps
        // it within what ReadTrailer accepts.
        const qint32 count = qint32(std::min<qsizetype>(
            {t.graphNoteTexts.size(), t.graphNoteX.size(), t.graphNoteY.size(),
             qsizetype(kMaxGraphNotes)}));
        out << count;
        for (qint32 i = 0; i < count; ++i)
            out << t.graphNoteTexts.at(i) << t.graphNoteX.at(i) << t.graphNoteY.at(i);
    } else {
        // A byte string with its terminating zero: an empty note is the single zero byte.
        const QByteArray bytes = t.note.toUtf8();
        // Streaming a char pointer writes the length including the zero: "ab" becomes 00 00 00 03
        // 61 62 00.
        out << bytes.constData();
    }
}

// A byte string as the note writer makes it: length with the terminating zero, then the bytes.
bool ReadByteNote(QDataStream& in, QString* note)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return false;
    // 0xFFFFFFFF is the stream's mark for a null byte array.
    if (length == 0 || length == 0xFFFFFFFFu) {
        note->clear();
        return true;
    }
    // Checked before allocating, so a damaged length cannot demand gigabytes.
    if (length > kMaxNoteBytes)
        return false;
    QByteArray bytes(int(length), Qt::Uninitialized);
    if (in.readRawData(bytes.data(), int(length)) != int(length))
        return false;
    if (bytes.endsWith('\0'))
        bytes.chop(1);
    *note = QString::fromUtf8(bytes);
    return true;
}

// A string as the data stream writes it: byte length, then UTF-16; sizes checked before reading.
bool ReadString(QDataStream& in, QString* text)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return false;
    if (length == 0xFFFFFFFFu || length == 0) {
        text->clear();
        return true;
    }
    // The length counts bytes, two per UTF-16 unit, so an odd one is damage.
    if (length > kMaxNoteBytes || length % 2 != 0)
        return false;
    QByteArray bytes(int(length), Qt::Uninitialized);
    if (in.readRawData(bytes.data(), int(length)) != int(length))
        return false;
    QString s(int(length / 2), Qt::Uninitialized);
    // The stream is big-endian: 00 41 gives "A".
    for (int i = 0; i < s.size(); ++i)
        s[i] = QChar(quint16(quint8(bytes[2 * i]) << 8 | quint8(bytes[2 * i + 1])));
    *text = s;
    return true;
}

} // namespace

QByteArray Build(const QByteArray& header, const QByteArray& raw, const Layout& layout,
                 quint32 count, quint32 offset, bool clearBit15, const Trailer& trailer)
{
    QByteArray file = header.left(layout.headerSize);
    if (file.size() < layout.headerSize)
        file.append(layout.headerSize - file.size(), '\0');
    if (file.size() < layout.sampleStart)
        file.append(layout.sampleStart - file.size(), char(0xFF));
    // With 4 bytes per value, 3 values are 6 words or 12 bytes, which puts the trailer where
    // TrailerPosition expects it.
    const qint64 words = qint64(count) * (layout.bytesPerValue / 2);
    const qint64 firstWord = qint64(offset) * (layout.bytesPerValue / 2);
    file.reserve(file.size() + int(2 * words) + 64);
    for (qint64 i = 0; i < words; ++i) {
        // raw is indexed from its own start, header included: sample start 1024, offset 10 and 4
        // bytes per value begin at 1064.
        const qint64 at = layout.sampleStart + 2 * (firstWord + i);
        char hi = char(0xFF);
        char lo = char(0xFF);
        if (at >= 0 && at + 1 < raw.size()) {
            hi = raw.at(int(at));
            lo = raw.at(int(at + 1));
        }
        // Words are stored high byte first, so 81 2C becomes 01 2C.
        if (clearBit15)
            hi = char(quint8(hi) & 0x7F);
        file.append(hi);
        file.append(lo);
    }
    QByteArray tail;
    QDataStream out(&tail, QIODevice::WriteOnly);
    WriteTrailer(out, trailer);
    file.append(tail);
    return file;
}

bool ReadTrailer(const QByteArray& file, qint64 pos, bool graphNotes, Trailer* out,
                 QString* error, qint64* end)
{
    Trailer t;
    t.hasGraphNotes = graphNotes;
    if (pos > file.size()) {
        if (error)
            *error = QStringLiteral("the file holds fewer values than its header counts");
        return false;
    }
    // Succeeds with a default trailer; EndsWithTrailer has to rule this case out itself.
    if (pos == file.size()) {
        if (out)
            *out = t;
        if (end)
            *end = pos;
        return true;
    }
    const QByteArray tail = file.mid(int(pos));
    QDataStream in(tail);
    in >> t.downloadTime;
    bool ok = in.status() == QDataStream::Ok;
    ok = ok && (graphNotes ? ReadString(in, &t.note) : ReadByteNote(in, &t.note));
    bool notesSkipped = false;
    if (ok && graphNotes) {
        qint32 count = 0;
        in >> count;
        ok = in.status() == QDataStream::Ok;
        // A count out of bounds reads no note: what follows it is taken as notes not read.
        if (count < 0 || count > kMaxGraphNotes) {
            count = 0;
            notesSkipped = true;
        }
        for (qint32 i = 0; ok && i < count; ++i) {
            QString text;
            double x = 0;
            double y = 0;
            // After a failed text the reads of x and y are harmless, since ok stays false and
            // nothing is appended.
            ok = ReadString(in, &text);
            in >> x >> y;
            ok = ok && in.status() == QDataStream::Ok;
            if (ok) {
                t.graphNoteTexts.append(text);
                t.graphNoteX.append(x);
                t.graphNoteY.append(y);
            }
        }
    }
    if (!ok) {
        if (error)
            *error = QStringLiteral("the trailer of the saved file is damaged");
        return false;
    }
    // Reached only on success, so a refused trailer leaves the caller's out and end untouched.
    if (out)
        *out = t;
    // The device position counts from the start of tail, hence the added pos. With skipped notes
    // their extent is unknown, so the rest of the file is taken as trailer.
    if (end)
        *end = notesSkipped ? file.size() : pos + in.device()->pos();
    return true;
}

bool EndsWithTrailer(const QByteArray& file, qint64 pos, bool graphNotes)
{
    qint64 end = 0;
    return pos < file.size() && ReadTrailer(file, pos, graphNotes, nullptr, nullptr, &end)
        && end == file.size();
}

bool WriteFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return CFileWriter::Replace(path, bytes, error);
}

} // namespace SavedFile
