#include "loggers/files/cfirmwareimage.h"

#include "app/parsereach.h"
#include "loggers/headers/modelnames.h"
#include "loggers/headers/p1riconfigblock.h"
#include "platform/cdrivewriter.h"
#include "platform/cfilekind.h"
#include "platform/cfilewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QtEndian>

#include <array>
#include <cctype>

namespace {
using Layout = CFirmwareImage::Layout;

// Bytes [from, end) are summed (every fourth byte from position 3 left out where skipFourth);
// the negated sum is stored big-endian at end.
struct CheckRange
{
    int from;
    int end;
    bool skipFourth;
};

// How an extended linear address record (type 04) sets the base of the data records.
enum class UpperAddress {
    Ignored,       // 16-bit addresses only
    Any,           // base := value x 65,536
    ZeroFieldOnly, // only a record whose address field is 0000 sets the base
    RiMapped,      // the p1Ri program and boot memory mapped onto the image
};

struct LayoutInfo
{
    int size;
    int infoByte;
    int hardwareVersion;
    int firmwareVersion;
    int revisionLetter;
    int checkWord;
    std::array<CheckRange, 2> checks;
    int checkCount;
    UpperAddress upper;
    bool endRecordLast; // the last line read must be exactly the end record
};

constexpr int kRiProgramEnd = 0x20000;

constexpr LayoutInfo kLayouts[] = {
    // Small (0xFC00)
    { 0xFC00, 0xFBFA, 0xFBFB, 0xFBFC, 0xFBFD, 0xFBFE,
      { { { 0, 0xFBFE, false }, {} } }, 1, UpperAddress::Ignored, false },
    // LcdRiSmall (0x1F800)
    { 0x1F800, 0x1F7FA, 0x1F7FB, 0x1F7FC, 0x1F7FD, 0x1F7FE,
      { { { 0, 0x1F7FE, false }, {} } }, 1, UpperAddress::Any, false },
    // Large (0x55000)
    { 0x55000, 0x54FF0, 0x54FF1, 0x54FF4, 0x54FF5, 0x54FFC,
      { { { 0, 0x54FFC, true }, {} } }, 1, UpperAddress::ZeroFieldOnly, true },
    // RiLarge (0x20800): program part, then boot part, each with its own word. The checkWord
    // value of FirmwareInfo is the word two bytes before the program part's check word.
    { 0x20800, 0x1FFF8, 0x1FFF9, 0x1FFFA, 0x1FFFB, 0x1FFFC,
      { { { 0, 0x1FFFE, false }, { kRiProgramEnd, 0x207FE, false } } }, 2,
      UpperAddress::RiMapped, false },
    // Tuvo (0x2A800)
    { 0x2A800, 0x2A7F4, 0x2A7F5, 0x2A7F8, 0x2A7F9, 0x2A7FC,
      { { { 0, 0x2A7FC, false }, {} } }, 1, UpperAddress::ZeroFieldOnly, true },
};

constexpr bool PositionsInside(const LayoutInfo& l)
{
    return l.infoByte < l.size && l.hardwareVersion < l.size && l.firmwareVersion < l.size
        && l.revisionLetter < l.size && l.checkWord + 1 < l.size
        && l.checks[0].end + 1 < l.size
        && (l.checkCount < 2 || l.checks[1].end + 1 < l.size);
}
static_assert(PositionsInside(kLayouts[0]) && PositionsInside(kLayouts[1])
              && PositionsInside(kLayouts[2]) && PositionsInside(kLayouts[3])
              && PositionsInside(kLayouts[4]),
              "every version byte and check word lies inside its image");

const LayoutInfo& LayoutOf(Layout layout)
{
    return kLayouts[int(layout)];
}

quint16 Sum(const QByteArray& image, const CheckRange& range)
{
    const auto* p = reinterpret_cast<const quint8*>(image.constData());
    quint32 sum = 0;
    int i = range.from;
    const auto add = [&](int at) {
        if (!range.skipFourth || at % 4 != 3)
            sum += p[at];
    };
    // Eight bytes at a time from a position divisible by eight (so that every fourth byte left
    // out is the last of each half), each pair, then each four, added side by side: an image of
    // a third of a megabyte is summed at every conversion and check.
    for (; i < range.end && i % 8 != 0; ++i)
        add(i);
    const quint64 kept = range.skipFourth ? 0x00FFFFFF00FFFFFFull : ~quint64(0);
    constexpr quint64 kBytes = 0x00FF00FF00FF00FFull;
    constexpr quint64 kPairs = 0x0000FFFF0000FFFFull;
    for (; i + 8 <= range.end; i += 8) {
        quint64 w = qFromLittleEndian<quint64>(p + i) & kept;
        w = (w & kBytes) + ((w >> 8) & kBytes);
        w = (w & kPairs) + ((w >> 16) & kPairs);
        sum += quint32(w) + quint32(w >> 32);
    }
    for (; i < range.end; ++i)
        add(i);
    return quint16(sum);
}

quint16 StoredWord(const QByteArray& image, int at)
{
    return quint16(quint8(image[at]) << 8 | quint8(image[at + 1]));
}

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// One Intel HEX record, checked whole.
struct Record
{
    quint8 type = 0;
    quint16 address = 0;
    QByteArray data;
};

bool ParseRecord(const QByteArray& line, Record* record, QString* why)
{
    if (!line.startsWith(':')) {
        *why = CFirmwareImage::tr("no record mark ':'");
        return false;
    }
    const QByteArray digits = line.mid(1);
    for (const char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            *why = CFirmwareImage::tr("not a hexadecimal digit");
            return false;
        }
    }
    if (digits.size() < 10 || digits.size() % 2 != 0) {
        *why = CFirmwareImage::tr("record too short");
        return false;
    }
    const QByteArray bytes = QByteArray::fromHex(digits);
    const int count = quint8(bytes[0]);
    if (bytes.size() != count + 5) {
        *why = CFirmwareImage::tr("record length does not match its byte count");
        return false;
    }
    quint8 sum = 0;
    for (const char b : bytes)
        sum = quint8(sum + quint8(b));
    if (sum != 0) {
        *why = CFirmwareImage::tr("record checksum wrong");
        return false;
    }
    record->address = quint16(quint8(bytes[1]) << 8 | quint8(bytes[2]));
    record->type = quint8(bytes[3]);
    record->data = bytes.mid(4, count);
    return true;
}

