// Opening data files (command line, Open dialog, drop) and closing records.
#include "mainwindow/widgets/mainwindow.h"

#include "base/cdialogservice.h"
#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "loggers/files/datafilenames.h"
#include "base/programtitle.h"
#include "settings/settingsrules.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/cp2.h"
#include "loggers/models/ctuvo.h"
#include "loggers/models/loggermodelfactory.h"
#include "loggers/files/savedfilecheck.h"
#include "loggers/models/recordmodel.h"
#include "loggers/widgets/modelform.h"
#include "mainwindow/widgets/cwindowloophost.h"
#include "mainwindow/widgets/windowwork.h"
#include "base/workprogress.h"
#include "presentation/widgets/cplot.h"
#include "presentation/widgets/ctable.h"
#include "app/cuseradmin.h"
#include "ui_mainwindow.h"

#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <cstring>

namespace {
using Op = UserRights::Operation;
} // namespace

void MainWindow::OpenFileFromArgument(const QString& path)
{
    m_pendingOpenPath = path;
    // A logger plugged in before the start would otherwise be read after the file and take its
    // place as the current record: the file waits for the first pass of the detection loop.
    m_commandLineOpenDue = !path.isEmpty();
    if (m_commandLineOpenDue)
        Wake();
}

void MainWindow::Timer()
{
    RunDeferredActions();
    if (m_commandLineOpenDue && m_app->m_startupScanDone) {
        m_commandLineOpenDue = false;
        OpenCommandLineFile();
    }
    // Asleep until something is due again.
    if (m_timer && AnyPending())
        m_timer->start();
}

void MainWindow::Wake()
{
    if (m_timer && !m_timer->isActive())
        m_timer->start();
}

bool MainWindow::FastTimerRunning() const
{
    return m_timer && m_timer->isActive();
}

bool MainWindow::DeferredOtherPending() const
{
    if (m_commandLineOpenDue || (m_plot && m_plot->m_statisticsDue))
        return true;
    // A logout waits while a logger is written; one asked for while the user administration is
    // off is never served.
    const CUserAdmin* users = m_app ? m_app->m_userAdmin : nullptr;
    return users && users->m_logoutRequested && m_app->UserAdminInForce();
}

void MainWindow::OpenCommandLineFile()
{
    // Refused like any other action the user may not take: said and audited.
    if (!RequireRight(Op::OpenClose, QStringLiteral("Open ") + m_pendingOpenPath,
                      tr("This file could not be opened:") + QLatin1Char('\n') + m_pendingOpenPath + QLatin1Char('\n')
                          + tr("You are not allowed to open data files.")))
        return;
    QStringList failures;
    LoadFiles({ m_pendingOpenPath }, &failures, true);
    ReportOpenFailures(failures);
}

void MainWindow::ReportOpenFailures(const QStringList& failures)
{
    if (failures.isEmpty())
        return;
    CDialogService::WarningBox(ProgramTitle(), (failures.size() == 1 ? tr("This file could not be opened:")
                                                                     : tr("These files could not be opened:"))
                                                   + QLatin1Char('\n') + failures.join(QStringLiteral("\n\n")));
}

namespace {
// A batch of files holding more values than this is decoded off the window's thread, the window
// showing its progress; fewer take less than the window may stand still.
constexpr qint64 kWaitedValues = 256 * 1024;

// A file taken into a model and a record, to be decoded.
struct TakenFile
{
    CLoggerModel* model = nullptr;
    LoggerEntry entry;
};
} // namespace

