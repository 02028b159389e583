// PDF reports written from the main window: "Save PDF" (also the production procedure's
// report), the one single-logger report that Save As and the automatic saving share, the
// multi-selection report with its raw data, and one report per selected record. The last two
// run as long work, off the window's thread.
#include "mainwindow/widgets/mainwindow.h"

#include "base/cclock.h"
#include "base/cdialogservice.h"
#include "app/cmainapp.h"
#include "loggers/files/datafilenames.h"
#include "mainwindow/pdfreportnames.h"
#include "mainwindow/widgets/batchoutcome.h"
#include "base/programtitle.h"
#include "settings/settingsrules.h"
#include "base/workprogress.h"
#include "loggers/models/recordmodel.h"
#include "loggers/operations/recordsnapshot.h"
#include "pdf/cpdf.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>

#include <functional>
#include <memory>

namespace {
using Op = UserRights::Operation;

// Why a report could not be saved at path, as far as the file system tells.
QString WriteFailureReason(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return MainWindow::tr("The folder does not exist: %1").arg(folder.filePath());
    if (file.exists() && !file.isWritable())
        return MainWindow::tr("The file is read-only: %1").arg(path);
    if (!folder.isWritable())
        return MainWindow::tr("The folder cannot be written: %1").arg(folder.filePath());
    return MainWindow::tr("The PDF file could not be written: %1").arg(path);
}

// Why WriteSummaryReport wrote nothing at path, in the window's words; saveError is the
// system's reason when the file could not be written.
QString SummaryRefusalText(CPdf::SummaryRefusal refusal, const QString& path, const QString& saveError)
{
    switch (refusal) {
    case CPdf::SummaryRefusal::None:
        return QString();
    case CPdf::SummaryRefusal::NotOpen:
        return MainWindow::tr("The record is no longer open.");
    case CPdf::SummaryRefusal::NoReport:
        return MainWindow::tr("There is no PDF report for this kind of logger.");
    case CPdf::SummaryRefusal::NoData:
        return MainWindow::tr("The record holds no data for a report.");
    case CPdf::SummaryRefusal::NotSaved:
        break;
    }
    if (!saveError.isEmpty())
        return MainWindow::tr("The PDF file could not be written: %1").arg(path) + QLatin1Char('\n') + saveError;
    return WriteFailureReason(path);
}
} // namespace

bool MainWindow::WriteSummaryReport(int index, const QString& path, QString* reason)
{
    // Header and data of a report come from the same record: its listing is that record's own,
    // whatever else is selected, and the window's table goes on showing the selection.
    CPdf pdf(m_app);
    const CPdf::SummaryRefusal refusal = pdf.WriteSummaryReport(m_app->m_loggers, index, path);
    if (reason)
        *reason = SummaryRefusalText(refusal, path, pdf.SaveError());
    return refusal == CPdf::SummaryRefusal::None;
}

void MainWindow::on_m_actionSavePdfFile_triggered()
{
    if (!RecordToSave() || !RequireRight(Op::Export, QStringLiteral("Save PDF")))
        return;
    // Without a selection the report table holds no series to report.
    if (m_app->m_selection.isEmpty()) {
        CDialogService::WarningBox(ProgramTitle(), tr("No record is selected: the report would show nothing."));
        return;
    }
    SavePdfFile(QString());
}

bool MainWindow::SavePdfFile(const QString& folder)
{
    LoggerEntry* record = CurrentRecord();
    if (!record)
        return false;
    const int code = record->m_modelCode;
    const int selected = int(m_app->m_selection.size());
    if (code == Cp1LcdRi::kModelCode && selected >= 2) {
        return SaveMultiSelectionPdf(folder);
    }
    // Without a selection the report table holds no series to report.
    if (!CPdf::HasSummaryReport(code) || selected == 0)
        return false;

    // The report shows what the configuration tab shows, when the user may edit it, but the
    // record stays as it is: its header goes back once the report is written, so a copy saved
    // later is the one saved before.
    std::function<void()> restoreHeader;
    RecordModel::With(*record, [&](auto& model) {
        const QPointer<QObject> alive(&model);
        restoreHeader = [alive, model = &model, header = model.Pemto] {
            if (alive)
                model->Pemto = header;
        };
    });
    const auto restore = qScopeGuard([&restoreHeader] {
        if (restoreHeader)
            restoreHeader();
    });
    if (!TakeTabForOutput(QStringLiteral("Save PDF with changes of the configuration tab")))
        return false;
    record = CurrentRecord();
    QString serial;
    if (!record || !RecordModel::With(*record, [&](auto& model) { serial = model.Pemto.Serial(); }))
        return false;
    const QString baseName = CDataFileNames::TimedName(serial, CClock::Now());
    QString reason;
    const QString path = folder.isEmpty() ? m_app->SavePath(baseName, QStringLiteral(".pdf"), &reason)
                                          : CPdfReportNames::InFolder(folder, baseName);
    if (!path.isEmpty() && !AuditSave(path))
        return false;
    if (!path.isEmpty() && WriteSummaryReport(m_app->m_currentIndex, path, &reason)) {
        ReportSaved(path);
        if (m_app->m_settings.pdfstatus & SettingsRules::PdfOpen)
            CPdf(m_app).OpenPdf(path);
        return true;
    }
    if (path.isEmpty() && reason.isEmpty())
        reason = tr("No file name inside the folder could be formed.");
    ReportSaveFailed(path.isEmpty() ? folder : path, reason);
    return false;
}

