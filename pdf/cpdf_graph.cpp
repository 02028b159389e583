// CPdf: the report graph frame and the graph of the p1Lcd family.
#include "pdf/cpdf.h"

#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/files/pdffieldrecord.h"
#include "pdf/pdftextobject.h"
#include "pdf/reportgraphframe.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws a report graph from a ReportGraphFrame, a description that is filled first and then
// painted in one go. AddLevels, AddBookmarks, BandCurve and LineThrough turn settings and samples
// into lines, squares and curves; DrawGraphFrame paints the box, captions, axes, ticks and levels
// and, when there is data, the curves, bookmarks and histogram. Level and curve heights count up
// from the base line, while bookmark squares hold page coordinates. DrawGraphP1Lcd shows the order
// needed: the model works out its range and histogram before the frame reads them.
void Line(HPDF_Page page, float x1, float y1, float x2, float y2)
{
    HPDF_Page_MoveTo(page, x1, y1);
    HPDF_Page_LineTo(page, x2, y2);
    HPDF_Page_Stroke(page);
}

// Value axis label: "+5" for 1 to 99 (or 139), " 0", "-5", "140" otherwise; "+v" for every value
// from 0 up when every value carries its sign (a value below 0 carries its own: "-8", never "+-8").
QString AxisLabel(int v, ReportGraphFrame::Labels labels)
{
    using Labels = ReportGraphFrame::Labels;
    // The limit matters only from 100 up: 120 becomes "+120" under PlusTo139 and plain "120" under
    // the other styles that stop at 99.
    const int plusTo = labels == Labels::PlusTo139 ? 139 : 99;
    if ((labels == Labels::PlusAlways && v >= 0) || (v >= 1 && v <= plusTo))
        return QLatin1Char('+') + QString::number(v);
    return QString::number(v).rightJustified(2, QLatin1Char(' '));
}

// A line through the points from x0 on, broken where a column holds no value.
void GapLine(HPDF_Page page, int x0, int y0, const QList<qint32>& points, const std::function<bool(qint32)>& valid)
{
    // Only builds the path; the caller strokes it. With a gap in the second of four columns the
    // calls are move, nothing, move, line. A lone value between two gaps is therefore a move
    // without a line and leaves no mark.
    bool open = false;
    for (int i = 0; i < points.size(); ++i) {
        if (!valid(points.at(i))) {
            open = false;
            continue;
        }
        if (open)
            HPDF_Page_LineTo(page, x0 + i, y0 + points.at(i));
        else
            HPDF_Page_MoveTo(page, x0 + i, y0 + points.at(i));
        open = true;
    }
}

} // namespace

// Copies the axis range from the model as it stands now, so the model's range must be set before
// the frame is made; later changes to the model do not reach it.
ReportGraphFrame::ReportGraphFrame(int left, int top, int boxWidth, int boxHeight, const QString& boxTitle,
                                   const CLoggerModel& scaledBy)
    : x(left)
    , y(top)
    , width(boxWidth)
    , height(boxHeight)
    , title(boxTitle)
    , axisMin(scaledBy.m_graphMin)
    , axisMax(scaledBy.m_graphMax)
    , axisStep(scaledBy.m_graphStep)
{
}

// The order HH, H, L, LL is the order of the alarm levels 0 to 3 in AddLevels, which picks a style
// by the level's number. The height of 0 is a placeholder that AddLevels fills in.
QList<ReportGraphFrame::Line> ReportGraphFrame::AlarmStyles(const AppSettings& s)
{
    const struct
    {
        const QColor& colour;
        int width;
    } styles[4] = {
        { s.logPdfAlarmColorHH, s.logPdfAlarmWidthHH },
        { s.logPdfAlarmColorH, s.logPdfAlarmWidthH },
        { s.logPdfAlarmColorL, s.logPdfAlarmWidthL },
        { s.logPdfAlarmColorLL, s.logPdfAlarmWidthLL },
    };
    QList<Line> lines;
    for (const auto& style : styles)
        lines.append({ 0, CPdf::PdfColor(style.colour), CPdf::LineWidth(style.width) });
    return lines;
}

