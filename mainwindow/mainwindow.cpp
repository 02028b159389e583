/*
 * Builds the main window in a fixed order: the form, the application object, the tabs and combo
 * boxes that depend on the settings, and last the first-run defaults. The order matters because
 * the later steps share two pointers: ui has to be filled before any widget is touched, and m_app
 * has to exist before its settings are read. The destructor goes the other way and deletes the
 * application object while the form can still be used. RemovePage serves the constructor alone,
 * and a path from the command line is only kept here for a caller to collect. The slots have to
 * keep their names, because Qt finds them by the pattern on_object_signal.
 */
#include "mainwindow/mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "dialogs/csettings.h"
#include "ui_mainwindow.h"

namespace {
// The value of the language setting that selects the Italian wording of the start temperature
// choices; with any other value the bare comparison signs are shown.
constexpr int ItalianLanguage = 6;
// How many days back the calibration date list reaches. With 10 the list has 11 entries: "Today"
// at index 0 and "D-1" to "D-10" at indexes 1 to 10, so the index equals the number of days back.
constexpr int CalDateUpdateDays = 10;
} // namespace

// The form object is allocated in the initializer list, but its members point to nothing usable
// until setupUi has run. The two pointers m_app and m_pendingOpenPath belongs with start from
// their defaults in the class, so m_app is null during the first statements.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
{
    // Creates the widgets as children of this window and connects the slots by name. From here on
    // a widget signal can reach a slot of this class, even while the constructor is still running.
    ui->setupUi(this);
    // The application object receives a window whose form is built but whose constructor has not
    // finished. While it is being created, App() still returns null, because m_app is assigned
    // only afterwards.
    m_app = new CMainApp(this);
    // Set after setupUi so that it replaces any title the form brings along. The name is not
    // passed through tr() and so reads the same in each language.
    setWindowTitle(QStringLiteral("PemtoManager"));

    // The production, calibration and debug pages serve the maker's own procedures. They are
    // taken off the tab bar only: their widgets stay built and their slots stay connected.
    RemovePage(ui->m_tabProduction);
    // Pages are named by widget and not by index, since each removal moves the following tabs down
    // by one: with tabs 0, 1 and 2, removing tab 1 makes the old tab 2 the new tab 1.
    RemovePage(ui->m_tabCalibration);
    RemovePage(ui->m_tabDebug);
    // Only zero hides the page; any other value keeps it. The choice is made once, while the
    // window is built, and RemovePage has no counterpart here that puts a page back.
    if (m_app->m_settings.modeUAEnable == 0)
        RemovePage(ui->m_tabUserAdmin);
    // Tested independently of the user administration page, so none, one or both of these two
    // pages can go.
    if (m_app->m_settings.modeTemplateEnable == 0)
        RemovePage(ui->m_tabTemplate);

    // Drops whatever entries the form was designed with, so that "Today" is certain to land at
    // index 0.
    ui->m_comboBoxCalDateUpdate->clear();
    ui->m_comboBoxCalDateUpdate->addItem(tr("Today"));
    // Starts at 1 because day 0 is the "Today" entry, and includes the upper bound, so the last
    // entry is "D-10". These short labels are not translated.
    for (int day = 1; day <= CalDateUpdateDays; ++day)
        ui->m_comboBoxCalDateUpdate->addItem(QStringLiteral("D-%1").arg(day));

    // Both branches below add the "greater or equal" choice first and the "less or equal" choice
    // second. Index 0 and index 1 therefore mean the same in each language; a change of order in
    // one branch alone would break that.
    ui->m_comboBoxConfStartTemp->clear();
    // The wording follows the language number in the settings and not a translation lookup, which
    // is why this block needs m_app to be there already.
    if (m_app->m_settings.language == ItalianLanguage) {
        ui->m_comboBoxConfStartTemp->addItem(QStringLiteral(">=Maggiore Sup."));
        ui->m_comboBoxConfStartTemp->addItem(QStringLiteral("<=Minore Inf."));
    } else {
        ui->m_comboBoxConfStartTemp->addItem(QStringLiteral(">="));
        ui->m_comboBoxConfStartTemp->addItem(QStringLiteral("<="));
    }

    // Replaces the size that came from the form. It is only a starting size: it sets no minimum or
    // maximum, so the user can still resize the window.
    resize(1000, 800);

    // Runs last so that the window passed along is complete, with its form filled and m_app set.
    // It dereferences m_file, so the application object must have created that by the end of its
    // own constructor.
    CSettings::StoreDefaultsOnFirstRun(this, m_app->m_settings, *m_app->m_file);
}

