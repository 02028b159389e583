// Working with the graph: tracer, zoom statistics, annotations, export, zoom interactions and
// the record indices under the mouse or the visible range.
#include "presentation/widgets/cplot.h"

#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "presentation/reportlogger.h"
#include "loggers/recordtimes.h"
#include "settings/settingsrules.h"
#include "platform/cfilewriter.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QBuffer>

#include <cmath>
#include <limits>

using namespace GraphData;
using namespace GraphInteraction;

namespace {

constexpr int kMaxTracerLoggers = 10;
// The tracer text stands this far above the tracer point (widget pixels).
constexpr double kTracerTextLift = 30 + 16;

} // namespace

void CPlot::ShowTracer(const QPoint& pos, QCustomPlot* plot, QList<LoggerEntry>* loggers,
                       const QList<int>* selection, const AppSettings& settings)
{
    if (!plot || !loggers || loggers->isEmpty() || !selection || selection->isEmpty()
        || selection->size() > kMaxTracerLoggers)
        return;
    const int first = selection->first();
    if (first < 0 || first >= loggers->size())
        return;
    LoggerEntry& r0 = (*loggers)[first];
    m_statisticsDue = false;
    if (m_channelCount == 0)
        return;
    const int key = TruncateToInt(plot->xAxis->pixelToCoord(pos.x()));
    const int y = TruncateToInt(plot->yAxis->pixelToCoord(pos.y()));
    // Position (0, 0) and anything else outside the axis rectangle only removes the tracer.
    if (!plot->axisRect()->rect().contains(pos)) {
        const bool shown = m_tracer || m_tracerText;
        DropItem(plot, m_tracer);
        DropItem(plot, m_tracerText);
        if (shown)
            RepaintTracer(plot, false);
        return;
    }

    // The tracer and its text are made once on their layer and moved from then on: an item
    // made or removed changes its layer's buffer, which then has to be drawn whole, curves and
    // all.
    QCPLayer* layer = TracerLayer(plot);
    if (!m_tracer || !m_tracerText) {
        QCPLayer* current = plot->currentLayer();
        plot->setCurrentLayer(layer);
        if (!m_tracer)
            m_tracer = new QCPItemTracer(plot);
        if (!m_tracerText)
            m_tracerText = new QCPItemText(plot);
        plot->setCurrentLayer(current);
    }
    m_tracer->setVisible(true);
    m_tracerText->setVisible(true);
    // Each channel's own curve once; the runs a curve is drawn in between missing readings are
    // no channel of their own.
    QList<TracerSample> samples;
    QList<QCPGraph*> curves;
    samples.reserve(plot->graphCount());
    for (int i = 0; i < plot->graphCount(); ++i) {
        QCPGraph* graph = plot->graph(i);
        const QVariant logger = graph->property(kCurveLogger);
        if (!logger.isValid())
            continue;
        m_tracer->setGraph(graph);
        m_tracer->setInterpolating(false);
        m_tracer->setGraphKey(key);
        m_tracer->updatePosition();
        samples.append({ graph->name(), m_tracer->position->key(), m_tracer->position->value(), logger.toInt(),
                         graph->property(kCurveChannel).toInt() });
        curves.append(graph);
    }
    if (curves.isEmpty()) {
        DropItem(plot, m_tracer);
        DropItem(plot, m_tracerText);
        RepaintTracer(plot, false);
        return;
    }
    QStringList serials;
    for (int index : *selection)
        serials.append(index >= 0 && index < loggers->size() ? loggers->at(index).m_serial : QString());
    const bool commonBase = settings.dataStatus & SettingsRules::DataSyncFirstRecord;
    const TracerText lines = BuildTracerText(samples, serials, y, settings.modeCelsius, commonBase);
    const int n = int(selection->size());
    const TracerSample nearestSample = samples.at(lines.nearest);

    QCPGraph* nearest = curves.at(lines.nearest);
    m_tracer->setGraph(nearest);
    m_tracer->setGraphKey(key);
    m_tracer->setInterpolating(true);
    m_tracer->setStyle(QCPItemTracer::tsCircle);
    m_tracer->setSize(10);
    m_tracer->setPen(QPen(Qt::green));
    m_tracer->setBrush(QBrush(Qt::green));
    m_tracer->updatePosition();

    // Statistics follow the tracer when the visible range or the nearest graph changed. The
    // figures depend on the range alone, so a new nearest graph only shows its channel's items:
    // the samples are summed once per range, not at every move between two curves.
    bool itemsChanged = false;
    if (m_rangeChanged || nearestSample.channel != m_tracerChannel) {
        const bool recompute = m_rangeChanged || !m_statisticsFresh;
        m_tracerChannel = nearestSample.channel;
        if (settings.showStatistics && m_selectionCount == 1) {
            if (recompute)
                ComputeZoomStatistics(r0, settings);
            ShowStatisticsOfChannel(r0, plot, settings);
            itemsChanged = true;
        } else if (settings.showStatisticsTable && recompute) {
            if (m_selectionCount == 1) {
                ComputeZoomStatistics(r0, settings);
            } else {
                for (int index : *selection)
                    if (index >= 0 && index < loggers->size())
                        ComputeZoomStatistics((*loggers)[index], settings);
            }
        }
        m_statisticsFresh = m_statisticsFresh || recompute;
        m_rangeChanged = false;
    }

    m_tracerText->setPositionAlignment(Qt::AlignTop | (n == 1 ? Qt::AlignHCenter : Qt::AlignLeft));
    m_tracerText->setTextAlignment(Qt::AlignLeft);
    m_tracerText->position->setType(QCPItemPosition::ptAbsolute);
    const double px = plot->xAxis->coordToPixel(m_tracer->position->key());
    const double py = plot->yAxis->coordToPixel(m_tracer->position->value());
    m_tracerText->position->setCoords(px, py - kTracerTextLift);
    m_tracerText->setPen(QPen(Qt::black));
    m_tracerText->setBrush(QBrush(Qt::white));

    QString text = lines.text;
    if (n == 1) {
        const TracerSample at { nearest->name(), m_tracer->position->key(), m_tracer->position->value(),
                                nearestSample.logger, nearestSample.channel };
        text = SingleTracerText(at, settings.modeCelsius);
        // A missing reading has no reading to show, nor has the way between it and a reading
        // (the curve has its gap there): the first channel's own curve holds every sample, marks
        // included, also where it is drawn as its runs between the marks.
        if (at.channel == 0 && NextToMark(nearest, key)) {
            m_tracer->setVisible(false);
            m_tracerText->setVisible(false);
        }
    }
    m_tracerText->setText(text);
    RepaintTracer(plot, itemsChanged);
}

