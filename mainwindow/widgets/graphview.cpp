// The graph and data pages: showing the selection, the report table, the graph's mouse, key
// and menu handling, its view options and exports, and the graph's follow-ups that the fast
// timer runs once the plot widget has finished its own event handling.
#include "mainwindow/widgets/mainwindow.h"
#include "mainwindow/widgets/windowwork.h"

#include "base/temperatureunit.h"
#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "presentation/graphdata.h"
#include "settings/settingsrules.h"
#include "loggers/operations/loggerview.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/recordmodel.h"
#include "loggers/recordtimes.h"
#include "presentation/widgets/cplot.h"
#include "presentation/widgets/ctable.h"
#include "ui_mainwindow.h"

#include <QKeyEvent>
#include <QMenu>

#include <qcustomplot.h>

#include <algorithm>
#include <climits>
#include <functional>

// Wires the plot widget's signals to the window and keeps the life of its one graph object,
// m_plot. NewGraph builds that object for a selection, and it is torn down before the next one is
// built; it is null while there is nothing to draw, so code that uses it tests it first. The mouse
// and key handlers act at once where they can and otherwise raise request flags. The Deferred
// methods do the rest once the plot widget has finished with the event. Figures run one way: from
// the graph's view into the statistics, then into the table.
void MainWindow::ConnectGraph()
{
    QCustomPlot* plot = ui->m_widgetGraph;
    connect(plot, &QCustomPlot::mousePress, this, &MainWindow::on_mousePressSignal);
    connect(plot, &QCustomPlot::mouseRelease, this, &MainWindow::on_mouseRelease);
    connect(plot, &QCustomPlot::beforeReplot, this, &MainWindow::on_beforeReplot);
    connect(plot, &QCustomPlot::afterLayout, this, [plot] { CPlot::KeepLegendInside(plot); });
    connect(plot, &QCustomPlot::mouseMove, this, &MainWindow::on_mouseMove);
    connect(plot, &QCustomPlot::mouseWheel, this, [this](QWheelEvent*) { on_mouseWheel(); });
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plot, &QCustomPlot::customContextMenuRequested, this, &MainWindow::on_contextMenuRequest);
}

// An index of -1 means no record and empties the table even while its page is hidden, so old rows
// cannot turn up later. Any other value only lets the call through; it does not choose the record.
void MainWindow::RefreshDataTable(int index, bool force)
{
    if (index == -1) {
        // clear() takes away the items and headers but keeps the table's dimensions, so both
        // counts are set to 0 as well.
        ui->m_tableWidgetTable->clear();
        ui->m_tableWidgetTable->setColumnCount(0);
        ui->m_tableWidgetTable->setRowCount(0);
        return;
    }
    // The table is built only where it is seen, unless the caller needs it now.
    if (!force && ui->m_tabWidget->currentWidget() != ui->m_table)
        return;
    FillDataTable();
}

bool MainWindow::DeferredPointerOverGraph() const
{
    return ui->m_graph->underMouse();
}

bool MainWindow::DeferredHasGraph() const
{
    return m_plot != nullptr;
}

// --- the graph object -----------------------------------------------------------------------

void MainWindow::FillStatisticsTable(const QList<int>& selection)
{
    if (m_table)
        m_table->FillStatisticsTable(ui->m_tableWidgetMultiStat, selection);
}

void MainWindow::ShowViewStatistics(const QList<int>& selection)
{
    // The figures of what the graph shows first, then the table that lists them.
    if (m_plot)
        m_plot->UpdateViewStatistics(&m_app->m_loggers, selection, ui->m_widgetGraph, m_app->m_settings);
    FillStatisticsTable(selection);
}

// Leaves m_plot null on both paths. With drawEmpty false the plot is only cleared, because the
// next graph will draw it; with drawEmpty true nothing follows, so an empty plot is drawn here.
// withLists matters only in the second case.
void MainWindow::TearDownGraph(bool withLists, bool drawEmpty)
{
    if (!m_plot)
        return;
    QCustomPlot* plot = ui->m_widgetGraph;
    if (!drawEmpty) {
        m_plot->ClearPlot(plot);
        delete m_plot;
        m_plot = nullptr;
        return;
    }
    // Null lists give a plot without records. The object is still needed for this last drawing and
    // for the tracer call, so it is deleted after them.
    m_plot->BuildPlot(nullptr, nullptr, plot, m_app->m_settings, true, false);
    if (withLists)
        m_plot->ShowTracer(QPoint(0, 0), plot, &m_app->m_loggers, &m_app->m_selection, m_app->m_settings);
    delete m_plot;
    m_plot = nullptr;
}

