#pragma once

#include "app/graphdata.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <qcustomplot.h>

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
    // logger list only clears and replots; an empty selection only clears. setRanges false keeps
    // the current zoom. The first call of the program's run also places the legend and marks it
    // placed in the settings.
    void BuildPlot(const QList<LoggerEntry>* loggers, const QList<int>* selection,
                   QCustomPlot* plot, AppSettings& settings, bool setRanges, bool reassessment);
    // Removes from the widget every graph and every item this object put there.
    void ClearPlot(QCustomPlot* plot);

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

public slots:
    void PlotxAxisChanged(QCPRange range);
    void PlotyAxisChanged(QCPRange range);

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
    bool m_statisticsDue = false;  // polled by the window's fast timer
    qint32 m_selectionCount = 0;
    bool m_notesChanged = false;
    bool m_probe = false;
    QList<double> m_timeBase;

private:
    // One logger of the selection at position i; false stops the drawing (no records).
    bool DrawLogger(const LoggerEntry& record, int i, QCustomPlot* plot, AppSettings& settings,
                    bool setRanges, bool reassessment, double* xMin, double* xMax, bool* xSet);
    QCPGraph* AddCurve(QCustomPlot* plot, const QList<double>& keys, const QList<double>& values,
                       const QPen& pen, const QString& name);
    void AddTrips(const LoggerEntry& record, const GraphData::GraphHeader& header, QCustomPlot* plot);
    void SetTitle(const LoggerEntry& record, const GraphData::GraphHeader& header, QCustomPlot* plot,
                  const AppSettings& settings);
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

    bool m_lineUp = false;         // several loggers lined up on m_timeBase in this build
    double m_baseStart = 0;        // start of the common time base
    double m_maxDuration = 0;      // longest recording of the selection
};
