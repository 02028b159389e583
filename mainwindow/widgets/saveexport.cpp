// Saving the current record (Save, Save As), its TXT and CSV exports, and the batch exports
// of the selected records.
#include "mainwindow/widgets/mainwindow.h"

#include "base/cclock.h"
#include "base/cdialogservice.h"
#include "app/cmainapp.h"
#include "loggers/files/datafilenames.h"
#include "mainwindow/widgets/batchoutcome.h"
#include "base/programtitle.h"
#include "settings/settingsrules.h"
#include "loggers/models/recordmodel.h"
#include "base/workprogress.h"
#include "loggers/operations/recordsnapshot.h"
#include "presentation/reportexport.h"
#include "presentation/reporttable.h"
#include "presentation/widgets/ctable.h"
#include "app/cuseradmin.h"
#include "ui_mainwindow.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <memory>

namespace {
using Op = UserRights::Operation;

// The serial text and trip number of a record's loaded header; false for a record without a
// header block (p2), which nothing here saves.
bool HeaderIdentity(LoggerEntry& record, QString* serial, quint16* trip)
{
    return RecordModel::With(record, [&](auto& model) {
        *serial = model.Pemto.Serial();
        *trip = model.Pemto.CurrentTrip();
    });
}

} // namespace

void MainWindow::ReportSaved(const QString& path)
{
    ShowSavedMessage(path);
}

// As Configure is: the trail holds the save before the file is written, and a save that the
// trail cannot hold is not made.
bool MainWindow::AuditSave(const QString& path)
{
    const CUserAdmin* users = m_app->m_userAdmin;
    if (!users || users->m_currentUser == -1)
        return true;
    return AuditBeforeChange(QStringLiteral("Save file: ") + path);
}

void MainWindow::ReportSaveFailed(const QString& path, const QString& reason)
{
    // A missing folder is named as such; a file that could not be written in a folder that is
    // there is named with the reason the system gave.
    const QString folder = path.isEmpty() ? m_app->GetDataFolder() : QFileInfo(path).absolutePath();
    QString text = QDir(folder).exists() && !path.isEmpty() ? tr("Not saved: ") + path
                                                            : tr("This home path doesn't exist: ") + folder;
    if (!reason.isEmpty())
        text += QStringLiteral("\n") + reason;
    CDialogService::WarningBox(ProgramTitle(), text);
}

bool MainWindow::ExportFreshTable(const QString& path, const QList<int>& selection, bool summaryEntries,
                                  QString* reason)
{
    CTable& table = *m_table;
    // A section that is switched off leaves its list as an earlier fill left it.
    table.m_configEntries.clear();
    table.m_summaryEntries.clear();
    table.PrepareTable(ui->m_tableWidgetTable, selection);
    table.FillTable(ui->m_tableWidgetTable, selection);
    const AppSettings& settings = m_app->m_settings;
    return ReportExport::ExportText(path, selection, table.m_series, table.m_dataRows,
                                    summaryEntries ? table.m_summaryEntries : table.m_configEntries,
                                    settings.csvSepIndex, settings.csvDecIndex, reason);
}

bool MainWindow::ExportDataTable(const QString& path)
{
    QString reason;
    if (ExportFreshTable(path, m_app->m_selection, false, &reason))
        return true;
    qDebug().noquote() << "Not exported:" << path << reason;
    return false;
}

void MainWindow::on_m_actionSave_triggered()
{
    SaveCurrentRecord();
}

LoggerEntry* MainWindow::RecordToSave()
{
    LoggerEntry* record = CurrentRecord();
    if (!record) {
        CDialogService::WarningBox(ProgramTitle(), tr("Nothing is open: there is no record to save or export."));
        return nullptr;
    }
    if (!RecordModel::ModelOf(*record)) {
        CDialogService::WarningBox(ProgramTitle(), tr("A p2 configuration holds no readings: it is not saved or exported as a data file."));
        return nullptr;
    }
    return record;
}

