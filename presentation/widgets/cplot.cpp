// Building the graph: curves, axes, title, legend, layers, trips, masks and graph notes.
#include "presentation/widgets/cplot.h"

#include "base/temperatureunit.h"
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "settings/settingsrules.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/recordtimes.h"
#include "presentation/reportlogger.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

using namespace GraphData;

namespace {

QPen SolidPen(const QColor& color, int width)
{
    return QPen(QBrush(color), width, Qt::SolidLine);
}

} // namespace

namespace {
// A selection of this many loggers is built a few loggers a step, each step about this long.
constexpr int kStagedFromLoggers = 12;
constexpr qint64 kBuildStepMs = 30;
// Curves of a selection this large are drawn in stages: fewer take less than a stage's time.
constexpr int kStagedFromCurves = 24;
// Each stage's layer has a picture of the widget's size, whose first drawing costs as much as a
// few dozen curves: a stage draws about this many curves (a few milliseconds each), and their
// number is bounded.
constexpr int kCurvesPerStage = 48;
constexpr int kMostStages = 10;
const QString kStageLayer = QStringLiteral("pemtoStage%1");
} // namespace

CPlot::CPlot() : QObject(nullptr)
{
    static const Qt::GlobalColor colors[16] = {
        Qt::black,    Qt::red,       Qt::green,      Qt::blue,       Qt::cyan,        Qt::magenta,
        Qt::gray,     Qt::yellow,    Qt::darkRed,    Qt::darkGreen,  Qt::darkBlue,    Qt::darkCyan,
        Qt::darkMagenta, Qt::darkYellow, Qt::darkGray, Qt::lightGray,
    };
    for (int i = 0; i < 16; ++i)
        m_palette[i] = QColor(colors[i]);
}

CPlot::~CPlot() = default;

double CPlot::ToDisplayUnit(double x) const
{
    return TemperatureUnit::Shown(x, m_celsius);
}

bool CPlot::CompareNumericField(int n, const QString& a, const QString& b)
{
    return GraphData::CompareNumericField(n, a, b);
}

YRange CPlot::ComputeYRange(const LoggerEntry& record, int step) const
{
    return GraphData::ComputeYRange(record, ReadGraphHeader(record), step, m_celsius, m_readings);
}

