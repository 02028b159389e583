// The service page "Debug": single workflow steps by hand (the logger PDF template, the clock
// command, the PDF copy onto a logger, reload, save all) and the production documents.
#include "mainwindow/widgets/mainwindow.h"

#include "base/cclock.h"
#include "base/cdialogservice.h"
#include "app/cmainapp.h"
#include "loggers/files/datafilenames.h"
#include "mainwindow/pdfreportnames.h"
#include "calibration/productionprocedure.h"
#include "base/programtitle.h"
#include "loggers/files/cloggerclock.h"
#include "loggers/models/cp2.h"
#include "loggers/models/recordmodel.h"
#include "pdf/cpdf.h"
#include "ui_mainwindow.h"

#include <QFileInfo>

#include <type_traits>

namespace {
using Op = UserRights::Operation;
using RecordModel::With;
// Day and month are padded to two digits and the year takes four; every statement on this page
// gets its date in this form.
const QString DateFormat = QStringLiteral("dd/MM/yyyy");

// The serial the header of a record carries; the record's own for a record without one.
QString HeaderSerial(LoggerEntry& record)
{
    // Start value that stays when With finds no model to call the lambda for; otherwise the serial
    // of the model's header replaces it.
    QString serial = record.m_serial;
    With(record, [&](auto& model) { serial = model.Pemto.Serial(); });
    return serial;
}

// The data-file path with a ".pmd" or ".rmd" ending in upper case, as the firmware names its
// files, so the logger's PDF is found beside a file of either case; other paths stay as they
// are (and have no PDF beside them).
QString FirmwareCasePath(const QString& dataFilePath)
{
    // Only the last four characters are compared, so a folder name containing ".pmd" further left
    // has no effect. "E:/ab12.pmd" becomes "E:/ab12.PMD", while "E:/ab12.txt" comes back
    // unchanged.
    const QString ending = dataFilePath.right(4).toUpper();
    // The stem keeps its case; only the four characters of the ending are exchanged.
    if (ending == QLatin1String(".PMD") || ending == QLatin1String(".RMD"))
        return dataFilePath.left(dataFilePath.size() - 4) + ending;
    return dataFilePath;
}
} // namespace

// The gate the writing buttons pass through before they touch a file or a logger. A handler must
// leave at once when it returns false.
bool MainWindow::DebugWriteAllowed()
{
    return RequireRight(Op::Configure, QStringLiteral("Debug write"));
}

// Returns the current logger only if there is one, the user has the right and its file is on the
// logger's drive; otherwise null. Callers have to test the result before they use it.
LoggerEntry* MainWindow::DebugConnectedLogger()
{
    LoggerEntry* record = CurrentRecord();
    // The record is tested first, so the right is not asked for when there is no logger to write
    // to.
    if (!record || !DebugWriteAllowed())
        return nullptr;
    // Only the logger's own drive is written, never beside a data file opened from a folder.
    return LoggerWritable(*record, record->m_filePath) ? record : nullptr;
}

// Common frame of the document buttons: it forms the path in the data folder, lets the callback
// write the PDF there and reports the outcome. The callback runs before this method returns, so
// callers can capture their locals by reference.
bool MainWindow::WriteDebugDocument(const QString& baseName, const std::function<bool(CPdf&, const QString&)>& write)
{
    const QString path = CDataFileNames::FilePath(m_app->GetDataFolder(), baseName, QStringLiteral(".pdf"), QString(), 0,
                                                  m_app->m_settings.HomePath);
    CPdf pdf(m_app);
    // An empty path means no file name could be formed; the callback is then not called and the
    // case counts as a failure.
    if (!path.isEmpty() && write(pdf, path)) {
        ShowSavedMessage(path);
        return true;
    }
    // Without a path the base name is shown, so the message still tells which document is missing.
    ShowStatusMessage(tr("Not saved: ") + (path.isEmpty() ? baseName : path), MessageSeconds);
    return false;
}

