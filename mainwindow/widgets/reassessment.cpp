// The reassessment window of the graph page: cutting recordings to a report window, saving
// them cut and reassessed, and the recover-mode "Reassess".
#include "mainwindow/widgets/mainwindow.h"

#include "app/cmainapp.h"
#include "presentation/graphinteraction.h"
#include "settings/settingsrules.h"
#include "loggers/files/savedfilecheck.h"
#include "loggers/recordtimes.h"
#include "loggers/models/recordmodel.h"
#include "presentation/widgets/cplot.h"
#include "presentation/widgets/ctable.h"
#include "ui_mainwindow.h"

#include <QDebug>
#include <QPointer>
#include <QProgressBar>

#include <type_traits>

namespace {
constexpr int ProgressSeconds = 10;

// The model objects of the selection, so that each record is found again after work that lets
// events run (a record closed meanwhile is skipped).
QList<QPointer<QObject>> SelectedModels(const CMainApp& app)
{
    // Indexes outside the open list are dropped, and the order of the selection is kept. Callers
    // turn each pointer back into an index with IndexOfModel and skip a negative one.
    QList<QPointer<QObject>> models;
    for (int index : app.m_selection)
        if (index >= 0 && index < app.m_loggers.size())
            models.append(RecordModel::ObjectOf(app.m_loggers.at(index)));
    return models;
}

// Both values are the header's own window indexes, not positions among the shown records;
// GraphInteraction converts between the two. A stop of 0 counts as not set.
struct Window
{
    quint16 start = 0;
    quint16 stop = 0;
};

// The header's window of a record; false for a record that takes no part (p2, no model).
bool ReadWindow(LoggerEntry& record, Window* window)
{
    // With reports whether there was a model to visit. When there was none the lambda does not
    // run, and the caller's window keeps its values.
    return RecordModel::With(record, [&](auto& model) {
        window->start = model.Pemto.ReassessmentStart();
        window->stop = model.Pemto.ReassessmentStop();
    });
}

// Runs the edit on the header in memory only; nothing reaches a file until the record is saved.
// The result tells whether the record has a header to edit.
template <class F>
bool EditWindow(LoggerEntry& record, F&& edit)
{
    return RecordModel::With(record, [&](auto& model) { edit(model.Pemto); });
}

template <class Header>
void SetWindowEnable(Header& header, bool on)
{
    using Block = std::decay_t<Header>;
    // Only the reassessment bit may change, so the word is read, altered and written back. For a
    // word of 0xFFFFFFFF, switching on leaves just that bit and switching off leaves 0; without
    // the reset every other flag would read as set.
    quint32 status2 = header.Status2();
    // A status word never written reads all ones; it starts empty once the window is set.
    if (status2 == 0xFFFFFFFFu)
        status2 = 0;
    if (on)
        status2 |= Block::kStatus2Reassessment;
    else
        status2 &= ~quint32(Block::kStatus2Reassessment);
    header.SetStatus2(status2);
}

} // namespace

// Reads the record again from its file, replacing what is in memory. With whole set the full
// recording is decoded; without it model.Reassessment then applies the report window. False means
// no path, an unreadable file, bytes that TakeFile refused, or a record without a model.
bool MainWindow::ReloadRecord(LoggerEntry& record, bool whole)
{
    const QString path = record.m_filePath;
    if (path.isEmpty())
        return false;
    QByteArray bytes;
    QString error;
    if (!SavedFile::ReadWhole(path, &bytes, &error)) {
        qDebug() << "ReloadRecord:" << path << error;
        return false;
    }
    // Kept apart from the result of With, which is true for any record with a model, even when
    // TakeFile has refused the bytes.
    bool loaded = false;
    RecordModel::With(record, [&](auto& model) {
        // Read from a file now, as every file is opened: never reloaded from a drive again.
        if (!RecordModel::TakeFile(model, record, path, bytes, whole))
            return;
        RecordModel::DecodeFilled(model, record, whole);
        if (!whole)
            model.Reassessment(record);
        loaded = true;
    });
    return loaded;
}

// Entering the mode reloads each selected record whole, so that a window can be chosen over the
// full recording; unchecking the action hands over to ReassessmentLeave.
void MainWindow::on_m_actionReassessment_triggered()
{
    if (!ui->m_actionReassessment->isChecked()) {
        ReassessmentLeave();
        return;
    }
    const QList<QPointer<QObject>> models = SelectedModels(*m_app);
    for (const QPointer<QObject>& model : models) {
        const int index = IndexOfModel(model);
        if (index < 0)
            continue;
        // With several records selected the current index moves along, because the refresh calls
        // below work on the current record. A single selection leaves it alone.
        if (models.size() > 1)
            m_app->m_currentIndex = index;
        if (!ReloadRecord(m_app->m_loggers[index], true))
            continue;
        UpdateWindow();
        RefreshDataTable(m_app->m_currentIndex, false);
        ShowSelection(m_app->m_selection, true);
    }
    ui->m_tabWidget->setCurrentWidget(ui->m_graph);
}