void CPlot::BuildPlot(const QList<LoggerEntry>* loggers, const QList<int>* selection,
                      QCustomPlot* plot, AppSettings& settings, bool setRanges, bool reassessment)
{
    if (!plot)
        return;
    m_celsius = settings.modeCelsius;
    // The records may hold other samples now (a reassessment, a reload).
    m_statisticsFresh = false;
    ClearPlot(plot);
    // The legend lists the curves once all are made (FillLegend): one by one, each would be
    // looked for among the items already listed.
    plot->setAutoAddPlottableToLegend(false);
    plot->setBackground(QBrush(settings.backgroundColor));
    if (!loggers) {
        ShowEmpty(nullptr, plot, settings);
        plot->replot(QCustomPlot::rpRefreshHint);
        return;
    }
    // A first entry of -1 is the window's way of saying that nothing is selected.
    if (!selection || selection->isEmpty() || selection->first() == -1)
        return;

    const int n = int(selection->size());
    m_selectionCount = n;
    m_lineUp = n >= 2 && (settings.dataStatus & SettingsRules::DataSyncFirstRecord);
    if (m_lineUp) {
        QList<QList<double>> firstTimes;
        for (int index : *selection)
            firstTimes.append(index >= 0 && index < loggers->size() ? loggers->at(index).m_times.value(0)
                                                                    : QList<double>());
        const CommonTime common = CommonTimeBase(firstTimes);
        m_maxDuration = common.maxDuration;
        m_baseStart = CommonBaseStart();
        if (common.rebuilt)
            m_timeBase = common.keys;
    }

    m_build = PendingBuild { loggers, *selection, &settings, setRanges, reassessment };
    // The stages the curves will take: the layers of those not made yet are made a step at a
    // time, since the first picture of each costs as much as dozens of curves.
    int curves = 0;
    for (int index : *selection)
        if (index >= 0 && index < loggers->size())
            curves += int(loggers->at(index).m_channelPresent[0]) + int(loggers->at(index).m_channelPresent[1]);
    m_build.stagesToMake = StagesFor(curves);
    // A selection of many loggers is drawn a few at a time (BuildNext), the window's loop
    // turning between two steps, the emptied graph shown meanwhile; any other at once.
    if (m_stageDrawing && n >= kStagedFromLoggers) {
        plot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    while (BuildNext(plot, false)) {
    }
}

bool CPlot::BuildNext(QCustomPlot* plot, bool timed)
{
    if (!BuildPending() || !plot)
        return false;
    PendingBuild& b = m_build;
    const int n = int(b.selection.size());
    // Timed, the last step (legend, stages and the replot) is a step of its own.
    const bool finishNow = b.next >= n || !timed;
    QElapsedTimer clock;
    clock.start();
    if (timed && b.stagesMade < b.stagesToMake)
        StageLayer(plot, b.stagesMade++);
    while (b.next < n && (!timed || clock.elapsed() < kBuildStepMs)) {
        const int i = b.next++;
        const int index = b.selection.at(i);
        const bool inList = index >= 0 && index < b.loggers->size();
        // An index outside the list is drawn like a logger without records: nothing from it on.
        if (inList
            && DrawLogger(b.loggers->at(index), i, plot, *b.settings, b.setRanges, b.reassessment, &b.xMin, &b.xMax,
                          &b.xSet))
            continue;
        // Nothing drawn at all: what the widget showed before must not stay around an empty graph.
        if (i == 0)
            ShowEmpty(inList ? &b.loggers->at(index) : nullptr, plot, *b.settings);
        b.next = n;
    }
    if (b.next < n || !finishNow)
        return true;
    m_build = PendingBuild();
    FillLegend(plot);
    StageCurves(plot);
    // The view is what the axes show now, whether they were set here, kept, or set to the range
    // they already had (which tells the axis slots nothing).
    if (m_customPlot == plot)
        TakeView(plot, Qt::Horizontal | Qt::Vertical);
    plot->replot(QCustomPlot::rpRefreshHint);
    return false;
}

void CPlot::FillLegend(QCustomPlot* plot)
{
    QCPLegend* legend = plot->legend;
    if (m_legendCurves.isEmpty())
        return;
    // The rows at once; each item into its own row, found by its number.
    legend->expandTo(int(m_legendCurves.size()), 1);
    int row = 0;
    for (QCPGraph* curve : std::as_const(m_legendCurves))
        legend->addElement(row++, 0, new QCPPlottableLegendItem(legend, curve));
    m_legendCurves.clear();
}


int CPlot::StagesFor(int curves) const
{
    if (!m_stageDrawing || curves < kStagedFromCurves)
        return 0;
    return std::clamp((curves + kCurvesPerStage - 1) / kCurvesPerStage, 2, kMostStages);
}

QCPLayer* CPlot::StageLayer(QCustomPlot* plot, int k)
{
    const QString name = kStageLayer.arg(k);
    QCPLayer* layer = plot->layer(name);
    if (!layer) {
        QCPLayer* below = k == 0 ? plot->layer(QStringLiteral("main")) : StageLayer(plot, k - 1);
        if (!below || !plot->addLayer(name, below, QCustomPlot::limAbove))
            return nullptr;
        layer = plot->layer(name);
    }
    layer->setVisible(false);
    layer->setMode(QCPLayer::lmBuffered);
    return layer;
}

void CPlot::StageCurves(QCustomPlot* plot)
{
    const int curves = plot->graphCount();
    const int stages = StagesFor(curves);
    // Many thick curves are drawn as segments (no joins): four times faster, and the joins of
    // hundreds of curves are not told apart.
    plot->setPlottingHint(QCP::phFastPolylines, stages > 0);
    // The layers of an earlier build beyond these give their pictures back.
    for (int k = stages; k < kMostStages; ++k)
        if (QCPLayer* unused = plot->layer(kStageLayer.arg(k)))
            unused->setMode(QCPLayer::lmLogical);
    for (int k = 0; k < stages; ++k)
        if (QCPLayer* layer = StageLayer(plot, k))
            m_stageLayers.append(layer);
    // In the order drawn: a later logger's curves lie above an earlier one's.
    for (int i = 0; i < curves && !m_stageLayers.isEmpty(); ++i)
        plot->graph(i)->setLayer(m_stageLayers.at(qsizetype(i) * m_stageLayers.size() / curves));
    m_nextStage = 0;
}

void CPlot::ShowAllStages(QCustomPlot* plot)
{
    for (int i = 0; i < plot->layerCount(); ++i)
        if (plot->layer(i)->name().startsWith(kStageLayer.left(kStageLayer.indexOf(QLatin1Char('%')))))
            plot->layer(i)->setVisible(true);
}

bool CPlot::DrawNextStage(QCustomPlot* plot)
{
    if (!StagesPending() || !plot)
        return false;
    QCPLayer* layer = m_stageLayers.at(m_nextStage++);
    layer->setVisible(true);
    // The stage's own picture; the whole widget when its pictures are out of date.
    layer->replot();
    return StagesPending();
}

void CPlot::ShowEmpty(const LoggerEntry* record, QCustomPlot* plot, const AppSettings& settings)
{
    plot->legend->setVisible(false);
    for (QCPAxis* axis : { plot->xAxis, plot->yAxis }) {
        axis->setLabel(QString());
        axis->setTickLabels(false);
        axis->setTicks(false);
        axis->grid()->setVisible(false);
    }
    if (!record)
        return;
    plot->xAxis->setLabel(tr("Date & Time"));
    const GraphHeader header = ReadGraphHeader(*record);
    plot->yAxis->setLabel(YAxisLabel(*record, header));
    SetTitle(*record, header, plot, settings);
}

namespace {
// Where the legend was put, kept apart from where it is drawn.
const char kLegendPlace[] = "pemtoLegendPlace";
} // namespace

void CPlot::PlaceLegend(QCustomPlot* plot, const QRectF& place)
{
    QCPLayoutInset* inset = plot->axisRect()->insetLayout();
    if (inset->elementCount() == 0)
        return;
    plot->setProperty(kLegendPlace, place);
    inset->setInsetRect(0, place);
}

QRect CPlot::LegendArea(QCustomPlot* plot)
{
    return plot->axisRect()->insetLayout()->rect();
}

void CPlot::KeepLegendInside(QCustomPlot* plot)
{
    QCPLayoutInset* inset = plot->axisRect()->insetLayout();
    const QRect area = LegendArea(plot);
    if (inset->elementCount() == 0 || inset->insetPlacement(0) != QCPLayoutInset::ipFree || area.width() <= 0
        || area.height() <= 0)
        return;
    const QSize size = inset->elementAt(0)->outerRect().size();
    const QVariant wanted = plot->property(kLegendPlace);
    const QRectF place = wanted.isValid() ? wanted.toRectF() : inset->insetRect(0);
    const double width = std::min(1.0, size.width() / double(area.width()));
    const double height = std::min(1.0, size.height() / double(area.height()));
    QRectF inside = place;
    inside.moveLeft(std::clamp(place.left(), 0.0, 1.0 - width));
    inside.moveTop(std::clamp(place.top(), 0.0, 1.0 - height));
    // The statistics texts stand along the top: a legend that would cover one, or come nearer to
    // it than a clear gap (the fonts of some languages draw wider than others), goes below them.
    if (plot->legend->realVisibility()) {
        constexpr int kGap = 6;
        const auto pixels = [&](const QRectF& r) {
            return QRectF(area.left() + r.left() * area.width(), area.top() + r.top() * area.height(), size.width(),
                          size.height());
        };
        double below = -1;
        for (int i = 0; i < plot->itemCount(); ++i) {
            auto* text = qobject_cast<QCPItemText*>(plot->item(i));
            if (!text || !text->visible() || !text->property(kStatisticsLabel).toBool())
                continue;
            const QRectF label = QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition()).normalized();
            if (pixels(inside).intersects(label.adjusted(-kGap, -kGap, kGap, kGap)))
                below = std::max(below, label.bottom());
        }
        if (below >= 0)
            inside.moveTop(std::clamp((below + kGap + 1 - area.top()) / area.height(), 0.0, 1.0 - height));
    }
    if (inside == inset->insetRect(0))
        return;
    inset->setInsetRect(0, inside);
    inset->update(QCPLayoutElement::upLayout);
}

