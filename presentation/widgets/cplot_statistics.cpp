// The Min, Avg and Max texts along the top of the graph, their arrows and the average line.
#include "presentation/widgets/cplot.h"

#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"

#include <QDebug>
#include <QFontMetricsF>

#include <cmath>

using namespace GraphData;

namespace {

// The position is a fraction of the axis rectangle, not a plot coordinate, so the text keeps its
// place at the top edge while the graph is dragged or zoomed. An x of 0 is the left edge and 1 the
// right.
QCPItemText* AddStatisticsText(QCustomPlot* plot, const AppSettings& settings, const QString& text, double x)
{
    auto* item = new QCPItemText(plot);
    item->position->setType(QCPItemPosition::ptAxisRectRatio);
    item->position->setCoords(x, 0.0);
    item->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    item->setTextAlignment(Qt::AlignLeft);
    item->setFont(QFont(QStringLiteral("Helvetica"), 13));
    item->setPadding(QMargins(8, 0, 0, 0));
    item->setColor(settings.textColor);
    item->setText(text);
    item->setProperty(CPlot::kStatisticsLabel, true);
    return item;
}

// A curved arrow that leaves the text straight down and reaches its target from above.
QCPItemCurve* AddStatisticsArrow(QCustomPlot* plot, QCPItemText* text)
{
    auto* arrow = new QCPItemCurve(plot);
    arrow->start->setParentAnchor(text->bottom);
    arrow->startDir->setParentAnchor(arrow->start);
    // With a parent anchor the coordinates are a pixel offset from it, and y grows downwards, so
    // this lies 40 pixels below the text. The anchor has to be set first, because setting it
    // resets the offset.
    arrow->startDir->setCoords(0, 40);
    return arrow;
}

// The end is in plot coordinates and moves with the sample when the view changes, while the start
// stays attached to the text. The text must already be set, as its width is measured here.
void PointArrow(QCPItemCurve* arrow, QCPItemText* text, const AppSettings& settings, double key, double value)
{
    arrow->end->setCoords(key, value);
    arrow->endDir->setParentAnchor(arrow->end);
    arrow->endDir->setCoords(0, -40);
    arrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
    const double textWidth = QFontMetricsF(text->font()).horizontalAdvance(text->text());
    // The tail is a bar under the text, 0.6 times its width: a text 200 pixels wide gets a bar of
    // 120.
    arrow->setTail(QCPLineEnding(QCPLineEnding::esBar, 0.6 * textWidth, 10));
    arrow->setPen(QPen(QBrush(settings.textColor), 1, Qt::SolidLine));
}

} // namespace

void CPlot::AddStatisticsItems(const LoggerEntry& record, QCustomPlot* plot, const AppSettings& settings,
                               int channel, bool removeFirst)
{
    qDebug() << "ShowStatistics";
    if (!plot)
        return;
    if (removeFirst) {
        const auto remove = [&](auto*& item) { DropItem(plot, item); };
        remove(m_maxText);
        remove(m_maxArrow);
        remove(m_minText);
        remove(m_avgText);
        remove(m_minArrow);
        remove(m_avgArrow);
        remove(m_avgLine);
    }
    // Has to stay behind the removal: ShowStatisticsOfChannel passes -1 when neither extreme has a
    // sample, and an earlier return would leave the old items standing.
    if (channel < 0 || channel > 1)
        return;

    const QString unit = StatisticsUnit(record, ReadGraphHeader(record), channel, m_celsius);
    const QList<double> times = record.m_times.value(0);
    const QList<double> values = record.m_values.value(channel);
    const ExtremeIndex& extremes = record.m_extremeIndex[channel];
    // An index names a sample only while both lists reach it.
    const auto holds = [&](qint32 k) { return k >= 0 && k < times.size() && k < values.size(); };

    // Sample values go into the text and the arrow as stored, without the ToDisplayUnit call that
    // alarm limits get. An index outside the lists adds neither text nor arrow.
    const auto addExtreme = [&](const char* label, qint32 k, double x, QCPItemText*& text,
                                QCPItemCurve*& arrow) {
        if (!holds(k))
            return;
        text = AddStatisticsText(plot, settings,
                                 ExtremeText(QLatin1String(label), times.at(k), values.at(k), unit), x);
        arrow = AddStatisticsArrow(plot, text);
        PointArrow(arrow, text, settings, times.at(k), values.at(k));
    };
    addExtreme("Max:", extremes.maximum, settings.showLegends ? 0.6 : 0.85, m_maxText, m_maxArrow);
    addExtreme("Min:", extremes.minimum, 0.0, m_minText, m_minArrow);

    // No sample in view leaves the average without a value: nothing to point at or to draw.
    const double average = record.m_stats[channel].average;
    if (std::isnan(average))
        return;
    // The line spans the whole record, even where ComputeZoomStatistics took the average from the
    // visible range alone.
    if (!times.isEmpty()) {
        m_avgLine = new QCPItemLine(plot);
        m_avgLine->setPen(channel == 0 ? QPen(QBrush(settings.curveColor), settings.curveWidth, Qt::DotLine)
                                       : QPen(QBrush(settings.curveColor2), settings.curveWidth2, Qt::DotLine));
        m_avgLine->start->setCoords(times.first(), average);
        m_avgLine->end->setCoords(times.last(), average);
    }
    m_avgText = AddStatisticsText(plot, settings, AverageText(average, unit), settings.showLegends ? 0.35 : 0.45);
    m_avgArrow = AddStatisticsArrow(plot, m_avgText);
    // The arrow points between the first channel's extremes, at the average.
    const qint32 j = (record.m_extremeIndex[0].maximum + record.m_extremeIndex[0].minimum) / 2;
    // Extremes at 120 and 40 put the arrow at sample 80. If both are -1, the sum halves to -1 and
    // the arrow is hidden. The indices are the first channel's even when the second is shown, so j
    // is checked against the time list again.
    if (j >= 0 && j < times.size())
        PointArrow(m_avgArrow, m_avgText, settings, times.at(j), average);
    else
        m_avgArrow->setVisible(false); // no sample to point at
}
