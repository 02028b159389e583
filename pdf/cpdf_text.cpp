// CPdf: text on the page, each text in a face of the document that can draw it.
#include "pdf/cpdf.h"

#include "settings/appsettings.h"
#include "pdf/pdfcodepage.h"
#include "pdf/pdfmarkup.h"

#include <QtDebug>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

struct FaceName
{
    const char* name;
    const char* encoding;
};

// The faces a report fetches for its interface language, beside those of its own set: the
// Chinese and Japanese faces, and the Latin faces in the Central European code page (the
// Vietnamese faces come from CPdf::VietnameseFace). Latin-script languages whose letters
// Windows-1252 holds need none.
std::vector<FaceName> LanguageFaceNames(int language)
{
    switch (language) {
    case 0:
        return { { "SimHei", "GBK-EUC-H" }, { "SimSun", "GBK-EUC-H" } };
    case 9:
        return { { "MS-Mincho,Bold", "90ms-RKSJ-H" }, { "MS-Mincho", "90ms-RKSJ-H" } };
    case 7:
        return { { "Courier-Bold", "CP1250" }, { "Courier", "CP1250" }, { "Times-Italic", "CP1250" } };
    default:
        return {};
    }
}

// The faces a text may take when neither the report's faces nor its language's draw it: a user's
// own text (a description, a name, a file name) in any script, none of them embedded. Cyrillic
// letters have their widths in the fixed-pitch faces only.
constexpr FaceName kScriptFaces[] = {
    { "Courier-Bold", "WinAnsiEncoding" }, { "Courier", "WinAnsiEncoding" }, { "Times-Italic", "WinAnsiEncoding" },
    { "Courier-Bold", "CP1250" },          { "Courier", "CP1250" },          { "Times-Italic", "CP1250" },
    { "Courier-Bold", "CP1251" },          { "Courier", "CP1251" },          { "SimHei", "GBK-EUC-H" },
    { "SimSun", "GBK-EUC-H" },             { "MS-Mincho,Bold", "90ms-RKSJ-H" }, { "MS-Mincho", "90ms-RKSJ-H" },
};
constexpr FaceName kVietnameseBaseFaces[] = { { "Courier-Bold", "CP1258" }, { "Courier", "CP1258" } };

const char* NameOf(HPDF_Font face)
{
    const char* name = face ? HPDF_Font_GetFontName(face) : nullptr;
    return name ? name : "";
}

bool IsBold(HPDF_Font face)
{
    const char* name = NameOf(face);
    return std::strstr(name, "Bold") || std::strcmp(name, "SimHei") == 0;
}

// The base face a face stands for: the embedded Vietnamese faces have the metrics of the base
// faces they take the place of.
const char* BaseNameOf(HPDF_Font face)
{
    static const std::pair<const char*, const char*> kStandIns[] = {
        { "LiberationMono-Bold,Bold", "Courier-Bold" },
        { "LiberationMono", "Courier" },
        { "LiberationSerif-Italic,Italic", "Times-Italic" },
    };
    const char* name = NameOf(face);
    for (const auto& [standIn, base] : kStandIns)
        if (std::strcmp(name, standIn) == 0)
            return base;
    return name;
}

// Two faces of one family and style, whatever their code page.
bool SameFace(HPDF_Font a, HPDF_Font b)
{
    return std::strcmp(BaseNameOf(a), BaseNameOf(b)) == 0;
}

bool HasKana(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3040 && u <= 0x30FF) || (u >= 0xFF66 && u <= 0xFF9F);
    });
}

} // namespace

void CPdf::ShowText(HPDF_Page page, QStringView text, QStringView english)
{
    ShowFitted(page, text, 0, english);
}

