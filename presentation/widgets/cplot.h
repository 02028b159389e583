#pragma once

#include "presentation/graphdata.h"
#include "presentation/graphinteraction.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <qcustomplot.h>

class QKeyEvent;
struct AppSettings;
struct LoggerEntry;

// The graph of the selected loggers on a plot widget: curves, axes, title, legend, alarm lines
// or zones, bookmarks, trips, reassessment masks, graph notes and the statistics items. The
// widget owns every graph and item; this object keeps pointers to them and removes them again
// (ClearPlot). The window makes one per selection and rebuilds it for every view change.
class CPlot : public QObject
{
    Q_OBJECT
public:
    CPlot();
    ~CPlot() override;

    // Clears the widget and draws the selected records (indexes into loggers) on it. A null
    // logger list only clears (no curve, legend, axis label or tick is left) and replots; an
    // empty selection only clears. A first selected record without samples shows an empty
    // graph of its own. setRanges false keeps the current zoom. The first call of the program's
    // run also places the legend and marks it placed in the settings.
    void BuildPlot(const QList<LoggerEntry>* loggers, const QList<int>* selection,
                   QCustomPlot* plot, AppSettings& settings, bool setRanges, bool reassessment);
    // Removes from the widget every graph and every item this object put there.
    void ClearPlot(QCustomPlot* plot);
    // Staged drawing, for the window: set before BuildPlot, a selection of many curves is built
    // whole (curves, legend, axes) but its curves are drawn in stages, each on a layer of its
    // own drawn alone, so the window's loop turns between two stages. BuildPlot draws the rest;
    // DrawNextStage draws the next stage, true while more remain.
    bool m_stageDrawing = false;
    // The loggers of a selection of many are drawn a few at a time: BuildNext draws the next
    // ones (timed: about a step's time), true while more remain; the last step lists the legend,
    // stages the curves and asks for the replot.
    bool BuildPending() const { return m_build.loggers != nullptr; }
    bool BuildNext(QCustomPlot* plot, bool timed = true);
    double BuildProgress() const
    {
        return m_build.selection.isEmpty() ? 1.0 : double(m_build.next) / double(m_build.selection.size());
    }
    bool DrawNextStage(QCustomPlot* plot);
    bool StagesPending() const { return m_nextStage < m_stageLayers.size(); }
    int StagesDrawn() const { return int(m_nextStage); }
    int StageCount() const { return int(m_stageLayers.size()); }

    // A temperature in degrees Celsius in the display unit of the graph.
    double ToDisplayUnit(double x) const;
    static bool CompareNumericField(int n, const QString& a, const QString& b);

    void AddAlarmLines(const LoggerEntry& record, QCustomPlot* plot, const AppSettings& settings);
    void AddAlarmZones(const LoggerEntry& record, QCustomPlot* plot, const AppSettings& settings);
    void AddEventMarkers(const LoggerEntry& record, QCustomPlot* plot);
    // The value range that fits the record's data, rounded outward to multiples of step.
    GraphData::YRange ComputeYRange(const LoggerEntry& record, int step) const;
    // Min, Avg and Max texts with their arrows and the average line of one channel (0 or 1);
    // removeFirst drops the previous ones first.
    void AddStatisticsItems(const LoggerEntry& record, QCustomPlot* plot, const AppSettings& settings,
                            int channel, bool removeFirst);

