#pragma once

#include "useradmin/auditchain.h"
#include "base/cdeferredactions.h"
#include "loggers/configurerules.h"
#include "useradmin/useradminrules.h"
#include "useradmin/userrights.h"
#include "mainwindow/widgets/statusprogressbar.h"
#include "mainwindow/widgets/windowparts.h"

#include <QDateTime>
#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class CBackgroundWork;
struct CalibrationData;
class CLoggerModel;
class CMainApp;
class Cp1LcdRi;
class WorkProgress;
class CPdf;
class CPlot;
class CWindowLoopHost;
class CWindowWork;
class QAction;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QProgressBar;
class QPushButton;
class QTableWidgetItem;
class QTimer;
class QTreeWidgetItem;
class Ui_MainWindow;
struct AppSettings;
struct LoggerEntry;
namespace SavedFile {
enum class Refusal;
}

// The main window: hosts the form and the application object, runs the deferred actions of its
// fast timer, and keeps the pages in step with the open loggers. Its slots live in one source
// file per page or concern (deferredactions.cpp, windowrefresh.cpp, loggertree.cpp, ...).
class MainWindow : public QMainWindow, public CDeferredActions, public WindowParts
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens the data file named on the command line once the loggers already plugged in have
    // been read, so that it is the current record when the start is over; a file that cannot
    // be opened is reported with the reason.
    void OpenFileFromArgument(const QString& path);
    // Opens data files (".pmd", any case) into the open list in list order; the last opened
    // becomes current. Empty paths are skipped. A file that could not be opened is added to
    // failures, when given, with the reason ("path" line, reason line); a name that does not end
    // in ".pmd" only with namesToo (openclose.cpp).
    void LoadFiles(const QStringList& paths, QStringList* failures = nullptr, bool namesToo = false);
    // The program's start once the window is built, as main() runs it: the window shown once,
    // in its final state, then the data file named on the command line (none when empty).
    void ShowAtStart(const QString& fileArgument);
    // A later start of the program on this home folder: the window comes to the front (unless
    // it waits for a login) and opens the file it was given, as one given on the command line.
    void TakeLaterStart(const QString& path);
    // Shows what the settings store could not use (a settings file set aside or refused), each
    // once, and writes a refused shared file into the audit trail.
    void ShowSettingsNotices();

    CMainApp* App() const { return m_app; }
    QString PendingOpenPath() const { return m_pendingOpenPath; }

    // The form; every widget of the window is a member of it.
    Ui_MainWindow* Form() const { return ui; }

    // Status bar: a text for that many seconds; the progress bar of long operations (0 to 100,
    // red while working, green at 100). SetProgress lets pending events run, so timers and
    // other slots may act in the middle of the caller's work.
    void ShowStatusMessage(const QString& text, int seconds);
    // "Saved: <path>" in the status bar for the usual time.
    void ShowSavedMessage(const QString& path);
    // How long a message about a save, a copy or a refusal stands in the status bar.
    static constexpr int MessageSeconds = 10;
    // The first size (PlaceAtFirstSize): the whole room of the screen, up to 1920 x 1080.
    static constexpr int WindowWidth = 1920;
    static constexpr int WindowHeight = 1080;
    void PlaceAtFirstSize();
    void SetProgress(int value, int seconds);
    CStatusProgressBar* ProgressBar() const { return m_progressBar; }
    // The text of the status bar's progress bar, whole in its tool tip.
    void ShowOnProgressBar(const QString& text);
    int ConfigDoneCountdown() const { return m_configDoneCountdown; }
    // Long work on a thread of its own (longwork.cpp): one piece at a time, its progress on the
    // bar and a Cancel button beside it; `done` runs here once it has returned. False, with a
    // message, while other work runs.
    bool StartLongWork(const std::function<void(WorkProgress&)>& work, const std::function<void(bool stopped)>& done);
    bool LongWorkRunning() const;
    // Waits for running work and runs its `done` (tests, and callers that need the file).
    void WaitForLongWork();
    QPushButton* LongWorkCancelButton() const { return m_longWorkCancel; }

    // The central refresh: the whole window from the open loggers, the selection and the
    // settings.
    void UpdateWindow();
    // Logger tree and status view.
    void UpdateLoggerTree(int select);
    void TreeSelectionChanged();
    void UpdateLoggerStatus();
    void RefreshLoggerStatus();
    // Side panel: the logger dock and the status group by "apparenceConfFrame".
    void UpdateDeviceListPanel();

    bool IsStatementOfAccuracyChecked() const;
    bool IsCalReportEnabled() const;
    void EndCalUiUpdate();

    // Every open record in the unit the settings now choose, after the unit setting changed:
    // connected loggers are read again, the others decoded again.
    void ApplyUnitChange(bool previousCelsius);

    // The logged-in user's rights (all of them while the user administration is off, none while
    // it is on and nobody is logged in), and whether they allow an operation. Slots that write,
    // configure or open data ask IsAllowed before they act.
    UserRights CurrentRights() const;
    bool IsAllowed(UserRights::Operation operation) const;
    // IsAllowed for an action the user asked for: a refusal is shown and written to the audit
    // trail with what (the action, in English, as the audit trail is written). refusal
    // replaces the operation's own message.
    bool RequireRight(UserRights::Operation operation, const QString& what, const QString& refusal = QString());
    // A change of the user-administration settings (switching it off, moving its folder) while
    // it is in force: only an administrator's, and only once the audit trail holds auditText.
    // False, with the reason shown, when it may not be made.
    bool UserAdminSettingChange(const QString& auditText);

    // The current record, or null; valid until the logger list next changes.
    LoggerEntry* CurrentRecord() const;
    // The actions of the logger tree's context menu for the present selection.
    QList<QAction*> TreeContextActions() const;

    // Operations of other pages that the frame calls; see the file of each page.
    // Graph and data page (graphview.cpp).
    void ShowSelection(const QList<int>& selection, bool fitRanges);
    void RefreshDataTable(int index, bool force);
    // Rebuilds the report table for the current selection, so that saving, exporting and
    // reports read what the selection holds now.
    void FillDataTable();
    // The graph re-created for the selection.
    void RebuildGraph();
    // Writes the graph as a JPG picture; true when the file was written.
    bool SaveGraphJpg(const QString& path, QString* reason = nullptr);
    // PDF reports (pdfreports.cpp): the single-logger report of the record at index to path,
    // with that record's own listing; true when written, else the reason.
    bool WriteSummaryReport(int index, const QString& path, QString* reason);
    // The report of the current record, or of the selection for a p1LcdRi with several
    // selected, into folder (empty: the data folder), as "Save PDF" and the production
    // procedure write it (pdfreports.cpp). True when a report was written, or for the
    // selection's report when its writing began (it goes on as long work).
    bool SavePdfFile(const QString& folder);
    // The report table of the selection, filled afresh, exported to path (".txt" or ".csv");
    // true when written (saveexport.cpp).
    bool ExportDataTable(const QString& path);
    // The graph's visible range for a record: left and right record indexes, top the lower and
    // bottom the upper value (QRect::setCoords order). False while there is no graph.
    bool VisibleRecordRange(const LoggerEntry& record, QRect* range) const;
    // The graph page's menu entries and view options (graphview.cpp): each acts on the graph
    // shown and does nothing without one.
    QMenu* GraphContextMenu();
    void on_fitToScreen();
    void on_resetZoom();
    void on_showTitle();
    void on_showStatistics();
    void on_showLegends();
    void on_showStatisticsTable();
    void ScreenShot();
    void SetGraphTempRange2PDF();
    void SetGraphHumRange2PDF();
    void AddEditText2Graph();
    void on_contextMenuRequestCalReport(const QPoint& pos);
    void on_mouseWheelCalReport();
    // The reassessment window from the mouse position of the last tracer (reassessment.cpp).
    void SetReassessmentStart();
    void SetReassessmentStop();
    // Saves the current record as a new data file in its data folder (Save); the path written,
    // empty when nothing was written (the reason was shown).
    QString SaveCurrentRecord();
    // Configure page (configurepage.cpp).
    void ConfClear();
    void FillProfileCombo();
    void CheckConfDateTimes();
    // True when the logger took the configuration and it was verified.
    bool ConfigureLogger(bool deleteReference);
    void ConfigurationDone(bool now);
    // The configuration tab into the current record's model; Ui2CurrentLogger leaves a p2
    // record alone. Both are StorePage.
    void Ui2Logger();
    void Ui2CurrentLogger();
    // The one way the page reaches a header: every field of the Configure page, as it shows,
    // into the record the page shows (never into another current record), unless the page
    // may not be edited or the program is filling it. Every edit of a field runs it, and so
    // does every action before it refreshes the page from the header, so what the user typed
    // is always in the header a refresh shows and Configure writes.
    void StorePage(bool withP2 = true);
    // The record's logger was read again from its drive into the same model: the fields the
    // user typed on the page for it go into the header read, so the refresh shows them again.
    void KeepTypedFieldsOver(const QObject* model);
    // The configuration tab into a record's header (its model's Ui2Config). The password edit
    // holds the logger's password only once it was entered or set for this record; until then
    // the header keeps its own, so that saving an opened file never blanks it.
    void StoreTab(LoggerEntry& record);
    // The type byte (model code) of a data or template file; 0 when it cannot be read.
    static qint8 ReadFileTypeByte(const QString& path);
    // Whether a template file may be read at all (a regular file of a data file's size); the
    // user is told why not (templatepage.cpp).
    bool TemplateFileReadable(const QString& path);
    // Writes the logger PDF template of a record to a path; true when the file is there, else
    // false with the reason in the text. The PDF engine's writers unless another is installed
    // (tests; null restores them).
    using LoggerTemplateWriter = std::function<bool(CMainApp*, LoggerEntry&, const QString&, QString*)>;
    static void SetLoggerTemplateWriter(LoggerTemplateWriter writer);
    // Writes it with the writer in use.
    static bool WriteLoggerTemplate(CMainApp* app, LoggerEntry& record, const QString& path, QString* error);
    // Where a configuration builds the template (a private folder of ours); a run that keeps
    // the template (production) finds it there.
    static QString LoggerTemplatePath();
    // The header made ready to be written, as "Configure Logger" does it: (with fromForm the
    // configuration tab into the header first,) the logger PDF template at templatePath and its
    // field table, the model's preparation. False, with the reason, before anything is written.
    bool PrepareConfiguration(const std::function<LoggerEntry*()>& record, const QString& templatePath,
                              QString* error, bool fromForm);
    // Template page (templatepage.cpp).
    void UpdateTemplateTab(int index);
    // Production page (productionpage.cpp): the production status line (red with "ERROR",
    // green with "Done"), the firmware-version check, the calibration position and the two
    // configuration fields the production steps fill.
    void SetProdInfo(const QString& text);
    bool ProdCheckFirmwareVersion() const;
    void GetProdCalPosition(int& row, int& column, int& level) const;
    void NextProdCalPosition();
    void SetConfPassword(const QString& text);
    void SetConfSerial(const QString& text);
    // Calibration from the server (calibrationpage.cpp).
    void CloudGetCalibration();
    // True when the calibration went into the current logger's header (a refused or
    // impossible set says so in the status bar and changes nothing).
    bool CloudSetCalibration();
    // Clears the calibration of the current logger (the calibration page's Clear).
    void ClearCalibration();
    void OnCalibrationDatesReply(const QString& part);
    // A calibration the server sent for the current logger, read and checked whole by the
    // server link: it becomes the open calibration and its dates are shown.
    void OnSensorCalibrationReply(const CalibrationData& received);
    // Asks the server for the calibration dates of a serial; the reply reaches
    // OnCalibrationDatesReply.
    void SendCalibrationDatesRequest(const QString& serial);
    // User administration: the User / Admin page (useradminpage.cpp) and the login
    // (useradminlogin.cpp).
    void UserAdminFillUserList();
    void UserAdminUpdatePage();
    void UserAdminApplyUser();
    // afterEntry: an entry was just written into day, and only what it changed is checked.
    void UserAdminFillAuditTrail(const QDate& day, bool afterEntry = false);
    // Returns true once a user is logged in (false at once with the user administration off).
    // A closed login dialog ends the program, except where the login starts the user
    // administration (switchingOn, or nobody has logged in here yet): it then stays off.
    bool UserAdminLogin(bool switchingOn = false);
    // Preferences ticked it on: the start, and the setting taken once an administrator is in.
    void UserAdminSwitchOn();
    // Writes an audit entry and shows today's audit trail. An entry that cannot be written
    // is announced with the reason (the action itself has happened); false then.
    bool AuditTrailAdd(const QString& text);
    // The same for an action that must not happen unaudited: false, after telling the user why
    // the action was refused, when the entry could not be written. The caller then changes
    // nothing.
    bool AuditBeforeChange(const QString& text);
    // Tells the user that text could not be recorded in the audit trail, and why.
    void AnnounceUnaudited(const QString& text, const QString& reason);
    // How a closed login dialog ends the program; tests put a handler of their own here, and
    // the login then returns with nobody logged in. Null restores the real end.
    using LoginExitHandler = std::function<void(int status)>;
    static void SetLoginExitHandler(LoginExitHandler handler);

    // Members shared by the pages.
    CPlot* m_plot = nullptr; // the graph of the graph page, re-created by every re-plot
    QPoint m_lastMousePos;
    bool m_filling = false;          // the program itself writes into widgets: their slots return
    bool m_treeRefreshing = false;   // the tree's selection is being shown
    bool m_calFilling = false;       // calibration page guard
    bool m_intervalChanged = false;
    int m_calDatesCountdown = 0;     // seconds until the calibration dates are requested
    bool m_calDatesPending = false;  // a calibration-dates request awaits its reply
    // The runs the calibration merge pairs by position (file names without folder), and the
    // two text exports it merges.
    QStringList m_calMergeTempFiles;
    QStringList m_calMergeHumFiles;
    QString m_calMergeTempText;
    QString m_calMergeHumText;
    bool m_textEditMode = false;     // the graph's text-note edit mode
    bool m_userAdminFilling = false; // user administration page guard
    CLoginThrottle m_loginThrottle;  // pause after repeated failed logins
    bool m_loginPending = false;     // after a logout inside a dialog: the login waits for it
    // What a logout closed while it was open, and whose session it was: said at the next login.
    QStringList m_closedAtLogout;
    QString m_closedFor;
    bool m_templateTabRefreshing = false;
    QRect m_viewRect;
    bool m_legendDragging = false;
    bool m_annotationSelected = false;
    double m_legendDragOffsetX = 0;
    double m_legendDragOffsetY = 0;
    bool m_reassessing = false; // "Save and Update Data" runs: a second click is ignored

