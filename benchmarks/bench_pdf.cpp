// Data listing pages of a full recording (65,535 rows; four framed tables of 92 rows a page at
// pitch 8 and text size 6, page footers) drawn through the report frame's text table, saved and
// post-processed, against the PDF library drawing the same strings at the same places and saving.
// The p1Lcd listing pages (lines formatted from the report table's cells, block by block) against
// the library drawing the same cells in place; the same for the humidity listing of the two-channel
// loggers (32,767 rows of seven cells, two of them colours), and for the box loggers' listing of
// both sensors (65,535 rows of five cells, no colours). Each bare program does the work the
// listing does with the texts inside its timing: it makes each row's text from the same cells,
// splits it into its cells and encodes them for the face, and saves with the same compression as
// the report (none). Users' own texts in several scripts, drawn in the faces that hold them,
// against the same pieces drawn ready-made.
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "presentation/reporttablerecords.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/ctuvo.h"
#include "pdf/cpdf.h"
#include "pdf/datalistinglayout.h"
#include "pdf/reportrows.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace {

// With 92 rows a table and four tables a page, a page takes 368 rows, so 65,535 rows need 179
// pages: 178 full ones hold 65,504 and the last has the remaining 31 rows in a single table.
constexpr int RowCount = 65535;
constexpr int RowsPerTable = 92;
constexpr int TablesPerPage = 4;
constexpr int TableWidth = 180;
// The widths add up to TableWidth (30 + 80 + 40 + 30 = 180). BareLibrary makes its separator
// positions from their running sums, so a change here must keep that total or the last separator
// leaves the frame's right edge.
constexpr int Columns[4] = { 30, 80, 40, 30 };
constexpr int Pitch = 8;
constexpr int TextSize = 6;

// The static list is made on the first call and shared afterwards. Callers fetch it before their
// timed loop, so making the rows is not measured, and repeated runs of a benchmark do not build it
// again.
const QStringList& Rows()
{
    static const QStringList rows = [] {
        QStringList list;
        const QDateTime start(QDate(2024, 3, 1), QTime(12, 0));
        for (int i = 0; i < RowCount; ++i) {
            const double value = 21.0 + (i % 400) / 100.0;
            // Row i = 1500 has elapsed 1500 / 1440 = 1 day and 60 minutes, shown as "01d
            // 01:00:00", and the value 21 + (1500 % 400) / 100 = 24.00. The bars separate the
            // cells and the tabs around them are trimmed off when BareLibrary splits the row.
            list.append(QStringLiteral("%1\t|\t%2\t|\t%3\t|\t%4\u00b0C")
                            .arg(i + 1, 5, 10, QLatin1Char('0'))
                            .arg(start.addSecs(qint64(i) * 60).toString(QStringLiteral("dd/MM/yy hh:mm:ss")))
                            .arg(QStringLiteral("%1d %2").arg(i / 1440, 2, 10, QLatin1Char('0'))
                                     .arg(QTime(0, 0).addSecs((i % 1440) * 60).toString(QStringLiteral("hh:mm:ss"))))
                            .arg(value, 0, 'f', 2));
        }
        return list;
    }();
    return rows;
}

// Title band, frame and column separators of one table, drawn straight.
void BareFrame(HPDF_Page page, int x, int top, int width, int height, const int* stops, int count)
{
    HPDF_Page_SetRGBFill(page, 0.9f, 0.9f, 0.9f);
    // PDF coordinates grow upwards, so the negative heights make the band and the frame hang down
    // from top. The band is Pitch + 1 = 9 high, and the separators start at its lower edge.
    HPDF_Page_Rectangle(page, x, top, width, -(Pitch + 1));
    // The grey fill colour stays set on the page after this, which is why callers set black before
    // they write text.
    HPDF_Page_Fill(page);
    HPDF_Page_SetLineWidth(page, 0.1f);
    HPDF_Page_Rectangle(page, x, top, width, -height);
    HPDF_Page_Stroke(page);
    for (int c = 0; c < count; ++c) {
        HPDF_Page_MoveTo(page, x + stops[c], top - Pitch - 1);
        HPDF_Page_LineTo(page, x + stops[c], top - height);
        HPDF_Page_Stroke(page);
    }
}

