// PDF reports written from the main window: "Save PDF" (also the production procedure's
// report), the one single-logger report that Save As and the automatic saving share, the
// multi-selection report with its raw data, and one report per selected record.
#include "mainwindow/mainwindow.h"

#include "app/cclock.h"
#include "app/cdialogservice.h"
#include "app/cmainapp.h"
#include "app/datafilenames.h"
#include "app/pdfreportnames.h"
#include "app/programtitle.h"
#include "app/settingsrules.h"
#include "loggers/recordmodel.h"
#include "pdf/cpdf.h"
#include "presentation/ctable.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>

namespace {
using Op = UserRights::Operation;
constexpr int MessageSeconds = 10;

bool HasSummaryReport(int modelCode)
{
    return modelCode == Cp1Lcd::kModelCode || modelCode == Cp1LcdRi::kModelCode || modelCode == Cp1Ri::kModelCode
        || modelCode == CTuvo::kModelCode;
}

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
} // namespace

bool MainWindow::WriteSummaryReport(int index, const QString& path, QString* reason)
{
    QString why;
    bool written = false;
    if (index < 0 || index >= m_app->m_loggers.size()) {
        why = tr("The record is no longer open.");
    } else if (!HasSummaryReport(m_app->m_loggers.at(index).m_modelCode)) {
        why = tr("There is no PDF report for this kind of logger.");
    } else {
        // Header and data of a report come from the same record: the table is filled for it
        // alone, whatever else is selected.
        const QList<int> alone { index };
        CTable& table = *m_app->m_table;
        table.PrepareTable(ui->m_tableWidgetTable, alone);
        table.FillTable(ui->m_tableWidgetTable, alone);
        if (index >= m_app->m_loggers.size() || table.m_series.isEmpty()) {
            why = tr("The record holds no data for a report.");
        } else {
            CPdf pdf(m_app);
            written = pdf.CreateSummaryReport(m_app->m_loggers.at(index), table.m_series.first(), path);
            if (!written)
                why = WriteFailureReason(path);
        }
        // The window goes on showing the selection's table.
        if (m_app->m_selection != alone)
            FillDataTable();
    }
    if (reason)
        *reason = why;
    return written;
}

void MainWindow::on_m_actionSavePdfFile_triggered()
{
    if (!CurrentRecord() || !RequireRight(Op::Export, QStringLiteral("Save PDF")))
        return;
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
    if (!HasSummaryReport(code) || selected == 0)
        return false;

    // The report shows what the configuration tab shows.
    Ui2CurrentLogger();
    record = CurrentRecord();
    QString serial;
    if (!record || !RecordModel::With(*record, [&](auto& model) { serial = model.Pemto.Serial(); }))
        return false;
    const QString baseName = CDataFileNames::TimedName(serial, CClock::Now());
    QString reason;
    const QString path = folder.isEmpty() ? m_app->SavePath(baseName, QStringLiteral(".pdf"), &reason)
                                          : CPdfReportNames::InFolder(folder, baseName);
    if (!path.isEmpty() && WriteSummaryReport(m_app->m_currentIndex, path, &reason)) {
        ReportSaved(path, true);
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
    if (settings.pdfstatus & SettingsRules::PdfAddData)
        FillDataTable();

    CPdf pdf(m_app);
    const QList<int> selection = m_app->m_selection;
    // The bar is repainted without letting other work run: the report reads the open list,
    // which must not change under it.
    const auto progress = [this](int done, int total) {
        if (total > 0) {
            m_progressBar->setValue(int(qint64(done) * 100 / total));
            m_progressBar->repaint();
        }
    };
    const CPdf::MultiSelectionOutcome outcome = pdf.CreateMultiSelectionReport(selection, m_app->m_loggers, path, progress);
    m_progressBar->setValue(0);
    if (!outcome.saved) {
        ReportSaveFailed(path, outcome.reason.isEmpty() ? WriteFailureReason(path) : outcome.reason);
        return false;
    }
    ReportSaved(path, true);
    if (settings.pdfstatus & SettingsRules::PdfOpen)
        pdf.OpenPdf(path);
    const QString csvPath = CPdf::MultiSelectionCsvPath(path);
    QString csvReason;
    if (!pdf.SaveMultiSelectionCsv(selection, m_app->m_loggers, csvPath, settings.csvSepIndex, settings.csvDecIndex,
                                   &csvReason))
        ShowStatusMessage(tr("Not saved: ") + csvPath + (csvReason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(csvReason)),
                          MessageSeconds);
    return true;
}

void MainWindow::on_m_actionExportBatchPdf_triggered()
{
    if (!CurrentRecord() || !RequireRight(Op::Export, QStringLiteral("Batch export .pdf")))
        return;
    const QList<int> remembered = m_app->m_selection;
    QStringList failures;
    for (const int index : remembered) {
        if (index < 0 || index >= m_app->m_loggers.size())
            continue;
        const LoggerEntry& record = m_app->m_loggers.at(index);
        if (!HasSummaryReport(record.m_modelCode))
            continue;
        // A record without a data file (a new one) has no place beside it.
        if (record.m_filePath.isEmpty()) {
            failures.append(tr("%1: no data file to write beside").arg(record.m_serial));
            continue;
        }
        const QString path = CDataFileNames::BatchPath(record.m_filePath, QStringLiteral(".pdf"));
        // The selection stands at this record alone meanwhile, so the report does not refill
        // the window's table for the whole selection after each file.
        m_app->m_selection = { index };
        QString reason;
        if (WriteSummaryReport(index, path, &reason))
            ShowStatusMessage(tr("Saved:") + path, MessageSeconds);
        else
            failures.append(QStringLiteral("%1 (%2)").arg(path, reason));
    }
    m_app->m_selection = remembered;
    FillDataTable();
    if (!failures.isEmpty())
        CDialogService::WarningBox(ProgramTitle(),
                                   tr("These files could not be written:") + QStringLiteral("\n") + failures.join(QLatin1Char('\n')));
}