// The one condition shared by NewGraph and the callers of TearDownGraph. If the two sides tested
// differently, the old graph could be cleared with nothing drawn in its place, or the plot could
// be drawn twice.
bool MainWindow::GraphFollows() const
{
    return CurrentRecord() && !m_app->m_loggers.isEmpty();
}

// m_plot must be null on entry, since the pointer is overwritten without a delete. When
// GraphFollows() is false it stays null, and the callers then fill the statistics table
// themselves.
void MainWindow::NewGraph(const QList<int>& selection, bool setRanges)
{
    if (!GraphFollows())
        return;
    m_plot = new CPlot;
    // Connected for each new object, because the connection ends with the CPlot it was made on.
    connect(m_plot, &CPlot::statisticsDue, this, &MainWindow::Wake);
    // The view saved by DeferredZoomStatistics is handed over before BuildPlot, so the new graph
    // knows the old view while it is being built.
    m_plot->m_viewRect = m_viewRect;
    // Many curves are drawn a stage at a time, the window's loop turning between two.
    m_plot->m_stageDrawing = true;
    m_plot->BuildPlot(&m_app->m_loggers, &selection, ui->m_widgetGraph, m_app->m_settings, setRanges,
                      ui->m_actionReassessment->isChecked());
    m_work->DrawGraphStages();
    ShowViewStatistics(selection);
}

// Does for the application's own selection what ShowSelection does for a given one, but always
// sets the ranges and leaves the record's chosen trip alone.
void MainWindow::RebuildGraph()
{
    if (m_plot)
        TearDownGraph(CurrentRecord() != nullptr, !GraphFollows());
    NewGraph(m_app->m_selection, true);
    // Also without a graph: the table never keeps the figures of a record no longer shown.
    if (!m_plot)
        FillStatisticsTable(m_app->m_selection);
}

// Only the first record of the list gets its child row and trip set; the graph is then built for
// the whole list. fitRanges goes on to BuildPlot as its setRanges.
void MainWindow::ShowSelection(const QList<int>& selection, bool fitRanges)
{
    // An empty list leaves the present graph and figures standing; TreeSelectionChanged handles
    // that case by disabling the widgets.
    if (selection.isEmpty())
        return;
    // The list is the caller's: a copy, since the application's own may change underneath.
    const QList<int> shown = selection;
    const int first = shown.first();
    // An index outside the open list skips only the choice of child and trip; the teardown and the
    // new graph follow all the same.
    if (first >= 0 && first < m_app->m_loggers.size()) {
        LoggerEntry& record = m_app->m_loggers[first];
        // A child row is a trip only where the tree lists trips; elsewhere it is a channel, and
        // the record shows (and a copy holds) the whole recording.
        const bool tripView = LoggerView::IsTripView(record, m_app->m_settings.modeWYNEnable != 0);
        // -1 stands for no child. With child row 2 selected, a record in trip view stores 2 and
        // any other record stores -1.
        record.m_selectedChild = tripView ? m_app->m_childIndex : -1;
        Cp1LcdRi* model = record.m_modelCode == Cp1LcdRi::kModelCode ? record.ModelAs<Cp1LcdRi>() : nullptr;
        if (model && GraphData::ReadGraphHeader(record).tripMode && !model->m_trips.isEmpty())
            model->SelectTrip(record, m_app->m_currentIndex, record.m_selectedChild);
    }
    // The graph is drawn once, by the one built for the selection.
    TearDownGraph(true, !GraphFollows());
    NewGraph(shown, fitRanges);
    // NewGraph fills this table itself when it succeeds, so this covers only the case without a
    // graph.
    if (!m_plot)
        FillStatisticsTable(shown);
}

// True during either phase: a build still pending, or curve stages still to be drawn. Without a
// graph the answer is false.
bool MainWindow::GraphBuilding() const
{
    return m_plot && (m_plot->BuildPending() || m_plot->StagesPending());
}

