/*
 * Shows the bits of one word, dataStatus, as check boxes and radio buttons, and turns each click
 * back into a new value of that word. Section boxes go through SetDataSection; colouring and
 * alignment go through SetDataStatus, whose callers work out the whole word first. Both helpers
 * return at once while m_filling is set, and otherwise store the word, refresh the dialog and then
 * the data table.
 */
#include "dialogs/widgets/csettings.h"

#include "settings/appsettings.h"
#include "settings/settingsrules.h"
#include "ui_csettings.h"

// The Data page: the sections and colours of the data table, and how several loggers line up.

using namespace SettingsRules;

// --- load ----------------------------------------------------------------------------------------

void CSettings::LoadDataPage()
{
    const AppSettings& s = *m_settings;
    ui->m_checkBoxDataAddSpec->setChecked(s.dataStatus & DataSpec);
    ui->m_checkBoxDataAddAlarms->setChecked(s.dataStatus & DataAlarms);
    ui->m_checkBoxDataAddStat->setChecked(s.dataStatus & DataStats);
    ui->m_checkBoxDataAddData->setChecked(s.dataStatus & DataValues);
    ui->m_radioButtonDataBlack->setChecked(s.dataStatus & DataColoursOff);
    ui->m_radioButtonDataTextColor->setChecked(s.dataStatus & DataColouredText);
    ui->m_radioButtonDataBackgroundColor->setChecked(s.dataStatus & DataColouredBackground);
    // The three colouring choices can be used just while the values section is on; their marks
    // still show the stored colouring when it is off.
    const bool values = s.dataStatus & DataValues;
    ui->m_radioButtonDataBlack->setEnabled(values);
    ui->m_radioButtonDataTextColor->setEnabled(values);
    ui->m_radioButtonDataBackgroundColor->setEnabled(values);
    // Two boxes show one bit, so exactly one is ticked: DataSyncFirstRecord set ticks the first,
    // clear ticks the second.
    ui->m_checkBoxDataMultiLinkSyncFirstRec->setChecked(s.dataStatus & DataSyncFirstRecord);
    ui->m_checkBoxDataMultiLinkSyncTime->setChecked(!(s.dataStatus & DataSyncFirstRecord));
}

// --- store: each control writes its field at once -------------------------------------------------

void CSettings::SetDataSection(quint16 section, bool checked)
{
    if (m_filling)
        return;
    m_settings->dataStatus = WithDataSection(m_settings->dataStatus, section, checked);
    RefreshDialog();
    RefreshDataTable();
}

void CSettings::SetDataStatus(quint16 status)
{
    if (m_filling)
        return;
    m_settings->dataStatus = status;
    RefreshDialog();
    RefreshDataTable();
}

void CSettings::on_m_checkBoxDataAddSpec_clicked() { SetDataSection(DataSpec, ui->m_checkBoxDataAddSpec->isChecked()); }
void CSettings::on_m_checkBoxDataAddAlarms_clicked() { SetDataSection(DataAlarms, ui->m_checkBoxDataAddAlarms->isChecked()); }
void CSettings::on_m_checkBoxDataAddStat_clicked() { SetDataSection(DataStats, ui->m_checkBoxDataAddStat->isChecked()); }
void CSettings::on_m_checkBoxDataAddData_clicked() { SetDataSection(DataValues, ui->m_checkBoxDataAddData->isChecked()); }

void CSettings::on_m_checkBoxDataMultiLinkSyncFirstRec_clicked()
{
    SetDataStatus(WithBits<quint16>(m_settings->dataStatus, DataSyncFirstRecord,
                                    ui->m_checkBoxDataMultiLinkSyncFirstRec->isChecked()));
}

void CSettings::on_m_checkBoxDataMultiLinkSyncTime_clicked()
{
    // Inverted, because this box stands for the cleared bit. Clicking it while ticked unticks it,
    // so isChecked() is false, the bit is set and the first-record box becomes the one to show as
    // ticked.
    SetDataStatus(WithBits<quint16>(m_settings->dataStatus, DataSyncFirstRecord,
                                    !ui->m_checkBoxDataMultiLinkSyncTime->isChecked()));
}

void CSettings::on_m_radioButtonDataBlack_clicked() { SetDataStatus(WithDataColouring(m_settings->dataStatus, DataColoursOff)); }
void CSettings::on_m_radioButtonDataTextColor_clicked() { SetDataStatus(WithDataColouring(m_settings->dataStatus, DataColouredText)); }
void CSettings::on_m_radioButtonDataBackgroundColor_clicked()
{
    SetDataStatus(WithDataColouring(m_settings->dataStatus, DataColouredBackground));
}
