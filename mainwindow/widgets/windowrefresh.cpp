// The central refresh: every page brought in line with the open records, the selection, the
// user's rights and the settings.
#include "mainwindow/widgets/mainwindow.h"

#include "base/cdialogservice.h"
#include "app/cmainapp.h"
#include "base/programtitle.h"
#include "calibration/productionoptions.h"
#include "mainwindow/startstoparrow.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/widgets/configform_ui.h"
#include "loggers/widgets/modelform.h"
#include "loggers/models/ctuvo.h"
#include "loggers/models/recordmodel.h"
#include "ui_mainwindow.h"
#include "app/cuseradmin.h"

#include <QDir>
#include <QScopedValueRollback>

namespace {
// The alarm pages: object-name code of the check box and the spin box, and of the delay edits.
struct AlarmPage
{
    // Used as in m_checkBoxConfAlarm_IT_HH, with an underscore before the level.
    const char* code;
    // Used as in m_timeEditConfAlarmDelayIntTempHH, with no underscore before the level.
    const char* timeCode;
};
// The codes are parts of widget names looked up at run time, so renaming a widget in the form
// without changing them here makes its lookup fail silently.
constexpr AlarmPage AlarmPages[] = { { "IT", "IntTemp" }, { "IH", "Hum" }, { "ET", "ExtTemp" } };
constexpr const char* AlarmLevels[] = { "HH", "H", "L", "LL" };

void SetEnabled(const QList<QAction*>& actions, bool enabled)
{
    for (QAction* action : actions)
        action->setEnabled(enabled);
}

// What the user is told when the logged-in user lacks the right for an operation.
QString NotAllowedText(UserRights::Operation operation)
{
    using Op = UserRights::Operation;
    // Without a default, the compiler can warn when a new operation has no text here.
    switch (operation) {
    case Op::Configure: return MainWindow::tr("You are not allowed to configure loggers.");
    case Op::OpenClose: return MainWindow::tr("You are not allowed to open or close data files.");
    case Op::Save:
    case Op::Export: return MainWindow::tr("You are not allowed to save or export data files.");
    case Op::Preferences: return MainWindow::tr("You are not allowed to change the preferences.");
    case Op::UserAdministration: return MainWindow::tr("Only an administrator may do this.");
    }
    // Reached by an operation that has no case above: the caller then gets an empty text.
    return QString();
}
} // namespace