// When there is no record or no graph, false comes back with *reason untouched, so a caller cannot
// count on a text for every failure.
bool MainWindow::SaveGraphJpg(const QString& path, QString* reason)
{
    if (m_app->m_loggers.isEmpty() || !m_plot)
        return false;
    return CPlot::SaveJpg(ui->m_widgetGraph, path, reason);
}

bool MainWindow::VisibleRecordRange(const LoggerEntry& record, QRect* range) const
{
    if (!m_plot || !range)
        return false;
    const GraphInteraction::RecordRange r = m_plot->ZoomRectToRecordRange(record);
    // Record positions are 64-bit while QRect holds int. A position of 3000000000 is cut to
    // 2147483647 instead of wrapping to a negative number.
    const auto toInt = [](qint64 v) { return int(std::clamp<qint64>(v, INT_MIN, INT_MAX)); };
    // setCoords takes left, top, right, bottom, so top() holds the lower value and bottom() the
    // upper one. The right edge is inclusive, as usual with QRect: 10 to 19 has a width of 10.
    range->setCoords(toInt(r.left), r.lower, toInt(r.right), r.upper);
    return true;
}

// --- mouse, wheel, keys ---------------------------------------------------------------------

void MainWindow::on_mousePressSignal(QMouseEvent* event)
{
    QCustomPlot* plot = ui->m_widgetGraph;
    const QPointF pos = event->position();
    QCPLayoutInset* inset = plot->axisRect()->insetLayout();
    // The legend comes before annotations, and any mouse button can start its drag. selectTest
    // answers -1 for a miss; the element count is tested because insetRect(0) is read below.
    if (plot->legend->realVisibility() && inset->elementCount() > 0 && plot->legend->selectTest(pos, false) > 0) {
        // Dragging the axes is switched off, or the curves would move along with the legend.
        // on_mouseRelease switches it on again.
        if (!m_legendDragging)
            CPlot::SetDragZoom(plot, false);
        m_legendDragging = true;
        const QRect area = CPlot::LegendArea(plot);
        // Positions are fractions of the legend area, with max(…, 1) guarding against division by
        // zero. With the area at x 50 and 400 wide, a press at 250 gives 0.5; a legend whose left
        // edge is at 0.4 then gets the offset 0.1, which keeps it from jumping under the pointer.
        const double fx = (pos.x() - area.left()) / double(std::max(area.width(), 1));
        const double fy = (pos.y() - area.top()) / double(std::max(area.height(), 1));
        const QRectF legend = inset->insetRect(0);
        m_legendDragOffsetX = fx - legend.left();
        m_legendDragOffsetY = fy - legend.top();
    } else if (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::ShiftModifier) && m_plot) {
        m_plot->AddTextAnnotation(pos.toPoint(), plot, m_app->m_settings);
        m_annotationSelected = true;
        CPlot::SetDragZoom(plot, false);
    }
    if (m_plot)
        m_annotationSelected = m_plot->SelectAnnotation(plot);
}

