// CPdf: the alarm LED row of the summary reports and of the logger templates.
#include "pdf/cpdf.h"

#include "settings/appsettings.h"
#include "pdf/pdfcodepage.h"
#include "pdf/pdftextobject.h"
#include "pdf/templateplaceholders.h"

#include <hpdf_fontdef.h>

#include <algorithm>

namespace {

// How far a text in an embedded TrueType face reaches above and below its base line, in
// thousandths of the size, its marks included; false for the other faces (their capitals and
// words, as the reports use them, keep within the places laid out for them).
bool GlyphExtent(HPDF_Font face, QStringView text, float* top, float* bottom)
{
    const HPDF_FontDef fontdef = PdfCodePage::TrueTypeDef(face);
    if (!fontdef || text.isEmpty())
        return false;
    *top = 0;
    *bottom = 0;
    for (const QChar c : text) {
        if (c.isSurrogate() || c.isSpace())
            continue;
        const HPDF_Box box = HPDF_TTFontDef_GetCharBBox(fontdef, c.unicode());
        *top = std::max(*top, float(box.top));
        *bottom = std::min(*bottom, float(box.bottom));
    }
    return true;
}

const HPDF_RGBColor kBlue { 0.0f, 0.0f, 0.9f };
const HPDF_RGBColor kGreen { 0.0f, 0.5f, 0.0f };
const HPDF_RGBColor kRed { 0.9f, 0.0f, 0.0f };
// Ring colours of the LEDs EL, L, N, H, EH, left to right.
const HPDF_RGBColor kRings[5] = { kBlue, kBlue, kGreen, kRed, kRed };

} // namespace

void CPdf::DrawLedRings(int x, int y, int width, const HPDF_RGBColor (&centres)[5], bool wholeLabels)
{
    HPDF_Page page = m_page;
    const bool chinese = m_settings->language == 0;
    const int r = width / 14;
    const int pitch = m_linePitch;
    const QString labels[5] = { tr("EL"), tr("L"), tr("N"), tr("H"), tr("EH") };

    SetFill(page, 0.0f, 0.0f, 0.0f);
    for (int k = 1; k <= 5; ++k) {
        const int cx = x + width * k / 6;
        const int cy = y - r;
        const HPDF_RGBColor& ring = kRings[k - 1];
        SetFill(page, ring.r, ring.g, ring.b);
        HPDF_Page_Circle(page, cx, cy, r);
        HPDF_Page_Fill(page);
        const HPDF_RGBColor& centre = centres[k - 1];
        SetFill(page, centre.r, centre.g, centre.b);
        HPDF_Page_Circle(page, cx, cy, qMax(r - 2, 0));
        HPDF_Page_Fill(page);

        SetFill(page, 0.0f, 0.0f, 0.0f);
        SetFont(m_fontBold, pitch);
        const QString& label = labels[k - 1];
        const float textWidth = TextWidth(page, label);
        float left = cx - textWidth / 2 + (chinese ? 5 : 0);
        if (wholeLabels)
            left = float(int(left));
        PdfTextObject text(page, left, y - 2 * r - pitch);
        ShowText(page, label);
    }
}

void CPdf::DrawAlarmLeds(int x, int y, int width, int height, bool eh, bool hi, bool lo, bool el)
{
    HPDF_Page page = m_page;
    if (!m_pdf || !page)
        return;
    const bool chinese = m_settings->language == 0;
    // The Chinese and Japanese words stand taller than Latin capitals: smaller and lower, clear of
    // the LED labels.
    const bool cjk = chinese || m_settings->language == 9;
    const bool none = !(eh || hi || lo || el);

    // An unlit LED gets its own near-white, so the centres stay apart in the file.
    namespace P = TemplatePlaceholders;
    const auto centre = [](bool lit, const HPDF_RGBColor& colour, P::LedFill unlit) {
        const P::Fill& f = P::kLedFills[unlit];
        return lit ? colour : HPDF_RGBColor { f.red, f.green, f.blue };
    };
    const HPDF_RGBColor centres[5] = {
        centre(el, kBlue, P::FillEL), centre(lo, kBlue, P::FillL), centre(none, kGreen, P::FillN),
        centre(hi, kRed, P::FillH), centre(eh, kRed, P::FillEH),
    };
    DrawLedRings(x, y, width, centres, false);

    const QString word = none ? tr("OK") : tr("ALARM");
    if (none)
        SetFill(page, kGreen.r, kGreen.g, kGreen.b);
    else
        SetFill(page, kRed.r, kRed.g, kRed.b);
    // The word keeps to its box, between the LED labels and the box's foot and within its sides
    // (less a margin: a report may set the box against the table beside it), clear of the
    // tables beside and below: a longer word is set smaller.
    float size = cjk ? 28 : 32;
    SetFont(m_fontBold, size);
    float wordWidth = TextWidth(page, word);
    const float room = float(width - 12);
    if (wordWidth > room) {
        size *= room / wordWidth;
        SetFont(m_fontBold, size);
        wordWidth = TextWidth(page, word);
    }
    float base = cjk ? y - height : y - height + 4;
    float top = 0;
    float bottom = 0;
    if (GlyphExtent(m_fontBold, word, &top, &bottom)) {
        const float ceiling = y - 2 * (width / 14) - m_linePitch - 3;
        const float floor = y - height;
        if (base + bottom * size / 1000 < floor)
            base = floor - bottom * size / 1000;
        if (base + top * size / 1000 > ceiling && top > bottom) {
            size = std::min(size, (ceiling - floor) * 1000 / (top - bottom));
            base = floor - bottom * size / 1000;
            SetFont(m_fontBold, size);
            wordWidth = TextWidth(page, word);
        }
    }
    const float left = x + width / 2 - wordWidth / 2 + (chinese && !none ? 13 : 0);
    {
        PdfTextObject text(page, left, base);
        ShowText(page, word);
    }
    SetFill(page, 0.0f, 0.0f, 0.0f);
}

void CPdf::DrawAlarmLedsTemplate(int x, int y, int width, int height)
{
    HPDF_Page page = m_page;
    if (!m_pdf || !page)
        return;
    namespace P = TemplatePlaceholders;
    const bool chinese = m_settings->language == 0;
    // Every centre and the alarm text get the near-white fill that the logger recolours.
    HPDF_RGBColor centres[5];
    const P::LedFill order[5] = { P::FillEL, P::FillL, P::FillN, P::FillH, P::FillEH };
    for (int k = 0; k < 5; ++k) {
        const P::Fill& f = P::kLedFills[order[k]];
        centres[k] = { f.red, f.green, f.blue };
    }
    DrawLedRings(x, y, width, centres, true);

    const P::Fill& f = P::kLedFills[P::FillAlarmText];
    SetFill(page, f.red, f.green, f.blue);
    SetFont(m_fontBold, chinese ? 28 : 32);
    const float textWidth = HPDF_Page_TextWidth(page, P::kAlarmText);
    const int left = int(x + width / 2 - textWidth / 2 + (chinese ? 13 : 0));
    PdfTextObject text(page, left, chinese ? y - height + 3 : y - height + 4);
    ShowText(page, QString::fromLatin1(P::kAlarmText));
}
