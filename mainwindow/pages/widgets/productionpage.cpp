// The production page: the options word, the production settings and the production status
// line. The procedure itself runs in CProduction.

#include "mainwindow/widgets/mainwindow.h"
#include "ui_mainwindow.h"

#include "base/cdialogservice.h"
#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "calibration/productionoptions.h"
#include "calibration/productionprocedure.h"
#include "calibration/productionserials.h"
#include "base/programtitle.h"
#include "base/version.h"
#include "calibration/widgets/cproduction.h"
#include "mainwindow/widgets/programcaption.h"

#include <QCoreApplication>

namespace {
using PO = ProductionOptions;
} // namespace

// Status line and the operations the production steps use

void MainWindow::SetProdInfo(const QString& text)
{
    // Black is the default. The search is case-sensitive and "ERROR" is looked for first, so a
    // text with both "ERROR" and "Done" turns red.
    QString sheet = QStringLiteral("color: rgb(0, 0, 0);");
    if (text.contains(QLatin1String("ERROR")))
        sheet = QStringLiteral("color: rgb(200, 0, 0);");
    else if (text.contains(QLatin1String("Done")))
        sheet = QStringLiteral("color: rgb(0, 160, 0);");
    ui->m_labelProdInfo->setStyleSheet(sheet);
    // The colour goes to the production label in every case, but the text goes to the label of the
    // page in front. With any other page in front, neither label changes its text.
    const QWidget* page = ui->m_tabWidget->currentWidget();
    if (page == ui->m_tabProduction)
        ui->m_labelProdInfo->setText(text);
    else if (page == ui->m_tabTemplate)
        ui->m_labelTemplateButtonInfo->setText(text);
}

bool MainWindow::ProdCheckFirmwareVersion() const
{
    // The two fields are compared as text, not as numbers: "1.2" and "1.20" count as different,
    // and two empty fields as equal.
    return ui->m_lineEditConfFirmwareVersion->text() == ui->m_lineEditProdVersion->text();
}

void MainWindow::GetProdCalPosition(int& row, int& column, int& level) const
{
    row = ui->m_spinBoxProdCalRow->value();
    column = ui->m_spinBoxProdCalCol->value();
    level = ui->m_spinBoxProdCalLevel->value();
}

// Moves the calibration position one row on, and one column on when the rows are used up. The
// level stays as it is.
void MainWindow::NextProdCalPosition()
{
    // The old value is kept and put back at the end instead of simply clearing the flag, so a fill
    // already going on around this call is not ended early.
    const bool filling = m_filling;
    m_filling = true;
    int row = ui->m_spinBoxProdCalRow->value() + 1;
    // The maximum itself is not used as a position. With a maximum of 9, row 8 gives 9, which
    // wraps to 1 and moves the column on.
    if (row >= ui->m_spinBoxProdCalRow->maximum()) {
        row = 1;
        int column = ui->m_spinBoxProdCalCol->value() + 1;
        // The column wraps in the same way, so after the last row of the last column the position
        // is 1/1 again.
        if (column >= ui->m_spinBoxProdCalCol->maximum())
            column = 1;
        ui->m_spinBoxProdCalCol->setValue(column);
    }
    ui->m_spinBoxProdCalRow->setValue(row);
    m_filling = filling;
}

void MainWindow::SetConfPassword(const QString& text)
{
    ui->m_lineEditConfPassword->setText(text);
}

void MainWindow::SetConfSerial(const QString& text)
{
    ui->m_lineEditConfDeviceSerial->setText(text);
}

// Options

namespace {
// Options whose change leaves the rest of the page as it is.
constexpr quint32 kSaveOnly = PO::Mask(PO::StopLogger) | PO::Mask(PO::SavePmd) | PO::Mask(PO::SaveTxt)
    | PO::Mask(PO::SaveCsv) | PO::Mask(PO::SavePdf) | PO::Mask(PO::SaveLoggerPdf) | PO::Mask(PO::SaveJpg)
    | PO::Mask(PO::TurnOffLogger);
} // namespace

// The right check of the page's change handlers. On refusal the page is refilled from the
// settings, because the widget already shows the user's change; callers then only have to return.
bool MainWindow::ProdChangeAllowed()
{
    if (RequireRight(UserRights::Operation::Configure, QStringLiteral("Production settings"),
                     tr("You are not allowed to change the production settings.")))
        return true;
    // The boxes show the options as they stay.
    UpdateWindow();
    return false;
}