// The order matters: the page is released from its lock, the record is shown, and only then come
// the steps that read the page's check boxes and edits, then the rights and at last the lock. A
// step that enables something must stand before the one that may take it away again.
void MainWindow::UpdateWindow()
{
    // Marks the changes made here as the program's own for as long as the refresh runs. The
    // rollback puts back the earlier value on leaving, so a refresh started while the flag is
    // already set does not clear it too early.
    const QScopedValueRollback<bool> filling(m_filling, true);
    const AppSettings& settings = m_app->m_settings;
    // The page's own rules below decide again what the lock took; the lock comes last.
    ConfigForm::ReleasePage(ui->m_configure);

    UpdateLoggerTree(m_app->m_currentIndex);

    const bool open = !m_app->m_loggers.isEmpty();
    const int selected = int(m_app->m_selection.size());
    // May be null, and the steps below test it for that. It is taken once, so that they work on
    // the same record.
    LoggerEntry* record = open ? CurrentRecord() : nullptr;

    ui->m_groupBoxConfAlarm->setEnabled(open);
    ui->m_groupBoxConfGeneral->setEnabled(open);
    // Two settings act on these two widgets independently: modeCalDateUpdateEnable decides whether
    // they are seen, flagAutoUpgradeDisable whether they can be used.
    const bool calDates = settings.modeCalDateUpdateEnable != 0;
    ui->m_pushButtonCalDateUpdate->setVisible(calDates);
    ui->m_comboBoxCalDateUpdate->setVisible(calDates);
    ui->m_pushButtonCalDateUpdate->setEnabled(!settings.flagAutoUpgradeDisable);
    ui->m_comboBoxCalDateUpdate->setEnabled(!settings.flagAutoUpgradeDisable);
    // Batch export is offered from two selected records on; with none or one the actions are
    // hidden.
    for (QAction* action : { ui->m_actionExportBatchText, ui->m_actionExportBatchExcel, ui->m_actionExportBatchPdf })
        action->setVisible(selected > 1);
    ui->m_groupBoxCalOffset->setEnabled(open);
    ui->m_groupBoxCalRtd->setEnabled(open);
    // Enabled here without a condition; ApplyRights further down may disable it for a user without
    // the export right.
    ui->m_actionSavePdfFile->setEnabled(true);
    ui->m_groupBoxRecoverMode->setVisible(false);

    // Must come before the comparison below, or a password left from the record shown before would
    // be compared with this record's.
    ForgetPasswordOfOtherRecord(record);
    // A record with a password opens the alarm group only while the edit holds the same text. A
    // record without one keeps what the line for open records gave it.
    if (record && !record->m_password.isEmpty())
        ui->m_groupBoxConfAlarm->setEnabled(ui->m_lineEditConfPassword->text() == record->m_password);
    // Ending the text mode here also hides its label, edit and button, because their visibility is
    // set from m_textEditMode near the end.
    if (!open) {
        ui->m_actionGetCalibrationFromCloud->setVisible(false);
        ui->m_actionOpenCalibrationFile->setVisible(false);
        m_textEditMode = false;
        ui->m_lineEditAddEditText2Graph->clear();
    }

    // The model's display shows again the options that apply to it.
    for (QWidget* widget : { static_cast<QWidget*>(ui->m_checkBoxConfLedOnDemand), static_cast<QWidget*>(ui->m_pushButtonConfLcdMenu),
                             static_cast<QWidget*>(ui->m_checkBoxConfLcdAlwaysOn), static_cast<QWidget*>(ui->m_checkBoxConfTurnOff),
                             static_cast<QWidget*>(ui->m_pushButtonSensor), static_cast<QWidget*>(ui->m_checkBoxConfWYNEnable),
                             static_cast<QWidget*>(ui->m_labelWYN) })
        widget->hide();
    // The model's tab offers Configure as its rule decides; the page's lock is among its facts.
    ConfigForm::SetConfigureRefusal(*ui, ConfigurePageLockText(ConfigurePageLockNow()));
    ShowConfiguration(record);

    // Save needs a file to write back to, so a record without a path can only be saved under a new
    // name. ApplyRights only ever disables these two actions, so this is where they are enabled
    // again.
    ui->m_actionSave->setEnabled(record && !record->m_filePath.isEmpty());
    ui->m_actionSave_As->setEnabled(record != nullptr);

    // Reads the alarm check boxes, so it has to follow ShowConfiguration, which fills the page.
    EnableAlarmLevelWidgets();

    ui->m_actionLoadTemplate->setEnabled(open);
    ui->m_actionCalibrationReport->setEnabled(open);
    // Both start disabled and are enabled again below for the model codes listed there; other
    // models, or no record, leave them off.
    ui->m_actionFirmware->setEnabled(false);
    ui->m_actionReassessment->setEnabled(false);
    ui->m_dateTimeEditReassessmentStart->setEnabled(ui->m_checkBoxReassessmentStart->isChecked());
    ui->m_dateTimeEditReassessmentStop->setEnabled(ui->m_checkBoxReassessmentStop->isChecked());
    ConfigForm::SetEnabledOrSayWhy(ui->m_pushButtonReassessmentApplyToAll, selected == 1,
                                   tr("Select one record: its reassessment window is then applied to every open record."));

    if (record) {
        // A serial still at its factory value may be given its name and serial once.
        const bool identityEditable = ui->m_lineEditConfDeviceSerial->text().endsWith(QLatin1String("000000"))
            || settings.userMaintenance != 0;
        // In maintenance mode the two fields can be edited whatever the serial is. Otherwise a
        // serial such as 12000000 unlocks both, and 12000001 locks both.
        ui->m_lineEditConfDeviceName->setReadOnly(!identityEditable);
        ui->m_lineEditConfDeviceSerial->setReadOnly(!identityEditable);
        ui->m_lineEditConfDeviceName->setFrame(false);
        ui->m_lineEditConfDeviceSerial->setFrame(false);
        ui->m_lineEditConfFirmwareVersion->setReadOnly(true);
        ui->m_lineEditConfFirmwareVersion->setFrame(false);
        if (settings.userMaintenance != 0) {
            ui->m_labelConfCurrentTrip->show();
            ui->m_lineEditConfCurrentTrip->show();
            ui->m_labelConfMaxTrip->show();
            ui->m_lineEditConfMaxTrip->show();
        }
        const CLoggerModel* model = RecordModel::ModelOf(*record);
        // A record without a model gives an empty path, which does not end in .RMD and so leaves
        // the firmware action enabled.
        const QString dataPath = model ? model->m_dataFilePath : QString();
        switch (record->m_modelCode) {
        case Cp1Lcd::kModelCode:
        case Cp1LcdRi::kModelCode:
        case Cp1Ri::kModelCode:
            ui->m_actionFirmware->setEnabled(true);
            ui->m_actionReassessment->setEnabled(true);
            // The second brand's loggers take no firmware of ours.
            if (dataPath.endsWith(QLatin1String(".RMD")))
                ui->m_actionFirmware->setEnabled(false);
            break;
        case CTuvo::kModelCode:
            ui->m_actionFirmware->setEnabled(true);
            ui->m_actionReassessment->setEnabled(true);
            break;
        default:
            break;
        }
    }

    const bool offsets = settings.modeUserOffsetEnable != 0;
    for (QWidget* widget : { static_cast<QWidget*>(ui->m_labelConfOffsetTemp), static_cast<QWidget*>(ui->m_labelConfOffsetHum),
                             static_cast<QWidget*>(ui->m_spinBoxConfOffsetTemp), static_cast<QWidget*>(ui->m_spinBoxConfOffsetHum) })
        widget->setVisible(offsets);
    for (QWidget* widget : { static_cast<QWidget*>(ui->m_labelConfCalDate), static_cast<QWidget*>(ui->m_labelConfCalDue),
                             static_cast<QWidget*>(ui->m_dateEditConfCalDate), static_cast<QWidget*>(ui->m_dateEditConfCalDue) })
        widget->hide();

    // Comes after the steps that enable actions for the record, since a missing right has to
    // override them.
    ApplyRights();
    ShowStartStopOptions();
    ShowProductionOptions();
    ShowCalibrationReportFields();

    // The group follows the action's check mark, not whether the action is enabled for this model.
    ui->m_groupBoxReassessment->setVisible(ui->m_actionReassessment->isChecked());
    ui->m_groupBoxMultiStat->setVisible(settings.showStatisticsTable);
    ui->m_labelAddEditText2Graph->setVisible(m_textEditMode);
    ui->m_lineEditAddEditText2Graph->setVisible(m_textEditMode);
    ui->m_pushButtonAddEditText2Graph->setVisible(m_textEditMode);

    // The profile box is needed by either of two modes, so it is hidden only when both are off. It
    // is filled only when it is shown.
    if (settings.modeWYNEnable == 0 && settings.modeProfilesEnable == 0) {
        ui->m_comboBoxConfProfile->hide();
        ui->m_labelConfProfile->hide();
    } else {
        ui->m_comboBoxConfProfile->show();
        ui->m_labelConfProfile->show();
        FillProfileCombo();
    }

    UpdateLoggerStatus();
    ForgetConfigurationOfOtherRecord(record);
    // For a user who may configure this does nothing, and the page stays as the steps above left
    // it.
    ApplyConfigurePageLock();
}