// Gives 35, 217, 399 and 581 for the four tables, two points apart; the last one ends at 761,
// inside the 792 points of a landscape letter page.
int TableX(int k)
{
    return 35 + k * (TableWidth + 2);
}

void Frame(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listing.pdf"));
    AppSettings settings;
    const QStringList& rows = Rows();
    for (auto _ : state) {
        // A new document is made in each iteration, so opening it, its fonts and its saving all
        // count in the time, as they do in BareLibrary.
        CPdf pdf(&settings, nullptr);
        pdf.BeginDocument(CPdf::FontSet::Latin);
        pdf.m_linePitch = Pitch;
        pdf.m_tableTextSize = TextSize;
        int next = 0;
        while (next < rows.size()) {
            // The document already has its first page after BeginDocument, so a page is added only
            // from the second batch on; adding one at once would leave an empty page in front.
            if (next > 0)
                pdf.AddPage();
            for (int k = 0; k < TablesPerPage && next < rows.size(); ++k) {
                const QStringList part = rows.mid(next, RowsPerTable);
                // Advances by the rows really taken, because mid returns fewer at the end: the
                // last table gets 31 rows, though its frame keeps the full height.
                next += int(part.size());
                pdf.DrawTextTable(TableX(k), pdf.m_pageHeight - 30, TableWidth, RowsPerTable * TextSize + 2 * Pitch,
                                  QStringLiteral("Data"), part, Columns[0], Columns[1], Columns[2], Columns[3], 17);
            }
        }
        if (!pdf.SaveDocument(path, true))
            state.SkipWithError("not saved");
    }
}

void BareLibrary(benchmark::State& state)
{
    QTemporaryDir dir;
    // The library takes the path as a narrow string, so it is converted once here, outside the
    // timing.
    const QByteArray path = dir.filePath(QStringLiteral("bare.pdf")).toLocal8Bit();
    const QStringList& rows = Rows();
    // Left edges of the cells from the table's side: 0, 30, 110, 150, and 180 for the right edge,
    // which BareFrame also draws as its fourth separator.
    const int stops[5] = { 0, Columns[0], Columns[0] + Columns[1], Columns[0] + Columns[1] + Columns[2],
                           Columns[0] + Columns[1] + Columns[2] + Columns[3] };
    for (auto _ : state) {
        // No error handler is given, so a failing call does not call back or throw; only the
        // result of the save is looked at.
        HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
        HPDF_Font bold = HPDF_GetFont(pdf, "Courier-Bold", "WinAnsiEncoding");
        HPDF_Font regular = HPDF_GetFont(pdf, "Courier", "WinAnsiEncoding");
        qsizetype next = 0;
        int pageNumber = 0;
        while (next < rows.size()) {
            HPDF_Page page = HPDF_AddPage(pdf);
            HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
            const int top = int(HPDF_Page_GetHeight(page)) - 30;
            const QByteArray number = "(p." + QByteArray::number(++pageNumber) + ")";
            // The footer has a text object of its own, closed before the tables, because
            // BareFrame's paths cannot be drawn while one is open.
            HPDF_Page_BeginText(page);
            HPDF_Page_SetFontAndSize(page, regular, 7);
            HPDF_Page_TextOut(page, 735, 20 - TextSize, number.constData());
            HPDF_Page_EndText(page);
            for (int k = 0; k < TablesPerPage && next < rows.size(); ++k) {
                const int x = TableX(k);
                const int height = RowsPerTable * TextSize + 2 * Pitch;
                BareFrame(page, x, top, TableWidth, height, stops + 1, 4);
                // BareFrame leaves the light grey of the title band as the fill colour, and text
                // is painted with the fill colour.
                HPDF_Page_SetRGBFill(page, 0, 0, 0);
                HPDF_Page_BeginText(page);
                HPDF_Page_SetFontAndSize(page, bold, Pitch);
                HPDF_Page_TextOut(page, x + 4, top - Pitch + 1, "Data");
                HPDF_Page_SetFontAndSize(page, regular, TextSize);
                // next runs over the whole recording while t counts lines in this table. With top
                // at 582 the first baseline is 582 - 16 + 2 = 568 and the 92nd is 568 - 91 * 6 =
                // 22, still above the frame's lower edge at 14.
                for (int t = 0; t < RowsPerTable && next < rows.size(); ++t, ++next) {
                    const QStringList row = rows.at(next).split(QLatin1Char('|'));
                    // Each row here splits into four cells; qMin keeps the index inside stops
                    // should a row ever have more than five. Latin-1 holds the degree sign at the
                    // same byte as WinAnsi, so toLatin1 suits this face.
                    for (int i = 0; i < row.size(); ++i)
                        HPDF_Page_TextOut(page, x + stops[qMin(i, 4)] + 4, top - 2 * Pitch - t * TextSize + 2,
                                          row.at(i).trimmed().toLatin1().constData());
                }
                HPDF_Page_EndText(page);
            }
        }
        // A failed save marks the run as an error but does not leave the loop body, so the
        // document is still freed below.
        if (HPDF_SaveToFile(pdf, path.constData()) != HPDF_OK)
            state.SkipWithError("not saved");
        HPDF_Free(pdf);
    }
}