    // Working with the graph (cplot_interaction.cpp).
    // Draws the tracer at the mouse position and its text listing the selected loggers' values,
    // or removes both when pos lies outside the axis rectangle. Nothing for more than 10 loggers.
    void ShowTracer(const QPoint& pos, QCustomPlot* plot, QList<LoggerEntry>* loggers,
                    const QList<int>* selection, const AppSettings& settings);
    // Statistics of the record over the visible time range (m_viewRect), written into the
    // record. A window without samples sets the indices to -1 and keeps the other figures.
    void ComputeZoomStatistics(LoggerEntry& record, const AppSettings& settings) const;
    // The statistics of what the graph shows, right after it was built or its view changed: the
    // zoom statistics of the one record drawn with its statistics items, or of every selected
    // record for the statistics table, as the settings show them.
    void UpdateViewStatistics(QList<LoggerEntry>* loggers, const QList<int>& selection, QCustomPlot* plot,
                              const AppSettings& settings);
    // The statistics items of the tracer's channel from the record's figures as they stand.
    void ShowStatisticsOfChannel(const LoggerEntry& record, QCustomPlot* plot, const AppSettings& settings);
    // Annotations: a new one at the click (selected, placeholder text); the first selected one;
    // moving it; a key of its editing (returns the new annotation mode); the text from before
    // the edit given back.
    void AddTextAnnotation(const QPoint& pos, QCustomPlot* plot, const AppSettings& settings);
    bool SelectAnnotation(QCustomPlot* plot);
    bool DragAnnotation(const QPoint& pos, QCustomPlot* plot);
    bool EditAnnotation(bool mode, QCustomPlot* plot, QKeyEvent* event);
    void RestoreAnnotationText(QCustomPlot* plot);
    // Export: JPG of 1024 x 768 at 96 dpi whatever the widget's size (true when written; a
    // picture that cannot be written leaves an older one as it was, with the reason in error);
    // the widget as a picture on the clipboard, on a white background.
    static bool SaveJpg(QCustomPlot* plot, const QString& path, QString* error = nullptr);
    static void CopyToClipboard(QCustomPlot* plot);
    // Range drag and range zoom together; the wheel zooms the axis whose line is selected.
    static void SetDragZoom(QCustomPlot* plot, bool on);
    // Moves a freely placed legend back inside the axis rectangle where its place (a fraction of
    // the rectangle) would cut it at the edge, and below the Max, Min and Avg texts where it would
    // cover one; the place kept in the settings stays. Run after each layout of the widget.
    static void KeepLegendInside(QCustomPlot* plot);
    // The rectangle the legend's place is a fraction of: the axis rectangle within its inset
    // layout's margins.
    static QRect LegendArea(QCustomPlot* plot);
    // The property that marks the statistics texts along the top of the graph.
    static constexpr const char* kStatisticsLabel = "pemtoStatisticsLabel";
    // The channel a curve draws: its logger's place in the selection and its value list. Only
    // a channel's own curve carries them; the runs it is drawn in between missing readings do
    // not, so that the tracer and the statistics items count channels, not curve pieces.
    static constexpr const char* kCurveLogger = "pemtoCurveLogger";
    static constexpr const char* kCurveChannel = "pemtoCurveChannel";
    // Puts a freely placed legend at place (fractions of the axis rectangle), as far as it fits.
    static void PlaceLegend(QCustomPlot* plot, const QRectF& place);
    static void WheelZoomAxis(QCustomPlot* plot);
    // The visible range as record indices and values; the record under an x pixel (clamped).
    GraphInteraction::RecordRange ZoomRectToRecordRange(const LoggerEntry& record) const;
    int PixelToRecordIndex(int x, QCustomPlot* plot, const LoggerEntry& record, bool commonBase) const;

public slots:
    void PlotxAxisChanged(QCPRange range);
    void PlotyAxisChanged(QCPRange range);

signals:
    // The visible range changed: the statistics of the view are due (m_statisticsDue).
    void statisticsDue();

public:
    QCustomPlot* m_customPlot = nullptr;
    QCPItemTracer* m_tracer = nullptr;
    QCPTextElement* m_title = nullptr;
    QCPItemText* m_tracerText = nullptr;
    QCPItemText* m_maxText = nullptr;
    QCPItemText* m_minText = nullptr;
    QCPItemText* m_avgText = nullptr;
    QCPItemCurve* m_maxArrow = nullptr;
    QCPItemCurve* m_minArrow = nullptr;
    QCPItemCurve* m_avgArrow = nullptr;
    QCPItemLine* m_avgLine = nullptr;
    QCPItemRect* m_alarmZones[4] = {};   // HH, H, L, LL
    QCPItemLine* m_alarmLines[4] = {};   // first channel: HH, H, L, LL
    QCPItemLine* m_alarmLines2[4] = {};  // second channel: HH, H, L, LL
    QCPItemRect* m_maskBefore = nullptr;
    QCPItemRect* m_maskAfter = nullptr;
    QCPGraph* m_graph = nullptr;   // first channel of the logger drawn last
    QCPGraph* m_graph2 = nullptr;  // second channel of the logger drawn last
    QColor m_palette[16];
    QCPItemLine* m_bookmarkLines[8] = {};
    QList<QCPAbstractItem*> m_items;     // trip rectangles and masks of earlier loggers
    QList<QCPItemText*> m_annotations;   // graph notes and user notes
    qint32 m_cursor = 0;
    qint32 m_selectedAnnotation = -1;
    QString m_editText;
    qint32 m_channelCount = 0;
    bool m_celsius = true;
    qint32 m_tracerChannel = 0;
    QRect m_viewRect;              // visible window: x in seconds since the epoch, y display values
    bool m_rangeChanged = false;
    bool m_statisticsFresh = false; // the zoom statistics were computed since the graph was built
    bool m_statisticsDue = false;  // polled by the window's fast timer
    qint32 m_selectionCount = 0;
    bool m_notesChanged = false;
    // What makes a value of the first list drawn last a reading (its missing-reading marks), and
    // the seconds between two of its samples.
    ChannelStatistics::ReadingRule m_readings;
    double m_spacing = 0;
    QList<double> m_timeBase;

private:
    // The layer above the curves' own that the curves and the masks share.
    static inline const QString kAboveMain = QStringLiteral("abovemain");
    // The tracer and its text, on a layer of their own right above the curves, drawn into a
    // buffer of its own: a move of the mouse repaints that layer alone.
    static inline const QString kTracerLayer = QStringLiteral("tracer");
    QCPLayer* TracerLayer(QCustomPlot* plot);
    // Shows the tracer's new place: its layer alone, or the whole widget when more changed.
    void RepaintTracer(QCustomPlot* plot, bool everything);
    // One logger of the selection at position i; false stops the drawing (no records).
    bool DrawLogger(const LoggerEntry& record, int i, QCustomPlot* plot, AppSettings& settings,
                    bool setRanges, bool reassessment, double* xMin, double* xMax, bool* xSet);
    // lineForOne: a channel's curve of one sample is drawn as a line one spacing long (a run
    // between missing readings is not: it would reach into the gap).
    QCPGraph* AddCurve(QCustomPlot* plot, const QList<double>& keys, const QList<double>& values,
                       const QPen& pen, const QString& name, bool lineForOne = false);
    // Whether the curve's sample at the key, or one of the two the tracer draws it between, is
    // a missing-reading mark.
    bool NextToMark(const QCPGraph* curve, double key) const;
    // Marks the curve as the one of channel `channel` of the logger at place `logger`.
    static void TagChannel(QCPGraph* graph, int logger, int channel);
    void AddTrips(const LoggerEntry& record, const GraphData::GraphHeader& header, QCustomPlot* plot);
    void SetTitle(const LoggerEntry& record, const GraphData::GraphHeader& header, QCustomPlot* plot,
                  const AppSettings& settings);
    // No legend, axis label or tick of an earlier drawing; with a record, its own axis labels
    // and title around an empty graph.
    void ShowEmpty(const LoggerEntry* record, QCustomPlot* plot, const AppSettings& settings);
    QString YAxisLabel(const LoggerEntry& record, const GraphData::GraphHeader& header) const;
    void AddReassessmentMasks(const LoggerEntry& record, const GraphData::GraphHeader& header,
                              int i, QCustomPlot* plot, const AppSettings& settings);
    void AddGraphNotes(const LoggerEntry& record, QCustomPlot* plot, const AppSettings& settings);
    void PlaceLayers(const LoggerEntry& record, QCustomPlot* plot);
    void RemoveItem(QCustomPlot* plot, QCPAbstractItem* item);
    // Removes the item from the widget and forgets it.
    template <typename Item>
    void DropItem(QCustomPlot* plot, Item*& item)
    {
        RemoveItem(plot, item);
        item = nullptr;
    }
    void AxisChanged(Qt::Orientation orientation);
    // m_viewRect from the ranges of the plot's axes of the given orientations.
    void TakeView(QCustomPlot* plot, Qt::Orientations which);

