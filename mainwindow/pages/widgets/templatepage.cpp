// The Template page: thirty buttons that each arm production with a configuration template,
// their administration, and loading a template into the current record.
#include "mainwindow/widgets/mainwindow.h"

#include "base/cdialogservice.h"
#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "loggers/configurerules.h"
#include "base/passwordhash.h"
#include "base/programtitle.h"
#include "mainwindow/templaterules.h"
#include "dialogs/widgets/cpass.h"
#include "dialogs/widgets/cpassask.h"
#include "dialogs/widgets/ctemplatebutton.h"
#include "loggers/widgets/configform_ui.h"
#include "loggers/models/recordmodel.h"
#include "loggers/models/cloggermodel.h"
#include "ui_mainwindow.h"

#include <QIcon>
#include <QPixmap>

namespace {
using Op = UserRights::Operation;
const QString SelectedCaptionStyle = QStringLiteral("color: rgb(200, 0, 0);font-weight: bold;");
} // namespace

// The lookup goes by object name on each call. Indices count from 0 but object names from 1, so
// index 0 finds m_pushButtonTemplate_1. The result is null when the form has no such button, so
// callers check it before use.
QPushButton* MainWindow::TemplateButton(int index) const
{
    return findChild<QPushButton*>(QStringLiteral("m_pushButtonTemplate_%1").arg(index + 1));
}

QLabel* MainWindow::TemplateCaption(int index) const
{
    return findChild<QLabel*>(QStringLiteral("m_labelTemplateButton_%1").arg(index + 1));
}

// Brings the whole page into line with one selected index, or with none when it is -1, and arms or
// disarms production to match. The page's handlers end here after changing an entry, the selection
// or the administration box. The production fields are changed only in memory; this method saves
// nothing.
void MainWindow::UpdateTemplateTab(int index)
{
    AppSettings& settings = m_app->m_settings;
    QList<TemplateButtonEntry>& entries = settings.templateButtons;
    // A list of another length is padded with default entries or cut, so that the at() calls below
    // stay in range for every button.
    if (entries.size() != AppSettings::TemplateButtonCount)
        entries.resize(AppSettings::TemplateButtonCount);
    // With thirty buttons the valid indices are 0 to 29, so 30 or -2 is treated as no selection.
    if (index < -1 || index >= AppSettings::TemplateButtonCount)
        index = -1;

    // While this is set, TemplateButtonClicked() returns at once, so a click handled during the
    // refresh, UpdateWindow() included, cannot start a second one. An early return added below
    // would have to clear it, or the template buttons would stop responding.
    m_templateTabRefreshing = true;
    m_app->m_templateIndex = index;
    const bool admin = ui->m_checkBoxTemplateButtonAdmin->isChecked();
    ui->m_pushButtonTemplateButtonEnable->setVisible(admin);
    ui->m_pushButtonTemplateButtonDisable->setVisible(admin);
    ui->m_pushButtonTemplateButtonEdit->setVisible(admin);
    ui->m_labelTemplateButtonInfo->setVisible(!admin);
    const bool selected = index != -1;
    // The test of selected comes first because at(-1) would be out of range.
    const bool selectedEnabled = selected && entries.at(index).enabled != 0;
    const QString chooseFirst = tr("Click a template button first.");
    // For a selected entry exactly one of Enable and Disable is available. With nothing selected
    // all three buttons are off and get the same hint to choose a template button first.
    ConfigForm::SetEnabledOrSayWhy(ui->m_pushButtonTemplateButtonEnable, selected && !selectedEnabled,
                                   selected ? tr("This template button is enabled already.") : chooseFirst);
    ConfigForm::SetEnabledOrSayWhy(ui->m_pushButtonTemplateButtonDisable, selectedEnabled,
                                   selected ? tr("This template button is disabled already.") : chooseFirst);
    ConfigForm::SetEnabledOrSayWhy(ui->m_pushButtonTemplateButtonEdit, selected, chooseFirst);

    for (int k = 0; k < AppSettings::TemplateButtonCount; ++k) {
        const TemplateButtonEntry& entry = entries.at(k);
        QPushButton* button = TemplateButton(k);
        QLabel* caption = TemplateCaption(k);
        if (!button || !caption)
            continue;
        // Checking follows the index alone, so the button selected before is released and at most
        // one stays down. setChecked() does not emit clicked(), so this does not call the click
        // slots.
        button->setChecked(k == index);
        caption->setText(entry.text);
        // The icon starts out empty and is set in every case, so a picture that was removed or
        // cannot be loaded also disappears from the button.
        QIcon icon;
        if (TemplateRules::ButtonShowsPicture(entry)) {
            const QPixmap picture(entry.picture);
            if (!picture.isNull())
                icon = QIcon(picture);
            button->setIconSize(QSize(80, 80));
        }
        button->setIcon(icon);
        const bool visible = TemplateRules::ButtonVisible(entry, admin);
        button->setVisible(visible);
        caption->setVisible(visible);
        // The empty style sheet takes the highlight off a caption that was selected earlier.
        caption->setStyleSheet(k == index ? SelectedCaptionStyle : QString());
        caption->setEnabled(k == index);
    }

    // Production is armed only with a template file to load: a button without one can be
    // selected for editing, but programs no logger.
    if (selected && TemplateRules::CanArm(entries.at(index))) {
        const QString file = entries.at(index).file;
        // The cast keeps the code between 0 and 255: a signed byte of -112 becomes 144 instead of
        // a negative number.
        const int code = quint8(CMainApp::ReadFileTypeByte(file));
        settings.prodTemplate = file;
        settings.prodDeviceName = TemplateRules::DeviceName(code);
        settings.prodStatus = TemplateRules::ArmedStatus(settings.prodStatus);
        UpdateWindow();
        ui->m_labelTemplateButtonInfo->setText(TemplateRules::ReadyText(code));
    } else {
        // Only the status is changed here. prodTemplate and prodDeviceName keep their last values,
        // so they do not tell whether production is armed. The comparison below avoids a window
        // update when production was disarmed already.
        const quint32 disarmed = TemplateRules::DisarmedStatus(settings.prodStatus);
        if (disarmed != settings.prodStatus) {
            settings.prodStatus = disarmed;
            UpdateWindow();
        }
        ui->m_labelTemplateButtonInfo->setText(TemplateRules::SelectText());
    }
    m_templateTabRefreshing = false;
}

