#pragma once

#include <hpdf.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cmath>
#include <cstdio>

// The colour marks of the text tables, read the same way by every table, and the frame they
// share.
namespace PdfMarkup {

// A table's frame: a grey title band of bandHeight (none when 0), a thin black border of the
// given height and a separator at each column stop (count of them, offsets from x) from below the
// band's line pitch to the bottom. A stop of 0 or one repeating the previous stop draws nothing.
inline void DrawFrame(HPDF_Page page, int x, int y, int width, int height, int bandHeight, int pitch,
                      const int* stops, int count)
{
    if (bandHeight > 0) {
        HPDF_Page_SetRGBFill(page, 0.9f, 0.9f, 0.9f);
        HPDF_Page_Rectangle(page, x, y, width, -bandHeight);
        HPDF_Page_Fill(page);
    }
    HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
    HPDF_Page_SetLineWidth(page, 0.1f);
    HPDF_Page_Rectangle(page, x, y, width, -height);
    HPDF_Page_Stroke(page);
    for (int i = 0; i < count; ++i) {
        if (stops[i] == 0 || (i > 0 && stops[i] == stops[i - 1]))
            continue;
        HPDF_Page_MoveTo(page, x + stops[i], y - pitch - 1);
        HPDF_Page_LineTo(page, x + stops[i], y - height);
        HPDF_Page_Stroke(page);
    }
    HPDF_Page_SetRGBFill(page, 0.0f, 0.0f, 0.0f);
}

// A colour component from a mark, kept inside what the library accepts (it refuses the whole
// save otherwise).
inline float Component(double value)
{
    if (std::isnan(value))
        return 0.0f;
    return float(qBound(0.0, value, 1.0));
}

// "[RGBr,g,b]" at the start of the cell: the colour, or black when the numbers cannot be read.
inline HPDF_RGBColor RgbMark(const QString& cell)
{
    double r = 0, g = 0, b = 0;
    const QByteArray bytes = cell.toLatin1();
    if (std::sscanf(bytes.constData(), "[RGB%lf,%lf,%lf]", &r, &g, &b) != 3)
        return { 0.0f, 0.0f, 0.0f };
    return { Component(r), Component(g), Component(b) };
}

} // namespace PdfMarkup
