// "Configure Logger": programming the current logger for its next mission and verifying it,
// the end of a configuration, and the Start/Stop button.
#include "mainwindow/widgets/mainwindow.h"

#include "base/cclock.h"
#include "base/cdialogservice.h"
#include "app/cmainapp.h"
#include "loggers/configurerules.h"
#include "mainwindow/loggerstate.h"
#include "base/programtitle.h"
#include "loggers/files/ccommandfile.h"
#include "loggers/files/cloggerdrive.h"
#include "loggers/operations/cconfigwriter.h"
#include "loggers/models/recordmodel.h"
#include "loggers/widgets/modelform.h"
#include "pdf/cpdf.h"
#include "platform/cdrivewriter.h"
#include "platform/cprivatefolder.h"
#include "app/cuseradmin.h"
#include "ui_mainwindow.h"

#include <QScopedValueRollback>

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {
using Op = UserRights::Operation;
using RecordModel::MessageName;
using RecordModel::With;

const QString& EraseQuestion()
{
    static const QString text = MainWindow::tr(
        "This will configure the logger.\nAll data in the logger's memory will be erased. Do you want to proceed?");
    return text;
}

// What a model held before the configuration touched it: its header as the tab left it and the
// recording as it was downloaded. Put back when the configuration fails, so the samples can still
// be saved and the edits are not lost.
struct ModelState
{
    QByteArray header;
    QByteArray raw;
    QDateTime downloadTime;

    template <class Model>
    static ModelState Of(const Model& model)
    {
        return { model.Pemto.ToByteArray(), model.m_raw, model.m_downloadTime };
    }
    template <class Model>
    void RestoreInto(Model& model) const
    {
        model.Pemto.FromByteArray(header);
        model.m_raw = raw;
        model.m_downloadTime = downloadTime;
    }
};

// The zone code of the stored zone at this moment (its daylight saving now, not when the
// preferences were last opened).
void SetZoneCode(LoggerEntry& record, const AppSettings& settings)
{
    const quint8 zone = ConfigureRules::LoggerZoneCode(settings.timeZone, CClock::NowUtc());
    With(record, [zone](auto& m) { m.Pemto.template SetU8<std::decay_t<decltype(m.Pemto)>::kGmtCode>(zone); });
}

bool WritesToDrive(int modelCode)
{
    return modelCode == Cp1Lcd::kModelCode || modelCode == Cp1LcdRi::kModelCode
        || modelCode == Cp1Ri::kModelCode || modelCode == CTuvo::kModelCode;
}

// The template writers of the models, through the PDF engine.
bool WriteTemplateWithPdf(CMainApp* app, LoggerEntry& record, const QString& path, QString* error)
{
    CPdf pdf(app);
    QString reason;
    switch (record.m_modelCode) {
    case Cp1Lcd::kModelCode: reason = pdf.CreateLoggerPdfP1Lcd(record, path); break;
    case Cp1LcdRi::kModelCode: reason = pdf.CreateLoggerPdfP1LcdRi(record, path); break;
    case Cp1Ri::kModelCode: reason = pdf.CreateLoggerPdfP1Ri(record, path); break;
    case CTuvo::kModelCode: pdf.CreateLoggerPdfTuvo(record, path, &reason); break;
    default: return false;
    }
    if (error)
        *error = reason;
    return reason.isEmpty() && QFileInfo(path).size() > 0;
}

MainWindow::LoggerTemplateWriter& TemplateWriter()
{
    static MainWindow::LoggerTemplateWriter writer = WriteTemplateWithPdf;
    return writer;
}
} // namespace

void MainWindow::SetLoggerTemplateWriter(LoggerTemplateWriter writer)
{
    TemplateWriter() = writer ? std::move(writer) : LoggerTemplateWriter(WriteTemplateWithPdf);
}

bool MainWindow::WriteLoggerTemplate(CMainApp* app, LoggerEntry& record, const QString& path, QString* error)
{
    return TemplateWriter()(app, record, path, error);
}