// Qt has toggled the button before this runs, so isChecked() gives the state the user asked for. A
// press must pass the rights check and the file check before UpdateTemplateTab() selects the
// entry.
void MainWindow::TemplateButtonClicked(int index)
{
    if (m_templateTabRefreshing)
        return;
    QPushButton* button = TemplateButton(index);
    if (!button)
        return;
    // A second click on the selected button releases it, which clears the selection and disarms
    // production without asking for a right.
    if (!button->isChecked()) {
        UpdateTemplateTab(-1);
        return;
    }
    // A selected template programs every logger plugged in from now on.
    if (!RequireRight(Op::Configure, QStringLiteral("Template button %1").arg(index + 1))) {
        // The refused click is undone on this button alone. The refresh is not run, so the earlier
        // selection and its production status stay as they were.
        button->setChecked(false);
        return;
    }
    const QList<TemplateButtonEntry>& entries = m_app->m_settings.templateButtons;
    // An entry that cannot arm skips the file check and can still be selected, for example to be
    // edited. If the file of an arming entry is unreadable, the earlier selection is dropped too,
    // and production ends up disarmed.
    if (index < entries.size() && TemplateRules::CanArm(entries.at(index)) && !TemplateFileReadable(entries.at(index).file)) {
        UpdateTemplateTab(-1);
        return;
    }
    UpdateTemplateTab(index);
}

