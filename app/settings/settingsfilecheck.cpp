#include "app/settings/settingsfilecheck.h"
#include "app/untracedloop.h"

#include "platform/cfilekind.h"

#include <QCoreApplication>

#include <QDataStream>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVariant>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(SettingsFileCheck)
};

QString TooLarge()
{
    return Texts::tr("It is larger than %1 kB, far more than a settings file holds.").arg(SettingsFileCheck::MaxFileSize / 1024);
}

// ---- The file as the settings class cuts it into lines and values

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The bytes that end a run of plain ones in a line, by table: a file is scanned byte by byte
// several times, and one look-up costs less than six comparisons.
struct SpecialTable
{
    bool special[256] = {};
    constexpr SpecialTable()
    {
        for (char c : { '\n', '\r', '"', ';', '=', '\\' })
            special[static_cast<unsigned char>(c)] = true;
    }
};
constexpr SpecialTable Specials;

bool IsSpecial(char c)
{
    return Specials.special[static_cast<unsigned char>(c)];
}

// The first special byte at or after i, or size.
PEMTO_UNTRACED_LOOP qsizetype SkipPlain(const char* d, qsizetype i, qsizetype size)
{
    while (i < size && !IsSpecial(d[i]))
        ++i;
    return i;
}

// The first byte at or after i that is no space, tab or line end, or size.
PEMTO_UNTRACED_LOOP qsizetype SkipSpaces(const char* d, qsizetype i, qsizetype size)
{
    while (i < size && IsSpace(d[i]))
        ++i;
    return i;
}

// Most lines hold no quote, escape or comment: the end of such a line from i ('\n', '\r' or the
// end of the file), with its first '=' in equals; -1 where any other special byte comes first.
PEMTO_UNTRACED_LOOP qsizetype PlainLineEnd(const char* d, qsizetype i, qsizetype size, qsizetype& equals)
{
    equals = -1;
    for (;; ++i) {
        i = SkipPlain(d, i, size);
        if (i == size || d[i] == '\n' || d[i] == '\r')
            return i;
        if (d[i] != '=')
            return -1;
        if (equals == -1)
            equals = i;
    }
}