bool CPlot::DrawLogger(const LoggerEntry& record, int i, QCustomPlot* plot, AppSettings& settings,
                       bool setRanges, bool reassessment, double* xMin, double* xMax, bool* xSet)
{
    if (record.m_recordCount == 0)
        return false;

    m_customPlot = plot;
    connect(plot->xAxis, SIGNAL(rangeChanged(QCPRange)), this, SLOT(PlotxAxisChanged(QCPRange)),
            Qt::UniqueConnection);
    connect(plot->yAxis, SIGNAL(rangeChanged(QCPRange)), this, SLOT(PlotyAxisChanged(QCPRange)),
            Qt::UniqueConnection);

    const QString unit = m_celsius ? QStringLiteral("(\u00b0C)") : QStringLiteral("(\u00b0F)");
    // The first list's missing-reading marks, by the rule every surface asks.
    m_readings = ReportLogger(record).Rule(0, m_celsius);
    m_spacing = double(RecordTimes::Spacing(record));
    const GraphHeader header = ReadGraphHeader(record);
    const int n = m_selectionCount;
    const quint16 model = record.m_modelCode;
    const bool first = record.m_channelPresent[0];
    const bool second = record.m_channelPresent[1];
    const QList<double> times = record.m_times.value(0);
    const QList<double>& keys = m_lineUp ? m_timeBase : times;
    const QList<double> values = record.m_values.value(0);
    const bool hasInvalid = std::any_of(values.cbegin(), values.cend(),
                                        [&](double v) { return !m_readings.IsReading(v); });
    const QColor paletteColor = m_palette[(i + 1) % 16];

    // First channel.
    if (first) {
        QString name;
        QPen pen;
        if (n == 1) {
            name = (IsExternalName(record.m_deviceName) ? tr("External Temperature")
                                                         : tr("Internal Temperature"))
                + unit;
            pen = SolidPen(settings.curveColor, settings.curveWidth);
        } else {
            // A logger without a description is named by its serial, so no legend row is empty.
            name = (settings.showLegends && settings.showLegendSerial) || record.m_description.isEmpty()
                ? record.m_serial
                : record.m_description;
            pen = SolidPen(paletteColor, settings.curveWidth);
        }
        m_graph = AddCurve(plot, keys, values, pen, name, true);
        TagChannel(m_graph, i, 0);
        // The whole curve would join the readings through the marks: its runs between them are
        // drawn below instead.
        if (hasInvalid)
            m_graph->setVisible(false);
        m_channelCount = 1;
    }

    // Second channel.
    bool secondDrawn = false;
    if (second) {
        const QList<double> values2 = record.m_values.value(1);
        const QPen pen2 = SolidPen(settings.curveColor2, settings.curveWidth2);
        QCPGraph* graph2 = nullptr;
        switch (model) {
        case Tuvo:
            graph2 = AddCurve(plot, keys, values2, pen2, tr("External Temperature") + unit, true);
            m_channelCount = 2;
            break;
        case P1LcdRi: {
            QString name;
            if (record.m_channelKinds.size() >= 2) {
                if (record.m_channelKinds.at(1) == KindHumidity)
                    name = tr("Internal Humidity (%RH)");
                else if (record.m_channelKinds.at(1) == KindLight)
                    name = tr("Internal Light (Lux)");
                m_channelCount = 2;
            }
            graph2 = AddCurve(plot, keys, values2, n == 1 ? pen2 : SolidPen(paletteColor, settings.curveWidth2), name,
                              true);
            break;
        }
        case P1Ri:
            graph2 = AddCurve(plot, keys, values2, pen2,
                              IsHighTemperatureName(record.m_deviceName) ? tr("Ambient Temperature") + unit
                                                                         : tr("Internal Humidity (%RH)"),
                              true);
            m_channelCount = 2;
            break;
        default:
            break;
        }
        if (graph2) {
            m_graph2 = graph2;
            TagChannel(graph2, i, 1);
            secondDrawn = true;
        }
    }

    // Gaps: the runs of readings of a first channel with missing readings, each a curve of its
    // own (drawn only: the channel is its whole curve).
    if (first && hasInvalid) {
        const QPen pen = SolidPen(n == 1 ? settings.curveColor : paletteColor, settings.curveWidth);
        for (const Segment& segment : GapSegments(keys, values, m_readings))
            AddCurve(plot, segment.keys, segment.values, pen, QString());
    }

    AddTrips(record, header, plot);

    // Axes.
    for (QCPAxis* axis : { plot->xAxis, plot->yAxis }) {
        axis->setTicks(true);
        axis->setTickLabels(true);
        axis->setBasePen(QPen(settings.textColor));
        axis->setLabelColor(settings.textColor);
        axis->setTickLabelColor(settings.textColor);
        axis->grid()->setPen(SolidPen(settings.gridColor, settings.gridWidth));
        axis->grid()->setVisible(settings.gridWidth != 0);
        QFont font;
        if (settings.textSize > 0)
            font.setPointSize(settings.textSize);
        axis->setTickLabelFont(font);
    }
    QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
    ticker->setDateTimeFormat(m_lineUp ? QStringLiteral("dd hh:mm:ss") : QStringLiteral("hh:mm:ss\ndd/MM/yy"));
    plot->xAxis->setTicker(ticker);

    SetTitle(record, header, plot, settings);
    plot->xAxis->setLabel(tr("Date & Time"));
    plot->yAxis->setLabel(YAxisLabel(record, header));
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes);

    // Ranges.
    if (!times.isEmpty()) {
        // The end of the curve drawn: one sample's line ends a spacing after it.
        const double drawnLast = times.size() == 1 ? times.first() + std::max(m_spacing, 1.0) : times.last();
        if (!*xSet) {
            *xMin = times.first();
            *xMax = drawnLast;
            *xSet = true;
        } else {
            *xMin = std::min(*xMin, times.first());
            *xMax = std::max(*xMax, drawnLast);
        }
        if (m_lineUp) {
            *xMin = m_baseStart;
            *xMax = *xMin + m_maxDuration;
        }
        if (setRanges)
            plot->xAxis->setRange(m_selectionCount > 1 ? QCPRange(*xMin, *xMax)
                                                       : QCPRange(times.first(), drawnLast));

        double hi = TruncateToInt(ToDisplayUnit(record.m_rangeHigh));
        double lo = record.m_rangeLow;
        const auto widen = [&](qint16 low, qint16 high) {
            lo = std::min(lo, double(low));
            hi = std::max(hi, double(high));
        };
        if (model == P1LcdRi && second && record.m_channelKinds.size() >= 2) {
            if (record.m_channelKinds.at(1) == KindHumidity)
                widen(header.secondRangeLow, header.secondRangeHigh);
            else if (record.m_channelKinds.at(1) == KindLight)
                widen(header.lightRangeLow, header.lightRangeHigh);
        } else if (model == P1Ri && second) {
            widen(header.secondRangeLow, header.secondRangeHigh);
        }
        if (setRanges) {
            double lower = ToDisplayUnit(lo - 0.001);
            double upper = hi + 0.001;
            if (settings.zoomFitToScreen) {
                const YRange fit = ComputeYRange(record, 5);
                lower = fit.lower;
                upper = fit.upper;
            }
            // The axis holds every reading the curves draw, whatever range the header names (a
            // probe reading beyond it, light counts above the lux range), and those of every
            // logger of the selection.
            const DrawnSpan drawn = DrawnReadings(record, m_readings, secondDrawn,
                                                  ReportLogger(record).Rule(1, m_celsius));
            if (drawn.any) {
                lower = std::min(lower, drawn.lower);
                upper = std::max(upper, drawn.upper);
            }
            if (i > 0) {
                lower = std::min(lower, m_yLower);
                upper = std::max(upper, m_yUpper);
            }
            m_yLower = lower;
            m_yUpper = upper;
            plot->yAxis->setRange(lower, upper);
        }

        if (n == 1) {
            if (settings.alarmStyle == 1 || second)
                AddAlarmLines(record, plot, settings);
            if (settings.alarmStyle == 2 && !second)
                AddAlarmZones(record, plot, settings);
            AddEventMarkers(record, plot);
        }
    }

    if (reassessment && (model == P1Lcd || model == P1LcdRi || model == P1Ri))
        AddReassessmentMasks(record, header, i, plot, settings);

    if (settings.showStatistics && n == 1)
        AddStatisticsItems(record, plot, settings, m_tracerChannel, false);

    // Legend, placed once per run of the program so that a moved legend stays where it was put.
    plot->legend->setVisible(settings.showLegends);
    plot->legend->setFont(QFont(QStringLiteral("Helvetica"), 13));
    if (!settings.legendPlaced) {
        settings.legendPlaced = 1;
        QCPLayoutInset* inset = plot->axisRect()->insetLayout();
        if (inset->elementCount() > 0) {
            inset->setInsetPlacement(0, QCPLayoutInset::ipFree);
            PlaceLegend(plot, settings.plotLegendPosition);
        }
    }

    PlaceLayers(record, plot);

    if (n == 1 && model == P1LcdRi)
        AddGraphNotes(record, plot, settings);
    return true;
}

