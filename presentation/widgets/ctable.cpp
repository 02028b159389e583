#include "presentation/widgets/ctable.h"

#include "base/temperatureunit.h"
#include "app/cmainapp.h"
#include "presentation/reporttable.h"
#include "presentation/valueformat.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStringTokenizer>
#include <QStyle>
#include <QTableWidget>

#include <memory>

namespace {

// The statistics table's greatest height; more rows scroll.
constexpr int kStatisticsTableHeight = 128;

// A report cell: its text is its own, its look (alignment, font, colours) is shared with every
// cell that looks the same, so a styled cell costs the widget what a plain one does. A role set
// on the cell itself still wins over the shared look.
class ReportItem : public QTableWidgetItem
{
public:
    struct Look
    {
        QVariant alignment;
        QVariant font;
        QVariant foreground;
        QVariant background;
    };

    // The text is kept in the item itself rather than in the item's role list, which would
    // cost every cell a further allocation.
    ReportItem(const QString& text, std::shared_ptr<const Look> look)
        : m_text(text)
        , m_look(std::move(look))
    {
    }

    QVariant data(int role) const override
    {
        QVariant own = QTableWidgetItem::data(role);
        if (own.isValid())
            return own;
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return m_text;
        case Qt::TextAlignmentRole: return m_look->alignment;
        case Qt::FontRole: return m_look->font;
        case Qt::ForegroundRole: return m_look->foreground;
        case Qt::BackgroundRole: return m_look->background;
        default: return own;
        }
    }

    QTableWidgetItem* clone() const override { return new ReportItem(*this); }

private:
    QString m_text;
    std::shared_ptr<const Look> m_look;
};

// The looks of one section, made once each.
class ItemLooks
{
public:
    QTableWidgetItem* Make(const ReportSheet::Cell& cell)
    {
        std::shared_ptr<const ReportItem::Look> look;
        for (int i = 0; i < m_cells.size() && !look; ++i)
            if (SameLook(m_cells.at(i), cell))
                look = m_looks.at(i);
        if (!look) {
            auto made = std::make_shared<ReportItem::Look>();
            made->alignment = cell.alignment;
            if (cell.font != ReportSheet::TableFont)
                made->font = ReportSheet::SheetFont(cell.font);
            if (cell.foreground.isValid())
                made->foreground = QBrush(cell.foreground);
            if (cell.background.isValid())
                made->background = QBrush(cell.background);
            look = made;
            m_cells.append(cell);
            m_looks.append(look);
        }
        return new ReportItem(cell.text, std::move(look));
    }

private:
    static bool SameLook(const ReportSheet::Cell& a, const ReportSheet::Cell& b)
    {
        return a.font == b.font && a.alignment == b.alignment && a.foreground == b.foreground
            && a.background == b.background;
    }

    QList<ReportSheet::Cell> m_cells;
    QList<std::shared_ptr<const ReportItem::Look>> m_looks;
};

// Writes sections into the table widget: the section's row count, the table font and row
// height, then every cell with its span, with the widget's updates off until it is done.
class SheetWriter
{
public:
    explicit SheetWriter(QTableWidget* table)
        : m_table(table)
        , m_updates(table->updatesEnabled())
    {
        m_table->setUpdatesEnabled(false);
    }
    // The view hears of the written rows once, rather than once per cell.
    ~SheetWriter()
    {
        QAbstractItemModel* model = m_table->model();
        if (m_blocked) {
            model->blockSignals(m_signalsWereBlocked);
            if (m_lastRow >= 0 && m_columns > 0)
                emit model->dataChanged(model->index(m_firstRow, 0), model->index(m_lastRow, m_columns - 1));
        }
        m_table->setUpdatesEnabled(m_updates);
    }
    SheetWriter(const SheetWriter&) = delete;
    SheetWriter& operator=(const SheetWriter&) = delete;

    void Begin(const ReportSheet& sheet)
    {
        m_table->setFont(ReportSheet::SheetFont(ReportSheet::TableFont));
        m_table->verticalHeader()->setDefaultSectionSize(18);
        m_table->setRowCount(sheet.rowCount);
        m_rows = m_table->rowCount();
        m_columns = m_table->columnCount();
        // Row count and spans reach the view as they change; the cells' own signals wait.
        if (!m_blocked) {
            m_signalsWereBlocked = m_table->model()->blockSignals(true);
            m_blocked = true;
        }
        for (const ReportSheet::Cell& cell : sheet.cells)
            Put(cell);
    }

