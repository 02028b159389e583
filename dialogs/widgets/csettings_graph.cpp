/*
 * Shows the graph settings and applies each change to the graph straight away. Slots pass a
 * reference to their field into PickGraphColour, SetGraphWidth or SetGraphFlag, or a style number
 * into SetAlarmStyle; each of these returns early while m_filling is set, and otherwise changes
 * the setting, refreshes the dialog and rebuilds the graph, in that order. Changing a colour or
 * width by hand also drops currentGraphTheme to 0, whereas the flags and the alarm style leave the
 * theme alone.
 */
#include "dialogs/widgets/csettings.h"

#include "loggers/models/ctuvo.h"
#include "settings/appsettings.h"
#include "ui_csettings.h"

// The Graph page: colours, widths, theme, what the graph shows and the alarm style.

// --- load ----------------------------------------------------------------------------------------

void CSettings::LoadGraphPage()
{
    const AppSettings& s = *m_settings;
    // setValue emits valueChanged when the value differs, so m_filling must be set here; otherwise
    // SetGraphWidth would take the fill for an edit, reset the theme to 0 and rebuild the graph.
    ui->m_spinBoxCurveWidth->setValue(s.curveWidth);
    ui->m_spinBoxCurveWidth2->setValue(s.curveWidth2);
    ui->m_spinBoxGridWidth->setValue(s.gridWidth);
    ui->m_spinBoxTextSize->setValue(s.textSize);
    PaintColourButtons({
        { ui->m_pushButtonBackgroundColor, &s.backgroundColor },
        { ui->m_pushButtonCurveColor, &s.curveColor },
        { ui->m_pushButtonCurveColor2, &s.curveColor2 },
        { ui->m_pushButtonAlarmHHColor, &s.alarmHHColor },
        { ui->m_pushButtonAlarmHColor, &s.alarmHColor },
        { ui->m_pushButtonAlarmLColor, &s.alarmLColor },
        { ui->m_pushButtonAlarmLLColor, &s.alarmLLColor },
        { ui->m_pushButtonTextColor, &s.textColor },
        { ui->m_pushButtonGridColor, &s.gridColor },
    });
    ui->m_spinBoxAlarmWidthHH->setValue(s.alarmWidthHH);
    ui->m_spinBoxAlarmWidthH->setValue(s.alarmWidthH);
    ui->m_spinBoxAlarmWidthL->setValue(s.alarmWidthL);
    ui->m_spinBoxAlarmWidthLL->setValue(s.alarmWidthLL);
    // Style 1 is lines and 2 is filled, the same numbers the style slots pass to SetAlarmStyle.
    ui->m_radioButtonStyleLines->setChecked(s.alarmStyle == 1);
    ui->m_radioButtonStyleFilled->setChecked(s.alarmStyle == 2);
    ui->m_checkBoxZoomFitToScreen->setChecked(s.zoomFitToScreen);
    ui->m_checkBoxShowTitle->setChecked(s.showTitle);
    ui->m_checkBoxShowStatistics->setChecked(s.showStatistics);
    ui->m_checkBoxShowStatisticsTable->setChecked(s.showStatisticsTable);
    ui->m_checkBoxShowLegends->setChecked(s.showLegends);
    ui->m_radioButtonShowLegendSerial->setChecked(s.showLegendSerial);
    ui->m_radioButtonShowLegendDescription->setChecked(s.showLegendDescription);
    // Theme numbers double as list positions: 0 for the user's own colours, then 1 to 3. Setting a
    // different index emits currentIndexChanged, and without m_filling the slot would call
    // SetGraphTheme and replace the alarm colours and widths, even for index 0.
    ui->m_comboBoxTheme->setCurrentIndex(s.currentGraphTheme);

    // Curve captions of the box logger.
    if (m_hasRecord && m_record.m_modelCode == CTuvo::kModelCode) {
        // For other models the captions are not touched here, so they keep the text they had
        // before.
        ui->m_labelGraphCurve->setText(tr("Internal Temperature"));
        ui->m_labelGraphCurve2->setText(tr("External Temperature"));
    }
}

// --- store: each control writes its field at once -------------------------------------------------

void CSettings::PickGraphColour(QColor& colour)
{
    if (m_filling)
        return;
    // An invalid result keeps the old colour, so a cancelled choice changes the theme number but
    // no colour.
    const QColor chosen = ChooseColour(colour);
    if (chosen.isValid())
        colour = chosen;
    m_settings->currentGraphTheme = 0; // the user's own colours, even when cancelled
    RefreshDialog();
    RebuildGraph();
}

void CSettings::SetGraphWidth(int& field, int value)
{
    if (m_filling)
        return;
    field = value;
    // Assigned directly, not through SetGraphTheme(0), which would set all the widths to their
    // standard values and undo the one just stored: a curveWidth of 5 would go back to 3.
    m_settings->currentGraphTheme = 0;
    RefreshDialog();
    RebuildGraph();
}

void CSettings::SetGraphFlag(bool& flag, bool value)
{
    if (m_filling)
        return;
    flag = value;
    RefreshDialog();
    RebuildGraph();
}