QCPGraph* CPlot::AddCurve(QCustomPlot* plot, const QList<double>& keys, const QList<double>& values,
                          const QPen& pen, const QString& name, bool lineForOne)
{
    QCPGraph* graph = plot->addGraph();
    graph->setName(name);
    // A curve without a name (a run between gaps) would give the legend an empty row.
    if (!name.isEmpty())
        m_legendCurves.append(graph);
    graph->setPen(pen);
    // Paired by index: the shorter list decides.
    const qsizetype count = std::min(keys.size(), values.size());
    QList<double> k = keys.size() == count ? keys : keys.first(count);
    QList<double> v = values.size() == count ? values : values.first(count);
    // One sample is drawn as a line one spacing long; it is still one reading in every figure.
    if (count == 1 && lineForOne) {
        k.append(k.first() + std::max(m_spacing, 1.0));
        v.append(v.first());
    }
    // Sample times ascend; saying so spares the widget a sort of every curve.
    graph->setData(k, v, std::is_sorted(k.cbegin(), k.cend()));
    return graph;
}

void CPlot::TagChannel(QCPGraph* graph, int logger, int channel)
{
    if (!graph)
        return;
    graph->setProperty(kCurveLogger, logger);
    graph->setProperty(kCurveChannel, channel);
}

void CPlot::AddTrips(const LoggerEntry& record, const GraphHeader& header, QCustomPlot* plot)
{
    const Cp1LcdRi* model = record.m_modelCode == P1LcdRi ? record.ModelAs<Cp1LcdRi>() : nullptr;
    if (!model || !header.tripMode || model->m_trips.isEmpty() || record.m_selectedChild != -1)
        return;
    const double top = ToDisplayUnit(record.m_rangeHigh);
    const double bottom = ToDisplayUnit(record.m_rangeLow);
    for (const TripRecord& trip : model->m_trips) {
        auto* rect = new QCPItemRect(plot);
        rect->setPen(Qt::NoPen);
        rect->setBrush(QBrush(Qt::darkGray, Qt::Dense7Pattern));
        rect->topLeft->setCoords(trip.startSecs, top);
        rect->bottomRight->setCoords(trip.stopSecs, bottom);
        m_items.append(rect);
    }
}