// Worked out from the current rights at each call and not stored, so a login or logout counts from
// the next refresh on.
ConfigureRules::PageLock MainWindow::ConfigurePageLockNow() const
{
    return ConfigureRules::ConfigurePageLock(IsAllowed(UserRights::Operation::Configure));
}

// Gives an empty text for no lock. UpdateWindow passes the result on in either case, so empty has
// to stand for "no refusal".
QString MainWindow::ConfigurePageLockText(ConfigureRules::PageLock lock)
{
    switch (lock) {
    case ConfigureRules::PageLock::NoConfigureRight:
        return NotAllowedText(UserRights::Operation::Configure);
    case ConfigureRules::PageLock::None:
        break;
    }
    return QString();
}

void MainWindow::ApplyConfigurePageLock()
{
    const ConfigureRules::PageLock lock = ConfigurePageLockNow();
    // Nothing has to be unlocked here, because UpdateWindow released the page before it filled it.
    if (lock == ConfigureRules::PageLock::None)
        return;
    // The configure and start buttons follow the tab's rule (SetConfigureRefusal); the alarm pages can
    // still be looked at.
    ConfigForm::LockPage(ui->m_configure, ConfigurePageLockText(lock),
                         { ui->m_pushButtonConfigureLogger, ui->m_pushButtonStartStopLogger, ui->m_tabWidgetAlarm->tabBar() });
}