// Qt connects these slots by their names, on_<object name>_clicked, so renaming a button in the
// form breaks its link. Each passes its number less one: button 30 passes 29.
void MainWindow::on_m_pushButtonTemplate_1_clicked() { TemplateButtonClicked(0); }
void MainWindow::on_m_pushButtonTemplate_2_clicked() { TemplateButtonClicked(1); }
void MainWindow::on_m_pushButtonTemplate_3_clicked() { TemplateButtonClicked(2); }
void MainWindow::on_m_pushButtonTemplate_4_clicked() { TemplateButtonClicked(3); }
void MainWindow::on_m_pushButtonTemplate_5_clicked() { TemplateButtonClicked(4); }
void MainWindow::on_m_pushButtonTemplate_6_clicked() { TemplateButtonClicked(5); }
void MainWindow::on_m_pushButtonTemplate_7_clicked() { TemplateButtonClicked(6); }
void MainWindow::on_m_pushButtonTemplate_8_clicked() { TemplateButtonClicked(7); }
void MainWindow::on_m_pushButtonTemplate_9_clicked() { TemplateButtonClicked(8); }
void MainWindow::on_m_pushButtonTemplate_10_clicked() { TemplateButtonClicked(9); }
void MainWindow::on_m_pushButtonTemplate_11_clicked() { TemplateButtonClicked(10); }
void MainWindow::on_m_pushButtonTemplate_12_clicked() { TemplateButtonClicked(11); }
void MainWindow::on_m_pushButtonTemplate_13_clicked() { TemplateButtonClicked(12); }
void MainWindow::on_m_pushButtonTemplate_14_clicked() { TemplateButtonClicked(13); }
void MainWindow::on_m_pushButtonTemplate_15_clicked() { TemplateButtonClicked(14); }
void MainWindow::on_m_pushButtonTemplate_16_clicked() { TemplateButtonClicked(15); }
void MainWindow::on_m_pushButtonTemplate_17_clicked() { TemplateButtonClicked(16); }
void MainWindow::on_m_pushButtonTemplate_18_clicked() { TemplateButtonClicked(17); }
void MainWindow::on_m_pushButtonTemplate_19_clicked() { TemplateButtonClicked(18); }
void MainWindow::on_m_pushButtonTemplate_20_clicked() { TemplateButtonClicked(19); }
void MainWindow::on_m_pushButtonTemplate_21_clicked() { TemplateButtonClicked(20); }
void MainWindow::on_m_pushButtonTemplate_22_clicked() { TemplateButtonClicked(21); }
void MainWindow::on_m_pushButtonTemplate_23_clicked() { TemplateButtonClicked(22); }
void MainWindow::on_m_pushButtonTemplate_24_clicked() { TemplateButtonClicked(23); }
void MainWindow::on_m_pushButtonTemplate_25_clicked() { TemplateButtonClicked(24); }
void MainWindow::on_m_pushButtonTemplate_26_clicked() { TemplateButtonClicked(25); }
void MainWindow::on_m_pushButtonTemplate_27_clicked() { TemplateButtonClicked(26); }
void MainWindow::on_m_pushButtonTemplate_28_clicked() { TemplateButtonClicked(27); }
void MainWindow::on_m_pushButtonTemplate_29_clicked() { TemplateButtonClicked(28); }
void MainWindow::on_m_pushButtonTemplate_30_clicked() { TemplateButtonClicked(29); }

void MainWindow::on_m_pushButtonTemplateButtonEnable_clicked()
{
    const int index = m_app->m_templateIndex;
    if (index < 0 || index >= m_app->m_settings.templateButtons.size())
        return;
    // Only the flag changes. The refresh after saving judges the entry again, so production may be
    // armed at once if the entry now qualifies.
    m_app->m_settings.templateButtons[index].enabled = 1;
    m_app->m_file->SaveSettings(m_app->m_settings);
    UpdateTemplateTab(index);
}

void MainWindow::on_m_pushButtonTemplateButtonDisable_clicked()
{
    const int index = m_app->m_templateIndex;
    if (index < 0 || index >= m_app->m_settings.templateButtons.size())
        return;
    // Disabling also empties the entry, so enabling it again does not bring back its caption,
    // picture or file.
    TemplateButtonEntry& entry = m_app->m_settings.templateButtons[index];
    entry.enabled = 0;
    entry.text.clear();
    entry.picture.clear();
    entry.file.clear();
    m_app->m_file->SaveSettings(m_app->m_settings);
    // An emptied button has no template to program: production is disarmed.
    UpdateTemplateTab(-1);
}

void MainWindow::on_m_pushButtonTemplateButtonEdit_clicked()
{
    const int index = m_app->m_templateIndex;
    if (index < 0 || index >= m_app->m_settings.templateButtons.size())
        return;
    // Declared outside the block so that the result outlives the dialog, which is destroyed before
    // the entry is changed and saved.
    TemplateButtonEntry edited;
    {
        CTemplateButton dialog(this, index, m_app->m_settings.templateButtons.at(index), &m_app->m_settings);
        if (CDialogService::Exec(&dialog) != QDialog::Accepted)
            return;
        edited = dialog.GetTemplateButton();
    }
    // The selection may have moved while the dialog was open; the edited entry stays the same.
    TemplateButtonEntry& entry = m_app->m_settings.templateButtons[index];
    // The fields are copied one by one because the enabled flag is not taken from the dialog:
    // accepting an edit enables the button even if it was disabled before.
    entry.text = edited.text;
    entry.picture = edited.picture;
    entry.file = edited.file;
    entry.enabled = 1;
    m_app->m_file->SaveSettings(m_app->m_settings);
    UpdateTemplateTab(index);
}