// Cuts the current record only, by reloading it with its window applied. The Update Data loop
// therefore makes each record current before calling this. ReadWindow serves here as the test for
// a record with a header.
void MainWindow::ReassessmentLeave()
{
    LoggerEntry* record = CurrentRecord();
    Window window;
    if (!record || !ReadWindow(*record, &window))
        return;
    ReloadRecord(*record, false);
    UpdateWindow();
    m_table->PrepareTable(ui->m_tableWidgetTable, m_app->m_selection);
    m_table->FillTable(ui->m_tableWidgetTable, m_app->m_selection);
    ShowSelection(m_app->m_selection, true);
}

void MainWindow::SetReassessmentStart()
{
    SetReassessmentIndex(false);
}

void MainWindow::SetReassessmentStop()
{
    SetReassessmentIndex(true);
}

// Sets one end of the window from the last mouse position, for each selected record. The pixel
// gives a shown index, which dates the edit field; the header takes the same place converted to
// its own index.
void MainWindow::SetReassessmentIndex(bool stop)
{
    if (!CurrentRecord() || !m_plot)
        return;
    const bool common = m_app->m_settings.dataStatus & SettingsRules::DataSyncFirstRecord;
    const QList<QPointer<QObject>> models = SelectedModels(*m_app);
    for (const QPointer<QObject>& model : models) {
        const int index = IndexOfModel(model);
        if (index < 0 || !m_plot)
            continue;
        if (models.size() > 1)
            m_app->m_currentIndex = index;
        LoggerEntry& record = m_app->m_loggers[index];
        const int at = m_plot->PixelToRecordIndex(m_lastMousePos.x(), ui->m_widgetGraph, record, common);
        const QDateTime time = RecordTimes::OfRecordIndex(record, at);
        const quint16 windowIndex = GraphInteraction::WindowIndexOfShown(record, at);
        const bool handled = EditWindow(record, [&](auto& header) {
            SetWindowEnable(header, true);
            if (stop)
                header.SetReassessmentStop(windowIndex);
            else
                header.SetReassessmentStart(windowIndex);
        });
        if (!handled)
            continue;
        ShowSelection(m_app->m_selection, false);
        // setDateTime emits dateTimeChanged, whose slot would write this record's time into every
        // selected record; m_filling makes that slot return at once. The earlier value is put back
        // instead of false, so a fill already under way stays marked.
        const bool filling = m_filling;
        m_filling = true;
        (stop ? ui->m_dateTimeEditReassessmentStop : ui->m_dateTimeEditReassessmentStart)->setDateTime(time);
        (stop ? ui->m_checkBoxReassessmentStop : ui->m_checkBoxReassessmentStart)->setChecked(true);
        m_filling = filling;
    }
    UpdateWindow();
}

void MainWindow::on_m_checkBoxReassessmentStart_clicked()
{
    ReassessmentBoxClicked(false);
}

void MainWindow::on_m_checkBoxReassessmentStop_clicked()
{
    ReassessmentBoxClicked(true);
}

