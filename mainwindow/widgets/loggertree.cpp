// The dock "Data Loggers / Files": the logger tree with its channel rows, and the status view
// of the current record.
#include "mainwindow/widgets/mainwindow.h"

#include "app/cmainapp.h"
#include "mainwindow/loggerstate.h"
#include "loggers/models/cloggermodel.h"
#include "loggers/operations/loggerview.h"
#include "presentation/widgets/ctable.h"
#include "ui_mainwindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmapCache>
#include <QSignalBlocker>

namespace {
// Fills the logger tree from the open records, turns the user's selection there into the
// application's selection, and shows the current record's state. UpdateLoggerTree refills the rows
// with signals blocked, then picks a row; the selection signal leads to TreeSelectionChanged,
// which sets the shared indexes and calls ShowSelection. Top-level row i stands for m_loggers[i]
// throughout, so both must keep the same order. m_filling and m_treeRefreshing stop the code's own
// changes from being taken for the user's, or from rebuilding the tree in the middle of a
// selection.
constexpr int TreeColumns = 7;
// Widths for the first three columns only; the loop stops at the array's end, and the other four
// keep the widths they have.
constexpr int TreeColumnWidths[] = { 106, 80, 80 };

// A state's strip is drawn once: a tree of many records shows few different states.
QPixmap LedStrip(quint8 state)
{
    const QString key = QStringLiteral("pemtoLedStrip%1").arg(state);
    QPixmap strip;
    if (!QPixmapCache::find(key, &strip)) {
        // 75 by 15 is the box to fit into: the aspect ratio is kept, so one side may come out
        // smaller.
        strip = CMainApp::LedStatusPixmap(state).scaled(75, 15, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, strip);
    }
    return strip;
}

QPixmap LedColumn(quint8 state, bool allOff)
{
    return CMainApp::LedStatusPixmapVertical(state, allOff).scaled(15, 75, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void FillRow(QTreeWidgetItem* item, const LoggerView::Row& row)
{
    item->setText(0, row.text0);
    item->setText(1, row.text1);
    // A negative ledColumn marks a row without a strip.
    if (row.ledColumn >= 0)
        item->setData(row.ledColumn, Qt::DecorationRole, LedStrip(row.ledState));
    // Qt draws a check box as soon as an item has a check state, so rows that cannot be checked
    // must not get one, not even Unchecked.
    if (row.checkable)
        item->setCheckState(0, row.checked ? Qt::Checked : Qt::Unchecked);
}
} // namespace

// select is the record's row to pick after the refill, or -1 for none.
void MainWindow::UpdateLoggerTree(int select)
{
    // TreeSelectionChanged is still at work on these items; clearing the tree now would delete
    // them under it.
    if (m_treeRefreshing)
        return;
    QTreeWidget* tree = ui->m_treeWidgetLogger;
    {
        // Emptying and refilling is no choice of the user: the selection is set below.
        const QSignalBlocker blocker(tree);
        tree->clear();
        tree->setColumnCount(TreeColumns);
        for (int column = 0; column < int(std::size(TreeColumnWidths)); ++column)
            tree->setColumnWidth(column, TreeColumnWidths[column]);
        const bool wynMode = m_app->m_settings.modeWYNEnable != 0;
        // The loop runs over its own copy, which costs little because QList shares its data until
        // one side changes.
        const QList<LoggerEntry> records = m_app->m_loggers;
        for (const LoggerEntry& record : records) {
            const LoggerView::Item view = LoggerView::TreeItem(record, wynMode);
            auto* item = new QTreeWidgetItem(tree);
            FillRow(item, view.row);
            for (const LoggerView::Row& row : view.children) {
                auto* child = new QTreeWidgetItem(item);
                if (row.checkable)
                    child->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                FillRow(child, row);
            }
        }
    }
    // The signal blocker is gone by now, so setCurrentItem reaches TreeSelectionChanged and the
    // record gets shown. A selection of several records is not replaced by a single row.
    if (select != -1 && m_app->m_selection.size() <= 1) {
        const int row = IsCalReportEnabled() ? 0 : select;
        // A row beyond the end gives null, and nothing is picked.
        if (QTreeWidgetItem* item = tree->topLevelItem(row))
            tree->setCurrentItem(item);
    }
    if (select == -1) {
        ui->m_pushButtonCalSet->setChecked(false);
        m_shownTableIndex = -1;
        m_shownTableCount = -1;
    }
}

// Works out the selection afresh from the tree. With row 0 and the second child of row 2 selected,
// m_selection becomes 0 and 2, m_currentIndex 2 and m_childIndex 1: the last record and the last
// child win.
void MainWindow::TreeSelectionChanged()
{
    QTreeWidget* tree = ui->m_treeWidgetLogger;
    m_app->m_childIndex = -1;
    m_app->m_currentIndex = -1;
    m_app->m_selection.clear();
    int last = -1;
    // The tree and the record list can differ in length for a moment; only rows that have a record
    // are read.
    const int rows = std::min(tree->topLevelItemCount(), int(m_app->m_loggers.size()));
    for (int i = 0; i < rows; ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        // A record whose row and a child row are both selected is shown once.
        bool entered = false;
        if (item->isSelected()) {
            m_app->m_selection << i;
            entered = true;
            last = i;
        }
        for (int j = 0; j < item->childCount(); ++j) {
            if (!item->child(j)->isSelected())
                continue;
            m_app->m_childIndex = j;
            if (!entered)
                m_app->m_selection << i;
            entered = true;
            last = i;
        }
    }
    m_app->m_currentIndex = last;

    if (m_app->m_selection.isEmpty()) {
        // While m_filling is set, the tree's slots ignore signals; the rollback restores the
        // earlier value at the end of this branch.
        const QScopedValueRollback<bool> filling(m_filling, true);
        ui->m_groupBoxConfGeneral->setEnabled(false);
        ui->m_groupBoxConfAlarm->setEnabled(false);
        ui->m_gridLayoutConfigurationLedLcd->setEnabled(false);
        ui->m_widgetGraph->setEnabled(false);
        ui->m_tableWidgetTable->setEnabled(false);
        ForgetConfigurationOfOtherRecord(nullptr);
    } else {
        // Holds off UpdateLoggerTree until the graph, the table and the window are done.
        m_treeRefreshing = true;
        ShowSelection(m_app->m_selection, true);
        // The graph may have run events: the current record is read again.
        if (m_app->m_currentIndex == -1) {
            ui->m_tableWidgetTable->clear();
            ui->m_tableWidgetTable->setColumnCount(0);
            ui->m_tableWidgetTable->setRowCount(0);
        } else if (m_app->m_childIndex != -1 || ui->m_tabWidget->currentWidget() == ui->m_table) {
            m_table->PrepareTable(ui->m_tableWidgetTable, m_app->m_selection);
            m_table->FillTable(ui->m_tableWidgetTable, m_app->m_selection);
        }
        // Gives the keyboard back to the tree, so the arrow keys go on from row to row.
        tree->setFocus();
        ui->m_widgetGraph->setEnabled(true);
        ui->m_tableWidgetTable->setEnabled(true);
        UpdateWindow();
        m_treeRefreshing = false;
    }
}

// Has three outcomes: with no records open the view is blanked, with records but no current one
// the earlier texts stay, and with a current record everything is set from it. The icon is reset
// first in all three.
void MainWindow::UpdateLoggerStatus()
{
    QLabel* icon = ui->m_labelStatusIcon;
    icon->clear();
    icon->setFrameShape(QFrame::NoFrame);
    icon->setStyleSheet(QString());
    icon->setText(QString());
    icon->setScaledContents(true);

    const LoggerEntry* record = CurrentRecord();
    if (m_app->m_loggers.isEmpty()) {
        ui->m_labelStatusInfo->clear();
        ui->m_labelStatusAlarm->clear();
        for (QWidget* label : { ui->m_labelStatusT, ui->m_labelStatusH, ui->m_labelStatusAlarmT, ui->m_labelStatusAlarmH })
            label->setEnabled(false);
        ui->m_labelStatusAlarmT->setPixmap(LedColumn(0, true));
        ui->m_labelStatusAlarmH->setPixmap(LedColumn(0, true));
        ui->m_pushButtonStartStopLogger->hide();
        ui->m_labelStatusCurrentT->clear();
        ui->m_labelStatusCurrentH->clear();
        return;
    }
    // Undoes the disabling from an empty list or a one-channel record, before the channel count is
    // looked at again below.
    for (QWidget* label : { ui->m_labelStatusT, ui->m_labelStatusH, ui->m_labelStatusAlarmT, ui->m_labelStatusAlarmH })
        label->setEnabled(true);
    // Records open but none selected: the state of the last shown record stays.
    if (!record)
        return;

    const quint32 status = record->m_optionBits;
    icon->setStyleSheet(LoggerState::PictureStyleSheet(status));
    ui->m_labelStatusInfo->setText(LoggerState::Text(status, record->m_connected));

    const quint16 first = LoggerView::FirstAlarmWord(*record);
    const quint16 second = LoggerView::SecondAlarmWord(*record);
    // The channel count goes along with both alarm words, so the verdict can depend on how many
    // channels the record has.
    if (LoggerState::InAlarm(first, second, record->m_channelCount)) {
        ui->m_labelStatusAlarm->setText(tr("ALARM"));
        ui->m_labelStatusAlarm->setStyleSheet(QStringLiteral("color: red"));
    } else {
        ui->m_labelStatusAlarm->setText(tr("OK"));
        ui->m_labelStatusAlarm->setStyleSheet(QStringLiteral("color: green"));
    }

    // The button follows the state even while its page is not shown, so switching to the
    // Configure page never shows the previous logger's action.
    const LoggerState::StartStop action = LoggerState::StartStopOf(status);
    ui->m_pushButtonStartStopLogger->setVisible(action != LoggerState::StartStop::None);
    if (action != LoggerState::StartStop::None) {
        ui->m_pushButtonStartStopLogger->setText(LoggerState::StartStopText(action));
        ui->m_pushButtonStartStopLogger->setIcon(QIcon(LoggerState::StartStopIcon(action)));
    }

    // The LED state is the upper byte of the 16-bit alarm word: shifting 0x2A01 right by 8 gives
    // 0x2A.
    ui->m_labelStatusAlarmT->setPixmap(LedColumn(quint8(first >> 8), false));
    // With a single channel there is no second reading: its labels are greyed and the column is
    // drawn with all LEDs off, so nothing of the previous record remains there.
    if (record->m_channelCount < 2) {
        ui->m_labelStatusH->setEnabled(false);
        ui->m_labelStatusAlarmH->setEnabled(false);
        ui->m_labelStatusAlarmH->setPixmap(LedColumn(0, true));
    } else {
        ui->m_labelStatusAlarmH->setPixmap(LedColumn(quint8(second >> 8), false));
    }

    // Readings the logger has not delivered leave the labels as they were.
    if (!record->m_connected)
        return;
    const QString temperature = LoggerView::CurrentTemperatureText(*record);
    const QString humidity = LoggerView::CurrentHumidityText(*record);
    if (!temperature.isEmpty())
        ui->m_labelStatusCurrentT->setText(temperature);
    if (!humidity.isEmpty())
        ui->m_labelStatusCurrentH->setText(humidity);
}

void MainWindow::RefreshLoggerStatus()
{
    LoggerEntry* record = CurrentRecord();
    if (!record)
        return;
    // The logger answers in its command file with its current reading; a model whose logger
    // leaves no answer there has nothing to refresh.
    CLoggerModel* model = CLoggerModel::Of(*record);
    // The model is tested before it is asked. Without an answer the view stays as it is.
    if (!model || model->ReadCommandAnswer() == CLoggerModel::CommandAnswer::None)
        return;
    UpdateLoggerStatus();
}

void MainWindow::on_m_treeWidgetLogger_itemSelectionChanged()
{
    if (!m_filling && !m_app->m_loggers.isEmpty())
        TreeSelectionChanged();
}

// The clicked item is not used: the check boxes of all rows are read again and carried into the
// records. Only column 0 holds check boxes.
void MainWindow::on_m_treeWidgetLogger_itemClicked(QTreeWidgetItem*, int column)
{
    if (m_filling || column != 0)
        return;
    QTreeWidget* tree = ui->m_treeWidgetLogger;
    const int rows = std::min(tree->topLevelItemCount(), int(m_app->m_loggers.size()));
    for (int i = 0; i < rows; ++i) {
        LoggerEntry& record = m_app->m_loggers[i];
        QTreeWidgetItem* item = tree->topLevelItem(i);
        const bool exclusive = LoggerView::IsHighTemperature(record);
        // Limits the rows to the fixed size of m_channelPresent, so a record with more child rows
        // cannot write past the array.
        const int children = std::min(item->childCount(), int(std::size(record.m_channelPresent)));
        for (int j = 0; j < children; ++j) {
            QTreeWidgetItem* child = item->child(j);
            if (!(child->flags() & Qt::ItemIsUserCheckable))
                continue;
            const bool checked = child->checkState(0) == Qt::Checked;
            if (exclusive) {
                // The two sensors are shown one at a time; unchecking a row changes nothing.
                if (!checked || record.m_channelPresent[j])
                    continue;
                const QScopedValueRollback<bool> filling(m_filling, true);
                const int other = j == 0 ? 1 : 0;
                record.m_channelPresent[j] = true;
                record.m_channelPresent[other] = false;
                if (QTreeWidgetItem* otherRow = item->child(other))
                    otherRow->setCheckState(0, Qt::Unchecked);
            } else if (!ui->m_checkBoxConfWYNEnable->isChecked()) {
                record.m_channelPresent[j] = checked;
            }
        }
    }
    // Runs for every click in column 0, changed tick or not, and fits the ranges again.
    ShowSelection(m_app->m_selection, true);
}

QList<QAction*> MainWindow::TreeContextActions() const
{
    QList<QAction*> actions { ui->m_actionCloseCurrentFile, ui->m_actionCloseAllFiles, ui->m_actionCalibrationReport,
                              ui->m_actionGetCalibrationFromCloud, ui->m_actionOpenCalibrationFile };
    // Batch exports need at least two selected records.
    if (m_app->m_selection.size() > 1)
        actions << ui->m_actionExportBatchText << ui->m_actionExportBatchExcel << ui->m_actionExportBatchPdf;
    return actions;
}

void MainWindow::on_m_treeWidgetLogger_pressed(const QModelIndex&)
{
    // Compares the whole button state, so the menu opens only when the right button alone is down.
    if (QGuiApplication::mouseButtons() != Qt::RightButton)
        return;
    QMenu menu(ui->m_treeWidgetLogger);
    // addActions does not take ownership: the window's actions outlive this local menu, which exec
    // keeps open until a choice is made.
    menu.addActions(TreeContextActions());
    menu.exec(QCursor::pos());
}

// Without a current record the first call does nothing, but the reload is still asked for.
void MainWindow::on_m_pushButtonRefreshPMD_clicked()
{
    RefreshLoggerStatus();
    m_app->ReloadLogger();
}