QString MainWindow::SaveCurrentRecord()
{
    LoggerEntry* record = RecordToSave();
    QString serial;
    quint16 trip = 0;
    if (!record || !HeaderIdentity(*record, &serial, &trip) || !RequireRight(Op::Save, QStringLiteral("Save")))
        return QString();
    const bool withTime = m_app->m_settings.automtion & SettingsRules::AutoDateTimeInName;
    QString reason;
    const QString path = m_app->CopyPath(withTime, &reason);
    // The copy carries what the configuration tab shows, when the user may edit it; else the
    // record as it was read.
    if (!TakeTabForOutput(QStringLiteral("Save with changes of the configuration tab: ") + path))
        return QString();
    if (!path.isEmpty() && !AuditSave(path))
        return QString();
    record = CurrentRecord();
    if (record && !path.isEmpty() && RecordModel::SaveCopy(*record, path, &reason)) {
        ReportSaved(path);
        return path;
    }
    ReportSaveFailed(path, reason);
    return QString();
}

void MainWindow::on_m_actionSaveExcelFile_triggered()
{
    SaveTableExport(QStringLiteral(".csv"));
}

void MainWindow::on_m_actionSaveTextFile_triggered()
{
    SaveTableExport(QStringLiteral(".txt"));
}

void MainWindow::SaveTableExport(const QString& extension)
{
    LoggerEntry* record = RecordToSave();
    QString serial;
    quint16 trip = 0;
    if (!record || !HeaderIdentity(*record, &serial, &trip) || !RequireRight(Op::Export, QStringLiteral("Export ") + extension))
        return;
    QString reason;
    const QString path = m_app->SavePath(CDataFileNames::TimedName(serial, CClock::Now()), extension, &reason);
    if (!path.isEmpty() && !AuditSave(path))
        return;
    if (!path.isEmpty() && ExportFreshTable(path, m_app->m_selection, false, &reason))
        ReportSaved(path);
    else
        ReportSaveFailed(path, reason);
}

void MainWindow::on_m_actionSave_As_triggered()
{
    LoggerEntry* record = RecordToSave();
    if (!record || !RequireRight(Op::Save, QStringLiteral("Save As")))
        return;
    // The record is found again after the dialog by its model object: the open list may grow
    // or shrink while the dialog runs. A closed record's object is gone, and so is the pointer.
    const QPointer<QObject> model = RecordModel::ObjectOf(*record);
    const QString proposed = m_app->SavePath(
        CDataFileNames::TimedName(ui->m_lineEditConfDeviceSerial->text(), CClock::Now()), QStringLiteral(".pmd"));

    CDialogService::FileRequest request;
    request.caption = tr("%1 File Save As...").arg(QLatin1String(PemtoProgramName));
    request.directory = proposed.isEmpty() ? m_app->GetDataFolder() : proposed;
    request.filter = tr("%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)")
                         .arg(QLatin1String(PemtoProgramName), QStringLiteral(".pmd"));
    const QString path = CDialogService::Get().ChooseSaveFile(request);
    if (path.isEmpty())
        return;

    const int index = model ? IndexOfModel(model) : -1;
    if (index < 0) {
        CDialogService::WarningBox(ProgramTitle(), tr("The record was closed meanwhile; nothing was written."));
        return;
    }
    QString serial;
    quint16 trip = 0;
    if (!HeaderIdentity(m_app->m_loggers[index], &serial, &trip))
        return;
    const auto endsIn = [&path](const char* ending) { return path.endsWith(QLatin1String(ending), Qt::CaseInsensitive); };
    const bool pmd = endsIn(".pmd");
    const bool table = endsIn(".txt") || endsIn(".csv");
    const bool pdf = endsIn(".pdf");
    if (!pmd && !table && !pdf) {
        CDialogService::WarningBox(ProgramTitle(), tr("Nothing written: the name must end in .pmd, .txt, .csv or .pdf."));
        return;
    }
    if (!pmd && !RequireRight(Op::Export, QStringLiteral("Save As ") + path))
        return;
    // The configuration tab shows the current record: it goes into this one only while it is
    // still the current one, and the user may edit it.
    if (index == m_app->m_currentIndex
        && !TakeTabForOutput(QStringLiteral("Save As with changes of the configuration tab: ") + path))
        return;

    if (!AuditSave(path))
        return;
    QString reason;
    bool written = false;
    if (pmd) {
        written = RecordModel::SaveCopy(m_app->m_loggers[index], path, &reason);
    } else if (table) {
        written = ExportFreshTable(path, m_app->m_selection, false, &reason);
    } else {
        written = WriteSummaryReport(index, path, &reason);
    }
    if (!written) {
        ReportSaveFailed(path, reason);
        return;
    }
    // A file record goes on under its new name; a logger keeps the file on its drive.
    const int again = IndexOfModel(model);
    if (pmd && again >= 0 && !m_app->m_loggers.at(again).m_connected)
        m_app->m_loggers[again].m_filePath = path;
    ReportSaved(path);
}