void MainWindow::on_m_pushButtonDebugShow_clicked()
{
    ui->m_listWidgetDebugInfo->clear();
    // The size is fixed when the program is built, so this works without a logger and needs no
    // right.
    ui->m_listWidgetDebugInfo->addItem(QStringLiteral("loggerInternalStruct:%1").arg(sizeof(LoggerInternalStruct)));
}

void MainWindow::on_m_pushButtonDebugSyncTime_clicked()
{
    LoggerEntry* record = DebugConnectedLogger();
    if (!record)
        return;
    // The computer's local time as it stands, whatever zone the logger is set to.
    const QString line = CLoggerClock::CommandLine(CClock::Now());
    // The command line is listed before it is written, so it can still be read when the write
    // fails.
    ui->m_listWidgetDebugInfo->clear();
    ui->m_listWidgetDebugInfo->addItem(line);
    if (!Cp1Lcd::WriteCmd(record->m_filePath, line, record->m_modelCode))
        ShowStatusMessage(tr("Not saved: ") + record->m_filePath, MessageSeconds);
}

void MainWindow::on_m_pushButtonDebugCreatePDF_clicked()
{
    LoggerEntry* record = CurrentRecord();
    // CP2 loggers are left out here and in the copy step below. The right comes last, so it is
    // asked for only when a template could really be made.
    if (!record || record->m_modelCode == CP2::kModelCode || !DebugWriteAllowed())
        return;
    Ui2CurrentLogger();
    // The record is fetched again after the call above instead of keeping the earlier pointer, and
    // the method ends if none is current any more.
    record = CurrentRecord();
    if (!record)
        return;
    // on_m_pushButtonDebugSavePDF_clicked builds the same path to find this file, so the two must
    // change together.
    const QString path = m_app->GetDataFolder() + QLatin1Char('/') + QLatin1String(CPdfReportNames::TemplateName)
        + QStringLiteral(".pdf");
    QString reason;
    // First of two steps; made and reason carry its result on, and the model step below runs only
    // if it succeeded.
    bool made = WriteLoggerTemplate(m_app, *record, path, &reason);
    record = CurrentRecord();
    if (made && record) {
        // The lambda is compiled once for each model type, which lets the CTuvo case be decided at
        // compile time.
        With(*record, [&](auto& model) {
            using Model = std::decay_t<decltype(model)>;
            model.SetPdfTemplateFile(path);
            made = model.CreatePdfTemplate(path, &reason);
            // For models other than CTuvo the path is set once more after CreatePdfTemplate, so it
            // is the value left in the model whatever that call did with it.
            if constexpr (!std::is_same_v<Model, CTuvo>)
                model.SetPdfTemplateFile(path);
        });
    }
    // Reached by a failure of either step; the reason is added in brackets only if one was given.
    if (!made) {
        ShowStatusMessage(tr("Not saved: ") + path + (reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason)),
                          MessageSeconds);
        return;
    }
    CPdf(m_app).OpenPdf(path);
}

void MainWindow::on_m_pushButtonDebugSavePDF_clicked()
{
    LoggerEntry* record = DebugConnectedLogger();
    if (!record || record->m_modelCode == CP2::kModelCode)
        return;
    const QString source = m_app->GetDataFolder() + QLatin1Char('/') + QLatin1String(CPdfReportNames::TemplateName)
        + QStringLiteral(".pdf");
    // Tested before the logger is touched: without a template the clock is not set and nothing is
    // written.
    if (!QFileInfo(source).isFile()) {
        ShowStatusMessage(tr("Nothing was copied: %1 has not been made (Create PDF).").arg(source), MessageSeconds);
        return;
    }
    // The clock is set before the PDF is copied, and the record is then fetched again before its
    // path and model code are read.
    With(*record, [&](auto& model) { model.SyncLoggerRTC(*record); });
    record = CurrentRecord();
    if (!record)
        return;
    const bool tuvo = record->m_modelCode == CTuvo::kModelCode;
    const QString dataPath = FirmwareCasePath(record->m_filePath);
    // CTuvo has its own copy routine; the other models share the one of Cp1Lcd, which also needs
    // the model code.
    const bool copied = tuvo ? CTuvo::CopyLoggerPdf(source, dataPath)
                             : Cp1Lcd::CopyLoggerPdf(source, dataPath, record->m_modelCode);
    // Worked out for the message alone, from the same path the copy used, so success and failure
    // both name the file on the logger.
    const QString target = CLoggerModel::LoggerPdfPath(dataPath, !tuvo);
    if (copied)
        ShowSavedMessage(target);
    else
        ShowStatusMessage(tr("Nothing was copied: ") + target, MessageSeconds);
}