// The base that an extended linear address record gives; false when the layout ignores it.
bool UpperBase(UpperAddress rule, const Record& record, quint64* base)
{
    const quint32 upper = quint32(quint8(record.data[0]) << 8 | quint8(record.data[1]));
    switch (rule) {
    case UpperAddress::Ignored:
        return false;
    case UpperAddress::Any:
        *base = quint64(upper) << 16;
        return true;
    case UpperAddress::ZeroFieldOnly:
        if (record.address != 0)
            return false;
        *base = quint64(upper) << 16;
        return true;
    case UpperAddress::RiMapped:
        // Program memory (0x1D00, 0x1D01) and boot memory (up to 0x1FC0) of the controller.
        if (upper <= 0x1D01)
            *base = quint64(upper % 2) << 16;
        else if (upper <= 0x1FC0)
            *base = kRiProgramEnd;
        else
            *base = quint64(upper) << 16; // outside the image
        return true;
    }
    return false;
}

// Stores a data record's bytes that fall inside the image. A p1Ri record that starts in the
// program part never spills into the boot part.
void StoreData(const LayoutInfo& l, quint64 start, const QByteArray& data, QByteArray* image)
{
    quint64 from = 0;
    quint64 end = quint64(l.size);
    if (l.upper == UpperAddress::RiMapped) {
        if (start < kRiProgramEnd) {
            end = kRiProgramEnd;
        } else {
            from = kRiProgramEnd;
        }
    }
    for (int i = 0; i < data.size(); ++i) {
        const quint64 at = start + quint64(i);
        if (at >= from && at < end)
            (*image)[qsizetype(at)] = data[i];
    }
}

QList<QByteArray> Lines(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    // A final line end closes the last line; it does not open another one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        line.replace('\r', QByteArray());
    return lines;
}
} // namespace

int CFirmwareImage::Size(Layout layout)
{
    return LayoutOf(layout).size;
}

