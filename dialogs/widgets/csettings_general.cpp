/*
 * Moves the general settings between m_settings and the controls. LoadGeneralPage fills the page,
 * and it also writes timeZone and GMT, since the chosen zone is read from the combo box there. The
 * slots store at once, through helpers such as Store, SetAutomation and SetModule; subFolder,
 * automtion and loggerStatus each hold several choices and are changed bit by bit. Combo boxes
 * emit currentIndexChanged when code changes their index too, so m_filling must be set while the
 * page is being filled.
 */
#include "dialogs/widgets/csettings.h"

#include "base/cclock.h"
#include "loggers/models/cp1lcdri.h"
#include "settings/appsettings.h"
#include "settings/settingsrules.h"
#include "settings/timezones.h"
#include "ui_csettings.h"

#include <QDateTime>
#include <QTimeZone>

// The General page: folders, time zone, language, unit, CSV, MKT, modules, what is done on a
// logger's detection and the logger's own switches.

using namespace SettingsRules;

// --- load ----------------------------------------------------------------------------------------

void CSettings::LoadGeneralPage()
{
    // Not a const reference as in the loaders of the other pages, because the time zone part below
    // may write timeZone and GMT.
    AppSettings& s = *m_settings;

    // Folders.
    ui->m_lineEditSettingsHomePath->setText(s.HomePath);
    // The mask sets aside the rest of the byte, such as the file name flag read further down, so
    // that the flag does not disturb the test for kind 0. With subFolder 0, as SetDefaults leaves
    // it, the None button is ticked.
    const quint8 kind = s.subFolder & SubFolderKindMask;
    ui->m_radioButtonSubFolderNone->setChecked(kind == 0);
    ui->m_radioButtonSubFolderDate->setChecked(kind & SubFolderDate);
    ui->m_radioButtonSubFolderDeviceName->setChecked(kind & SubFolderDeviceName);
    ui->m_radioButtonSubFolderSerial->setChecked(kind & SubFolderSerial);
    ui->m_radioButtonSubFolderDescription->setChecked(kind & SubFolderDescription);
    ui->m_checkBoxAutoUpgradeDisable->setChecked(s.flagAutoUpgradeDisable);
    // Usable just with the description folder kind, though a stored flag still shows when the box
    // is greyed out.
    ui->m_checkBoxDescriptionFileName->setEnabled(s.subFolder & SubFolderDescription);
    ui->m_checkBoxDescriptionFileName->setChecked(s.subFolder & SubFolderNameAfterSeparator);

    // Language, unit, CSV.
    if (s.language >= 0 && s.language < ui->m_comboBoxLanguage->count())
        ui->m_comboBoxLanguage->setCurrentIndex(s.language);
    ui->m_comboBoxTemperatureUnit->setCurrentIndex(s.modeCelsius ? 0 : 1);
    ui->m_comboBoxExcelCsvSeparator->setCurrentIndex(s.csvSepIndex);
    ui->m_comboBoxExcelCsvDecimal->setCurrentIndex(s.csvDecIndex);

    // MKT, the start button's delay and the sound.
    ui->m_lineEditSettingsMktActivationEnergy->setText(ActivationEnergyText(s.mktActivationEvergy));
    ui->m_comboBoxStartButtonDelay->setCurrentIndex(s.startButtonDelay);
    ui->m_checkBoxSoundEnable->setChecked(s.flagSoundEnable);

    // Time zone: an unknown zone leaves the stored one and the texts as they are. The stored
    // id is kept while the choice is the zone it names, so the dialog changes no zone by itself.
    const QString zoneText = ui->m_comboBoxTimeZone->currentText();
    m_timeZone = zoneText.isEmpty() ? QTimeZone() : QTimeZone(zoneText.toUtf8());
    if (m_timeZone.isValid()) {
        // One instant serves both the GMT code and the description, because a zone's offset can
        // change with the date. GMT is therefore worked out again on each load with a valid zone,
        // even when the zone itself is unchanged.
        const QDateTime now = CClock::NowUtc();
        Timer1Sec();
        if (TimeZones::ProgramId(s.timeZone) != zoneText)
            s.timeZone = zoneText;
        s.GMT = Gmt(m_timeZone, now).code;
        ui->m_labelTimeZoneDescription->setText(ZoneDescription(m_timeZone, now, s.language));
    }

    // On logger detection, and the logger.
    ui->m_checkBoxSetTab->setChecked(s.automtion & AutoSetTab);
    ui->m_comboBoxTab->setEnabled(s.automtion & AutoSetTab);
    ui->m_comboBoxTab->setCurrentIndex(s.autoSetTab);
    ui->m_checkBoxAutoPmd->setChecked(s.automtion & AutoSavePmd);
    ui->m_checkBoxAutoTxt->setChecked(s.automtion & AutoSaveTxt);
    ui->m_checkBoxAutoCsv->setChecked(s.automtion & AutoSaveCsv);
    ui->m_checkBoxAutoPdf->setChecked(s.automtion & AutoSavePdf);
    ui->m_checkBoxAutoJpg->setChecked(s.automtion & AutoSaveJpg);
    ui->m_checkBoxAutoOpenPdf->setChecked(s.automtion & AutoOpenPdf);
    ui->m_checkBoxAddDateTimePmd->setChecked(s.automtion & AutoDateTimeInName);
    ui->m_checkBoxSettingsAutoReload->setChecked(s.automtion & AutoReload);
    // Shown inverted, as it is stored: with NoDoubleCheck clear the box is ticked.
    ui->m_checkBoxSettingsDoubleCheck->setChecked(!(s.automtion & NoDoubleCheck));

    // Modules and the logger's beeper.
    ui->m_checkBoxModeTemplateEnable->setChecked(s.modeTemplateEnable);
    ui->m_checkBoxModeProfilesEnable->setChecked(s.modeProfilesEnable);
    ui->m_checkBoxModeCalUpdateEnable->setChecked(s.modeCalUpdateEnable);
    ui->m_checkBoxModeCalDateUpdateEnable->setChecked(s.modeCalDateUpdateEnable);
    ui->m_checkBoxModeUserOffsetEnable->setChecked(s.modeUserOffsetEnable);
    ui->m_checkBoxModeWYNEnable->setChecked(s.modeWYNEnable);
    ui->m_checkBoxModeUAEnable->setChecked(s.modeUAEnable);
    ui->m_checkBoxUserMaintenance->setChecked(s.userMaintenance);
    ui->m_checkBoxSettingsBeepButton->setChecked(s.loggerStatus & BeepButton);
    ui->m_checkBoxSettingsBeepAlarm->setChecked(s.loggerStatus & BeepAlarm);
    // The version limit concerns one model: a Cp1LcdRi below BeepAlarmMinVersion greys the box
    // out, while another model, or no record at all, leaves it usable. m_hasRecord is tested
    // first, so m_record is not consulted without one.
    if (m_hasRecord && m_record.m_modelCode == Cp1LcdRi::kModelCode)
        ui->m_checkBoxSettingsBeepAlarm->setEnabled(m_versionWord >= BeepAlarmMinVersion);
    else
        ui->m_checkBoxSettingsBeepAlarm->setEnabled(true);
}