// All option boxes but the stress test end up here. The order is: change the bit, clear the
// options that no longer fit, save, and then refresh if other parts of the page depend on it.
void MainWindow::ProdOptionClicked(int bit, bool checked)
{
    // While the page is being filled the flag is tested first, so the program's own changes
    // neither ask for a right nor save anything.
    if (m_filling || !ProdChangeAllowed())
        return;
    AppSettings& settings = m_app->m_settings;
    if (checked)
        settings.prodStatus |= PO::Mask(bit);
    else
        settings.prodStatus &= ~PO::Mask(bit);
    // Calibration from the server and a cleaned or certified calibration exclude each other.
    if (checked && (bit == PO::CleanCalibration || bit == PO::StatementOfAccuracy))
        settings.prodStatus &= ~PO::Mask(PO::GetCalibration);
    // The other direction of the rule above: ticking GetCalibration clears both others at once.
    // CleanCalibration and StatementOfAccuracy may be on together, and unticking any of the three
    // leaves the rest alone.
    if (checked && bit == PO::GetCalibration)
        settings.prodStatus &= ~(PO::Mask(PO::CleanCalibration) | PO::Mask(PO::StatementOfAccuracy));
    // Upgrading the firmware is part of the version check: unticking the check takes it along.
    if (!checked && bit == PO::CheckVersion)
        settings.prodStatus &= ~PO::Mask(PO::UpgradeFirmware);
    // Saved after the dependent bits are cleared, so the stored word never holds a pair that this
    // method has just separated.
    m_app->m_file->SaveSettings(settings);
    // The options that clear others are not in kSaveOnly, so the boxes of the cleared ones are
    // redrawn. A new option with such an effect must stay out of that mask too.
    if (!(kSaveOnly & PO::Mask(bit)))
        UpdateWindow();
}

// Kept apart from ProdOptionClicked because that method saves the settings after each click, which
// this one does not do.
void MainWindow::on_m_checkBoxProdStressTestEnable_clicked(bool checked)
{
    if (m_filling || !ProdChangeAllowed())
        return;
    AppSettings& settings = m_app->m_settings;
    // Production mode is never stored: it is off at every start.
    if (checked)
        settings.prodStatus |= PO::Mask(PO::StressTestEnable);
    else
        settings.prodStatus &= ~PO::Mask(PO::StressTestEnable);
    // Runs on ticking and on unticking alike: an empty serial field gets a generated serial, and
    // one already filled is left as it is.
    if (ui->m_lineEditProdSerial->text().isEmpty()) {
        settings.prodSerial = m_production->GenerateSerial(settings);
        UpdateWindow();
    }
}

