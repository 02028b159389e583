#include "platform/settingsformat.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringList>
#include <QtEndian>

#include <algorithm>

namespace SettingsFormat {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(SettingsFormat)
};

QString TooLarge(qint64 limit)
{
    return Texts::tr("It is larger than %1 kB, far more than a settings file holds.").arg(limit / 1024);
}

// ---- Lines, as the settings class cuts a file into them

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// One logical line from pos: a value may run over several lines inside quotes or after a
// backslash, and ';' outside quotes ends it (a comment follows; a comment at the start of a line
// is skipped). equalsPos is the first '=' outside quotes, or -1. False at the end of the bytes.
bool NextLine(QByteArrayView data, qsizetype& pos, qsizetype& lineStart, qsizetype& lineLen, qsizetype& equalsPos)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = pos;
    while (lineStart < size && IsSpace(data.at(lineStart)))
        ++lineStart;
    qsizetype i = lineStart;
    while (i < size) {
        while (i < size && !IsSpecial(data.at(i)))
            ++i;
        if (i == size)
            break;
        const char ch = data.at(i++);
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
                const char escaped = data.at(i++);
                if (i < size) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == lineStart + 1) {
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                    ++i;
                while (i < size && IsSpace(data.at(i)))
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

// ---- Names

// A key's bytes as the class decodes them: UTF-8 (a leading byte order mark dropped), '\\' for
// '/', "%XX" and "%UXXXX" escapes of characters; an escape that is no number stays as it is.
void AppendUnescapedKey(QByteArrayView key, QString& result)
{
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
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

// A section header's name as the class takes it: "[General]" is the top level, "[%General]" a
// group of that name; a group's keys begin with its name and '/'. False when the header has no
// closing bracket (what follows the bracket is not read).
bool SectionName(QByteArrayView line, QString& name)
{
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

// ---- Values

void ChopTrailingSpaces(QString& text, qsizetype limit)
{
    qsizetype n = text.size() - 1;
    while (n >= limit && (text.at(n) == u' ' || text.at(n) == u'\t'))
        text.truncate(n--);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// What a backslash followed by this letter stands for; 0 for no such escape.
char NamedEscape(char c)
{
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"': return '"';
    case '?': return '?';
    case '\'': return '\'';
    case '\\': return '\\';
    default: return 0;
    }
}

// A value with its escapes, quotes and UTF-8 decoded: one text, or (with a comma outside
// quotes) the texts of a list. Escapes of numbers take every digit that follows, kept to 16 bits.
QStringList Unescaped(QByteArrayView value)
{
    QStringList elements;
    // A value is a text even with nothing in it.
    QString text = QLatin1String("");
    bool inQuotes = false;
    bool quoted = false;
    qsizetype i = 0;
    const qsizetype size = value.size();
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    const auto skipBlanks = [&] {
        while (i < size && (value.at(i) == ' ' || value.at(i) == '\t'))
            ++i;
    };
    skipBlanks();
    qsizetype chopLimit = 0;
    // A value that ends inside an escape keeps its trailing blanks.
    bool endsInEscape = false;
    while (i < size) {
        const char ch = value.at(i);
        if (ch == '\\') {
            ++i;
            if (i >= size) {
                endsInEscape = true;
                break;
            }
            const char escaped = value.at(i++);
            if (const char named = NamedEscape(escaped)) {
                text += QLatin1Char(named);
                chopLimit = text.size();
                continue;
            }
            if (escaped == 'x' || (escaped >= '0' && escaped <= '7')) {
                const bool hex = escaped == 'x';
                if (hex && i >= size) {
                    endsInEscape = true;
                    break;
                }
                if (hex && HexDigit(value.at(i)) < 0) {
                    chopLimit = text.size();
                    continue; // "\x" without a digit stands for nothing
                }
                char16_t number = hex ? 0 : char16_t(escaped - '0');
                for (; i < size; ++i) {
                    const int digit = hex ? HexDigit(value.at(i)) : (value.at(i) >= '0' && value.at(i) <= '7' ? value.at(i) - '0' : -1);
                    if (digit < 0)
                        break;
                    number = char16_t((number << (hex ? 4 : 3)) + digit);
                }
                text += QChar(number);
                chopLimit = text.size();
                continue;
            }
            if ((escaped == '\n' || escaped == '\r') && i < size) {
                const char next = value.at(i);
                if ((next == '\n' || next == '\r') && next != escaped)
                    ++i;
            }
            // Any other escaped byte stands for nothing.
            chopLimit = text.size();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                chopLimit = text.size();
            }
        } else if (ch == ',' && !inQuotes) {
            if (!quoted)
                ChopTrailingSpaces(text, chopLimit);
            elements.append(text);
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
        } else {
            qsizetype j = i + 1;
            while (j < size && value.at(j) != '\\' && value.at(j) != '"' && value.at(j) != ',')
                ++j;
            text += fromUtf8(value.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted && !endsInEscape)
        ChopTrailingSpaces(text, chopLimit);
    elements.append(text);
    return elements;
}

// ---- A serialized value walked within its bytes

enum class Verdict { Fits, Overclaims, UnknownKind, TooDeep };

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
        case 67: // colour: its spec, alpha, red, green, blue, padding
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

    // The count is checked against the bytes left before an entry is read: the class sizes the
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

// ---- Texts into values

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

// Decoded texts into values as the class turns them, every serialized value walked first. The
// first value that does not fit is the file's problem.
class Decoder
{
public:
    const QString& Problem() const { return m_problem; }

    // A text, or a marked value ("@ByteArray(...)", a serialized value, "@Rect(...)", ...);
    // "@@" stands for a leading '@'.
    QVariant Text(const QString& s)
    {
        if (!s.startsWith(u'@'))
            return s;
        if (s.endsWith(u')')) {
            if (s.startsWith(QLatin1String("@ByteArray(")))
                return QStringView(s).sliced(11).chopped(1).toLatin1();
            if (s.startsWith(QLatin1String("@String(")))
                return QStringView(s).sliced(8).chopped(1).toString();
            if (s.startsWith(QLatin1String("@Variant(")) || s.startsWith(QLatin1String("@DateTime(")))
                return Serialized(s);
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

    // A list of texts, unless an element is marked: then every element as Text gives it, from
    // the elements as they were read (an element "@@..." beside a marked one stays a text that
    // keeps one '@').
    QVariant List(const QStringList& list)
    {
        QStringList texts = list;
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString& element = list.at(i);
            if (!element.startsWith(u'@'))
                continue;
            if (element.size() < 2 || element.at(1) != u'@') {
                QVariantList variants;
                variants.reserve(list.size());
                for (const QString& e : list)
                    variants.append(Text(e));
                return variants;
            }
            texts[i].remove(0, 1);
        }
        return texts;
    }

private:
    QVariant Serialized(const QString& s)
    {
        const bool dateTime = s.at(1) == u'D';
        // From the opening bracket's next byte on, the closing bracket included.
        QByteArray bytes = QStringView(s).sliced(dateTime ? 10 : 9).toLatin1();
        QString why;
        switch (Walker(bytes, dateTime).Value(0, true)) {
        case Verdict::Fits:
            break;
        case Verdict::Overclaims:
            why = Texts::tr("A serialized value in it claims more than it holds.");
            break;
        case Verdict::UnknownKind:
            why = Texts::tr("It holds a serialized value of a kind that no settings file holds.");
            break;
        case Verdict::TooDeep:
            why = Texts::tr("It holds serialized values nested too deeply.");
            break;
        }
        if (!why.isEmpty()) {
            if (m_problem.isEmpty())
                m_problem = why;
            return QVariant();
        }
        QDataStream stream(&bytes, QIODevice::ReadOnly);
        stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
        QVariant result;
        stream >> result;
        return result;
    }

    QString m_problem;
};

} // namespace

namespace {

// One part of a file as the class cuts it: the lines before the first section header, then
// each header with the lines that follow it up to the next.
struct Part
{
    QString name;      // the section's name with its '/', empty for the top level
    qsizetype start;   // the part's lines, after its header
    qsizetype end;
    qsizetype header;  // where the header line stands; -1 for the first part
    qsizetype headerLength;
};

// The parts in the order of the file. A byte order mark is passed over in finding the sections,
// yet stays in the first part's bytes. whole: every header is closed.
QList<Part> Parts(QByteArrayView bytes, bool* whole)
{
    QList<Part> parts;
    *whole = true;
    Part current { QString(), 0, 0, -1, 0 };
    qsizetype pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype lineStart = 0;
    qsizetype lineLen = 0;
    qsizetype equalsPos = -1;
    while (NextLine(bytes, pos, lineStart, lineLen, equalsPos)) {
        if (bytes.at(lineStart) != '[')
            continue;
        current.end = lineStart;
        parts.append(current);
        *whole = SectionName(bytes.sliced(lineStart, lineLen), current.name) && *whole;
        current.start = pos;
        current.header = lineStart;
        current.headerLength = lineLen;
    }
    current.end = bytes.size();
    parts.append(current);
    return parts;
}

} // namespace

QString Parse(QByteArrayView bytes, Values* values, bool* formed, qint64 limit)
{
    values->clear();
    if (formed)
        *formed = true;
    if (bytes.size() > limit)
        return TooLarge(limit);

    // The class gathers the lines of each section first, a section named twice as one (its
    // parts joined by a line end), and reads the sections in the order of their names.
    bool whole = true;
    QMap<QString, QByteArray> sections;
    for (const Part& part : Parts(bytes, &whole)) {
        QByteArray& data = sections[part.name];
        if (!data.isEmpty())
            data.append('\n');
        data += bytes.sliced(part.start, part.end - part.start);
    }

    Decoder decoder;
    Values read;
    qsizetype lineStart = 0;
    qsizetype lineLen = 0;
    qsizetype equalsPos = -1;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        const QByteArrayView data(it.value());
        qsizetype at = 0;
        while (NextLine(data, at, lineStart, lineLen, equalsPos)) {
            if (equalsPos < 0)
                continue;
            QString key = it.key();
            AppendUnescapedKey(data.sliced(lineStart, equalsPos - lineStart).trimmed(), key);
            const QStringList elements = Unescaped(data.sliced(equalsPos + 1, lineStart + lineLen - equalsPos - 1));
            const QVariant value = elements.size() > 1 ? decoder.List(elements) : decoder.Text(elements.constFirst());
            if (!decoder.Problem().isEmpty())
                return decoder.Problem();
            read.insert(key, value);
        }
    }
    *values = std::move(read);
    if (formed)
        *formed = whole;
    return {};
}

QList<Line> Lines(QByteArrayView bytes)
{
    bool whole = true;
    const QList<Part> parts = Parts(bytes, &whole);
    // The reader takes the sections in the order of their names, a name's parts in the order of
    // the file.
    QList<qsizetype> byName(parts.size());
    for (qsizetype i = 0; i < parts.size(); ++i)
        byName[i] = i;
    std::stable_sort(byName.begin(), byName.end(),
                     [&parts](qsizetype a, qsizetype b) { return parts.at(a).name < parts.at(b).name; });
    QList<qint64> order(parts.size());
    for (qsizetype i = 0; i < byName.size(); ++i)
        order[byName.at(i)] = i;

    QList<Line> lines;
    for (qsizetype p = 0; p < parts.size(); ++p) {
        const Part& part = parts.at(p);
        if (part.header >= 0) {
            Line header;
            header.start = part.header;
            header.length = part.headerLength;
            header.header = true;
            header.section = part.name;
            header.part = int(p);
            lines.append(header);
        }
        const QByteArrayView data = bytes.sliced(part.start, part.end - part.start);
        qsizetype at = 0;
        qsizetype lineStart = 0;
        qsizetype lineLen = 0;
        qsizetype equalsPos = -1;
        qint64 n = 0;
        while (NextLine(data, at, lineStart, lineLen, equalsPos)) {
            // A byte order mark (and blanks) right before the first header is no line of the file.
            if (p == 0 && lineStart == 0 && parts.size() > 1 && bytes.startsWith("\xEF\xBB\xBF")
                && std::all_of(data.begin() + 3, data.begin() + lineLen, IsSpace))
                continue;
            Line line;
            line.start = part.start + lineStart;
            line.length = lineLen;
            line.section = part.name;
            line.part = int(p);
            line.rank = (order.at(p) << 32) | n++;
            if (equalsPos >= 0) {
                line.equals = part.start + equalsPos;
                line.key = part.name;
                AppendUnescapedKey(data.sliced(lineStart, equalsPos - lineStart).trimmed(), line.key);
            }
            lines.append(line);
        }
    }
    return lines;
}

QByteArray ValueText(const QString& value)
{
    // As the class writes a text: a leading '@' doubled, the named escapes, control characters
    // as hexadecimal escapes, quotes around a text with a separator or blanks at its ends, and
    // everything else in UTF-8. A byte order mark and a surrogate without its pair go as
    // hexadecimal escapes as well: in UTF-8 the first is dropped where a value begins and the
    // second cannot be written at all.
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    QByteArray result;
    result.reserve(text.size() + 8);
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    const qsizetype size = text.size();
    const auto hexEscape = [&](char16_t code) {
        result += "\\x";
        result += QByteArray::number(code, 16);
        escapeNextIfDigit = true;
    };
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        if (escapeNextIfDigit && ch < 0x80 && HexDigit(char(ch)) >= 0) {
            hexEscape(ch);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0': result += "\\0"; escapeNextIfDigit = true; break;
        case '\a': result += "\\a"; break;
        case '\b': result += "\\b"; break;
        case '\f': result += "\\f"; break;
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\t': result += "\\t"; break;
        case '\v': result += "\\v"; break;
        case '"':
        case '\\':
            result += '\\';
            result += char(ch);
            break;
        default:
            if (ch <= 0x1F || ch == 0xFEFF) {
                hexEscape(ch);
            } else if (QChar::isHighSurrogate(ch) && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
                result += QStringView(text).sliced(i, 2).toUtf8();
                ++i;
            } else if (QChar::isSurrogate(ch)) {
                hexEscape(ch);
            } else if (ch < 0x80) {
                result += char(ch);
            } else {
                result += QStringView(text).sliced(i, 1).toUtf8();
            }
        }
    }
    if (needsQuotes || (!result.isEmpty() && (result.front() == ' ' || result.back() == ' '))) {
        result.prepend('"');
        result += '"';
    }
    return result;
}

Values Group(const Values& values, const QString& group)
{
    const QString prefix = group + u'/';
    Values in;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.key().startsWith(prefix) && it.key().indexOf(u'/', prefix.size()) < 0)
            in.insert(it.key().sliced(prefix.size()), it.value());
    }
    return in;
}