// Adds a line for each enabled level whose whole degrees lie within the axis. The axis is in the
// displayed unit, so the limit is converted for the test: 2550 gives 25, or 25 * 9 / 5 + 32 = 77
// in Fahrenheit. The callback toY still gets the hundredths of Celsius as stored.
void ReportGraphFrame::AddLevels(const AppSettings& s, ConstChannelConfigBlock channel, bool fahrenheit,
                                 const std::function<qint32(qint16)>& toY)
{
    const QList<Line> styles = AlarmStyles(s);
    for (int level = 0; level < 4; ++level) {
        const qint16 hundredths = channel.Alarm(level);
        int whole = hundredths / 100;
        if (fahrenheit)
            whole = whole * 9 / 5 + 32;
        if (!channel.AlarmEnabled(level) || whole < axisMin || whole > axisMax)
            continue;
        Line line = styles.at(level);
        line.y = toY(hundredths);
        levels.append(line);
    }
}

void ReportGraphFrame::AddBookmarks(const QList<qint64>& indices, const QList<double>& values, qint64 samples,
                                    int plotHeight, int startX, int size, bool beyondAtZero)
{
    // The axis range in hundredths. It and the sample count are divisors below, so zero or less
    // ends the call without squares.
    const qint64 span = (qint64(axisMax) - axisMin) * 100;
    if (samples <= 0 || span <= 0)
        return;
    // With fewer than 600 samples each one spans several points, and half of that span centres the
    // square on it: 100 samples give 6 points each, so 3 are added. From 600 samples on nothing is
    // added.
    const qint64 half = samples < 600 ? (600 / samples) / 2 : 0;
    for (const qint64 index : indices) {
        if (index < 0 || (index >= values.size() && !beyondAtZero))
            continue;
        // An index past the values gets this far only with beyondAtZero, and is then placed at the
        // value 0.
        const double v = index < values.size() ? values.at(index) : 0.0;
        // A value far outside any sensor's range is no place on the graph.
        if (!(std::fabs(v) < 1e9))
            continue;
        const qint64 px = index * 600 / samples;
        // Hundredths, like the span. The range test above also turns away NaN, which compares
        // false, so this cast is always defined.
        const qint64 value = qint64(v * 100);
        // Scales linearly from the bottom of the axis. On an axis from -10 to 40 with a plot 200
        // high, the value 25 gives (2500 + 1000) * 200 / 5000 = 140 points above the base line.
        const qint64 rise = (value - qint64(axisMin) * 100) * plotHeight / span;
        bookmarks.append({ int(px + startX + half), int(BaseY() + rise), size });
    }
}

// Reads the size and starting column of the bookmark squares from the template's field records.
// The side comes from the first record for both pages; the second page takes only its column from
// its own record.
ReportGraphFrame::SquarePlace ReportGraphFrame::TemplateSquarePlace(quint8* firstRecord, int firstSize,
                                                                    quint8* secondRecord, int secondSize,
                                                                    bool secondPage)
{
    const PdfFieldRecord first(firstRecord, firstSize, PdfFieldRecord::Layout::Standard);
    SquarePlace place;
    place.side = first.U8(PdfFieldRecord::kMarkerSize);
    place.startX = first.U16(PdfFieldRecord::kGraphX);
    if (secondPage) {
        const PdfFieldRecord second(secondRecord, secondSize, PdfFieldRecord::Layout::Standard);
        // Keeps the left edge where a square of the second record's own size would have it. With a
        // side of 6, a second size of 4 and a graph column of 100, startX is 100 + 3 - 2 = 101,
        // and a square of 6 centred there begins at 98, as one of 4 centred on 100 would.
        place.startX = second.U16(PdfFieldRecord::kGraphX) + place.side / 2 - second.U8(PdfFieldRecord::kMarkerSize) / 2;
    }
    return place;
}