// Compares the record's object with the one the password was last typed for and empties the edit
// when they differ. Going from a record to none counts as a change as well.
void MainWindow::ForgetPasswordOfOtherRecord(const LoggerEntry* record)
{
    // The configuration tab writes the password edit into the header it stores; a password
    // typed or matched for one logger must never be written into another.
    const QObject* owner = record ? RecordModel::ObjectOf(*record) : nullptr;
    // A refresh of the same record keeps the password; without this return each refresh would wipe
    // what the user is typing.
    if (owner == m_passwordOwner)
        return;
    ui->m_lineEditConfPassword->clear();
    m_passwordOwner = owner;
}

// Shows the record in one of several ways: a model without a tab clears the page, the same record
// again goes through ShowAgain, and another record is filled in by Config2Ui, after a full
// clearing unless the form takes each edit. Typed fields are forgotten only when the record
// changes.
void MainWindow::ShowConfiguration(LoggerEntry* record)
{
    // What was typed belongs to the record it was typed for.
    const QObject* model = record ? RecordModel::ObjectOf(*record) : nullptr;
    // No record counts as another one, so the typed fields are dropped then too.
    const bool anotherRecord = !record || model != m_pageModel;
    if (anotherRecord)
        m_typedFields.clear();
    // Stored before the early return below, so that the next call compares with what this one was
    // given, even if that was nothing.
    m_pageModel = model;
    m_pageShowsRecord = record != nullptr;
    if (!record) {
        // With loggers open but no current record the page keeps its contents; it is cleared only
        // when none is open at all.
        if (m_app->m_loggers.isEmpty())
            ConfClear();
        return;
    }
    // What only some models fill starts empty: the page shows this record alone.
    ConfigForm::ClearModelFields(*ui);
    const CModelForm& form = ModelFormOf(*record);
    if (!form.HasTab()) {
        ConfClear();
    } else if (!anotherRecord) {
        // The typed fields were not cleared for this record, so a refresh in the middle of editing
        // can keep them.
        form.ShowAgain(*ui, *record);
    } else if (form.TakesEachEdit()) {
        form.Config2Ui(*ui, *record);
    } else {
        // A tab that keeps what is typed is shown from its block alone: nothing of the record
        // shown before stays on the page.
        const QScopedValueRollback<bool> filling(m_filling, true);
        // The clearing has to come first, or it would wipe the values that Config2Ui has just
        // filled in.
        ClearConfigurePage();
        form.Config2Ui(*ui, *record);
    }
    // The mask tests one bit of prodStatus. With the focus on the serial and its text selected,
    // the next input replaces the old serial instead of being added to it.
    if (m_app->m_settings.prodStatus & (1u << ProductionOptions::BarcodeReaderBit)) {
        ui->m_lineEditProdBarcodeSerial->setFocus();
        ui->m_lineEditProdBarcodeSerial->selectAll();
    }
    // UpdateWindow reads m_textEditMode after this call, so a connected logger hides the text
    // widgets within the same refresh.
    if (record->m_connected)
        m_textEditMode = false;
}