QString LookedUp(QStringView key)
{
    QString result;
    result.reserve(key.size());
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (key.at(i) == u'/' && (result.isEmpty() || result.back() == u'/'))
            continue;
        result += key.at(i);
    }
    if (result.endsWith(u'/'))
        result.chop(1);
    return result;
}

QString FileProblem(const QString& path, CFileKind::Links links, qint64 limit)
{
    const QString kind = CFileKind::NotRegularReason(path, links);
    if (!kind.isEmpty())
        return kind;
    if (QFileInfo(path).size() > limit)
        return TooLarge(limit);
    return {};
}

QString ReadBytes(const QString& path, QByteArray* bytes, CFileKind::Links links, qint64 limit)
{
    const QString refused = FileProblem(path, links, limit);
    if (!refused.isEmpty())
        return refused;
    // The one bounded read: what was put in the file's place since it was looked at is refused
    // by what is opened, and a file that grew past the limit by what is read.
    QString reason;
    switch (CFileKind::ReadBounded(path, limit, bytes, &reason, links)) {
    case CFileKind::ReadProblem::None:
        return {};
    case CFileKind::ReadProblem::TooLarge:
        return TooLarge(limit);
    case CFileKind::ReadProblem::NotRegular:
        return reason;
    case CFileKind::ReadProblem::Missing:
    case CFileKind::ReadProblem::Unreadable:
        break;
    }
    return Texts::tr("It cannot be read.");
}

QString ReadFile(const QString& path, Values* values, bool* formed, QByteArray* bytes, CFileKind::Links links,
                 qint64 limit)
{
    values->clear();
    QByteArray read;
    if (const QString problem = ReadBytes(path, &read, links, limit); !problem.isEmpty())
        return problem;
    if (bytes)
        *bytes = read;
    return Parse(read, values, formed, limit);
}

} // namespace SettingsFormat
