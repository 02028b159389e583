// CPdf: data listing pages and their two listing tables.
#include "pdf/cpdf.h"

#include "settings/appsettings.h"
#include "base/cclock.h"
#include "loggers/headers/loggerentry.h"
#include "presentation/reporttablerecords.h"
#include "loggers/models/cp1lcd.h"
#include "pdf/datalistinglayout.h"
#include "pdf/pdfcodepage.h"
#include "pdf/pdfmarkup.h"
#include "pdf/pdftextobject.h"
#include "pdf/reportrows.h"

#include <QStringTokenizer>

#include <vector>

namespace {

// Draws logged samples into framed table blocks, several blocks to a page. BeginListingPages must
// run first, because the line pitch and text size it sets place the rows. AddDataPages and
// AddDataPageCells then pass a callback to ForEachListingBlock, which adds pages as needed and has
// the callback draw one block at a time on m_page. Rows travel either as strings of cells
// separated by "|", whose marks for bold and colour are taken off while drawing, or as ready bytes
// in ListingCells.
int HexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// A listing line's colour part: optional white space, then "RRGGBB"; black when it does not read.
HPDF_RGBColor HexColour(QStringView part)
{
    part = part.trimmed();
    int c[3] = {};
    // Ensures the loop may read positions 0 to 5; characters after the sixth are ignored.
    if (part.size() < 6)
        return { 0.0f, 0.0f, 0.0f };
    for (int i = 0; i < 3; ++i) {
        // Two digits make one channel: "FF8000" gives 255, 128 and 0, which become 1.0, about 0.5
        // and 0.0 below.
        const int high = HexDigit(part.at(2 * i));
        const int low = HexDigit(part.at(2 * i + 1));
        if (high < 0 || low < 0)
            return { 0.0f, 0.0f, 0.0f };
        c[i] = high * 16 + low;
    }
    return { c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f };
}

} // namespace

// Each row carries its colours as cells of their own, which are taken out before drawing, so the
// cells left line up with the columns. The red mark of a cell outranks its column's colour.
void CPdf::DrawDataListing(int x, int y, int width, int height, const QString& title, const QStringList& rows,
                           int c1, int c2, int c3, int c4, int modelCode)
{
    Q_UNUSED(modelCode)
    HPDF_Page page = m_page;
    if (!m_pdf || !page)
        return;
    const int pitch = m_linePitch;
    const int size = m_tableTextSize;

    // Left edges of the five columns: widths 20, 50, 40 and 30 give 0, 20, 70, 110 and 140. The
    // frame gets the last four as its separators.
    const int offsets[5] = { 0, c1, c1 + c2, c1 + c2 + c3, c1 + c2 + c3 + c4 };
    PdfMarkup::DrawFrame(page, x, y, width, height, title.isEmpty() ? 0 : pitch + 1, pitch, offsets + 1, 4);

    SetFill(page, 0.0f, 0.0f, 0.0f);
    {
        // The braces end the title's text object before the one for the rows is opened, since PDF
        // text objects cannot nest.
        PdfTextObject text(page, x + 4, y - pitch + 1);
        SetFont(m_fontBold, pitch);
        ShowFitted(page, title, width - 8);
    }

    // The rows share one text object: a listing draws tens of thousands of cells, and the
    // picture is the same as with one object per cell.
    QByteArray bytes;
    std::vector<QStringView> parts;
    parts.reserve(8);
    PdfTextObject text(page, 0, 0);
    if (!text.IsOpen())
        return;
    for (int t = 0; t < rows.size(); ++t) {
        // Declared outside the branch because row, and the parts cut from it, may be views into
        // this string until the row is drawn.
        QString marked;
        QStringView row = rows.at(t);
        bool bold = false;
        if (row.contains(QLatin1String("--> "))) {
            // A bookmarked sample: bold, without its marks.
            marked = row.toString();
            marked.remove(QLatin1String("-->"));
            marked.remove(QLatin1String(" <--"));
            row = marked;
            bold = true;
        }
        parts.clear();
        for (const QStringView part : QStringTokenizer(row, u'|'))
            parts.push_back(part);
        HPDF_RGBColor colourA { 0.0f, 0.0f, 0.0f };
        HPDF_RGBColor colourB { 0.0f, 0.0f, 0.0f };
        // Seven parts "1|date|time|5.0|FF0000|45|0000FF" leave five cells, with FF0000 for the
        // fourth and 0000FF for the fifth. The last part goes before index 4 is erased, and both
        // colours are read before either removal.
        if (parts.size() >= 6) {
            colourA = HexColour(parts[4]);
            colourB = HexColour(parts.back());
            parts.pop_back();
            parts.erase(parts.begin() + 4);
        } else if (!parts.empty()) {
            // With fewer than six parts there is one colour, the last part. That part is removed
            // even if it does not read as a colour, in which case the fourth cell is black.
            colourA = HexColour(parts.back());
            parts.pop_back();
        }
        for (int i = 0; i < int(parts.size()); ++i) {
            QStringView view = parts[size_t(i)].trimmed();
            // Owns the text that view points to once marks are removed, so it has to live until
            // CellOut returns. Cells without "[" are drawn from the row itself, with no copy.
            QString cell;
            bool red = false;
            if (view.contains(u'[')) {
                cell = view.toString();
                red = PdfMarkup::TakeRedBold(cell, bold);
                view = cell;
            }
            if (red)
                SetFill(page, 1.0f, 0.0f, 0.0f);
            else if (i == 3)
                SetFill(page, colourA.r, colourA.g, colourA.b);
            else if (i == 4)
                SetFill(page, colourB.r, colourB.g, colourB.b);
            else
                SetFill(page, 0.0f, 0.0f, 0.0f);
            SetFont(bold ? m_fontBold : m_fontRegular, size);
            // With a pitch of 8 and a text size of 6, row 0 has its baseline at y - 14 and row 1
            // at y - 20. Cells past the fifth share the fifth column's offset.
            CellOut(page, x + offsets[qMin(i, 4)] + 4, y - 2 * pitch - t * size + 2, view, &bytes);
        }
        SetFill(page, 0.0f, 0.0f, 0.0f);
    }
}