bool CFirmwareImage::ForLogger(quint16 modelCode, quint8 hardwareVersion, Layout* layout)
{
    switch (modelCode) {
    case 16: *layout = hardwareVersion >= 5 ? Layout::RiLarge : Layout::Small; return true;
    case 17: *layout = hardwareVersion >= 5 ? Layout::Large : Layout::Small; return true;
    case 18: *layout = hardwareVersion >= 2 ? Layout::Large : Layout::LcdRiSmall; return true;
    case 33: *layout = Layout::Tuvo; return true;
    default: return false;
    }
}

bool CFirmwareImage::SameSizeClass(quint16 modelCode, quint8 a, quint8 b)
{
    Layout la {};
    Layout lb {};
    return ForLogger(modelCode, a, &la) && ForLogger(modelCode, b, &lb) && la == lb;
}

bool CFirmwareImage::IsHexPath(const QString& path)
{
    return path.endsWith(QLatin1String(".hex"), Qt::CaseInsensitive);
}

bool CFirmwareImage::IsPmfPath(const QString& path)
{
    return path.endsWith(QLatin1String(".pmf"), Qt::CaseInsensitive);
}

QString CFirmwareImage::PmfPath(const QString& hexPath)
{
    return CDriveWriter::SiblingPath(hexPath, QStringLiteral("pmf"));
}

bool CFirmwareImage::FromHex(Layout layout, const QByteArray& text, QByteArray* image,
                             QString* error)
{
    const LayoutInfo& l = LayoutOf(layout);
    // A buffer of the image's size is filled again rather than replaced.
    if (image->size() == l.size)
        image->fill(char(0xFF));
    else
        *image = QByteArray(l.size, char(0xFF));
    const QList<QByteArray> lines = Lines(text);
    quint64 base = 0;
    bool ended = false;
    for (int n = 0; n < lines.size(); ++n) {
        const QByteArray& line = lines[n];
        const auto fail = [&](const QString& why) {
            SetError(error, tr("Firmware file, line %1: %2").arg(n + 1).arg(why));
            return false;
        };
        if (line.isEmpty())
            continue;
        if (ended)
            return fail(tr("data after the end record"));
        Record record;
        QString why;
        if (!ParseRecord(line, &record, &why))
            return fail(why);
        ParseReach::Enter(ParseReach::Reader::FirmwareHex);
        switch (record.type) {
        case 0x00:
            StoreData(l, base + record.address, record.data, image);
            break;
        case 0x01:
            ended = true;
            break;
        case 0x04:
            if (record.data.size() != 2)
                return fail(tr("extended address record without two data bytes"));
            UpperBase(l.upper, record, &base);
            break;
        default:
            break; // start addresses and segment records carry nothing for the image
        }
    }
    if (!ended) {
        SetError(error, tr("Firmware file: the end record is missing"));
        return false;
    }
    if (l.endRecordLast && (lines.isEmpty() || lines.last() != kEndRecord)) {
        SetError(error, tr("Firmware file: the last line is not the end record %1")
                            .arg(QLatin1String(kEndRecord)));
        return false;
    }
    StoreCheckWords(layout, image);
    return true;
}

bool CFirmwareImage::ReadAtMost(const QString& path, qint64 limit, QByteArray* bytes, QString* error,
                                const QString& tooLarge)
{
    QString reason;
    switch (CFileKind::ReadBounded(path, limit, bytes, &reason, CFileKind::Links::Follow)) {
    case CFileKind::ReadProblem::None:
        return true;
    case CFileKind::ReadProblem::TooLarge:
        SetError(error, tooLarge);
        return false;
    case CFileKind::ReadProblem::Unreadable:
        SetError(error, tr("Cannot read the firmware file %1: %2").arg(path, reason));
        return false;
    default:
        SetError(error, tr("Cannot open the firmware file %1: %2").arg(path, reason));
        return false;
    }
}

bool CFirmwareImage::ReadHexFile(Layout layout, const QString& hexPath, QByteArray* image, QString* error)
{
    QByteArray text;
    if (!ReadAtMost(hexPath, kMaxHexFileSize, &text, error, tr("The firmware file %1 is too large").arg(hexPath)))
        return false;
    return FromHex(layout, text, image, error);
}

bool CFirmwareImage::WritePmf(const QString& hexPath, const QByteArray& image, QString* error)
{
    const QString pmf = PmfPath(hexPath);
    QString reason;
    if (!CFileWriter::Replace(pmf, image, &reason)) {
        SetError(error, tr("Cannot write the firmware image %1: %2").arg(pmf, reason));
        return false;
    }
    return true;
}