// The widgets are children of the window and are destroyed by the base class after this body has
// run. Deleting ui frees only the object that holds the pointers to them, not the widgets.
MainWindow::~MainWindow()
{
    // The application object saves a moved legend and writes its audit entry while the window
    // still exists.
    delete m_app;
    // For the rest of the destruction App() answers null instead of a pointer to a deleted object.
    m_app = nullptr;
    delete ui;
    // Form() likewise returns null from here on.
    ui = nullptr;
}

// Only stores the path, without looking at the file; PendingOpenPath() hands it out. A second call
// replaces the first, so one path at most is waiting.
void MainWindow::OpenFileFromArgument(const QString& path)
{
    m_pendingOpenPath = path;
}

// Relies on removeTab, which takes the page off the bar without deleting it, so the members of ui
// that point to the page and to its contents stay valid.
void MainWindow::RemovePage(QWidget* page)
{
    // Looked up anew on each call because earlier removals shift the indexes. The result is -1 for
    // a widget that is not on the bar, so removing the same page twice does nothing the second
    // time.
    const int index = ui->m_tabWidget->indexOf(page);
    if (index >= 0)
        ui->m_tabWidget->removeTab(index);
}

// Slots connected by name; their behaviour comes with the main window's workflow.

void MainWindow::on_m_actionOpen_triggered()
{
}

void MainWindow::on_m_actionSave_triggered()
{
}

void MainWindow::on_m_actionSave_As_triggered()
{
}

void MainWindow::on_m_actionAbout_triggered()
{
}

void MainWindow::on_m_actionQuit_triggered()
{
}

void MainWindow::on_m_actionDeviceList_toggled(bool)
{
}

void MainWindow::on_m_actionDebug_triggered()
{
}

void MainWindow::on_m_actionNew_p1Lcd_triggered()
{
}

void MainWindow::on_m_actionNew_p2_triggered()
{
}

void MainWindow::on_m_actionLoadTemplate_triggered()
{
}

void MainWindow::on_m_actionPreferences_triggered()
{
}

void MainWindow::on_m_actionSaveTextFile_triggered()
{
}

void MainWindow::on_m_actionSaveExcelFile_triggered()
{
}

void MainWindow::on_m_actionSavePdfFile_triggered()
{
}

void MainWindow::on_m_actionFirmware_triggered()
{
}

void MainWindow::on_m_actionNew_Tuvo_triggered()
{
}

void MainWindow::on_m_actionCloseCurrentFile_triggered()
{
}

void MainWindow::on_m_actionCloseAllFiles_triggered()
{
}

void MainWindow::on_m_actionUserGuide_triggered()
{
}

void MainWindow::on_m_actionProgramLogger_triggered()
{
}

void MainWindow::on_m_actionCalibrationReport_triggered()
{
}

void MainWindow::on_m_actionGetCalibrationDates_triggered()
{
}

void MainWindow::on_m_actionNew_p1LcdRi_triggered()
{
}

void MainWindow::on_m_actionNew_p1Ri_triggered()
{
}

void MainWindow::on_m_actionNew_p1LcdRiH_triggered()
{
}

void MainWindow::on_m_actionNew_p1RiH_triggered()
{
}

void MainWindow::on_m_actionNew_p1_triggered()
{
}

