/*
 * Fills the PDF page of the settings dialog from AppSettings and writes a changed control straight
 * back to the field behind it. Colour buttons go through PickPdfColour, width boxes through
 * SetPdfWidth and option boxes through SetPdfStatus, and each slot hands its helper the field or
 * the bit it stands for. While m_filling is set the program itself is changing controls, so the
 * colour, width and default slots return at once. There is no separate store step: the settings
 * object holds the new value before the dialog is refreshed.
 */
#include "dialogs/widgets/csettings.h"

#include "settings/appsettings.h"
#include "settings/settingsrules.h"
#include "ui_csettings.h"

#include <QLabel>

// The PDF page: the colours and widths of the logger-resident PDF and the options of our PDFs.
// Its X and Y ranges belong to the logger's model object: csettings_pdfranges.cpp.

using namespace SettingsRules;

// --- load ----------------------------------------------------------------------------------------

void CSettings::LoadPdfPage()
{
    const AppSettings& s = *m_settings;
    PaintColourButtons({
        { ui->m_pushButtonPdfCurveColor, &s.curveLogPdfColor },
        { ui->m_pushButtonPdfCurve2Color, &s.curveLog2PdfColor },
        { ui->m_pushButtonLogPdfAlarmColorHH, &s.logPdfAlarmColorHH },
        { ui->m_pushButtonLogPdfAlarmColorH, &s.logPdfAlarmColorH },
        { ui->m_pushButtonLogPdfAlarmColorL, &s.logPdfAlarmColorL },
        { ui->m_pushButtonLogPdfAlarmColorLL, &s.logPdfAlarmColorLL },
    });
    // setValue emits valueChanged when the number differs, so these lines can run the width slots
    // below. Loading therefore relies on m_filling being set; without it SetPdfWidth would store
    // and refresh in the middle of the load.
    ui->m_spinBoxPdfCurveWidth->setValue(s.curveLogPdfWidth);
    ui->m_spinBoxPdfCurve2Width->setValue(s.curveLog2PdfWidth);
    ui->m_spinBoxLogPdfAlarmWidthHH->setValue(s.logPdfAlarmWidthHH);
    ui->m_spinBoxLogPdfAlarmWidthH->setValue(s.logPdfAlarmWidthH);
    ui->m_spinBoxLogPdfAlarmWidthL->setValue(s.logPdfAlarmWidthL);
    ui->m_spinBoxLogPdfAlarmWidthLL->setValue(s.logPdfAlarmWidthLL);
    // The three options are bits of one word. setChecked does not emit clicked, so showing them
    // stores nothing.
    ui->m_checkBoxPdfAddData->setChecked(s.pdfstatus & PdfAddData);
    ui->m_checkBoxPdfAddMkt->setChecked(s.pdfstatus & PdfAddMkt);
    ui->m_checkBoxPdfOpen->setChecked(s.pdfstatus & PdfOpen);

    // PDF ranges.
    ShowRanges();

    // Unit of the Y labels, as the General page shows it.
    const bool celsius = ui->m_comboBoxTemperatureUnit->currentIndex() == 0;
    // The label's present text is the input and the result is written back to it, so a later load
    // hands WithTemperatureUnit a text that already went through it.
    for (QLabel* label : { ui->m_labelPdfRangeMaxY1, ui->m_labelPdfRangeMaxY2,
                           ui->m_labelPdfRangeMinY1, ui->m_labelPdfRangeMinY2 })
        label->setText(WithTemperatureUnit(label->text(), celsius));
}

// --- store: each control writes its field at once -------------------------------------------------

void CSettings::PickPdfColour(QColor& colour)
{
    if (m_filling)
        return;
    // The parameter is a reference to the settings field: it supplies the starting colour and
    // receives the new one. An invalid colour leaves the field as it was.
    const QColor chosen = ChooseColour(colour);
    if (chosen.isValid())
        colour = chosen;
    RefreshDialog();
}

void CSettings::SetPdfWidth(int& field, int value)
{
    if (m_filling)
        return;
    field = value;
    RefreshDialog();
}

void CSettings::SetPdfStatus(quint16 bit, bool on)
{
    // The whole current word goes in along with the one bit, since the other options are kept in
    // the same field.
    StoreAndRefresh(m_settings->pdfstatus, WithBits<quint16>(m_settings->pdfstatus, bit, on));
}

void CSettings::on_m_pushButtonPdfCurveColor_clicked() { PickPdfColour(m_settings->curveLogPdfColor); }
void CSettings::on_m_pushButtonPdfCurve2Color_clicked() { PickPdfColour(m_settings->curveLog2PdfColor); }
void CSettings::on_m_pushButtonLogPdfAlarmColorHH_clicked() { PickPdfColour(m_settings->logPdfAlarmColorHH); }
void CSettings::on_m_pushButtonLogPdfAlarmColorH_clicked() { PickPdfColour(m_settings->logPdfAlarmColorH); }
void CSettings::on_m_pushButtonLogPdfAlarmColorL_clicked() { PickPdfColour(m_settings->logPdfAlarmColorL); }
void CSettings::on_m_pushButtonLogPdfAlarmColorLL_clicked() { PickPdfColour(m_settings->logPdfAlarmColorLL); }

void CSettings::on_m_spinBoxPdfCurveWidth_valueChanged(int value) { SetPdfWidth(m_settings->curveLogPdfWidth, value); }
void CSettings::on_m_spinBoxPdfCurve2Width_valueChanged(int value) { SetPdfWidth(m_settings->curveLog2PdfWidth, value); }
void CSettings::on_m_spinBoxLogPdfAlarmWidthHH_valueChanged(int value) { SetPdfWidth(m_settings->logPdfAlarmWidthHH, value); }
void CSettings::on_m_spinBoxLogPdfAlarmWidthH_valueChanged(int value) { SetPdfWidth(m_settings->logPdfAlarmWidthH, value); }
void CSettings::on_m_spinBoxLogPdfAlarmWidthL_valueChanged(int value) { SetPdfWidth(m_settings->logPdfAlarmWidthL, value); }
void CSettings::on_m_spinBoxLogPdfAlarmWidthLL_valueChanged(int value) { SetPdfWidth(m_settings->logPdfAlarmWidthLL, value); }

void CSettings::on_m_pushButtonLogPdfDefault_clicked()
{
    if (m_filling)
        return;
    SetPdfDefaults();
    RefreshDialog();
}

// By the time clicked arrives the box has already toggled, so isChecked is the new state.
void CSettings::on_m_checkBoxPdfAddData_clicked() { SetPdfStatus(PdfAddData, ui->m_checkBoxPdfAddData->isChecked()); }
void CSettings::on_m_checkBoxPdfOpen_clicked() { SetPdfStatus(PdfOpen, ui->m_checkBoxPdfOpen->isChecked()); }
void CSettings::on_m_checkBoxPdfAddMkt_clicked() { SetPdfStatus(PdfAddMkt, ui->m_checkBoxPdfAddMkt->isChecked()); }
