#include "pdf/pdfcodepage.h"

#include "pdf/cp1258.h"

#include <QStringEncoder>

#include <hpdf_font.h>
#include <hpdf_fontdef.h>

#include <cstring>
#include <memory>
#include <vector>

namespace PdfCodePage {

namespace {

// The characters of Windows-1252 at 0x80 to 0x9F (0 where the code page has none); 0xA0 to 0xFF
// are Latin-1.
constexpr char16_t kWinAnsiHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

char WinAnsiByte(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (int i = 0; i < 32; ++i)
        if (kWinAnsiHigh[i] == u)
            return char(0x80 + i);
    return 0;
}

// The encoder of a code page the toolkit converts, made once per thread (finding one by name
// costs more than most texts it encodes) and kept while it encodes texts whole. One that met a
// character it lacks, or was left holding half a surrogate pair, is made anew for the next
// text: its error and state cannot be cleared without closing its converter.
bool EncodeWith(Kind kind, QStringView text, QByteArray* out)
{
    const char* name = nullptr;
    switch (kind) {
    case Kind::Cp1250:
        name = "windows-1250";
        break;
    case Kind::Cp1251:
        name = "windows-1251";
        break;
    case Kind::Gbk:
        name = "GBK";
        break;
    case Kind::ShiftJis:
        name = "windows-31j";
        break;
    default:
        return false;
    }
    thread_local std::unique_ptr<QStringEncoder> encoders[int(Kind::Utf8) + 1];
    std::unique_ptr<QStringEncoder>& slot = encoders[int(kind)];
    if (!slot)
        slot = std::make_unique<QStringEncoder>(name);
    QStringEncoder& encoder = *slot;
    if (!encoder.isValid())
        return false;
    // A text a code page lacks a character of is the usual case while a text's face is sought:
    // it is refused from what the code page answered for each of its characters before, each
    // asked once per thread, so the encoder never meets it. Surrogate pairs are left to the
    // encoder.
    thread_local std::vector<quint8> known[int(Kind::Utf8) + 1]; // per character: 0 not asked, 1 drawn, 2 not
    std::vector<quint8>& answers = known[int(kind)];
    if (answers.empty())
        answers.resize(0x10000, 0);
    for (const QChar c : text) {
        if (c.isSurrogate())
            continue;
        quint8& answer = answers[c.unicode()];
        if (answer == 0) {
            QStringEncoder probe(name);
            (void)probe(QStringView(&c, 1));
            answer = probe.hasError() ? 2 : 1;
        }
        if (answer == 2)
            return false;
    }
    const QByteArray bytes = encoder(text);
    if (encoder.hasError() || (!text.isEmpty() && text.back().isHighSurrogate())) {
        const bool failed = encoder.hasError();
        slot.reset();
        if (failed)
            return false;
    }
    out->append(bytes);
    return true;
}

} // namespace

HPDF_FontDef TrueTypeDef(HPDF_Font face)
{
    const auto* attr = face ? static_cast<const HPDF_FontAttr_Rec*>(face->attr) : nullptr;
    if (!attr || !attr->fontdef || attr->fontdef->type != HPDF_FONTDEF_TYPE_TRUETYPE)
        return nullptr;
    return attr->fontdef;
}

qsizetype CharacterLength(QStringView text, qsizetype i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

bool IsAscii(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

Kind OfEncoding(const char* encoding)
{
    if (!encoding)
        return Kind::WinAnsi;
    if (std::strcmp(encoding, "GBK-EUC-H") == 0)
        return Kind::Gbk;
    if (std::strcmp(encoding, "90ms-RKSJ-H") == 0)
        return Kind::ShiftJis;
    if (std::strcmp(encoding, "CP1258") == 0)
        return Kind::Cp1258;
    if (std::strcmp(encoding, "CP1250") == 0)
        return Kind::Cp1250;
    if (std::strcmp(encoding, "CP1251") == 0)
        return Kind::Cp1251;
    if (std::strcmp(encoding, "UTF-8") == 0)
        return Kind::Utf8;
    return Kind::WinAnsi;
}

Kind Of(HPDF_Font face)
{
    return face ? OfEncoding(HPDF_Font_GetEncodingName(face)) : Kind::WinAnsi;
}

namespace {

// Appends the text when it is plain ASCII.
bool AppendAscii(QStringView text, QByteArray* out)
{
    const qsizetype at = out->size();
    out->resize(at + text.size());
    char* bytes = out->data() + at;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            out->resize(at);
            return false;
        }
        *bytes++ = char(c.unicode());
    }
    return true;
}

bool EncodeOther(Kind kind, QStringView text, QByteArray* out);

// Whether an embedded TrueType face has a glyph for every character (one outside the Basic
// Multilingual Plane it cannot be asked for).
bool HasGlyphs(HPDF_Font face, QStringView text)
{
    const HPDF_FontDef fontdef = TrueTypeDef(face);
    if (!fontdef)
        return false;
    for (const QChar c : text) {
        if (c.isSurrogate() || (c.unicode() >= 0x20 && HPDF_TTFontDef_GetGlyphid(fontdef, c.unicode()) == 0))
            return false;
    }
    return true;
}

} // namespace

bool Encode(Kind kind, QStringView text, QByteArray* out)
{
    return AppendAscii(text, out) || EncodeOther(kind, text, out);
}

bool Encode(HPDF_Font face, QStringView text, QByteArray* out)
{
    if (AppendAscii(text, out))
        return true;
    const Kind kind = Of(face);
    if (kind == Kind::Utf8 && !HasGlyphs(face, text))
        return false;
    return EncodeOther(kind, text, out);
}

namespace {

bool EncodeOther(Kind kind, QStringView text, QByteArray* out)
{
    switch (kind) {
    case Kind::WinAnsi: {
        QByteArray bytes(text.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char byte = WinAnsiByte(text.at(i).unicode());
            if (byte == 0)
                return false;
            bytes[i] = byte;
        }
        out->append(bytes);
        return true;
    }
    case Kind::Cp1258: {
        // The code page's encoder marks what it lacks with "?".
        const QString string = text.toString();
        const QByteArray bytes = Cp1258::Encode(string);
        if (bytes.count('?') != string.count(QLatin1Char('?')))
            return false;
        out->append(bytes);
        return true;
    }
    case Kind::Cp1250:
        return EncodeWith(kind, text, out);
    case Kind::Cp1251:
        return EncodeWith(kind, text, out);
    case Kind::Gbk:
        return EncodeWith(kind, text, out);
    case Kind::ShiftJis:
        return EncodeWith(kind, text, out);
    case Kind::Utf8:
        out->append(text.toUtf8());
        return true;
    }
    return false;
}

} // namespace

QByteArray EncodeMarked(Kind kind, QStringView text)
{
    QByteArray bytes;
    if (Encode(kind, text, &bytes))
        return bytes;
    bytes.clear();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = CharacterLength(text, i);
        if (!Encode(kind, text.mid(i, length), &bytes))
            bytes += '?';
        i += length;
    }
    return bytes;
}

QList<QByteArray> LiteralForms(QStringView text)
{
    QList<QByteArray> forms;
    for (const Kind kind : { Kind::WinAnsi, Kind::Cp1250, Kind::Cp1251, Kind::Cp1258 }) {
        const QByteArray form = EncodeMarked(kind, text);
        if (!forms.contains(form))
            forms << form;
    }
    return forms;
}

} // namespace PdfCodePage