// Goes through 3 pages by 4 levels, so 12 alarms. For IT and HH the box is
// m_checkBoxConfAlarm_IT_HH, and it switches the spin box, the slider and the two time edits of
// that alarm.
void MainWindow::EnableAlarmLevelWidgets()
{
    for (const AlarmPage& page : AlarmPages) {
        for (const char* level : AlarmLevels) {
            const QString code = QStringLiteral("%1_%2").arg(QLatin1String(page.code), QLatin1String(level));
            const auto* box = findChild<QCheckBox*>(QStringLiteral("m_checkBoxConfAlarm_") + code);
            // A level without a check box is skipped whole, and its other widgets keep their
            // state.
            if (!box)
                continue;
            const bool on = box->isChecked();
            const QString timeCode = QLatin1String(page.timeCode) + QLatin1String(level);
            for (const QString& name : { QStringLiteral("m_spinBoxConfAlarm_") + code, QStringLiteral("m_horizontalSlider_") + code,
                                         QStringLiteral("m_timeEditConfAlarmDelay") + timeCode,
                                         QStringLiteral("m_timeEditConfAlarmTotal") + timeCode })
                if (auto* widget = findChild<QWidget*>(name))
                    widget->setEnabled(on);
        }
    }
}

// The order of the tests decides the result: without user administration in force everything is
// allowed, with it but nobody logged in nothing is, and otherwise the rights come from the current
// user.
UserRights MainWindow::CurrentRights() const
{
    // m_app is tested because rights may be asked for while there is no application object; the
    // answer is then all rights.
    const CUserAdmin* users = m_app ? m_app->m_userAdmin : nullptr;
    if (!users || !m_app->UserAdminInForce())
        return UserRights::All();
    // A negative index means that nobody is logged in, so the user's rights must not be asked for
    // beyond this point.
    if (users->m_currentUser < 0)
        return UserRights::None();
    // The values are matched by position, so their order here must stay that of UserRights:
    // administrator, configure, download, view.
    return { users->IsAdministrator(), users->CanConfigure(), users->CanDownload(), users->CanView() };
}

bool MainWindow::IsAllowed(UserRights::Operation operation) const
{
    return CurrentRights().Allows(operation);
}

// For an action that is about to start: returns true without a word when it is allowed, and
// otherwise warns the user, writes what was tried into the audit trail and returns false. The
// caller has to stop on false, as nothing is blocked here.
bool MainWindow::RequireRight(UserRights::Operation operation, const QString& what, const QString& refusal)
{
    if (IsAllowed(operation))
        return true;
    // An empty refusal falls back on the general text for the operation.
    CDialogService::WarningBox(ProgramTitle(), refusal.isEmpty() ? NotAllowedText(operation) : refusal);
    AuditTrailAdd(QStringLiteral("Refused, no right: ") + what);
    return false;
}

void MainWindow::ApplyRights()
{
    const CUserAdmin* users = m_app->m_userAdmin;
    const bool active = users && m_app->UserAdminInForce();
    const UserRights rights = CurrentRights();
    // Visibility is set before the early return below, so that these actions are right with nobody
    // logged in too.
    ui->m_actionUserAdminLogout->setVisible(active);
    ui->m_actionUserAdminBackup->setVisible(active && rights.administrator);
    ui->m_actionUserAdminRestore->setVisible(active && rights.administrator);
    // Nobody logged in: the actions keep what the steps before gave them (the login runs).
    if (!users || users->m_currentUser == -1)
        return;
    using Op = UserRights::Operation;
    // Configure, Start/Stop and Program Logger follow the tab's own rule (ShowConfiguration).
    SetEnabled({ ui->m_actionLoadTemplate }, rights.Allows(Op::Configure));
    SetEnabled({ ui->m_actionCloseCurrentFile, ui->m_actionCloseAllFiles, ui->m_actionOpen }, rights.Allows(Op::OpenClose));
    // Unlike the actions around them, these two are only taken away: enabling them here would undo
    // the test for a record and a file path in UpdateWindow.
    if (!rights.Allows(Op::Save))
        SetEnabled({ ui->m_actionSave, ui->m_actionSave_As }, false);
    SetEnabled({ ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile, ui->m_actionSavePdfFile }, rights.Allows(Op::Export));
    ui->m_actionPreferences->setEnabled(rights.Allows(Op::Preferences));
}