public slots:
    // The fast timer's tick: the deferred actions, while something is due.
    void Timer();
    void Timer1s();

public:
    void Wake() override;
    // Whether the fast timer waits to tick: only while something is due.
    bool FastTimerRunning() const;
    bool GraphBuilding() const; // the selection's graph is still being drawn step by step (graphview.cpp)

private slots:
    // Connected by name when the form is built.
    // Actions
    void on_m_actionOpen_triggered();
    void on_m_actionSave_triggered();
    void on_m_actionSave_As_triggered();
    void on_m_actionAbout_triggered();
    void on_m_actionQuit_triggered();
    void on_m_actionDeviceList_toggled(bool checked);
    void on_m_actionDebug_triggered();
    void on_m_actionNew_p1Lcd_triggered();
    void on_m_actionNew_p2_triggered();
    void on_m_actionLoadTemplate_triggered();
    void on_m_actionPreferences_triggered();
    void on_m_actionSaveTextFile_triggered();
    void on_m_actionSaveExcelFile_triggered();
    void on_m_actionSavePdfFile_triggered();
    void on_m_actionFirmware_triggered();
    void on_m_actionNew_Tuvo_triggered();
    void on_m_actionCloseCurrentFile_triggered();
    void on_m_actionCloseAllFiles_triggered();
    void on_m_actionUserGuide_triggered();
    void on_m_actionProgramLogger_triggered();
    void on_m_actionCalibrationReport_triggered();
    void on_m_actionGetCalibrationDates_triggered();
    void on_m_actionNew_p1LcdRi_triggered();
    void on_m_actionNew_p1Ri_triggered();
    void on_m_actionNew_p1LcdRiH_triggered();
    void on_m_actionNew_p1RiH_triggered();
    void on_m_actionNew_p1_triggered();
    void on_m_actionSetAllCalibrationAdjust_triggered();
    void on_m_actionResetAllCalibrationAdjust_triggered();
    void on_m_actionSetAllFirstCalibration_triggered();
    void on_m_actionResetAllFirstCalibration_triggered();
    void on_m_actionNew_p1LcdRiE_triggered();
    void on_m_actionNew_p1LcdRiEL_triggered();
    void on_m_actionHelpVintorSu_triggered();
    void on_m_actionHelpVintorRi_triggered();
    void on_m_actionHelpRILO11_triggered();
    void on_m_actionHelpRILO36_triggered();
    void on_m_actionGetCalibrationFromCloud_triggered();
    void on_m_actionOpenCalibrationFile_triggered();
    void on_m_actionHelpProductionTab_triggered();
    void on_m_actionExportBatchExcel_triggered();
    void on_m_actionExportBatchText_triggered();
    void on_m_actionExportBatchPdf_triggered();
    void on_m_actionReassessment_triggered();
    void on_m_actionHelpVintorRiTH_triggered();
    void on_m_actionHelpVintorRu_triggered();
    void on_m_actionHelpVintorRuTH_triggered();
    void on_m_actionUserAdminBackup_triggered();
    void on_m_actionUserAdminRestore_triggered();
    void on_m_actionUserAdminLogout_triggered();
    void on_m_actionNew_p1LcdRiC_triggered();
    void on_m_actionSetAllAsFound_triggered();
    void on_m_actionResetAllAsFound_triggered();
    void on_m_actionSetAllAsLeft_triggered();
    void on_m_actionResetAllAsLeft_triggered();
    void on_m_actionHelpVintorRE_triggered();
    void on_m_actionRecoverMode_triggered();
    void on_m_actionNew_p1RiV5_triggered();
    void on_m_actionNew_p1RiHV5_triggered();
    void on_m_actionHelp_p1LcdRiC_RTD_triggered();
    void on_m_actionCheckForUpdates_triggered();

    // Main tab widget
    void on_m_tabWidget_currentChanged(int index);

    // Logger dock
    void on_m_treeWidgetLogger_itemClicked(QTreeWidgetItem* item, int column);
    void on_m_treeWidgetLogger_itemSelectionChanged();
    void on_m_treeWidgetLogger_pressed(const QModelIndex& index);
    void on_m_pushButtonRefreshPMD_clicked();
    void on_m_tableWidgetRecoverMode_cellChanged(int row, int column);
    void on_m_pushButtonRecoverModeReassess_clicked();
    void on_m_pushButtonRecoverMode_clicked();

    // Configure page: general settings
    void on_m_lineEditConfDeviceName_editingFinished();
    void on_m_lineEditConfDeviceSerial_editingFinished();
    void on_m_lineEditConfDeviceDescription_editingFinished();
    void on_m_lineEditConfDeviceDescription_textChanged(const QString& text);
    void on_m_lineEditConfCurrentTrip_textChanged(const QString& text);
    void on_m_lineEditConfMaxTrip_textChanged(const QString& text);
    void on_m_lineEditConfPassword_textChanged(const QString& text);
    void on_m_pushButtonSensor_clicked();
    void on_m_pushButtonCalDateUpdate_clicked();
    void on_m_pushButtonConfPassword_clicked();
    void on_m_comboBoxConfProfile_currentIndexChanged(int index);

    // Configure page: mission settings
    void on_m_dateTimeEditConfInterval_dateTimeChanged(const QDateTime& dateTime);
    void on_m_dateTimeEditConfInterval_editingFinished();
    void on_m_dateTimeEditConfStartTime_dateTimeChanged(const QDateTime& dateTime);
    void on_m_dateTimeEditConfStopTime_dateTimeChanged(const QDateTime& dateTime);
    void on_m_dateTimeEditConfStopDelay_editingFinished();
    void on_m_checkBoxConfStartTime_clicked();
    void on_m_checkBoxConfStartDelay_clicked();
    void on_m_checkBoxConfStartTemp_clicked();
    void on_m_checkBoxConfStopTime_clicked();
    void on_m_checkBoxConfStopDelay_clicked();
    void on_m_checkBoxConfStatementOfAccuracy_clicked();
    void on_m_checkBoxConfWYNEnable_clicked();
    void on_m_checkBoxConfStopButtonEnable_clicked();
    void on_m_checkBoxConfManualRestartEnable_clicked();
    void on_m_checkBoxConfLcdAlwaysOn_clicked();
    void on_m_checkBoxConfManualResetAlarms_clicked();
    void on_m_pushButtonConfMax_clicked();
    void on_m_pushButtonConfMaxUnder_clicked();
    void on_m_pushButtonConfLcdMenu_clicked();
    void on_m_pushButtonConfigureLogger_clicked();
    void on_m_pushButtonStartStopLogger_clicked();

    // Configure page: alarm levels of the internal temperature
    void on_m_checkBoxConfAlarm_IT_HH_clicked();
    void on_m_checkBoxConfAlarm_IT_H_clicked();
    void on_m_checkBoxConfAlarm_IT_L_clicked();
    void on_m_checkBoxConfAlarm_IT_LL_clicked();
    void on_m_spinBoxConfAlarm_IT_HH_editingFinished();
    void on_m_spinBoxConfAlarm_IT_H_editingFinished();
    void on_m_spinBoxConfAlarm_IT_L_editingFinished();
    void on_m_spinBoxConfAlarm_IT_LL_editingFinished();
    void on_m_horizontalSlider_IT_HH_valueChanged(int value);
    void on_m_horizontalSlider_IT_H_valueChanged(int value);
    void on_m_horizontalSlider_IT_L_valueChanged(int value);
    void on_m_horizontalSlider_IT_LL_valueChanged(int value);
    void on_m_timeEditConfAlarmDelayIntTempHH_editingFinished();
    void on_m_timeEditConfAlarmDelayIntTempH_editingFinished();
    void on_m_timeEditConfAlarmDelayIntTempL_editingFinished();
    void on_m_timeEditConfAlarmDelayIntTempLL_editingFinished();
    void on_m_timeEditConfAlarmTotalIntTempHH_editingFinished();
    void on_m_timeEditConfAlarmTotalIntTempH_editingFinished();
    void on_m_timeEditConfAlarmTotalIntTempL_editingFinished();
    void on_m_timeEditConfAlarmTotalIntTempLL_editingFinished();

    // Configure page: alarm levels of the internal humidity
    void on_m_checkBoxConfAlarm_IH_HH_clicked();
    void on_m_checkBoxConfAlarm_IH_H_clicked();
    void on_m_checkBoxConfAlarm_IH_L_clicked();
    void on_m_checkBoxConfAlarm_IH_LL_clicked();
    void on_m_spinBoxConfAlarm_IH_HH_editingFinished();
    void on_m_spinBoxConfAlarm_IH_H_editingFinished();
    void on_m_spinBoxConfAlarm_IH_L_editingFinished();
    void on_m_spinBoxConfAlarm_IH_LL_editingFinished();
    void on_m_horizontalSlider_IH_HH_valueChanged(int value);
    void on_m_horizontalSlider_IH_H_valueChanged(int value);
    void on_m_horizontalSlider_IH_L_valueChanged(int value);
    void on_m_horizontalSlider_IH_LL_valueChanged(int value);
    void on_m_timeEditConfAlarmDelayHumHH_editingFinished();
    void on_m_timeEditConfAlarmDelayHumH_editingFinished();
    void on_m_timeEditConfAlarmDelayHumL_editingFinished();
    void on_m_timeEditConfAlarmDelayHumLL_editingFinished();
    void on_m_timeEditConfAlarmTotalHumHH_editingFinished();
    void on_m_timeEditConfAlarmTotalHumH_editingFinished();
    void on_m_timeEditConfAlarmTotalHumL_editingFinished();
    void on_m_timeEditConfAlarmTotalHumLL_editingFinished();

    // Configure page: alarm levels of the external temperature
    void on_m_checkBoxConfAlarm_ET_HH_clicked();
    void on_m_checkBoxConfAlarm_ET_H_clicked();
    void on_m_checkBoxConfAlarm_ET_L_clicked();
    void on_m_checkBoxConfAlarm_ET_LL_clicked();
    void on_m_spinBoxConfAlarm_ET_HH_editingFinished();
    void on_m_spinBoxConfAlarm_ET_H_editingFinished();
    void on_m_spinBoxConfAlarm_ET_L_editingFinished();
    void on_m_spinBoxConfAlarm_ET_LL_editingFinished();
    void on_m_horizontalSlider_ET_HH_valueChanged(int value);
    void on_m_horizontalSlider_ET_H_valueChanged(int value);
    void on_m_horizontalSlider_ET_L_valueChanged(int value);
    void on_m_horizontalSlider_ET_LL_valueChanged(int value);
    void on_m_timeEditConfAlarmDelayExtTempHH_editingFinished();
    void on_m_timeEditConfAlarmDelayExtTempH_editingFinished();
    void on_m_timeEditConfAlarmDelayExtTempL_editingFinished();
    void on_m_timeEditConfAlarmDelayExtTempLL_editingFinished();
    void on_m_timeEditConfAlarmTotalExtTempHH_editingFinished();
    void on_m_timeEditConfAlarmTotalExtTempH_editingFinished();
    void on_m_timeEditConfAlarmTotalExtTempL_editingFinished();
    void on_m_timeEditConfAlarmTotalExtTempLL_editingFinished();

    // Graph page
    void on_m_pushButtonAddEditText2Graph_clicked();
    void on_m_checkBoxReassessmentStart_clicked();
    void on_m_dateTimeEditReassessmentStart_dateTimeChanged(const QDateTime& dateTime);
    void on_m_checkBoxReassessmentStop_clicked();
    void on_m_dateTimeEditReassessmentStop_dateTimeChanged(const QDateTime& dateTime);
    void on_m_pushButtonReassessmentApplyToAll_clicked();
    void on_m_pushButtonReassessmentUpdateData_clicked();
    void on_m_pushButtonReassessmentOK_clicked();

    // Data page
    void on_m_tableWidgetTable_itemDoubleClicked(QTableWidgetItem* item);

    // Template page
    void on_m_pushButtonTemplate_1_clicked();
    void on_m_pushButtonTemplate_2_clicked();
    void on_m_pushButtonTemplate_3_clicked();
    void on_m_pushButtonTemplate_4_clicked();
    void on_m_pushButtonTemplate_5_clicked();
    void on_m_pushButtonTemplate_6_clicked();
    void on_m_pushButtonTemplate_7_clicked();
    void on_m_pushButtonTemplate_8_clicked();
    void on_m_pushButtonTemplate_9_clicked();
    void on_m_pushButtonTemplate_10_clicked();
    void on_m_pushButtonTemplate_11_clicked();
    void on_m_pushButtonTemplate_12_clicked();
    void on_m_pushButtonTemplate_13_clicked();
    void on_m_pushButtonTemplate_14_clicked();
    void on_m_pushButtonTemplate_15_clicked();
    void on_m_pushButtonTemplate_16_clicked();
    void on_m_pushButtonTemplate_17_clicked();
    void on_m_pushButtonTemplate_18_clicked();
    void on_m_pushButtonTemplate_19_clicked();
    void on_m_pushButtonTemplate_20_clicked();
    void on_m_pushButtonTemplate_21_clicked();
    void on_m_pushButtonTemplate_22_clicked();
    void on_m_pushButtonTemplate_23_clicked();
    void on_m_pushButtonTemplate_24_clicked();
    void on_m_pushButtonTemplate_25_clicked();
    void on_m_pushButtonTemplate_26_clicked();
    void on_m_pushButtonTemplate_27_clicked();
    void on_m_pushButtonTemplate_28_clicked();
    void on_m_pushButtonTemplate_29_clicked();
    void on_m_pushButtonTemplate_30_clicked();
    void on_m_pushButtonTemplateButtonEnable_clicked();
    void on_m_pushButtonTemplateButtonDisable_clicked();
    void on_m_pushButtonTemplateButtonEdit_clicked();
    void on_m_checkBoxTemplateButtonAdmin_clicked();

    // User / Admin page
    void on_m_pushButtonUserAdminNew_clicked();
    void on_m_pushButtonUserAdminRemove_clicked();
    void on_m_listWidgetUserAdminList_itemSelectionChanged();
    void on_m_listWidgetUserAdminList_doubleClicked(const QModelIndex& index);
    void on_m_lineEditUserAdminUserName_editingFinished();
    void on_m_lineEditUserAdminFirstName_editingFinished();
    void on_m_lineEditUserAdminLastName_editingFinished();
    void on_m_lineEditUserAdminPassword_editingFinished();
    void on_m_lineEditUserAdminPassword2_editingFinished();
    void on_m_lineEditUserAdminPassword_textChanged(const QString& text);
    void on_m_dateTimeEditUserAdminPassExp_dateTimeChanged(const QDateTime& dateTime);
    void on_m_checkBoxUserAdminAccessAdmin_clicked(bool checked);
    void on_m_checkBoxUserAdminAccessViewer_clicked(bool checked);
    void on_m_checkBoxUserAdminAccessDownload_clicked(bool checked);
    void on_m_checkBoxUserAdminAccessConfigure_clicked(bool checked);
    void on_m_radioButtonUserAdminActiveYes_clicked();
    void on_m_radioButtonUserAdminActiveNo_clicked();
    void on_m_radioButtonUserAdminUnlockUser_clicked();
    void on_m_radioButtonUserAdminUnlockAdmin_clicked();
    void on_m_comboBoxUserAdminEmployeeNb_currentIndexChanged();
    void on_m_spinBoxUserAdminPassDuration_valueChanged(int value);
    void on_m_plainTextEditUserAdminMessage_textChanged();
    void on_m_pushButtonUserAdminAddAuditMessage_clicked();
    void on_m_lineEditUserAdminTimeOut_editingFinished();
    void on_m_dateEditUserAdminDate_dateTimeChanged(const QDateTime& dateTime);

    // Production page
    void on_m_checkBoxProdStressTestEnable_clicked(bool checked);
    void on_m_checkBoxProdSerialNumber_clicked(bool checked);
    void on_m_checkBoxProdBarcodeReader_clicked(bool checked);
    void on_m_checkBoxProdStopLogger_clicked(bool checked);
    void on_m_checkBoxProdSavePmd_clicked(bool checked);
    void on_m_checkBoxProdSaveTxt_clicked(bool checked);
    void on_m_checkBoxProdSaveCsv_clicked(bool checked);
    void on_m_checkBoxProdSavePdf_clicked(bool checked);
    void on_m_checkBoxProdSaveLoggerPdf_clicked(bool checked);
    void on_m_checkBoxProdSaveJpg_clicked(bool checked);
    void on_m_checkBoxProdCheckVersion_clicked(bool checked);
    void on_m_checkBoxProdCheckNbRecMin_clicked(bool checked);
    void on_m_checkBoxProdCheckBattMin_clicked(bool checked);
    void on_m_checkBoxProdCheckNbReset_clicked(bool checked);
    void on_m_checkBoxProdReadSensor_clicked(bool checked);
    void on_m_checkBoxProdCheckTime_clicked(bool checked);
    void on_m_checkBoxProdTurnOffLogger_clicked(bool checked);
    void on_m_checkBoxProdCleanCalibration_clicked(bool checked);
    void on_m_checkBoxProdGetCalibration_clicked(bool checked);
    void on_m_checkBoxProdStatementOfAccuracy_clicked(bool checked);
    void on_m_checkBoxProdIncDescriptionNumber_clicked(bool checked);
    void on_m_checkBoxProdCalPos_clicked(bool checked);
    void on_m_checkBoxProdDoubleCheck_clicked(bool checked);
    void on_m_checkBoxProdCheckHistory_clicked(bool checked);
    void on_m_checkBoxProdCreateStatementOfAccuracy_clicked(bool checked);
    void on_m_checkBoxProdConfigure_clicked(bool checked);
    void on_m_checkBoxProdUpgradeFirmware_clicked(bool checked);
    void on_m_checkBoxProdDescription_clicked(bool checked);
    void on_m_pushButtonProdPath_clicked();
    void on_m_pushButtonProdGenerateSerial_clicked();
    void on_m_pushButtonProdGetVersion_clicked();
    void on_m_pushButtonProdGetNbRec_clicked();
    void on_m_pushButtonProdGetBatt_clicked();
    void on_m_pushButtonProdGetDescriptionName_clicked();
    void on_m_pushButtonProdTemplatePath_clicked();
    void on_m_pushButtonFirmwareFilePath_clicked();
    void on_m_lineEditProdPath_editingFinished();
    void on_m_lineEditProdSerial_editingFinished();
    void on_m_lineEditProdBarcodeSerial_editingFinished();
    void on_m_lineEditProdVersion_editingFinished();
    void on_m_lineEditProdNbRecMin_editingFinished();
    void on_m_lineEditProdBatt_editingFinished();
    void on_m_lineEditNbResetMax_editingFinished();
    void on_m_lineEditProdTempMin_editingFinished();
    void on_m_lineEditProdTempMax_editingFinished();
    void on_m_lineEditProdHumMin_editingFinished();
    void on_m_lineEditProdHumMax_editingFinished();
    void on_m_lineEditProdDescriptionNumber_editingFinished();
    void on_m_lineEditProdTemplate_editingFinished();
    void on_m_lineEditProdFirmwareFile_editingFinished();
    void on_m_lineEditProdDescription_editingFinished();
    void on_m_lineEditProdBarcodeSerial_textChanged(const QString& text);
    void on_m_comboBoxProdDeviceType_currentIndexChanged(int index);

    // Calibration page: Active sub-page
    void on_m_tabWidgetCalibration_currentChanged(int index);
    void on_m_pushButtonCalOpen_clicked();
    void on_m_pushButtonCalSave_clicked();
    void on_m_pushButtonCalClose_clicked();
    void on_m_pushButtonCalMatch_clicked();
    void on_m_pushButtonCalSet_clicked();
    void on_m_pushButtonCalClear_clicked();
    void on_m_pushButtonCalGetSetConf_clicked();
    void on_m_pushButtonCalculate_clicked();
    void on_m_pushButtonManualCal_clicked();
    void on_m_lineEditCalId_editingFinished();
    void on_m_spinBoxCalNbPoints_valueChanged(int value);
    void on_m_radioButtonCalTemp_clicked();
    void on_m_radioButtonCalHum_clicked();
    void on_m_tableWidgetCal_itemChanged(QTableWidgetItem* item);

    // Calibration page: PDF Report sub-page
    void on_m_checkBoxCalReportEnable_clicked();
    void on_m_checkBoxCalReportAutoSync_clicked();
    void on_m_radioButtonCalReportFirstCal_clicked();
    void on_m_radioButtonCalReportAsFound_clicked();
    void on_m_radioButtonCalReportAsLeft_clicked();
    void on_m_lineEditCalReportLoggerPath_editingFinished();
    void on_m_pushButtonCalReportLoggerPath_clicked();
    void on_m_lineEditCalReportRefFile_editingFinished();
    void on_m_pushButtonCalReportRefFile_clicked();
    void on_m_lineEditCalReportRefFileHum_editingFinished();
    void on_m_pushButtonCalReportRefFileHum_clicked();
    void on_m_lineEditCalReportPdfPath_editingFinished();
    void on_m_pushButtonCalReportPdfPath_clicked();
    void on_m_pushButtonCalReportRefLeft_clicked();
    void on_m_pushButtonCalReportRefRight_clicked();
    void on_m_lineEditCalReportStability_editingFinished();
    void on_m_lineEditCalReportStabilityHum_editingFinished();
    void on_m_lineEditCalReportNbPoints_editingFinished();
    void on_m_lineEditCalReportNbPointsHum_editingFinished();
    void on_m_lineEditCalReportAccuracy_editingFinished();
    void on_m_lineEditCalReportAccuracyHum_editingFinished();
    void on_m_lineEditCalReportHumTMin_editingFinished();
    void on_m_lineEditCalReportHumTMax_editingFinished();
    void on_m_pushButtonCalRepDefault_clicked();
    void on_m_pushButtonCalRepCalculate_clicked();
    void on_m_pushButtonCalRepAdj_clicked();
    void on_m_pushButtonCalRepPdf_clicked();
    void on_m_pushButtonCalRepAuto_clicked();
    void on_m_spinBoxCalReportCol_valueChanged(int value);
    void on_m_spinBoxCalReportRow_valueChanged(int value);
    void on_m_spinBoxCalReportLevel_valueChanged(int value);
    void on_m_tableWidgetCalRepLoggerList_itemChanged(QTableWidgetItem* item);
    void on_m_tableWidgetCalRepLoggerList_doubleClicked(const QModelIndex& index);
    void on_m_tableWidgetCalRepLoggerListHum_itemChanged(QTableWidgetItem* item);
    void on_m_tableWidgetCalRepLoggerListHum_doubleClicked(const QModelIndex& index);

    // Calibration page: Chamber sub-page
    void on_m_pushButtonCalGetLookupTable_clicked();
    void on_m_spinBoxCalReportRefRow_valueChanged(int value);
    void on_m_spinBoxCalReportRefLevel_valueChanged(int value);
    void on_m_spinBoxCalReportRefCol_valueChanged(int value);

    // Calibration page: Offset sub-page
    void on_m_checkBoxCalOffsetTempEnable_stateChanged(int state);
    void on_m_checkBoxCalOffsetHumEnable_stateChanged(int state);
    void on_m_pushButtonCalOffsetConf_clicked();
    void on_m_pushButtonCalRtdRefCalc_clicked();
    void on_m_pushButtonCalRtdCurCalc_clicked();
    void on_m_pushButtonCalRtdRefClear_clicked();
    void on_m_pushButtonCalRtdCurClear_clicked();
    void on_m_pushButtonSetAdminMode_clicked();
    void on_m_pushButtonResetAdminMode_clicked();
    void on_m_pushButtonRefresh_clicked();

    // Calibration page: Merge sub-page
    void on_m_lineEditCalMergePathTemp_editingFinished();
    void on_m_pushButtonCalMergePathTemp_clicked();
    void on_m_lineEditCalMergePathHum_editingFinished();
    void on_m_pushButtonCalMergePathHum_clicked();
    void on_m_lineEditCalMergePathFinal_editingFinished();
    void on_m_pushButtonCalMergePathFinal_clicked();
    void on_m_pushButtonCalMerge_clicked();

    // Debug page
    void on_m_pushButtonDebugSyncTime_clicked();
    void on_m_pushButtonDebugShow_clicked();
    void on_m_pushButtonDebugCreatePDF_clicked();
    void on_m_pushButtonDebugSavePDF_clicked();
    void on_m_pushButtonDebugCheckUpgrade_clicked();
    void on_m_pushButtonDebugCreateStatement_clicked();
    void on_m_pushButtonDebugSaveAllFiles_clicked();
    void on_m_pushButtonDebugGetFromConfig_clicked();
    void on_m_pushButtonDebugCreateStatementBatch_clicked();
    void on_m_pushButtonDebugCreateStatementFromPmd_clicked();
    void on_m_pushButtonDebugCreateStatementForLot_clicked();
    void on_m_pushButtonDebugCreateQualityReport_clicked();
    void on_m_pushButtonDebugCreateHeatReport_clicked();
    void on_m_pushButtonDebugCheckCSV_clicked();
    void on_m_pushButtonDebugReadCmd_clicked();
    void on_m_pushButtonDebugReset_clicked();
    void on_m_pushButtonDebugStop_clicked();
    void on_m_pushButtonDebugRefreshPMD_clicked();
    void on_m_pushButtonDebugSyncRTC_clicked();