void MainWindow::LoadFiles(const QStringList& paths, QStringList* failures, bool namesToo)
{
    // The callers ask the user's right; this holds whatever else reaches here.
    if (!IsAllowed(Op::OpenClose))
        return;
    const bool whole = ui->m_actionReassessment->isChecked();
    const auto fail = [&](const QString& path, const QString& reason) {
        if (failures)
            failures->append(QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason);
    };
    // The files of the models are read and checked here, then decoded together (off the
    // window's thread when they are many) and become records in the order given; the window
    // then shows the last one once.
    QList<TakenFile> taken;
    qint64 values = 0;
    const auto addTaken = [&] {
        if (taken.isEmpty())
            return;
        const auto decode = [&taken, whole](WorkProgress& progress) {
            for (qsizetype i = 0; i < taken.size(); ++i) {
                RecordModel::DecodeFilled(*taken[i].model, taken[i].entry, whole);
                progress.Report(i + 1, taken.size());
            }
        };
        if (values > kWaitedValues) {
            m_work->Wait(tr("Opening files..."), decode);
        } else {
            WorkProgress progress;
            decode(progress);
        }
        bool selectionShown = false;
        for (const TakenFile& file : std::as_const(taken)) {
            m_app->m_loggers.append(file.entry);
            // Window behaviour of its own per model: a p1Lcd file asks no password, a p1LcdRi
            // file keeps the selection it shows.
            if (file.model->ModelCode() == Cp1Lcd::kModelCode)
                m_requestPasswordPrompt = false;
            if (file.model->ModelCode() != Cp1LcdRi::kModelCode)
                selectionShown = true;
        }
        const int index = int(m_app->m_loggers.size()) - 1;
        m_app->m_currentIndex = index;
        m_requestRefresh = true;
        if (selectionShown)
            ShowSelection(m_app->m_selection, true);
        RefreshDataTable(index, false);
        ShowPageAfterOpening();
        taken.clear();
        values = 0;
    };
    for (const QString& path : paths) {
        if (path.isEmpty())
            continue;
        if (!CDataFileNames::IsDataFileName(path)) {
            if (namesToo)
                fail(path, tr("It is not a data file: its name does not end in .pmd."));
            continue;
        }
        // A named pipe would hang the window, and a file larger than any logger's is no data
        // file: both are refused before anything opens them.
        if (const QString problem = CLoggerModel::FileProblem(path); !problem.isEmpty()) {
            fail(path, problem);
            continue;
        }
        // The file is read once, and what it is decided from all it holds, the same way for
        // every way of opening it.
        QByteArray bytes;
        QString error;
        bool tooLarge = false;
        if (!SavedFile::ReadWhole(path, &bytes, &error, &tooLarge)) {
            fail(path, tooLarge ? CMainApp::RefusalText(SavedFile::Refusal::TooLarge) : tr("It cannot be read: %1.").arg(error));
            continue;
        }
        const SavedFile::Kind kind = SavedFile::Identify(bytes);
        // A p2 file holds a configuration block only, which its record keeps itself.
        if (kind.modelCode == CP2::kModelCode) {
            addTaken();
            OpenP2File(path, bytes);
        } else if (CLoggerModel* model = LoggerModelFactory::Create(kind.modelCode, m_app)) {
            TakenFile file { model, LoggerEntry() };
            RecordModel::Attach(file.entry, model);
            if (!RecordModel::TakeFile(*model, file.entry, path, bytes, whole)) {
                m_app->ReleaseModels({ model });
                fail(path, CMainApp::RefusalText(SavedFile::Refusal::DoesNotEnd));
                continue;
            }
            taken.append(file);
            values += bytes.size() / 2;
        } else { // refused, or not a file the program opens (15 is the plain "p1")
            fail(path, CMainApp::RefusalText(kind.refusal));
        }
    }
    addTaken();
}

// p2 files carry only a configuration block. No open record is matched against them: each
// file becomes a record of its own, as the other models' files do.
void MainWindow::OpenP2File(const QString& path, const QByteArray& bytes)
{
    LoggerEntry entry;
    // Only a whole block is taken (the open path refuses a shorter file).
    if (bytes.size() < LoggerInternalStruct::kSize)
        return;
    std::memcpy(entry.m_loggerInternalStruct.raw, bytes.constData(), LoggerInternalStruct::kSize);
    entry.SetModel(new CP2(m_app));
    entry.m_modelCode = CP2::kModelCode;
    entry.m_filePath = path;
    entry.m_connected = false;
    m_app->m_loggers.append(entry);
    m_app->m_currentIndex = int(m_app->m_loggers.size()) - 1;

    m_filling = true;
    ModelFormOf(m_app->m_loggers.last()).Config2Ui(*ui, m_app->m_loggers.last());
    m_filling = false;
    UpdateWindow();
    UpdateLoggerTree(m_app->m_currentIndex);
}