// Needs an open text object and the cell's font already set on the page, as that font decides how
// a degree sign is handled. The previous content of bytes is overwritten.
void CPdf::CellOut(HPDF_Page page, float x, float y, QStringView cell, QByteArray* bytes)
{
    // Plain ASCII, which every cell of numbers, dates and units is but for its degree sign, goes
    // straight into the buffer kept across cells; anything else to the face that can draw it.
    // The face's code page is looked up once per cell, at its first degree sign.
    const qsizetype length = cell.size();
    // One byte per UTF-16 unit is enough, since only single-byte characters are stored. QByteArray
    // keeps a terminating zero after them, which the C string call at the end relies on.
    bytes->resize(length);
    char* out = bytes->data();
    int winAnsi = -1; // not looked up yet
    for (const QChar c : cell) {
        const char16_t u = c.unicode();
        if (u == 0xB0 && winAnsi < 0)
            winAnsi = PdfCodePage::Of(HPDF_Page_GetCurrentFont(page)) == PdfCodePage::Kind::WinAnsi ? 1 : 0;
        // The byte 0xB0 is the degree sign in WinAnsi, so it may stay in the buffer there.
        // Otherwise the whole cell goes to ShowText; nothing has been drawn yet, so no part
        // appears twice.
        if (u >= 0x80 && (u != 0xB0 || winAnsi == 0)) {
            HPDF_Page_TextOut(page, x, y, ""); // moves there, shows nothing
            ShowText(page, cell);
            return;
        }
        *out++ = char(u);
    }
    HPDF_Page_TextOut(page, x, y, bytes->constData());
}

// Returns n + 1 offsets, from 0 to the full width: widths 30, 40 and 50 give 0, 30, 70 and 120.
// Callers place their cells by them. A negative n must be ruled out by the caller.
std::vector<int> CPdf::DrawListingFrame(int x, int y, int height, const QString& title, const int* widths, int n)
{
    HPDF_Page page = m_page;
    // Column offsets from every width given (a table of many columns keeps its separators apart).
    std::vector<int> offsets(size_t(n) + 1, 0);
    for (int i = 0; i < n; ++i)
        offsets[size_t(i) + 1] = offsets[size_t(i)] + widths[i];
    const int width = offsets.back();

    QString heading = title;
    HPDF_Font titleFont = m_fontBold;
    // A title starting with "##" is set in the regular face and loses one "#", so "##Time" prints
    // as "#Time".
    if (heading.startsWith(QLatin1String("##"))) {
        heading.remove(0, 1);
        titleFont = m_fontRegular;
    }
    PdfMarkup::DrawFrame(page, x, y, width, height, heading.isEmpty() ? 0 : 9, m_linePitch, offsets.data() + 1, n);

    SetFill(page, 0.0f, 0.0f, 0.0f);
    SetFont(titleFont, 8);
    // Heads separated by "|" stand each over its own column, so a translated word keeps to it.
    if (heading.contains(QLatin1Char('|'))) {
        int column = 0;
        for (const QStringView head : QStringTokenizer(heading, u'|')) {
            // Heads beyond the last column are dropped, as widths has no entry for them. An empty
            // head still uses up its column.
            if (column >= n)
                break;
            PdfTextObject text(page, x + offsets[size_t(column)] + 4, y - 7);
            // The 8 units are the 4 at the left, where the text starts, and 4 at the right.
            ShowFitted(page, head.trimmed(), widths[column] - 8);
            ++column;
        }
        return offsets;
    }
    PdfTextObject text(page, x + 4, y - 7);
    ShowFitted(page, heading, width - 8);
    return offsets;
}