// Listing pages drawn straight by the library, saved: the page line and footer, each block's
// frame and heading; row draws one line (its cells) at x, y.
using BareRow = std::function<void(HPDF_Page page, int x, float y, size_t index, HPDF_Font bold, HPDF_Font regular)>;

// stops must have columns + 1 entries, as the separators are taken from the second one on. The row
// callback runs inside an open text object, so it may set fonts and colours and write text but not
// draw paths, and it gets the index in the whole recording, not in the block.
void BareListing(benchmark::State& state, const DataListingLayout& layout, const int* stops, const QByteArray& heading,
                 const char* pageLine, size_t count, const BareRow& row, int columns = 4)
{
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("bare.pdf")).toLocal8Bit();
    for (auto _ : state) {
        HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
        HPDF_Font bold = HPDF_GetFont(pdf, "Courier-Bold", "WinAnsiEncoding");
        HPDF_Font regular = HPDF_GetFont(pdf, "Courier", "WinAnsiEncoding");
        size_t next = 0;
        int pageNumber = 0;
        while (next < count) {
            HPDF_Page page = HPDF_AddPage(pdf);
            HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
            const int top = int(HPDF_Page_GetHeight(page)) - layout.topMargin;
            const QByteArray number = "(p." + QByteArray::number(++pageNumber) + ")";
            HPDF_Page_BeginText(page);
            HPDF_Page_SetFontAndSize(page, regular, 7);
            HPDF_Page_TextOut(page, layout.firstX, 14, pageLine);
            HPDF_Page_TextOut(page, 735, 14, number.constData());
            HPDF_Page_EndText(page);
            for (int k = 0; k < layout.blocksPerPage && next < count; ++k) {
                const int x = layout.BlockX(k);
                BareFrame(page, x, top, layout.blockWidth, layout.blockHeight, stops + 1, columns);
                HPDF_Page_SetRGBFill(page, 0, 0, 0);
                HPDF_Page_BeginText(page);
                HPDF_Page_SetFontAndSize(page, bold, Pitch);
                HPDF_Page_TextOut(page, x + 4, top - Pitch + 1, heading.constData());
                // The heading leaves the bold face current and nothing is reset between rows, so
                // each callback has to choose its own font and put the fill back to black if it
                // changed it.
                for (int t = 0; t < layout.rowsPerBlock && next < count; ++t, ++next)
                    row(page, x, top - 2 * Pitch - t * TextSize + 2, next, bold, regular);
                HPDF_Page_EndText(page);
            }
        }
        if (HPDF_SaveToFile(pdf, path.constData()) != HPDF_OK)
            state.SkipWithError("not saved");
        HPDF_Free(pdf);
    }
}