// One of three things happens: a legend drag takes the whole event, a selected annotation follows
// the left button, or otherwise the tracer follows the pointer.
void MainWindow::on_mouseMove(QMouseEvent* event)
{
    QCustomPlot* plot = ui->m_widgetGraph;
    const QPoint pos = event->position().toPoint();
    if (m_legendDragging) {
        QCPLayoutInset* inset = plot->axisRect()->insetLayout();
        if (inset->elementCount() == 0)
            return;
        const QRect area = CPlot::LegendArea(plot);
        QRectF legend = inset->insetRect(0);
        // The reverse of the step in on_mousePressSignal: with the area at 50, a width of 400 and
        // the offset 0.1, a move to x 290 gives 0.6 - 0.1 = 0.5 as the new left edge. moveTopLeft
        // keeps the size.
        legend.moveTopLeft(QPointF((pos.x() - area.left()) / double(std::max(area.width(), 1)) - m_legendDragOffsetX,
                                   (pos.y() - area.top()) / double(std::max(area.height(), 1)) - m_legendDragOffsetY));
        // Kept in the settings in memory; a drag does not write the settings file.
        m_app->m_settings.plotLegendPositionLive = legend;
        CPlot::PlaceLegend(plot, legend);
        // The replot also runs on_beforeReplot and then KeepLegendInside, so a legend dragged past
        // the edge is dealt with on each move.
        plot->replot();
        return;
    }
    LoggerEntry* record = CurrentRecord();
    if (record && m_plot) {
        const bool selected = m_plot->SelectAnnotation(plot);
        // Axis dragging comes back only on the change from selected to not selected, not on every
        // move.
        if (m_annotationSelected && !selected)
            CPlot::SetDragZoom(plot, true);
        m_annotationSelected = selected;
    }
    if (!m_annotationSelected) {
        // A record without readings has no point for the tracer to stand on.
        if (record && m_plot && !m_app->m_loggers.isEmpty() && record->m_recordCount > 0) {
            m_plot->ShowTracer(pos, plot, &m_app->m_loggers, &m_app->m_selection, m_app->m_settings);
            FillStatisticsTable(m_app->m_selection);
            // ReplotGraph puts the tracer back at this position after it has rebuilt the plot.
            m_lastMousePos = pos;
            m_requestTracerClear = true;
        }
    } else if (m_plot && (event->buttons() & Qt::LeftButton)) {
        if (m_plot->DragAnnotation(pos, plot))
            m_plot->ShowTracer(QPoint(0, 0), plot, &m_app->m_loggers, &m_app->m_selection, m_app->m_settings);
    }
}

void MainWindow::on_mouseRelease(QMouseEvent*)
{
    QCustomPlot* plot = ui->m_widgetGraph;
    if (m_legendDragging) {
        CPlot::SetDragZoom(plot, true);
        m_legendDragging = false;
    }
    if (m_plot)
        m_annotationSelected = m_plot->SelectAnnotation(plot);
    // QCustomPlot emits mouseRelease before it settles what the click selected, so the flag set
    // just above can still be the old answer. DeferredAnnotationCheck asks again afterwards.
    m_requestAnnotationCheck = true;
}

// The signal comes before QCustomPlot passes the wheel event on to its axis rect, so what is set
// here already counts for the same turn of the wheel.
void MainWindow::on_mouseWheel()
{
    if (m_plot)
        CPlot::WheelZoomAxis(ui->m_widgetGraph);
}

// The same step for m_widgetGraphCal; it still needs m_plot, the graph object of the main plot.
void MainWindow::on_mouseWheelCalReport()
{
    if (m_plot)
        CPlot::WheelZoomAxis(ui->m_widgetGraphCal);
}

void MainWindow::on_beforeReplot()
{
    // The legend box stays as small as its entries.
    QCPLegend* legend = ui->m_widgetGraph->legend;
    // Set before each replot, because the layout that follows works with this limit and the
    // entries may have changed since the last one.
    legend->setMaximumSize(legend->minimumOuterSizeHint());
}

// Keys count only while an annotation is selected. EditAnnotation's result becomes the new
// selected state, so a key can also end the edit; changed notes are copied to the record later by
// DeferredNotesCopy.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (!m_annotationSelected || !m_plot)
        return;
    m_annotationSelected = m_plot->EditAnnotation(m_annotationSelected, ui->m_widgetGraph, event);
    if (m_plot->m_notesChanged)
        m_requestNotesCopy = true;
}

// --- context menus and view options ---------------------------------------------------------