// Runs on a user's click and is also called directly by Update Data. Checking a box shows the time
// of that window end; unchecking it writes 0 to the header and shows the recording's own first or
// last time.
void MainWindow::ReassessmentBoxClicked(bool stop)
{
    if (m_filling || !CurrentRecord())
        return;
    QCheckBox* box = stop ? ui->m_checkBoxReassessmentStop : ui->m_checkBoxReassessmentStart;
    QDateTimeEdit* edit = stop ? ui->m_dateTimeEditReassessmentStop : ui->m_dateTimeEditReassessmentStart;
    const bool checked = box->isChecked();
    edit->setEnabled(checked);
    const QList<QPointer<QObject>> models = SelectedModels(*m_app);
    for (const QPointer<QObject>& model : models) {
        int index = IndexOfModel(model);
        if (index < 0)
            continue;
        if (models.size() > 1)
            m_app->m_currentIndex = index;
        LoggerEntry& record = m_app->m_loggers[index];
        Window window;
        if (!ReadWindow(record, &window))
            continue;
        const quint16 last = GraphInteraction::LastRecordIndex(record.m_recordCount, record.m_channelCount);
        if (checked) {
            // A stop not yet set becomes the last record. It is written here because the edit
            // signals only a changed time: if it already shows that time, its slot does not run.
            if (stop && window.stop == 0) {
                window.stop = GraphInteraction::WindowIndexOfShown(record, last);
                EditWindow(record, [&](auto& header) { header.SetReassessmentStop(window.stop); });
            }
            // The edit's own slot takes the time into the header.
            const qint64 shown = qMin<qint64>(GraphInteraction::ShownIndexOfWindow(record, stop ? window.stop : window.start), last);
            edit->setDateTime(RecordTimes::OfRecordIndex(record, shown));
        } else {
            EditWindow(record, [&](auto& header) {
                if (stop)
                    header.SetReassessmentStop(0);
                else
                    header.SetReassessmentStart(0);
            });
            // The box is already unchecked, so ReassessmentTimeChanged skips this change and the 0
            // in the header stays.
            edit->setDateTime(RecordTimes::OfRecordIndex(record, stop ? last : 0));
            ShowSelection(m_app->m_selection, false);
        }
        // Setting the edit can run its slot and redraw the selection, so the record is looked up
        // again before its header is touched.
        index = IndexOfModel(model);
        if (index < 0)
            continue;
        // The window stays enabled while at least one end is set; only with both boxes clear does
        // the flag go off.
        const bool either = ui->m_checkBoxReassessmentStart->isChecked() || ui->m_checkBoxReassessmentStop->isChecked();
        EditWindow(m_app->m_loggers[index], [&](auto& header) { SetWindowEnable(header, either); });
    }
}

void MainWindow::on_m_dateTimeEditReassessmentStart_dateTimeChanged(const QDateTime& dateTime)
{
    ReassessmentTimeChanged(false, dateTime);
}

void MainWindow::on_m_dateTimeEditReassessmentStop_dateTimeChanged(const QDateTime& dateTime)
{
    ReassessmentTimeChanged(true, dateTime);
}

// Carries a time typed into an edit to the header of every selected record, while the matching box
// is checked. The enable flag is left to ReassessmentBoxClicked and SetReassessmentIndex.
void MainWindow::ReassessmentTimeChanged(bool stop, const QDateTime& time)
{
    if (m_filling || !CurrentRecord())
        return;
    const QCheckBox* box = stop ? ui->m_checkBoxReassessmentStop : ui->m_checkBoxReassessmentStart;
    const QList<QPointer<QObject>> models = SelectedModels(*m_app);
    for (const QPointer<QObject>& model : models) {
        const int index = IndexOfModel(model);
        if (index < 0 || !box->isChecked())
            continue;
        if (models.size() > 1)
            m_app->m_currentIndex = index;
        LoggerEntry& record = m_app->m_loggers[index];
        // The time is measured from each record's own start: with a start at 10:00:00, 10:05:00
        // gives 300 seconds and 09:55:00 gives -300. Spacing and last index go along for the
        // conversion, so one time can mean different indexes in different records.
        const quint16 last = GraphInteraction::LastRecordIndex(record.m_recordCount, record.m_channelCount);
        const quint16 at = GraphInteraction::WindowIndexOfShown(
            record, GraphInteraction::SecondsToWindowIndex(record.m_startTime.secsTo(time),
                                                           quint32(RecordTimes::Spacing(record)), last));
        const bool handled = EditWindow(record, [&](auto& header) {
            if (stop)
                header.SetReassessmentStop(at);
            else
                header.SetReassessmentStart(at);
        });
        if (handled)
            ShowSelection(m_app->m_selection, false);
    }
}