void MainWindow::ShowPageAfterOpening()
{
    const AppSettings& settings = m_app->m_settings;
    if (!(settings.automtion & SettingsRules::AutoSetTab) || ui->m_checkBoxCalReportEnable->isChecked()
        || ui->m_checkBoxProdStressTestEnable->isChecked() || m_app->m_templateIndex != -1)
        return;
    m_loopHost->ShowPage(settings.autoSetTab);
}

void MainWindow::on_m_actionOpen_triggered()
{
    if (!RequireRight(Op::OpenClose, QStringLiteral("Open")))
        return;
    CDialogService::FileRequest request;
    request.caption = tr("%1 File Open").arg(QLatin1String(PemtoProgramName));
    request.directory = m_app->GetDataFolder();
    request.filter = QStringLiteral("*.pmd");
    QStringList failures;
    LoadFiles(CDialogService::Get().ChooseOpenFiles(request), &failures);
    ReportOpenFailures(failures);
}

void MainWindow::on_m_actionDebug_triggered()
{
    LoadFiles({});
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    AppSettings& settings = m_app->m_settings;
    QStringList collected;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl& url : urls) {
        const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
        if (ui->m_lineEditCalReportRefFile->underMouse()) {
            ui->m_lineEditCalReportRefFile->setText(path);
            settings.calRepRefFile = path;
            const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
            ui->m_lineEditCalReportLoggerPath->setText(folder);
            settings.calRepLoggerPath = folder;
            m_app->m_file->SaveSettings(settings);
        } else if (ui->m_lineEditCalReportRefFileHum->underMouse()) {
            ui->m_lineEditCalReportRefFileHum->setText(path);
            settings.calRepRefFileHum = path;
            m_app->m_file->SaveSettings(settings);
        } else {
            collected.append(path);
        }
    }
    if (!collected.isEmpty() && RequireRight(Op::OpenClose, QStringLiteral("Open dropped files"))
        && ui->m_actionOpen->isEnabled()) {
        QStringList failures;
        LoadFiles(collected, &failures);
        ReportOpenFailures(failures);
    }
}

void MainWindow::on_m_actionCloseCurrentFile_triggered()
{
    const int index = m_app->m_currentIndex;
    if (index < 0 || index >= m_app->m_loggers.size() || !RequireRight(Op::OpenClose, QStringLiteral("Close this file")))
        return;
    QObject* model = RecordModel::ObjectOf(m_app->m_loggers.at(index));
    m_app->m_loggers.removeAt(index);
    m_app->m_selection.clear();
    if (m_app->m_loggers.isEmpty()) {
        m_app->m_currentIndex = -1;
    } else {
        m_app->m_currentIndex = 0;
        m_app->m_selection = { 0 };
    }
    RefreshAfterClosing({ model });
}

void MainWindow::on_m_actionCloseAllFiles_triggered()
{
    if (!RequireRight(Op::OpenClose, QStringLiteral("Close All Files")))
        return;
    QList<QObject*> models;
    for (const LoggerEntry& record : std::as_const(m_app->m_loggers))
        models.append(RecordModel::ObjectOf(record));
    m_app->m_loggers.clear();
    m_app->m_currentIndex = -1;
    m_app->m_childIndex = -1;
    m_app->m_selection.clear();
    RefreshAfterClosing(models);
}

void MainWindow::RefreshAfterClosing(const QList<QObject*>& closedModels)
{
    UpdateWindow();
    RebuildGraph();
    m_table->PrepareTable(ui->m_tableWidgetTable, m_app->m_selection);
    m_table->FillTable(ui->m_tableWidgetTable, m_app->m_selection);
    // Once nothing shows them, the closed records' model objects go; marks that name one are
    // forgotten, so a later object at the same address is never taken for it.
    for (const QObject* model : closedModels) {
        if (m_passwordOwner == model)
            m_passwordOwner = nullptr;
        if (m_configuredModel == model)
            m_configuredModel = nullptr;
    }
    m_app->ReleaseModels(closedModels);
}