bool CFirmwareImage::ConvertHexFile(Layout layout, const QString& hexPath, QByteArray* image,
                                    QString* error)
{
    return ReadHexFile(layout, hexPath, image, error) && WritePmf(hexPath, *image, error);
}

bool CFirmwareImage::Check(Layout layout, const QByteArray& image, QString* error)
{
    const LayoutInfo& l = LayoutOf(layout);
    if (image.size() != l.size) {
        SetError(error, tr("The firmware image has %1 bytes; this logger needs %2")
                            .arg(image.size())
                            .arg(l.size));
        return false;
    }
    ParseReach::Enter(ParseReach::Reader::FirmwareImage);
    for (int i = 0; i < l.checkCount; ++i) {
        const CheckRange& range = l.checks[size_t(i)];
        if (quint16(Sum(image, range) + StoredWord(image, range.end)) != 0) {
            SetError(error, tr("The firmware image is damaged (check word at %1 wrong)")
                                .arg(QStringLiteral("0x") + QString::number(range.end, 16).toUpper()));
            return false;
        }
    }
    return true;
}

bool CFirmwareImage::ReadImageFile(Layout layout, const QString& path, QByteArray* image,
                                   QString* error)
{
    // Never more than the image: a longer file is refused before it is read.
    QByteArray bytes;
    const QString tooLong = tr("The firmware image has %1 bytes; this logger needs %2")
                                .arg(QFileInfo(path).size())
                                .arg(Size(layout));
    if (!ReadAtMost(path, Size(layout), &bytes, error, tooLong))
        return false;
    if (!Check(layout, bytes, error))
        return false;
    *image = bytes;
    return true;
}

void CFirmwareImage::StoreCheckWords(Layout layout, QByteArray* image)
{
    const LayoutInfo& l = LayoutOf(layout);
    if (image->size() != l.size)
        return;
    for (int i = 0; i < l.checkCount; ++i) {
        const CheckRange& range = l.checks[size_t(i)];
        const quint16 word = quint16(-Sum(*image, range));
        (*image)[range.end] = char(word >> 8);
        (*image)[range.end + 1] = char(word & 0xFF);
    }
}

FirmwareInfo CFirmwareImage::Info(Layout layout, const QByteArray& image)
{
    const LayoutInfo& l = LayoutOf(layout);
    FirmwareInfo info;
    if (image.size() < l.size)
        return info;
    info.infoByte = quint8(image[l.infoByte]);
    info.hardwareVersion = quint8(image[l.hardwareVersion]);
    info.firmwareVersion = quint8(image[l.firmwareVersion]);
    info.checkWord = StoredWord(image, l.checkWord);
    info.revisionLetter = image[l.revisionLetter];
    return info;
}