void MainWindow::on_m_actionSetAllCalibrationAdjust_triggered()
{
}

void MainWindow::on_m_actionResetAllCalibrationAdjust_triggered()
{
}

void MainWindow::on_m_actionSetAllFirstCalibration_triggered()
{
}

void MainWindow::on_m_actionResetAllFirstCalibration_triggered()
{
}

void MainWindow::on_m_actionNew_p1LcdRiE_triggered()
{
}

void MainWindow::on_m_actionNew_p1LcdRiEL_triggered()
{
}

void MainWindow::on_m_actionHelpVintorSu_triggered()
{
}

void MainWindow::on_m_actionHelpVintorRi_triggered()
{
}

void MainWindow::on_m_actionHelpRILO11_triggered()
{
}

void MainWindow::on_m_actionHelpRILO36_triggered()
{
}

void MainWindow::on_m_actionGetCalibrationFromCloud_triggered()
{
}

void MainWindow::on_m_actionOpenCalibrationFile_triggered()
{
}

void MainWindow::on_m_actionHelpProductionTab_triggered()
{
}

void MainWindow::on_m_actionExportBatchExcel_triggered()
{
}

void MainWindow::on_m_actionExportBatchText_triggered()
{
}

void MainWindow::on_m_actionExportBatchPdf_triggered()
{
}

void MainWindow::on_m_actionReassessment_triggered()
{
}

void MainWindow::on_m_actionHelpVintorRiTH_triggered()
{
}

void MainWindow::on_m_actionHelpVintorRu_triggered()
{
}

void MainWindow::on_m_actionHelpVintorRuTH_triggered()
{
}

void MainWindow::on_m_actionUserAdminBackup_triggered()
{
}

void MainWindow::on_m_actionUserAdminRestore_triggered()
{
}

void MainWindow::on_m_actionUserAdminLogout_triggered()
{
}

void MainWindow::on_m_actionNew_p1LcdRiC_triggered()
{
}

void MainWindow::on_m_actionSetAllAsFound_triggered()
{
}

void MainWindow::on_m_actionResetAllAsFound_triggered()
{
}

void MainWindow::on_m_actionSetAllAsLeft_triggered()
{
}

void MainWindow::on_m_actionResetAllAsLeft_triggered()
{
}

void MainWindow::on_m_actionHelpVintorRE_triggered()
{
}

void MainWindow::on_m_actionRecoverMode_triggered()
{
}

void MainWindow::on_m_actionNew_p1RiV5_triggered()
{
}

void MainWindow::on_m_actionNew_p1RiHV5_triggered()
{
}

void MainWindow::on_m_actionHelp_p1LcdRiC_RTD_triggered()
{
}

void MainWindow::on_m_actionCheckForUpdates_triggered()
{
}

// Can be called while the constructor is still removing pages, since taking away the current tab
// makes another one current.
void MainWindow::on_m_tabWidget_currentChanged(int)
{
}

void MainWindow::on_m_treeWidgetLogger_itemClicked(QTreeWidgetItem*, int)
{
}

void MainWindow::on_m_treeWidgetLogger_itemSelectionChanged()
{
}

void MainWindow::on_m_treeWidgetLogger_pressed(const QModelIndex&)
{
}

void MainWindow::on_m_pushButtonRefreshPMD_clicked()
{
}

void MainWindow::on_m_tableWidgetRecoverMode_cellChanged(int, int)
{
}

void MainWindow::on_m_pushButtonRecoverModeReassess_clicked()
{
}

void MainWindow::on_m_pushButtonRecoverMode_clicked()
{
}

void MainWindow::on_m_lineEditConfDeviceName_editingFinished()
{
}

void MainWindow::on_m_lineEditConfDeviceSerial_editingFinished()
{
}

void MainWindow::on_m_lineEditConfDeviceDescription_editingFinished()
{
}

void MainWindow::on_m_lineEditConfDeviceDescription_textChanged(const QString&)
{
}

