#include "app/settings/settingsfilecheck.h"

#include "platform/cfilekind.h"

#include <QCoreApplication>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QStringList>
#include <QtEndian>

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

bool IsSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// One logical line from pos: a value may run over several lines inside quotes or after a
// backslash, and ';' outside quotes ends it (a comment follows). False at the end of the file.
bool NextLine(const QByteArray& data, qsizetype& pos, qsizetype& lineStart, qsizetype& lineLen,
              qsizetype& equalsPos)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = pos;
    while (lineStart < size && IsSpace(data.at(lineStart)))
        ++lineStart;
    qsizetype i = lineStart;
    while (i < size) {
        char ch = data.at(i);
        while (!IsSpecial(ch)) {
            if (++i == size)
                goto done;
            ch = data.at(i);
        }
        ++i;
        if (ch == '=') {
            if (!inQuotes && equalsPos == -1)
                equalsPos = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                --i;
                goto done;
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
                goto done;
            }
        }
    }
done:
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

// A value with its escapes, quotes and UTF-8 decoded; a value with commas outside quotes is a
// list of its elements. Escapes of numbers take every digit that follows, kept to 16 bits.
QStringList Unescaped(QByteArrayView value)
{
    static const char escapes[][2] = { { 'a', '\a' }, { 'b', '\b' }, { 'f', '\f' },  { 'n', '\n' },
                                       { 'r', '\r' }, { 't', '\t' }, { 'v', '\v' },  { '"', '"' },
                                       { '?', '?' },  { '\'', '\'' }, { '\\', '\\' } };
    QStringList elements;
    QString text;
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
            for (const auto& escape : escapes) {
                if (ch == escape[0]) {
                    text += QLatin1Char(escape[1]);
                    goto normal;
                }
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
            qsizetype j = i + 1;
            while (j < size) {
                ch = value.at(j);
                if (ch == '\\' || ch == '"' || ch == ',')
                    break;
                ++j;
            }
            text += fromUtf8(value.sliced(i, j - i));
            i = j;
        }
        }
    }
    if (!quoted)
        ChopTrailingSpaces(text, chopLimit);
    goto end;

hex:
    if (i >= size) {
        text += QChar(number);
        goto end;
    }
    ch = value.at(i);
    if (ch >= 'a')
        ch = char(ch - ('a' - 'A'));
    if (HexDigit(ch) >= 0) {
        number = char16_t((number << 4) + HexDigit(ch));
        ++i;
        goto hex;
    }
    text += QChar(number);
    goto normal;

octal:
    if (i >= size) {
        text += QChar(number);
        goto end;
    }
    ch = value.at(i);
    if (ch >= '0' && ch <= '7') {
        number = char16_t((number << 3) + (ch - '0'));
        ++i;
        goto octal;
    }
    text += QChar(number);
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

} // namespace

namespace SettingsFileCheck {

QList<QByteArray> MarkedValues(const QByteArray& file)
{
    QList<QByteArray> marked;
    qsizetype pos = 0;
    qsizetype lineStart = 0;
    qsizetype lineLen = 0;
    qsizetype equalsPos = -1;
    while (NextLine(file, pos, lineStart, lineLen, equalsPos)) {
        // Group lines and lines without a key are no values.
        if (file.at(lineStart) == '[' || equalsPos < 0)
            continue;
        const qsizetype valueStart = equalsPos + 1;
        const QByteArrayView raw = QByteArrayView(file).sliced(valueStart, lineStart + lineLen - valueStart);
        // '@' comes from the byte itself or from an escape; most values hold neither.
        if (!raw.contains('@') && !raw.contains('\\'))
            continue;
        const QStringList elements = Unescaped(raw);
        for (const QString& element : elements) {
            if (element.startsWith(QLatin1Char('@')))
                marked.append(element.toLatin1());
        }
    }
    return marked;
}

QString Problem(const QByteArray& file)
{
    const QList<QByteArray> marked = MarkedValues(file);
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

QString CheckedCopy(const QString& path, QTemporaryFile& copy, QByteArray* checked, CFileKind::Links links)
{
    QByteArray bytes;
    const QString problem = CheckedBytes(path, &bytes, links);
    if (!problem.isEmpty())
        return problem;
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return Texts::tr("No private copy of it could be written.");
    copy.close();
    if (checked)
        *checked = bytes;
    return {};
}

} // namespace SettingsFileCheck