bool CFirmwareImage::ParseName(const QString& path, NameInfo* info)
{
    // The model first, then anything but a letter or digit; a version may follow as the
    // server's lists write it ("_5_03a") or as "-5.03a".
    static const QRegularExpression pattern(
        QStringLiteral("^(p1LcdRi|p1Lcd|p1Ri|p1HT|Tuvo|Rilo)(?![A-Za-z0-9])(?:[_-]([0-9]{1,3})[_.]([0-9]{2})([A-Za-z]?)(?![A-Za-z0-9]))?"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(QFileInfo(path).fileName());
    if (!match.hasMatch())
        return false;
    static const char* const models[] = { "p1LcdRi", "p1Lcd", "p1Ri", "p1HT", "Tuvo" };
    NameInfo read;
    for (const char* model : models)
        if (match.captured(1).compare(QLatin1String(model), Qt::CaseInsensitive) == 0)
            read.model = QLatin1String(model);
    if (read.model.isEmpty())
        read.model = QStringLiteral("Tuvo"); // "Rilo": the box logger's other name
    if (match.hasCaptured(2)) {
        read.hardware = match.captured(2).toInt();
        read.firmware = match.captured(3).toInt();
        read.letter = match.captured(4).isEmpty() ? 0 : match.captured(4).at(0).toLatin1();
    }
    *info = read;
    return true;
}

QString CFirmwareImage::ModelName(quint16 modelCode, const QString& deviceName)
{
    switch (modelCode) {
    case 16: return P1RiConfigBlock::IsHighTemperatureName(deviceName) ? QStringLiteral("p1HT") : QStringLiteral("p1Ri");
    case 17: return QStringLiteral("p1Lcd");
    case 18: return QStringLiteral("p1LcdRi");
    case 33: return QStringLiteral("Tuvo");
    default: return {};
    }
}

bool CFirmwareImage::VersionAgrees(const NameInfo& name, const FirmwareInfo& carried, const QString& path,
                                   QString* error)
{
    if (name.hardware < 0)
        return true;
    if (name.hardware == carried.hardwareVersion && name.firmware == carried.firmwareVersion
        && (name.letter == 0 || name.letter == carried.revisionLetter))
        return true;
    FirmwareInfo named;
    named.hardwareVersion = name.hardware;
    named.firmwareVersion = name.firmware;
    named.revisionLetter = name.letter;
    SetError(error, tr("The firmware file %1 is named for version %2 but holds version %3")
                        .arg(QFileInfo(path).fileName(), named.VersionText(), carried.VersionText()));
    return false;
}

bool CFirmwareImage::CheckNamedImage(const QString& name, const QByteArray& image, QString* error)
{
    NameInfo named;
    Layout layout {};
    if (!ParseName(name, &named) || named.hardware < 0
        || !ForLogger(ModelNames::ModelOfDeviceName(named.model), quint8(named.hardware), &layout)) {
        SetError(error, tr("%1 names no firmware image of a logger model and version").arg(name));
        return false;
    }
    return Check(layout, image, error) && VersionAgrees(named, Info(layout, image), name, error);
}

bool CFirmwareImage::LoadForLogger(quint16 modelCode, const QString& deviceName, quint8 loggerHardwareVersion,
                                   const QString& path, QByteArray* image, FirmwareInfo* info,
                                   QString* error)
{
    Layout layout {};
    if (!ForLogger(modelCode, loggerHardwareVersion, &layout)) {
        SetError(error, tr("This logger model takes no firmware image"));
        return false;
    }
    // Images carry no model: their name is the evidence, and it must name this logger's model.
    const QString model = ModelName(modelCode, deviceName);
    NameInfo named;
    if (!ParseName(path, &named) || named.model != model) {
        SetError(error, tr("The firmware file %1 is not for this logger: the name of a %2 firmware file begins "
                           "with \"%2\"")
                            .arg(QFileInfo(path).fileName(), model));
        return false;
    }
    // The limit tells a small image from a large one by the size of the image file. A HEX file
    // spells every byte in text (a complete small image is about 360 kB of it) and its image is
    // checked for its size when it is converted.
    if ((layout == Layout::Small || layout == Layout::LcdRiSmall) && !IsHexPath(path)) {
        const qint64 limit = modelCode == 16 ? kSmallFileLimitRi : kSmallFileLimit;
        if (QFileInfo(path).size() >= limit) {
            SetError(error, tr("The firmware file %1 is too large for this logger").arg(path));
            return false;
        }
    }
    QByteArray loaded;
    if (IsHexPath(path)) {
        if (!ReadHexFile(layout, path, &loaded, error))
            return false;
    } else if (IsPmfPath(path)) {
        if (!ReadImageFile(layout, path, &loaded, error))
            return false;
    } else {
        SetError(error, tr("%1 is no firmware file (*.hex, *.pmf)").arg(path));
        return false;
    }
    const FirmwareInfo loadedInfo = Info(layout, loaded);
    if (!SameSizeClass(modelCode, quint8(loadedInfo.hardwareVersion), loggerHardwareVersion)) {
        SetError(error, tr("The firmware is for hardware version %1; this logger has hardware "
                           "version %2")
                            .arg(loadedInfo.hardwareVersion)
                            .arg(loggerHardwareVersion));
        return false;
    }
    if (!VersionAgrees(named, loadedInfo, path, error))
        return false;
    // Only an image accepted for this logger leaves its ".pmf" beside the HEX file.
    if (IsHexPath(path) && !WritePmf(path, loaded, error))
        return false;
    *image = loaded;
    *info = loadedInfo;
    return true;
}
