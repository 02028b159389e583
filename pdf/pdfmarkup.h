#pragma once

#include <hpdf.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <cmath>

// The colour marks of the text tables, read the same way by every table, and the frame they
// share.
namespace PdfMarkup {

// A user's own text (a name, a serial, a description, initials, a file name) inside a table row:
// its cell separator "|" and the "[" that opens a mark stand for themselves, so "Lab|2 [B]x" is
// one cell in the regular face. They are carried as two characters of the private use area that
// no code page draws; the text placer shows them as "|" and "[" again (Shown).
inline constexpr char16_t kLiteralBar = 0xE07C;
inline constexpr char16_t kLiteralBracket = 0xE05B;

inline QString Literal(QString text)
{
    for (QChar& c : text) {
        if (c == u'|')
            c = QChar(kLiteralBar);
        else if (c == u'[')
            c = QChar(kLiteralBracket);
    }
    return text;
}

// Whether a text holds a character Literal put in.
inline bool HasLiterals(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() == kLiteralBar || c.unicode() == kLiteralBracket)
            return true;
    return false;
}

// The text as the reader sees it: what Literal put in shown as the user typed it.
inline QString Shown(QStringView text)
{
    QString shown = text.toString();
    for (QChar& c : shown) {
        if (c.unicode() == kLiteralBar)
            c = QLatin1Char('|');
        else if (c.unicode() == kLiteralBracket)
            c = QLatin1Char('[');
    }
    return shown;
}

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
// The numbers are read with '.' as the decimal mark whatever the desktop's locale: the C
// library's scanf follows the locale the application sets, and "1.0" then reads as 1 under a
// decimal comma.
inline HPDF_RGBColor RgbMark(const QString& cell)
{
    const qsizetype close = cell.indexOf(QLatin1Char(']'));
    if (!cell.startsWith(QLatin1String("[RGB")) || close < 0)
        return { 0.0f, 0.0f, 0.0f };
    const QList<QStringView> parts = QStringView(cell).mid(4, close - 4).split(QLatin1Char(','));
    if (parts.size() != 3)
        return { 0.0f, 0.0f, 0.0f };
    double rgb[3] = { 0, 0, 0 };
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        rgb[i] = parts.at(i).trimmed().toLatin1().toDouble(&ok);
        if (!ok)
            return { 0.0f, 0.0f, 0.0f };
    }
    return { Component(rgb[0]), Component(rgb[1]), Component(rgb[2]) };
}

// Takes the red mark "[R]" and the bold mark "[B]" off a cell; true when the cell starts red. A
// "[B]" at the start sets bold, which then holds for the rest of the row (the caller keeps it
// across the row's cells); while bold, every "[B]" is taken off.
inline bool TakeRedBold(QString& cell, bool& bold)
{
    const bool red = cell.startsWith(QLatin1String("[R]"));
    cell.remove(QLatin1String("[R]"));
    if (cell.startsWith(QLatin1String("[B]")))
        bold = true;
    if (bold)
        cell.remove(QLatin1String("[B]"));
    return red;
}

} // namespace PdfMarkup