QCPLayer* CPlot::TracerLayer(QCustomPlot* plot)
{
    QCPLayer* layer = plot->layer(kTracerLayer);
    QCPLayer* below = plot->layer(kAboveMain);
    if (!below)
        below = plot->layer(QStringLiteral("main"));
    if (!layer) {
        plot->addLayer(kTracerLayer, below, QCustomPlot::limAbove);
        layer = plot->layer(kTracerLayer);
        layer->setMode(QCPLayer::lmBuffered);
        // The overlay holds nothing of this graph (it draws no selection rectangle): drawn with
        // the layers below it, every paint of a move composes one picture of the widget fewer.
        if (QCPLayer* overlay = plot->layer(QStringLiteral("overlay")))
            overlay->setMode(QCPLayer::lmLogical);
    } else if (below && layer->index() != below->index() + 1) {
        plot->moveLayer(layer, below, QCustomPlot::limAbove);
    }
    return layer;
}

void CPlot::RepaintTracer(QCustomPlot* plot, bool everything)
{
    QCPLayer* layer = plot->layer(kTracerLayer);
    if (everything || !layer || layer->mode() != QCPLayer::lmBuffered) {
        // Queued: a burst of mouse moves is drawn once.
        plot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    // The layer's own buffer is drawn anew and the widget repainted from the buffers it has; a
    // widget whose buffers are out of date (a new size, a new layer) is replotted whole.
    layer->replot();
}

bool CPlot::NextToMark(const QCPGraph* curve, double key) const
{
    const QSharedPointer<QCPGraphDataContainer> data = curve->data();
    // The sample at the key, or the two the tracer draws the curve between.
    auto at = data->findBegin(key, false);
    if (at != data->constEnd() && at->key == key)
        return !m_readings.IsReading(at->value);
    if (at != data->constEnd() && !m_readings.IsReading(at->value))
        return true;
    return at != data->constBegin() && !m_readings.IsReading((at - 1)->value);
}

void CPlot::ComputeZoomStatistics(LoggerEntry& record, const AppSettings& settings) const
{
    WindowInput input;
    input.ownTimes = record.m_times.value(0);
    input.keys = !m_timeBase.isEmpty() && (settings.dataStatus & SettingsRules::DataSyncFirstRecord) ? m_timeBase : input.ownTimes;
    input.values = record.m_values.mid(0, 2);
    input.left = m_viewRect.left();
    input.right = m_viewRect.right();
    const ReportLogger logger(record);
    for (int c = 0; c < 2; ++c) {
        const ChannelStatistics::ReadingRule rule = logger.Rule(c, settings.modeCelsius);
        input.unit[c] = rule.unit;
        input.probeMark[c] = rule.probeMark;
    }
    input.activationEnergy = settings.mktActivationEvergy;

    const WindowStatistics stats = ComputeWindowStatistics(input);
    if (!stats.computed)
        return;
    for (int c = 0; c < (stats.second ? 2 : 1); ++c) {
        const ChannelWindow& w = stats.channel[c];
        record.m_extremeIndex[c].maximum = w.maxIndex;
        record.m_extremeIndex[c].minimum = w.minIndex;
        // Without a sample in view the figures stay as they were; the indices say so.
        if (w.count == 0)
            continue;
        record.m_stats[c].maximum = w.maximum;
        record.m_stats[c].minimum = w.minimum;
        record.m_stats[c].average = w.average;
        if (c == 0)
            record.m_stats[0].mkt = stats.mkt;
    }
}

void CPlot::UpdateViewStatistics(QList<LoggerEntry>* loggers, const QList<int>& selection, QCustomPlot* plot,
                                 const AppSettings& settings)
{
    if (!plot || !loggers || selection.isEmpty() || m_customPlot != plot)
        return;
    const auto record = [&](int index) { return index >= 0 && index < loggers->size() ? &(*loggers)[index] : nullptr; };
    if (selection.size() == 1) {
        LoggerEntry* one = record(selection.first());
        if (!one || (!settings.showStatistics && !settings.showStatisticsTable))
            return;
        ComputeZoomStatistics(*one, settings);
        if (settings.showStatistics)
            ShowStatisticsOfChannel(*one, plot, settings);
        plot->replot(QCustomPlot::rpQueuedReplot);
    } else if (settings.showStatisticsTable) {
        for (int index : selection)
            if (LoggerEntry* r = record(index))
                ComputeZoomStatistics(*r, settings);
    }
    m_statisticsFresh = true;
}

void CPlot::ShowStatisticsOfChannel(const LoggerEntry& record, QCustomPlot* plot, const AppSettings& settings)
{
    const int channel = m_tracerChannel;
    const ExtremeIndex& extremes = record.m_extremeIndex[channel];
    const bool empty = extremes.maximum < 0 && extremes.minimum < 0;
    // An out-of-range channel only removes the items shown so far.
    AddStatisticsItems(record, plot, settings, empty ? -1 : channel, true);
}

void CPlot::AddTextAnnotation(const QPoint& pos, QCustomPlot* plot, const AppSettings& settings)
{
    if (!plot)
        return;
    const double x = plot->xAxis->pixelToCoord(pos.x());
    const double y = plot->yAxis->pixelToCoord(pos.y());
    auto* note = new QCPItemText(plot);
    note->setText(AnnotationPlaceholder());
    note->setColor(settings.textColor);
    note->setBrush(QBrush(settings.backgroundColor));
    const QFont font(QStringLiteral("Helvetica"), 16);
    note->setFont(font);
    note->setSelectedFont(font);
    note->setSelectable(true);
    note->position->setCoords(x, y);
    plot->setSelectionRectMode(QCP::srmNone);
    plot->setInteraction(QCP::iSelectItems, true);
    note->setSelected(true);
    m_annotations.append(note);
    m_cursor = int(AnnotationPlaceholder().size());
    m_editText.clear();
    plot->replot();
}

bool CPlot::SelectAnnotation(QCustomPlot*)
{
    for (int i = 0; i < m_annotations.size(); ++i) {
        if (m_annotations.at(i)->selected()) {
            m_selectedAnnotation = i;
            return true;
        }
    }
    return false;
}

bool CPlot::DragAnnotation(const QPoint& pos, QCustomPlot* plot)
{
    if (!plot)
        return false;
    if (m_selectedAnnotation >= 0 && m_selectedAnnotation < m_annotations.size()
        && m_annotations.at(m_selectedAnnotation)->selected()) {
        m_annotations.at(m_selectedAnnotation)
            ->position->setCoords(plot->xAxis->pixelToCoord(pos.x()), plot->yAxis->pixelToCoord(pos.y()));
        plot->replot();
        SetDragZoom(plot, false);
        return true;
    }
    SetDragZoom(plot, true);
    return false;
}

bool CPlot::EditAnnotation(bool mode, QCustomPlot* plot, QKeyEvent* event)
{
    if (!plot || !event || m_annotations.isEmpty() || !SelectAnnotation(plot))
        return false;
    QCPItemText* note = m_annotations.at(m_selectedAnnotation);
    AnnotationEdit edit { m_editText, m_cursor };
    const AnnotationKeyResult result = ApplyAnnotationKey(note->text(), edit, event->key(),
                                                          event->modifiers().testFlag(Qt::ShiftModifier), event->text());
    m_editText = edit.editText;
    m_cursor = edit.cursor;
    switch (result.outcome) {
    case AnnotationKeyOutcome::Remove:
        plot->removeItem(note);
        m_annotations.removeAt(m_selectedAnnotation);
        m_selectedAnnotation = -1;
        plot->replot();
        SetDragZoom(plot, true);
        return false;
    case AnnotationKeyOutcome::Commit:
        m_notesChanged = true;
        [[fallthrough]];
    case AnnotationKeyOutcome::Cancel:
        note->setText(result.text);
        note->setSelected(false);
        plot->replot();
        SetDragZoom(plot, true);
        return false;
    case AnnotationKeyOutcome::Continue:
        break;
    }
    note->setText(result.text);
    plot->replot();
    return mode;
}

void CPlot::RestoreAnnotationText(QCustomPlot* plot)
{
    if (!plot || m_annotations.isEmpty() || m_selectedAnnotation < 0
        || m_selectedAnnotation >= m_annotations.size() || m_editText.isEmpty())
        return;
    m_annotations.at(m_selectedAnnotation)->setText(m_editText);
    m_editText.clear();
    plot->replot();
}

bool CPlot::SaveJpg(QCustomPlot* plot, const QString& path, QString* error)
{
    if (!plot || path.isEmpty())
        return false;
    ShowAllStages(plot);
    QImage image = plot->toPixmap(1024, 768, 1.0).toImage();
    const int dotsPerMeter = qRound(96 / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QByteArray jpg;
    QBuffer buffer(&jpg);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPG", -1))
        return false;
    return CFileWriter::Replace(path, jpg, error);
}

void CPlot::CopyToClipboard(QCustomPlot* plot)
{
    if (!plot)
        return;
    QPalette palette = plot->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
    plot->setPalette(palette);
    ShowAllStages(plot);
    QApplication::clipboard()->setPixmap(plot->toPixmap(plot->width(), plot->height(), 1.0));
}

void CPlot::SetDragZoom(QCustomPlot* plot, bool on)
{
    if (!plot)
        return;
    plot->setInteraction(QCP::iRangeDrag, on);
    plot->setInteraction(QCP::iRangeZoom, on);
}

void CPlot::WheelZoomAxis(QCustomPlot* plot)
{
    if (!plot)
        return;
    QCPAxisRect* rect = plot->axisRect();
    if (plot->xAxis->selectedParts().testFlag(QCPAxis::spAxis))
        rect->setRangeZoom(plot->xAxis->orientation());
    else if (plot->yAxis->selectedParts().testFlag(QCPAxis::spAxis))
        rect->setRangeZoom(plot->yAxis->orientation());
    else
        rect->setRangeZoom(Qt::Horizontal | Qt::Vertical);
}

RecordRange CPlot::ZoomRectToRecordRange(const LoggerEntry& record) const
{
    const QList<double> times = record.m_times.value(0);
    const double first = times.isEmpty() ? double(record.m_startTime.toSecsSinceEpoch()) : times.first();
    return ViewToRecordRange(m_viewRect, first, quint32(RecordTimes::Spacing(record)));
}

int CPlot::PixelToRecordIndex(int x, QCustomPlot* plot, const LoggerEntry& record, bool commonBase) const
{
    if (!plot)
        return 0;
    const double key = plot->xAxis->pixelToCoord(x);
    const QList<double> times = record.m_times.value(0);
    double base = times.isEmpty() ? double(record.m_startTime.toSecsSinceEpoch()) : times.first();
    if (commonBase && !m_timeBase.isEmpty())
        base = m_timeBase.first();
    return KeyToRecordIndex(key, base, quint32(RecordTimes::Spacing(record)), times.size());
}
