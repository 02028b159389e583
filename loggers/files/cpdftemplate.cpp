/*
 * Finds the fields of a PDF template in its raw bytes, blanks them and packs their places into a
 * firmware record. The rewrites that can lengthen the text must run before the look-ups, because a
 * position already handed out is not corrected afterwards. FindPdfField locates a label by the
 * text form, and TakeField then measures the field and overwrites it in place, so later look-ups
 * keep valid offsets. The Store methods collect range errors in one flag, to be asked through
 * Overflowed once the record is filled.
 */
#include "loggers/files/cpdftemplate.h"

#include "base/cjklabeltable.h"
#include "base/codecs.h"
#include "settings/pdfproducer.h"

#include <QCoreApplication>
#include <QStringEncoder>

#include <cstring>
#include <utility>

#include <hpdf_utils.h>

namespace {

// The hexadecimal constants are the same characters as ASCII codes: "x" is 78 and a blank is 20.
const QByteArray kPlaceholder = QByteArrayLiteral("xx");
const QByteArray kHexPlaceholder = QByteArrayLiteral("7878");
const QByteArray kHexBlank = QByteArrayLiteral("20");

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool IsLatin1(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

} // namespace

// The label table is kept as a plain pointer and not owned, so it must outlive the template; null
// skips the table look-up.
CPdfTemplate::CPdfTemplate(const QByteArray& bytes, Form form, const CjkLabelTable* cjkLabels)
    : m_text(bytes)
    , m_form(form)
    , m_cjkLabels(cjkLabels)
{
}

QByteArray CPdfTemplate::ReplacePdfChar(QByteArray text, const QByteArray& from,
                                        const QByteArray& to, qsizetype limit)
{
    if (from.isEmpty())
        return text;
    if (limit < 0) {
        text.replace(from, to);
    } else {
        // Each round starts again from the beginning, as a replacement may complete a new
        // occurrence before it; unless to itself holds from, which would never end.
        const bool restart = !to.contains(from);
        qsizetype at = text.indexOf(from);
        while (at >= 0 && at < limit) {
            text.replace(at, from.size(), to);
            at = text.indexOf(from, restart ? 0 : at + to.size());
        }
    }

    // The padding makes up for the bytes lost at each occurrence of to: replacing five bytes by
    // three puts two blanks before the next ")". An empty to gets no padding, as there is nothing
    // left to search for.
    const qsizetype shorter = from.size() - to.size();
    if (shorter > 0 && !to.isEmpty()) {
        for (qsizetype at = text.indexOf(to); at >= 0; at = text.indexOf(to, at + 1)) {
            const qsizetype close = text.indexOf(')', at);
            if (close >= 0)
                text.insert(close, QByteArray(shorter, ' '));
        }
    }
    return text;
}

QString CPdfTemplate::LatinLabel(const QString& translated, const char* source)
{
    return IsLatin1(translated) ? translated : QString::fromUtf8(source);
}

QString CPdfTemplate::SearchedLabel(const char* context, const char* english)
{
    return LatinLabel(QCoreApplication::translate(context, english), english);
}

const char CPdfTemplate::kChineseHeadingContext[] = "CPdf";
// QT_TRANSLATE_NOOP only marks the text for the translation tools and yields it unchanged. Its
// context must stay equal to kChineseHeadingContext, or the translation is not found at run time.
const char CPdfTemplate::kChineseHeading[] = QT_TRANSLATE_NOOP("CPdf", "Summary / Statistics         File Created at:");

QString CPdfTemplate::ChineseHeading()
{
    return QCoreApplication::translate(kChineseHeadingContext, kChineseHeading);
}

QByteArray CPdfTemplate::GbkHex(const QString& text)
{
    QStringEncoder encoder("GBK");
    if (!encoder.isValid())
        return QByteArray();
    const QByteArray bytes = encoder.encode(text);
    // The encoder knows of an unmappable character only after encoding. The whole result is
    // dropped then, since a partly converted label would match the wrong text or none.
    if (encoder.hasError())
        return QByteArray();
    return bytes.toHex().toUpper();
}

QByteArray CPdfTemplate::EscapedLatin1(const QString& text)
{
    const QByteArray latin1 = text.toLatin1();
    QByteArray out;
    out.reserve(latin1.size());
    for (const char byte : latin1) {
        const HPDF_BYTE c = HPDF_BYTE(byte);
        // The three digits are the byte in octal, two bits and then three and three: 233 is 3 * 64
        // + 5 * 8 + 1 and becomes "\351".
        if (HPDF_NEEDS_ESCAPE(c)) {
            out += '\\';
            out += char('0' + (c >> 6));
            out += char('0' + ((c >> 3) & 7));
            out += char('0' + (c & 7));
        } else {
            out += byte;
        }
    }
    return out;
}

void CPdfTemplate::ReplaceEscapedBackslash()
{
    // Both escapes are four bytes long, so this rewrite moves no offset.
    m_text = ReplacePdfChar(std::move(m_text), QByteArrayLiteral("\\134"), QByteArrayLiteral("\\260"), -1);
}

void CPdfTemplate::EscapeLetters()
{
    // The firmware's font tables know these letters only in their escaped form. Images follow
    // the page texts and hold arbitrary bytes, so nothing from the first one on is touched.
    static const char16_t letters[] = { u'è', u'é', u'ê', u'à', u'ñ', u'ø', u'å', u'æ',
                                        u'ó', u'ú', u'ü', u'á', u'ä', u'ö', u'í' };
    // Without an image indexOf gives -1, which ReplacePdfChar takes as no limit. Each letter grows
    // from two UTF-8 bytes to a four-byte escape, which shifts everything behind it.
    const qsizetype limit = m_text.indexOf("/Type /XObject");
    for (const char16_t letter : letters) {
        const QString text(QChar{ letter });
        m_text = ReplacePdfChar(std::move(m_text), text.toUtf8(), EscapedLatin1(text), limit);
    }
}

int CPdfTemplate::ReplaceProducer()
{
    return PdfProducer::Replace(&m_text);
}

// Only the start of the text decides, so a value label that begins with one of these prefixes
// would be treated as a marker and measured differently.
CPdfTemplate::Kind CPdfTemplate::KindOf(const QString& label)
{
    if (label.startsWith(QLatin1String("GD")) || label.startsWith(QLatin1String("GT")))
        return Kind::Tick;
    if (label.startsWith(QLatin1String("GY")))
        return Kind::AxisLabel;
    if (label.startsWith(QLatin1String("0.99")))
        return Kind::Fill;
    if (label.startsWith(QLatin1String("HMax")) || label.startsWith(QLatin1String("HRange"))
        || label.startsWith(QLatin1String("ALR")))
        return Kind::Counted;
    return Kind::Value;
}

int CPdfTemplate::NumberIn(const QByteArray& text)
{
    bool ok = false;
    // Leading zeros and blanks are accepted: "005" gives 5 and "       012" gives 12. Zero, a
    // negative number or other text gives 0, and then nothing is blanked.
    const int n = text.trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

qsizetype CPdfTemplate::Find(const QByteArray& what, qsizetype from) const
{
    if (what.isEmpty() || from < 0 || from > m_text.size())
        return -1;
    return m_text.indexOf(what, from);
}

bool CPdfTemplate::FindPdfField(const QString& label, qsizetype from, Field* field)
{
    // On failure *field is left as it was, so a Field reused from an earlier look-up still holds
    // the earlier place.
    if (label.isEmpty() || from < 0 || from > m_text.size())
        return false;
    const qsizetype p = m_form == Form::Hex ? FindHexLabel(label, from) : Find(EscapedLatin1(label), from);
    return p >= 0 && TakeField(KindOf(label), int(label.size()), p, field);
}

qsizetype CPdfTemplate::FindInHexString(const QByteArray& hex, qsizetype from) const
{
    // Steps on by one digit, not by the length of the match, so that an overlapping match at a
    // whole byte is not missed.
    for (qsizetype at = Find(hex, from); at >= 0; at = m_text.indexOf(hex, at + 1)) {
        qsizetype open = at - 1;
        while (open >= 0 && IsHexDigit(m_text.at(open)))
            --open;
        // A single "<" opens a hexadecimal string, while "<<" opens a dictionary.
        const bool inString = open >= 0 && m_text.at(open) == '<'
            && (open == 0 || m_text.at(open - 1) != '<');
        // An odd distance means the match straddles two bytes: in "<078780>" the digits 7878 start
        // at the second digit, but the bytes are 07, 87 and 80.
        if (inString && (at - open - 1) % 2 == 0)
            return at;
    }
    return -1;
}

qsizetype CPdfTemplate::FindHexLabel(const QString& label, qsizetype from) const
{
    // The label in the code page of the Chinese font, else its Latin-1 codes in a hexadecimal
    // string, else as plain text (the fill operators are no strings).
    if (m_cjkLabels) {
        const QString cjk = m_cjkLabels->GetCjkLabelHex(label);
        if (cjk != QLatin1String(CjkLabelTable::NoLabelHex)) {
            const qsizetype p = FindInHexString(cjk.toLatin1(), from);
            if (p >= 0)
                return p;
        }
    }
    if (!IsLatin1(label)) {
        // A translation the writer printed in the Chinese faces' own code page.
        const QByteArray gbk = GbkHex(label);
        // There is no plain-text fallback here, as Latin-1 cannot hold this label.
        return gbk.isEmpty() ? -1 : FindInHexString(gbk, from);
    }
    const qsizetype p = FindInHexString(Codecs::TextToHex(label).toLatin1(), from);
    return p >= 0 ? p : Find(EscapedLatin1(label), from);
}

bool CPdfTemplate::TakeField(Kind kind, int labelLength, qsizetype p, Field* field)
{
    const bool hex = m_form == Form::Hex;
    // The placeholder is the first "xx" anywhere after the label, not necessarily in its row.
    const QByteArray& placeholder = hex ? kHexPlaceholder : kPlaceholder;
    const qsizetype x = hex ? FindInHexString(placeholder, p) : m_text.indexOf(placeholder, p);
    // Axis labels, fills and counted markers are their own field and need no placeholder. A tick
    // does need one, for its number, but is blanked from its label on.
    const bool self = kind != Kind::Value && kind != Kind::Tick;
    if (!self && x < 0)
        return false;
    const qsizetype s = self ? p : x + placeholder.size();
    const qsizetype c = m_text.indexOf(hex ? '>' : ')', s);
    if (c < 0)
        return false;

    auto characters = [&](qsizetype from) {
        const QByteArray digits = m_text.mid(from, c - from);
        return hex ? Codecs::HexToText(QString::fromLatin1(digits)).toLatin1() : digits;
    };
    int n = 0;
    switch (kind) {
    case Kind::AxisLabel:
    case Kind::Fill: n = labelLength; break;
    // A counted marker carries its length in its last two characters, so one ending in "12" is 12
    // characters long.
    case Kind::Counted: n = NumberIn(characters(p).right(2)); break;
    case Kind::Value:
    case Kind::Tick: n = NumberIn(characters(s)); break;
    }
    // For a value the blanks start at the "xx" itself, as its number counts the whole placeholder:
    // "xx005" is read as 5 and all five characters are blanked.
    const qsizetype start = kind == Kind::Value ? x : p;
    // A character is two digits in a hexadecimal string; the fill operator is plain text. The
    // digits may claim more than the placeholder holds: blanking never passes its string.
    const int width = hex && kind != Kind::Fill ? 2 : 1;
    // In a hexadecimal string "xx005" takes ten digits, and 10 / 2 again allows five characters.
    n = int(qMin<qsizetype>(n, (c - start) / width));
    // Blanked in place: the text keeps its size, and a template is not copied for every field.
    char* blank = m_text.data() + start;
    for (int i = 0; i < n; ++i, blank += width)
        std::memcpy(blank, width == 2 ? kHexBlank.constData() : " ", size_t(width));
    if (field)
        *field = { start, n };
    return true;
}

void CPdfTemplate::Store(PdfFieldRecord& record, int positionOffset, int lengthOffset,
                         const Field* field, bool sharedLength)
{
    if (field && field->position >= 0) {
        StorePosition(record, positionOffset, field->position);
        StoreLength(record, lengthOffset, field->length);
        return;
    }
    // A shared length is left alone, as clearing it would wipe what another field stored there.
    StorePosition(record, positionOffset, -1);
    if (!sharedLength)
        StoreLength(record, lengthOffset, 0);
}

// A negative position is a normal result, stored as kNotFound. One that is too large leaves the
// record unchanged and sets the flag, which no later store clears.
void CPdfTemplate::StorePosition(PdfFieldRecord& record, int offset, qint64 position)
{
    if (position < 0) {
        record.SetU16(offset, PdfFieldRecord::kNotFound);
        return;
    }
    if (position > PdfFieldRecord::kMaxPosition) {
        m_overflow = true;
        return;
    }
    record.SetU16(offset, quint16(position));
}

void CPdfTemplate::StoreLength(PdfFieldRecord& record, int offset, qint64 length)
{
    if (length < 0 || length > PdfFieldRecord::kMaxLength) {
        m_overflow = true;
        return;
    }
    record.SetU8(offset, quint8(length));
}

// Unlike StorePosition this has no not-found encoding, so -1 counts as an overflow.
void CPdfTemplate::StoreU16(PdfFieldRecord& record, int offset, qint64 value)
{
    if (value < 0 || value > 0xFFFF) {
        m_overflow = true;
        return;
    }
    record.SetU16(offset, quint16(value));
}

void CPdfTemplate::StoreI16(PdfFieldRecord& record, int offset, qint64 value)
{
    if (value < -0x8000 || value > 0x7FFF) {
        m_overflow = true;
        return;
    }
    // Negative values are stored in two's complement: -1 becomes 0xFFFF.
    record.SetU16(offset, quint16(qint16(value)));
}

QList<QByteArray> CPdfTemplate::Parts(const QString& text)
{
    // Empty parts keep the later indexes in place: "1  2" gives "1", "" and "2".
    return text.toLatin1().split(' ');
}

int CPdfTemplate::PartValue(const QList<QByteArray>& parts, int i)
{
    bool ok = false;
    // value(i) gives an empty array for an index outside the list, which toInt rejects, so a short
    // text reads as 0.
    const int value = parts.value(i).toInt(&ok);
    return ok ? value : 0;
}