// Cells lie row after row in one buffer, each found by its start. Their bytes go to the page as
// they are, without CellOut's fallback, so they must already suit the regular font and each end in
// a zero byte.
void CPdf::DrawDataListingCells(int x, int y, int height, const QString& title, const ListingCells& cells,
                                const int* widths)
{
    HPDF_Page page = m_page;
    // A column count of zero would also divide by zero in the loop below.
    if (!m_pdf || !page || !widths || cells.columns <= 0)
        return;
    const std::vector<int> offsets = DrawListingFrame(x, y, height, title, widths, cells.columns);
    PdfTextObject text(page, 0, 0);
    if (!text.IsOpen())
        return;
    SetFill(page, 0.0f, 0.0f, 0.0f);
    SetFont(m_fontRegular, m_tableTextSize);
    const int top = y - 2 * m_linePitch + 2;
    const int count = int(cells.starts.size());
    for (int k = 0; k < count; ++k) {
        // With 3 columns, cell 7 is in row 2, column 1. A row that supplied too few or too many
        // cells would shift all that follow.
        const int row = k / cells.columns;
        const int column = k % cells.columns;
        HPDF_Page_TextOut(page, x + offsets[size_t(column)] + 4, top - row * m_tableTextSize,
                          cells.bytes.data() + cells.starts[size_t(k)]);
    }
}

// Bold is a state that runs along the row: "[B]" at the start of a cell turns it on, and it holds
// for the following cells until one with a colour mark ends it. Each row starts regular.
void CPdf::DrawDataListingRgb(int x, int y, int height, const QString& title, const QStringList& rows,
                              const int* widths, int n, int modelCode)
{
    Q_UNUSED(modelCode)
    HPDF_Page page = m_page;
    if (!m_pdf || !page || !widths || n < 0)
        return;
    const int pitch = m_linePitch;
    const std::vector<int> offsets = DrawListingFrame(x, y, height, title, widths, n);

    // The rows share one text object and one byte buffer: a listing draws hundreds of thousands
    // of cells, and the picture is the same as with one object per cell.
    PdfTextObject text(page, 0, 0);
    if (!text.IsOpen())
        return;
    QByteArray bytes;
    QString cell;
    for (int t = 0; t < rows.size(); ++t) {
        bool bold = false;
        int i = 0;
        for (const QStringView part : QStringTokenizer(rows.at(t), u'|')) {
            QStringView view = part.trimmed();
            HPDF_Font font = nullptr;
            if (view.contains(u'[')) {
                cell = view.toString();
                if (cell.startsWith(QLatin1String("[B]")))
                    bold = true;
                if (bold) {
                    cell.remove(QLatin1String("[B]"));
                } else {
                    SetFill(page, 0.0f, 0.0f, 0.0f);
                }
                // Chosen before the colour mark clears bold, so a cell "[B][RGB...]" is still
                // drawn bold and the change takes effect from the next cell.
                font = bold ? m_fontBold : m_fontRegular;
                // Without a closing bracket the mark is not parsed and stays in the text.
                if (cell.startsWith(QLatin1String("[RGB")) && cell.contains(QLatin1Char(']'))) {
                    const HPDF_RGBColor colour = PdfMarkup::RgbMark(cell);
                    SetFill(page, colour.r, colour.g, colour.b);
                    cell.remove(0, cell.indexOf(QLatin1Char(']')) + 1);
                    // Takes off at most three blanks after the mark; with five, two remain.
                    for (int blank = 0; blank < 3 && cell.startsWith(QLatin1Char(' ')); ++blank)
                        cell.remove(0, 1);
                    bold = false;
                }
                view = cell;
            } else {
                if (!bold)
                    SetFill(page, 0.0f, 0.0f, 0.0f);
                font = bold ? m_fontBold : m_fontRegular;
            }
            SetFont(font, m_tableTextSize);
            // offsets has n + 1 entries, so capping at n keeps surplus cells within the vector;
            // they land at the table's right edge.
            const int offset = offsets[size_t(qMin(i, n))];
            CellOut(page, x + offset + 4, y - 2 * pitch - t * m_tableTextSize + 2, view, &bytes);
            ++i;
        }
    }
}