// The report table's cells of a full p1Lcd recording: one a minute, a bookmark now and then.
const QList<DataCell>& ListingCells()
{
    static const QList<DataCell> cells = [] {
        QList<DataCell> list;
        list.reserve(RowCount);
        // The fixed offset from UTC keeps the clock times evenly spaced over the 45 days of the
        // recording, whatever daylight saving rules the machine's time zone has.
        const QDateTime start(QDate(2024, 3, 1), QTime(12, 0), Qt::OffsetFromUTC, 3600);
        const QList<QColor> black { QColor(0, 0, 0) };
        const QList<QColor> red { QColor(255, 0, 0) };
        for (int i = 0; i < RowCount; ++i) {
            DataCell cell;
            cell.time = start.addSecs(qint64(i) * 60);
            cell.elapsed = ReportTime::ElapsedBase().addSecs(qint64(i) * 60);
            const QString value = QString::number(21.0 + (i % 400) / 100.0, 'f', 2);
            // Marks rows 7, 5007 and so on up to 65007, 14 in all; row 7 becomes "--> 21.07 <--".
            // The bare programs look for exactly these marks, so they must change together.
            cell.texts = QStringList { i % 5000 == 7 ? QStringLiteral("--> ") + value + QStringLiteral(" <--") : value };
            // Nine rows in every 400 are red, those with the values 24.91 to 24.99. Each cell has
            // exactly one colour, which the bare listings rely on when they take the first.
            cell.colours = i % 400 > 390 ? red : black;
            list.append(cell);
        }
        return list;
    }();
    return cells;
}

void P1LcdListing(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p1lcd.pdf"));
    AppSettings settings;
    // The record is given the address of this local model, so the model is declared first and is
    // destroyed after the record.
    Cp1Lcd model(nullptr);
    model.Pemto.SetNbRecords(RowCount);
    // The name and serial also stand in the fixed page line of P1LcdListingBare; change both
    // together, or the two programs no longer write the same texts.
    model.Pemto.SetDeviceName(QStringLiteral("p1Lcd"));
    model.Pemto.SetSerial(QStringLiteral("A1234567"));
    LoggerEntry record;
    record.SetModel(&model);
    const QList<DataCell>& cells = ListingCells();
    for (auto _ : state) {
        CPdf pdf(&settings, nullptr);
        pdf.BeginDocument(CPdf::FontSet::Latin);
        pdf.AddDataPagesP1Lcd(record, cells);
        if (!pdf.SaveDocument(path, true))
            state.SkipWithError("not saved");
    }
}

// The same cells as the listing shows them (marks removed, colours as fill), drawn in place: each
// row's line made from its cell, split, and its texts encoded, inside the timing.
void P1LcdListingBare(benchmark::State& state)
{
    const QList<DataCell>& cells = ListingCells();
    const int stops[5] = { 0, 25, 75, 150, 180 };
    const QByteArray heading = ReportRows::ListingHeading(true).toLatin1();
    // The lambda holds references to locals of this function, which is fine because BareListing
    // calls it only before it returns.
    BareListing(state, DataListingLayout(), stops, heading,
                "p1Lcd #A1234567 Description:\t\tFile Created at:01/03/24 12:00:00", size_t(cells.size()),
                [&stops, &cells](HPDF_Page page, int x, float y, size_t index, HPDF_Font bold, HPDF_Font regular) {
                    const DataCell& cell = cells.at(qsizetype(index));
                    QString line = ReportRows::ListingLine(int(index), cell);
                    // The marks must be looked for before they are removed, as they decide the
                    // face: row 7 is written as a bold "21.07" without its arrows.
                    const bool marked = line.contains(QLatin1String("--> "));
                    if (marked)
                        line.remove(QLatin1String("--> ")).remove(QLatin1String(" <--"));
                    const QStringList parts = line.split(QLatin1Char('|'));
                    const QColor c = cell.colours.first();
                    HPDF_Page_SetFontAndSize(page, marked ? bold : regular, TextSize);
                    for (int i = 0; i < 4 && i < parts.size(); ++i) {
                        // Only the value, the fourth cell, takes the cell's colour; the number and
                        // the times before it stay black. The library wants components from 0 to
                        // 1, hence the division by 255.
                        if (i == 3)
                            HPDF_Page_SetRGBFill(page, c.red() / 255.0f, c.green() / 255.0f, c.blue() / 255.0f);
                        HPDF_Page_TextOut(page, x + stops[i] + 4, y, parts.at(i).trimmed().toLatin1().constData());
                    }
                    // The fill colour lasts until it is set again, so without this the row after a
                    // red value would start in red.
                    HPDF_Page_SetRGBFill(page, 0, 0, 0);
                });
}