void MainWindow::on_m_pushButtonDebugRefreshPMD_clicked()
{
    m_app->ReloadLogger();
}

void MainWindow::on_m_pushButtonDebugSaveAllFiles_clicked()
{
    QTreeWidget* tree = ui->m_treeWidgetLogger;
    // Row i stands for logger i, and both bounds are read anew on each pass. With five loggers and
    // three rows, three saves are made.
    for (int i = 0; i < m_app->m_loggers.size() && i < tree->topLevelItemCount(); ++i) {
        // Selecting the row makes the logger current, as a click does.
        tree->setCurrentItem(tree->topLevelItem(i));
        on_m_actionSave_triggered();
    }
}

void MainWindow::on_m_pushButtonDebugGetFromConfig_clicked()
{
    // Only the batch fields are filled; no document is made, so no right is asked for.
    ui->m_lineEditDebugStatementBatchName->setText(ui->m_lineEditConfDeviceName->text());
    ui->m_lineEditDebugStatementBatchSerial->setText(ui->m_lineEditConfDeviceSerial->text());
    ui->m_dateEditDebugStatementBatchDate->setDate(CClock::Today());
}

void MainWindow::on_m_pushButtonDebugCreateStatement_clicked()
{
    LoggerEntry* record = CurrentRecord();
    if (!record || !DebugWriteAllowed())
        return;
    // The values are copied out of the record first, so the callback does not depend on the record
    // pointer.
    const QString name = record->m_deviceName;
    const QString serial = HeaderSerial(*record);
    const quint16 version = record->m_firmwareVersion;
    const QString date = CClock::Today().toString(DateFormat);
    WriteDebugDocument(QLatin1String(CPdfReportNames::StatementName), [&](CPdf& pdf, const QString& path) {
        return pdf.CreateStatementOfAccuracy(name, serial, date, path, version);
    });
}

void MainWindow::on_m_pushButtonDebugCreateStatementBatch_clicked()
{
    const LoggerEntry* record = CurrentRecord();
    // The current logger is needed because its firmware version goes into every statement of the
    // batch; name, date and serials come from the page.
    if (!record || !DebugWriteAllowed())
        return;
    const QString name = ui->m_lineEditDebugStatementBatchName->text();
    const QString date = ui->m_dateEditDebugStatementBatchDate->date().toString(DateFormat);
    const quint16 version = record->m_firmwareVersion;
    const QStringList serials = CPdfReportNames::StatementBatchSerials(ui->m_lineEditDebugStatementBatchSerial->text(),
                                                                       ui->m_lineEditDebugStatementBatchNumber->text());
    // Each document shows its own message, which the next one replaces. If the second of three
    // fails, the third's "saved" message would hide it, so the failures are gathered and named
    // together at the end.
    QStringList failed;
    for (const QString& serial : serials) {
        if (!WriteDebugDocument(QLatin1String(CPdfReportNames::StatementPrefix) + serial, [&](CPdf& pdf, const QString& path) {
                return pdf.CreateStatementOfAccuracy(name, serial, date, path, version);
            }))
            failed << serial;
    }
    if (!failed.isEmpty())
        ShowStatusMessage(tr("Not saved: ") + failed.join(QStringLiteral(", ")), MessageSeconds);
}

