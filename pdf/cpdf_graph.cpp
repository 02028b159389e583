// CPdf: the report graph frame and the graph of the p1Lcd family.
#include "pdf/cpdf.h"

#include "app/appsettings.h"
#include "app/loggerentry.h"
#include "loggers/cp1lcd.h"
#include "loggers/pdffieldrecord.h"
#include "pdf/pdftextobject.h"
#include "pdf/reportgraphframe.h"

#include <algorithm>
#include <cmath>

namespace {

void Line(HPDF_Page page, float x1, float y1, float x2, float y2)
{
    HPDF_Page_MoveTo(page, x1, y1);
    HPDF_Page_LineTo(page, x2, y2);
    HPDF_Page_Stroke(page);
}

// Value axis label: "+5" for 1 to 99, " 0", "-5", "100" otherwise.
QByteArray AxisLabel(int v)
{
    return (v >= 1 && v <= 99) ? QByteArray("+") + QByteArray::number(v) : QByteArray::number(v).rightJustified(2, ' ');
}

} // namespace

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
    const int xEnd = x0 + ReportGraphFrame::kPlotWidth;
    const int top = yb + ReportGraphFrame::kPlotHeight;
    const int pitch = m_linePitch;
    const int size = m_tableTextSize;

    DrawTextTable(x, y, w, h, g.title, {}, 0, 0, 0, 0, g.modelCode);

    const auto centred = [page](float centre, float baseLine, const QByteArray& bytes, bool whole = false) {
        float left = centre - HPDF_Page_TextWidth(page, bytes.constData()) / 2;
        if (whole)
            left = float(int(left));
        PdfTextObject text(page, left, baseLine);
        HPDF_Page_ShowText(page, bytes.constData());
    };

    // Captions.
    SetFill(page, 0.0f, 0.0f, 0.0f);
    SetFont(m_fontBold, pitch);
    {
        PdfTextObject text(page, 2 * x + 100, yb - 4 * pitch);
        HPDF_Page_ShowText(page, tr("Time/Date (dd/mm/yy)").toLatin1().constData());
    }
    centred(x + 43, yb - 4 * pitch, tr("#Readings").toLatin1());
    {
        PdfTextObject text(page, 2 * x + 250, yb - 4 * pitch);
        HPDF_Page_ShowText(page, tr("Notes:").toLatin1().constData());
    }

    // Notes box.
    HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
    HPDF_Page_SetLineWidth(page, 0.2f);
    HPDF_Page_Rectangle(page, 2 * x + 240, y - h + 25, w - x - 240, -25);
    HPDF_Page_Stroke(page);

    // Histogram texts.
    SetFont(m_fontRegular, size);
    HPDF_Page_SetLineWidth(page, 1);
    centred(x + 43, yb - 15, g.histogramMaxText.toLatin1());
    centred(x + 43, yb - size - 15, g.histogramRangeText.toLatin1());

    // Value caption, upwards beside the axis.
    SetFont(m_fontBold, pitch);
    {
        const QByteArray caption = EncodeText(g.valueCaption);
        const float half = HPDF_Page_TextWidth(page, caption.constData()) / 2;
        PdfTextObject text(page, 0, 0);
        if (text.IsOpen()) {
            HPDF_Page_SetTextMatrix(page, 0, 1, -1, 0, x0 - pitch - 80, yb + 156 - half);
            ShowEncoded(page, caption);
        }
    }

    // Axes.
    HPDF_Page_SetLineWidth(page, 1);
    HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
    HPDF_Page_MoveTo(page, x0, top);
    HPDF_Page_LineTo(page, x0, yb);
    HPDF_Page_LineTo(page, xEnd, yb);
    HPDF_Page_Stroke(page);

    // Value ticks and labels.
    SetFont(m_fontRegular, size);
    for (int k = 0; k <= 12; ++k) {
        const int t = 26 * k;
        Line(page, x0, yb + t, x + 95, yb + t);
        PdfTextObject text(page, x + 80, yb + t - size / 4);
        const QByteArray label = k < g.axisTexts.size() ? g.axisTexts.at(k).toLatin1()
                                                        : AxisLabel(g.axisMin + k * g.axisStep);
        HPDF_Page_ShowText(page, label.constData());
    }
    HPDF_Page_SetRGBStroke(page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(page, 0.1f);
    for (int k = 1; k <= 12; ++k)
        Line(page, x0, yb + 26 * k, xEnd, yb + 26 * k);

    // Time ticks and labels.
    HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
    HPDF_Page_SetLineWidth(page, 1);
    for (int k = 0; k <= 12; ++k) {
        const int s = 50 * k;
        Line(page, x0 + s, yb, x0 + s, yb - 5);
        const QDateTime& tick = g.timeTicks[k];
        const QString time = k < g.tickTimeTexts.size() ? g.tickTimeTexts.at(k) : tick.toString(QStringLiteral("hh:mm:ss"));
        const QString date = k < g.tickDateTexts.size() ? g.tickDateTexts.at(k) : tick.toString(QStringLiteral("dd/MM/yy"));
        centred(x0 + s, yb - 15, EncodeText(time), g.wholeTickPositions);
        centred(x0 + s, yb - size - 15, EncodeText(date), g.wholeTickPositions);
    }
    HPDF_Page_SetRGBStroke(page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(page, 0.1f);
    for (int k = 1; k <= 12; ++k)
        Line(page, x0 + 50 * k, yb, x0 + 50 * k, top);

    // Level lines; a width of 0 shows nothing.
    for (const ReportGraphFrame::Line& level : g.levels) {
        const bool empty = level.width <= 0;
        if (empty && !g.keepEmptyLevels)
            continue;
        HPDF_Page_SetLineWidth(page, level.width);
        HPDF_Page_SetRGBStroke(page, level.colour.r, level.colour.g, level.colour.b);
        Line(page, x0, yb + level.y, empty ? x0 : xEnd, yb + level.y);
    }

    if (!g.hasData)
        return;

    for (const ReportGraphFrame::Curve& curve : g.curves) {
        if (curve.points.isEmpty())
            continue;
        HPDF_Page_SetRGBStroke(page, curve.colour.r, curve.colour.g, curve.colour.b);
        HPDF_Page_SetLineWidth(page, curve.width);
        HPDF_Page_MoveTo(page, x0, yb + curve.points.first());
        for (int i = 1; i < curve.points.size(); ++i)
            HPDF_Page_LineTo(page, x0 + i, yb + curve.points.at(i));
        HPDF_Page_Stroke(page);
    }

    HPDF_Page_SetLineWidth(page, 1);
    HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
    Line(page, x + 75, top, x + 75, yb);
    SetFill(page, 0.61f, 0.61f, 0.99f);
    for (int k = 0; k < 24; ++k)
        HPDF_Page_Rectangle(page, x + 75, yb + 3 + 13 * k, -g.histogram[k], 10);
    HPDF_Page_Fill(page);

    if (!g.bookmarks.isEmpty()) {
        SetFill(page, 0.6f, 0.1f, 0.6f);
        for (const ReportGraphFrame::Square& square : g.bookmarks) {
            HPDF_Page_Rectangle(page, square.x - square.size / 2, square.y - square.size / 2, square.size,
                                square.size);
            HPDF_Page_Fill(page);
        }
    }
    SetFill(page, 0.0f, 0.0f, 0.0f);
}

ReportGraphFrame CPdf::GraphFrameP1Lcd(int x, int y, int width, int height, const QString& title) const
{
    ReportGraphFrame g;
    g.x = x;
    g.y = y;
    g.width = width;
    g.height = height;
    g.title = title;
    g.modelCode = 17;
    g.valueCaption = tr("Temperature") + QLatin1Char(' ') + m_unit;
    return g;
}

QList<ReportGraphFrame::Line> CPdf::AlarmLineStyles() const
{
    const AppSettings& s = *m_settings;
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
    QList<ReportGraphFrame::Line> lines;
    for (const auto& style : styles)
        lines.append({ 0, PdfColor(style.colour), LineWidth(style.width) });
    return lines;
}

void CPdf::DrawGraphP1Lcd(const LoggerEntry& record, int x, int y, int width, int height, const QString& title,
                          qint32* points, int columns)
{
    Cp1Lcd* model = record.m_p1Lcd;
    if (!model)
        return;
    model->SetGraphTempRange();
    model->ComputeHistogram(record);
    P1LcdConfigBlock& header = model->Pemto;
    const auto channel = header.Channel();
    const AppSettings& s = *m_settings;

    ReportGraphFrame g = GraphFrameP1Lcd(x, y, width, height, title);
    g.axisMin = model->m_graphMin;
    g.axisMax = model->m_graphMax;
    g.axisStep = model->m_graphStep;
    for (int k = 0; k <= 12; ++k)
        g.timeTicks[k] = model->GetGraphTimeTick(k);

    const QList<ReportGraphFrame::Line> styles = AlarmLineStyles();
    for (int level = 0; level < 4; ++level) {
        const qint16 hundredths = channel.Alarm(level);
        int whole = hundredths / 100;
        if (!s.modeCelsius)
            whole = whole * 9 / 5 + 32;
        if (!channel.AlarmEnabled(level) || whole < g.axisMin || whole > g.axisMax)
            continue;
        ReportGraphFrame::Line line = styles.at(level);
        line.y = model->Value2GraphY(hundredths);
        g.levels.append(line);
    }

    const qint64 n = header.NbRecords();
    g.hasData = n > 0;
    if (g.hasData) {
        ReportGraphFrame::Curve curve;
        curve.colour = PdfColor(s.curveLogPdfColor);
        curve.width = LineWidth(s.curveLogPdfWidth);
        curve.points.reserve(columns);
        for (int i = 0; i < columns; ++i) {
            const qint32 point = model->GetGraphPointY(record, i);
            if (points)
                points[i] = point;
            curve.points.append(point);
        }
        g.curves.append(curve);
        std::copy(std::begin(model->m_histogram), std::end(model->m_histogram), std::begin(g.histogram));

        // Bookmarks at their sample's column and value; none where the sample lies beyond the
        // values, the record holds fewer samples than values per record, or the axis has no span.
        const PdfFieldRecord fields(header.Pdf(), P1LcdConfigBlock::kPdfSize, PdfFieldRecord::Layout::Standard);
        const qint64 perRecord = record.m_channelCount;
        const qint64 samples = perRecord != 0 ? n / perRecord : 0;
        const qint64 span = (qint64(g.axisMax) - g.axisMin) * 100;
        const QList<double> values = record.m_values.isEmpty() ? QList<double>() : record.m_values.first();
        const int count = qMin<int>(header.NbBookmarks(), P1LcdConfigBlock::kBookmarkCount);
        for (int j = 0; j < count && samples > 0 && span > 0; ++j) {
            const qint64 index = header.Bookmark(j);
            // A value far outside any sensor's range is no place on the graph.
            if (index >= values.size() || !(std::fabs(values.at(index)) < 1e9))
                continue;
            const qint64 px = index * 600 / samples;
            const qint64 half = samples < 600 ? (600 / samples) / 2 : 0;
            const qint64 value = qint64(values.at(index) * 100);
            const qint64 rise = (value - qint64(g.axisMin) * 100) * header.GraphHeight() / span;
            g.bookmarks.append({ int(px + fields.U16(PdfFieldRecord::kGraphX) + half), int(g.BaseY() + rise),
                                 fields.U8(PdfFieldRecord::kMarkerSize) });
        }
    }
    g.histogramMaxText = model->m_histogramMaxText;
    g.histogramRangeText = model->m_histogramRangeText;
    DrawGraphFrame(g);
}