void CSettings::SetAlarmStyle(int style)
{
    if (m_filling)
        return;
    m_settings->alarmStyle = style;
    RefreshDialog();
    RebuildGraph();
}

void CSettings::on_m_pushButtonBackgroundColor_clicked() { PickGraphColour(m_settings->backgroundColor); }
void CSettings::on_m_pushButtonCurveColor_clicked() { PickGraphColour(m_settings->curveColor); }
void CSettings::on_m_pushButtonCurveColor2_clicked() { PickGraphColour(m_settings->curveColor2); }
void CSettings::on_m_pushButtonAlarmHHColor_clicked() { PickGraphColour(m_settings->alarmHHColor); }
void CSettings::on_m_pushButtonAlarmHColor_clicked() { PickGraphColour(m_settings->alarmHColor); }
void CSettings::on_m_pushButtonAlarmLColor_clicked() { PickGraphColour(m_settings->alarmLColor); }
void CSettings::on_m_pushButtonAlarmLLColor_clicked() { PickGraphColour(m_settings->alarmLLColor); }
void CSettings::on_m_pushButtonTextColor_clicked() { PickGraphColour(m_settings->textColor); }
void CSettings::on_m_pushButtonGridColor_clicked() { PickGraphColour(m_settings->gridColor); }

void CSettings::on_m_spinBoxCurveWidth_valueChanged(int value) { SetGraphWidth(m_settings->curveWidth, value); }
void CSettings::on_m_spinBoxCurveWidth2_valueChanged(int value) { SetGraphWidth(m_settings->curveWidth2, value); }
void CSettings::on_m_spinBoxAlarmWidthHH_valueChanged(int value) { SetGraphWidth(m_settings->alarmWidthHH, value); }
void CSettings::on_m_spinBoxAlarmWidthH_valueChanged(int value) { SetGraphWidth(m_settings->alarmWidthH, value); }
void CSettings::on_m_spinBoxAlarmWidthL_valueChanged(int value) { SetGraphWidth(m_settings->alarmWidthL, value); }
void CSettings::on_m_spinBoxAlarmWidthLL_valueChanged(int value) { SetGraphWidth(m_settings->alarmWidthLL, value); }
void CSettings::on_m_spinBoxTextSize_valueChanged(int value) { SetGraphWidth(m_settings->textSize, value); }
void CSettings::on_m_spinBoxGridWidth_valueChanged(int value) { SetGraphWidth(m_settings->gridWidth, value); }

void CSettings::on_m_comboBoxTheme_currentIndexChanged(int index)
{
    if (m_filling)
        return;
    // The index is the theme number: 2 loads the grey set, while 0 keeps the background, curve,
    // text and grid colours but still resets the alarm colours and the widths.
    SetGraphTheme(index);
    RefreshDialog();
    RebuildGraph();
}

void CSettings::on_m_checkBoxZoomFitToScreen_clicked()
{
    SetGraphFlag(m_settings->zoomFitToScreen, ui->m_checkBoxZoomFitToScreen->isChecked());
}
void CSettings::on_m_checkBoxShowTitle_clicked()
{
    SetGraphFlag(m_settings->showTitle, ui->m_checkBoxShowTitle->isChecked());
}
void CSettings::on_m_checkBoxShowStatistics_clicked()
{
    SetGraphFlag(m_settings->showStatistics, ui->m_checkBoxShowStatistics->isChecked());
}
void CSettings::on_m_checkBoxShowStatisticsTable_clicked()
{
    SetGraphFlag(m_settings->showStatisticsTable, ui->m_checkBoxShowStatisticsTable->isChecked());
}
void CSettings::on_m_checkBoxShowLegends_clicked()
{
    SetGraphFlag(m_settings->showLegends, ui->m_checkBoxShowLegends->isChecked());
}

void CSettings::on_m_radioButtonShowLegendSerial_clicked()
{
    // Needed besides the guard in SetGraphFlag, because the partner flag is written before that
    // call.
    if (m_filling)
        return;
    const bool checked = ui->m_radioButtonShowLegendSerial->isChecked();
    // The partner flag goes first, since SetGraphFlag refreshes and rebuilds straight after its
    // own write, and both flags must agree by then. Choosing the serial button gives
    // showLegendSerial true and showLegendDescription false.
    m_settings->showLegendDescription = !checked;
    SetGraphFlag(m_settings->showLegendSerial, checked);
}

void CSettings::on_m_radioButtonShowLegendDescription_clicked()
{
    if (m_filling)
        return;
    const bool checked = ui->m_radioButtonShowLegendDescription->isChecked();
    m_settings->showLegendSerial = !checked;
    SetGraphFlag(m_settings->showLegendDescription, checked);
}

// The push button and the radio button of a style do the same thing; the radio marks are set from
// alarmStyle in LoadGraphPage.
void CSettings::on_m_pushButtonAlarmStyleLines_clicked() { SetAlarmStyle(1); }
void CSettings::on_m_radioButtonStyleLines_clicked() { SetAlarmStyle(1); }
void CSettings::on_m_pushButtonAlarmStyleFilled_clicked() { SetAlarmStyle(2); }
void CSettings::on_m_radioButtonStyleFilled_clicked() { SetAlarmStyle(2); }