// Each time or delay can be edited only while its option is ticked; the one temperature option
// governs three widgets. The arrow is then drawn from the same check boxes.
void MainWindow::ShowStartStopOptions()
{
    ui->m_dateTimeEditConfStartTime->setEnabled(ui->m_checkBoxConfStartTime->isChecked());
    ui->m_dateTimeEditConfStartDelay->setEnabled(ui->m_checkBoxConfStartDelay->isChecked());
    const bool startTemp = ui->m_checkBoxConfStartTemp->isChecked();
    ui->m_comboBoxConfStartTemp->setEnabled(startTemp);
    ui->m_dateTimeEditConfStartTempDelay->setEnabled(startTemp);
    ui->m_spinBoxConfStartTemp->setEnabled(startTemp);
    ui->m_dateTimeEditConfStopTime->setEnabled(ui->m_checkBoxConfStopTime->isChecked());
    ui->m_dateTimeEditConfStopDelay->setEnabled(ui->m_checkBoxConfStopDelay->isChecked());

    ui->m_labelConfStartStopArrow->setScaledContents(true);
    // Matched by position: start time, start delay, start temperature, stop time, stop delay.
    // Swapped values would still compile and show the wrong arrow.
    const StartStopArrow::Options options { ui->m_checkBoxConfStartTime->isChecked(), ui->m_checkBoxConfStartDelay->isChecked(),
                                            startTemp, ui->m_checkBoxConfStopTime->isChecked(),
                                            ui->m_checkBoxConfStopDelay->isChecked() };
    // Without a sheet for this combination the label keeps the one it had.
    if (const std::optional<QString> sheet = StartStopArrow::StyleSheet(options))
        ui->m_labelConfStartStopArrow->setStyleSheet(*sheet);
}

void MainWindow::ShowProductionOptions()
{
    AppSettings& settings = m_app->m_settings;
    // The upgrade option stays while the version check is off: every run clears the check
    // (the operator ticks it per logger) and a refresh must not take the upgrade with it. A run
    // reaches the upgrade only through the version check.
    for (const ProductionOptions::Option& option : ProductionOptions::Options()) {
        // Each option owns one bit: a prodStatus of 5 ticks the options of bits 0 and 2 and leaves
        // that of bit 1 clear.
        const bool on = (settings.prodStatus >> option.bit) & 1u;
        if (auto* box = findChild<QCheckBox*>(QLatin1String(option.checkBox)))
            box->setChecked(on);
        // The widgets that belong to an option can be used only while its bit is set; a name that
        // is not found is passed over.
        for (const QString& name : option.enables)
            if (auto* widget = findChild<QWidget*>(name))
                widget->setEnabled(on);
    }
    // Must follow the loop, which sets the version check box that is read here. Only the enabling
    // changes, not the tick of the upgrade box.
    ui->m_checkBoxProdUpgradeFirmware->setEnabled(ui->m_checkBoxProdCheckVersion->isChecked());

    ui->m_lineEditProdPath->setText(settings.prodPath);
    ui->m_lineEditProdSerial->setText(settings.prodSerial);
    ui->m_lineEditProdDescription->setText(settings.prodDescription);
    ui->m_lineEditProdVersion->setText(settings.prodVersion);
    ui->m_lineEditProdNbRecMin->setText(settings.prodNbRecMin);
    ui->m_lineEditProdBatt->setText(settings.prodBattMin);
    ui->m_lineEditNbResetMax->setText(settings.prodNbReset);
    ui->m_lineEditProdTemplate->setText(settings.prodTemplate);
    ui->m_lineEditProdFirmwareFile->setText(settings.prodFirmwarePath);
    ui->m_lineEditProdTempMin->setText(settings.prodTempMin);
    ui->m_lineEditProdTempMax->setText(settings.prodTempMax);
    ui->m_lineEditProdHumMin->setText(settings.prodHumMin);
    ui->m_lineEditProdHumMax->setText(settings.prodHumMax);

    const int type = ProductionOptions::DeviceTypeIndex(settings.prodDeviceName);
    // A device name that is not in the list gives a negative index, and the box then keeps its
    // choice.
    if (type >= 0)
        ui->m_comboBoxProdDeviceType->setCurrentIndex(type);
    const bool canTurnOff = ProductionOptions::ApplyDeviceTypeRule(settings);
    ui->m_checkBoxProdTurnOffLogger->setEnabled(canTurnOff);
    // The loop above may have ticked this box from the stored bit, so the tick is removed after it
    // for a device type that cannot be turned off.
    if (!canTurnOff)
        ui->m_checkBoxProdTurnOffLogger->setChecked(false);
    ui->m_checkBoxProdIncDescriptionNumber->hide();
    ui->m_lineEditProdDescriptionNumber->hide();
    ui->m_pushButtonProdGetDescriptionName->hide();
}