void MainWindow::on_m_lineEditConfCurrentTrip_textChanged(const QString&)
{
}

void MainWindow::on_m_lineEditConfMaxTrip_textChanged(const QString&)
{
}

void MainWindow::on_m_lineEditConfPassword_textChanged(const QString&)
{
}

void MainWindow::on_m_pushButtonSensor_clicked()
{
}

void MainWindow::on_m_pushButtonCalDateUpdate_clicked()
{
}

void MainWindow::on_m_pushButtonConfPassword_clicked()
{
}

void MainWindow::on_m_comboBoxConfProfile_currentIndexChanged(int)
{
}

void MainWindow::on_m_dateTimeEditConfInterval_dateTimeChanged(const QDateTime&)
{
}

void MainWindow::on_m_dateTimeEditConfInterval_editingFinished()
{
}

void MainWindow::on_m_dateTimeEditConfStartTime_dateTimeChanged(const QDateTime&)
{
}

void MainWindow::on_m_dateTimeEditConfStopTime_dateTimeChanged(const QDateTime&)
{
}

void MainWindow::on_m_dateTimeEditConfStopDelay_editingFinished()
{
}

void MainWindow::on_m_checkBoxConfStartTime_clicked()
{
}

void MainWindow::on_m_checkBoxConfStartDelay_clicked()
{
}

void MainWindow::on_m_checkBoxConfStartTemp_clicked()
{
}

void MainWindow::on_m_checkBoxConfStopTime_clicked()
{
}

void MainWindow::on_m_checkBoxConfStopDelay_clicked()
{
}

void MainWindow::on_m_checkBoxConfStatementOfAccuracy_clicked()
{
}

void MainWindow::on_m_checkBoxConfWYNEnable_clicked()
{
}

void MainWindow::on_m_checkBoxConfStopButtonEnable_clicked()
{
}

void MainWindow::on_m_checkBoxConfManualRestartEnable_clicked()
{
}

void MainWindow::on_m_checkBoxConfLcdAlwaysOn_clicked()
{
}

void MainWindow::on_m_checkBoxConfManualResetAlarms_clicked()
{
}

void MainWindow::on_m_pushButtonConfMax_clicked()
{
}

void MainWindow::on_m_pushButtonConfMaxUnder_clicked()
{
}

void MainWindow::on_m_pushButtonConfLcdMenu_clicked()
{
}

void MainWindow::on_m_pushButtonConfigureLogger_clicked()
{
}

void MainWindow::on_m_pushButtonStartStopLogger_clicked()
{
}

void MainWindow::on_m_checkBoxConfAlarm_IT_HH_clicked()
{
}

void MainWindow::on_m_checkBoxConfAlarm_IT_H_clicked()
{
}

void MainWindow::on_m_checkBoxConfAlarm_IT_L_clicked()
{
}

void MainWindow::on_m_checkBoxConfAlarm_IT_LL_clicked()
{
}

void MainWindow::on_m_spinBoxConfAlarm_IT_HH_editingFinished()
{
}

void MainWindow::on_m_spinBoxConfAlarm_IT_H_editingFinished()
{
}

void MainWindow::on_m_spinBoxConfAlarm_IT_L_editingFinished()
{
}

void MainWindow::on_m_spinBoxConfAlarm_IT_LL_editingFinished()
{
}

void MainWindow::on_m_horizontalSlider_IT_HH_valueChanged(int)
{
}

void MainWindow::on_m_horizontalSlider_IT_H_valueChanged(int)
{
}

void MainWindow::on_m_horizontalSlider_IT_L_valueChanged(int)
{
}

void MainWindow::on_m_horizontalSlider_IT_LL_valueChanged(int)
{
}

void MainWindow::on_m_timeEditConfAlarmDelayIntTempHH_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmDelayIntTempH_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmDelayIntTempL_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmDelayIntTempLL_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmTotalIntTempHH_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmTotalIntTempH_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmTotalIntTempL_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmTotalIntTempLL_editingFinished()
{
}