QString MainWindow::LoggerTemplatePath()
{
    return CPrivateFolder::Ensure(QStringLiteral("loggertemplate")) + QStringLiteral("/temp.pdf");
}

void MainWindow::Ui2Logger()
{
    StorePage(true);
}

void MainWindow::Ui2CurrentLogger()
{
    StorePage(false);
}

void MainWindow::StorePage(bool withP2)
{
    // A tab that may not be edited is never taken into a record: the record stays as read.
    if (m_filling || ConfigurePageLockNow() != ConfigureRules::PageLock::None)
        return;
    // The record the page shows; a record made current since (a logger just plugged in) is
    // shown by the next refresh and never takes this page.
    LoggerEntry* current = CurrentRecord();
    if (!current || !m_pageShowsRecord || RecordModel::ObjectOf(*current) != m_pageModel)
        return;
    // A tab that is taken only at Configure is not taken on the way (Ui2CurrentLogger).
    if (ModelFormOf(*current).TakesEachEdit() || withP2)
        StoreTab(*current);
}

bool MainWindow::TakeTabForOutput(const QString& what)
{
    if (ConfigurePageLockNow() == ConfigureRules::PageLock::None) {
        Ui2CurrentLogger();
        return true;
    }
    LoggerEntry* record = CurrentRecord();
    if (!record || !TabHoldsEdits(*record))
        return true;
    return RequireRight(UserRights::Operation::Configure, what);
}

// What the tab would store into the record now, against what it stores when filled again from
// the record: the header is put back either way.
bool MainWindow::TabHoldsEdits(LoggerEntry& record)
{
    QByteArray asRead;
    if (!RecordModel::With(record, [&asRead](auto& model) { asRead = model.Pemto.ToByteArray(); }))
        return false;
    const auto storeAndPutBack = [this, &record, &asRead]() {
        QByteArray stored;
        StoreTab(record);
        RecordModel::With(record, [&](auto& model) {
            stored = model.Pemto.ToByteArray();
            model.Pemto.FromByteArray(asRead);
        });
        return stored;
    };
    const QByteArray withTab = storeAndPutBack();
    {
        const QScopedValueRollback<bool> filling(m_filling, true);
        ShowConfiguration(&record);
    }
    return withTab != storeAndPutBack();
}

void MainWindow::StoreTab(LoggerEntry& record)
{
    ModelFormOf(record).Ui2Config(*ui, record);
}

bool MainWindow::MayConfigure(const LoggerEntry& record)
{
    if (!RequireRight(Op::Configure, QStringLiteral("Configure Logger")))
        return false;
    // The password edit holds the logger's password only once it was entered for this logger.
    if (ui->m_lineEditConfPassword->text() != record.m_password) {
        CDialogService::WarningBox(ProgramTitle(), tr("Enter the logger's password first."));
        return false;
    }
    if (!WritesToDrive(record.m_modelCode))
        return true;
    const CLoggerModel* model = CConfigWriter::ModelOf(record);
    return LoggerWritable(record, model ? model->m_dataFilePath : QString());
}

bool MainWindow::TemplateLettersAccepted(LoggerEntry& record)
{
    if (!WritesToDrive(record.m_modelCode))
        return true;
    // The texts the template prints as the header holds them (every edit of the page is stored).
    QStringList lines;
    const auto check = [&](const QString& field, const QString& text) {
        const QString letters = CPdf::UndrawableWithoutEmbedding(text);
        if (letters.isEmpty())
            return;
        QStringList each;
        for (qsizetype i = 0; i < letters.size(); i += letters.at(i).isHighSurrogate() ? 2 : 1)
            each << letters.mid(i, letters.at(i).isHighSurrogate() ? 2 : 1);
        lines << tr("%1 \"%2\": %3").arg(field, text, each.join(QStringLiteral(", ")));
    };
    With(record, [&](auto& model) {
        check(tr("Device Name"), model.Pemto.DeviceName());
        check(tr("Serial Number"), model.Pemto.Serial());
        check(tr("Description"), model.Pemto.Description());
    });
    // Under user administration the template names who configured it (the box logger does not).
    if (m_app->m_settings.modeUAEnable && record.m_modelCode != CTuvo::kModelCode)
        check(QCoreApplication::translate("CPdf", "Configured by:"), CLoggerModel::UserInitials());
    if (lines.isEmpty())
        return true;
    const QString text = tr("The logger's own PDF report cannot draw these letters and prints \"?\" in their place:\n\n%1\n\n"
                            "The texts stay as typed, and the reports of this program show them whole. "
                            "Configure the logger with them all the same?")
                             .arg(lines.join(QLatin1Char('\n')));
    return CDialogService::WarningBox(ProgramTitle(), text, CDialogService::Yes | CDialogService::No, CDialogService::No)
        == CDialogService::Yes;
}