// --- store: each control writes its field at once -------------------------------------------------

void CSettings::SetSubFolder(quint8 kind)
{
    StoreAndRefresh(m_settings->subFolder, WithSubFolderKind(m_settings->subFolder, kind));
}

// Does not refresh the dialog, since these bits change no other control on the page. AutoSetTab is
// the exception, and its slot calls RefreshDialog itself.
void CSettings::SetAutomation(quint16 bit, bool on)
{
    if (m_filling)
        return;
    m_settings->automtion = WithBits<quint16>(m_settings->automtion, bit, on);
}

// Takes the field by reference, so one body serves each module switch. Unlike SetAutomation it
// refreshes the dialog after storing.
void CSettings::SetModule(int& field, bool on)
{
    if (m_filling)
        return;
    field = on ? 1 : 0;
    RefreshDialog();
}

void CSettings::on_m_lineEditSettingsHomePath_editingFinished()
{
    Store(m_settings->HomePath, ui->m_lineEditSettingsHomePath->text());
}

void CSettings::on_m_pushButtonHomePath_clicked()
{
    // QT_TR_NOOP marks the text for translation but passes the literal itself, with %1 still
    // unfilled.
    PickFolder(m_settings->HomePath, QT_TR_NOOP("%1 Home Path"));
}

void CSettings::on_m_radioButtonSubFolderNone_clicked() { SetSubFolder(SubFolderNone); }
void CSettings::on_m_radioButtonSubFolderDate_clicked() { SetSubFolder(SubFolderDate); }
void CSettings::on_m_radioButtonSubFolderDeviceName_clicked() { SetSubFolder(SubFolderDeviceName); }
void CSettings::on_m_radioButtonSubFolderSerial_clicked() { SetSubFolder(SubFolderSerial); }
void CSettings::on_m_radioButtonSubFolderDescription_clicked() { SetSubFolder(SubFolderDescription); }