void MainWindow::on_m_actionExportBatchExcel_triggered()
{
    ExportBatch(QStringLiteral(".csv"));
}

void MainWindow::on_m_actionExportBatchText_triggered()
{
    ExportBatch(QStringLiteral(".txt"));
}

void MainWindow::ExportBatch(const QString& extension)
{
    if (!CurrentRecord() || !RequireRight(Op::Export, QStringLiteral("Batch export ") + extension))
        return;
    // Which files: one beside each selected record's data file. A record without one (a new
    // record) has no place to write beside.
    QStringList failures;
    QList<int> exported;
    QStringList paths;
    for (const int index : std::as_const(m_app->m_selection)) {
        if (index < 0 || index >= m_app->m_loggers.size())
            continue;
        LoggerEntry& record = m_app->m_loggers[index];
        QString serial;
        quint16 trip = 0;
        if (!HeaderIdentity(record, &serial, &trip))
            continue;
        if (record.m_filePath.isEmpty()) {
            failures.append(tr("%1: no data file to write beside").arg(record.m_serial));
            continue;
        }
        exported.append(index);
        paths.append(CDataFileNames::BatchPath(record.m_filePath, extension));
    }
    // The files are written on a thread of their own from copies of the records, one after the
    // other, each from its own table as the window would fill it; the window's table and
    // selection stay as they are. A cancel keeps the files written so far and writes no more.
    const auto snapshot = std::make_shared<const RecordSnapshot>(exported, m_app->m_loggers, m_app->m_settings,
                                                                 &m_app->m_cjkLabels);
    struct Outcome
    {
        bool written = false;
        QString reason;
    };
    const auto outcomes = std::make_shared<QList<Outcome>>();
    const int sepIndex = m_app->m_settings.csvSepIndex;
    const int decIndex = m_app->m_settings.csvDecIndex;
    const auto work = [snapshot, paths, outcomes, sepIndex, decIndex](WorkProgress& progress) {
        for (int i = 0; i < paths.size() && progress.Report(i, paths.size()); ++i) {
            const QList<int> one { i };
            const ReportTable::ExportLists lists = ReportTable(*snapshot->settings, snapshot->records, one).Lists();
            Outcome outcome;
            outcome.written = ReportExport::ExportText(paths.at(i), one, lists.series, lists.dataRows,
                                                       lists.summaryEntries, sepIndex, decIndex, &outcome.reason);
            outcomes->append(outcome);
        }
    };
    const auto done = [this, paths, outcomes, failures](bool) {
        QStringList failed;
        for (int i = 0; i < outcomes->size(); ++i) {
            const Outcome& outcome = outcomes->at(i);
            failed << (outcome.written ? QString()
                       : outcome.reason.isEmpty() ? paths.at(i)
                                                  : QStringLiteral("%1 (%2)").arg(paths.at(i), outcome.reason));
        }
        ShowBatchOutcome(*this, paths, failed, failures, tr("Cancelled after %1 of %2 files; the others were not written."));
    };
    StartLongWork(work, done);
}