void CPlot::SetTitle(const LoggerEntry& record, const GraphHeader& header, QCustomPlot* plot,
                     const AppSettings& settings)
{
    if (!settings.showTitle || m_selectionCount != 1 || m_title)
        return;
    QString text;
    const quint16 model = record.m_modelCode;
    if (header.present && (model == P1Lcd || model == P1LcdRi || model == P1Ri || model == Tuvo)) {
        text = header.name + QLatin1Char(' ') + header.serial + QLatin1Char(' ') + header.description;
        if (!header.note.isEmpty())
            text += QLatin1Char('\n') + header.note;
    }
    QCPLayoutGrid* layout = plot->plotLayout();
    auto* title = new QCPTextElement(plot, text, QFont(QStringLiteral("Helvetica"), 24, QFont::Bold));
    title->setTextColor(settings.textColor);
    if (layout->rowCount() <= 1)
        layout->insertRow(0);
    if (!layout->addElement(0, 0, title)) {
        delete title; // the cell is taken; a title nobody shows would only leak
        return;
    }
    m_title = title;
}

QString CPlot::YAxisLabel(const LoggerEntry& record, const GraphHeader& header) const
{
    const quint16 model = record.m_modelCode;
    const bool second = record.m_channelPresent[1];
    const bool ext = model == P1Ri && IsHighTemperatureName(record.m_deviceName) && header.externalSensorOn;
    QString label = ext ? tr("External Temperature (°C)") : tr("Temperature (°C)");
    const QString separator = QStringLiteral(" / ");
    if (model == P1LcdRi && second && record.m_channelKinds.size() >= 2) {
        if (record.m_channelKinds.at(1) == KindHumidity)
            label += separator + tr("Humidity (%RH)");
        else if (record.m_channelKinds.at(1) == KindLight)
            label += separator + tr("Light (Lux)");
    } else if (ext) {
        label += separator + tr("Ambient Temperature (°C)");
    } else if (model == P1Ri && second) {
        label += separator + tr("Humidity (%RH)");
    }
    if (!m_celsius)
        label.replace(QLatin1String("C)"), QLatin1String("F)"));
    return label;
}

