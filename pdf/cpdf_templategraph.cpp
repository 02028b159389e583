// CPdf: the graph of the logger PDF templates, drawn with markers at fixed places for the logger
// to fill in.
#include "pdf/cpdf.h"

#include "app/appsettings.h"
#include "pdf/reportgraphframe.h"
#include "pdf/templateplaceholders.h"

#include <QColor>

#include <algorithm>

namespace {

// The flat curve and the alarm lines stand at this value (whole degrees).
constexpr int kCurveValue = 80;

} // namespace

QStringList CPdf::DrawGraphTemplateP1Lcd(int x, int y, int w, int h, const QString& caption, int* buffer,
                                         int count, int low, int high)
{
    namespace P = TemplatePlaceholders;
    if (!m_pdf || !m_page)
        return {};
    const AppSettings& s = *m_settings;

    ReportGraphFrame g;
    g.x = x;
    g.y = y;
    g.width = w;
    g.height = h;
    g.title = caption;
    g.valueCaption = tr("Temperature") + QLatin1Char(' ') + m_unit;
    for (int k = 0; k < P::kTickCount; ++k) {
        g.axisTexts << QString::fromLatin1(P::AxisLabel(k));
        g.tickTimeTexts << QString::fromLatin1(P::TimeTick(k));
        g.tickDateTexts << QString::fromLatin1(P::DateTick(k));
    }
    g.wholeTickPositions = true;
    g.keepEmptyLevels = true;

    // Height of a value above the time axis. A range without span would divide by zero: it is
    // placed as if its high end were one degree above the low one.
    const int span = high > low ? high - low : 1;
    const auto rise = [low, span](int value) {
        return int(float(value - low) * float(ReportGraphFrame::kPlotHeight) / float(span));
    };

    const int l = g.BaseY();
    const int x0 = g.AxisX();
    const int level = rise(kCurveValue);
    const QList<ReportGraphFrame::Line> styles = ReportGraphFrame::AlarmStyles(s);
    for (int k = 0; k < 4; ++k) {
        ReportGraphFrame::Line line = styles.at(k);
        line.y = level - (k + 1);
        g.levels.append(line);
    }

    ReportGraphFrame::Curve curve;
    curve.colour = PdfColor(s.curveLogPdfColor);
    curve.width = LineWidth(s.curveLogPdfWidth);
    for (int i = 0; i < count; ++i) {
        if (buffer)
            buffer[i] = kCurveValue;
        curve.points.append(level);
    }
    g.curves.append(curve);
    g.hasData = true;
    std::fill(std::begin(g.histogram), std::end(g.histogram), 60);
    g.histogramMaxText = QLatin1String(P::kHistogramMax);
    g.histogramRangeText = QLatin1String(P::kHistogramRange);

    // A recording keeps at most eight bookmarks: their squares wait on the curve's end.
    const int marker = l - 5 + level;
    for (int k = 0; k < 8; ++k)
        g.bookmarks.append({ x + 95 + 5, marker + 5, 10 });

    DrawGraphFrame(g);

    const int y0 = l + level;
    return {
        QString::asprintf("%d %d m\n%d %d l\n", x0, y0, x0 + 1, y0),
        QString::asprintf("%d %d %d %d re\n", x + 75, l + 3, -60, 10),
        QString::asprintf("%d %d %d %d", x + 95, marker, 10, 10),
    };
}