// The two-channel listing: 32,767 sample times of temperature and humidity, each value coloured.
constexpr int HumidityRows = 32767;

// Builds a new series on each call, so callers keep the result outside their timed loops. Channel
// 1 starts as a copy of the temperature cell, which gives both channels the same sample times.
DataSeries HumiditySeries()
{
    DataSeries series;
    const QList<DataCell>& cells = ListingCells();
    series.channel0 = cells.mid(0, HumidityRows);
    series.channel1.reserve(HumidityRows);
    const QList<QColor> blue { QColor(0, 0, 255) };
    for (int i = 0; i < HumidityRows; ++i) {
        DataCell cell = cells.at(i);
        // Humidity runs from 40.00% to 69.90% in steps of 0.1. Replacing the text also drops a
        // bookmark's arrows, so they remain only on the temperature.
        cell.texts = QStringList { QString::number(40.0 + (i % 300) / 10.0, 'f', 2) + QLatin1Char('%') };
        // Rows with i % 300 from 291 to 299 are blue; the others keep the temperature's colour.
        // Row 391 is therefore red in both channels, its humidity being 49.10%.
        cell.colours = i % 300 > 290 ? blue : cell.colours;
        series.channel1.append(cell);
    }
    return series;
}

void P1LcdRiListing(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p1lcdri.pdf"));
    AppSettings settings;
    Cp1LcdRi model(nullptr);
    // Both channels count as records: two for each sample time, 65,534 in all.
    model.Pemto.SetNbRecords(2 * HumidityRows);
    model.Pemto.SetStatus(P1LcdRiConfigBlock::kStatusIntHum);
    model.Pemto.SetDeviceName(QStringLiteral("p1LcdRiH"));
    model.Pemto.SetSerial(QStringLiteral("A1234567"));
    LoggerEntry record;
    record.SetModel(&model);
    record.m_channelCount = 2;
    const DataSeries series = HumiditySeries();
    for (auto _ : state) {
        CPdf pdf(&settings, nullptr);
        pdf.BeginDocument(CPdf::FontSet::Latin);
        pdf.AddDataPagesP1LcdRi(record, series);
        if (!pdf.SaveDocument(path, true))
            state.SkipWithError("not saved");
    }
}