void CPlot::AddReassessmentMasks(const LoggerEntry& record, const GraphHeader& header, int i,
                                 QCustomPlot* plot, const AppSettings& settings)
{
    const quint16 model = record.m_modelCode;
    if (!header.reassessmentEnable || (model == P1Ri && i != 0))
        return;
    const QList<double> keys = !m_timeBase.isEmpty() && (settings.dataStatus & SettingsRules::DataSyncFirstRecord)
        ? m_timeBase
        : record.m_times.value(0);
    const int start = header.reassessmentStart;
    const int stop = header.reassessmentStop;
    if (start >= keys.size())
        return;

    const double top = record.m_rangeHigh2 == 100 ? 100.0 : TruncateToInt(ToDisplayUnit(record.m_rangeHigh));
    const double bottom = ToDisplayUnit(record.m_rangeLow);
    const auto makeMask = [&](QCPItemRect*& mask, double from, double to) {
        if (mask) {
            // The mask of an earlier logger stays drawn; it is kept with the other items so the
            // next clear removes it.
            if (model == P1LcdRi)
                RemoveItem(plot, mask);
            else
                m_items.append(mask);
        }
        mask = new QCPItemRect(plot);
        mask->setPen(QPen(Qt::white));
        mask->setBrush(QBrush(Qt::white, Qt::Dense3Pattern));
        mask->topLeft->setCoords(from, top);
        mask->bottomRight->setCoords(to, bottom);
    };
    if (start != 0)
        makeMask(m_maskBefore, keys.first(), keys.at(start));
    if (stop > start && stop < keys.size())
        makeMask(m_maskAfter, keys.last(), keys.at(stop));
}