void CPdf::ShowFitted(HPDF_Page page, QStringView text, float room, QStringView english)
{
    if (!page)
        return;
    // Text outside a text object is refused by the library; it is a drawing fault of the caller.
    if (HPDF_Page_GetGMode(page) != HPDF_GMODE_TEXT_OBJECT) {
        qWarning() << "PDF text outside a text object:" << text;
        return;
    }
    HPDF_Font current = HPDF_Page_GetCurrentFont(page);
    const float size = HPDF_Page_GetCurrentFontSize(page);
    const TextPieces pieces = PlaceText(current, text, english);
    // Narrowed to its room rather than run into the next column or past the frame.
    const float width = room > 0 ? WidthOf(pieces, size) : 0;
    const bool narrowed = width > room && room > 0;
    if (narrowed)
        HPDF_Page_SetHorizontalScalling(page, qMax(float(HPDF_MIN_HORIZONTALSCALING), 100.0f * room / width));
    for (const TextPiece& piece : pieces) {
        if (piece.face != HPDF_Page_GetCurrentFont(page))
            HPDF_Page_SetFontAndSize(page, piece.face, size);
        HPDF_Page_ShowText(page, piece.bytes.constData());
    }
    if (narrowed)
        HPDF_Page_SetHorizontalScalling(page, 100);
    // The caller goes on in its own face.
    if (current && HPDF_Page_GetCurrentFont(page) != current)
        HPDF_Page_SetFontAndSize(page, current, size);
}

float CPdf::TextWidth(HPDF_Page page, QStringView text, QStringView english)
{
    if (!page)
        return 0;
    return WidthOf(PlaceText(HPDF_Page_GetCurrentFont(page), text, english), HPDF_Page_GetCurrentFontSize(page));
}

float CPdf::WidthOf(const TextPieces& pieces, float size)
{
    float width = 0;
    for (const TextPiece& piece : pieces) {
        const auto* bytes = reinterpret_cast<const HPDF_BYTE*>(piece.bytes.constData());
        // A single-byte face: the library looks each glyph up one by one, so its widths are
        // taken once per face and document.
        auto known = std::find_if(m_byteWidths.begin(), m_byteWidths.end(),
                                  [&](const ByteWidths& w) { return w.face == piece.face; });
        if (known == m_byteWidths.end()) {
            const PdfCodePage::Kind kind = PdfCodePage::Of(piece.face);
            ByteWidths widths { piece.face,
                                kind == PdfCodePage::Kind::Gbk || kind == PdfCodePage::Kind::ShiftJis
                                    || kind == PdfCodePage::Kind::Utf8,
                                {} };
            for (int b = 1; b < 256 && !widths.multiByte; ++b) {
                const HPDF_BYTE byte = HPDF_BYTE(b);
                widths.units[size_t(b)] = quint16(HPDF_Font_TextWidth(piece.face, &byte, 1).width);
            }
            m_byteWidths.push_back(widths);
            known = m_byteWidths.end() - 1;
        }
        if (known->multiByte) {
            width += float(HPDF_Font_TextWidth(piece.face, bytes, HPDF_UINT(piece.bytes.size())).width) * size / 1000.0f;
            continue;
        }
        quint32 units = 0;
        for (qsizetype i = 0; i < piece.bytes.size(); ++i)
            units += known->units[bytes[i]];
        width += float(units) * size / 1000.0f;
    }
    return width;
}

bool CPdf::FetchMoreFaces()
{
    if (!m_pdf)
        return false;
    const int language = m_settings->language;
    switch (m_reach) {
    case Reach::Document:
        m_reach = Reach::Language;
        if (language == 0)
            RegisterChineseFaces();
        else if (language == 9)
            RegisterJapaneseFaces();
        for (const FaceName& face : LanguageFaceNames(language))
            AddFace(HPDF_GetFont(m_pdf, face.name, face.encoding));
        if (FontSetForLanguage(language) == FontSet::Vietnamese && m_embeddedFaces)
            for (int which = 0; which < 3; ++which)
                AddFace(VietnameseFace(which));
        return true;
    case Reach::Language:
        m_reach = Reach::Scripts;
        RegisterChineseFaces();
        RegisterJapaneseFaces();
        for (const FaceName& face : kScriptFaces)
            AddFace(HPDF_GetFont(m_pdf, face.name, face.encoding));
        // Vietnamese in the base faces, its tone marks beside their letters, where no face may be
        // embedded (the embedded faces draw each letter whole).
        if (!m_embeddedFaces)
            for (const FaceName& face : kVietnameseBaseFaces)
                AddFace(HPDF_GetFont(m_pdf, face.name, face.encoding));
        return true;
    case Reach::Scripts:
        m_reach = Reach::Embedded;
        if (!m_embeddedFaces)
            return false;
        for (int which = 0; which < 3; ++which)
            AddFace(VietnameseFace(which));
        return true;
    case Reach::Embedded:
        break;
    }
    return false;
}