// One logical line from pos: a value may run over several lines inside quotes or after a
// backslash, and ';' outside quotes ends it (a comment follows). False at the end of the file.
bool NextLine(QByteArrayView data, qsizetype& pos, qsizetype& lineStart, qsizetype& lineLen,
              qsizetype& equalsPos)
{
    // Raw bytes: this runs over every byte of a file several times.
    const char* const d = data.data();
    const qsizetype size = data.size();
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = SkipSpaces(d, pos, size);
    if (const qsizetype end = PlainLineEnd(d, lineStart, size, equalsPos); end >= 0) {
        pos = end;
        lineLen = end - lineStart;
        return lineLen > 0;
    }
    equalsPos = -1;
    qsizetype i = lineStart;
    while (i < size) {
        i = SkipPlain(d, i, size);
        if (i == size)
            break;
        const char ch = d[i++];
        if (ch == '=') {
            if (!inQuotes && equalsPos == -1)
                equalsPos = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char escaped = d[i++];
                if (i < size) {
                    const char next = d[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == lineStart + 1) {
                while (i < size && d[i] != '\n' && d[i] != '\r')
                    ++i;
                while (i < size && IsSpace(d[i]))
                    ++i;
                lineStart = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    lineLen = i - lineStart;
    return lineLen > 0;
}

void ChopTrailingSpaces(QString& text, qsizetype limit)
{
    qsizetype n = text.size() - 1;
    while (n >= limit && (text.at(n) == QLatin1Char(' ') || text.at(n) == QLatin1Char('\t')))
        text.truncate(n--);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The end of a run of a value's bytes that stand for themselves: the next escape, quote or
// comma from i, or the end.
PEMTO_UNTRACED_LOOP qsizetype SkipUnescapedRun(QByteArrayView value, qsizetype i)
{
    const char* const d = value.data();
    const qsizetype size = value.size();
    while (i < size && d[i] != '\\' && d[i] != '"' && d[i] != ',')
        ++i;
    return i;
}

// The digits of a number escape from i on, each taken into number (kept to 16 bits); where
// they end.
PEMTO_UNTRACED_LOOP qsizetype HexDigits(QByteArrayView value, qsizetype i, char16_t& number)
{
    for (; i < value.size(); ++i) {
        char ch = value.at(i);
        if (ch >= 'a')
            ch = char(ch - ('a' - 'A'));
        const int digit = HexDigit(ch);
        if (digit < 0)
            break;
        number = char16_t((number << 4) + digit);
    }
    return i;
}

PEMTO_UNTRACED_LOOP qsizetype OctalDigits(QByteArrayView value, qsizetype i, char16_t& number)
{
    for (; i < value.size() && value.at(i) >= '0' && value.at(i) <= '7'; ++i)
        number = char16_t((number << 3) + (value.at(i) - '0'));
    return i;
}

// What a backslash followed by a letter stands for (0: no such escape), by table rather than
// by a comparison with each.
struct EscapeTable
{
    char of[256] = {};
    constexpr EscapeTable()
    {
        const char pairs[][2] = { { 'a', '\a' }, { 'b', '\b' }, { 'f', '\f' },   { 'n', '\n' },
                                  { 'r', '\r' }, { 't', '\t' }, { 'v', '\v' },   { '"', '"' },
                                  { '?', '?' },  { '\'', '\'' }, { '\\', '\\' } };
        for (const auto& pair : pairs)
            of[static_cast<unsigned char>(pair[0])] = pair[1];
    }
};
constexpr EscapeTable Escapes;

// A value with its escapes, quotes and UTF-8 decoded; a value with commas outside quotes is a
// list of its elements. Escapes of numbers take every digit that follows, kept to 16 bits.
QStringList Unescaped(QByteArrayView value)
{
    QStringList elements;
    // The first element is an empty text even when nothing is in it; one after a comma is none.
    QString text = QLatin1String("");
    bool inQuotes = false;
    bool quoted = false;
    char16_t number = 0;
    qsizetype i = 0;
    const qsizetype size = value.size();
    char ch = 0;
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    qsizetype chopLimit = 0;

skipSpaces:
    while (i < size && ((ch = value.at(i)) == ' ' || ch == '\t'))
        ++i;
normal:
    chopLimit = text.size();
    while (i < size) {
        switch (value.at(i)) {
        case '\\':
            ++i;
            if (i >= size)
                goto end;
            ch = value.at(i++);
            if (const char escaped = Escapes.of[static_cast<unsigned char>(ch)]) {
                text += QLatin1Char(escaped);
                goto normal;
            }
            if (ch == 'x') {
                number = 0;
                if (i >= size)
                    goto end;
                ch = value.at(i);
                if ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'))
                    goto hex;
            } else if (ch >= '0' && ch <= '7') {
                number = char16_t(ch - '0');
                goto octal;
            } else if (ch == '\n' || ch == '\r') {
                if (i < size) {
                    const char next = value.at(i);
                    if ((next == '\n' || next == '\r') && next != ch)
                        ++i;
                }
            }
            chopLimit = text.size();
            break;
        case '"':
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                goto skipSpaces;
            break;
        case ',':
            if (!inQuotes) {
                if (!quoted)
                    ChopTrailingSpaces(text, chopLimit);
                elements.append(text);
                text.clear();
                quoted = false;
                ++i;
                goto skipSpaces;
            }
            Q_FALLTHROUGH();
        default: {
            const qsizetype j = SkipUnescapedRun(value, i + 1);
            // Decoded in place, with room for what the decoder may still hold from a run before.
            const qsizetype at = text.size();
            text.resize(at + fromUtf8.requiredSpace(j - i));
            text.resize(fromUtf8.appendToBuffer(text.data() + at, value.sliced(i, j - i)) - text.constData());
            i = j;
        }
        }
    }
    if (!quoted)
        ChopTrailingSpaces(text, chopLimit);
    goto end;

hex:
    i = HexDigits(value, i, number);
    text += QChar(number);
    if (i >= size)
        goto end;
    goto normal;

octal:
    i = OctalDigits(value, i, number);
    text += QChar(number);
    if (i >= size)
        goto end;
    goto normal;

end:
    elements.append(text);
    return elements;
}

// ---- A serialized value walked within its bytes

enum class Verdict { Fits, Overclaims, UnknownKind, TooDeep };

// Lists inside lists: far more than any settings value has, far less than the stack allows.
constexpr int MaxDepth = 16;

class Walker
{
public:
    Walker(const QByteArray& bytes, bool newer)
        : m_bytes(bytes)
        , m_newer(newer)
    {
    }

    Verdict Value(int depth, bool top)
    {
        if (depth > MaxDepth)
            return Verdict::TooDeep;
        quint32 type = 0;
        if (!Word(type) || (m_newer && !Skip(1))) // the newer form has a null flag after the kind
            return Verdict::Overclaims;
        switch (type) {
        case 0: // invalid; the older form still carries a text
            return m_newer ? Verdict::Fits : Text();
        case 1: // bool
            return Fixed(1);
        case 2: // int
        case 3: // unsigned int
        case 15: // time
            return Fixed(4);
        case 4: // 64-bit integers and double
        case 5:
        case 6:
        case 21: // size
        case 25: // point
            return Fixed(8);
        case 7: // character
            return Fixed(2);
        case 14: // date
            return Fixed(m_newer ? 8 : 4);
        case 16: // date and time
            return DateTime(top);
        case 19: // rectangle, line, fractional size and point
        case 23:
        case 22:
        case 26:
            return Fixed(16);
        case 20: // fractional rectangle and line
        case 24:
            return Fixed(32);
        case 67: // colour: its QColor::Spec, alpha, red, green, blue, padding
            return Fixed(11);
        case 10:
            return Text();
        case 12:
            return Bytes();
        case 11:
            return List(depth, /*texts*/ true);
        case 9:
            return List(depth, /*texts*/ false);
        case 8: // map and hash: text keys, serialized values
        case 28:
            return Map(depth);
        default:
            return Verdict::UnknownKind;
        }
    }

private:
    qsizetype Left() const { return m_bytes.size() - m_pos; }

    bool Skip(qint64 n)
    {
        if (n > Left())
            return false;
        m_pos += n;
        return true;
    }

    bool Word(quint32& word)
    {
        if (Left() < 4)
            return false;
        word = qFromBigEndian<quint32>(m_bytes.constData() + m_pos);
        m_pos += 4;
        return true;
    }

    Verdict Fixed(qint64 n) { return Skip(n) ? Verdict::Fits : Verdict::Overclaims; }

    // Texts count their bytes (two per character); all ones is the null text.
    Verdict Text()
    {
        quint32 bytes = 0;
        if (!Word(bytes))
            return Verdict::Overclaims;
        if (bytes == 0xFFFFFFFFu)
            return Verdict::Fits;
        return (bytes & 1) == 0 && Skip(bytes) ? Verdict::Fits : Verdict::Overclaims;
    }

    Verdict Bytes()
    {
        quint32 bytes = 0;
        if (!Word(bytes))
            return Verdict::Overclaims;
        return bytes == 0xFFFFFFFFu || Skip(bytes) ? Verdict::Fits : Verdict::Overclaims;
    }

    // The older form: day, milliseconds, zone flag. The newer: a 64-bit day, milliseconds, the
    // kind of time and, for an offset, the offset; a named zone (only ever on its own, where
    // the reader takes texts of the size they are) is not walked further.
    Verdict DateTime(bool top)
    {
        if (!m_newer)
            return Fixed(9);
        if (!Skip(12) || Left() < 1)
            return Verdict::Overclaims;
        const char timeSpec = m_bytes.at(m_pos++);
        if (timeSpec == 2)
            return Fixed(4);
        if (timeSpec == 3)
            return top ? Verdict::Fits : Verdict::UnknownKind;
        return Verdict::Fits;
    }

    // The count is checked against the bytes left before an entry is read: the reader sizes the
    // list for it first.
    Verdict List(int depth, bool texts)
    {
        quint32 count = 0;
        if (!Word(count))
            return Verdict::Overclaims;
        const qint64 least = texts ? 4 : MinimumValue();
        if (qint64(count) * least > Left())
            return Verdict::Overclaims;
        for (quint32 n = 0; n < count; ++n) {
            const Verdict v = texts ? Text() : Value(depth + 1, false);
            if (v != Verdict::Fits)
                return v;
        }
        return Verdict::Fits;
    }

    Verdict Map(int depth)
    {
        quint32 count = 0;
        if (!Word(count))
            return Verdict::Overclaims;
        if (qint64(count) * (4 + MinimumValue()) > Left())
            return Verdict::Overclaims;
        for (quint32 n = 0; n < count; ++n) {
            Verdict v = Text();
            if (v == Verdict::Fits)
                v = Value(depth + 1, false);
            if (v != Verdict::Fits)
                return v;
        }
        return Verdict::Fits;
    }

    qint64 MinimumValue() const { return m_newer ? 5 : 4; }

    const QByteArray& m_bytes;
    const bool m_newer;
    qsizetype m_pos = 0;
};

// ---- Keys and values as the settings class reads them

// A key's bytes as the class decodes them: UTF-8, '\\' for '/', "%XX" and "%UXXXX" escapes of
// characters; an escape that is no number stays as it is.
void AppendUnescapedKey(QByteArrayView key, QString& result)
{
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
    result.reserve(result.size() + size);
    qsizetype i = 0;
    while (i < size) {
        const QChar ch = decoded.at(i);
        if (ch == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (ch != u'%' || i == size - 1) {
            result += ch;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        qsizetype digits = 2;
        if (decoded.at(first) == u'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const ushort code = first + digits > size ? 0 : QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
}

// "@Rect(1 2 3 4)": the words between the brackets, split at single spaces.
QStringList Arguments(const QString& text, qsizetype open)
{
    QStringList arguments;
    QString item;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u')') {
            arguments.append(item);
        } else if (c == u' ') {
            arguments.append(item);
            item.clear();
        } else {
            item.append(c);
        }
    }
    return arguments;
}

// One decoded value as the class turns it into a variant: plain text, or a marked value
// ("@ByteArray(...)", a serialized value, "@Rect(...)", ...); "@@" stands for a leading '@'.
// Serialized values are decoded only after Problem has walked them.
QVariant TextToVariant(const QString& s)
{
    if (!s.startsWith(u'@'))
        return s;
    if (s.endsWith(u')')) {
        if (s.startsWith(QLatin1String("@ByteArray(")))
            return QStringView(s).sliced(11).chopped(1).toLatin1();
        if (s.startsWith(QLatin1String("@String(")))
            return QStringView(s).sliced(8).chopped(1).toString();
        if (s.startsWith(QLatin1String("@Variant(")) || s.startsWith(QLatin1String("@DateTime("))) {
            const bool dateTime = s.at(1) == u'D';
            QByteArray bytes = QStringView(s).mid(dateTime ? 10 : 9).toLatin1();
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant result;
            stream >> result;
            return result;
        }
        if (s.startsWith(QLatin1String("@Rect("))) {
            const QStringList a = Arguments(s, 5);
            if (a.size() == 4)
                return QRect(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt());
        } else if (s.startsWith(QLatin1String("@Size("))) {
            const QStringList a = Arguments(s, 5);
            if (a.size() == 2)
                return QSize(a.at(0).toInt(), a.at(1).toInt());
        } else if (s.startsWith(QLatin1String("@Point("))) {
            const QStringList a = Arguments(s, 6);
            if (a.size() == 2)
                return QPoint(a.at(0).toInt(), a.at(1).toInt());
        } else if (s == QLatin1String("@Invalid()")) {
            return QVariant();
        }
    }
    if (s.startsWith(QLatin1String("@@")))
        return s.mid(1);
    return s;
}

// A list value: texts, unless an element is marked; then every element as a variant.
QVariant ListToVariant(QStringList list)
{
    for (QString& element : list) {
        if (!element.startsWith(u'@'))
            continue;
        if (element.size() < 2 || element.at(1) != u'@') {
            QVariantList variants;
            variants.reserve(list.size());
            for (const QString& e : std::as_const(list))
                variants.append(TextToVariant(e));
            return variants;
        }
        element.remove(0, 1);
    }
    return list;
}

// Bytes by table, for the checks that run over every key and value of a file.
struct ByteSet
{
    bool in[256] = {};
    constexpr ByteSet(const char* bytes, bool pastAscii = true)
    {
        for (; *bytes; ++bytes)
            in[static_cast<unsigned char>(*bytes)] = true;
        for (int c = 0x80; c < 256; ++c)
            in[c] = pastAscii;
    }
};
// What makes a key or a value more than its Latin-1 bytes (every byte past ASCII too, unless said).
constexpr ByteSet KeySpecials("%\\");
constexpr ByteSet ValueSpecials("\\\",");
// What may make a value need decoding to be checked: an escape, a quote or a mark.
constexpr ByteSet MarkSpecials("\\\"@", false);

// ASCII without any of the bytes of the set: read the same as Latin-1, without decoding.
PEMTO_UNTRACED_LOOP bool Plain(QByteArrayView bytes, const ByteSet& specials)
{
    for (const char c : bytes) {
        if (specials.in[static_cast<unsigned char>(c)])
            return false;
    }
    return true;
}

// Without the spaces and tabs around it, which an unquoted value loses.
QByteArrayView TrimmedOfBlanks(QByteArrayView value)
{
    while (!value.isEmpty() && (value.front() == ' ' || value.front() == '\t'))
        value = value.sliced(1);
    while (!value.isEmpty() && (value.back() == ' ' || value.back() == '\t'))
        value.chop(1);
    return value;
}

// A section header's name as the class takes it: "[General]" is the top level, "[%General]" a
// group of that name; the group's keys begin with the name and '/'. False when the line is no
// well-formed header.
bool SectionName(QByteArrayView line, QString& name)
{
    // What follows the closing bracket is not read.
    const qsizetype close = line.indexOf(']');
    const bool formed = close != -1;
    const QByteArrayView inner = (formed ? line.sliced(1, close - 1) : line.sliced(1)).trimmed();
    name.clear();
    if (inner.compare("general", Qt::CaseInsensitive) == 0)
        return formed;
    if (inner.compare("%general", Qt::CaseInsensitive) == 0)
        name = QString::fromLatin1(inner.sliced(1));
    else
        AppendUnescapedKey(inner, name);
    name += u'/';
    return formed;
}

// Where the class starts reading: after a UTF-8 byte order mark.
qsizetype FirstByte(const QByteArray& file)
{
    return file.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

// The elements of one key line's raw value that begin with '@', appended in their order, as
// the Latin-1 bytes the class takes them for.
void AppendMarked(const QStringList& elements, QList<QByteArray>& marked)
{
    for (const QString& element : elements) {
        if (element.startsWith(QLatin1Char('@')))
            marked.append(element.toLatin1());
    }
}

// Whether bytes may hold a marked value: its '@' comes from the byte itself or from an escape;
// most values, and most files, hold neither.
bool MayBeMarked(QByteArrayView bytes)
{
    return bytes.contains('@') || bytes.contains('\\');
}

void AppendMarked(QByteArrayView raw, QList<QByteArray>& marked)
{
    if (!MayBeMarked(raw))
        return;
    AppendMarked(Unescaped(raw), marked);
}

// The reason the first of the marked values must not be handed to the class, or empty.
QString MarkedProblem(const QList<QByteArray>& marked)
{
    for (const QByteArray& value : marked) {
        if (!value.endsWith(')'))
            continue;
        bool newer = false;
        qsizetype from = 0;
        if (value.startsWith("@Variant(")) {
            from = 9;
        } else if (value.startsWith("@DateTime(")) {
            from = 10;
            newer = true;
        } else {
            continue;
        }
        // The class reads from the opening bracket on, the closing one included.
        const QByteArray bytes = value.mid(from);
        switch (Walker(bytes, newer).Value(0, true)) {
        case Verdict::Fits:
            break;
        case Verdict::Overclaims:
            return Texts::tr("A serialized value in it claims more than it holds.");
        case Verdict::UnknownKind:
            return Texts::tr("It holds a serialized value of a kind that no settings file holds.");
        case Verdict::TooDeep:
            return Texts::tr("It holds serialized values nested too deeply.");
        }
    }
    return {};
}

} // namespace

namespace SettingsFileCheck {

namespace {

// A name's hash, over its characters as UTF-16, continued from h: the same for a name whether
// it stands as Latin-1 bytes or as a text, and for a name cut in two.
char16_t Unit(char c)
{
    return static_cast<unsigned char>(c);
}
char16_t Unit(QChar c)
{
    return c.unicode();
}

template <typename View>
PEMTO_UNTRACED_LOOP size_t HashOf(View text, size_t h)
{
    for (const auto c : text)
        h = (h ^ size_t(Unit(c))) * 0x100000001b3ull;
    return h;
}

constexpr size_t HashStart = 0xcbf29ce484222325ull;

} // namespace

void KeyValues::Clear()
{
    m_unescaped.clear();
    m_sections.clear();
    m_sectionHashes.clear();
    m_names.clear();
    m_entries.clear();
    m_table.clear();
}

QString KeyValues::Read(const QByteArray& file, bool* sectionsFormed, const QString& group)
{
    m_file.clear();
    Clear();
    // Places in the file are kept in 32 bits; no settings file comes near the limit.
    if (file.size() > MaxFileSize)
        return TooLarge();
    m_file = file;
    const QString prefix = group.isEmpty() ? QString() : group + u'/';
    // About a key a line, whichever line end the file uses: sized once for the files we write
    // (a file of blank lines does not size it for a million).
    const qsizetype expected = qMin<qsizetype>(qMax(file.count('\n'), file.count('\r')) + 1, 4096);
    // The class reads sections in the order of their names, a section named twice as one. The
    // settings class writes them in that order, each once: such a file's keys are taken as its
    // lines come. Any other is cut into sections first, from its first line again.
    QList<QByteArray> marked;
    bool formed = true;
    if (!ReadInOrder(prefix, expected, &formed, marked)) {
        Clear();
        marked.clear();
        formed = true;
        ReadBySection(prefix, expected, &formed, marked);
    }
    if (const QString problem = MarkedProblem(marked); !problem.isEmpty()) {
        m_file.clear();
        Clear();
        return problem;
    }
    if (sectionsFormed)
        *sectionsFormed = formed;
    return {};
}

void KeyValues::Prepare(qsizetype expected)
{
    m_entries.reserve(size_t(expected));
    size_t tableSize = 16;
    while (tableSize < size_t(2 * expected))
        tableSize *= 2;
    m_table.assign(tableSize, -1);
}

// The serialized values are checked in the same pass as the lines are cut, in the order of the
// file, before anything is decoded.
void KeyValues::Mark(qsizetype equals, qsizetype end, QList<QByteArray>& marked)
{
    const QByteArrayView raw = QByteArrayView(m_file).sliced(equals + 1, end - equals - 1);
    // Without escapes and quotes a value's elements are pieces of its bytes: only one that
    // holds a serialized value's mark needs decoding to be checked.
    if (Plain(raw, MarkSpecials))
        return;
    if (raw.contains('\\') || raw.contains('"') || raw.contains("@Variant(") || raw.contains("@DateTime(")) {
        // Kept for the look-up, which would decode the same bytes again.
        const QStringList elements = Unescaped(raw);
        m_unescaped.insert(qint32(equals + 1), elements);
        AppendMarked(elements, marked);
    }
}

qint32 KeyValues::AddSection(const QString& name)
{
    m_sections.append(name);
    m_sectionHashes.push_back(HashOf(QStringView(name), HashStart));
    return qint32(m_sections.size() - 1);
}

bool KeyValues::ReadInOrder(const QString& prefix, qsizetype expected, bool* formed, QList<QByteArray>& marked)
{
    const QByteArray& file = m_file;
    Prepare(expected);
    const bool mayMark = MayBeMarked(file);
    qsizetype pos = FirstByte(file);
    qsizetype lineStart = 0;
    qsizetype lineLen = 0;
    qsizetype equalsPos = -1;
    QString name;
    QString current;
    // Within the group, names lose the group's name: every key has the empty section.
    qint32 section = AddSection(QString());
    bool taken = true;
    bool inGroupSection = false;
    while (NextLine(file, pos, lineStart, lineLen, equalsPos)) {
        if (file.at(lineStart) == '[') {
            *formed = SectionName(QByteArrayView(file).sliced(lineStart, lineLen), name) && *formed;
            if (name == current)
                continue;
            if (!(current < name))
                return false;
            current = name;
            // Only the top level and the group's own section can hold keys of the group.
            taken = prefix.isEmpty() || name == prefix;
            inGroupSection = !prefix.isEmpty();
            section = AddSection(prefix.isEmpty() ? name : QString());
        } else if (equalsPos >= 0) {
            if (mayMark)
                Mark(equalsPos, lineStart + lineLen, marked);
            if (taken)
                Take(section, lineStart, lineLen, equalsPos, prefix, inGroupSection);
        }
    }
    return true;
}

void KeyValues::ReadBySection(const QString& prefix, qsizetype expected, bool* formed, QList<QByteArray>& marked)
{
    const QByteArray& file = m_file;
    // A section named twice is read as one, its parts in the order of the file. A section's
    // lines are cut as in the whole file (a header only ever begins a line), so each key line
    // is kept as it was found.
    struct Line
    {
        qsizetype start;
        qsizetype length;
        qsizetype equals;
    };
    QMap<QString, QList<Line>> sections;
    qsizetype pos = FirstByte(file);
    qsizetype lineStart = 0;
    qsizetype lineLen = 0;
    qsizetype equalsPos = -1;
    QString name;
    QList<Line>* lines = &sections[name];
    lines->reserve(expected);
    const bool mayMark = MayBeMarked(file);
    while (NextLine(file, pos, lineStart, lineLen, equalsPos)) {
        if (file.at(lineStart) == '[') {
            *formed = SectionName(QByteArrayView(file).sliced(lineStart, lineLen), name) && *formed;
            lines = &sections[name];
        } else if (equalsPos >= 0) {
            lines->append(Line { lineStart, lineLen, equalsPos });
            if (mayMark)
                Mark(equalsPos, lineStart + lineLen, marked);
        }
    }
    Prepare(expected);
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        if (!prefix.isEmpty() && !it.key().isEmpty() && it.key() != prefix)
            continue;
        const qint32 section = AddSection(prefix.isEmpty() ? it.key() : QString());
        for (const Line& line : it.value())
            Take(section, line.start, line.length, line.equals, prefix, !prefix.isEmpty() && !it.key().isEmpty());
    }
}

// A key line's entry: names are kept as where they stand, the section's name (kept once) and
// the key's bytes in the file, or its decoded text where it has escapes or bytes past ASCII.
void KeyValues::Take(qint32 section, qsizetype start, qsizetype length, qsizetype equals, const QString& prefix,
                     bool inGroupSection)
{
    const QByteArrayView data(m_file);
    Entry e;
    e.section = section;
    e.valueStart = qint32(equals + 1);
    e.valueLength = qint32(start + length - equals - 1);
    const QByteArrayView rawKey = data.sliced(start, equals - start).trimmed();
    if (Plain(rawKey, KeySpecials)) {
        e.nameStart = qint32(rawKey.data() - data.data());
        e.nameLength = qint32(rawKey.size());
    } else {
        QString decoded;
        AppendUnescapedKey(rawKey, decoded);
        e.text = qint32(m_names.size());
        e.nameStart = 0;
        e.nameLength = qint32(decoded.size());
        m_names.append(decoded);
    }
    if (!prefix.isEmpty()) {
        // A key of the top level is the group's when it begins with the group's name; a key
        // with a further '/' is of a group within.
        if (!inGroupSection) {
            if (e.nameLength < prefix.size() || !StartsWith(e, prefix))
                return;
            e.nameStart += qint32(prefix.size());
            e.nameLength -= qint32(prefix.size());
        }
        if (Holds(e, '/'))
            return;
    }
    Insert(e);
}

QAnyStringView KeyValues::Piece(const Entry& e) const
{
    if (e.text < 0)
        return QLatin1String(m_file.constData() + e.nameStart, e.nameLength);
    return QStringView(m_names.at(e.text)).sliced(e.nameStart, e.nameLength);
}

void KeyValues::AppendPiece(QString& to, const Entry& e) const
{
    if (e.text < 0)
        to += QLatin1String(m_file.constData() + e.nameStart, e.nameLength);
    else
        to += QStringView(m_names.at(e.text)).sliced(e.nameStart, e.nameLength);
}

template <typename Prefix>
bool KeyValues::StartsWith(const Entry& e, const Prefix& prefix) const
{
    if (e.text < 0)
        return QLatin1String(m_file.constData() + e.nameStart, e.nameLength).startsWith(prefix);
    return QStringView(m_names.at(e.text)).sliced(e.nameStart, e.nameLength).startsWith(prefix);
}

bool KeyValues::Holds(const Entry& e, char c) const
{
    if (e.text < 0)
        return std::memchr(m_file.constData() + e.nameStart, c, size_t(e.nameLength)) != nullptr;
    return QStringView(m_names.at(e.text)).sliced(e.nameStart, e.nameLength).contains(QLatin1Char(c));
}

bool KeyValues::Named(const Entry& e, QStringView key) const
{
    const QString& section = m_sections.at(e.section);
    return key.size() == section.size() + e.nameLength && key.startsWith(section)
        && QAnyStringView::equal(key.sliced(section.size()), Piece(e));
}

// Whether two entries name the same key; only names of sections that differ are written out.
bool KeyValues::SameName(const Entry& a, const Entry& b) const
{
    const QString& sa = m_sections.at(a.section);
    const QString& sb = m_sections.at(b.section);
    if (sa.size() + a.nameLength != sb.size() + b.nameLength)
        return false;
    if (sa == sb)
        return QAnyStringView::equal(Piece(a), Piece(b));
    QString full = sa;
    AppendPiece(full, a);
    return Named(b, full);
}

template <typename Same>
PEMTO_UNTRACED_LOOP size_t KeyValues::Probe(size_t hash, const Same& same) const
{
    size_t slot = hash & (m_table.size() - 1);
    while (m_table[slot] >= 0) {
        const Entry& e = m_entries[size_t(m_table[slot])];
        if (e.hash == hash && same(e))
            return slot;
        slot = (slot + 1) & (m_table.size() - 1);
    }
    return slot;
}

PEMTO_UNTRACED_LOOP void KeyValues::Grow()
{
    std::vector<qint32> grown(2 * m_table.size(), -1);
    for (qint32 index : m_table) {
        if (index < 0)
            continue;
        size_t slot = m_entries[size_t(index)].hash & (grown.size() - 1);
        while (grown[slot] >= 0)
            slot = (slot + 1) & (grown.size() - 1);
        grown[slot] = index;
    }
    m_table.swap(grown);
}

void KeyValues::Insert(Entry e)
{
    const size_t start = m_sectionHashes[size_t(e.section)];
    e.hash = e.text < 0 ? HashOf(QLatin1String(m_file.constData() + e.nameStart, e.nameLength), start)
                        : HashOf(QStringView(m_names.at(e.text)).sliced(e.nameStart, e.nameLength), start);
    // Kept at most half full; a key read again replaces the one before (its last line counts).
    if (2 * (m_entries.size() + 1) > m_table.size())
        Grow();
    const size_t slot = Probe(e.hash, [&](const Entry& other) { return SameName(e, other); });
    if (m_table[slot] >= 0) {
        m_entries[size_t(m_table[slot])] = e;
        return;
    }
    m_table[slot] = qint32(m_entries.size());
    m_entries.push_back(e);
}

const KeyValues::Entry* KeyValues::EntryOf(QStringView key) const
{
    if (m_table.empty())
        return nullptr;
    const size_t slot = Probe(HashOf(key, HashStart), [&](const Entry& e) { return Named(e, key); });
    return m_table[slot] >= 0 ? &m_entries[size_t(m_table[slot])] : nullptr;
}

bool KeyValues::Contains(QStringView key) const
{
    return EntryOf(key) != nullptr;
}

QVariant KeyValues::Value(QStringView key) const
{
    const Entry* e = EntryOf(key);
    return e ? Decoded(*e) : QVariant();
}

KeyValues::Found KeyValues::FindWord(QStringView key, QLatin1String* word, QVariant* value) const
{
    const Entry* e = EntryOf(key);
    if (!e)
        return Found::Not;
    if (PlainWord(*e, word))
        return Found::Word;
    *value = Decoded(*e);
    return Found::Value;
}

// Most values are a plain word or number: no escape, quote, comma or mark.
bool KeyValues::PlainWord(const Entry& e, QLatin1String* word) const
{
    const QByteArrayView bytes = TrimmedOfBlanks(QByteArrayView(m_file).sliced(e.valueStart, e.valueLength));
    if (!Plain(bytes, ValueSpecials) || bytes.startsWith('@'))
        return false;
    *word = QLatin1String(bytes.data(), bytes.size());
    return true;
}

QVariant KeyValues::Decoded(const Entry& e) const
{
    if (QLatin1String word; PlainWord(e, &word))
        return QString(word);
    const QByteArrayView raw = QByteArrayView(m_file).sliced(e.valueStart, e.valueLength);
    const auto known = m_unescaped.constFind(e.valueStart);
    const QStringList elements = known != m_unescaped.constEnd() ? *known : Unescaped(raw);
    return elements.size() > 1 ? ListToVariant(elements) : TextToVariant(elements.constFirst());
}

bool KeyValues::AnyKeyStartsWith(QStringView prefix) const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(), [&](const Entry& e) {
        const QString& section = m_sections.at(e.section);
        if (section.size() >= prefix.size())
            return section.startsWith(prefix);
        return prefix.startsWith(section) && StartsWith(e, prefix.sliced(section.size()));
    });
}

void KeyValues::ForEachName(const std::function<void(const QString& name)>& f, QLatin1String prefix) const
{
    QString name;
    for (const Entry& e : m_entries) {
        const QString& section = m_sections.at(e.section);
        // Without a section's part the name is its piece: one that does not begin with the
        // prefix is passed over without being written out.
        if (section.isEmpty() && !StartsWith(e, prefix))
            continue;
        name = section;
        AppendPiece(name, e);
        if (name.startsWith(prefix))
            f(name);
    }
}

void KeyValues::ForEach(const std::function<void(const QString& name, const QVariant& value)>& f) const
{
    QString name;
    for (const Entry& e : m_entries) {
        name = m_sections.at(e.section);
        AppendPiece(name, e);
        f(name, Decoded(e));
    }
}

QString Values(const QByteArray& file, QHash<QString, QVariant>* values, bool* sectionsFormed, const QString& group)
{
    KeyValues keys;
    const QString problem = keys.Read(file, sectionsFormed, group);
    if (!problem.isEmpty())
        return problem;
    values->reserve(values->size() + keys.Size());
    keys.ForEach([values](const QString& name, const QVariant& value) { values->insert(name, value); });
    return {};
}

QList<QByteArray> MarkedValues(const QByteArray& file)
{
    QList<QByteArray> marked;
    qsizetype pos = FirstByte(file);
    qsizetype lineStart = 0;
    qsizetype lineLen = 0;
    qsizetype equalsPos = -1;
    while (NextLine(file, pos, lineStart, lineLen, equalsPos)) {
        // Group lines and lines without a key are no values.
        if (file.at(lineStart) == '[' || equalsPos < 0)
            continue;
        AppendMarked(QByteArrayView(file).sliced(equalsPos + 1, lineStart + lineLen - equalsPos - 1), marked);
    }
    return marked;
}

QString Problem(const QByteArray& file)
{
    if (!MayBeMarked(file))
        return {};
    return MarkedProblem(MarkedValues(file));
}

QString FileProblem(const QString& path, CFileKind::Links links)
{
    const QString kind = CFileKind::NotRegularReason(path, links);
    if (!kind.isEmpty())
        return kind;
    if (QFileInfo(path).size() > MaxFileSize)
        return TooLarge();
    return {};
}

QString CheckedBytes(const QString& path, QByteArray* checked, CFileKind::Links links)
{
    const QString refused = FileProblem(path, links);
    if (!refused.isEmpty())
        return refused;
    // The one bounded read: what was put in the file's place since it was looked at is refused
    // by what is opened, and a file that grew past the limit by what is read.
    QByteArray bytes;
    QString reason;
    switch (CFileKind::ReadBounded(path, MaxFileSize, &bytes, &reason, links)) {
    case CFileKind::ReadProblem::None:
        break;
    case CFileKind::ReadProblem::TooLarge:
        return TooLarge();
    case CFileKind::ReadProblem::NotRegular:
        return reason;
    case CFileKind::ReadProblem::Missing:
    case CFileKind::ReadProblem::Unreadable:
        return Texts::tr("It cannot be read.");
    }
    const QString problem = Problem(bytes);
    if (problem.isEmpty())
        *checked = bytes;
    return problem;
}

} // namespace SettingsFileCheck