QMenu* MainWindow::GraphContextMenu()
{
    const LoggerEntry* record = CurrentRecord();
    if (!record || !m_plot)
        return nullptr;
    const AppSettings& settings = m_app->m_settings;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // checked has three meanings: -1 makes a plain entry, 0 a checkable entry without a tick, 1
    // one with a tick. The bool settings passed below convert to 0 or 1.
    const auto add = [menu](const char* text, std::function<void()> slot, int checked = -1) {
        QAction* action = menu->addAction(tr(text));
        if (checked >= 0) {
            action->setCheckable(true);
            action->setChecked(checked == 1);
        }
        // slot is captured by value because the parameter is gone once add returns, while the
        // entry is chosen later. With the menu as context, the connection ends with it.
        QObject::connect(action, &QAction::triggered, menu, [slot]() { slot(); });
    };
    add(QT_TR_NOOP("Zoom Fit to Screen"), [this] { on_fitToScreen(); }, settings.zoomFitToScreen);
    add(QT_TR_NOOP("Reset Zoom"), [this] { on_resetZoom(); });
    add(QT_TR_NOOP("Show Title"), [this] { on_showTitle(); }, settings.showTitle);
    add(QT_TR_NOOP("Show Statistics"), [this] { on_showStatistics(); }, settings.showStatistics);
    add(QT_TR_NOOP("Show Legends"), [this] { on_showLegends(); }, settings.showLegends);
    add(QT_TR_NOOP("Show Statistics Table"), [this] { on_showStatisticsTable(); }, settings.showStatisticsTable);
    add(QT_TR_NOOP("Capture Graph"), [this] { ScreenShot(); });
    // Offered only for records that are not connected, which matches the note's save: it passes
    // over connected loggers.
    if (!record->m_connected)
        add(QT_TR_NOOP("Add / Edit Text"), [this] { AddEditText2Graph(); }, m_textEditMode);
    // The same model test stands in SetGraphRange2Pdf; without it here the entry would show and do
    // nothing.
    if (record->m_modelCode == Cp1LcdRi::kModelCode) {
        add(QT_TR_NOOP("Set Graph's range to Temperature PDF"), [this] { SetGraphTempRange2PDF(); });
        if (GraphData::ReadGraphHeader(*record).detectIntHum)
            add(QT_TR_NOOP("Set Graph's range to Humidity PDF"), [this] { SetGraphHumRange2PDF(); });
    }
    if (ui->m_actionReassessment->isChecked()) {
        add(QT_TR_NOOP("Set Report Start"), [this] { SetReassessmentStart(); });
        add(QT_TR_NOOP("Set Report Stop"), [this] { SetReassessmentStop(); });
    }
    return menu;
}

void MainWindow::on_contextMenuRequest(const QPoint& pos)
{
    // popup returns at once, so the menu has to live on the heap. The position arrives in widget
    // coordinates and is mapped to the screen.
    if (QMenu* menu = GraphContextMenu())
        menu->popup(ui->m_widgetGraph->mapToGlobal(pos));
}

void MainWindow::on_contextMenuRequestCalReport(const QPoint& pos)
{
    if (!CurrentRecord() || !m_plot)
        return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* reset = menu->addAction(QStringLiteral("Reset Zoom"));
    connect(reset, &QAction::triggered, this, [this] { on_resetZoom(); });
    menu->popup(ui->m_widgetGraphCal->mapToGlobal(pos));
}

// Rebuilds the plot with the existing graph object and sets the ranges afresh, which drops the
// zoom; that is all Reset Zoom needs. Statistics follow the build since they describe the new
// view, and the tracer is placed last.
bool MainWindow::ReplotGraph()
{
    if (!m_plot)
        return false;
    QCustomPlot* plot = ui->m_widgetGraph;
    m_plot->BuildPlot(&m_app->m_loggers, &m_app->m_selection, plot, m_app->m_settings, true,
                      ui->m_actionReassessment->isChecked());
    ShowViewStatistics(m_app->m_selection);
    m_plot->ShowTracer(m_lastMousePos, plot, &m_app->m_loggers, &m_app->m_selection, m_app->m_settings);
    return true;
}

// The member pointer lets one method serve several bool settings: &AppSettings::showTitle turns
// true into false, the plot is rebuilt without it, and the settings are saved. Without a graph the
// option does not change.
void MainWindow::ToggleViewOption(bool AppSettings::*option)
{
    if (!m_plot)
        return;
    AppSettings& settings = m_app->m_settings;
    settings.*option = !(settings.*option);
    ReplotGraph();
    m_app->m_file->SaveSettings(settings);
}

void MainWindow::on_fitToScreen()
{
    if (!m_plot)
        return;
    // Not saved here: the changed setting goes with the next save of the settings.
    m_app->m_settings.zoomFitToScreen = !m_app->m_settings.zoomFitToScreen;
    ReplotGraph();
}

void MainWindow::on_resetZoom()
{
    ReplotGraph();
}

void MainWindow::on_showTitle()
{
    ToggleViewOption(&AppSettings::showTitle);
}

void MainWindow::on_showStatistics()
{
    ToggleViewOption(&AppSettings::showStatistics);
}