std::vector<HPDF_Font> CPdf::OtherFaces(HPDF_Font preferred)
{
    // The same family in another code page first, then the same weight, then the rest, each in the
    // order the document fetched them. Kept until the document fetches more faces.
    if (preferred == m_othersOf && m_faces.size() == m_othersFrom)
        return m_others;
    const bool bold = IsBold(preferred);
    const auto rank = [&](HPDF_Font face) { return (SameFace(face, preferred) ? 2 : 0) + (IsBold(face) == bold ? 1 : 0); };
    std::vector<HPDF_Font> others;
    for (HPDF_Font face : m_faces)
        if (face != preferred)
            others.push_back(face);
    std::stable_sort(others.begin(), others.end(),
                     [&](HPDF_Font a, HPDF_Font b) { return rank(a) > rank(b); });
    m_othersOf = preferred;
    m_othersFrom = m_faces.size();
    m_others = others;
    return others;
}

void CPdf::AddFace(HPDF_Font face)
{
    if (face && std::find(m_faces.begin(), m_faces.end(), face) == m_faces.end())
        m_faces.push_back(face);
}

CPdf::TextPieces CPdf::PlaceText(HPDF_Font preferred, QStringView text, QStringView english)
{
    // A user's "|" or "[" carried through a table row is shown as typed (the characters that carry
    // it stand in the private use area, which the CJK code pages would draw as their own glyphs).
    if (PdfMarkup::HasLiterals(text))
        return PlaceText(preferred, PdfMarkup::Shown(text), english);
    TextPieces pieces(1);
    pieces[0].face = preferred;
    if (PdfCodePage::Encode(preferred, text, &pieces[0].bytes))
        return pieces;

    // The faces of the language first, then those of every script a user writes, fetched as a text
    // first needs them.
    if (m_reach == Reach::Document)
        FetchMoreFaces();
    bool complete = false;
    do {
        pieces = PlaceWith(preferred, OtherFaces(preferred), text, &complete);
    } while (!complete && FetchMoreFaces());
    if (complete || english.isEmpty())
        return pieces;
    // A character no face has: the English text instead, where a face shows it whole.
    std::vector<HPDF_Font> faces { preferred };
    const std::vector<HPDF_Font> others = OtherFaces(preferred);
    faces.insert(faces.end(), others.begin(), others.end());
    for (HPDF_Font face : faces) {
        QByteArray bytes;
        if (PdfCodePage::Encode(face, english, &bytes))
            return { TextPiece { face, bytes } };
    }
    return pieces;
}