bool MainWindow::LoggerWritable(const LoggerEntry& record, const QString& dataFilePath)
{
    // Only the logger itself is written: never a file opened from a folder, which the same
    // writes would overwrite.
    if (!record.m_connected || dataFilePath.isEmpty()) {
        CDialogService::WarningBox(ProgramTitle(),
                                   tr("The record of serial number %1 is not a connected logger: nothing is written.")
                                       .arg(MessageName(record)));
        return false;
    }
    // A logger that was pulled out keeps its record for a moment: its drive is named as gone.
    const QString why = CConfigWriter::WhyNotWritable(dataFilePath, record.m_modelCode);
    if (!why.isEmpty()) {
        CDialogService::WarningBox(ProgramTitle(), tr("Nothing is written to the logger %1: %2.").arg(MessageName(record), why));
        return false;
    }
    return true;
}

// The configuration's texts stand on the progress bar alone, which grows to show them: the
// status bar's message would be cut off under the bar.
void MainWindow::ShowConfigurationFailure(const QString& serial)
{
    SetProgress(100, 0);
    ShowOnProgressBar(tr("Configuration Failed, Logger: ") + serial);
    SetProgressColour(QStringLiteral("rgb(200,0,0)"));
}

void MainWindow::ShowOnProgressBar(const QString& text)
{
    // The bar grows to show its text, up to half the window; a longer text wraps onto more lines.
    m_progressBar->ShowText(text, width() / 2);
}

void MainWindow::ForgetConfigurationOfOtherRecord(const LoggerEntry* record)
{
    if (m_configuring || !m_barOwner)
        return;
    if (record && RecordModel::ObjectOf(*record) == m_barOwner.data())
        return;
    m_barOwner.clear();
    m_configOutcome = ConfigOutcome::None;
    m_configuredModel = nullptr;
    m_configDoneCountdown = 0;
    m_progressBar->setStyleSheet(QString());
    m_progressBar->setValue(0);
    ShowOnProgressBar(QString());
}

void MainWindow::SetProgressColour(const QString& colour)
{
    const QString base = m_progressBar->property("defaultStyleSheet").toString();
    m_progressBar->setStyleSheet(base + QStringLiteral(" QProgressBar::chunk { background: %1; }").arg(colour));
    QCoreApplication::processEvents();
}