void MainWindow::on_m_checkBoxConfAlarm_IH_HH_clicked()
{
}

void MainWindow::on_m_checkBoxConfAlarm_IH_H_clicked()
{
}

void MainWindow::on_m_checkBoxConfAlarm_IH_L_clicked()
{
}

void MainWindow::on_m_checkBoxConfAlarm_IH_LL_clicked()
{
}

void MainWindow::on_m_spinBoxConfAlarm_IH_HH_editingFinished()
{
}

void MainWindow::on_m_spinBoxConfAlarm_IH_H_editingFinished()
{
}

void MainWindow::on_m_spinBoxConfAlarm_IH_L_editingFinished()
{
}

void MainWindow::on_m_spinBoxConfAlarm_IH_LL_editingFinished()
{
}

void MainWindow::on_m_horizontalSlider_IH_HH_valueChanged(int)
{
}

void MainWindow::on_m_horizontalSlider_IH_H_valueChanged(int)
{
}

void MainWindow::on_m_horizontalSlider_IH_L_valueChanged(int)
{
}

void MainWindow::on_m_horizontalSlider_IH_LL_valueChanged(int)
{
}

void MainWindow::on_m_timeEditConfAlarmDelayHumHH_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmDelayHumH_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmDelayHumL_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmDelayHumLL_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmTotalHumHH_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmTotalHumH_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmTotalHumL_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmTotalHumLL_editingFinished()
{
}

void MainWindow::on_m_checkBoxConfAlarm_ET_HH_clicked()
{
}

void MainWindow::on_m_checkBoxConfAlarm_ET_H_clicked()
{
}

void MainWindow::on_m_checkBoxConfAlarm_ET_L_clicked()
{
}

void MainWindow::on_m_checkBoxConfAlarm_ET_LL_clicked()
{
}

void MainWindow::on_m_spinBoxConfAlarm_ET_HH_editingFinished()
{
}

void MainWindow::on_m_spinBoxConfAlarm_ET_H_editingFinished()
{
}

void MainWindow::on_m_spinBoxConfAlarm_ET_L_editingFinished()
{
}

void MainWindow::on_m_spinBoxConfAlarm_ET_LL_editingFinished()
{
}

void MainWindow::on_m_horizontalSlider_ET_HH_valueChanged(int)
{
}

void MainWindow::on_m_horizontalSlider_ET_H_valueChanged(int)
{
}

void MainWindow::on_m_horizontalSlider_ET_L_valueChanged(int)
{
}

void MainWindow::on_m_horizontalSlider_ET_LL_valueChanged(int)
{
}

void MainWindow::on_m_timeEditConfAlarmDelayExtTempHH_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmDelayExtTempH_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmDelayExtTempL_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmDelayExtTempLL_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmTotalExtTempHH_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmTotalExtTempH_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmTotalExtTempL_editingFinished()
{
}

void MainWindow::on_m_timeEditConfAlarmTotalExtTempLL_editingFinished()
{
}

void MainWindow::on_m_pushButtonAddEditText2Graph_clicked()
{
}

void MainWindow::on_m_checkBoxReassessmentStart_clicked()
{
}

void MainWindow::on_m_dateTimeEditReassessmentStart_dateTimeChanged(const QDateTime&)
{
}

void MainWindow::on_m_checkBoxReassessmentStop_clicked()
{
}

void MainWindow::on_m_dateTimeEditReassessmentStop_dateTimeChanged(const QDateTime&)
{
}

void MainWindow::on_m_pushButtonReassessmentApplyToAll_clicked()
{
}

void MainWindow::on_m_pushButtonReassessmentUpdateData_clicked()
{
}

void MainWindow::on_m_pushButtonReassessmentOK_clicked()
{
}

void MainWindow::on_m_tableWidgetTable_itemDoubleClicked(QTableWidgetItem*)
{
}
