// CPdf: the alarm LED row of the summary reports.
#include "pdf/cpdf.h"

#include "app/appsettings.h"
#include "pdf/pdftextobject.h"

void CPdf::DrawAlarmLeds(int x, int y, int width, int height, bool eh, bool hi, bool lo, bool el)
{
    HPDF_Page page = m_page;
    if (!m_pdf || !page)
        return;
    const bool chinese = m_settings->language == 0;
    const int r = width / 14;
    const int pitch = m_linePitch;
    const bool none = !(eh || hi || lo || el);

    struct Led
    {
        QString label;
        bool lit;
        HPDF_RGBColor colour;
        HPDF_RGBColor unlit; // each its own near-white, so the centres stay apart in the file
    };
    const HPDF_RGBColor blue { 0.0f, 0.0f, 0.9f };
    const HPDF_RGBColor green { 0.0f, 0.5f, 0.0f };
    const HPDF_RGBColor red { 0.9f, 0.0f, 0.0f };
    const Led leds[5] = {
        { tr("EL"), el, blue, { 0.99f, 0.99f, 0.995f } },
        { tr("L"), lo, blue, { 0.99f, 0.99f, 0.994f } },
        { tr("N"), none, green, { 0.99f, 0.99f, 0.993f } },
        { tr("H"), hi, red, { 0.99f, 0.99f, 0.992f } },
        { tr("EH"), eh, red, { 0.99f, 0.99f, 0.991f } },
    };

    SetFill(page, 0.0f, 0.0f, 0.0f);
    for (int k = 1; k <= 5; ++k) {
        const Led& led = leds[k - 1];
        const int cx = x + width * k / 6;
        const int cy = y - r;
        SetFill(page, led.colour.r, led.colour.g, led.colour.b);
        HPDF_Page_Circle(page, cx, cy, r);
        HPDF_Page_Fill(page);
        const HPDF_RGBColor centre = led.lit ? led.colour : led.unlit;
        SetFill(page, centre.r, centre.g, centre.b);
        HPDF_Page_Circle(page, cx, cy, qMax(r - 2, 0));
        HPDF_Page_Fill(page);

        SetFill(page, 0.0f, 0.0f, 0.0f);
        SetFont(m_fontBold, pitch);
        const float textWidth = HPDF_Page_TextWidth(page, EncodeText(led.label).constData());
        const float left = cx - textWidth / 2 + (chinese ? 5 : 0);
        PdfTextObject text(page, left, y - 2 * r - pitch);
        ShowText(page, led.label);
    }

    const QString word = none ? tr("OK") : tr("ALARM");
    if (none)
        SetFill(page, green.r, green.g, green.b);
    else
        SetFill(page, red.r, red.g, red.b);
    SetFont(m_fontBold, chinese ? 28 : 32);
    const float wordWidth = HPDF_Page_TextWidth(page, EncodeText(word).constData());
    const float left = x + width / 2 - wordWidth / 2 + (chinese && !none ? 13 : 0);
    {
        PdfTextObject text(page, left, chinese ? y - height : y - height + 4);
        ShowText(page, word);
    }
    SetFill(page, 0.0f, 0.0f, 0.0f);
}