bool MainWindow::PrepareConfiguration(const std::function<LoggerEntry*()>& find, const QString& templatePath,
                                      QString* error, bool fromForm)
{
    const AppSettings& settings = m_app->m_settings;
    const bool soaChecked = ui->m_checkBoxConfStatementOfAccuracy->isChecked();
    LoggerEntry* entry = find();
    if (!entry)
        return false;
    if (fromForm) {
        // The tab shows the current record: it must be the one being written.
        if (entry != CurrentRecord()) {
            *error = tr("The configuration tab shows another logger: nothing was written.");
            return false;
        }
        StoreTab(*entry);
        SetZoneCode(*entry, settings);
    }
    // The measuring range of the variant goes into the configuration written, before its
    // template is made from it. Showing a record never changes the range its recording holds:
    // a copy of it keeps the range it was read with.
    With(*entry, [](auto& m) { m.ApplyMeasuringRange(); });
    QString reason;
    if (!TemplateWriter()(m_app, *entry, templatePath, &reason)) {
        *error = tr("The logger's PDF template could not be made: nothing was written to the logger.");
        if (!reason.isEmpty())
            *error += QLatin1Char('\n') + reason;
        return false;
    }
    entry = find();
    if (!entry)
        return false;
    bool prepared = false;
    With(*entry, [&](auto& m) {
        using Model = std::decay_t<decltype(m)>;
        m.SetPdfTemplateFile(templatePath);
        QString why;
        if (!m.CreatePdfTemplate(templatePath, &why)) {
            *error = tr("The logger's PDF template could not be prepared: nothing was written to the logger.");
            return;
        }
        if constexpr (!std::is_same_v<Model, CTuvo>)
            m.SetPdfTemplateFile(templatePath);
        m.PrepareConfig(*entry);
        if constexpr (std::is_same_v<Model, Cp1LcdRi>) {
            // The calibration is cleared only to be replaced by one received for this logger.
            if (soaChecked && (m.Pemto.template U8<119>() & 0x80)
                && ConfigureRules::HasCalibrationFor(settings.calibrationData, entry->m_serial)) {
                m.ClearCalibration();
                CloudSetCalibration();
            }
        } else if constexpr (std::is_same_v<Model, Cp1Ri>) {
            quint8 byte119 = m.Pemto.template U8<119>();
            quint8 byte11 = m.Pemto.template U8<11>();
            ConfigureRules::ApplyP1RiSwitches(&byte119, &byte11, m.Pemto.VersionWord(),
                                              settings.rawDataMode, settings.forceLcdOn);
            m.Pemto.template SetU8<119>(byte119);
            m.Pemto.template SetU8<11>(byte11);
        } else if constexpr (std::is_same_v<Model, CTuvo>) {
            quint8 byte119 = m.Pemto.template U8<119>();
            quint8 byte299 = m.Pemto.template U8<299>();
            ConfigureRules::ApplyTuvoSwitches(&byte119, &byte299, settings.rawDataMode,
                                              settings.extBrute);
            m.Pemto.template SetU8<119>(byte119);
            m.Pemto.template SetU8<299>(byte299);
        }
        prepared = true;
    });
    return prepared;
}

