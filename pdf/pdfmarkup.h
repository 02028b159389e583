#pragma once

#include <hpdf.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cmath>
#include <cstdio>

// The colour marks of the text tables, read the same way by every table.
namespace PdfMarkup {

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