void MainWindow::on_showLegends()
{
    ToggleViewOption(&AppSettings::showLegends);
}

// Takes the steps of ToggleViewOption and then UpdateWindow, because this option concerns a table
// outside the plot widget.
void MainWindow::on_showStatisticsTable()
{
    if (!m_plot)
        return;
    AppSettings& settings = m_app->m_settings;
    settings.showStatisticsTable = !settings.showStatisticsTable;
    ReplotGraph();
    m_app->m_file->SaveSettings(settings);
    UpdateWindow();
}

void MainWindow::ScreenShot()
{
    if (!CurrentRecord() || !m_plot)
        return;
    CPlot::CopyToClipboard(ui->m_widgetGraph);
    ShowStatusMessage(tr("Copy Graph to Clipboard."), MessageSeconds);
}

// Turns the zoomed view into the range and time span for the report. The values go into the
// record's model in memory; no file is written here.
void MainWindow::SetGraphRange2Pdf(bool humidity)
{
    LoggerEntry* record = CurrentRecord();
    // The model code alone is not enough: the record must also hold a model object, which is
    // dereferenced next.
    if (!record || !m_plot || record->m_modelCode != Cp1LcdRi::kModelCode || !record->ModelAs<Cp1LcdRi>())
        return;
    Cp1LcdRi& model = *record->ModelAs<Cp1LcdRi>();
    const GraphInteraction::RecordRange r = m_plot->ZoomRectToRecordRange(*record);
    const GraphData::GraphHeader header = GraphData::ReadGraphHeader(*record);
    const bool celsius = m_app->m_settings.modeCelsius;
    // The report keeps temperatures in degrees Celsius; the view shows the display unit.
    const double upper = humidity ? r.upper : TemperatureUnit::FromShown(r.upper, celsius);
    const double lower = humidity ? r.lower : TemperatureUnit::FromShown(r.lower, celsius);
    const double high = humidity ? header.secondRangeHigh : record->m_rangeHigh;
    const double low = humidity ? header.secondRangeLow : record->m_rangeLow;
    const qint64 spacing = RecordTimes::Spacing(*record);
    // left and right count readings from the start. Reading 10 at a spacing of 300 seconds lies
    // 3000 seconds, or 50 minutes, after the start time.
    const QDateTime from = record->m_startTime.addSecs(r.left * spacing);
    const QDateTime to = record->m_startTime.addSecs(r.right * spacing);
    if (humidity) {
        model.m_humGraphRangeOn = 1;
        // The view can reach beyond the record's range, so it is cut to it: an upper edge of 95
        // with a limit of 80 stores 80. Humidity and temperature have separate fields, so setting
        // one leaves the other.
        model.m_humGraphRangeMax = std::min(upper, high);
        model.m_humGraphRangeMin = std::max(lower, low);
        model.m_humGraphTimeFrom = from;
        model.m_humGraphTimeTo = to;
    } else {
        model.m_graphRangeOn = 1;
        model.m_graphRangeMax = std::min(upper, high);
        model.m_graphRangeMin = std::max(lower, low);
        model.m_graphTimeFrom = from;
        model.m_graphTimeTo = to;
    }
}

void MainWindow::SetGraphTempRange2PDF()
{
    SetGraphRange2Pdf(false);
}

void MainWindow::SetGraphHumRange2PDF()
{
    SetGraphRange2Pdf(true);
}

// --- deferred graph steps -------------------------------------------------------------------

bool MainWindow::DeferredTakeStatisticsDue()
{
    if (!m_plot || !m_plot->m_statisticsDue)
        return false;
    m_plot->m_statisticsDue = false;
    return true;
}

// Keeps the view that NewGraph passes to the next graph object, and brings the figures in line
// with what is now visible.
void MainWindow::DeferredZoomStatistics()
{
    if (!m_plot)
        return;
    // The view is kept for the next graph object whatever is shown.
    m_viewRect = m_plot->m_viewRect;
    if (CurrentRecord())
        ShowViewStatistics(m_app->m_selection);
}

void MainWindow::DeferredTracerClear()
{
    if (CurrentRecord() && m_plot)
        m_plot->ShowTracer(QPoint(0, 0), ui->m_widgetGraph, &m_app->m_loggers, &m_app->m_selection,
                           m_app->m_settings);
}