void MainWindow::ShowCalibrationReportFields()
{
    const AppSettings& settings = m_app->m_settings;
    // The ID is read from the edit and not from the settings, so the button follows what is typed
    // at the time of the refresh.
    ConfigForm::SetEnabledOrSayWhy(ui->m_pushButtonCalSave, !ui->m_lineEditCalId->text().isEmpty(),
                                   tr("Enter the calibration ID first."));
    ui->m_lineEditCalReportLoggerPath->setText(settings.calRepLoggerPath);
    ui->m_lineEditCalReportPdfPath->setText(settings.calRepPdfPath);
    // The test for empty is needed besides exists(): QDir takes an empty path as the current
    // directory, which would pass as a chosen folder.
    ConfigForm::SetEnabledOrSayWhy(ui->m_pushButtonCalRepPdf,
                                   !settings.calRepPdfPath.isEmpty() && QDir(settings.calRepPdfPath).exists(),
                                   tr("Choose an existing folder for the PDF reports first."));
    ui->m_lineEditCalReportRefFile->setText(settings.calRepRefFile);
    ui->m_lineEditCalReportRefFileHum->setText(settings.calRepRefFileHum);
    // Fixed decimals keep the fields even: 0.05 is shown as 0.050 here, and an accuracy of 0.5
    // below as 0.50.
    ui->m_lineEditCalReportStability->setText(QString::number(settings.calRepStability, 'f', 3));
    ui->m_lineEditCalReportStabilityHum->setText(QString::number(settings.calRepStabilityHum, 'f', 3));
    ui->m_lineEditCalReportAccuracy->setText(QString::number(settings.calRepAccuracy, 'f', 2));
    ui->m_lineEditCalReportAccuracyHum->setText(QString::number(settings.calRepAccuracyHum, 'f', 2));
    ui->m_lineEditCalReportHumTMin->setText(QString::number(settings.calHumTmin, 'f', 3));
    ui->m_lineEditCalReportHumTMax->setText(QString::number(settings.calHumTmax, 'f', 3));
    ui->m_lineEditCalReportNbPoints->setText(QString::number(settings.calRepNbPoints));
    ui->m_lineEditCalReportNbPointsHum->setText(QString::number(settings.calRepNbPointsHum));
    ui->m_checkBoxCalReportAutoSync->setChecked(settings.calRepAutoSync);
    ui->m_lineEditCalMergePathTemp->setText(settings.calMergePathTemp);
    ui->m_lineEditCalMergePathHum->setText(settings.calMergePathHum);
    ui->m_lineEditCalMergePathFinal->setText(settings.calMergePathFinal);
    // Column, row and level are shown only while the chamber box is ticked.
    const bool chamber = ui->m_checkBoxCalChamberT->isChecked();
    for (QWidget* widget : { static_cast<QWidget*>(ui->m_labelCalReportCol), static_cast<QWidget*>(ui->m_labelCalReportRow),
                             static_cast<QWidget*>(ui->m_labelCalReportLevel), static_cast<QWidget*>(ui->m_spinBoxCalReportCol),
                             static_cast<QWidget*>(ui->m_spinBoxCalReportRow), static_cast<QWidget*>(ui->m_spinBoxCalReportLevel) })
        widget->setVisible(chamber);
}
