// The window's frame: the fast timer's deferred actions, the one-second timer, the status bar
// and its progress bar, the page change of the main tabs and the side panel.
#include "mainwindow/widgets/mainwindow.h"

#include <QScopedValueRollback>

#include "base/cdialogservice.h"
#include "calibration/widgets/cproduction.h"
#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "base/programtitle.h"
#include "dialogs/widgets/citaliantimezone.h"
#include "dialogs/widgets/cpassask.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/cp2.h"
#include "loggers/models/ctuvo.h"
#include "loggers/models/recordmodel.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QStatusBar>

namespace {

enum SidePanelMode { PanelDevices = 0, PanelDevicesAndStatus = 1, PanelHidden = 2 };
} // namespace

LoggerEntry* MainWindow::CurrentRecord() const
{
    if (!m_app)
        return nullptr;
    const int index = m_app->m_currentIndex;
    if (index < 0 || index >= m_app->m_loggers.size())
        return nullptr;
    return &m_app->m_loggers[index];
}

int MainWindow::IndexOfModel(const QObject* model) const
{
    if (!model)
        return -1;
    for (int i = 0; i < m_app->m_loggers.size(); ++i)
        if (RecordModel::ObjectOf(m_app->m_loggers.at(i)) == model)
            return i;
    return -1;
}

void MainWindow::DeferredPasswordPrompt()
{
    const LoggerEntry* record = CurrentRecord();
    if (!record)
        return;
    // The logger list may change while the dialog is open (a logger plugged in or pulled out);
    // the answer belongs to the record that was asked, found again by its model object.
    const QObject* asked = RecordModel::ObjectOf(*record);
    CPassAsk dialog(this, record->m_password, false);
    CDialogService::Exec(&dialog);
    const bool matched = dialog.m_match;
    const int index = IndexOfModel(asked);
    if (index < 0)
        return;
    LoggerEntry& answered = m_app->m_loggers[index];
    if (!matched) {
        // Only the refused logger is dropped; the detection loop removes it.
        answered.m_dropMark = true;
        return;
    }
    if (index != m_app->m_currentIndex)
        return;
    m_filling = true;
    ui->m_lineEditConfPassword->setText(answered.m_password);
    m_passwordOwner = asked;
    m_filling = false;
}

void MainWindow::DeferredRefresh()
{
    UpdateWindow();
    TreeSelectionChanged();
}

// The checks after a logger was read or made change fields as the program's own edits: they
// are stored, but they are nothing the user typed.
void MainWindow::DeferredMaxDuration()
{
    const QScopedValueRollback<int> program(m_programEdits, m_programEdits + 1);
    on_m_pushButtonConfMax_clicked();
}

void MainWindow::DeferredDurationCheck()
{
    const QScopedValueRollback<int> program(m_programEdits, m_programEdits + 1);
    CheckConfDateTimes();
}

void MainWindow::DeferredAutoSave()
{
    const QString folder = m_app->GetDataFolder();
    if (QDir(folder).exists()) {
        m_app->AutoSave();
        return;
    }
    CDialogService::WarningBox(ProgramTitle(), tr("This home path doesn't exist: ") + folder);
}

void MainWindow::Timer1s()
{
    if (m_startupResizeCount > 0 && isVisible()) {
        --m_startupResizeCount;
        PlaceAtFirstSize();
    }
    ConfigurationDone(false);
    RequestCalibrationDates();
    ShowTimeZoneHint();
    // A production run armed since (a template, the page) starts stepping.
    if (m_production)
        m_production->Wake();
}

void MainWindow::RequestCalibrationDates()
{
    if (m_calDatesCountdown == 0)
        return;
    if (--m_calDatesCountdown != 0)
        return;
    const LoggerEntry* record = CurrentRecord();
    if (!record || !record->m_connected)
        return;
    m_calDatesPending = true;
    SendCalibrationDatesRequest(record->m_serial);
}

void MainWindow::ShowTimeZoneHint()
{
    AppSettings& settings = m_app->m_settings;
    if (!isVisible() || !CItalianTimeZone::IsDue(settings))
        return;
    // Shown once, whatever the answer; the flag is stored with the next saving of the settings.
    settings.flagItalianTimeZone = true;
    CItalianTimeZone hint(this);
    if (CDialogService::Exec(&hint) != QDialog::Accepted)
        return;
    on_m_actionPreferences_triggered();
}