// For each selected record: save a copy, point the record at it, reload it cut to the window, then
// write the cut record over the copy. The index is looked up again after each step that may let
// events run.
void MainWindow::on_m_pushButtonReassessmentUpdateData_clicked()
{
    // Saving lets events run: a second click meanwhile would save the same records again.
    if (m_reassessing || !CurrentRecord() || !RequireRight(UserRights::Operation::Save, QStringLiteral("Save and Update Data")))
        return;
    m_reassessing = true;
    SetProgress(0, 0);
    const QList<QPointer<QObject>> models = SelectedModels(*m_app);
    const int count = int(models.size());
    const auto showCount = [this, count](int k) {
        ShowOnProgressBar(tr("Reassessment: %1/%2").arg(k).arg(count));
    };
    int k = 0;
    for (const QPointer<QObject>& model : models) {
        showCount(k);
        int index = IndexOfModel(model);
        if (index >= 0) {
            // The boxes tested below and SaveCurrentRecord both refer to the current record, so
            // the window has to show this one first.
            if (count > 1) {
                m_app->m_currentIndex = index;
                UpdateWindow();
            }
            // Only a start: the window ends at the last record.
            if (ui->m_checkBoxReassessmentStart->isChecked() && !ui->m_checkBoxReassessmentStop->isChecked()) {
                // setChecked does not emit clicked, so the handler is called by hand to set the
                // stop in the header.
                ui->m_checkBoxReassessmentStop->setChecked(true);
                ReassessmentBoxClicked(true);
            }
            // ReassessmentBoxClicked moves the current index along the selection and leaves it on
            // the last record; it is put back before the save.
            index = IndexOfModel(model);
            if (index >= 0)
                m_app->m_currentIndex = index;
            // A record whose copy was not written is not reloaded from a path that holds nothing.
            const QString path = index >= 0 ? SaveCurrentRecord() : QString();
            index = IndexOfModel(model);
            if (!path.isEmpty() && index >= 0) {
                LoggerEntry& record = m_app->m_loggers[index];
                // ReloadRecord reads from m_filePath, so the new path must be in place before
                // ReassessmentLeave runs.
                record.m_filePath = path;
                RecordModel::With(record, [&](auto& m) { m.m_savedFilePath = path; });
                m_app->m_currentIndex = index;
                // setChecked does not emit triggered, hence the direct call that follows.
                ui->m_actionReassessment->setChecked(false);
                ReassessmentLeave();
                index = IndexOfModel(model);
                if (index >= 0) {
                    LoggerEntry& cut = m_app->m_loggers[index];
                    // The tab goes in only where the user may edit it.
                    if (ConfigurePageLockNow() == ConfigureRules::PageLock::None)
                        StoreTab(cut);
                    // The reassessed copy replaces the one just saved: a failure is said, with why.
                    QString reason;
                    // The second write needs its own entry in the trail. If that is refused, the
                    // file keeps the first copy while the window shows the cut record.
                    const bool audited = AuditSave(path);
                    index = IndexOfModel(model);
                    if (audited && index >= 0) {
                        if (RecordModel::SaveCopy(m_app->m_loggers[index], path, &reason))
                            ReportSaved(path);
                        else
                            ReportSaveFailed(path, reason);
                    }
                }
            }
        }
        // Skipped records count too, so the bar still ends at 100: three records give 33, 66 and
        // 100. An empty selection never reaches the division.
        ++k;
        SetProgress(100 * k / count, ProgressSeconds);
    }
    showCount(k);
    m_reassessing = false;
}

void MainWindow::on_m_pushButtonReassessmentApplyToAll_clicked()
{
    LoggerEntry* current = CurrentRecord();
    if (!current || m_reassessing)
        return;
    // Read before the selection changes, as the current record may be another one afterwards.
    Window window;
    ReadWindow(*current, &window);
    // Every open record becomes part of the selection.
    ui->m_treeWidgetLogger->selectAll();
    TreeSelectionChanged();
    for (int index : std::as_const(m_app->m_selection)) {
        if (index < 0 || index >= m_app->m_loggers.size())
            continue;
        // Each record gets the same window indexes, not the same times.
        EditWindow(m_app->m_loggers[index], [&](auto& header) {
            header.SetReassessmentStart(window.start);
            header.SetReassessmentStop(window.stop);
            SetWindowEnable(header, true);
        });
    }
    on_m_pushButtonReassessmentUpdateData_clicked();
}

// setChecked does not emit triggered, so ReassessmentLeave does not run: the records stay as
// loaded and their headers keep the window.
void MainWindow::on_m_pushButtonReassessmentOK_clicked()
{
    // Leaves the mode without reloading anything.
    ui->m_actionReassessment->setChecked(false);
    UpdateWindow();
}

void MainWindow::on_m_pushButtonRecoverModeReassess_clicked()
{
    LoggerEntry* record = CurrentRecord();
    if (!record)
        return;
    Ui2Logger();
    record = CurrentRecord();
    if (!record)
        return;
    // FillLoggerEntry refills the entry from the model; the path and model code are kept aside and
    // put back so that they survive it.
    const QString path = record->m_filePath;
    const quint16 code = record->m_modelCode;
    RecordModel::With(*record, [&](auto& model) {
        model.FillLoggerEntry(*record);
        record->m_filePath = path;
        record->m_modelCode = code;
    });
    // From here on the entry counts as a file record, so Save As gives it the new path.
    record->m_connected = false;
}