bool MainWindow::SaveMultiSelectionPdf(const QString& folder)
{
    const LoggerEntry* record = CurrentRecord();
    if (!record)
        return false;
    const AppSettings& settings = m_app->m_settings;
    const QString baseName = CPdfReportNames::MultiSelectionName(record->m_deviceName, CClock::Now(), !folder.isEmpty());
    QString reason;
    const QString path = folder.isEmpty() ? m_app->SavePath(baseName, QStringLiteral(".pdf"), &reason)
                                          : CPdfReportNames::InFolder(folder, baseName);
    if (path.isEmpty()) {
        ReportSaveFailed(folder, reason.isEmpty() ? tr("No file name inside the folder could be formed.") : reason);
        return false;
    }
    if (!AuditSave(path))
        return false;

    // The report and its raw data are written on a thread of their own from copies of the
    // selected records, so the window goes on (and its open list may change) meanwhile. The
    // copies share the records' lists, and the report reads the records themselves, not the
    // window's table: nothing is filled or copied value by value before the progress shows.
    const auto snapshot = std::make_shared<const RecordSnapshot>(m_app->m_selection, m_app->m_loggers, settings,
                                                                 &m_app->m_cjkLabels);
    const auto files = std::make_shared<CPdf::MultiSelectionFiles>();
    const int sepIndex = settings.csvSepIndex;
    const int decIndex = settings.csvDecIndex;
    const auto work = [snapshot, files, path, sepIndex, decIndex](WorkProgress& progress) {
        CPdf pdf(snapshot->settings.get(), snapshot->cjkLabels.get());
        *files = pdf.CreateMultiSelectionFiles(snapshot->selection, snapshot->records, path, sepIndex, decIndex,
                                               [&progress](int done, int total) { return progress.Report(done, total); });
    };
    const auto done = [this, files, path](bool) {
        const CPdf::MultiSelectionOutcome& outcome = files->report;
        if (outcome.stopped) {
            ShowStatusMessage(outcome.reason, MessageSeconds);
            return;
        }
        if (!outcome.saved) {
            ReportSaveFailed(path, outcome.reason.isEmpty() ? WriteFailureReason(path) : outcome.reason);
            return;
        }
        ReportSaved(path);
        // A validation report must not pass for one over the whole selection when it is not.
        if (outcome.leftOut > 0)
            CDialogService::InformationBox(ProgramTitle(),
                                           tr("Selected loggers of another model, left out of the report: %1")
                                               .arg(outcome.leftOut));
        if (m_app->m_settings.pdfstatus & SettingsRules::PdfOpen)
            CPdf(m_app).OpenPdf(path);
        if (!files->csvSaved)
            ShowStatusMessage(tr("Not saved: ") + files->csvPath
                                  + (files->csvReason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(files->csvReason)),
                              MessageSeconds);
    };
    return StartLongWork(work, done);
}

void MainWindow::on_m_actionExportBatchPdf_triggered()
{
    if (!CurrentRecord() || !RequireRight(Op::Export, QStringLiteral("Batch export .pdf")))
        return;
    // Which files: one beside each selected record's data file. A record without one (a new
    // record) has no place to write beside.
    QStringList failures;
    QList<int> reported;
    QStringList paths;
    for (const int index : std::as_const(m_app->m_selection)) {
        if (index < 0 || index >= m_app->m_loggers.size())
            continue;
        const LoggerEntry& record = m_app->m_loggers.at(index);
        if (!CPdf::HasSummaryReport(record.m_modelCode))
            continue;
        if (record.m_filePath.isEmpty()) {
            failures.append(tr("%1: no data file to write beside").arg(record.m_serial));
            continue;
        }
        reported.append(index);
        paths.append(CDataFileNames::BatchPath(record.m_filePath, QStringLiteral(".pdf")));
    }
    // The reports are written on a thread of their own from copies of the records, one file
    // after the other; a cancel keeps the files written so far and writes no more.
    const auto snapshot = std::make_shared<const RecordSnapshot>(reported, m_app->m_loggers, m_app->m_settings,
                                                                 &m_app->m_cjkLabels);
    const auto outcomes = std::make_shared<QList<CPdf::SummaryRefusal>>();
    const auto saveErrors = std::make_shared<QStringList>();
    const auto work = [snapshot, paths, outcomes, saveErrors](WorkProgress& progress) {
        for (int i = 0; i < paths.size() && progress.Report(i, paths.size()); ++i) {
            CPdf pdf(snapshot->settings.get(), snapshot->cjkLabels.get());
            outcomes->append(pdf.WriteSummaryReport(snapshot->records, i, paths.at(i)));
            saveErrors->append(pdf.SaveError());
        }
    };
    const auto done = [this, paths, outcomes, saveErrors, failures](bool) {
        QStringList failed;
        for (int i = 0; i < outcomes->size(); ++i) {
            const CPdf::SummaryRefusal refusal = outcomes->at(i);
            failed << (refusal == CPdf::SummaryRefusal::None
                           ? QString()
                           : QStringLiteral("%1 (%2)").arg(paths.at(i), SummaryRefusalText(refusal, paths.at(i), saveErrors->at(i))));
        }
        ShowBatchOutcome(*this, paths, failed, failures, tr("Cancelled after %1 of %2 reports; the others were not written."));
    };
    StartLongWork(work, done);
}