void MainWindow::ApplyUnitChange(bool previousCelsius)
{
    if (m_app->m_settings.modeCelsius != previousCelsius) {
        // The page shows what was typed in the new unit first: a logger read again puts the
        // typed fields back over its header as the page shows them.
        if (LoggerEntry* current = CurrentRecord()) {
            const QScopedValueRollback<bool> filling(m_filling, true);
            ShowConfiguration(current);
        }
        // The models convert temperatures while they decode: a connected logger is read again
        // from its drive in place (a drop and a new detection would lose what was typed on the
        // Configure page for it), a file or New record is decoded again here. A logger that
        // cannot be read now is dropped and detected anew.
        for (int i = 0; i < m_app->m_loggers.size(); ++i) {
            LoggerEntry& record = m_app->m_loggers[i];
            if (!record.m_connected)
                DecodeRecordAgain(i);
            else if (!m_app->ReadRecordAgain(i))
                record.m_dropMark = true;
        }
    }
    if (CurrentRecord()) {
        ShowSelection(m_app->m_selection, true);
        RefreshDataTable(m_app->m_currentIndex, false);
    }
}

void MainWindow::ShowStatusMessage(const QString& text, int seconds)
{
    statusBar()->showMessage(text, seconds * 1000);
}

void MainWindow::ShowSavedMessage(const QString& path)
{
    ShowStatusMessage(tr("Saved:") + QLatin1Char(' ') + path, MessageSeconds);
}

void MainWindow::SetProgress(int value, int seconds)
{
    const QString base = m_progressBar->property("defaultStyleSheet").toString();
    QString sheet;
    if (value != 0 && value < 100)
        sheet = base + QStringLiteral(" QProgressBar::chunk { background: red; }");
    else if (value == 100)
        sheet = base + QStringLiteral(" QProgressBar::chunk { background: rgb(0,200,0); }");
    m_progressBar->setStyleSheet(sheet);
    m_progressBar->setValue(value);
    if (seconds != 0)
        m_configDoneCountdown = seconds;
    // The bar repaints in the middle of the caller's work; other timers may run here too.
    QCoreApplication::processEvents();
}

void MainWindow::on_m_tabWidget_currentChanged(int index)
{
    if (!m_app)
        return;
    ui->m_pushButtonCalSet->setChecked(false);
    if (index == -1) {
        m_shownTableIndex = -1;
        m_shownTableCount = -1;
        return;
    }
    if (m_app->m_settings.modeTemplateEnable != 0 && m_app->m_templateIndex != -1
        && ui->m_tabWidget->currentWidget() != ui->m_tabTemplate)
        UpdateTemplateTab(-1);
    // The check over all days is made again whenever the User / Admin page is shown.
    if (ui->m_tabWidget->widget(index) == ui->m_tabUserAdmin)
        UserAdminShowTrailCheck(false);
    const LoggerEntry* record = CurrentRecord();
    if (!record || ui->m_tabWidget->widget(index) != ui->m_table)
        return;
    // Coming back to the Data page rebuilds the table only when the record or its samples changed.
    if (m_app->m_currentIndex != m_shownTableIndex || qint64(record->m_recordCount) != m_shownTableCount) {
        m_shownTableIndex = m_app->m_currentIndex;
        m_shownTableCount = record->m_recordCount;
        RefreshDataTable(m_app->m_currentIndex, false);
    }
    if (m_app->m_selection.size() == 1)
        ui->m_treeWidgetLogger->setCurrentItem(ui->m_treeWidgetLogger->currentItem());
}

void MainWindow::UpdateDeviceListPanel()
{
    ApplyDeviceListPanel();
    m_app->m_file->SaveSettings(m_app->m_settings);
}

void MainWindow::ApplyDeviceListPanel()
{
    const char* picture = nullptr;
    switch (m_app->m_settings.apparenceConfFrame) {
    case PanelDevices:
        ui->m_dockWidgetFile->show();
        ui->m_groupBoxStatus->hide();
        picture = ":/Pictures/sidebar0.png";
        break;
    case PanelDevicesAndStatus:
        ui->m_dockWidgetFile->show();
        ui->m_groupBoxStatus->show();
        picture = ":/Pictures/sidebar2.png";
        break;
    default:
        ui->m_dockWidgetFile->hide();
        ui->m_groupBoxStatus->hide();
        picture = ":/Pictures/sidebar1.png";
        break;
    }
    QIcon icon;
    icon.addFile(QLatin1String(picture), QSize(), QIcon::Normal, QIcon::Off);
    ui->m_actionDeviceList->setIcon(icon);
}

void MainWindow::on_m_actionDeviceList_toggled(bool)
{
    int& mode = m_app->m_settings.apparenceConfFrame;
    mode = mode >= PanelHidden ? PanelDevices : mode + 1;
    UpdateDeviceListPanel();
}

void MainWindow::on_m_actionQuit_triggered()
{
    close();
}

bool MainWindow::IsStatementOfAccuracyChecked() const
{
    return ui->m_checkBoxConfStatementOfAccuracy->isChecked();
}

bool MainWindow::IsCalReportEnabled() const
{
    return ui->m_checkBoxCalReportEnable->isChecked();
}

void MainWindow::EndCalUiUpdate()
{
    m_calFilling = false;
}

void MainWindow::on_m_radioButtonCalTemp_clicked()
{
    EndCalUiUpdate();
}

void MainWindow::on_m_radioButtonCalHum_clicked()
{
    EndCalUiUpdate();
}
