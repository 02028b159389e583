#include "presentation/ctable.h"

#include "app/cmainapp.h"
#include "app/reporttable.h"
#include "app/valueformat.h"

#include <QHeaderView>
#include <QTableWidget>

CTable::CTable(CMainApp* app)
    : CTable(&app->m_settings, &app->m_loggers, app)
{
    m_app = app;
}

CTable::CTable(const AppSettings* settings, const QList<LoggerEntry>* loggers, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_loggers(loggers)
{
    m_tempUnit = ValueFormat::UnitText(m_settings->modeCelsius);
}

CTable::~CTable() = default;

double CTable::ToDisplayTemp(double celsius) const
{
    return ValueFormat::ToDisplayTemp(celsius, m_settings->modeCelsius);
}

QString CTable::Sec2DurationText(qint32 seconds, qint32 factor)
{
    return ReportTable::Sec2DurationText(seconds, factor);
}

QString CTable::Sec2TripDurationText(qint32 seconds)
{
    return ReportTable::Sec2TripDurationText(seconds);
}

void CTable::PrepareTable(QTableWidget* table, const QList<int>& selection)
{
    if (!table)
        return;
    const ReportTable report(*m_settings, *m_loggers, selection);
    m_dataRows.clear();
    m_series.clear();
    table->clearSpans();
    table->clearContents();
    table->clear();
    if (report.IsEmpty()) {
        // Nothing selected: no rows, no columns, and nothing left for an export to read.
        table->setColumnCount(0);
        table->setRowCount(0);
        return;
    }
    m_tempUnit = report.TempUnit();
    m_series = report.Series();

    const QStringList& labels = m_series.first().labels;
    table->setRowCount(0);
    table->setColumnCount(int(labels.size()));
    table->setHorizontalHeaderLabels(labels);
    table->setColumnWidth(0, 65);
    table->setColumnWidth(1, 120);
    table->setColumnWidth(2, 160);
    const int valueColumnsEnd = qMin(table->columnCount(), 3 + 2 * report.LoggerCount());
    for (int column = 3; column < valueColumnsEnd; ++column)
        table->setColumnWidth(column, 135);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setFont(QFont(QStringLiteral("Courier New"), 11, 700));
}

void CTable::FillTable(QTableWidget* table, const QList<int>& selection)
{
    if (!table || selection.isEmpty() || selection.first() < 0)
        return;
    table->clearSpans();
    const quint16 status = m_settings->dataStatus;
    int row = 0;
    if (status & ReportTable::ListConfig)
        row = AddConfigSection(table, selection, 0);
    if (status & ReportTable::ListAlarms)
        row = AddAlarmSection(table, selection, row);
    if (status & ReportTable::ListSummary)
        row = AddSummarySection(table, selection, row);
    AddDataSection(table, selection, row);
}

int CTable::AddConfigSection(QTableWidget* table, const QList<int>& selection, int startRow)
{
    const ReportTable report(*m_settings, *m_loggers, selection);
    m_configEntries = report.ConfigEntries();
    const ReportSheet sheet = report.ConfigSheet(m_configEntries, startRow);
    if (report.IsEmpty())
        return startRow;
    ApplySheet(table, sheet);
    return sheet.nextRow;
}

// Filled by the alarm and summary sections' own work; until then they list nothing.
int CTable::AddAlarmSection(QTableWidget*, const QList<int>&, int startRow)
{
    return startRow;
}

int CTable::AddSummarySection(QTableWidget*, const QList<int>&, int startRow)
{
    return startRow;
}

int CTable::AddDataSection(QTableWidget* table, const QList<int>& selection, int startRow)
{
    const ReportTable report(*m_settings, *m_loggers, selection);
    // The cells are collected even when the section is not listed: the reports read them.
    report.CollectCells(m_series);
    m_dataRows.clear();
    if (!(m_settings->dataStatus & ReportTable::ListData))
        return startRow;
    m_dataRows = report.MergeRows(m_series);
    if (m_dataRows.isEmpty())
        return startRow;
    const ReportSheet sheet = report.DataSheet(m_dataRows, startRow);
    ApplySheet(table, sheet);
    return sheet.nextRow;
}

namespace {

// Items of one look (font, alignment, colours) are cloned from one prototype: the clone shares
// the prototype's settings and takes its own text, so a styled item costs what a plain one does.
class ItemPrototypes
{
public:
    ~ItemPrototypes() { qDeleteAll(m_items); }

    QTableWidgetItem* Make(const ReportSheet::Cell& cell)
    {
        QTableWidgetItem* prototype = nullptr;
        for (int i = 0; i < m_cells.size() && !prototype; ++i)
            if (SameLook(m_cells.at(i), cell))
                prototype = m_items.at(i);
        if (!prototype) {
            prototype = new QTableWidgetItem(QString());
            prototype->setTextAlignment(Qt::Alignment(cell.alignment));
            if (cell.font != ReportSheet::TableFont)
                prototype->setFont(ReportSheet::SheetFont(cell.font));
            if (cell.foreground.isValid())
                prototype->setForeground(cell.foreground);
            if (cell.background.isValid())
                prototype->setBackground(cell.background);
            m_cells.append(cell);
            m_items.append(prototype);
        }
        QTableWidgetItem* item = prototype->clone();
        item->setText(cell.text);
        return item;
    }

private:
    static bool SameLook(const ReportSheet::Cell& a, const ReportSheet::Cell& b)
    {
        return a.font == b.font && a.alignment == b.alignment && a.foreground == b.foreground
            && a.background == b.background;
    }

    QList<ReportSheet::Cell> m_cells;
    QList<QTableWidgetItem*> m_items;
};

} // namespace

void CTable::ApplySheet(QTableWidget* table, const ReportSheet& sheet)
{
    if (!table)
        return;
    const bool updates = table->updatesEnabled();
    table->setUpdatesEnabled(false);
    table->setFont(ReportSheet::SheetFont(ReportSheet::TableFont));
    table->verticalHeader()->setDefaultSectionSize(18);
    table->setRowCount(sheet.rowCount);

    const int rows = table->rowCount();
    const int columns = table->columnCount();
    ItemPrototypes prototypes;
    for (const ReportSheet::Cell& cell : sheet.cells) {
        // The widget would keep an item placed outside its grid without owning it.
        if (cell.row < 0 || cell.row >= rows || cell.column < 0 || cell.column >= columns)
            continue;
        table->setItem(cell.row, cell.column, prototypes.Make(cell));
        const int rowSpan = qMin(cell.rowSpan, rows - cell.row);
        const int columnSpan = qMin(cell.columnSpan, columns - cell.column);
        if (rowSpan > 1 || columnSpan > 1)
            table->setSpan(cell.row, cell.column, rowSpan, columnSpan);
    }
    table->setUpdatesEnabled(updates);
}