// The same seven-cell lines, made, split and coloured inside the timing, drawn in place by the
// library.
void P1LcdRiListingBare(benchmark::State& state)
{
    // Being static, the series can be used in the lambda below without a capture, while stops and
    // fill have to be captured.
    static const DataSeries series = HumiditySeries();
    const auto fill = [](HPDF_Page page, const QColor& c) {
        HPDF_Page_SetRGBFill(page, c.red() / 255.0f, c.green() / 255.0f, c.blue() / 255.0f);
    };
    // Only the fields that differ are set, the rest keep the layout's defaults. The comparison
    // holds only while these values match those of the report's own two-channel pages.
    DataListingLayout layout;
    layout.blocksPerPage = 3;
    layout.blockWidth = 200;
    layout.gap = 65;
    const int stops[5] = { 0, 25, 75, 150, 178 };
    BareListing(state, layout, stops, ReportRows::ListingHeading(true, false, true).toLatin1(),
                "p1LcdRiH #A1234567 Description:\t\tFile Created at:01-Mar-24 12:00:00", size_t(HumidityRows),
                [&stops, &fill](HPDF_Page page, int x, float y, size_t index, HPDF_Font, HPDF_Font regular) {
                    const int i = int(index);
                    const DataCell& temperature = series.channel0.at(i);
                    const DataCell& humidity = series.channel1.at(i);
                    // The line is split into seven parts, of which five are drawn below; the
                    // colours are read from the cells themselves and not from the text.
                    const QStringList parts = ReportRows::ListingLine(i, temperature, &humidity,
                                                                      ReportRows::MonthListingFormat())
                                                  .split(QLatin1Char('|'));
                    HPDF_Page_SetFontAndSize(page, regular, TextSize);
                    int column = 0;
                    // p is the place in the split line and column the place on the page. They part
                    // at the last step, where part 5, the humidity, goes to column 4 at stop 178.
                    for (int p : { 0, 1, 2, 3, 5 }) {
                        if (column == 3)
                            fill(page, temperature.colours.first());
                        else if (column == 4)
                            fill(page, humidity.colours.first());
                        // value gives an empty string if the line has too few parts, where at
                        // would be out of range. The arrows are taken off, but unlike in
                        // P1LcdListingBare a bookmarked row stays in the regular face.
                        QString text = parts.value(p).trimmed();
                        text.remove(QLatin1String("--> ")).remove(QLatin1String(" <--"));
                        HPDF_Page_TextOut(page, x + stops[column] + 4, y, text.toLatin1().constData());
                        ++column;
                    }
                    HPDF_Page_SetRGBFill(page, 0, 0, 0);
                });
}

// The box loggers' internal and external cells of a full recording.
const DataSeries& SensorSeries()
{
    static const DataSeries series = [] {
        DataSeries both;
        both.channel0.reserve(RowCount);
        both.channel3.reserve(RowCount);
        for (const DataCell& cell : ListingCells()) {
            DataCell internal = cell;
            // The size of the list before the append is the index of the row, so both texts must
            // be made before the appends below. Row 400 gets 21.00 inside and 4 + 100 / 100 = 5.00
            // outside.
            internal.texts = QStringList { QString::number(21.0 + (both.channel0.size() % 400) / 100.0, 'f', 2) };
            // The external cell is copied after this, so neither sensor has a colour; code drawing
            // these cells must not take the first one.
            internal.colours.clear();
            DataCell external = internal;
            external.texts = QStringList { QString::number(4.0 + (both.channel3.size() % 300) / 100.0, 'f', 2) };
            both.channel0.append(internal);
            both.channel3.append(external);
        }
        return both;
    }();
    return series;
}

void TuvoListing(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tuvo.pdf"));
    AppSettings settings;
    CTuvo model(nullptr);
    model.Pemto.SetNbRecords(RowCount);
    model.Pemto.SetDeviceName(QStringLiteral("Tuvo"));
    model.Pemto.SetSerial(QStringLiteral("T7654321"));
    LoggerEntry record;
    record.SetModel(&model);
    const DataSeries& series = SensorSeries();
    for (auto _ : state) {
        CPdf pdf(&settings, nullptr);
        pdf.BeginDocument(CPdf::FontSet::Latin);
        pdf.AddDataPagesTuvo(record, series.channel0, series.channel3);
        if (!pdf.SaveDocument(path, true))
            state.SkipWithError("not saved");
    }
}