void MainWindow::on_m_pushButtonDebugCreateStatementFromPmd_clicked()
{
    // The current record only shows that loggers are loaded; the loop covers all of them.
    if (!CurrentRecord() || !DebugWriteAllowed())
        return;
    const QString name = ui->m_lineEditDebugStatementBatchName->text();
    const QString date = ui->m_dateEditDebugStatementBatchDate->date().toString(DateFormat);
    // Iterating over a copy keeps the records valid even if the list changes while documents are
    // written. Qt shares the data, so the copy is cheap.
    const QList<LoggerEntry> loggers = m_app->m_loggers;
    for (const LoggerEntry& record : loggers) {
        // Serial and firmware version come from each record, name and date from the page. A failed
        // document does not stop the loop.
        WriteDebugDocument(QLatin1String(CPdfReportNames::StatementPrefix) + record.m_serial, [&](CPdf& pdf, const QString& path) {
            return pdf.CreateStatementOfAccuracy(name, record.m_serial, date, path, record.m_firmwareVersion);
        });
    }
}

void MainWindow::on_m_pushButtonDebugCreateStatementForLot_clicked()
{
    if (!CurrentRecord() || !DebugWriteAllowed())
        return;
    QStringList serials;
    // as_const keeps the range loop from detaching the shared list, which would copy all records.
    for (const LoggerEntry& record : std::as_const(m_app->m_loggers))
        serials << record.m_serial;
    const QString list = CPdfReportNames::SerialList(serials);
    const QString name = ui->m_lineEditDebugStatementBatchName->text();
    const QString date = ui->m_dateEditDebugStatementBatchDate->date().toString(DateFormat);
    // One document covers the whole lot: its text lists the serials of all loaded loggers, while
    // the file name takes the serial typed into the batch field.
    WriteDebugDocument(QLatin1String(CPdfReportNames::StatementPrefix) + ui->m_lineEditDebugStatementBatchSerial->text(),
                       [&](CPdf& pdf, const QString& path) {
                           return pdf.CreateStatementOfAccuracyForSeries(name, list, date, path);
                       });
}

void MainWindow::on_m_pushButtonDebugCreateHeatReport_clicked()
{
    if (!CurrentRecord() || !DebugWriteAllowed())
        return;
    // A copy for the same reason as in the statements from the loaded loggers: writing must not
    // disturb the loop.
    const QList<LoggerEntry> loggers = m_app->m_loggers;
    for (const LoggerEntry& record : loggers) {
        // The report name goes into the document; the file name is formed separately, from the
        // prefix and the serial.
        const QString reportName = ProductionProcedure::GetReportName(record.m_serial);
        WriteDebugDocument(QLatin1String(CPdfReportNames::HeatReportPrefix) + record.m_serial,
                           [&](CPdf& pdf, const QString& path) { return pdf.CreateHeatTreatProtocol(record, reportName, path); });
    }
}

void MainWindow::on_m_pushButtonDebugCreateQualityReport_clicked()
{
    if (!CurrentRecord() || !DebugWriteAllowed())
        return;
    // Same pattern as the heat report, one document for each loaded logger; a failure is reported
    // and the loop goes on.
    const QList<LoggerEntry> loggers = m_app->m_loggers;
    for (const LoggerEntry& record : loggers) {
        const QString reportName = ProductionProcedure::GetReportName(record.m_serial);
        WriteDebugDocument(QLatin1String(CPdfReportNames::QualityReportPrefix) + record.m_serial,
                           [&](CPdf& pdf, const QString& path) { return pdf.CreateQualityReport(record, reportName, path); });
    }
}

// Buttons of the page without a function.
void MainWindow::on_m_pushButtonDebugCheckCSV_clicked() {}
void MainWindow::on_m_pushButtonDebugReadCmd_clicked() {}
void MainWindow::on_m_pushButtonDebugSyncRTC_clicked() {}
void MainWindow::on_m_pushButtonDebugReset_clicked() {}
void MainWindow::on_m_pushButtonDebugStop_clicked() {}