    void Put(const ReportSheet::Cell& cell)
    {
        // The widget would keep an item placed outside its grid without owning it.
        if (cell.row < 0 || cell.row >= m_rows || cell.column < 0 || cell.column >= m_columns)
            return;
        QTableWidgetItem* item = m_looks.Make(cell);
        if (cell.led >= 0)
            item->setData(Qt::DecorationRole, CMainApp::LedStatusPixmap(cell.led).scaled(
                                                  75, 15, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_table->setItem(cell.row, cell.column, item);
        m_firstRow = m_lastRow < 0 ? cell.row : qMin(m_firstRow, cell.row);
        m_lastRow = qMax(m_lastRow, cell.row);
        const int rowSpan = qMin(cell.rowSpan, m_rows - cell.row);
        const int columnSpan = qMin(cell.columnSpan, m_columns - cell.column);
        if (rowSpan > 1 || columnSpan > 1)
            m_table->setSpan(cell.row, cell.column, rowSpan, columnSpan);
    }

private:
    QTableWidget* m_table;
    bool m_updates;
    int m_rows = 0;
    int m_columns = 0;
    int m_firstRow = 0;
    int m_lastRow = -1;
    bool m_blocked = false;
    bool m_signalsWereBlocked = false;
    ItemLooks m_looks;
};

// Columns grow, never shrink, until each header text and each text of the first rows has its
// room, a spanned cell across its columns (the last of them takes what is missing): a
// translation longer than the English text is shown whole rather than cut off.
void FitColumnsToTexts(QTableWidget* table, int rows)
{
    const QStyle* style = table->style();
    // The delegate's text margins, and the grid line that each cell gives up.
    const int cellMargin = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1)
        + (table->showGrid() ? 1 : 0);
    const QHeaderView* header = table->horizontalHeader();
    const int headerMargin = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const auto grow = [table](int column, int width) {
        if (table->columnWidth(column) < width)
            table->setColumnWidth(column, width);
    };
    const auto textWidth = [](const QFontMetrics& fm, const QString& text) {
        int width = 0;
        for (const QStringView line : QStringTokenizer(text, u'\n'))
            width = qMax(width, fm.size(Qt::TextSingleLine, line.toString()).width());
        return width;
    };
    for (int c = 0; c < table->columnCount(); ++c) {
        if (const QTableWidgetItem* item = table->horizontalHeaderItem(c))
            grow(c, textWidth(header->fontMetrics(), item->text()) + headerMargin);
    }
    struct Spanned
    {
        int column;
        int span;
        int width;
    };
    QList<Spanned> spanned;
    const QFont tableFont = table->font();
    for (int r = 0; r < qMin(rows, table->rowCount()); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem* item = table->item(r, c);
            if (!item || item->text().isEmpty())
                continue;
            const QVariant font = item->data(Qt::FontRole);
            const int width = textWidth(QFontMetrics(font.isValid() ? font.value<QFont>() : tableFont), item->text())
                + cellMargin;
            const int span = table->columnSpan(r, c);
            if (span > 1)
                spanned.append({ c, span, width });
            else
                grow(c, width);
        }
    }
    for (const Spanned& s : spanned) {
        const int last = qMin(s.column + s.span, table->columnCount()) - 1;
        int total = 0;
        for (int c = s.column; c <= last; ++c)
            total += table->columnWidth(c);
        if (total < s.width)
            table->setColumnWidth(last, table->columnWidth(last) + s.width - total);
    }
}

} // namespace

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
    return TemperatureUnit::Shown(celsius, m_settings->modeCelsius);
}

QString CTable::Sec2DurationText(qint32 seconds, qint32 factor)
{
    return ReportTable::Sec2DurationText(seconds, factor);
}

QString CTable::Sec2TripDurationText(qint64 seconds)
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
    // The data section's own title too; its value rows are numbers of a fixed width.
    FitColumnsToTexts(table, row + 1);
}

int CTable::AddConfigSection(QTableWidget* table, const QList<int>& selection, int startRow)
{
    const ReportTable report(*m_settings, *m_loggers, selection);
    m_configEntries = report.ConfigEntries();
    const ReportSheet sheet = report.ConfigSheet(m_configEntries, startRow);
    if (report.IsEmpty() || !table)
        return startRow;
    SheetWriter(table).Begin(sheet);
    return sheet.nextRow;
}