// The same five cells a line, made and split inside the timing, drawn in place by the library.
void TuvoListingBare(benchmark::State& state)
{
    const DataSeries& series = SensorSeries();
    DataListingLayout layout;
    layout.blocksPerPage = 3;
    layout.firstX = 35;
    layout.blockWidth = 210;
    layout.gap = 42;
    // Six stops for five cells, so BareListing is told 5 columns at the end of the call; its
    // default of 4 would leave out the separator at 210, the block's right edge.
    const int stops[6] = { 0, 25, 75, 150, 180, 210 };
    BareListing(
        state, layout, stops, ReportRows::SensorListingHeading(true).toLatin1(),
        "Tuvo#T7654321 Sensor Serial:#0000000000000000 Description:\t\tFile Created at:01/03/24 12:00:00", size_t(RowCount),
        [&stops, &series](HPDF_Page page, int x, float y, size_t index, HPDF_Font, HPDF_Font regular) {
            const int i = int(index);
            const QStringList parts
                = ReportRows::PlainListingLine(i, series.channel0.at(i), series.channel3.at(i)).split(QLatin1Char('|'));
            HPDF_Page_SetFontAndSize(page, regular, TextSize);
            for (int c = 0; c < 5 && c < parts.size(); ++c)
                HPDF_Page_TextOut(page, x + stops[c] + 4, y, parts.at(c).trimmed().toLatin1().constData());
        },
        5);
}

// Users' own texts (names, descriptions, file names) in several scripts and mixed, each drawn in
// the regular face of an English report where it may need faces of other code pages: 10,000
// texts on 100 pages, saved; against the library drawing the same texts, encoded beforehand in
// the faces they take, at the same places.
constexpr int UserTextsPerPage = 100;
constexpr int UserTextPages = 100;

// Ten texts for a hundred lines a page, so each appears ten times on every page and its faces are
// needed again and again.
const QStringList& UserTexts()
{
    static const QStringList texts {
        QStringLiteral("Entrepôt Nord"),   QStringLiteral("Chłodnia Żory"),   QStringLiteral("Склад Север"),
        QStringLiteral("冷库三号仓"),       QStringLiteral("冷蔵庫の記録"),     QStringLiteral("Склад 冷库 Łódź"),
        QStringLiteral("Mroźnia Łódź 2"),  QStringLiteral("Отчёт склад"),     QStringLiteral("Cold room 4"),
        QStringLiteral("Frigo Cèdre 12"),
    };
    return texts;
}

// The lines of a page go from 560 down to 560 - 99 * 5 = 65. Both programs use this, which keeps
// their texts at the same places.
float UserTextY(int i)
{
    return 560.0f - float(i % UserTextsPerPage) * 5.0f;
}

void UserTextsDrawn(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texts.pdf"));
    AppSettings settings;
    // UserTextsBare sets the same language before it has the texts placed; the two must agree for
    // the pieces to be the ones the report would draw.
    settings.language = 3;
    const QStringList& texts = UserTexts();
    for (auto _ : state) {
        CPdf pdf(&settings, nullptr);
        pdf.BeginDocument(CPdf::FontSet::Latin);
        for (int p = 0; p < UserTextPages; ++p) {
            HPDF_Page page = p == 0 ? pdf.m_page : pdf.AddPage();
            HPDF_Page_BeginText(page);
            HPDF_Page_SetFontAndSize(page, pdf.m_fontRegular, TextSize);
            for (int i = 0; i < UserTextsPerPage; ++i) {
                // Puts the text position at the start of the line, from where ShowText goes on.
                HPDF_Page_TextOut(page, 40, UserTextY(i), "");
                pdf.ShowText(page, texts.at(i % texts.size()));
            }
            HPDF_Page_EndText(page);
        }
        if (!pdf.SaveDocument(path, true))
            state.SkipWithError("not saved");
    }
    // Counts 10,000 texts an iteration, so the rate reported is texts per second.
    state.SetItemsProcessed(state.iterations() * UserTextPages * UserTextsPerPage);
}