void CPlot::PlaceLayers(const LoggerEntry& record, QCustomPlot* plot)
{
    QCPLayer* main = plot->layer(QStringLiteral("main"));
    if (!main)
        return;
    QCPLayer* above = plot->layer(kAboveMain);
    if (!above)
        plot->addLayer(kAboveMain, main, QCustomPlot::limAbove);
    else if (above->index() != main->index() + 1)
        plot->moveLayer(above, main, QCustomPlot::limAbove);
    // Curves and masks lie above the alarm items, zones and statistics.
    if (record.m_channelPresent[0] && m_graph)
        m_graph->setLayer(kAboveMain);
    if (record.m_channelPresent[1] && m_graph2)
        m_graph2->setLayer(kAboveMain);
    if (m_maskBefore)
        m_maskBefore->setLayer(kAboveMain);
    if (m_maskAfter)
        m_maskAfter->setLayer(kAboveMain);
}

void CPlot::AddGraphNotes(const LoggerEntry& record, QCustomPlot* plot, const AppSettings& settings)
{
    const Cp1LcdRi* model = record.ModelAs<Cp1LcdRi>();
    if (!model)
        return;
    const qsizetype count = std::min({ qsizetype(std::max(model->m_graphNoteCount, 0)),
                                       model->m_graphNoteTexts.size(), model->m_graphNoteX.size(),
                                       model->m_graphNoteY.size() });
    const QFont font(QStringLiteral("Helvetica"), 16);
    for (qsizetype k = 0; k < count; ++k) {
        const QString& text = model->m_graphNoteTexts.at(k);
        auto* note = new QCPItemText(plot);
        note->setText(text);
        note->setColor(settings.textColor);
        note->setBrush(QBrush(settings.backgroundColor));
        note->setFont(font);
        note->setSelectedFont(font);
        note->setSelectable(true);
        note->setSelected(false);
        note->position->setCoords(model->m_graphNoteX.at(k), model->m_graphNoteY.at(k));
        plot->setSelectionRectMode(QCP::srmNone);
        plot->setInteraction(QCP::iSelectItems, true);
        m_cursor = int(text.size());
        m_annotations.append(note);
        m_editText.clear();
    }
}