protected:
    // Files dropped on the window (openclose.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The deferred actions of the fast timer (deferredactions.cpp).
    void DeferredPasswordPrompt() override;
    void DeferredRefresh() override;
    void DeferredMaxDuration() override;
    void DeferredDurationCheck() override;
    void DeferredAutoSave() override;
    bool DeferredTakeStatisticsDue() override;
    void DeferredZoomStatistics() override;
    bool DeferredPointerOverGraph() const override;
    void DeferredTracerClear() override;
    bool DeferredHasGraph() const override;
    void DeferredAnnotationCheck() override;
    void DeferredNotesCopy() override;
    void DeferredFetchCalibration() override;
    bool DeferredCalibrationPending() const override;
    void DeferredApplyCalibration() override;
    bool DeferredTakeLogoutRequest(bool* automatic) override;
    void DeferredLogout(bool automatic) override;
    bool DeferredOtherPending() const override;
    // Key presses edit the selected graph annotation (graphview.cpp).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitPagesToTheScreen();
    // Every field of the Configure page as a window that never showed a record has it (the
    // page's part of ConfClear).
    void ClearConfigurePage();
    void LinkFocusChain();
    void RemovePage(QWidget* page);
    void ApplyDeviceListPanel();
    void ConnectGraph();
    // Mouse, wheel and replot signals of the graph widget (graphview.cpp), connected by the
    // constructor.
    void on_mousePressSignal(QMouseEvent* event);
    void on_mouseRelease(QMouseEvent* event);
    void on_beforeReplot();
    void on_mouseMove(QMouseEvent* event);
    void on_mouseWheel();
    void on_contextMenuRequest(const QPoint& pos);
    // The graph object: the statistics table of a selection; the graph cleared and its object
    // deleted (withLists: the tracer removal gets the lists); a new object for the selection
    // starting from the kept view; a re-plot on the same object; a view option inverted,
    // re-plotted and saved; the p1LcdRi report graph range from the view.
    void FillStatisticsTable(const QList<int>& selection);
    // The statistics of what the graph shows (CPlot::UpdateViewStatistics), then the table.
    void ShowViewStatistics(const QList<int>& selection);
    // Takes the graph away; drawEmpty: the empty graph is drawn, which a graph built right after
    // would draw over at once.
    void TearDownGraph(bool withLists, bool drawEmpty = true);
    // Whether NewGraph builds a graph now.
    bool GraphFollows() const;
    void NewGraph(const QList<int>& selection, bool setRanges);
    bool ReplotGraph();
    void ToggleViewOption(bool AppSettings::*option);
    void SetGraphRange2Pdf(bool humidity);
    // Reassessment (reassessment.cpp): a record read again from its data file, whole or cut
    // to its window (then reassessed); the window set from the graph; the check boxes' work.
    bool ReloadRecord(LoggerEntry& record, bool whole);
    void SetReassessmentIndex(bool stop);
    void ReassessmentBoxClicked(bool stop);
    void ReassessmentTimeChanged(bool stop, const QDateTime& time);
    void ReassessmentLeave();
    // Decodes the file record at index again, in the unit the settings now choose
    // (fileactions.cpp).
    void DecodeRecordAgain(int index);
    void AdaptStartOptionsToLanguage();
    // Opening files (openclose.cpp). The command-line file, when the start is over; the open failures said in one box.
    void OpenCommandLineFile();
    void ReportOpenFailures(const QStringList& failures);
    void OpenP2File(const QString& path, const QByteArray& bytes);
    void ShowPageAfterOpening();
    // New records (newrecords.cpp): an offline record of a model's default header, named
    // after modelName (empty: the model's own default name).
    void AddNewRecord(CLoggerModel* model, const QString& modelName);
    // Template page (templatepage.cpp): a template button clicked; the tab's widgets.
    void TemplateButtonClicked(int index);
    QPushButton* TemplateButton(int index) const;
    QLabel* TemplateCaption(int index) const;
    // Home page and launchers (launchers.cpp).
    void SetupHomePage();
    // The Home page when no server is configured, in the program's language.
    static QString OfflineHomePage();
    void OpenServerDocument(const QString& fileName);
    void RefreshAfterClosing(const QList<QObject*>& closedModels);
    // Saving and exporting (saveexport.cpp).
    void SaveTableExport(const QString& extension);
    // The current record when it can be saved or exported; else says why not and gives null.
    LoggerEntry* RecordToSave();
    void ExportBatch(const QString& extension);
    // Refills the report table for selection with its section lists emptied first, so that an
    // export reads only entries of this fill, then writes the export.
    bool ExportFreshTable(const QString& path, const QList<int>& selection, bool summaryEntries,
                          QString* reason);
    void ReportSaved(const QString& path);
    // An audited save or export is recorded before it writes: false, with the reason told, when
    // the entry cannot be written (nothing is then saved). True without anybody logged in.
    bool AuditSave(const QString& path);
    void ReportSaveFailed(const QString& path, const QString& reason);
    // Long work: the status bar's part, built once (longwork.cpp).
    void SetupLongWork();
    // PDF reports and the debug page (pdfreports.cpp, debugpage.cpp).
    bool SaveMultiSelectionPdf(const QString& folder);
    // The configure right for the debug page's writes (a box says why not).
    bool DebugWriteAllowed();
    // The current record when it is a connected logger whose drive holds its data file, else
    // null (a box says why); the debug page writes to no other drive.
    LoggerEntry* DebugConnectedLogger();
    // A debug page document at the data folder's name prefix + serial; false (nothing written)
    // when no safe name is left or the writer fails, with the status bar saying which.
    bool WriteDebugDocument(const QString& baseName, const std::function<bool(CPdf&, const QString&)>& write);
    void ShowTimeZoneHint();
    void RequestCalibrationDates();
    // Window refresh steps (windowrefresh.cpp).
    void ShowConfiguration(LoggerEntry* record);
    void ForgetPasswordOfOtherRecord(const LoggerEntry* record);
    void EnableAlarmLevelWidgets();
    void ApplyRights();
    void ShowStartStopOptions();
    void ShowProductionOptions();
    // Production page handlers (productionpage.cpp): the configure right, one option bit and
    // one production text.
    bool ProdChangeAllowed();
    void ProdOptionClicked(int bit, bool checked);
    void ProdTextEdited(QString AppSettings::*field, const QString& text, bool refresh);
    void ShowCalibrationReportFields();
    // Calibration page (calibrationpage.cpp).
    void StoreCalReportNumber(double AppSettings::*field, const QLineEdit* edit);
    void StoreCalReportNumber(int AppSettings::*field, const QLineEdit* edit);
    void StoreCalReportPath(QString AppSettings::*field, const QLineEdit* edit);
    bool MayChangeCalReport();
    // Opens a calibration file the user chose; a refused one changes nothing and is said.
    bool ReadCalibrationFile(const QString& path);
    void ChooseCalReportPath(QString AppSettings::*field, bool folder, const char* caption, const QString& filter);
    void SendRtdCommand(const std::function<bool(Cp1LcdRi&, const LoggerEntry&)>& command);
    // Configure page (configurelogger.cpp, alarmlevels.cpp, configurepage.cpp).
    // The configure right, the logger's password and, for a write to a drive, a connected
    // logger whose drive holds its data file; says why when not.
    bool MayConfigure(const LoggerEntry& record);
    // Says the letters of the record's own texts that its logger's PDF cannot draw (it prints
    // "?" for them) before anything is written; true when there are none or the user configures
    // all the same.
    bool TemplateLettersAccepted(LoggerEntry& record);
    // Whether the record's logger can be written at dataFilePath: a connected logger whose drive
    // still holds its data file; a box says why not (not a logger, or its drive gone).
    bool LoggerWritable(const LoggerEntry& record, const QString& dataFilePath);
    // The current record for a slot that stores an edit: null while the program fills the
    // widgets or without a current record.
    LoggerEntry* EditedRecord() const;
    // Limits of the tab's header texts, set once when the window is built; every field of the
    // page stores the page when it changes.
    void SetupConfigurePage();
    // A field of the page changed: outside the program's own filling it is stored at once.
    void PageFieldChanged(QObject* field);
    void ShowConfigurationFailure(const QString& serial);
    // The progress bar tells of a configuration only while its record is the one shown: with
    // another record (none, another logger, the same logger plugged in again) it is cleared.
    void ForgetConfigurationOfOtherRecord(const LoggerEntry* record);
    void SetProgressColour(const QString& colour);
    void AlarmPairClicked(int page, bool highPair);
    void AlarmSliderMoved(int page, int level, int value);
    void AlarmLevelEdited(int page, int level);
    void StartOptionClicked(int option);
    void StopOptionClicked(bool stopTime);
    void WriteStartTime(const QDateTime& time);
    void WriteStopTime(const QDateTime& time);
    // Index of the record whose model object is model, -1 when it is gone.
    int IndexOfModel(const QObject* model) const;
    // Whether the configuration tab may be edited now (the one place that decides it) and the
    // tool tip of what it locks; ApplyConfigurePageLock ends each refresh.
    ConfigureRules::PageLock ConfigurePageLockNow() const;
    static QString ConfigurePageLockText(ConfigureRules::PageLock lock);
    void ApplyConfigurePageLock();
    // The configuration tab into the current record before it is written out (Save, Save As,
    // PDF): only while the page may be edited. A locked page whose tab holds edits all the same
    // is not written: the right is asked for, and the refusal audited. False: write nothing.
    bool TakeTabForOutput(const QString& what);
    bool TabHoldsEdits(LoggerEntry& record);
    // User administration helpers (useradminlogin.cpp, useradminpage.cpp).
    bool UserAdminRenewPassword(int index);
    // A start whose login was closed: off, in the settings too, and said.
    void UserAdminStayOff(bool switchingOn);
    // The seal of an older version's users file, asked of the administrator at index who logs in.
    bool UserAdminSealAtLogin(int index);
    // The restore from a backup offered by the login dialog while the users file is refused.
    void UserAdminRestoreAtLogin(const QString& name, const QString& password);
    // The check over all days on the User / Admin page; warn: at login, a broken or missing day.
    void UserAdminShowTrailCheck(bool warn);
    // What a restore tells the user: success only when no day is left broken or missing.
    void UserAdminReportRestore(const QString& folder, bool restart);
    bool AnyLoggerBusy() const;
    void CloseRecordsAtLogout();
    // What a logout closed, as a user reads it (a dialog's class name or a chooser's caption).
    static QString ClosedDialogName(const QString& name);
    // True when the session in which an action opened its dialog has ended meanwhile (a logout
    // came while it was open): the action then stops, whatever its dialog answered.
    static bool SessionEndedSince(quint64 session);
    // The restores of the users file that an administrator of this computer was not told of.
    void UserAdminShowRestoreNotices();
    // True while an administrator is logged in: the page and the backup and restore actions
    // act only then, whatever the widgets show. The slots of the page that act on the user's
    // request go through RequireRight; those the program's own filling reaches stay silent.
    bool UserAdminByAdministrator() const;
    bool UserAdminRequireAdministrator(const QString& what);
    // The active entry of the selected row, -1 for none (no row, or a removed entry).
    int UserAdminSelectedActive() const;
    int UserAdminSelectedRemoved() const;
    void UserAdminAccessClicked(QWidget* box, bool checked, const QString& level);
    void UserAdminNameEdited(QLineEdit* edit, QString UserEntry::*name, const QString& field);
    void UserAdminBackupOrRestore(bool restore);
    // Writes an audit entry and shows today's trail; false with the reason when it could not be
    // written (true, writing nothing, without a user administration or before its first
    // administrator exists).
    bool WriteAudit(const QString& text, QString* reason);
    // The line under the audit view: whether the day's file is intact, broken or older.
    static QString AuditStateText(const QDate& day, const AuditChain::Result& result);

    Ui_MainWindow* ui = nullptr;
    CMainApp* m_app = nullptr;
    CWindowLoopHost* m_loopHost = nullptr; // how the application's one-second loop reaches us
    QTimer* m_timer = nullptr;
    CWindowWork* m_work = nullptr; // work the window waits for off its thread (windowwork.cpp)
    QString m_pendingOpenPath;
    bool m_commandLineOpenDue = false; // the command-line file waits for the first detection pass
    CStatusProgressBar* m_progressBar = nullptr;
    CBackgroundWork* m_longWork = nullptr;
    QPushButton* m_longWorkCancel = nullptr;
    int m_configDoneCountdown = 0;
    int m_startupResizeCount = 2;  // the first visible ticks fix the size once more
    int m_shownTableIndex = -1;    // record whose data table the Data page last showed
    qint64 m_shownTableCount = -1; // and its sample count then
    // The record whose password the password edit holds; the edit is emptied when another
    // record becomes current, so no password is carried into another logger's header.
    const QObject* m_passwordOwner = nullptr;
    // The model whose header the Configure page shows, and the fields the user changed since
    // the page was filled for it (kept over a reading of the logger again); a program edit
    // (a check after a reading, a server's dates) stores the page but is no typing.
    const QObject* m_pageModel = nullptr;
    bool m_pageShowsRecord = false;
    QList<QObject*> m_typedFields;
    int m_programEdits = 0;
    // How the last configuration ended, for the end-of-configuration countdown: only a logger
    // that took every write is announced as ready.
    enum class ConfigOutcome { None, Written, Failed, NothingWritten };
    ConfigOutcome m_configOutcome = ConfigOutcome::None;
    const QObject* m_configuredModel = nullptr; // the model object of the configured record
    bool m_configuring = false;                 // the procedure runs: the countdown waits
    QPointer<QObject> m_barOwner;               // the record the progress bar tells of
};