// Compares the flag from before the click with the selection after it. A lost selection ends the
// edit and gives axis dragging back; one that is held or new is noted, and the tracer is called
// with the position DeferredTracerClear uses.
void MainWindow::DeferredAnnotationCheck()
{
    if (!m_plot)
        return;
    QCustomPlot* plot = ui->m_widgetGraph;
    const bool selected = m_plot->SelectAnnotation(plot);
    if (m_annotationSelected && !selected) {
        // A click elsewhere before Return gives the annotation its old text back.
        m_plot->RestoreAnnotationText(plot);
        CPlot::SetDragZoom(plot, true);
        m_annotationSelected = false;
        return;
    }
    m_annotationSelected = selected;
    if (selected)
        m_plot->ShowTracer(QPoint(0, 0), plot, &m_app->m_loggers, &m_app->m_selection, m_app->m_settings);
}

// Replaces the model's notes with those on the plot. The three lists run in parallel, so index i
// in each belongs to the same note, and they are cleared first so that removed notes disappear.
void MainWindow::DeferredNotesCopy()
{
    LoggerEntry* record = CurrentRecord();
    if (!record || !m_plot || record->m_modelCode != Cp1LcdRi::kModelCode || !record->ModelAs<Cp1LcdRi>())
        return;
    Cp1LcdRi& model = *record->ModelAs<Cp1LcdRi>();
    model.m_graphNoteTexts.clear();
    model.m_graphNoteX.clear();
    model.m_graphNoteY.clear();
    for (const QCPItemText* note : std::as_const(m_plot->m_annotations)) {
        // The cursor mark of an edit in progress is no part of the note.
        model.m_graphNoteTexts.append(note->text().remove(QLatin1Char('|')));
        model.m_graphNoteX.append(note->position->key());
        model.m_graphNoteY.append(note->position->value());
    }
    model.m_graphNoteCount = qint32(m_plot->m_annotations.size());
}

// --- the record's note ----------------------------------------------------------------------

void MainWindow::AddEditText2Graph()
{
    if (!CurrentRecord())
        return;
    m_textEditMode = !m_textEditMode;
    // The window is brought into the new mode before the text field is given the focus.
    UpdateWindow();
    if (m_textEditMode)
        ui->m_lineEditAddEditText2Graph->setFocus();
}

void MainWindow::on_m_pushButtonAddEditText2Graph_clicked()
{
    if (!RequireRight(UserRights::Operation::Save, QStringLiteral("Add text to graph")))
        return;
    // Edit mode ends here even if nothing gets saved; a refused right returns earlier and leaves
    // it on.
    m_textEditMode = false;
    if (!CurrentRecord()) {
        UpdateWindow();
        return;
    }
    const QString note = ui->m_lineEditAddEditText2Graph->text();
    // A copy, since the audit step in the loop may let the application's selection change.
    const QList<int> selection = m_app->m_selection;
    for (int index : selection) {
        if (index < 0 || index >= m_app->m_loggers.size())
            continue;
        LoggerEntry& record = m_app->m_loggers[index];
        // A connected logger's data file lies on its drive: the note goes only into files.
        if (record.m_connected || record.m_filePath.isEmpty())
            continue;
        const QString path = record.m_filePath;
        // The model is tested first, so the audit is not asked about a record that cannot be
        // saved.
        if (!RecordModel::ModelOf(record) || !AuditSave(path))
            continue;
        // The audit's warning may have let the open list change.
        if (index >= m_app->m_loggers.size() || m_app->m_loggers.at(index).m_filePath != path)
            continue;
        bool saved = false;
        // With passes the record's model in its own type. Its result says whether the lambda ran,
        // so saved means something only when handled is true.
        const bool handled = RecordModel::With(m_app->m_loggers[index], [&](auto& model) {
            model.m_note = note;
            saved = model.SaveLoggerFile(path);
        });
        if (!handled)
            continue;
        if (saved)
            ReportSaved(path);
        else
            ShowStatusMessage(tr("Not saved: ") + path, MessageSeconds);
    }
    UpdateWindow();
    // Done once after the loop, whatever was saved; the rebuild sets the ranges again, so a zoom
    // is lost.
    RebuildGraph();
}