CPdf::TextPieces CPdf::PlaceWith(HPDF_Font preferred, const std::vector<HPDF_Font>& others, QStringView text,
                                 bool* complete)
{
    TextPieces pieces(1);
    pieces[0].face = preferred;
    *complete = true;
    // The same family in another code page shows the text as the preferred face would.
    for (HPDF_Font face : others) {
        if (SameFace(face, preferred) && PdfCodePage::Encode(face, text, &pieces[0].bytes)) {
            pieces[0].face = face;
            return pieces;
        }
    }

    // Else the preferred face keeps what it can, plain ASCII always, so figures and Latin words stay
    // in the report's own face; a word it cannot draw goes whole to the first face that has all its
    // letters, else each stretch of other characters to the first face that has it, or character
    // by character where none has it all.
    std::vector<HPDF_Font> faces { preferred };
    faces.insert(faces.end(), others.begin(), others.end());
    pieces.clear();
    const auto append = [&](HPDF_Font face, const QByteArray& bytes) {
        if (pieces.empty() || pieces.back().face != face)
            pieces.push_back({ face, QByteArray() });
        pieces.back().bytes += bytes;
    };
    const auto place = [&](QStringView stretch) {
        // Kana are Japanese: the Japanese faces draw them, and the ideographs beside them, as a
        // Japanese reader writes them.
        std::vector<HPDF_Font> order = faces;
        if (HasKana(stretch))
            std::stable_partition(order.begin(), order.end(), [](HPDF_Font face) {
                return PdfCodePage::Of(face) == PdfCodePage::Kind::ShiftJis;
            });
        QByteArray bytes;
        for (HPDF_Font face : order) {
            if (PdfCodePage::Encode(face, stretch, &bytes)) {
                append(face, bytes);
                return true;
            }
        }
        return false;
    };
    const auto placeStretches = [&](QStringView word) {
        for (qsizetype i = 0; i < word.size();) {
            const bool ascii = word.at(i).unicode() < 0x80;
            qsizetype end = i + 1;
            while (end < word.size() && (word.at(end).unicode() < 0x80) == ascii)
                ++end;
            const QStringView stretch = word.mid(i, end - i);
            i = end;
            if (ascii) {
                append(preferred, stretch.toLatin1());
                continue;
            }
            if (place(stretch))
                continue;
            for (qsizetype k = 0; k < stretch.size();) {
                const qsizetype length = PdfCodePage::CharacterLength(stretch, k);
                if (!place(stretch.mid(k, length))) {
                    *complete = false;
                    append(preferred, "?");
                }
                k += length;
            }
        }
    };
    // Words (letters, marks, figures) apart from the blanks and signs between them, which stay in
    // the preferred face where it has them.
    const auto inWord = [](QChar c) { return c.isLetterOrNumber() || c.isMark() || c.isSurrogate(); };
    for (qsizetype i = 0; i < text.size();) {
        const bool word = inWord(text.at(i));
        qsizetype end = i + 1;
        while (end < text.size() && inWord(text.at(end)) == word)
            ++end;
        const QStringView run = text.mid(i, end - i);
        i = end;
        QByteArray bytes;
        if (PdfCodePage::Encode(preferred, run, &bytes))
            append(preferred, bytes);
        else if (!word || !place(run))
            placeStretches(run);
    }
    return pieces;
}

QString CPdf::UndrawableWithoutEmbedding(QStringView text)
{
    // Every code page the faces of such a document may take: the report sets' own (Latin, the
    // Chinese and Japanese sets), the languages' and the scripts'.
    static const std::vector<PdfCodePage::Kind> kinds = [] {
        std::vector<PdfCodePage::Kind> all;
        const auto add = [&](const char* encoding) {
            const PdfCodePage::Kind kind = PdfCodePage::OfEncoding(encoding);
            if (std::find(all.begin(), all.end(), kind) == all.end())
                all.push_back(kind);
        };
        for (const FaceName& face : kScriptFaces)
            add(face.encoding);
        for (const FaceName& face : kVietnameseBaseFaces)
            add(face.encoding);
        return all;
    }();
    QString lacking;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = PdfCodePage::CharacterLength(text, i);
        const QStringView character = text.mid(i, length);
        i += length;
        QByteArray bytes;
        const bool drawn = std::any_of(kinds.begin(), kinds.end(), [&](PdfCodePage::Kind kind) {
            bytes.clear();
            return PdfCodePage::Encode(kind, character, &bytes);
        });
        if (!drawn && !lacking.contains(character))
            lacking += character;
    }
    return lacking;
}

QByteArray CPdf::EncodeText(QStringView text) const
{
    if (PdfMarkup::HasLiterals(text))
        return PdfCodePage::EncodeMarked(PdfCodePage::Of(m_fontRegular), PdfMarkup::Shown(text));
    return PdfCodePage::EncodeMarked(PdfCodePage::Of(m_fontRegular), text);
}

bool CPdf::EncodeForFace(HPDF_Font face, const QString& text, QByteArray* bytes) const
{
    bytes->clear();
    return PdfCodePage::Encode(face, text, bytes);
}