// The names follow Qt's on_object_signal pattern, by which connectSlotsByName links slots to
// widgets; renaming a box or a slot alone would break that link without a build error. Qt sends
// clicked only for a user's action, not for setChecked, so refilling the page does not come back
// here.
void MainWindow::on_m_checkBoxProdStopLogger_clicked(bool c) { ProdOptionClicked(PO::StopLogger, c); }
void MainWindow::on_m_checkBoxProdSavePmd_clicked(bool c) { ProdOptionClicked(PO::SavePmd, c); }
void MainWindow::on_m_checkBoxProdSaveTxt_clicked(bool c) { ProdOptionClicked(PO::SaveTxt, c); }
void MainWindow::on_m_checkBoxProdSaveCsv_clicked(bool c) { ProdOptionClicked(PO::SaveCsv, c); }
void MainWindow::on_m_checkBoxProdSavePdf_clicked(bool c) { ProdOptionClicked(PO::SavePdf, c); }
void MainWindow::on_m_checkBoxProdSaveLoggerPdf_clicked(bool c) { ProdOptionClicked(PO::SaveLoggerPdf, c); }
void MainWindow::on_m_checkBoxProdSaveJpg_clicked(bool c) { ProdOptionClicked(PO::SaveJpg, c); }
void MainWindow::on_m_checkBoxProdConfigure_clicked(bool c) { ProdOptionClicked(PO::Configure, c); }
void MainWindow::on_m_checkBoxProdUpgradeFirmware_clicked(bool c) { ProdOptionClicked(PO::UpgradeFirmware, c); }
void MainWindow::on_m_checkBoxProdSerialNumber_clicked(bool c) { ProdOptionClicked(PO::SerialNumber, c); }
void MainWindow::on_m_checkBoxProdReadSensor_clicked(bool c) { ProdOptionClicked(PO::ReadSensor, c); }
void MainWindow::on_m_checkBoxProdTurnOffLogger_clicked(bool c) { ProdOptionClicked(PO::TurnOffLogger, c); }
void MainWindow::on_m_checkBoxProdCheckVersion_clicked(bool c) { ProdOptionClicked(PO::CheckVersion, c); }
void MainWindow::on_m_checkBoxProdBarcodeReader_clicked(bool c) { ProdOptionClicked(PO::BarcodeReader, c); }
void MainWindow::on_m_checkBoxProdCleanCalibration_clicked(bool c) { ProdOptionClicked(PO::CleanCalibration, c); }
void MainWindow::on_m_checkBoxProdStatementOfAccuracy_clicked(bool c)
{
    ProdOptionClicked(PO::StatementOfAccuracy, c);
}
void MainWindow::on_m_checkBoxProdDoubleCheck_clicked(bool c) { ProdOptionClicked(PO::DoubleCheck, c); }
void MainWindow::on_m_checkBoxProdGetCalibration_clicked(bool c) { ProdOptionClicked(PO::GetCalibration, c); }
void MainWindow::on_m_checkBoxProdCreateStatementOfAccuracy_clicked(bool c)
{
    ProdOptionClicked(PO::CreateStatementOfAccuracy, c);
}
void MainWindow::on_m_checkBoxProdCheckTime_clicked(bool c) { ProdOptionClicked(PO::CheckTime, c); }
void MainWindow::on_m_checkBoxProdCheckHistory_clicked(bool c) { ProdOptionClicked(PO::CheckHistory, c); }
void MainWindow::on_m_checkBoxProdIncDescriptionNumber_clicked(bool c)
{
    ProdOptionClicked(PO::IncDescriptionNumber, c);
}
void MainWindow::on_m_checkBoxProdCheckNbRecMin_clicked(bool c) { ProdOptionClicked(PO::CheckNbRecMin, c); }
void MainWindow::on_m_checkBoxProdCheckNbReset_clicked(bool c) { ProdOptionClicked(PO::CheckNbReset, c); }
void MainWindow::on_m_checkBoxProdCheckBattMin_clicked(bool c) { ProdOptionClicked(PO::CheckBattMin, c); }
void MainWindow::on_m_checkBoxProdCalPos_clicked(bool c) { ProdOptionClicked(PO::CalPos, c); }
void MainWindow::on_m_checkBoxProdDescription_clicked(bool c) { ProdOptionClicked(PO::Description, c); }

// Texts

void MainWindow::ProdTextEdited(QString AppSettings::*field, const QString& text, bool refresh)
{
    // Shared by the text fields and the device type. The flag comes first, so values the program
    // puts in are not taken as edits.
    if (m_filling || !ProdChangeAllowed())
        return;
    AppSettings& settings = m_app->m_settings;
    // The member pointer tells which setting takes the text. It is stored as typed, with no check
    // that a limit is a number.
    settings.*field = text;
    m_app->m_file->SaveSettings(settings);
    // Only callers that pass true have the page refilled; for the others the field already shows
    // all that changed.
    if (refresh)
        UpdateWindow();
}

void MainWindow::on_m_lineEditProdPath_editingFinished()
{
    // editingFinished comes with Return or when the field loses the focus, so the settings are not
    // saved at every key press.
    ProdTextEdited(&AppSettings::prodPath, ui->m_lineEditProdPath->text(), true);
}

void MainWindow::on_m_lineEditProdTemplate_editingFinished()
{
    ProdTextEdited(&AppSettings::prodTemplate, ui->m_lineEditProdTemplate->text(), false);
}

void MainWindow::on_m_lineEditProdFirmwareFile_editingFinished()
{
    ProdTextEdited(&AppSettings::prodFirmwarePath, ui->m_lineEditProdFirmwareFile->text(), false);
}