// Collects a low and a high height for each column from the callback. The column count is clamped
// to 0 to 1024, and both lists come out equally long.
ReportGraphFrame::Curve ReportGraphFrame::BandCurve(HPDF_RGBColor colour, float width, Curve::Style style,
                                                    int columns,
                                                    const std::function<void(int, qint32&, qint32&)>& point)
{
    Curve curve;
    curve.colour = colour;
    curve.width = width;
    curve.style = style;
    columns = qBound(0, columns, 1024);
    curve.points.reserve(columns);
    curve.highs.reserve(columns);
    for (int i = 0; i < columns; ++i) {
        // What a column holds if the callback leaves it alone: -1 is a gap for BandGapsBelowZero
        // and 0 is one for BandGapsAtZero. Plain Band has no gaps, so there such a column lies on
        // the base line.
        qint32 low = style == Curve::Style::BandGapsBelowZero ? -1 : 0;
        qint32 high = low;
        point(i, low, high);
        curve.points.append(low);
        curve.highs.append(high);
    }
    return curve;
}

// Asks for one height per column, left to right. A buffer, if given, receives the same heights and
// must have room for that many; null skips the copy. A count of zero or less gives an empty curve,
// which DrawGraphFrame passes over.
ReportGraphFrame::Curve ReportGraphFrame::LineThrough(const HPDF_RGBColor& colour, float width, int columns,
                                                      qint32* buffer, const std::function<qint32(int)>& pointY)
{
    Curve curve;
    curve.colour = colour;
    curve.width = width;
    curve.points.reserve(qMax(columns, 0));
    for (int i = 0; i < columns; ++i) {
        const qint32 point = pointY(i);
        if (buffer)
            buffer[i] = point;
        curve.points.append(point);
    }
    return curve;
}