bool MainWindow::ConfigureLogger(bool removeTemplate)
{
    LoggerEntry* record = CurrentRecord();
    if (!record || m_configuring || !MayConfigure(*record))
        return false;

    // The times are the logger's clock, which runs in the stored zone.
    const QString& zoneId = m_app->m_settings.timeZone;
    const QDateTime now = CClock::NowUtc();
    // The tab keeps what the user edited: it goes into the record, so that the next refresh
    // shows it again rather than what the logger held.
    if (ui->m_checkBoxConfStartTime->isChecked()
        && ConfigureRules::IsLoggerTimePast(ui->m_dateTimeEditConfStartTime->dateTime(), zoneId, now)) {
        Ui2Logger();
        CDialogService::WarningBox(ProgramTitle(), tr("The autostart timer is past."));
        ui->m_dateTimeEditConfStartTime->setFocus();
        return false;
    }
    if (ui->m_checkBoxConfStopTime->isChecked()
        && ConfigureRules::IsLoggerTimePast(ui->m_dateTimeEditConfStopTime->dateTime(), zoneId, now)) {
        Ui2Logger();
        CDialogService::WarningBox(ProgramTitle(), tr("The autostop timer is past."));
        ui->m_dateTimeEditConfStopTime->setFocus();
        return false;
    }
    if (!TemplateLettersAccepted(*record))
        return false;
    // The question ran an event loop: the record is looked up again.
    record = CurrentRecord();
    if (!record)
        return false;
    if (!ui->m_checkBoxTemplateNoPrompt->isChecked()
        && CDialogService::WarningBox(ProgramTitle(), EraseQuestion(), CDialogService::Ok | CDialogService::Cancel,
                                      CDialogService::Cancel) != CDialogService::Ok)
        return false;

    // The question ran an event loop: the record is looked up again.
    record = CurrentRecord();
    if (!record)
        return false;
    const QString serial = MessageName(*record);
    // Under user administration a logger is never programmed without its entry in the trail.
    CUserAdmin* users = m_app->m_userAdmin;
    if (users && users->m_currentUser != -1) {
        if (!AuditBeforeChange(QStringLiteral("Configure: ") + serial))
            return false;
        record = CurrentRecord();
        if (!record)
            return false;
    }
    ShowOnProgressBar(tr("Configure Logger: ") + serial);
    // The bar tells of this attempt only while its record is shown.
    m_barOwner = RecordModel::ObjectOf(*record);
    m_configOutcome = ConfigOutcome::None;
    m_configuredModel = nullptr;
    SetProgress(0, 4);

    record = CurrentRecord();
    if (!record)
        return false;
    CLoggerModel* model = CConfigWriter::ModelOf(*record);
    if (!model) {
        // A configuration of no logger (the p2's block) takes the tab and is written nowhere.
        StoreTab(*record);
        m_configOutcome = ConfigOutcome::NothingWritten;
        return false;
    }

    // The one-second countdown waits while the procedure runs (it processes events between its
    // steps), so it never announces a logger as ready in the middle of the work.
    m_configuring = true;
    m_configuredModel = model;
    auto find = [this, model]() -> LoggerEntry* {
        const int index = IndexOfModel(model);
        return index < 0 ? nullptr : &m_app->m_loggers[index];
    };

    StoreTab(*record);
    // Taken after the tab is stored: the tab counts an edit as stored once, so a failure puts
    // back the header with the user's edits in it rather than storing the tab a second time.
    ModelState before;
    With(*record, [&before](auto& m) { before = ModelState::Of(m); });
    SetZoneCode(*record, m_app->m_settings);

    const QString templatePath = LoggerTemplatePath();
    QFile::remove(templatePath);
    QString prepareError;

    CConfigWriter::Options options;
    options.referencePdf = templatePath;
    options.deleteReference = removeTemplate;
    options.turnOff = ui->m_checkBoxConfTurnOff->isChecked();

    CConfigWriter::Callbacks callbacks;
    callbacks.status = [this](const QString& text) { ShowOnProgressBar(text); };
    QString interrupted;
    callbacks.interrupted = [&interrupted](const QString& text) { interrupted = text; };
    callbacks.progress = [this](int value) {
        if (value == 99) {
            // Verified: the value alone, the colour stays until the end is shown.
            m_progressBar->setValue(99);
            QCoreApplication::processEvents();
        } else {
            SetProgress(value, 0);
        }
    };
    callbacks.colour = [this](const QString& colour) { SetProgressColour(colour); };
    callbacks.prepare = [&]() -> bool { return PrepareConfiguration(find, templatePath, &prepareError, false); };

    const CConfigWriter::Result result = CConfigWriter::Run(find, options, callbacks);
    m_configuring = false;

    LoggerEntry* configured = find();
    const bool written = result == CConfigWriter::Result::Configured && configured;
    // The production run keeps a template that went onto its logger, for its own check.
    if (!written || removeTemplate)
        QFile::remove(templatePath);

    if (!written) {
        m_configOutcome = ConfigOutcome::Failed;
        // What was downloaded stays with the record, so it can still be saved; what the user
        // edited stays on the tab, stored as any edit is.
        if (configured)
            With(*configured, [&before](auto& m) { before.RestoreInto(m); });
        if (result == CConfigWriter::Result::NothingWritten || (!configured && interrupted.isEmpty())) {
            ShowConfigurationFailure(serial);
            if (!prepareError.isEmpty())
                CDialogService::WarningBox(ProgramTitle(), prepareError);
        }
        // The bar goes with the record when the logger is found again; this stays until read.
        if (!interrupted.isEmpty())
            CDialogService::WarningBox(ProgramTitle(), interrupted);
        return false;
    }
    m_configOutcome = ConfigOutcome::Written;
    // The logger holds what was typed now: nothing typed is left to keep over a reading.
    m_typedFields.clear();
    if (m_progressBar->value() == 99)
        ConfigurationDone(true);
    return true;
}

