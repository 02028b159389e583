// CPdf: the framed text table and its cell markup.
#include "pdf/cpdf.h"

#include "settings/appsettings.h"
#include "pdf/pdfmarkup.h"
#include "pdf/pdftextobject.h"

#include <QColor>
#include <QStringTokenizer>

void CPdf::DrawTextTable(int x, int y, int width, int height, QString title, QStringList rows,
                         int c1, int c2, int c3, int c4, int modelCode, bool channelLegend)
{
    HPDF_Page page = m_page;
    if (!m_pdf || !page)
        return;
    const int pitch = m_linePitch;

    const int stops[4] = { c1, c1 + c2, c1 + c2 + c3, c1 + c2 + c3 + c4 };
    PdfMarkup::DrawFrame(page, x, y, width, height, title.isEmpty() ? 0 : pitch + 1, pitch, stops, 4);
    {
        PdfTextObject text(page, x + 4, y - pitch + 1);
        SetFont(m_fontBold, pitch);
        ShowFitted(page, title, width - 8);
    }

    // A translated title does not start with the English word: the graph asks for the legend.
    if (channelLegend || (title.startsWith(QLatin1String("Description:")) && modelCode == 33)) {
        // Legend of the two channels of the box logger, each word clear of its sample line.
        {
            PdfTextObject text(page, x + 450, y - pitch + 1);
            ShowFitted(page, tr("Internal:"), 56);
        }
        {
            PdfTextObject text(page, x + 600, y - pitch + 1);
            ShowFitted(page, tr("External:"), 56);
        }
        const int legendY = y - (pitch + 1) / 2;
        const struct
        {
            int from;
            QColor color;
            int width;
        } legends[] = {
            { 510, m_settings->curveLogPdfColor, m_settings->curveLogPdfWidth },
            { 660, m_settings->curveLog2PdfColor, m_settings->curveLog2PdfWidth },
        };
        for (const auto& legend : legends) {
            const HPDF_RGBColor color = PdfColor(legend.color);
            HPDF_Page_SetRGBStroke(page, color.r, color.g, color.b);
            HPDF_Page_SetLineWidth(page, LineWidth(legend.width));
            HPDF_Page_MoveTo(page, x + legend.from, legendY);
            HPDF_Page_LineTo(page, x + legend.from + 40, legendY);
            HPDF_Page_Stroke(page);
            HPDF_Page_SetDash(page, nullptr, 0, 0);
        }
    }

    const int columns[5] = { 0, c1, c1 + c2, c1 + c2 + c3, c1 + c2 + c3 + c4 };
    // A cell's room reaches to the next column that starts further right, or to the frame.
    const auto room = [&](int column) {
        int end = width;
        for (int next = column + 1; next < 5; ++next) {
            if (columns[next] > columns[column]) {
                end = qMin(columns[next], width);
                break;
            }
        }
        return float(end - columns[column] - 6);
    };
    // The rows share one text object, each cell moved to its place in it: a table of many rows
    // writes no begin and end per cell, and the picture is the same as with one object per cell.
    PdfTextObject text(page, 0, 0);
    if (!text.IsOpen())
        return;
    for (int t = 0; t < rows.size(); ++t) {
        bool bold = false;
        int i = 0;
        // Views into the row: a listing of many thousand rows copies no cell without markup.
        for (const QStringView part : QStringTokenizer(rows.at(t), u'|')) {
            QStringView view = part.trimmed();
            QString cell;
            bool red = false;
            HPDF_Font font = m_fontRegular;
            if (view.contains(u'[')) {
                cell = view.toString();
                red = PdfMarkup::TakeRedBold(cell, bold);
                if (!bold)
                    SetFill(page, 0.0f, 0.0f, 0.0f);
                if (cell.startsWith(QLatin1String("[RGB")) && cell.contains(QLatin1Char(']'))) {
                    const HPDF_RGBColor color = PdfMarkup::RgbMark(cell);
                    SetFill(page, color.r, color.g, color.b);
                    cell = cell.mid(cell.indexOf(QLatin1Char(']')) + 1);
                }
                view = cell;
            } else if (!bold) {
                SetFill(page, 0.0f, 0.0f, 0.0f);
            }
            if (bold)
                font = m_fontBold;
            if (red)
                SetFill(page, 1.0f, 0.0f, 0.0f);
            SetFont(font, m_tableTextSize);
            HPDF_Page_TextOut(page, x + columns[qMin(i, 4)] + 4, y - 2 * pitch - t * m_tableTextSize + 2, ""); // moves there
            ShowFitted(page, view, room(qMin(i, 4)));
            if (red)
                SetFill(page, 0.0f, 0.0f, 0.0f);
            ++i;
        }
    }
}