void CPlot::RemoveItem(QCustomPlot* plot, QCPAbstractItem* item)
{
    if (item && plot->hasItem(item))
        plot->removeItem(item);
}

void CPlot::ClearPlot(QCustomPlot* plot)
{
    if (!plot)
        return;
    // The legend first, each item taken out where it stands and the rows closed up once: a
    // graph removed with its item listed looks for it among all, and an item removed closes the
    // rows up after it.
    QCPLegend* legend = plot->legend;
    for (int i = legend->elementCount() - 1; i >= 0; --i)
        legend->removeAt(i);
    legend->simplify();
    plot->clearGraphs();
    m_legendCurves.clear();
    // The stages' layers stay for the next build, hidden, with their pictures (made again for
    // every build they would cost more than their drawing).
    for (QCPLayer* layer : std::as_const(m_stageLayers))
        if (plot->layer(layer->name()) == layer)
            layer->setVisible(false);
    m_stageLayers.clear();
    m_nextStage = 0;
    m_build = PendingBuild();
    // The graphs are gone, and so are the curves these pointed to.
    m_graph = nullptr;
    m_graph2 = nullptr;
    if (m_title && plot->plotLayout()->rowCount() > 1) {
        plot->plotLayout()->remove(m_title);
        plot->plotLayout()->simplify();
    }
    m_title = nullptr;

    const auto remove = [&](auto*& item) { DropItem(plot, item); };
    remove(m_tracer);
    remove(m_tracerText);
    remove(m_maxText);
    remove(m_minText);
    remove(m_avgText);
    remove(m_maxArrow);
    remove(m_minArrow);
    remove(m_avgArrow);
    remove(m_avgLine);
    for (QCPItemRect*& zone : m_alarmZones)
        remove(zone);
    for (QCPItemLine*& line : m_alarmLines)
        remove(line);
    for (QCPItemLine*& line : m_alarmLines2)
        remove(line);
    for (QCPItemLine*& line : m_bookmarkLines)
        remove(line);
    remove(m_maskBefore);
    remove(m_maskAfter);
    while (!m_items.isEmpty())
        RemoveItem(plot, m_items.takeLast());
    while (!m_annotations.isEmpty())
        RemoveItem(plot, m_annotations.takeLast());
    m_editText.clear();
    m_selectedAnnotation = -1;
}

void CPlot::PlotxAxisChanged(QCPRange)
{
    AxisChanged(Qt::Horizontal);
}

void CPlot::PlotyAxisChanged(QCPRange)
{
    AxisChanged(Qt::Vertical);
}

void CPlot::AxisChanged(Qt::Orientation orientation)
{
    m_rangeChanged = true;
    if (m_customPlot)
        TakeView(m_customPlot, orientation);
    m_statisticsDue = true;
    emit statisticsDue();
}

void CPlot::TakeView(QCustomPlot* plot, Qt::Orientations which)
{
    // The window in data units from the axis ranges themselves. The coordinate of the axis
    // rect's right pixel lies a fraction of a pixel inside the range, and cut to whole seconds
    // it dropped the last sample of the whole view. Samples lie on whole seconds: those from the
    // first whole second in view to the last one are the samples shown.
    if (which & Qt::Horizontal) {
        const QCPRange x = plot->xAxis->range();
        m_viewRect.setLeft(TruncateToInt(std::ceil(x.lower)));
        m_viewRect.setRight(TruncateToInt(std::floor(x.upper)));
    }
    if (which & Qt::Vertical) {
        const QCPRange y = plot->yAxis->range();
        m_viewRect.setTop(TruncateToInt(y.upper));
        m_viewRect.setBottom(TruncateToInt(y.lower));
    }
}