    // The named curves in the order drawn, listed by the legend in one pass once all are made.
    void FillLegend(QCustomPlot* plot);
    QList<QCPGraph*> m_legendCurves;
    // The curves' stages (layers of their own, hidden until drawn) and the next one to draw.
    void StageCurves(QCustomPlot* plot);
    // How many stages that many curves take (0: drawn at once), and stage k's layer, made when
    // missing: hidden, with a picture of its own.
    int StagesFor(int curves) const;
    QCPLayer* StageLayer(QCustomPlot* plot, int k);
    // Every stage of the widget shown, for a picture of the whole graph.
    static void ShowAllStages(QCustomPlot* plot);
    QList<QCPLayer*> m_stageLayers;
    qsizetype m_nextStage = 0;

    // What a build in steps has still to draw, and the x range of what it drew.
    struct PendingBuild
    {
        const QList<LoggerEntry>* loggers = nullptr;
        QList<int> selection;
        AppSettings* settings = nullptr;
        bool setRanges = false;
        bool reassessment = false;
        int next = 0;
        double xMin = 0;
        double xMax = 0;
        bool xSet = false;
        int stagesToMake = 0;
        int stagesMade = 0;
    };
    PendingBuild m_build;

    bool m_lineUp = false;         // several loggers lined up on m_timeBase in this build
    double m_yLower = 0;           // the value axis the loggers drawn so far need
    double m_yUpper = 0;
    double m_baseStart = 0;        // start of the common time base
    double m_maxDuration = 0;      // longest recording of the selection
};