void MainWindow::on_m_lineEditProdDescription_editingFinished()
{
    ProdTextEdited(&AppSettings::prodDescription, ui->m_lineEditProdDescription->text(), false);
}

void MainWindow::on_m_lineEditProdDescriptionNumber_editingFinished()
{
    // Refreshes the page as the path does, unlike the plain description above.
    ProdTextEdited(&AppSettings::prodDescriptionNumber, ui->m_lineEditProdDescriptionNumber->text(), true);
}

void MainWindow::on_m_lineEditProdVersion_editingFinished()
{
    ProdTextEdited(&AppSettings::prodVersion, ui->m_lineEditProdVersion->text(), false);
}

void MainWindow::on_m_lineEditProdNbRecMin_editingFinished()
{
    // The limits from here to the humidity maximum are stored as text in the same way and need no
    // refresh.
    ProdTextEdited(&AppSettings::prodNbRecMin, ui->m_lineEditProdNbRecMin->text(), false);
}

void MainWindow::on_m_lineEditProdBatt_editingFinished()
{
    ProdTextEdited(&AppSettings::prodBattMin, ui->m_lineEditProdBatt->text(), false);
}

void MainWindow::on_m_lineEditNbResetMax_editingFinished()
{
    ProdTextEdited(&AppSettings::prodNbReset, ui->m_lineEditNbResetMax->text(), false);
}

void MainWindow::on_m_lineEditProdTempMin_editingFinished()
{
    ProdTextEdited(&AppSettings::prodTempMin, ui->m_lineEditProdTempMin->text(), false);
}

void MainWindow::on_m_lineEditProdTempMax_editingFinished()
{
    ProdTextEdited(&AppSettings::prodTempMax, ui->m_lineEditProdTempMax->text(), false);
}

void MainWindow::on_m_lineEditProdHumMin_editingFinished()
{
    ProdTextEdited(&AppSettings::prodHumMin, ui->m_lineEditProdHumMin->text(), false);
}

void MainWindow::on_m_lineEditProdHumMax_editingFinished()
{
    ProdTextEdited(&AppSettings::prodHumMax, ui->m_lineEditProdHumMax->text(), false);
}

void MainWindow::on_m_comboBoxProdDeviceType_currentIndexChanged(int)
{
    // currentIndexChanged is also sent when the program fills or sets the box, so this slot relies
    // on the m_filling test in ProdTextEdited. The name is stored, not the index, so the order of
    // the entries may change.
    ProdTextEdited(&AppSettings::prodDeviceName, ui->m_comboBoxProdDeviceType->currentText(), true);
}

void MainWindow::on_m_lineEditProdSerial_editingFinished()
{
    // Does not go through ProdTextEdited, because a second setting may have to change before the
    // one save at the end.
    if (m_filling || !ProdChangeAllowed())
        return;
    AppSettings& settings = m_app->m_settings;
    // The first two characters choose the series: "AB0012" is looked up as "AB". Where
    // LatestSerialField returns null, only prodSerial takes the new value.
    const QString serial = ui->m_lineEditProdSerial->text();
    settings.prodSerial = serial;
    // The serial typed in is the latest of its series; "RL" keeps none.
    if (QString* latest = ProductionSerials::LatestSerialField(settings, serial.left(2)))
        *latest = serial;
    // One save covers both the current serial and the latest one of its series, so they are stored
    // together.
    m_app->m_file->SaveSettings(settings);
}

// The barcode reader types into the serial field's neighbour; the serial field takes the value.
void MainWindow::on_m_lineEditProdBarcodeSerial_editingFinished() {}
void MainWindow::on_m_lineEditProdBarcodeSerial_textChanged(const QString&) {}

// Buttons

void MainWindow::on_m_pushButtonProdPath_clicked()
{
    // Asked before the dialog opens, so nobody chooses a folder only to be refused afterwards. The
    // two file buttons below do the same.
    if (!ProdChangeAllowed())
        return;
    AppSettings& settings = m_app->m_settings;
    const QString chosen = CDialogService::Get().ChooseFolder({ ProgramCaption(QT_TR_NOOP("%1 Home Path")), settings.prodPath, QString() });
    // An empty result means nothing was chosen; the old path stays, and nothing is refreshed or
    // saved.
    if (chosen.isEmpty())
        return;
    settings.prodPath = chosen;
    UpdateWindow();
    m_app->m_file->SaveSettings(settings);
}