void CSettings::on_m_checkBoxDescriptionFileName_clicked()
{
    StoreAndRefresh(m_settings->subFolder, WithBits<quint8>(m_settings->subFolder, SubFolderNameAfterSeparator,
                                             ui->m_checkBoxDescriptionFileName->isChecked()));
}

void CSettings::on_m_comboBoxTimeZone_currentIndexChanged(int)
{
    // Nothing is stored here: LoadGeneralPage reads the new zone from the box's text and writes
    // timeZone and GMT.
    if (!m_filling)
        RefreshDialog();
}

void CSettings::on_m_comboBoxLanguage_currentIndexChanged(int index)
{
    if (m_filling)
        return;
    // The code comes from the entry's text, not from its index. LoadGeneralPage uses that code as
    // an index into the same box, so codes and list order have to agree; a code outside the list
    // leaves the selection alone.
    m_settings->language = LanguageCode(ui->m_comboBoxLanguage->itemText(index));
    RefreshDialog();
    // The translation is chosen at start-up only.
    ShowMessage(tr("Please, restart the application."), false);
}

void CSettings::on_m_comboBoxTemperatureUnit_currentIndexChanged(int index)
{
    // Entry 0 stands for Celsius, matching LoadGeneralPage, which selects 0 for modeCelsius and 1
    // otherwise. Reordering the entries would swap the units.
    StoreAndRefresh(m_settings->modeCelsius, index == 0);
}

void CSettings::on_m_comboBoxExcelCsvSeparator_currentIndexChanged(int index)
{
    // The index itself is stored, so the order of the entries is part of the settings: SetDefaults
    // counts on separator 1 being ";" and decimal sign 0 being ".".
    Store(m_settings->csvSepIndex, index);
}

void CSettings::on_m_comboBoxExcelCsvDecimal_currentIndexChanged(int index)
{
    Store(m_settings->csvDecIndex, index);
}

void CSettings::on_m_lineEditSettingsMktActivationEnergy_editingFinished()
{
    if (m_filling)
        return;
    // A text that is no positive number keeps the energy in use and shows it again.
    ReadActivationEnergy(ui->m_lineEditSettingsMktActivationEnergy->text(), &m_settings->mktActivationEvergy);
    // Written straight back to the field, so a valid entry also appears in the form
    // ActivationEnergyText gives it.
    ui->m_lineEditSettingsMktActivationEnergy->setText(ActivationEnergyText(m_settings->mktActivationEvergy));
}

void CSettings::on_m_comboBoxStartButtonDelay_currentIndexChanged(int index)
{
    Store(m_settings->startButtonDelay, index);
}

void CSettings::on_m_checkBoxAutoUpgradeDisable_clicked()
{
    Store(m_settings->flagAutoUpgradeDisable, ui->m_checkBoxAutoUpgradeDisable->isChecked());
}

void CSettings::on_m_checkBoxSoundEnable_clicked()
{
    Store(m_settings->flagSoundEnable, ui->m_checkBoxSoundEnable->isChecked());
}

