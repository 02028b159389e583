#include "loggers/files/savedfilecheck.h"

#include "loggers/headers/cbcddatetime.h"
#include "loggers/headers/loggerinternalstruct.h"
#include "loggers/files/loggerdatafile.h"
#include "loggers/headers/modelnames.h"
#include "platform/cfilekind.h"


#include <cstring>
#include <type_traits>

namespace SavedFile {

namespace {

constexpr int kNameOffset = 4;
constexpr int kLongNameOffset = 164;
constexpr int kNameSize = 16;

template <class Block>
Block HeaderOf(const QByteArray& bytes)
{
    Block h {};
    std::memcpy(h.raw, bytes.constData(), size_t(qMin<qsizetype>(bytes.size(), sizeof(Block))));
    return h;
}

// After the samples: nothing, a trailer of ours that ends the file, or the logger's unused memory.
bool EndsAfterSamples(const QByteArray& bytes, qint64 pos, bool graphNotes)
{
    if (pos > bytes.size())
        return false;
    if (pos == bytes.size() || EndsWithTrailer(bytes, pos, graphNotes))
        return true;
    for (qint64 i = pos; i < bytes.size(); ++i) {
        if (quint8(bytes.at(i)) != 0xFF)
            return false;
    }
    return true;
}

// The model a device name at offset names, or 0 (a short file holds none there).
quint16 ModelNamedAt(const QByteArray& bytes, int offset)
{
    if (bytes.size() < offset + 2)
        return 0;
    const QByteArray field = bytes.mid(offset, kNameSize);
    const qsizetype end = field.indexOf('\0');
    return ModelNames::ModelOfDeviceName(QString::fromLatin1(end < 0 ? field : field.left(end)));
}

// Every offset where one of the models keeps its device name: a file of one model read at
// another's offset would otherwise show another model's bytes as readings (a p1LcdRi file
// whose model byte says p1Ri carries its name where a p1Ri header holds its password's end).
constexpr int kNameOffsets[] = { P1LcdConfigBlock::kDeviceName, P1RiConfigBlock::kDeviceName, TuvoConfigBlock::kDeviceName };
static_assert(P1LcdRiConfigBlock::kDeviceName == P1LcdConfigBlock::kDeviceName, "one name offset for the display loggers");

template <class Block>
Refusal Check(const QByteArray& bytes, bool graphNotes, Origin origin)
{
    const Block h = HeaderOf<Block>(bytes);
    for (const int offset : kNameOffsets) {
        const quint16 named = ModelNamedAt(bytes, offset);
        if (named != 0 && named != Block::kModelCode)
            return Refusal::OtherModelsName;
    }
    if (bytes.size() < Block::kSize && !(std::is_same_v<Block, P1LcdRiConfigBlock> && bytes.size() >= LayoutOf(h).headerSize))
        return Refusal::DoesNotEnd;
    // A logger's memory may hold anything after what it counts; its count is checked against
    // what the file holds where it is decoded.
    if (origin == Origin::Drive)
        return Refusal::None;
    quint16 count = h.NbRecords();
    bool recounted = false;
    if constexpr (std::is_same_v<Block, P1RiConfigBlock>)
        count = P1RiValueCount(h, bytes, &recounted);
    if (!recounted && !EndsAfterSamples(bytes, TrailerPosition(LayoutOf(h), count), graphNotes))
        return Refusal::DoesNotEnd;
    if (count != 0 && (h.Interval() == 0 || !CBcdDateTime::Bcd2DateTime(h.RecStartTime()).isValid()))
        return Refusal::NoTimeAxis;
    return Refusal::None;
}

} // namespace

Layout LayoutOf(const P1LcdConfigBlock&) { return { 512, 512, 2 }; }
Layout LayoutOf(const TuvoConfigBlock&) { return { 796, 1024, 4 }; }
Layout LayoutOf(const P1RiConfigBlock&) { return { 784, 1024, 2 }; }
// Old firmware keeps its samples at 512: such a copy holds the first 512 header bytes, so that
// samples and trailer lie where the loader and the decoding look for them.
Layout LayoutOf(const P1LcdRiConfigBlock& header)
{
    const int start = header.SampleOffset();
    return { start == 512 ? 512 : int(sizeof(P1LcdRiConfigBlock)), start, 2 };
}

quint8 ModelCodeOfHead(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return 0;
    static_assert(kLongNameOffset + kNameSize == kHeadSize, "the head holds both name fields");
    QByteArray head = bytes.left(kHeadSize);
    head.append(QByteArray(qMax<qsizetype>(0, kHeadSize - head.size()), '\0'));
    const quint8 marker = quint8(head.at(0));
    const quint8 code = quint8(head.at(1));
    if (marker == P1LcdConfigBlock::kMarkerValue)
        return code;
    // A p2 configuration file starts with its own marker word and a 16-bit little-endian model
    // code (A5 A5 20 00); taking its second marker byte for the code would make it 165.
    using P2 = LoggerInternalStruct;
    const auto word = [&](int at) { return quint16(quint8(head.at(at)) | quint8(head.at(at + 1)) << 8); };
    if (word(P2::kMarker) == P2::kMarkerValue)
        return word(P2::kDeviceCode) == P2::kModelCode ? quint8(P2::kModelCode) : 0;
    const QByteArray field = head.mid(code == 0 ? kLongNameOffset : kNameOffset, kNameSize);
    const qsizetype end = field.indexOf('\0');
    const QString name = QString::fromLatin1(end < 0 ? field : field.left(end));
    // A file named exactly "p1" is not opened (15 is no model); another name of a logger gives
    // its model, any other name byte 1.
    if (name == QLatin1String("p1"))
        return 15;
    const quint16 named = ModelNames::ModelOfDeviceName(name);
    const quint8 result = named != 0 ? quint8(named) : code;
    return result;
}

quint16 P1RiValueCount(const P1RiConfigBlock& header, const QByteArray& bytes, bool* recounted)
{
    *recounted = false;
    const quint16 count = header.NbRecords();
    // A copy the program saved ends with its trailer right after the counted values: its
    // count is right, and counting on would take the trailer for values.
    if (count > 3 || !(header.raw[8] & 0x41)
        || EndsWithTrailer(bytes, TrailerPosition(LayoutOf(header), count), false))
        return count;
    const int start = LayoutOf(header).sampleStart;
    const int capacity = header.NbRecordsMax();
    int n = 0;
    while (n < capacity && start + 2 * n + 1 < bytes.size()
           && !(quint8(bytes[start + 2 * n]) == 0xFF && quint8(bytes[start + 2 * n + 1]) == 0xFF))
        ++n;
    *recounted = true;
    return quint16(n);
}

bool ReadWhole(const QString& path, QByteArray* bytes, QString* error, bool* tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    // Only a regular file is opened, and without waiting, so a named pipe put in its place
    // after the caller looked never hangs the window.
    QString reason;
    const CFileKind::ReadProblem problem
        = CFileKind::ReadBounded(path, LoggerDataFile::MaxSize, bytes, &reason, CFileKind::Links::Follow);
    if (problem == CFileKind::ReadProblem::None)
        return true;
    if (problem == CFileKind::ReadProblem::TooLarge) {
        if (tooLarge)
            *tooLarge = true;
        reason = QStringLiteral("larger than any data file");
    }
    if (error)
        *error = reason;
    return false;
}

Kind Identify(const QByteArray& bytes, Origin origin)
{
    Kind kind;
    if (bytes.size() > LoggerDataFile::MaxSize) {
        kind.refusal = Refusal::TooLarge;
        return kind;
    }
    const quint8 code = ModelCodeOfHead(bytes);
    switch (code) {
    case P1LcdConfigBlock::kModelCode: kind.refusal = Check<P1LcdConfigBlock>(bytes, false, origin); break;
    case P1LcdRiConfigBlock::kModelCode: kind.refusal = Check<P1LcdRiConfigBlock>(bytes, true, origin); break;
    case P1RiConfigBlock::kModelCode: kind.refusal = Check<P1RiConfigBlock>(bytes, false, origin); break;
    case TuvoConfigBlock::kModelCode: kind.refusal = Check<TuvoConfigBlock>(bytes, false, origin); break;
    case LoggerInternalStruct::kModelCode: {
        // The p2 code counts only behind the p2 marker: a p1 file with byte 1 at 32, or a file
        // with no marker, is no p2 configuration.
        using P2 = LoggerInternalStruct;
        const auto word = [&](int at) {
            return bytes.size() < at + 2 ? 0 : quint16(quint8(bytes.at(at)) | quint8(bytes.at(at + 1)) << 8);
        };
        if (word(P2::kMarker) != P2::kMarkerValue || word(P2::kDeviceCode) != P2::kModelCode)
            kind.refusal = quint8(bytes.at(0)) == P1LcdConfigBlock::kMarkerValue ? Refusal::OtherFamilysMarker : Refusal::NotALoggerFile;
        else
            kind.refusal = bytes.size() < P2::kSize ? Refusal::ShortBlock : Refusal::None;
        break;
    }
    default: return kind;
    }
    if (kind.refusal == Refusal::None)
        kind.modelCode = code;
    return kind;
}

} // namespace SavedFile