void MainWindow::on_m_pushButtonProdTemplatePath_clicked()
{
    if (!ProdChangeAllowed())
        return;
    AppSettings& settings = m_app->m_settings;
    const QString filter = QStringLiteral("%1 (*%2);;").arg(QLatin1String(PemtoProgramName), QStringLiteral(".pmd"));
    // The dialog opens in the data folder, not beside the present template.
    const QString chosen =
        CDialogService::Get().ChooseOpenFile({ ProgramCaption(QT_TR_NOOP("%1 Template File Open")), m_app->GetDataFolder(), filter });
    if (chosen.isEmpty())
        return;
    settings.prodTemplate = chosen;
    UpdateWindow();
    m_app->m_file->SaveSettings(settings);
}

void MainWindow::on_m_pushButtonFirmwareFilePath_clicked()
{
    if (!ProdChangeAllowed())
        return;
    AppSettings& settings = m_app->m_settings;
    const QString name = QLatin1String(PemtoProgramName);
    // Two choices under the same program name, told apart by their endings: *.hex and *.pmf.
    const QString filter = QStringLiteral("%1 (*.hex);;%2 (*.pmf)").arg(name, name);
    // Opens at the firmware file set so far, so a newer one beside it is quickly found.
    const QString chosen =
        CDialogService::Get().ChooseOpenFile({ ProgramCaption(QT_TR_NOOP("%1 File Open")), settings.prodFirmwarePath, filter });
    if (chosen.isEmpty())
        return;
    settings.prodFirmwarePath = chosen;
    m_app->m_file->SaveSettings(settings);
    UpdateWindow();
}

void MainWindow::on_m_pushButtonProdGenerateSerial_clicked()
{
    if (!ProdChangeAllowed())
        return;
    AppSettings& settings = m_app->m_settings;
    // Replaces the present serial even if there is one, unlike the stress test box, which fills
    // only an empty field.
    settings.prodSerial = m_production->GenerateSerial(settings);
    UpdateWindow();
}

void MainWindow::on_m_pushButtonProdGetVersion_clicked()
{
    if (!ProdChangeAllowed())
        return;
    // Takes over the version exactly as the configuration field shows it, so the text comparison
    // in ProdCheckFirmwareVersion holds once UpdateWindow has shown it.
    m_app->m_settings.prodVersion = ui->m_lineEditConfFirmwareVersion->text();
    UpdateWindow();
}

void MainWindow::on_m_pushButtonProdGetDescriptionName_clicked()
{
    if (m_filling)
        return;
    const QString description = ui->m_lineEditConfDeviceDescription->text();
    // Everything from the first bar on is taken and all bars are dropped. "Box|12|3" has its first
    // bar at 3, mid gives "|12|3", and the field gets "123".
    const int bar = int(description.indexOf(QLatin1Char('|')));
    // A description without a bar has no number part, so the field keeps its text.
    if (bar < 0)
        return;
    ui->m_lineEditProdDescriptionNumber->setText(description.mid(bar).remove(QLatin1Char('|')));
}

// The two limits take the current logger's own counters, as the run compares them.
void MainWindow::on_m_pushButtonProdGetNbRec_clicked()
{
    const LoggerEntry* record = CurrentRecord();
    // Without a logger the method ends before the right is asked for, so no refusal appears for a
    // click that could do nothing.
    if (!record || !ProdChangeAllowed())
        return;
    // Turned into text because the limits are kept as the fields show them; UpdateWindow then
    // brings the value onto the page.
    m_app->m_settings.prodNbRecMin = QString::number(ProductionProcedure::RecordCountOf(*record));
    UpdateWindow();
}

void MainWindow::on_m_pushButtonProdGetBatt_clicked()
{
    const LoggerEntry* record = CurrentRecord();
    if (!record || !ProdChangeAllowed())
        return;
    // The current logger's own level becomes the minimum, read through the same helper class as
    // the record count.
    m_app->m_settings.prodBattMin = QString::number(ProductionProcedure::BatteryLevelOf(*record));
    UpdateWindow();
}