void CSettings::on_m_checkBoxModeTemplateEnable_clicked()
{
    SetModule(m_settings->modeTemplateEnable, ui->m_checkBoxModeTemplateEnable->isChecked());
}
void CSettings::on_m_checkBoxModeProfilesEnable_clicked()
{
    SetModule(m_settings->modeProfilesEnable, ui->m_checkBoxModeProfilesEnable->isChecked());
}
void CSettings::on_m_checkBoxModeCalUpdateEnable_clicked()
{
    SetModule(m_settings->modeCalUpdateEnable, ui->m_checkBoxModeCalUpdateEnable->isChecked());
}
void CSettings::on_m_checkBoxModeCalDateUpdateEnable_clicked()
{
    SetModule(m_settings->modeCalDateUpdateEnable, ui->m_checkBoxModeCalDateUpdateEnable->isChecked());
}
void CSettings::on_m_checkBoxModeUserOffsetEnable_clicked()
{
    SetModule(m_settings->modeUserOffsetEnable, ui->m_checkBoxModeUserOffsetEnable->isChecked());
}
void CSettings::on_m_checkBoxModeWYNEnable_clicked()
{
    SetModule(m_settings->modeWYNEnable, ui->m_checkBoxModeWYNEnable->isChecked());
}
// Ticking the box is not audited here; SettleUserAdminFolder deals with a module that was off at
// opening. Unticking while modeUAEnable is already 0 skips the audit too, as nothing would change.
// After a refusal the early return keeps SetModule from storing the unticked state.
void CSettings::on_m_checkBoxModeUAEnable_clicked()
{
    // Switching it off is audited before the setting changes; a refusal leaves the box ticked.
    if (!m_filling && !ui->m_checkBoxModeUAEnable->isChecked() && m_settings->modeUAEnable != 0
        && !UserAdminSettingChange(QStringLiteral("User administration switched off"))) {
        RefreshDialog();
        return;
    }
    SetModule(m_settings->modeUAEnable, ui->m_checkBoxModeUAEnable->isChecked());
}
void CSettings::on_m_checkBoxUserMaintenance_clicked()
{
    SetModule(m_settings->userMaintenance, ui->m_checkBoxUserMaintenance->isChecked());
}

void CSettings::on_m_checkBoxSetTab_clicked()
{
    // The guard inside SetAutomation would stop the store alone; this one also keeps RefreshDialog
    // from running during a fill.
    if (m_filling)
        return;
    SetAutomation(AutoSetTab, ui->m_checkBoxSetTab->isChecked());
    // Needed because m_comboBoxTab is enabled just while AutoSetTab is set.
    RefreshDialog();
}

void CSettings::on_m_comboBoxTab_currentIndexChanged(int index)
{
    Store(m_settings->autoSetTab, index);
}

void CSettings::on_m_checkBoxAutoPmd_clicked() { SetAutomation(AutoSavePmd, ui->m_checkBoxAutoPmd->isChecked()); }
void CSettings::on_m_checkBoxAutoTxt_clicked() { SetAutomation(AutoSaveTxt, ui->m_checkBoxAutoTxt->isChecked()); }
void CSettings::on_m_checkBoxAutoCsv_clicked() { SetAutomation(AutoSaveCsv, ui->m_checkBoxAutoCsv->isChecked()); }
void CSettings::on_m_checkBoxAutoPdf_clicked() { SetAutomation(AutoSavePdf, ui->m_checkBoxAutoPdf->isChecked()); }
void CSettings::on_m_checkBoxAutoJpg_clicked() { SetAutomation(AutoSaveJpg, ui->m_checkBoxAutoJpg->isChecked()); }
void CSettings::on_m_checkBoxAutoOpenPdf_clicked() { SetAutomation(AutoOpenPdf, ui->m_checkBoxAutoOpenPdf->isChecked()); }
void CSettings::on_m_checkBoxAddDateTimePmd_clicked()
{
    SetAutomation(AutoDateTimeInName, ui->m_checkBoxAddDateTimePmd->isChecked());
}
void CSettings::on_m_checkBoxSettingsAutoReload_clicked()
{
    SetAutomation(AutoReload, ui->m_checkBoxSettingsAutoReload->isChecked());
}
void CSettings::on_m_checkBoxSettingsDoubleCheck_clicked()
{
    // Stored inverted: a set bit switches the double check off.
    SetAutomation(NoDoubleCheck, !ui->m_checkBoxSettingsDoubleCheck->isChecked());
}

void CSettings::on_m_checkBoxSettingsBeepButton_clicked()
{
    // loggerStatus holds both beeper bits, so the new value is derived from the current word;
    // storing the box's state alone would lose the other bit.
    Store(m_settings->loggerStatus, WithBits<quint32>(m_settings->loggerStatus, BeepButton,
                                                     ui->m_checkBoxSettingsBeepButton->isChecked()));
}

void CSettings::on_m_checkBoxSettingsBeepAlarm_clicked()
{
    Store(m_settings->loggerStatus, WithBits<quint32>(m_settings->loggerStatus, BeepAlarm,
                                                     ui->m_checkBoxSettingsBeepAlarm->isChecked()));
}