void MainWindow::ConfigurationDone(bool force)
{
    if (m_configuring && !force)
        return;
    if (m_configDoneCountdown == 0 && !force)
        return;
    --m_configDoneCountdown;
    if (m_configDoneCountdown != 0 && !force)
        return;
    m_configDoneCountdown = 0;
    if (m_app->m_loggers.isEmpty() || m_progressBar->value() == 100)
        return;

    const ConfigOutcome outcome = m_configOutcome;
    const QObject* model = m_configuredModel;
    m_configOutcome = ConfigOutcome::None;
    m_configuredModel = nullptr;
    if (outcome == ConfigOutcome::NothingWritten) {
        const LoggerEntry* record = CurrentRecord();
        const QString name = record ? MessageName(*record) : QString();
        SetProgress(100, 5);
        ShowOnProgressBar(tr("Configuration stored, nothing written to a logger: ") + name);
        QCoreApplication::processEvents();
        return;
    }
    // "Ready" is said only of a logger that took every write.
    const int index = model ? IndexOfModel(model) : -1;
    if (outcome != ConfigOutcome::Written || index < 0)
        return;
    const QString name = MessageName(m_app->m_loggers[index]);
    SetProgress(100, 5);
    ShowOnProgressBar(tr("Ready, please disconnect logger: ") + name);
    QCoreApplication::processEvents();
    // The logger's memory is empty now; the record is found again after the events ran.
    const int again = IndexOfModel(model);
    if (again >= 0)
        m_app->m_loggers[again].m_recordCount = 0;
    m_requestRefresh = true;
}

void MainWindow::on_m_actionProgramLogger_triggered()
{
    ConfigureLogger(true);
}

void MainWindow::on_m_pushButtonConfigureLogger_clicked()
{
    // Asked before the question below, so a refused user sees no question first.
    if (!RequireRight(Op::Configure, QStringLiteral("Configure Logger")))
        return;
    if (!ui->m_checkBoxConfStartTime->isChecked() && ui->m_checkBoxConfStopTime->isChecked()
        && CDialogService::WarningBox(
               ProgramTitle(),
               tr("Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording."),
               CDialogService::Ok | CDialogService::Cancel, CDialogService::Cancel)
            != CDialogService::Ok)
        return;
    // A reload after a failure would replace the user's edits with what the logger holds.
    if (ConfigureLogger(true)
        && ui->m_pushButtonStartStopLogger->text() == LoggerState::StartStopText(LoggerState::StartStop::Restart))
        m_app->m_reloadCountdown = 5;
}

void MainWindow::on_m_pushButtonStartStopLogger_clicked()
{
    LoggerEntry* record = CurrentRecord();
    if (!record || !RequireRight(Op::Configure, QStringLiteral("Start/Stop Logger")) || !MayConfigure(*record))
        return;
    const quint32 status = record->m_optionBits;
    if (!(status & LoggerState::Recording) && !ui->m_checkBoxTemplateNoPrompt->isChecked()
        && CDialogService::WarningBox(ProgramTitle(), EraseQuestion(), CDialogService::Ok | CDialogService::Cancel,
                                      CDialogService::Cancel) != CDialogService::Ok)
        return;
    record = CurrentRecord();
    if (!record)
        return;
    const QString line = LoggerState::StartStopLine(status);
    const quint16 code = record->m_modelCode;
    const CLoggerDrive drive(record->m_filePath, record->m_modelCode);
    CDriveWriter::ClearLastFailure();
    if (!line.isEmpty()
        && (code == Cp1Lcd::kModelCode || code == Cp1LcdRi::kModelCode || code == Cp1Ri::kModelCode)
        && !CCommandFile::SendP1(*record, code, line))
        ShowStatusMessage(drive.WriteFailure(tr("The command could not be written to the logger %1").arg(MessageName(*record))),
                          MessageSeconds);
    m_app->m_reloadCountdown = 1;
}