// Calls drawBlock with the index of the block's first row and the block's place on its page. For
// 120 rows at 50 per block the first rows are 0, 50 and 100; the callback itself must stop at
// count, as the last block has only 20.
void CPdf::ForEachListingBlock(const DataListingLayout& layout, const QString& pageLine, int count,
                               const std::function<void(int, int)>& drawBlock)
{
    // A block size of zero would keep the loop from advancing. With no rows, no page is added.
    if (!m_pdf || count <= 0 || layout.rowsPerBlock <= 0 || layout.blocksPerPage <= 0)
        return;
    int block = 0;
    for (int b = 0; b < count; b += layout.rowsPerBlock) {
        // Also true for row 0, so a page exists before the first block is drawn.
        if (b % layout.RowsPerPage() == 0) {
            HPDF_Page page = AddPage(false);
            // Ends the listing early; blocks drawn before stay in the document.
            if (!page)
                return;
            block = 0;
            SetFill(page, 0.0f, 0.0f, 0.0f);
            {
                PdfTextObject text(page, layout.firstX, 20 - m_tableTextSize);
                SetFont(m_fontRegular, 7);
                ShowText(page, pageLine); // its labels are in the report's language
            }
            DrawPageNumber();
        }
        drawBlock(b, block);
        ++block;
    }
}

void CPdf::AddDataPages(const DataListingLayout& layout, const QString& pageLine, int count,
                        const std::function<QString(int)>& line)
{
    QStringList lines;
    // The layout is checked only inside ForEachListingBlock, so a negative block size can still
    // arrive here.
    lines.reserve(qMax(layout.rowsPerBlock, 0));
    ForEachListingBlock(layout, pageLine, count, [&](int first, int block) {
        // The list is reused from block to block, which works because each block is drawn before
        // the next one is filled.
        lines.clear();
        for (int i = first; i < count && lines.size() < layout.rowsPerBlock; ++i)
            lines.append(line(i));
        // Marked cells take up to five column widths from the layout. The other form reads exactly
        // four and expects the colours as separate parts of the row.
        if (layout.markedCells)
            DrawDataListingRgb(layout.BlockX(block), m_pageHeight - layout.topMargin, layout.blockHeight,
                               layout.heading, lines, layout.columns, qBound(0, layout.columnCount, 5),
                               layout.modelCode);
        else
            DrawDataListing(layout.BlockX(block), m_pageHeight - layout.topMargin, layout.blockWidth,
                            layout.blockHeight, layout.heading, lines, layout.columns[0], layout.columns[1],
                            layout.columns[2], layout.columns[3], layout.modelCode);
    });
}

// The callback must append exactly cells.columns cells per row, because the drawing derives row
// and column from a cell's position alone.
void CPdf::AddDataPageCells(const DataListingLayout& layout, const QString& pageLine, int count,
                            const std::function<void(int, ListingCells&)>& line)
{
    ListingCells cells;
    cells.columns = qBound(1, layout.columnCount, 5);
    ForEachListingBlock(layout, pageLine, count, [&](int first, int block) {
        cells.Clear();
        for (int i = first; i < count && i < first + layout.rowsPerBlock; ++i)
            line(i, cells);
        DrawDataListingCells(layout.BlockX(block), m_pageHeight - layout.topMargin, layout.blockHeight, layout.heading,
                             cells, layout.columns);
    });
}

// Has to succeed before pages are added: false means there is no document or the fonts could not
// be set, and AddDataPagesP1Lcd then adds nothing.
bool CPdf::BeginListingPages()
{
    if (!m_pdf)
        return false;
    m_linePitch = 8;
    m_tableTextSize = 6;
    return UseFontSet(FontSet::Latin);
}

QString CPdf::FormatDataRowP1Lcd(const LoggerEntry& record, const DataCell& row, int index) const
{
    Q_UNUSED(record)
    return ReportRows::ListingLine(index, row);
}

void CPdf::AddDataPagesP1Lcd(const LoggerEntry& record, QList<DataCell> rows)
{
    const Cp1Lcd* model = record.ModelAs<Cp1Lcd>();
    if (!model || !BeginListingPages())
        return;
    const P1LcdConfigBlock& h = model->Pemto;

    DataListingLayout layout;
    layout.heading = ReportRows::ListingHeading(m_settings->modeCelsius);
    // The header's count is not trusted against the rows handed in: never past either.
    const int count = int(qMin<qint64>(h.NbRecords(), rows.size()));
    const QString pageLine = ReportRows::ListingPageLine(h.DeviceName(), h.Serial(), h.Description(),
                                                         QStringLiteral("dd/MM/yy hh:mm:ss"));
    // Capturing by reference is sound here because every row is formatted before AddDataPages
    // returns.
    AddDataPages(layout, pageLine, count,
                 [&](int i) { return FormatDataRowP1Lcd(record, rows.at(i), i); });
}