int CTable::AddAlarmSection(QTableWidget* table, const QList<int>& selection, int startRow)
{
    const ReportTable report(*m_settings, *m_loggers, selection);
    m_summaryEntries = report.AlarmEntries();
    if (report.IsEmpty() || !table)
        return startRow;
    const ReportSheet sheet = report.AlarmSheet(m_summaryEntries, startRow);
    SheetWriter(table).Begin(sheet);
    return sheet.nextRow;
}

int CTable::AddSummarySection(QTableWidget* table, const QList<int>& selection, int startRow)
{
    const ReportTable report(*m_settings, *m_loggers, selection);
    m_summaryEntries = report.SummaryEntries();
    if (report.IsEmpty() || !table)
        return startRow;
    const ReportSheet sheet = report.SummarySheet(m_summaryEntries, startRow);
    SheetWriter(table).Begin(sheet);
    return sheet.nextRow;
}

void CTable::FillStatisticsTable(QTableWidget* table, const QList<int>& selection)
{
    if (!table || !m_settings->showStatisticsTable)
        return;
    // With nothing to list the table is empty: it never keeps the figures of a logger that left.
    const auto empty = [table] {
        table->clear();
        table->setRowCount(0);
        table->setColumnCount(0);
    };
    if (m_loggers->isEmpty())
        return empty();
    const ReportTable report(*m_settings, *m_loggers, selection);
    if (report.IsEmpty())
        return empty();
    m_tempUnit = report.TempUnit();
    const ReportTable::StatisticsSheet sheet = report.Statistics();
    m_summaryEntries = sheet.entries;
    if (!sheet.rebuilt)
        return;
    const auto keep = [](const ReportTable::StatisticsExtremes& from, Statistics& to) {
        to.highest = from.highest;
        to.lowest = from.lowest;
        to.highestPosition = from.highestRow;
        to.lowestPosition = from.lowestRow;
        to.highestSerial = from.highestSerial;
        to.lowestSerial = from.lowestSerial;
    };
    keep(sheet.first, m_tempStatistics);
    keep(sheet.second, m_humStatistics);

    const int rows = report.LoggerCount();
    table->clear();
    table->setColumnCount(int(sheet.captions.size()));
    table->setHorizontalHeaderLabels(sheet.captions);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setRowCount(rows);
    const QFont font(QStringLiteral("Courier New"), 9, 700);
    table->setFont(font);
    table->verticalHeader()->setDefaultSectionSize(18);
    table->setHorizontalHeaderLabels(sheet.captions);

    for (int r = 0; r < rows; ++r) {
        auto* item = new QTableWidgetItem(sheet.serials.value(r));
        item->setTextAlignment(Qt::AlignCenter);
        item->setFont(font);
        table->setItem(r, 0, item);
    }
    for (const ReportSheet::Cell& cell : sheet.cells) {
        auto* item = new QTableWidgetItem(cell.text);
        item->setTextAlignment(Qt::AlignCenter);
        item->setFont(font);
        if (cell.foreground.isValid())
            item->setForeground(cell.foreground);
        table->setItem(cell.row, cell.column, item);
    }

    // Just large enough for its rows and columns within its frame, and never taller than 128
    // pixels; taller, it scrolls, and its scroll bar takes room beside the columns (the bar is
    // shown only once the table is laid out, so it is not asked whether it shows).
    const int frame = 2 * table->frameWidth();
    const int height = table->horizontalHeader()->height() + table->verticalHeader()->length() + frame;
    const int bar = height > kStatisticsTableHeight ? table->verticalScrollBar()->sizeHint().width() : 0;
    const int width = bar + table->horizontalHeader()->length() + table->verticalHeader()->width() + frame;
    table->setFixedSize(width, qMin(height, kStatisticsTableHeight));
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
    if (!table)
        return startRow;
    // The rows go into the widget as they are made: a long recording is never held as cells.
    const ReportSheet head = report.DataSheetHead(m_dataRows, startRow);
    SheetWriter writer(table);
    writer.Begin(head);
    report.DataCells(m_dataRows, startRow, [&writer](ReportSheet::Cell&& cell) { writer.Put(cell); });
    return head.nextRow;
}