void UserTextsBare(benchmark::State& state)
{
    // Each text's pieces as the report places them: the face's name and code page, and the bytes.
    struct Piece
    {
        // Names and bytes are kept rather than font handles, because a handle belongs to the
        // document it came from and that one is discarded before the timing starts.
        QByteArray name;
        QByteArray encoding;
        QByteArray bytes;
    };
    // The report's own PlaceText chooses the faces and encodes the bytes, once and outside the
    // timing, so the loop below measures only the library's drawing and saving.
    static const std::vector<std::vector<Piece>> placed = [] {
        AppSettings settings;
        settings.language = 3;
        CPdf pdf(&settings, nullptr);
        pdf.BeginDocument(CPdf::FontSet::Latin);
        std::vector<std::vector<Piece>> all;
        for (const QString& text : UserTexts()) {
            // An entry is added for each text even if it gives no pieces, so the index in placed
            // stays the index in UserTexts.
            all.emplace_back();
            for (const CPdf::TextPiece& piece : pdf.PlaceText(pdf.m_fontRegular, text))
                all.back().push_back({ HPDF_Font_GetFontName(piece.face), HPDF_Font_GetEncodingName(piece.face),
                                       piece.bytes });
        }
        // Comes after the loop because the face names are read from fonts this document owns.
        pdf.DiscardDocument();
        return all;
    }();
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("bare.pdf")).toLocal8Bit();
    for (auto _ : state) {
        HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
        // The library finds the Chinese and Japanese fonts and encodings only after these calls,
        // and they apply to one document, so they are repeated for each new one before the faces
        // are fetched.
        HPDF_UseCNSFonts(pdf);
        HPDF_UseCNSEncodings(pdf);
        HPDF_UseJPFonts(pdf);
        HPDF_UseJPEncodings(pdf);
        HPDF_Font regular = HPDF_GetFont(pdf, "Courier", "WinAnsiEncoding");
        // Runs parallel to placed: faces[k][j] is the font in this document for piece j of text k.
        std::vector<std::vector<HPDF_Font>> faces;
        for (const auto& pieces : placed) {
            faces.emplace_back();
            for (const Piece& piece : pieces)
                faces.back().push_back(HPDF_GetFont(pdf, piece.name.constData(), piece.encoding.constData()));
        }
        for (int p = 0; p < UserTextPages; ++p) {
            HPDF_Page page = HPDF_AddPage(pdf);
            HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
            HPDF_Page_BeginText(page);
            HPDF_Page_SetFontAndSize(page, regular, TextSize);
            for (int i = 0; i < UserTextsPerPage; ++i) {
                const size_t k = size_t(i) % placed.size();
                HPDF_Page_TextOut(page, 40, UserTextY(i), "");
                for (size_t j = 0; j < placed[k].size(); ++j) {
                    // The library returns the same handle for the same font name and encoding, so
                    // comparing handles is enough to leave out needless font changes.
                    if (HPDF_Page_GetCurrentFont(page) != faces[k][j])
                        HPDF_Page_SetFontAndSize(page, faces[k][j], TextSize);
                    HPDF_Page_ShowText(page, placed[k][j].bytes.constData());
                }
                // Goes back to the regular face so that the next text starts from it, as it did
                // when the pieces were placed.
                if (HPDF_Page_GetCurrentFont(page) != regular)
                    HPDF_Page_SetFontAndSize(page, regular, TextSize);
            }
            HPDF_Page_EndText(page);
        }
        if (HPDF_SaveToFile(pdf, path.constData()) != HPDF_OK)
            state.SkipWithError("not saved");
        HPDF_Free(pdf);
    }
    state.SetItemsProcessed(state.iterations() * UserTextPages * UserTextsPerPage);
}

} // namespace

// Benchmarks run in the order they are registered, each bare program just before its report
// counterpart, and each is repeated until it has run for at least two seconds.
BENCHMARK(UserTextsBare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(UserTextsDrawn)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(TuvoListingBare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(TuvoListing)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(P1LcdRiListingBare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(P1LcdRiListing)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(P1LcdListingBare)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(P1LcdListing)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BareLibrary)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Supplies main, which reads the benchmark library's own command line options, such as a filter on
// the names above.
BENCHMARK_MAIN();