// The box has already changed when this runs, and each failed or abandoned password step unticks
// it again. setChecked() does not emit clicked(), so that does not lead back here. Unticking needs
// no password.
void MainWindow::on_m_checkBoxTemplateButtonAdmin_clicked()
{
    QCheckBox* box = ui->m_checkBoxTemplateButtonAdmin;
    AppSettings& settings = m_app->m_settings;
    if (box->isChecked()) {
        if (!settings.templateButtonPass.isEmpty()) {
            // The prompt checks each entry against the stored hash; the password itself is
            // never at hand.
            CPassAsk prompt(this, settings.templateButtonPass, &PasswordHash::Check, true);
            // The dialog's result is not used; m_match alone decides whether the box stays ticked.
            CDialogService::Exec(&prompt);
            if (!prompt.m_match)
                box->setChecked(false);
        } else {
            // First use: administration opens only once a password protects it.
            CPass dialog(this, QString(), true, CPass::Target::Hashed);
            CDialogService::Exec(&dialog);
            // An empty new password means none was chosen, so nothing is stored and the next tick
            // asks for one again.
            if (dialog.m_newPassword.isEmpty()) {
                box->setChecked(false);
            } else {
                settings.templateButtonPass = PasswordHash::Make(dialog.m_newPassword);
                m_app->m_file->SaveSettings(settings);
            }
        }
    }
    // Runs on every path, after the box has its final state, because the refresh reads the box to
    // decide what is shown. The current selection is kept.
    UpdateTemplateTab(m_app->m_templateIndex);
}

// An empty problem text means the file can be read. Otherwise the user has been warned by the time
// this returns false, so callers just stop.
bool MainWindow::TemplateFileReadable(const QString& path)
{
    const QString problem = CLoggerModel::FileProblem(path);
    if (problem.isEmpty())
        return true;
    CDialogService::WarningBox(ProgramTitle(), tr("The template could not be read: ") + path + QLatin1Char('\n') + problem);
    return false;
}

// Every check comes before StorePage(), so a cancelled, unreadable or mismatched choice leaves the
// record untouched.
void MainWindow::on_m_actionLoadTemplate_triggered()
{
    if (!CurrentRecord())
        return;
    if (!RequireRight(Op::Configure, QStringLiteral("Load Template")))
        return;
    CDialogService::FileRequest request;
    request.caption = tr("%1 File Open").arg(QLatin1String(PemtoProgramName));
    request.directory = m_app->GetDataFolder();
    request.filter = QStringLiteral("*.pmd");
    const QString path = CDialogService::Get().ChooseOpenFile(request);
    // Cancelled: the record stays as it was.
    if (path.isEmpty())
        return;
    // The record may have gone while the dialog was open.
    LoggerEntry* record = CurrentRecord();
    if (!record || !TemplateFileReadable(path))
        return;
    const qint8 type = ReadFileTypeByte(path);
    // A template is accepted only if its type byte equals the record's model code.
    if (type != record->m_modelCode) {
        CDialogService::WarningBox(ProgramTitle(), tr("The selected template doesn't match the curent device: ")
                                                       + ConfigureRules::CodePairText(record->m_modelCode, type));
        return;
    }
    // What was typed is stored first; the template then replaces what it holds.
    StorePage();
    // The lambda hands its outcome back through these two variables. A failed load leaves it
    // before the record is filled, and the reason is shown after With() has returned.
    bool loaded = false;
    QString why;
    RecordModel::With(*record, [&](auto& model) {
        loaded = model.ReloadPmdFile(path, &why);
        if (!loaded)
            return;
        // Filling marks a record as a logger's; a file or New record stays what it was.
        const bool connected = record->m_connected;
        model.FillLoggerEntry(*record);
        record->m_connected = connected;
        // The code is read back from the second byte of the loaded data, so the next template is
        // compared with what the record now holds.
        record->m_modelCode = model.Pemto.raw[1];
    });
    if (!loaded) {
        CDialogService::WarningBox(ProgramTitle(), why.isEmpty() ? tr("The template could not be read: ") + path : why);
        return;
    }
    // Reached only after a successful load. The list of typed fields is emptied because the
    // template has replaced the values they belonged to, and the refresh is only requested here.
    m_typedFields.clear();
    m_requestPasswordPrompt = false;
    m_requestRefresh = true;
}