// Paints in layers, since later drawing covers earlier. Without a document or a current page it
// does nothing.
void CPdf::DrawGraphFrame(const ReportGraphFrame& g)
{
    HPDF_Page page = m_page;
    if (!m_pdf || !page)
        return;
    const int x = g.x;
    const int y = g.y;
    const int h = g.height;
    const int w = g.width;
    const int x0 = g.AxisX();
    const int yb = g.BaseY();
    const int xEnd = x0 + g.plotWidth;
    const int top = yb + g.AxisHeight();
    const int lineTop = yb + g.AxisLineHeight();
    const int pitch = m_linePitch;
    const int size = m_tableTextSize;

    DrawTextTable(x, y, w, h, g.title, {}, 0, 0, 0, 0, g.modelCode, g.channelLegend);

    // Measures the label in the font now set, so SetFont must come before each use. With whole
    // set, the left edge loses its fraction: 100.7 becomes 100.
    const auto centred = [this, page](float centre, float baseLine, const QString& label, bool whole = false) {
        float left = centre - TextWidth(page, label) / 2;
        if (whole)
            left = float(int(left));
        PdfTextObject text(page, left, baseLine);
        ShowText(page, label);
    };

    // Captions, in the encoding of the faces in use.
    SetFill(page, 0.0f, 0.0f, 0.0f);
    SetFont(m_fontBold, pitch);
    {
        // The block closes the text object before the next drawing call, because PDF allows no
        // path drawing inside one.
        PdfTextObject text(page, x + x0, yb - 4 * pitch);
        ShowText(page, tr("Time/Date (dd/mm/yy)"));
    }
    if (g.showHistogram)
        centred(x + 43, yb - 4 * pitch, tr("#Readings"));
    {
        PdfTextObject text(page, x + x0 + 150, yb - 4 * pitch);
        ShowText(page, tr("Notes:"));
    }

    // Notes box.
    HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
    HPDF_Page_SetLineWidth(page, 0.2f);
    // The height of -25 draws the rectangle downwards, from y - h + 25 to the foot of the box at y
    // - h.
    HPDF_Page_Rectangle(page, x + x0 + 140, y - h + 25, w - x0 - 140, -25);
    HPDF_Page_Stroke(page);

    // Histogram texts.
    SetFont(m_fontRegular, size);
    HPDF_Page_SetLineWidth(page, 1);
    if (g.showHistogram) {
        centred(x + 43, yb - 15, g.histogramMaxText);
        centred(x + 43, yb - size - 15, g.histogramRangeText);
    }

    // Value caption, upwards beside the axis.
    SetFont(m_fontBold, pitch);
    {
        const float half = TextWidth(page, g.valueCaption) / 2;
        PdfTextObject text(page, 0, 0);
        // A text matrix may only be set inside an open text object, so the caption is left out if
        // none could be opened.
        if (text.IsOpen()) {
            // The matrix turns the text a quarter to the left, so it runs upwards. It starts half
            // its length below the centre: a caption 80 long centred at 100 runs from 60 to 140
            // above the base line.
            HPDF_Page_SetTextMatrix(page, 0, 1, -1, 0, x0 - pitch - g.captionOffset, yb + g.captionCentre - half);
            ShowText(page, g.valueCaption);
        }
    }

    // Axes.
    HPDF_Page_SetLineWidth(page, 1);
    HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
    HPDF_Page_MoveTo(page, x0, lineTop);
    HPDF_Page_LineTo(page, x0, yb);
    HPDF_Page_LineTo(page, xEnd, yb);
    // The second value scale extends the same path up the right side, so one stroke draws all the
    // axes.
    if (g.lightAxis)
        HPDF_Page_LineTo(page, xEnd, lineTop);
    HPDF_Page_Stroke(page);

    // Value ticks and labels.
    SetFont(m_fontRegular, size);
    // The loop includes both ends, so there is one tick more than there are divisions.
    for (int k = 0; k <= g.axisDivisions; ++k) {
        const int t = g.tickSpacing * k;
        Line(page, x0, yb + t, x0 - 5, yb + t);
        if (g.labels == ReportGraphFrame::Labels::None)
            continue;
        PdfTextObject text(page, x + g.labelOffset, yb + t - size / 4);
        // Given texts win; ticks beyond them get a computed value. With a minimum of -20 and a
        // step of 10, tick 3 stands for 10 and reads "+10".
        ShowText(page, k < g.axisTexts.size() ? g.axisTexts.at(k) : AxisLabel(g.axisMin + k * g.axisStep, g.labels));
    }
    if (g.lightAxis) {
        for (int k = 0; k <= g.axisDivisions; ++k) {
            const int t = g.tickSpacing * k;
            Line(page, xEnd, yb + t, xEnd + 5, yb + t);
            PdfTextObject text(page, xEnd + 8, yb + t - size / 4);
            // The right-hand scale has a fixed step of 20, whatever the axis of the left one: its
            // tick 5 reads 100.
            ShowText(page, QString::number(20 * k));
        }
    }
    HPDF_Page_SetRGBStroke(page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(page, 0.1f);
    // Starts at 1 because the axis already lies on the base line.
    for (int k = 1; k <= g.axisDivisions; ++k)
        Line(page, x0, yb + g.tickSpacing * k, xEnd, yb + g.tickSpacing * k);

    // Time ticks and labels.
    HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
    HPDF_Page_SetLineWidth(page, 1);
    for (int k = 0; k <= 12; ++k) {
        const int s = g.timeTickPitch * k;
        Line(page, x0 + s, yb, x0 + s, yb - 5);
        const QDateTime& tick = g.timeTicks[k];
        // A tick with neither a given text nor a valid time gets an empty label, since Qt formats
        // an invalid QDateTime as an empty string.
        const QString time = k < g.tickTimeTexts.size() ? g.tickTimeTexts.at(k) : tick.toString(QStringLiteral("hh:mm:ss"));
        const QString date = k < g.tickDateTexts.size() ? g.tickDateTexts.at(k) : tick.toString(g.dateFormat);
        centred(x0 + s, yb - 15, time, g.wholeTickPositions);
        centred(x0 + s, yb - size - 15, date, g.wholeTickPositions);
    }
    HPDF_Page_SetRGBStroke(page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(page, 0.1f);
    for (int k = 1; k <= 12; ++k)
        Line(page, x0 + g.timeTickPitch * k, yb, x0 + g.timeTickPitch * k, lineTop);

    // Level lines; a width of 0 shows nothing.
    for (const ReportGraphFrame::Line& level : g.levels) {
        // PDF draws a line width of 0 as the thinnest line the device can make, so such a level
        // must be skipped. With keepEmptyLevels it is written at zero length instead, which keeps
        // its drawing commands in the page.
        const bool empty = level.width <= 0;
        if (empty && !g.keepEmptyLevels)
            continue;
        HPDF_Page_SetLineWidth(page, level.width);
        HPDF_Page_SetRGBStroke(page, level.colour.r, level.colour.g, level.colour.b);
        Line(page, x0, yb + level.y, empty ? x0 : xEnd, yb + level.y);
    }

    // A record without data still gets its frame, axes and level lines, but no curves, bookmarks
    // or histogram bars.
    if (!g.hasData)
        return;

    // Curves and bookmark squares stay inside the plot: a value beyond the axis (a narrowed PDF
    // range, header extremes that miss a sample) would otherwise be drawn over the tables.
    if (g.clipToPlot) {
        // A clip can only be narrowed, so the state saved here is the one way back to the whole
        // page; the restore after the bookmarks must run under the same condition.
        HPDF_Page_GSave(page);
        HPDF_Page_Rectangle(page, x0, yb, g.plotWidth, lineTop - yb);
        HPDF_Page_Clip(page);
        // The clip takes effect when the path ends, and ending it this way paints no outline.
        HPDF_Page_EndPath(page);
    }

    using Style = ReportGraphFrame::Curve::Style;
    for (const ReportGraphFrame::Curve& curve : g.curves) {
        // Needed before first() below, which must not be called on an empty list.
        if (curve.points.isEmpty())
            continue;
        HPDF_Page_SetRGBStroke(page, curve.colour.r, curve.colour.g, curve.colour.b);
        HPDF_Page_SetLineWidth(page, curve.width);
        switch (curve.style) {
        case Style::Line:
            HPDF_Page_MoveTo(page, x0, yb + curve.points.first());
            for (int i = 1; i < curve.points.size(); ++i)
                HPDF_Page_LineTo(page, x0 + i, yb + curve.points.at(i));
            break;
        case Style::GapsAtZero:
            GapLine(page, x0, yb, curve.points, [](qint32 p) { return p > 0; });
            break;
        case Style::Band:
            GapLine(page, x0, yb, curve.points, [](qint32) { return true; });
            GapLine(page, x0, yb, curve.highs, [](qint32) { return true; });
            break;
        case Style::BandGapsBelowZero:
            GapLine(page, x0, yb, curve.points, [](qint32 p) { return p >= 0; });
            GapLine(page, x0, yb, curve.highs, [](qint32 p) { return p >= 0; });
            break;
        case Style::BandGapsAtZero: {
            // The lowest point tells whether the column holds a value, for both lines.
            QList<qint32> highs = curve.highs;
            // Clears the high of each column that has no low, so both lines break at the same
            // place: a low of 0 with a high of 12 would otherwise leave the upper line running on.
            for (int i = 0; i < highs.size(); ++i)
                if (i >= curve.points.size() || curve.points.at(i) <= 0)
                    highs[i] = 0;
            GapLine(page, x0, yb, curve.points, [](qint32 p) { return p > 0; });
            GapLine(page, x0, yb, highs, [](qint32 p) { return p > 0; });
            break;
        }
        }
        // Ends the path before the width changes below: PDF strokes with the width in force at
        // this moment, and the library takes no new width inside a path.
        HPDF_Page_Stroke(page);
        if (curve.style != Style::Line && curve.style != Style::GapsAtZero) {
            // Each column's spread from its lowest to its highest value.
            HPDF_Page_SetLineWidth(page, 1);
            for (int i = 0; i < curve.points.size() && i < curve.highs.size(); ++i) {
                // The same test as for the two lines above, so a column that is a gap there gets
                // no vertical bar either.
                if (curve.style == Style::BandGapsBelowZero && (curve.points.at(i) < 0 || curve.highs.at(i) < 0))
                    continue;
                if (curve.style == Style::BandGapsAtZero && curve.points.at(i) <= 0)
                    continue;
                HPDF_Page_MoveTo(page, x0 + i, yb + curve.points.at(i));
                HPDF_Page_LineTo(page, x0 + i, yb + curve.highs.at(i));
            }
            HPDF_Page_Stroke(page);
        }
    }

    if (!g.bookmarks.isEmpty()) {
        SetFill(page, 0.6f, 0.1f, 0.6f);
        for (const ReportGraphFrame::Square& square : g.bookmarks) {
            // The square is centred on its point: one of size 6 at 300, 200 starts at 297, 197.
            // The bookmarks come after the curves and so lie on top of them.
            HPDF_Page_Rectangle(page, square.x - square.size / 2, square.y - square.size / 2, square.size,
                                square.size);
            HPDF_Page_Fill(page);
        }
    }
    // Comes before the histogram, so that the plot's clip does not cut the bars. It also brings
    // back the earlier colours and line width, which is why the histogram sets its own.
    if (g.clipToPlot)
        HPDF_Page_GRestore(page);

    if (g.showHistogram) {
        HPDF_Page_SetLineWidth(page, 1);
        HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
        Line(page, x + 75, top, x + 75, yb);
        SetFill(page, 0.61f, 0.61f, 0.99f);
        // Bounds the count taken from the frame before it is used as an index into the histogram.
        const int bars = qBound(0, g.histogramBars, 24);
        // Leaves 3 points between bars. With a pitch of 10.5 a bar is 7 high, and bar 2 starts at
        // int(21 + 3) = 24 above the base line.
        const int barHeight = int(g.histogramPitch - 3);
        for (int k = 0; k < bars; ++k)
            HPDF_Page_Rectangle(page, x + 75, yb + int(k * g.histogramPitch + 3), -g.histogram[k], barHeight);
        // The bars have negative widths, so they grow to the left from the line at x + 75; they
        // are gathered in one path and filled together.
        HPDF_Page_Fill(page);
    }
    // Leaves black as the fill colour, which text is drawn in, for whatever comes next on the
    // page.
    SetFill(page, 0.0f, 0.0f, 0.0f);
}

// Fills a frame from the record's Cp1Lcd model and draws it. A record of another model draws
// nothing. The caller's points buffer, if not null, receives the curve's heights and must hold as
// many entries as there are columns.
void CPdf::DrawGraphP1Lcd(const LoggerEntry& record, int x, int y, int width, int height, const QString& title,
                          qint32* points, int columns)
{
    Cp1Lcd* model = record.ModelAs<Cp1Lcd>();
    if (!model)
        return;
    // Must come before the frame is made below, which copies the axis range from the model, and
    // before the heights are asked for, so that curve, levels and labels share one scale.
    model->SetGraphTempRange(&record);
    model->ComputeHistogram(record);
    P1LcdConfigBlock& header = model->Pemto;
    const auto channel = header.Channel();
    const AppSettings& s = *m_settings;

    ReportGraphFrame g(x, y, width, height, title, *model);
    g.valueCaption = tr("Temperature") + QLatin1Char(' ') + m_unit;
    for (int k = 0; k <= 12; ++k)
        g.timeTicks[k] = model->GetGraphTimeTick(k);

    // Added before the check for data, so an empty record still shows its alarm limits. The axis
    // is in Fahrenheit when the settings are not in Celsius, hence the negated flag.
    g.AddLevels(s, channel, !s.modeCelsius, [model](qint16 level) { return model->Value2GraphY(level); });

    const qint64 n = header.NbRecords();
    g.hasData = n > 0;
    if (g.hasData) {
        g.curves.append(ReportGraphFrame::LineThrough(PdfColor(s.curveLogPdfColor), LineWidth(s.curveLogPdfWidth),
                                                      columns, points,
                                                      [&](int i) { return model->GetGraphPointY(record, i); }));
        // Copies the model's whole histogram, so the array in the frame must be at least as long.
        std::copy(std::begin(model->m_histogram), std::end(model->m_histogram), std::begin(g.histogram));

        // Bookmarks at their sample's column and value; none where the sample lies beyond the
        // values or the record holds fewer samples than values per record.
        g.AddHeaderBookmarks(header, record,
                             PdfFieldRecord(header.Pdf(), P1LcdConfigBlock::kPdfSize, PdfFieldRecord::Layout::Standard));
    }
    // Set for an empty record too, because DrawGraphFrame writes the histogram texts before it
    // looks at hasData.
    g.histogramMaxText = model->m_histogramMaxText;
    g.histogramRangeText = model->m_histogramRangeText;
    DrawGraphFrame(g);
}
