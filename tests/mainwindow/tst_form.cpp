// The main window's form: objects, classes, nesting, properties, orders and texts of the window
// frame, the logger dock and the Home, Configure, Graph and Data pages.
#include "base/programtitle.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "app/cmainapp.h"
#include "mainwindow/widgets/mainwindow.h"
#include "tests/fixtures/testenv.h"
#include "useradmin/cuserstore.h"

#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/loginexits.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <optional>

namespace {

// Equals Qt's QWIDGETSIZE_MAX, (1 << 24) - 1, the maximum width and height of a widget that has no
// limit set. In the property rows QSize(128, Max) therefore means a width capped at 128 and a free
// height.
constexpr int Max = 16777215;

// A form built on a plain window, exactly as setupUi leaves it.
struct BareForm
{
    // Owns every widget, layout and action the form creates. The pointers in ui are plain pointers
    // into this tree and become invalid together with the window.
    QMainWindow window;
    Ui_MainWindow ui;
    // Runs in the constructor, so a translator that is to affect the texts has to be installed
    // before the BareForm is created, as textPassUsesTheTranslation does.
    BareForm() { ui.setupUi(&window); }
    // Looks an object up by name, and by type when T is given. With the default QObject any class
    // matches, so properties() can use one call for widgets of all kinds. The result is null when
    // the name is unknown or the object is not a T; callers either check it or compare it with a
    // pointer that cannot be null.
    template <typename T = QObject>
    T* Find(const QString& name) const
    {
        // findChild searches only below the window, so the window itself needs its own branch;
        // "MainWindow" appears as a parent in the NamedObjects table. The const_cast is there
        // because Find is const, while the branch has to return a changeable pointer as findChild
        // does.
        return name == QLatin1String("MainWindow") ? qobject_cast<T*>(const_cast<QMainWindow*>(&window))
                                                   : window.findChild<T*>(name);
    }
};

// One expected action. actions() checks texts, icon and state, textPassUsesTheTranslation marks
// the same texts, and slotsConnectedByName_data takes the signal from here, so a changed row
// affects all three tests.
struct ActionRow
{
    const char* name;
    const char* text;
    // An empty string means that the form sets no tool tip; the test then expects the one Qt
    // derives from the text, for example "Save As" for "Save As...".
    const char* toolTip;
    // Written in the portable English form. An empty string gives an empty QKeySequence, which
    // equals the shortcut of an action without one.
    const char* shortcut;
    // File name below :/Pictures/ in the resources; an empty string means that the action must
    // have a null icon.
    const char* icon;
    const char* setup; // "checkable", "checkable unchecked", "hidden" or ""
    // The name alone, without a signature: it becomes the last part of the slot name, as in
    // on_m_actionOpen_triggered.
    const char* signal; // connected by name; nullptr for none
};

// The order of the rows is part of the test: actions() compares row n with the n-th action the
// form created. A new action has to go in at its place of creation, and the count of 62 in
// windowFrame has to follow. Two rows carry Ctrl+P on purpose; ctrlPIsAmbiguousUntilOneActionIsOff
// shows what that leads to.
const ActionRow Actions[] = {
    { "m_actionOpen", "Open", "", "Ctrl+O", "open.png", "", "triggered" },
    { "m_actionSave", "Save", "", "Ctrl+S", "save.png", "", "triggered" },
    { "m_actionSave_As", "Save As...", "", "", "save.png", "", "triggered" },
    { "m_actionAbout", "About", "", "", "", "", "triggered" },
    { "m_actionClose", "Quit", "", "", "", "", nullptr },
    { "m_actionQuit", "Quit", "", "", "", "", "triggered" },
    { "m_actionDeviceList", "Device list", "", "", "sidebar1.png", "checkable unchecked", "toggled" },
    { "m_actionDebug", "debug", "", "", "ant.png", "", "triggered" },
    { "m_actionNew_p1Lcd", "p1Lcd", "Create new p1Lcd file", "", "", "", "triggered" },
    { "m_actionNew_p2", "p2", "Create new p2 file", "", "", "hidden", "triggered" },
    { "m_actionLoadTemplate", "Load Template", "", "", "", "", "triggered" },
    { "m_actionPreferences", "Preferences...", "Preferences...", "Ctrl+P", "config_tools.png", "", "triggered" },
    { "m_actionSaveTextFile", "Save Text", "Save Text File", "", "text.png", "", "triggered" },
    { "m_actionSaveExcelFile", "Save Excel", "Save Excel File", "", "excel.png", "", "triggered" },
    { "m_actionSavePdfFile", "Save PDF", "Save PDF File", "", "pdf.png", "", "triggered" },
    { "m_actionFirmware", "Firmware", "", "", "", "", "triggered" },
    { "m_actionNew_Tuvo", "Rilo", "", "", "", "", "triggered" },
    { "m_actionCloseCurrentFile", "Close this file", "", "", "", "", "triggered" },
    { "m_actionCloseAllFiles", "Close All Files", "", "", "", "", "triggered" },
    { "m_actionUserGuide", "User guide", "", "", "", "", "triggered" },
    { "m_actionProgramLogger", "Program Logger", "Program Logger", "Ctrl+P", "arrow_cycle.png", "", "triggered" },
    { "m_actionCalibrationReport", "Calibration Report", "", "", "", "", "triggered" },
    { "m_actionGetCalibrationDates", "Get Calibration Dates", "", "", "", "", "triggered" },
    { "m_actionNew_p1LcdRi", "p1LcdRi", "", "", "", "", "triggered" },
    { "m_actionNew_p1Ri", "p1Ri", "", "", "", "", "triggered" },
    { "m_actionNew_p1LcdRiH", "p1LcdRiH", "", "", "", "", "triggered" },
    { "m_actionNew_p1RiH", "p1RiH", "", "", "", "", "triggered" },
    { "m_actionNew_p1", "p1", "Create new p1 file", "", "", "", "triggered" },
    { "m_actionSetAllCalibrationAdjust", "Set all Calibration Adjust", "", "", "", "", "triggered" },
    { "m_actionResetAllCalibrationAdjust", "Reset all Calibration Adjust", "", "", "", "", "triggered" },
    { "m_actionSetAllFirstCalibration", "Set all First Calibration", "", "", "", "", "triggered" },
    { "m_actionResetAllFirstCalibration", "Reset all First Calibration", "", "", "", "", "triggered" },
    { "m_actionNew_p1LcdRiE", "p1LcdRiE", "", "", "", "", "triggered" },
    { "m_actionNew_p1LcdRiEL", "p1LcdRiEL", "", "", "", "", "triggered" },
    { "m_actionHelpVintorSu", "VintorSu", "", "", "", "", "triggered" },
    { "m_actionHelpVintorRi", "VintorRi", "", "", "", "", "triggered" },
    { "m_actionHelpRILO11", "Rilo11", "", "", "", "", "triggered" },
    { "m_actionHelpRILO36", "Rilo36", "", "", "", "", "triggered" },
    { "m_actionGetCalibrationFromCloud", "Get Calibration from Cloud", "", "", "", "", "triggered" },
    { "m_actionOpenCalibrationFile", "Open Calibration File", "", "", "", "", "triggered" },
    { "m_actionHelpProductionTab", "Production Tab", "", "", "", "", "triggered" },
    { "m_actionExportBatchExcel", "Export Batch Excel", "", "", "", "", "triggered" },
    { "m_actionExportBatchText", "Export Batch Text", "", "", "", "", "triggered" },
    { "m_actionExportBatchPdf", "Export Batch PDF", "", "", "", "", "triggered" },
    { "m_actionReassessment", "Reassessment", "Reassessment", "", "", "checkable", "triggered" },
    { "m_actionHelpVintorRiTH", "VintorRiTH", "", "", "", "", "triggered" },
    { "m_actionHelpVintorRu", "VintorR", "", "", "", "", "triggered" },
    { "m_actionHelpVintorRuTH", "VintorRTH", "", "", "", "", "triggered" },
    { "m_actionUserAdminBackup", "User / Admin Backup", "", "", "", "", "triggered" },
    { "m_actionUserAdminRestore", "User / Admin Restore", "", "", "", "", "triggered" },
    { "m_actionUserAdminLogout", "Logout", "Logout", "", "logout.png", "", "triggered" },
    { "m_actionNew_p1LcdRiC", "p1LcdRiC", "", "", "", "", "triggered" },
    { "m_actionSetAllAsFound", "Set all As Found", "", "", "", "", "triggered" },
    { "m_actionResetAllAsFound", "Reset all As Found", "", "", "", "", "triggered" },
    { "m_actionSetAllAsLeft", "Set all As Left", "", "", "", "", "triggered" },
    { "m_actionResetAllAsLeft", "Reset all As Left", "", "", "", "", "triggered" },
    { "m_actionHelpVintorRE", "VintorRE", "", "", "", "", "triggered" },
    { "m_actionRecoverMode", "Recover Mode", "", "", "", "checkable", "triggered" },
    { "m_actionNew_p1RiV5", "p1RiV5", "", "", "", "", "triggered" },
    { "m_actionNew_p1RiHV5", "p1RiHV5", "", "", "", "", "triggered" },
    { "m_actionHelp_p1LcdRiC_RTD", "p1LcdRiC RTD", "", "", "", "", "triggered" },
    { "m_actionCheckForUpdates", "Check for updates", "", "", "", "", "triggered" },
};

// Object class, objectName, parent widget ("tab:<tab widget>" for a page), the layout that
// holds it ("-" for none: a widget's own layout or a top-level object) and its cell: row and
// column (span) in a grid, the index in a box layout.
const char* const NamedObjects = R"(
QWidget centralWidget MainWindow -
QGridLayout gridLayout_22 centralWidget -
QTabWidget m_tabWidget centralWidget gridLayout_22 0 0
QMenuBar menuBar MainWindow -
QMenu menuFile menuBar -
QMenu menuNew menuFile -
QMenu menuEdit menuBar -
QMenu menuLogger menuBar -
QMenu menuHelp menuBar -
QToolBar m_mainToolBar MainWindow -
QStatusBar statusBar MainWindow -
QDockWidget m_dockWidgetFile MainWindow -
QWidget dockWidgetContents m_dockWidgetFile -
QGridLayout gridLayout_5 dockWidgetContents -
QTreeWidget m_treeWidgetLogger dockWidgetContents gridLayout_5 1 1
QGroupBox m_groupBoxStatus dockWidgetContents gridLayout_5 2 1
QGroupBox m_groupBoxRecoverMode dockWidgetContents gridLayout_5 3 1
QGridLayout gridLayout_56 m_groupBoxStatus -
QGridLayout gridLayout_47 m_groupBoxStatus gridLayout_56 0 0
QLabel m_labelStatusT m_groupBoxStatus gridLayout_47 0 0
QLabel m_labelStatusAlarm m_groupBoxStatus gridLayout_47 0 1 2 1
QLabel m_labelStatusH m_groupBoxStatus gridLayout_47 0 2
QLabel m_labelStatusAlarmT m_groupBoxStatus gridLayout_47 1 0 3 1
QLabel m_labelStatusAlarmH m_groupBoxStatus gridLayout_47 1 2 3 1
QHBoxLayout horizontalLayout_12 m_groupBoxStatus gridLayout_47 2 1
QLabel m_labelStatusIcon m_groupBoxStatus horizontalLayout_12 1
QLabel m_labelStatusInfo m_groupBoxStatus gridLayout_47 3 1
QGridLayout gridLayout_48 m_groupBoxStatus gridLayout_47 4 0 1 3
QLabel m_labelStatusCurrentT m_groupBoxStatus gridLayout_48 0 0
QPushButton m_pushButtonRefreshPMD m_groupBoxStatus gridLayout_48 0 1
QLabel m_labelStatusCurrentH m_groupBoxStatus gridLayout_48 0 2
QGridLayout gridLayout_46 m_groupBoxRecoverMode -
QTableWidget m_tableWidgetRecoverMode m_groupBoxRecoverMode gridLayout_46 0 0 1 3
QPushButton m_pushButtonRecoverModeReassess m_groupBoxRecoverMode gridLayout_46 1 0
QPushButton m_pushButtonRecoverMode m_groupBoxRecoverMode gridLayout_46 1 2
QWidget m_tabHome tab:m_tabWidget -
QGridLayout gridLayout_45 m_tabHome -
QWebEngineView m_widgetWebHome m_tabHome gridLayout_45 0 0
QWidget m_configure tab:m_tabWidget -
QGridLayout gridLayout_8 m_configure -
QGroupBox m_groupBoxConfGeneral m_configure gridLayout_8 0 0
QGroupBox m_groupBoxConfAlarm m_configure gridLayout_8 1 0
QGridLayout gridLayout_14 m_groupBoxConfGeneral -
QGridLayout gridLayout m_groupBoxConfGeneral gridLayout_14 0 0
QLabel label m_groupBoxConfGeneral gridLayout 0 0
QLineEdit m_lineEditConfDeviceName m_groupBoxConfGeneral gridLayout 0 1
QHBoxLayout horizontalLayout_5 m_groupBoxConfGeneral gridLayout 0 2
QPushButton m_pushButtonSensor m_groupBoxConfGeneral horizontalLayout_5 0
QLabel m_labelQualityReport m_groupBoxConfGeneral horizontalLayout_5 1
QLabel label_5 m_groupBoxConfGeneral gridLayout 0 5
QLineEdit m_lineEditConfFirmwareVersion m_groupBoxConfGeneral gridLayout 0 6
QLabel label_2 m_groupBoxConfGeneral gridLayout 2 0
QLineEdit m_lineEditConfDeviceSerial m_groupBoxConfGeneral gridLayout 2 1
QLabel m_labelCalCert m_groupBoxConfGeneral gridLayout 2 2
QPushButton m_pushButtonCalDateUpdate m_groupBoxConfGeneral gridLayout 2 3
QComboBox m_comboBoxCalDateUpdate m_groupBoxConfGeneral gridLayout 2 4
QLabel m_labelConfCurrentTrip m_groupBoxConfGeneral gridLayout 2 5
QLineEdit m_lineEditConfCurrentTrip m_groupBoxConfGeneral gridLayout 2 6
QLabel label_4 m_groupBoxConfGeneral gridLayout 3 0
QLineEdit m_lineEditConfDeviceDescription m_groupBoxConfGeneral gridLayout 3 1 1 4
QLabel m_labelConfMaxTrip m_groupBoxConfGeneral gridLayout 3 5
QLineEdit m_lineEditConfMaxTrip m_groupBoxConfGeneral gridLayout 3 6
QLabel m_labelPassword m_groupBoxConfGeneral gridLayout 4 0
QLineEdit m_lineEditConfPassword m_groupBoxConfGeneral gridLayout 4 1
QPushButton m_pushButtonConfPassword m_groupBoxConfGeneral gridLayout 4 2
QHBoxLayout horizontalLayout_15 m_groupBoxConfGeneral gridLayout 4 5
QLabel m_labelConfCalDate m_groupBoxConfGeneral horizontalLayout_15 0
QLabel m_labelConfOffsetTemp m_groupBoxConfGeneral horizontalLayout_15 1
QHBoxLayout horizontalLayout_13 m_groupBoxConfGeneral gridLayout 4 6
QDateEdit m_dateEditConfCalDate m_groupBoxConfGeneral horizontalLayout_13 0
QDoubleSpinBox m_spinBoxConfOffsetTemp m_groupBoxConfGeneral horizontalLayout_13 1
QLabel m_labelConfProfile m_groupBoxConfGeneral gridLayout 5 0
QComboBox m_comboBoxConfProfile m_groupBoxConfGeneral gridLayout 5 1 1 2
QHBoxLayout horizontalLayout_16 m_groupBoxConfGeneral gridLayout 5 5
QLabel m_labelConfCalDue m_groupBoxConfGeneral horizontalLayout_16 0
QLabel m_labelConfOffsetHum m_groupBoxConfGeneral horizontalLayout_16 1
QHBoxLayout horizontalLayout_14 m_groupBoxConfGeneral gridLayout 5 6
QDateEdit m_dateEditConfCalDue m_groupBoxConfGeneral horizontalLayout_14 0
QDoubleSpinBox m_spinBoxConfOffsetHum m_groupBoxConfGeneral horizontalLayout_14 1
QLabel m_labelDebugNbReset m_groupBoxConfGeneral gridLayout 6 0
QLineEdit m_lineEditDebugNbReset m_groupBoxConfGeneral gridLayout 6 1
QGridLayout gridLayout_31 m_groupBoxConfAlarm -
QTabWidget m_tabWidgetAlarm m_groupBoxConfAlarm gridLayout_31 0 1
QGridLayout m_gridLayoutConfigurationLedLcd m_groupBoxConfAlarm gridLayout_31 1 1
QHBoxLayout horizontalLayout_9 m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 0 1 1 7
QLabel label_3 m_groupBoxConfAlarm horizontalLayout_9 0
QDateTimeEdit m_dateTimeEditConfInterval m_groupBoxConfAlarm horizontalLayout_9 1
QLabel m_labelConfDurationMax m_groupBoxConfAlarm horizontalLayout_9 2
QCheckBox m_checkBoxConfStartTime m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 1 0
QDateTimeEdit m_dateTimeEditConfStartTime m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 1 2 1 3
QLabel m_labelConfStartStopArrow m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 1 5 3 1
QDateTimeEdit m_dateTimeEditConfStopTime m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 1 6
QCheckBox m_checkBoxConfStopTime m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 1 7
QCheckBox m_checkBoxConfStartDelay m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 2 0
QDateTimeEdit m_dateTimeEditConfStartDelay m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 2 2 1 3
QDateTimeEdit m_dateTimeEditConfStopDelay m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 2 6
QCheckBox m_checkBoxConfStopDelay m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 2 7
QPushButton m_pushButtonConfMax m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 2 8
QCheckBox m_checkBoxConfStartTemp m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 3 0
QComboBox m_comboBoxConfStartTemp m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 3 2
QDoubleSpinBox m_spinBoxConfStartTemp m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 3 3 1 2
QPushButton m_pushButtonConfMaxUnder m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 3 6
QCheckBox m_checkBoxConfLoopMode m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 3 7
QLabel m_checkBoxConfStartTempDelay m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 4 0
QDateTimeEdit m_dateTimeEditConfStartTempDelay m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 4 2 1 3
QCheckBox m_checkBoxConfStopButtonEnable m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 4 6
QCheckBox m_checkBoxConfTurnOff m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 4 7
QCheckBox m_checkBoxConfManualRestartEnable m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 8 2 1 3
QHBoxLayout horizontalLayout_2 m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 8 6
QCheckBox m_checkBoxConfLedOnDemand m_groupBoxConfAlarm horizontalLayout_2 0
QPushButton m_pushButtonConfLcdMenu m_groupBoxConfAlarm horizontalLayout_2 1
QCheckBox m_checkBoxConfLcdAlwaysOn m_groupBoxConfAlarm horizontalLayout_2 2
QCheckBox m_checkBoxConfStatementOfAccuracy m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 8 7 1 2
QCheckBox m_checkBoxConfWYNEnable m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 9 2
QLabel m_labelWYN m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 9 3
QCheckBox m_checkBoxConfManualResetAlarms m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 9 6
QFrame line_2 m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 10 0 1 9
QHBoxLayout horizontalLayout_17 m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 11 0 1 8
QPushButton m_pushButtonConfigureLogger m_groupBoxConfAlarm horizontalLayout_17 0
QPushButton m_pushButtonStartStopLogger m_groupBoxConfAlarm horizontalLayout_17 1
QLabel m_labelBatt m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 11 8
QProgressBar m_progressBarMem m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 12 0 1 9
QLabel m_labelProgressBar m_groupBoxConfAlarm m_gridLayoutConfigurationLedLcd 13 0 1 9
QWidget m_graph tab:m_tabWidget -
QGridLayout gridLayout_39 m_graph -
QHBoxLayout m_horizontalLayoutAddditText2Graph m_graph gridLayout_39 0 0
QLabel m_labelAddEditText2Graph m_graph m_horizontalLayoutAddditText2Graph 0
QLineEdit m_lineEditAddEditText2Graph m_graph m_horizontalLayoutAddditText2Graph 1
QPushButton m_pushButtonAddEditText2Graph m_graph m_horizontalLayoutAddditText2Graph 2
QCustomPlot m_widgetGraph m_graph gridLayout_39 1 0
QGroupBox m_groupBoxMultiStat m_graph gridLayout_39 2 0
QGroupBox m_groupBoxReassessment m_graph gridLayout_39 3 0
QGridLayout gridLayout_2 m_groupBoxMultiStat -
QTableWidget m_tableWidgetMultiStat m_groupBoxMultiStat gridLayout_2 0 1
QGridLayout gridLayout_4 m_groupBoxReassessment -
QCheckBox m_checkBoxReassessmentStart m_groupBoxReassessment gridLayout_4 0 1
QDateTimeEdit m_dateTimeEditReassessmentStart m_groupBoxReassessment gridLayout_4 0 2
QCheckBox m_checkBoxReassessmentStop m_groupBoxReassessment gridLayout_4 0 4
QDateTimeEdit m_dateTimeEditReassessmentStop m_groupBoxReassessment gridLayout_4 0 5
QPushButton m_pushButtonReassessmentApplyToAll m_groupBoxReassessment gridLayout_4 0 7
QPushButton m_pushButtonReassessmentUpdateData m_groupBoxReassessment gridLayout_4 0 8
QPushButton m_pushButtonReassessmentOK m_groupBoxReassessment gridLayout_4 0 9
QWidget m_table tab:m_tabWidget -
QGridLayout gridLayout_13 m_table -
QTableWidget m_tableWidgetTable m_table gridLayout_13 0 0
)";

// Spacers: layout, cell (row and column in a grid, index and -1 in a box layout), width, height;
// all of them Expanding horizontally and Minimum vertically.
struct SpacerRow
{
    // Name of the layout, looked up through BareForm::Find.
    const char* layout;
    int row;
    int column;
    // Width of the size hint only; the height of 20 is the same for every row and is checked in
    // spacersAndEmptyRows.
    int width;
};
// The pair { "gridLayout", 0, 3, 328 } is the one spacer that covers two columns. The table states
// only its first cell, and the span is checked separately after the loop.
const SpacerRow Spacers[] = {
    { "horizontalLayout_12", 0, -1, 40 }, { "horizontalLayout_12", 2, -1, 40 },
    { "gridLayout_46", 1, 1, 40 }, { "horizontalLayout_5", 2, -1, 40 }, { "gridLayout", 0, 3, 328 },
    { "gridLayout_31", 1, 0, 40 }, { "gridLayout_31", 1, 2, 40 }, { "gridLayout_2", 0, 0, 40 },
    { "gridLayout_2", 0, 2, 40 }, { "gridLayout_4", 0, 0, 186 }, { "gridLayout_4", 0, 3, 186 },
    { "gridLayout_4", 0, 6, 239 },
};

// Names and texts of one channel page in the alarm tab widget. The pages are built alike, so the
// tests combine these parts with Levels to get the full object names instead of listing each
// widget.
struct AlarmTab
{
    const char* page;
    // Tab caption in English, as it stands without a translator.
    const char* text;
    // The page's own layout, the one with margins of 11.
    const char* pageGrid;
    // The nested grid in cell 0, 0 of pageGrid. It holds the header labels in row 0 and one row of
    // widgets for each level below.
    const char* levelGrid;
    // Labels above the value, consecutive and total columns, in that order; they stand in grid
    // columns 1, 3 and 4.
    const char* headers[3];
    // Short channel code in the names of the check box, spin box and slider, followed by an
    // underscore and the level, as in m_spinBoxConfAlarm_IT_HH.
    const char* code;
    // The time edits use another code and no underscore, as in m_timeEditConfAlarmDelayIntTempHH.
    // It cannot be derived from the tab name: the humidity page has "Hum" and not "IntHum".
    const char* timeCode;
};
// Listed in tab order, since alarmTabs compares entry i with the page at index i.
const AlarmTab AlarmTabs[] = {
    { "m_tabIntTemp", "Int. Temp.", "gridLayout_3", "gridLayout_30", { "label_41", "label_42", "label_43" }, "IT", "IntTemp" },
    { "m_tabIntHum", "Int. Hum.", "gridLayout_10", "gridLayout_11", { "label_8", "label_9", "label_10" }, "IH", "Hum" },
    { "m_tabExtTemp", "Ext. Temp.", "gridLayout_12", "gridLayout_6", { "label_11", "label_12", "label_13" }, "ET", "ExtTemp" },
};
// Ordered as in the grid: level l stands in row l + 1. LevelTexts runs parallel to this array and
// has to be changed with it.
const char* const Levels[] = { "HH", "H", "L", "LL" };
// Check box captions, matched to Levels by index, so "LL" reads "Extra low".
const char* const LevelTexts[] = { "Extra high", "High", "Low", "Extra low" };

// Writes the entries of a menu, menu bar or tool bar as one line of object names, in display
// order. Comparing that single string checks the order, the completeness and the separators at
// once, and a failure prints both lists side by side.
QString Entries(const QWidget* menuOrBar)
{
    QStringList out;
    for (QAction* action : menuOrBar->actions()) {
        // Separators and submenus are tested before the plain case because their actions are not
        // looked up by a name of their own. A separator becomes "-", and a submenu is shown by the
        // name of its QMenu, so the File menu starts with "menuNew m_actionOpen".
        if (action->isSeparator())
            out << QStringLiteral("-");
        else if (action->menu())
            out << action->menu()->objectName();
        else
            out << action->objectName();
    }
    return out.join(QLatin1Char(' '));
}

// Tells whether an icon shows exactly the picture in the given file. Pixmaps are passed in wrapped
// in a QIcon so that labels can use the same check.
bool SameImage(const QIcon& icon, const QString& file)
{
    // Both sides are brought to one pixel format first, because QImage counts images of different
    // formats as different even when the colours agree.
    const QImage expected = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Asks for the picture at the file's own size, so no scaling comes between the two images.
    const QImage got = icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A missing file and an empty icon both give null images, and two null images are equal. The
    // isNull test turns that case into a failure instead of a match.
    return !expected.isNull() && got == expected;
}

// Builds the expected policy for a property row. The comparison covers the whole QSizePolicy, so
// stretch factors, which stay 0 here, count as well as the two directions.
QSizePolicy Policy(QSizePolicy::Policy h, QSizePolicy::Policy v)
{
    return QSizePolicy(h, v);
}

// Cell of an item in its layout: row, column, row span, column span (index, -1, 1, 1 in boxes).
QList<int> CellOf(QLayout* layout, int index)
{
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // The item index comes from indexOf and has to be a valid one; for an invalid index Qt
        // leaves the four numbers untouched, and the cell would read 0, 0 with spans of 0.
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return { row, column, rowSpan, columnSpan };
    }
    // The column of -1 is the same placeholder that namedObjects() uses for table lines with a
    // single number, so both kinds of layout compare as four numbers.
    return { index, -1, 1, 1 };
}

// The way back from CellOf: finds the item in a cell, or at index row in a box layout, where
// column is ignored. The result is null for an empty grid cell. An item that spans several cells
// is returned for each of them. The layout must not be null.
QLayoutItem* ItemAt(QLayout* layout, int row, int column)
{
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        return grid->itemAtPosition(row, column);
    return layout->itemAt(row);
}

// Translates every text of the form's context into a marked form, leaves shortcuts and
// display formats English except those it maps on purpose, and records the lookups.
class MarkingTranslator : public QTranslator
{
public:
    // Mutable because Qt calls translate through a const function. It holds each text asked for in
    // the form's context, including those left in English, so a test can also prove that a text
    // was never looked up.
    mutable QStringList lookups;
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null result tells Qt to go on to the next translator and finally to the source text.
        // Texts of other contexts, such as Qt's own dialogs, stay as they are and do not enter the
        // list.
        if (qstrcmp(context, "MainWindow") != 0)
            return {};
        const QString text = QString::fromUtf8(source);
        lookups << text;
        // These two exact matches must come before the general rule below, which would leave every
        // shortcut and date format in English. They prove that such texts really pass through the
        // translation.
        if (text == QLatin1String("Ctrl+O"))
            return QStringLiteral("Ctrl+Shift+O");
        if (text == QLatin1String("dd/MM/yyyy hh:mm:ss"))
            return QStringLiteral("yyyy-MM-dd hh:mm:ss");
        // Marking would break these texts: "<Ctrl+S>" is no key sequence, and angle brackets in a
        // display format would appear in the field. The quote catches formats such as hh'h'mm'm',
        // and "yyyy" catches the dates.
        if (text.startsWith(QLatin1String("Ctrl+")) || text.contains(QLatin1Char('\'')) || text.contains(QLatin1String("yyyy")))
            return {};
        // "Open" becomes "<Open>", which lets a test recognise a translated text by its first
        // character.
        return QLatin1Char('<') + text + QLatin1Char('>');
    }
    // The base class calls itself empty as long as no translation file is loaded, and
    // installTranslator then reports failure. This translator makes its texts in code and so has
    // to say that it has some.
    bool isEmpty() const override { return false; }
};

// Global because a Qt message handler is a plain function and cannot carry an object with it. The
// user clears it before installing the handler.
QStringList g_messages;
// Stores the text of each message and passes nothing on, so while it is installed no message
// reaches the console. The severity is dropped.
void Collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}

} // namespace

// QtTest runs the private slots in the order they are declared and pairs each test with the
// function of the same name plus _data. Tests that change the layout, visibility or state of the
// form build a BareForm of their own; row-by-row tests share one, which saves building the whole
// form for every row.
class TestForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<BareForm> m_form;
    // Built by the first row of slotsConnectedByName and kept for the later rows.
    std::unique_ptr<MainWindow> m_window;

    // One form for the data-driven checks; each row reads or changes only its own widget.
    BareForm& SharedForm()
    {
        // Built on first use, so running a single test that does not need the shared form does not
        // pay for it. Since the object outlives a row, a row must leave alone whatever another row
        // reads: displayFormats and sliders change values only after checking the initial ones.
        if (!m_form)
            m_form = std::make_unique<BareForm>();
        return *m_form;
    }

private slots:
    // QtTest calls init before each test function and, in data-driven tests, before each row, so
    // settings written by settingsKeepUserPages do not carry over to the next test.
    void init() { TestEnv::ResetSettings(); }
    // Frees the shared windows while the application object still exists, as widgets require.
    // Resetting a pointer that was never filled does nothing, so this also holds when only some of
    // the tests were run.
    void cleanupTestCase()
    {
        m_form.reset();
        m_window.reset();
    }

    // Checks the outer frame as setupUi leaves it: the window, its bars, the page tabs and the
    // initial state of the actions. It needs a bare form, because the real main window takes pages
    // out and opens on another one.
    void windowFrame()
    {
        BareForm f;
        QCOMPARE(f.window.objectName(), QStringLiteral("MainWindow"));
        QCOMPARE(f.window.size(), QSize(1601, 1016));
        QCOMPARE(f.window.windowTitle(), QStringLiteral("MainWindow"));
        QVERIFY(f.window.styleSheet().isEmpty());
        // Comparing pointers shows that the widget of that name is installed as the central widget
        // and not merely a child of the window. The same goes for the two bars below.
        QCOMPARE(f.window.centralWidget(), f.ui.centralWidget);
        QCOMPARE(f.window.menuBar(), f.ui.menuBar);
        QCOMPARE(f.window.statusBar(), f.ui.statusBar);
        QCOMPARE(f.ui.menuBar->geometry(), QRect(0, 0, 1601, 24));
        // The form puts nothing into the status bar.
        for (QWidget* child : f.ui.statusBar->findChildren<QWidget*>())
            QVERIFY2(qobject_cast<QSizeGrip*>(child), qPrintable(child->objectName()));

        QTabWidget* tabs = f.ui.m_tabWidget;
        // The mask names the font attributes that were set explicitly. Weight alone means that
        // family and size still follow the surrounding font; a form that set a size as well would
        // fail here although the tabs might look the same.
        QCOMPARE(tabs->font().resolveMask(), uint(QFont::WeightResolved));
        // The weight is set, but to a non-bold value, so the tab captions do not inherit bold.
        QVERIFY(!tabs->font().bold());
        QCOMPARE(tabs->tabShape(), QTabWidget::Rounded);
        // Runs parallel to texts below: page i has caption i. The full nine pages exist only in
        // the bare form; mainWindowHostsTheForm checks which of them remain in the program.
        const QStringList pages { "m_tabHome", "m_configure", "m_graph", "m_table", "m_tabTemplate",
                                  "m_tabUserAdmin", "m_tabProduction", "m_tabCalibration", "m_tabDebug" };
        const QStringList texts { "Home", "Configure", "Graph", "Data", "Template", "User / Admin",
                                  "Production", "Calibration", "Debug" };
        // Comes before the loop because widget(i) returns null for an index without a page.
        QCOMPARE(tabs->count(), pages.size());
        for (int i = 0; i < pages.size(); ++i) {
            QCOMPARE(tabs->widget(i)->objectName(), pages[i]);
            QCOMPARE(tabs->tabText(i), texts[i]);
            // The exact class name is compared, since a qobject_cast would also accept any
            // subclass of QWidget.
            QCOMPARE(tabs->widget(i)->metaObject()->className(), "QWidget");
        }
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(f.ui.m_tabWidgetAlarm->currentIndex(), 0);

        // Right after the set-up every action is enabled and only the p2 entry is hidden.
        const auto actions = f.window.findChildren<QAction*>(QRegularExpression(QStringLiteral("^m_action")));
        // The search goes through all levels, and the parent check in the loop then shows that
        // each action hangs directly on the window. Together they rule out actions created under a
        // menu.
        QCOMPARE(actions.size(), 62);
        for (QAction* action : actions) {
            // (The toolkit reports a hidden action as disabled.)
            QVERIFY(action->isEnabled() || !action->isVisible());
            // One line covers both cases: visible for every action except the p2 entry, hidden for
            // that one.
            QCOMPARE(action->isVisible(), action != f.ui.m_actionNew_p2);
            QCOMPARE(action->parent(), &f.window);
        }
        // The action is checkable and starts unchecked, so its toggled signal comes with the first
        // change to checked.
        QVERIFY(!f.ui.m_actionDeviceList->isChecked());
    }

    // Passes only the index. The index picks the table row and is at the same time the expected
    // place in the order of creation.
    void actions_data()
    {
        QTest::addColumn<int>("position");
        for (int i = 0; i < int(std::size(Actions)); ++i)
            QTest::newRow(Actions[i].name) << i;
    }

    // Compares one table row with the action created at the same position. Only reading takes
    // place, so the shared form stays unchanged.
    void actions()
    {
        QFETCH(int, position);
        const ActionRow& row = Actions[position];
        BareForm& f = SharedForm();
        // Created in the order of the table: the window's own actions in creation order.
        const auto actions = f.window.findChildren<QAction*>(QRegularExpression(QStringLiteral("^m_action")),
                                                              Qt::FindDirectChildrenOnly);
        // A failed comparison leaves the function, so at(position) below is reached only with a
        // list long enough for it.
        QCOMPARE(actions.size(), int(std::size(Actions)));
        QAction* action = actions.at(position);
        // When an action is created out of order, the rows from that point on fail here with the
        // name that was found in place of the expected one.
        QCOMPARE(action->objectName(), QLatin1String(row.name));
        QCOMPARE(action->text(), QString::fromUtf8(row.text));
        // Without a tool tip of its own an action shows its text without the trailing dots.
        QCOMPARE(action->toolTip(),
                 *row.toolTip ? QString::fromUtf8(row.toolTip) : QString::fromUtf8(row.text).remove(QLatin1String("...")));
        // The shortcut text is parsed before comparing, so the spelling in the table need not
        // match the platform's way of showing keys.
        QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut)));
        if (*row.icon)
            QVERIFY(SameImage(action->icon(), QStringLiteral(":/Pictures/") + QLatin1String(row.icon)));
        else
            QVERIFY(action->icon().isNull());
        // The setup text is searched for words, so "checkable unchecked" counts as checkable in
        // the same way as "checkable" does.
        const QString setup = QLatin1String(row.setup);
        QCOMPARE(action->isCheckable(), setup.contains(QLatin1String("checkable")));
        // Holds for all rows: an action that cannot be checked reports unchecked, and the three
        // checkable ones start that way.
        QVERIFY(!action->isChecked());
        QCOMPARE(action->isVisible(), !setup.contains(QLatin1String("hidden")));
    }

    // Fixes the contents and order of the menu bar and of each menu, then the state of the New
    // menu and the actions that belong to no menu.
    void menus()
    {
        BareForm f;
        // The display order differs from the order of creation in NamedObjects, where Edit follows
        // File: the bar shows Edit last.
        QCOMPARE(Entries(f.ui.menuBar), QStringLiteral("menuFile menuLogger menuHelp menuEdit"));
        QStringList titles;
        for (QAction* action : f.ui.menuBar->actions())
            titles << action->text();
        // The text of a menu bar entry is the title of its menu, so this also checks the four
        // titles.
        QCOMPARE(titles, QStringList({ "File", "Logger", "Help", "Edit" }));
        QCOMPARE(f.ui.menuNew->title(), QStringLiteral("New"));
        // menuNew is a child of the File menu, unlike the other four, which belong to the menu
        // bar.
        QCOMPARE(f.ui.menuNew->parent(), f.ui.menuFile);
        for (QMenu* menu : { f.ui.menuFile, f.ui.menuEdit, f.ui.menuLogger, f.ui.menuHelp })
            QCOMPARE(menu->parent(), f.ui.menuBar);

        // The two dashes after the export group and the close group, and the third after the
        // logout entry, divide the File menu into four blocks. The string has to match in every
        // place, so a moved separator fails as well.
        QCOMPARE(Entries(f.ui.menuFile),
                 QStringLiteral("menuNew m_actionOpen m_actionSave m_actionSave_As m_actionSaveTextFile "
                                "m_actionSaveExcelFile m_actionSavePdfFile - m_actionCloseCurrentFile "
                                "m_actionCloseAllFiles - m_actionUserAdminBackup m_actionUserAdminRestore "
                                "m_actionUserAdminLogout - m_actionAbout m_actionPreferences m_actionQuit"));
        // The hidden p2 entry stands first in the list, because actions() returns hidden entries
        // too.
        QCOMPARE(Entries(f.ui.menuNew),
                 QStringLiteral("m_actionNew_p2 m_actionNew_p1 m_actionNew_p1Ri m_actionNew_p1RiH "
                                "m_actionNew_p1RiV5 m_actionNew_p1RiHV5 m_actionNew_p1Lcd m_actionNew_p1LcdRi "
                                "m_actionNew_p1LcdRiH m_actionNew_p1LcdRiE m_actionNew_p1LcdRiEL "
                                "m_actionNew_p1LcdRiC m_actionNew_Tuvo"));
        QCOMPARE(Entries(f.ui.menuLogger),
                 QStringLiteral("m_actionProgramLogger m_actionLoadTemplate m_actionFirmware m_actionReassessment "
                                "m_actionCalibrationReport m_actionGetCalibrationDates "
                                "m_actionSetAllCalibrationAdjust m_actionResetAllCalibrationAdjust "
                                "m_actionSetAllFirstCalibration m_actionResetAllFirstCalibration "
                                "m_actionSetAllAsFound m_actionResetAllAsFound m_actionSetAllAsLeft "
                                "m_actionResetAllAsLeft m_actionGetCalibrationFromCloud "
                                "m_actionOpenCalibrationFile m_actionExportBatchText m_actionExportBatchExcel "
                                "m_actionExportBatchPdf m_actionRecoverMode"));
        QCOMPARE(Entries(f.ui.menuHelp),
                 QStringLiteral("m_actionUserGuide m_actionHelpVintorRu m_actionHelpVintorRE "
                                "m_actionHelpVintorRuTH m_actionHelpVintorRi m_actionHelpVintorRiTH "
                                "m_actionHelpVintorSu m_actionHelpRILO11 m_actionHelpRILO36 "
                                "m_actionHelpProductionTab m_actionHelp_p1LcdRiC_RTD m_actionCheckForUpdates"));
        QCOMPARE(Entries(f.ui.menuEdit), QStringLiteral("m_actionDeviceList"));

        // The New menu: thirteen entries, twelve shown, the last one reads "Rilo".
        const auto entries = f.ui.menuNew->actions();
        QCOMPARE(entries.size(), 13);
        // Counts visible entries only. The difference between 13 and 12 is m_actionNew_p2, which
        // the form hides but leaves in the menu.
        QCOMPARE(std::count_if(entries.begin(), entries.end(), [](QAction* a) { return a->isVisible(); }), 12);
        // The object is called m_actionNew_Tuvo while the user reads "Rilo"; code finds it by the
        // first name and translations by the second.
        QCOMPARE(entries.last()->text(), QStringLiteral("Rilo"));

        // Neither "Quit" nor "debug" can be reached: they stand in no menu and not on the tool bar.
        QVERIFY(f.ui.m_actionClose->associatedObjects().isEmpty());
        // associatedObjects lists the widgets an action was added to. An empty list means no menu,
        // no tool bar and not the window either, although the action remains a child of the
        // window.
        QVERIFY(f.ui.m_actionDebug->associatedObjects().isEmpty());
    }

    // Fixes the contents of the tool bar and the properties that keep it in its place at the left
    // edge.
    void toolBar()
    {
        BareForm f;
        QToolBar* bar = f.ui.m_mainToolBar;
        // The last dash is a separator after the logout button with nothing behind it.
        QCOMPARE(Entries(bar),
                 QStringLiteral("m_actionOpen m_actionSave m_actionSaveTextFile m_actionSaveExcelFile "
                                "m_actionSavePdfFile - m_actionDeviceList m_actionProgramLogger - "
                                "m_actionPreferences m_actionUserAdminLogout -"));
        QVERIFY(!bar->isMovable());
        QVERIFY(!bar->isFloatable());
        // The allowed areas and the present area are separate settings: the first limits where the
        // bar may go, the second, checked through the window below, says where it was put.
        QCOMPARE(bar->allowedAreas(), Qt::LeftToolBarArea);
        QCOMPARE(bar->iconSize(), QSize(48, 48));
        QCOMPARE(f.window.toolBarArea(bar), Qt::LeftToolBarArea);
        QVERIFY(bar->windowTitle().isEmpty());
        QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
        // Save As has the same icon as Save, so two equal pictures would stand next to each other
        // if it were on the bar.
        QVERIFY(!bar->actions().contains(f.ui.m_actionSave_As));
    }

    // Preferences and Program Logger share Ctrl+P. While both are enabled and visible Qt cannot
    // decide between them and triggers neither; as soon as one of them is out of play the other
    // gets the key.
    void ctrlPIsAmbiguousUntilOneActionIsOff()
    {
        BareForm f;
        f.ui.m_tabWidget->setCurrentWidget(f.ui.m_configure); // keeps the web view asleep
        f.window.show();
        f.window.activateWindow();
        // Shortcuts are matched against the active window, so without this wait the key presses
        // below could go nowhere and the zero counts would mean nothing.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QSignalSpy preferences(f.ui.m_actionPreferences, &QAction::triggered);
        QSignalSpy program(f.ui.m_actionProgramLogger, &QAction::triggered);
        QSignalSpy open(f.ui.m_actionOpen, &QAction::triggered);

        // Qt reports an ambiguous shortcut through QShortcut or the shortcut event and not through
        // triggered, so both spies stay at 0.
        QTest::keyClick(&f.window, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(preferences.count(), 0);
        QCOMPARE(program.count(), 0);
        // The counter-check: an unambiguous shortcut does arrive. The two zeros above are
        // therefore the effect of the clash and not of lost key events.
        QTest::keyClick(&f.window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(open.count(), 1);

        // Disabling an action takes its shortcut out of the match, which leaves Program Logger
        // alone on the key.
        f.ui.m_actionPreferences->setEnabled(false);
        QTest::keyClick(&f.window, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(program.count(), 1);
        f.ui.m_actionPreferences->setEnabled(true);
        // Hiding has the same effect as disabling. Preferences is enabled again first, otherwise
        // no action would be left for the key.
        f.ui.m_actionProgramLogger->setVisible(false);
        QTest::keyClick(&f.window, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(preferences.count(), 1);
        // Still 1 from the second key press: the hidden action did not react to the third.
        QCOMPARE(program.count(), 1);
    }

    // Turns each table line into a row of fields named after the object, then adds the alarm
    // pages, whose names follow a pattern. Fields 0 to 3 are the class, the name, the parent and
    // the holding layout; from field 4 on comes the cell, if there is one.
    void namedObjects_data()
    {
        QTest::addColumn<QStringList>("fields");
        // The raw string begins and ends with a line break. Skipping empty parts drops the empty
        // pieces, which would otherwise become rows without a name. A single space separates the
        // fields, so a second one would shift them.
        for (const QString& line : QString::fromLatin1(NamedObjects).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QTest::newRow(qPrintable(line.section(QLatin1Char(' '), 1, 1))) << line.split(QLatin1Char(' '));

        // The alarm tabs: pages, their grids and the level widgets.
        for (const AlarmTab& tab : AlarmTabs) {
            const QString page = QLatin1String(tab.page);
            auto add = [](const QStringList& fields) { QTest::newRow(qPrintable(fields[1])) << fields; };
            add({ "QWidget", page, "tab:m_tabWidgetAlarm", "-" });
            // The last field "-" marks this grid as the page's own layout, so the check expects
            // margins of 11 and an installed layout.
            add({ "QGridLayout", tab.pageGrid, page, "-" });
            // The level grid is nested in the page grid, which is why it names a holder and the
            // cell 0, 0 and is expected to have no margins.
            add({ "QGridLayout", tab.levelGrid, page, tab.pageGrid, "0", "0" });
            // Columns 0 and 2 hold the check boxes and the sliders, which have no header, so the
            // three labels stand above columns 1, 3 and 4.
            const int headerColumns[] = { 1, 3, 4 };
            for (int h = 0; h < 3; ++h)
                add({ "QLabel", tab.headers[h], page, tab.levelGrid, "0", QString::number(headerColumns[h]) });
            for (int l = 0; l < 4; ++l) {
                // Grid row 0 belongs to the headers, so "HH" with index 0 stands in row 1 and "LL"
                // with index 3 in row 4.
                const QString row = QString::number(l + 1);
                const QString level = QLatin1String(Levels[l]);
                // Gives "IT_HH" for the first tab and the first level; the check box, spin box and
                // slider names share this ending.
                const QString code = QLatin1String(tab.code) + QLatin1Char('_') + level;
                add({ "QCheckBox", "m_checkBoxConfAlarm_" + code, page, tab.levelGrid, row, "0" });
                add({ "QDoubleSpinBox", "m_spinBoxConfAlarm_" + code, page, tab.levelGrid, row, "1" });
                add({ "QSlider", "m_horizontalSlider_" + code, page, tab.levelGrid, row, "2" });
                // The time edits are named with the other code: "IntTemp" and "HH" give
                // m_timeEditConfAlarmDelayIntTempHH.
                add({ "QDateTimeEdit", "m_timeEditConfAlarmDelay" + QLatin1String(tab.timeCode) + level, page,
                      tab.levelGrid, row, "3" });
                add({ "QDateTimeEdit", "m_timeEditConfAlarmTotal" + QLatin1String(tab.timeCode) + level, page,
                      tab.levelGrid, row, "4" });
            }
        }
    }

    // Checks one object for its uniqueness, class, parent and place in the layout. Pages, layouts
    // and other objects need different parent checks, because Qt hangs each of them into the
    // object tree in its own way.
    void namedObjects()
    {
        QFETCH(QStringList, fields);
        BareForm& f = SharedForm();
        // Looks for the name at any depth and with any type. A count of 1 also shows that no
        // second object has the name, which would make findChild and the connection of slots by
        // name ambiguous.
        const QList<QObject*> found = f.window.findChildren<QObject*>(fields[1]);
        QCOMPARE(found.size(), 1);
        QObject* object = found.first();
        // Compares the exact class, so a subclass in place of the expected widget fails.
        QCOMPARE(QLatin1String(object->metaObject()->className()), fields[0]);

        // At most one of these two casts succeeds for a layout or a widget; the null pointer of
        // the other then selects the branch and the indexOf overload below.
        QLayout* layout = qobject_cast<QLayout*>(object);
        QWidget* widget = qobject_cast<QWidget*>(object);
        const QString parent = fields[2];
        // A page is not a direct child of its tab widget: QTabWidget puts it into an inner stacked
        // widget. Asking for its index replaces the parent check.
        if (parent.startsWith(QLatin1String("tab:"))) {
            auto* tabs = f.Find<QTabWidget>(parent.mid(4));
            QVERIFY(tabs && tabs->indexOf(widget) >= 0);
        } else if (layout) {
            // The parent object of a nested layout is the layout around it. parentWidget goes up
            // from there to the widget, and that widget is what the table states.
            QCOMPARE(layout->parentWidget(), f.Find<QWidget>(parent));
            QCOMPARE(layout->spacing(), 6);
            // A widget's own layout has margins of 11, a nested one none.
            const int margin = fields[3] == QLatin1String("-") ? 11 : 0;
            QCOMPARE(layout->contentsMargins(), QMargins(margin, margin, margin, margin));
            // Having the right parent is not enough here: the layout must also be the one
            // installed on that widget.
            if (fields[3] == QLatin1String("-"))
                QCOMPARE(layout->parentWidget()->layout(), layout);
        } else {
            // The object was found below the window, so its parent is never null. A misspelled
            // parent name in the table gives null from Find and fails here.
            QCOMPARE(object->parent(), f.Find<QObject>(parent));
        }

        // Top-level objects and a widget's own layout stand in no cell, so their check ends here.
        // Reading field 4 of such a short line would go past the end of the list.
        if (fields[3] == QLatin1String("-"))
            return;
        QLayout* holder = f.Find<QLayout>(fields[3]);
        QVERIFY(holder);
        // A layout is itself an item of its holder, so both kinds can be looked up, each with its
        // own overload. The result is -1 when the holder does not contain the object directly.
        const int index = layout ? holder->indexOf(layout) : holder->indexOf(widget);
        QVERIFY(index >= 0);
        // The number of fields decides. A line ending in "horizontalLayout_12 1" has five and
        // gives 1, -1, 1, 1 for a box layout; one ending in "gridLayout_47 0 0" has six and gives
        // 0, 0, 1, 1.
        QList<int> expected { fields[4].toInt(), fields.size() > 5 ? fields[5].toInt() : -1, 1, 1 };
        // Eight fields carry the spans too: "gridLayout_47 0 1 2 1" puts the alarm label in row 0,
        // column 1, over two rows and one column.
        if (fields.size() > 7)
            expected = { fields[4].toInt(), fields[5].toInt(), fields[6].toInt(), fields[7].toInt() };
        QCOMPARE(CellOf(holder, index), expected);
    }

    // Covers what has no object name and so cannot stand in NamedObjects: the spacers, and the
    // cells that are meant to be empty.
    void spacersAndEmptyRows()
    {
        BareForm f;
        for (const SpacerRow& s : Spacers) {
            QLayoutItem* item = ItemAt(f.Find<QLayout>(QLatin1String(s.layout)), s.row, s.column);
            // spacerItem returns null when the cell holds a widget or a layout, so a wrong cell in
            // the table fails here with the name of the layout.
            QVERIFY2(item && item->spacerItem(), s.layout);
            QCOMPARE(item->spacerItem()->sizeHint(), QSize(s.width, 20));
            QCOMPARE(item->spacerItem()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(item->spacerItem()->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
        }
        // The wide spacer beside the device name spans two columns.
        QGridLayout* general = f.ui.gridLayout;
        // The grid returns the same item for each cell it covers, so equal pointers for columns 3
        // and 4 prove the span. Field 328 of the table is the width hint of the item as a whole.
        QCOMPARE(general->itemAtPosition(0, 4), general->itemAtPosition(0, 3));

        // Row 1 of the general grid and rows 5 to 7 of the mission grid hold nothing.
        for (int column = 0; column < 7; ++column)
            QVERIFY(!general->itemAtPosition(1, column));
        // A row without items takes up no height, so a widget placed here by mistake would shift
        // everything below it. The next used rows are 8 and 9.
        for (int row = 5; row <= 7; ++row)
            for (int column = 0; column < 9; ++column)
                QVERIFY(!f.ui.m_gridLayoutConfigurationLedLcd->itemAtPosition(row, column));
        // The tab widget and the mission grid share the middle column between two spacers.
        QVERIFY(!f.ui.gridLayout_31->itemAtPosition(0, 0));
        // Both spacers of this grid stand in row 1, at columns 0 and 2. Row 0 has only the tab
        // widget in the middle column.
        QVERIFY(!f.ui.gridLayout_31->itemAtPosition(0, 2));
    }

    // One row for each property that is checked through Qt's property system. Values that are not
    // properties of the object itself, such as header texts, fonts and icons, are left to
    // dockAndTables.
    void properties_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        // Names the row "object.property", for example "label_3.alignment", so a failure tells
        // both. Plain values turn into a QVariant on their own, while enums and flags have to be
        // wrapped with fromValue.
        auto row = [](const char* object, const char* property, const QVariant& value) {
            QTest::addRow("%s.%s", object, property) << QString::fromLatin1(object) << QByteArray(property) << value;
        };
        // Alignment is a flag type, so the value is first made a Qt::Alignment, the type the
        // property itself returns.
        const auto centred = QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        // AlignRight on its own would not match: the property reports both directions, and the
        // vertical one is centred.
        const auto right = QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        const auto rtl = QVariant::fromValue(Qt::RightToLeft);
        const auto ltr = QVariant::fromValue(Qt::LeftToRight);
        const auto box = QVariant::fromValue(QFrame::Box);
        // Shared by the narrow line edits and the two reassessment fields, which keep their height
        // and take their preferred width.
        const QSizePolicy prefFixed = Policy(QSizePolicy::Preferred, QSizePolicy::Fixed);

        // Dock
        row("m_dockWidgetFile", "sizePolicy", Policy(QSizePolicy::Expanding, QSizePolicy::Preferred));
        row("m_dockWidgetFile", "minimumSize", QSize(287, 395));
        row("m_dockWidgetFile", "autoFillBackground", true);
        // With no feature set the dock can be neither closed nor moved nor floated, so the device
        // list action has to show and hide it.
        row("m_dockWidgetFile", "features", QVariant::fromValue(QDockWidget::DockWidgetFeatures(QDockWidget::NoDockWidgetFeatures)));
        row("m_dockWidgetFile", "windowTitle", QStringLiteral("Data Loggers / Files"));
        row("m_treeWidgetLogger", "selectionMode", QVariant::fromValue(QAbstractItemView::ExtendedSelection));
        // The three columns are the Type, Name and Serial titles that dockAndTables reads from the
        // header.
        row("m_treeWidgetLogger", "columnCount", 3);
        row("m_groupBoxStatus", "title", QStringLiteral("Status"));
        row("m_groupBoxStatus", "alignment", centred);
        row("m_groupBoxStatus", "sizePolicy", Policy(QSizePolicy::Expanding, QSizePolicy::Preferred));
        row("m_groupBoxStatus", "minimumSize", QSize(0, 128));
        row("m_labelStatusT", "text", QStringLiteral("T"));
        row("m_labelStatusT", "alignment", centred);
        row("m_labelStatusH", "text", QStringLiteral("H"));
        row("m_labelStatusAlarm", "text", QStringLiteral("ALARM"));
        row("m_labelStatusAlarm", "alignment", centred);
        row("m_labelStatusAlarmT", "text", QStringLiteral("---"));
        row("m_labelStatusAlarmT", "sizePolicy", Policy(QSizePolicy::Fixed, QSizePolicy::Preferred));
        row("m_labelStatusAlarmH", "text", QStringLiteral("---"));
        row("m_labelStatusAlarmH", "sizePolicy", Policy(QSizePolicy::Fixed, QSizePolicy::Preferred));
        row("m_labelStatusInfo", "text", QStringLiteral("---"));
        row("m_labelStatusInfo", "alignment", centred);
        row("m_labelStatusIcon", "sizePolicy", Policy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
        // Together with scaledContents the picture is fitted to the label, so this limit also sets
        // the largest size at which the status picture appears.
        row("m_labelStatusIcon", "maximumSize", QSize(109, 32));
        row("m_labelStatusIcon", "frameShape", box);
        row("m_labelStatusIcon", "scaledContents", true);
        row("m_labelStatusIcon", "alignment", centred);
        // The label shows a pixmap. A text set later would replace it, because a QLabel shows only
        // one of the two.
        row("m_labelStatusIcon", "text", QString());
        row("m_labelStatusCurrentT", "text", QString());
        row("m_labelStatusCurrentH", "text", QString());
        row("m_labelStatusCurrentH", "alignment", right);
        row("m_pushButtonRefreshPMD", "text", QStringLiteral("Refresh"));
        row("m_pushButtonRefreshPMD", "maximumSize", QSize(128, Max));
        row("m_groupBoxRecoverMode", "title", QStringLiteral("Recover Mode"));
        row("m_groupBoxRecoverMode", "sizePolicy", Policy(QSizePolicy::Expanding, QSizePolicy::Minimum));
        // Two rows by two columns exist from the start, yet without any items; dockAndTables
        // checks that the cells are empty.
        row("m_tableWidgetRecoverMode", "rowCount", 2);
        row("m_tableWidgetRecoverMode", "columnCount", 2);
        row("m_tableWidgetRecoverMode", "sizePolicy", Policy(QSizePolicy::Expanding, QSizePolicy::Minimum));
        // Only the height is limited. The width may grow with the dock.
        row("m_tableWidgetRecoverMode", "maximumSize", QSize(Max, 62));
        row("m_pushButtonRecoverModeReassess", "text", QStringLiteral("Reassess"));
        row("m_pushButtonRecoverMode", "text", QStringLiteral("Recover"));

        // Home page
        row("m_widgetWebHome", "sizePolicy", Policy(QSizePolicy::Expanding, QSizePolicy::Expanding));

        // Configure page: frame and general settings
        row("m_groupBoxConfGeneral", "title", QStringLiteral("General Settings"));
        row("m_groupBoxConfGeneral", "alignment", centred);
        row("m_groupBoxConfGeneral", "flat", false);
        row("m_groupBoxConfAlarm", "title", QStringLiteral("Configuration / Alarms"));
        row("m_groupBoxConfAlarm", "alignment", centred);
        row("m_groupBoxConfAlarm", "flat", true);
        // The four captions share a minimum width, which lines up the fields to their right in
        // both halves of the grid.
        for (const char* caption : { "label", "label_5", "label_2", "label_4" })
            row(caption, "minimumSize", QSize(128, 0));
        row("label", "text", QStringLiteral("Device Name"));
        row("label_5", "text", QStringLiteral("Firmware Version"));
        row("label_2", "text", QStringLiteral("Serial Number"));
        row("label_4", "text", QStringLiteral("Description"));
        for (const char* edit : { "m_lineEditConfDeviceName", "m_lineEditConfFirmwareVersion", "m_lineEditConfDeviceSerial",
                                  "m_lineEditConfCurrentTrip", "m_lineEditConfMaxTrip" })
            row(edit, "sizePolicy", prefFixed);
        row("m_lineEditConfDeviceName", "frame", true);
        row("m_pushButtonSensor", "text", QString());
        row("m_pushButtonSensor", "iconSize", QSize(20, 20));
        row("m_pushButtonSensor", "maximumSize", QSize(20, 20));
        row("m_pushButtonSensor", "flat", true);
        row("m_labelQualityReport", "text", QStringLiteral("Quality Report"));
        row("m_labelCalCert", "text", QStringLiteral("Calibration Certificate"));
        row("m_pushButtonCalDateUpdate", "text", QStringLiteral("Update Calibration Dates"));
        // Both directions at Max mean that this button has no size limit, unlike the sensor and
        // password buttons.
        row("m_pushButtonCalDateUpdate", "maximumSize", QSize(Max, Max));
        row("m_labelConfCurrentTrip", "text", QStringLiteral("Current Trip"));
        row("m_lineEditConfDeviceDescription", "text", QString());
        row("m_labelConfMaxTrip", "text", QStringLiteral("Max. Trip (65535)"));
        row("m_labelPassword", "text", QStringLiteral("Password"));
        row("m_lineEditConfPassword", "echoMode", QVariant::fromValue(QLineEdit::Password));
        // The field cannot be typed into right after the set-up, and echoMode hides its content as
        // well.
        row("m_lineEditConfPassword", "readOnly", true);
        row("m_pushButtonConfPassword", "text", QStringLiteral("Edit"));
        row("m_pushButtonConfPassword", "maximumSize", QSize(80, Max));
        row("m_labelConfCalDate", "text", QStringLiteral("Calibration Date:"));
        row("m_labelConfOffsetTemp", "text", QStringLiteral("Offset Temp."));
        row("m_labelConfProfile", "text", QStringLiteral("Profile"));
        row("m_labelConfCalDue", "text", QStringLiteral("Calibration Due:"));
        row("m_labelConfOffsetHum", "text", QStringLiteral("Offset Hum."));
        row("m_labelDebugNbReset", "text", QStringLiteral("# Reset"));
        row("m_lineEditDebugNbReset", "readOnly", true);
        // The two offset fields, temperature and humidity, have the same range of -100 to 100 in
        // steps of 1, shown with two decimals.
        for (const char* spin : { "m_spinBoxConfOffsetTemp", "m_spinBoxConfOffsetHum" }) {
            row(spin, "minimum", -100.0);
            row(spin, "maximum", 100.0);
            row(spin, "singleStep", 1.0);
            row(spin, "decimals", 2);
            row(spin, "value", 0.0);
        }

        // Configure page: mission settings
        row("label_3", "text", QStringLiteral("Sampling rate"));
        row("label_3", "sizePolicy", Policy(QSizePolicy::Fixed, QSizePolicy::Preferred));
        row("label_3", "minimumSize", QSize(130, 0));
        row("label_3", "alignment", right);
        row("m_dateTimeEditConfInterval", "alignment", centred);
        row("m_labelConfDurationMax", "sizePolicy", Policy(QSizePolicy::Expanding, QSizePolicy::Preferred));
        row("m_labelConfDurationMax", "minimumSize", QSize(0, 0));
        row("m_labelConfDurationMax", "frameShape", box);
        row("m_labelConfDurationMax", "text", QString());
        // Used for the three start check boxes and again for the caption "with delay", which
        // stands in the same column below them.
        const QSizePolicy minPref = Policy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        for (const char* start : { "m_checkBoxConfStartTime", "m_checkBoxConfStartDelay", "m_checkBoxConfStartTemp" }) {
            row(start, "sizePolicy", minPref);
            row(start, "minimumSize", QSize(210, 0));
            // Right-to-left puts the box to the right of its caption, next to the field it belongs
            // to. The stop options on the other side of the arrow are left-to-right and so mirror
            // them.
            row(start, "layoutDirection", rtl);
        }
        row("m_checkBoxConfStartTime", "text", QStringLiteral("Auto Start Time"));
        row("m_checkBoxConfStartDelay", "text", QStringLiteral("Manual Start with delay"));
        row("m_checkBoxConfStartTemp", "text", QStringLiteral("Auto Start with Temp."));
        row("m_checkBoxConfStopTime", "text", QStringLiteral("Auto Stop Time"));
        row("m_checkBoxConfStopTime", "minimumSize", QSize(210, 0));
        row("m_checkBoxConfStopTime", "layoutDirection", ltr);
        row("m_checkBoxConfStopDelay", "text", QStringLiteral("Recording Duration"));
        row("m_checkBoxConfStopDelay", "minimumSize", QSize(150, 0));
        row("m_checkBoxConfStopDelay", "layoutDirection", ltr);
        row("m_dateTimeEditConfStartTime", "sizePolicy", Policy(QSizePolicy::Expanding, QSizePolicy::Maximum));
        row("m_dateTimeEditConfStartTime", "minimumSize", QSize(155, 0));
        row("m_dateTimeEditConfStartTime", "maximumSize", QSize(Max, Max));
        row("m_dateTimeEditConfStartTime", "frame", true);
        row("m_dateTimeEditConfStartTime", "wrapping", false);
        row("m_dateTimeEditConfStartTime", "buttonSymbols", QVariant::fromValue(QAbstractSpinBox::UpDownArrows));
        row("m_dateTimeEditConfStartTime", "calendarPopup", true);
        row("m_dateTimeEditConfStartTime", "alignment", centred);
        // The arrow label covers three grid rows, which is why its minimum height is larger than
        // that of a single line.
        row("m_labelConfStartStopArrow", "minimumSize", QSize(64, 106));
        // The arrow comes from a style sheet and not from a pixmap, so this row compares only the
        // address. dockAndTables checks that the file can be loaded.
        row("m_labelConfStartStopArrow", "styleSheet", QStringLiteral("image: url(:/Pictures/confArrow.png);"));
        row("m_labelConfStartStopArrow", "frameShape", box);
        row("m_labelConfStartStopArrow", "alignment", centred);
        row("m_dateTimeEditConfStopTime", "sizePolicy", Policy(QSizePolicy::Minimum, QSizePolicy::Maximum));
        row("m_dateTimeEditConfStopTime", "minimumSize", QSize(155, 0));
        // Minimum and maximum width are both 155, which fixes the width whatever the size policy
        // says.
        row("m_dateTimeEditConfStopTime", "maximumSize", QSize(155, Max));
        // No arrows are drawn, and the calendar popup is switched on by a property of its own in
        // the next row.
        row("m_dateTimeEditConfStopTime", "buttonSymbols", QVariant::fromValue(QAbstractSpinBox::NoButtons));
        row("m_dateTimeEditConfStopTime", "calendarPopup", true);
        row("m_dateTimeEditConfStopTime", "alignment", centred);
        row("m_dateTimeEditConfStartDelay", "sizePolicy", Policy(QSizePolicy::Expanding, QSizePolicy::Fixed));
        row("m_dateTimeEditConfStartDelay", "minimumSize", QSize(155, 0));
        row("m_dateTimeEditConfStartDelay", "alignment", centred);
        // Minimum width 155 and maximum width 145 at once, fixed both ways.
        row("m_dateTimeEditConfStopDelay", "sizePolicy", Policy(QSizePolicy::Fixed, QSizePolicy::Fixed));
        row("m_dateTimeEditConfStopDelay", "minimumSize", QSize(155, 0));
        row("m_dateTimeEditConfStopDelay", "maximumSize", QSize(145, Max));
        // The field shows a duration, and its format has no year, month or day. The date part
        // stays hidden and starts at 1 January 2000, which displayFormats also uses for its value.
        row("m_dateTimeEditConfStopDelay", "minimumDate", QDate(2000, 1, 1));
        row("m_dateTimeEditConfStopDelay", "alignment", centred);
        row("m_pushButtonConfMax", "text", QStringLiteral("Max"));
        row("m_pushButtonConfMax", "sizePolicy", Policy(QSizePolicy::Minimum, QSizePolicy::Fixed));
        row("m_pushButtonConfMax", "minimumSize", QSize(0, 0));
        row("m_pushButtonConfMaxUnder", "text", QStringLiteral("Max"));
        row("m_comboBoxConfStartTemp", "sizePolicy", Policy(QSizePolicy::Expanding, QSizePolicy::Fixed));
        row("m_comboBoxConfStartTemp", "minimumSize", QSize(50, 0));
        row("m_comboBoxConfStartTemp", "maximumSize", QSize(96, Max));
        // The three combo boxes are empty in the bare form. The main window fills the start
        // temperature and calibration date boxes, as mainWindowHostsTheForm checks.
        row("m_comboBoxConfStartTemp", "count", 0);
        row("m_comboBoxCalDateUpdate", "count", 0);
        row("m_comboBoxConfProfile", "count", 0);
        row("m_spinBoxConfStartTemp", "maximumSize", QSize(75, Max));
        // One decimal also rounds the limits: it turns the default maximum into the 100.0 expected
        // below.
        row("m_spinBoxConfStartTemp", "decimals", 1);
        row("m_spinBoxConfStartTemp", "singleStep", 0.1);
        row("m_spinBoxConfStartTemp", "minimum", 0.0);
        row("m_spinBoxConfStartTemp", "maximum", 100.0); // the toolkit's 99.99 at one decimal
        row("m_checkBoxConfLoopMode", "text", QStringLiteral("Loop"));
        // Despite its name this object is a QLabel, as NamedObjects states. It therefore has an
        // alignment property and cannot be checked.
        row("m_checkBoxConfStartTempDelay", "text", QStringLiteral("with delay"));
        row("m_checkBoxConfStartTempDelay", "sizePolicy", minPref);
        row("m_checkBoxConfStartTempDelay", "alignment", right);
        row("m_dateTimeEditConfStartTempDelay", "sizePolicy", Policy(QSizePolicy::Minimum, QSizePolicy::Fixed));
        row("m_dateTimeEditConfStartTempDelay", "minimumSize", QSize(80, 0));
        row("m_dateTimeEditConfStartTempDelay", "alignment", centred);
        row("m_checkBoxConfStopButtonEnable", "text", QStringLiteral("Stop Button Enable"));
        row("m_checkBoxConfTurnOff", "text", QStringLiteral("Turn OFF"));
        row("m_checkBoxConfManualRestartEnable", "text", QStringLiteral("Manual Restart Enable"));
        row("m_checkBoxConfLedOnDemand", "text", QStringLiteral("LED on demand"));
        row("m_pushButtonConfLcdMenu", "text", QStringLiteral("LCD / PDF"));
        row("m_checkBoxConfLcdAlwaysOn", "text", QStringLiteral("LCD always on"));
        row("m_checkBoxConfStatementOfAccuracy", "text", QStringLiteral("Statement of Accuracy"));
        row("m_checkBoxConfWYNEnable", "text", QStringLiteral("WYN Enable"));
        row("m_labelWYN", "minimumSize", QSize(0, 0));
        // The small picture is scaled to at most 12 by 12, as scaledContents in the next row
        // requests.
        row("m_labelWYN", "maximumSize", QSize(12, 12));
        row("m_labelWYN", "scaledContents", true);
        row("m_checkBoxConfManualResetAlarms", "text", QStringLiteral("Manual Reset Alarms"));
        // A separator line is a plain QFrame with the shape HLine, so it is described by shape and
        // shadow and not by a class of its own.
        row("line_2", "frameShape", QVariant::fromValue(QFrame::HLine));
        row("line_2", "frameShadow", QVariant::fromValue(QFrame::Sunken));
        row("m_pushButtonConfigureLogger", "text", QStringLiteral("Configure"));
        row("m_pushButtonConfigureLogger", "sizePolicy", Policy(QSizePolicy::Minimum, QSizePolicy::Fixed));
        row("m_pushButtonConfigureLogger", "minimumSize", QSize(0, 48));
        row("m_pushButtonStartStopLogger", "text", QStringLiteral("Stop"));
        row("m_pushButtonStartStopLogger", "minimumSize", QSize(0, 48));
        row("m_pushButtonStartStopLogger", "maximumSize", QSize(128, Max));
        row("m_labelBatt", "minimumSize", QSize(48, 48));
        // As with the arrow, the picture comes through the style sheet, and a missing file would
        // not show in this row.
        row("m_labelBatt", "styleSheet", QStringLiteral("image: url(:/Pictures/batt4.png);"));
        row("m_labelBatt", "alignment", centred);
        row("m_progressBarMem", "sizePolicy", Policy(QSizePolicy::Expanding, QSizePolicy::Fixed));
        row("m_progressBarMem", "layoutDirection", ltr);
        row("m_progressBarMem", "styleSheet", QString());
        // The starting value of the bare form, which differs from the default of QProgressBar and
        // therefore must be set by the form.
        row("m_progressBarMem", "value", 24);
        row("m_progressBarMem", "alignment", centred);
        row("m_labelProgressBar", "sizePolicy", Policy(QSizePolicy::Expanding, QSizePolicy::Preferred));
        row("m_labelProgressBar", "frameShape", QVariant::fromValue(QFrame::StyledPanel));
        row("m_labelProgressBar", "alignment", centred);

        // Alarm tab widget
        row("m_tabWidgetAlarm", "sizePolicy", Policy(QSizePolicy::Preferred, QSizePolicy::Preferred));
        row("m_tabWidgetAlarm", "tabPosition", QVariant::fromValue(QTabWidget::North));
        row("m_tabWidgetAlarm", "tabShape", QVariant::fromValue(QTabWidget::Rounded));
        row("m_tabWidgetAlarm", "elideMode", QVariant::fromValue(Qt::ElideRight));
        // The user may drag the alarm tabs into another order, so code must not rely on tab
        // indexes; the end of alarmTabs shows what remains valid.
        row("m_tabWidgetAlarm", "movable", true);

        // Graph and Data pages
        row("m_labelAddEditText2Graph", "text", QStringLiteral("Add / Edit Text"));
        row("m_lineEditAddEditText2Graph", "text", QString());
        // This is the default limit of a QLineEdit, so the row shows that the form leaves the
        // length as it is.
        row("m_lineEditAddEditText2Graph", "maxLength", 32767);
        row("m_lineEditAddEditText2Graph", "placeholderText", QString());
        row("m_pushButtonAddEditText2Graph", "text", QStringLiteral("Done"));
        row("m_widgetGraph", "sizePolicy", Policy(QSizePolicy::Preferred, QSizePolicy::Expanding));
        row("m_groupBoxMultiStat", "title", QStringLiteral("Statistics"));
        row("m_groupBoxMultiStat", "alignment", centred);
        row("m_tableWidgetMultiStat", "sizePolicy", Policy(QSizePolicy::Maximum, QSizePolicy::Preferred));
        row("m_tableWidgetMultiStat", "minimumSize", QSize(0, 0));
        row("m_tableWidgetMultiStat", "maximumSize", QSize(Max, 100));
        // Rows and columns are both 0: the form supplies only the empty table.
        row("m_tableWidgetMultiStat", "rowCount", 0);
        row("m_tableWidgetMultiStat", "columnCount", 0);
        row("m_groupBoxReassessment", "title", QStringLiteral("Reassessment"));
        row("m_groupBoxReassessment", "alignment", centred);
        row("m_groupBoxReassessment", "flat", false);
        row("m_checkBoxReassessmentStart", "text", QStringLiteral("Start"));
        row("m_checkBoxReassessmentStart", "checked", false);
        row("m_checkBoxReassessmentStop", "text", QStringLiteral("Stop"));
        row("m_checkBoxReassessmentStop", "checked", false);
        // Both reassessment fields have the same policy, minimum width and no popup, unlike the
        // start and stop times on the Configure page.
        for (const char* edit : { "m_dateTimeEditReassessmentStart", "m_dateTimeEditReassessmentStop" }) {
            row(edit, "sizePolicy", prefFixed);
            row(edit, "minimumSize", QSize(150, 0));
            row(edit, "calendarPopup", false);
        }
        row("m_pushButtonReassessmentApplyToAll", "text", QStringLiteral("Apply to all"));
        row("m_pushButtonReassessmentUpdateData", "text", QStringLiteral("Save and Update Data"));
        row("m_pushButtonReassessmentOK", "text", QStringLiteral("OK"));
        // Keeps the scroll bar in view even when the columns fit.
        // dataTableIsReadOnlyAndSelectsRows shows this and the next three settings at work.
        row("m_tableWidgetTable", "horizontalScrollBarPolicy", QVariant::fromValue(Qt::ScrollBarAlwaysOn));
        row("m_tableWidgetTable", "editTriggers",
            QVariant::fromValue(QAbstractItemView::EditTriggers(QAbstractItemView::NoEditTriggers)));
        row("m_tableWidgetTable", "alternatingRowColors", true);
        row("m_tableWidgetTable", "selectionBehavior", QVariant::fromValue(QAbstractItemView::SelectRows));
        row("m_tableWidgetTable", "rowCount", 0);
        row("m_tableWidgetTable", "columnCount", 0);
    }

    // Reads one property by its name and compares it as a QVariant. This way one function serves
    // all widget classes without casting to each of them.
    void properties()
    {
        QFETCH(QString, object);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        BareForm& f = SharedForm();
        // Without a type argument Find returns any QObject, which is enough for reading
        // properties.
        QObject* target = f.Find(object);
        QVERIFY(target);
        const QVariant value = target->property(property.constData());
        // property returns an invalid value for a name the class does not have. Checking that
        // first tells a misspelled or missing property from a wrong value.
        QVERIFY2(value.isValid(), property.constData());
        // The comparison is on the stored values, so the expected QVariant has to hold the type
        // the property returns, for example QSize and not a text.
        QCOMPARE(value, expected);
    }

    // Checks the parts of the dock and the tables that Qt does not offer as properties of a named
    // object: areas, header items, fonts, icons and empty cells.
    void dockAndTables()
    {
        BareForm f;
        // The area is a matter of the window and not of the dock, so it is asked there.
        QCOMPARE(f.window.dockWidgetArea(f.ui.m_dockWidgetFile), Qt::LeftDockWidgetArea);
        QCOMPARE(f.ui.m_dockWidgetFile->widget(), f.ui.dockWidgetContents);
        // No close, float or move.
        QCOMPARE(f.ui.m_dockWidgetFile->features(), QDockWidget::NoDockWidgetFeatures);
        // The first column title is set directly, the other two by the text pass.
        QTreeWidgetItem* header = f.ui.m_treeWidgetLogger->headerItem();
        QCOMPARE(header->text(0), QStringLiteral("Type"));
        QCOMPARE(header->text(1), QStringLiteral("Name"));
        QCOMPARE(header->text(2), QStringLiteral("Serial"));
        // The titles are set all the same, although the tree does not show them.
        QVERIFY(f.ui.m_treeWidgetLogger->isHeaderHidden());
        QCOMPARE(f.ui.m_treeWidgetLogger->topLevelItemCount(), 0);
        QFont bold;
        bold.setBold(true);
        // Only the weight is set on this label, so its size follows the surrounding font. The
        // alarm label below has a size of its own.
        QCOMPARE(f.ui.m_labelStatusT->font().resolveMask(), uint(QFont::WeightResolved));
        QVERIFY(f.ui.m_labelStatusT->font().bold() && f.ui.m_labelStatusH->font().bold());
        QCOMPARE(f.ui.m_labelStatusAlarm->font().pointSize(), 36);
        QVERIFY(f.ui.m_labelStatusAlarm->font().bold());
        // The label has a pixmap and no icon; wrapping it lets SameImage compare it with the file.
        QVERIFY(SameImage(QIcon(f.ui.m_labelStatusIcon->pixmap()), QStringLiteral(":/Pictures/statusFull.png")));

        QTableWidget* recover = f.ui.m_tableWidgetRecoverMode;
        QVERIFY(recover->horizontalHeader()->isHidden());
        QVERIFY(recover->verticalHeader()->isHidden());
        QCOMPARE(recover->horizontalHeader()->defaultSectionSize(), 105);
        // The last section fills the remaining width, so only the first of the two columns keeps
        // the section size of 105.
        QVERIFY(recover->horizontalHeader()->stretchLastSection());
        for (int r = 0; r < 2; ++r) {
            // The table has as many rows as columns, so one index serves both headers. A null
            // header item means that no title was set; Qt would then show plain numbers, if the
            // headers were not hidden.
            QVERIFY(!recover->horizontalHeaderItem(r) && !recover->verticalHeaderItem(r));
            for (int c = 0; c < 2; ++c)
                QVERIFY(!recover->item(r, c));
        }

        QVERIFY(SameImage(f.ui.m_pushButtonSensor->icon(), QStringLiteral(":/Pictures/sensor.png")));
        QVERIFY(SameImage(f.ui.m_pushButtonConfigureLogger->icon(), QStringLiteral(":/Pictures/arrow_cycle.png")));
        QVERIFY(SameImage(f.ui.m_pushButtonStartStopLogger->icon(), QStringLiteral(":/Pictures/statusStop.png")));
        QVERIFY(SameImage(QIcon(f.ui.m_labelWYN->pixmap()), QStringLiteral(":/Pictures/wyn.png")));
        // These two files are used only through style sheets, where a missing picture gives an
        // empty label and no failing property. Loading them directly closes that gap.
        QVERIFY(!QPixmap(QStringLiteral(":/Pictures/confArrow.png")).isNull());
        QVERIFY(!QPixmap(QStringLiteral(":/Pictures/batt4.png")).isNull());

        QVERIFY(f.ui.m_tableWidgetTable->verticalHeader()->isHidden());
    }

    // Tries the table settings with real mouse and key events: a click selects the whole row, and
    // none of the usual ways of editing opens an editor.
    void dataTableIsReadOnlyAndSelectsRows()
    {
        BareForm f;
        QTableWidget* table = f.ui.m_tableWidgetTable;
        // The bare form has an empty table, so the test gives it two rows of three. The cells hold
        // 0 to 5 from r * 3 + c, which puts 4 into row 1, column 1. The table takes ownership of
        // the items.
        table->setRowCount(2);
        table->setColumnCount(3);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                table->setItem(r, c, new QTableWidgetItem(QString::number(r * 3 + c)));
        // The table is on another page than the first, and a hidden page has no visible scroll bar
        // and takes no useful clicks.
        f.ui.m_tabWidget->setCurrentWidget(f.ui.m_table);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // The scroll bar shows even though the three columns fit.
        QVERIFY(table->horizontalScrollBar()->isVisible());
        // The rectangle is in the coordinates of the viewport, so the clicks have to go to the
        // viewport and not to the table.
        const QRect cell = table->visualItemRect(table->item(1, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        // One click on a single cell selects all three cells of its row.
        QCOMPARE(table->selectionModel()->selectedIndexes().size(), 3);
        // A double click, a typed character and F2 are three different edit triggers, so each is
        // tried on the cell that the click made current.
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::keyClick(table, Qt::Key_X);
        QTest::keyClick(table, Qt::Key_F2);
        QVERIFY(table->findChildren<QLineEdit*>().isEmpty()); // no editor was opened
        // 1 * 3 + 1 = 4, the text from the beginning, so the key press did not get into the cell
        // either.
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("4"));
    }

    // Lists for each date or time field the format, the text right after the set-up, a value to
    // set and the text expected for it. The last one shows what the format does, which the
    // comparison of the format text alone would not.
    void displayFormats_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("shown");
        // The duration fields show the last two digits of the year as days. The year 2012 at 05:00
        // therefore reads "12d 05h00m00s", and month and day are not shown. The year 2000 stands
        // for 0 days, and two digits reach no further than 99.
        const QDateTime twelveDays(QDate(2012, 1, 1), QTime(5, 0));
        // Day, month, hour and minute all differ, so a mixed-up order in a format such as dd/MM
        // would show in the text.
        const QDateTime stamp(QDate(2024, 3, 9), QTime(14, 7, 5));
        auto row = [](const QString& object, const char* format, const char* initial, const QDateTime& value,
                      const char* shown) {
            QTest::newRow(qPrintable(object)) << object << QString::fromLatin1(format) << QString::fromLatin1(initial)
                                              << value << QString::fromLatin1(shown);
        };
        // The letters in quotes are fixed text, so 'd', 'h', 'm' and 's' appear as units and are
        // not read as date sections.
        row("m_dateTimeEditConfInterval", "yy'd' hh'h'mm'm'ss's'", "00d 00h00m00s", twelveDays, "12d 05h00m00s");
        row("m_dateTimeEditConfStartDelay", "yy'd' hh'h'mm'm'", "00d 00h00m", twelveDays, "12d 05h00m");
        row("m_dateTimeEditConfStartTempDelay", "hh'h'mm'm'", "00h00m", twelveDays, "05h00m");
        // The recording duration carries its days in the millisecond section.
        row("m_dateTimeEditConfStopDelay", "zzz'd' hh'h'mm'm'ss's'", "000d 00h00m00s",
            QDateTime(QDate(2000, 1, 1), QTime(5, 0, 0, 12)), "012d 05h00m00s");
        // The format ends with the minutes, so the 5 seconds of the value are not shown. The
        // reassessment fields below do show them.
        row("m_dateTimeEditConfStartTime", "dd/MM/yyyy hh:mm", "01/01/2000 00:00", stamp, "09/03/2024 14:07");
        row("m_dateTimeEditConfStopTime", "dd/MM/yyyy hh:mm", "01/01/2000 00:00", stamp, "09/03/2024 14:07");
        // A QDateEdit is also a QDateTimeEdit, so it fits the same test; the time of the value is
        // simply not displayed.
        row("m_dateEditConfCalDate", "dd/MM/yyyy", "01/01/2000", stamp, "09/03/2024");
        row("m_dateEditConfCalDue", "dd/MM/yyyy", "01/01/2000", stamp, "09/03/2024");
        row("m_dateTimeEditReassessmentStart", "dd/MM/yyyy hh:mm:ss", "01/01/2000 00:00:00", stamp, "09/03/2024 14:07:05");
        row("m_dateTimeEditReassessmentStop", "dd/MM/yyyy hh:mm:ss", "01/01/2000 00:00:00", stamp, "09/03/2024 14:07:05");
        // Three channels, four levels and two kinds give 24 fields, from
        // m_timeEditConfAlarmDelayIntTempHH to m_timeEditConfAlarmTotalExtTempLL, all with the
        // same format and value.
        for (const AlarmTab& tab : AlarmTabs)
            for (const char* level : Levels)
                for (const char* kind : { "Delay", "Total" })
                    row(QStringLiteral("m_timeEditConfAlarm%1%2%3").arg(kind, tab.timeCode, level),
                        "yy'd' hh'h'mm'm'ss's'", "00d 00h00m00s", twelveDays, "12d 05h00m00s");
    }

    // Checks the format and the initial text, then sets the value and reads the field as the user
    // would see it.
    void displayFormats()
    {
        QFETCH(QString, object);
        QFETCH(QString, format);
        QFETCH(QString, initial);
        QFETCH(QDateTime, value);
        QFETCH(QString, shown);
        BareForm& f = SharedForm();
        auto* edit = f.Find<QDateTimeEdit>(object);
        QVERIFY(edit);
        QCOMPARE(edit->displayFormat(), format);
        // Has to come before setDateTime. The form is shared, but each field stands in one row
        // only, so no earlier row has changed it.
        QCOMPARE(edit->text(), initial);
        edit->setDateTime(value);
        QCOMPARE(edit->text(), shown);
    }

    // Checks what the three channel pages have in common, with names put together from AlarmTabs
    // and Levels, and finally moves a tab. That last step is why it has a form of its own.
    void alarmTabs()
    {
        BareForm f;
        QTabWidget* tabs = f.ui.m_tabWidgetAlarm;
        QCOMPARE(tabs->parent(), f.ui.m_groupBoxConfAlarm);
        QCOMPARE(tabs->count(), 3);
        // A spin box as Qt creates it. Its minimum is the expected one below, since the form does
        // not set any.
        QDoubleSpinBox defaults;
        for (int i = 0; i < 3; ++i) {
            const AlarmTab& tab = AlarmTabs[i];
            QCOMPARE(tabs->widget(i)->objectName(), QLatin1String(tab.page));
            QCOMPARE(tabs->tabText(i), QLatin1String(tab.text));
            QVERIFY(tabs->isTabEnabled(i));
            const QStringList headers { "Value", "Consecutive", "Total" };
            // The captions are the same on each page, but the labels have different names, which
            // the table lists in the same order.
            for (int h = 0; h < 3; ++h)
                QCOMPARE(f.Find<QLabel>(tab.headers[h])->text(), headers[h]);
            for (int l = 0; l < 4; ++l) {
                // Gives "IT_HH" and so on; the two time edits further down use timeCode in its
                // place.
                const QString code = QStringLiteral("%1_%2").arg(tab.code, Levels[l]);
                auto* box = f.Find<QCheckBox>("m_checkBoxConfAlarm_" + code);
                QCOMPARE(box->text(), QLatin1String(LevelTexts[l]));
                QCOMPARE(box->minimumWidth(), 128);
                // Puts the box on the right of its caption, next to the value field in the
                // following column.
                QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
                QVERIFY(!box->isChecked());
                auto* spin = f.Find<QDoubleSpinBox>("m_spinBoxConfAlarm_" + code);
                QCOMPARE(spin->decimals(), 1);
                QCOMPARE(spin->singleStep(), 0.1);
                QCOMPARE(spin->minimum(), defaults.minimum());
                QCOMPARE(spin->maximum(), 100.0); // the toolkit's 99.99 at one decimal
                QCOMPARE(spin->value(), 0.0);
                for (const char* kind : { "Delay", "Total" }) {
                    auto* edit = f.Find<QDateTimeEdit>(
                        QStringLiteral("m_timeEditConfAlarm%1%2%3").arg(kind, tab.timeCode, Levels[l]));
                    QCOMPARE(edit->alignment(), Qt::AlignCenter);
                }
            }
        }
        // The tabs are found by page, so dragging them into another order keeps each channel's
        // page reachable.
        tabs->tabBar()->moveTab(0, 2);
        // Moving tab 0 to position 2 turns the order internal temperature, humidity, external
        // temperature into humidity, external temperature, internal temperature. The page moves
        // with its tab, and its caption is found through indexOf.
        QCOMPARE(tabs->widget(2), f.ui.m_tabIntTemp);
        QCOMPARE(tabs->tabText(tabs->indexOf(f.ui.m_tabIntTemp)), QStringLiteral("Int. Temp."));
    }

    // The sliders are not all alike, so each has a row with its own numbers. Those of the internal
    // temperature go to 100, the others to 99. The outer levels HH and LL expand, while H and L
    // keep the policy of a plain slider.
    void sliders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expanding");
        QTest::addColumn<int>("minimumWidth");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("singleStep");
        QTest::addColumn<int>("pageStep");
        // Defaults of the toolkit: maximum 99, single step 1, page step 10.
        QTest::newRow("IT_HH") << "IT_HH" << true << 250 << 100 << 10 << 10;
        // Differs from IT_HH above in two points: it does not expand, and one key press moves it
        // by 1 and not by 10.
        QTest::newRow("IT_H") << "IT_H" << false << 250 << 100 << 1 << 10;
        QTest::newRow("IT_L") << "IT_L" << false << 250 << 100 << 1 << 10;
        QTest::newRow("IT_LL") << "IT_LL" << true << 250 << 100 << 1 << 10;
        QTest::newRow("IH_HH") << "IH_HH" << true << 250 << 99 << 1 << 10;
        QTest::newRow("ET_HH") << "ET_HH" << true << 250 << 99 << 1 << 10;
        // From here on no minimum width is set, so 0 is expected; of the humidity and external
        // temperature sliders only the HH ones have 250.
        QTest::newRow("IH_H") << "IH_H" << false << 0 << 99 << 1 << 10;
        QTest::newRow("IH_L") << "IH_L" << false << 0 << 99 << 1 << 10;
        QTest::newRow("ET_H") << "ET_H" << false << 0 << 99 << 1 << 10;
        QTest::newRow("ET_L") << "ET_L" << false << 0 << 99 << 1 << 10;
        QTest::newRow("IH_LL") << "IH_LL" << true << 0 << 99 << 1 << 10;
        QTest::newRow("ET_LL") << "ET_LL" << true << 0 << 99 << 1 << 10;
    }

    // Checks the settings of one slider against its row and then operates it with the keyboard.
    void sliders()
    {
        QFETCH(QString, name);
        QFETCH(bool, expanding);
        QFETCH(int, minimumWidth);
        QFETCH(int, maximum);
        QFETCH(int, singleStep);
        QFETCH(int, pageStep);
        BareForm& f = SharedForm();
        auto* slider = f.Find<QSlider>(QStringLiteral("m_horizontalSlider_") + name);
        QVERIFY(slider);
        // A fresh slider supplies the expected policy for those that do not expand, so the test
        // does not have to spell out Qt's own default.
        const QSlider plain(Qt::Horizontal);
        QCOMPARE(slider->sizePolicy(), expanding ? Policy(QSizePolicy::Expanding, QSizePolicy::Fixed) : plain.sizePolicy());
        QCOMPARE(slider->minimumWidth(), minimumWidth);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), maximum);
        QCOMPARE(slider->singleStep(), singleStep);
        QCOMPARE(slider->pageStep(), pageStep);
        QVERIFY(slider->hasTracking());
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->tickPosition(), QSlider::TicksAbove);
        // Ticks every 10 units, the same distance as the page step.
        QCOMPARE(slider->tickInterval(), 10);
        QCOMPARE(slider->value(), 0);

        // An arrow key moves the slider by its single step.
        QTest::keyClick(slider, Qt::Key_Right);
        // The slider stood at 0, as checked just before, so after one step its value equals the
        // step: 10 for IT_HH and 1 for the others. The value stays changed in the shared form, but
        // only this row reads it.
        QCOMPARE(slider->value(), singleStep);
    }

    // Builds the form under a translator that marks each text it is given. A text without the mark
    // was set in the code without asking for a translation, and the recorded lookups show what was
    // asked.
    void textPassUsesTheTranslation()
    {
        MarkingTranslator translator;
        // Must happen before the form is built, because setupUi looks the texts up in the
        // constructor of BareForm.
        QCoreApplication::installTranslator(&translator);
        BareForm f;
        // Removed before the first check, so that a failing comparison, which leaves the function,
        // cannot leave later tests with marked texts. The form is a plain window that does not
        // react to a change of language, so it keeps the texts it has.
        QCoreApplication::removeTranslator(&translator);

        // Does the same as the last line of MarkingTranslator::translate; the two have to agree.
        const auto marked = [](const QString& english) { return QLatin1Char('<') + english + QLatin1Char('>'); };
        QCOMPARE(f.window.windowTitle(), marked("MainWindow"));
        for (const ActionRow& row : Actions) {
            auto* action = f.Find<QAction>(QLatin1String(row.name));
            QCOMPARE(action->text(), marked(QString::fromUtf8(row.text)));
            // Actions without a tool tip of their own are skipped: Qt derives theirs from the
            // text, so there is nothing to look up.
            if (*row.toolTip)
                QCOMPARE(action->toolTip(), marked(QString::fromUtf8(row.toolTip)));
        }
        // Shortcuts are translated texts: a translation may move them to another key.
        QCOMPARE(f.ui.m_actionOpen->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
        // The translator returns nothing for this key, and the source text is used: a shortcut
        // without a translation stays as it is in English.
        QCOMPARE(f.ui.m_actionSave->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(f.ui.m_actionPreferences->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        // The format went through the translation as well, so a language can have its own order of
        // day, month and year.
        QCOMPARE(f.ui.m_dateTimeEditReassessmentStart->displayFormat(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // This one was left untranslated by the translator and comes back as the source text.
        QCOMPARE(f.ui.m_dateTimeEditConfInterval->displayFormat(), QStringLiteral("yy'd' hh'h'mm'm'ss's'"));

        // The first character is enough here: the English titles are checked in menus, and only
        // the mark shows that they were looked up.
        for (QMenu* menu : { f.ui.menuFile, f.ui.menuNew, f.ui.menuEdit, f.ui.menuLogger, f.ui.menuHelp })
            QVERIFY(menu->title().startsWith(QLatin1Char('<')));
        for (int i = 0; i < f.ui.m_tabWidget->count(); ++i)
            QVERIFY(f.ui.m_tabWidget->tabText(i).startsWith(QLatin1Char('<')));
        for (int i = 0; i < f.ui.m_tabWidgetAlarm->count(); ++i)
            QVERIFY(f.ui.m_tabWidgetAlarm->tabText(i).startsWith(QLatin1Char('<')));
        QCOMPARE(f.ui.m_dockWidgetFile->windowTitle(), marked("Data Loggers / Files"));

        // "Type" is set outside the text pass and stays English in every language.
        QTreeWidgetItem* header = f.ui.m_treeWidgetLogger->headerItem();
        QCOMPARE(header->text(0), QStringLiteral("Type"));
        QCOMPARE(header->text(1), marked("Name"));
        QCOMPARE(header->text(2), marked("Serial"));
        // Comparing the header text would not be enough, since an untranslated lookup also gives
        // "Type". The list proves that no lookup took place.
        QVERIFY(!translator.lookups.contains(QStringLiteral("Type")));
        // Empty texts are set without a lookup.
        QVERIFY(!translator.lookups.contains(QString()));

        // Every text of these pages comes from the translation; empty ones stay empty.
        for (QWidget* page : { static_cast<QWidget*>(f.ui.m_dockWidgetFile), f.ui.m_configure, f.ui.m_graph, f.ui.m_table }) {
            // Labels that hold only a picture or are filled later have an empty text and pass. Any
            // other text has to carry the mark.
            for (QLabel* label : page->findChildren<QLabel*>())
                QVERIFY2(label->text().isEmpty() || label->text().startsWith(QLatin1Char('<')), qPrintable(label->objectName()));
            // The pattern limits the search to the form's own buttons. Qt creates further ones
            // inside docks, tab bars and tables, which do not have names of this kind.
            for (QAbstractButton* button : page->findChildren<QAbstractButton*>(QRegularExpression(QStringLiteral("^m_"))))
                QVERIFY2(button->text().isEmpty() || button->text().startsWith(QLatin1Char('<')), qPrintable(button->objectName()));
            for (QGroupBox* group : page->findChildren<QGroupBox*>())
                QVERIFY(group->title().startsWith(QLatin1Char('<')));
        }
        // The loop above accepts an empty text on any object; these two lines name objects that
        // really have to be empty, because they show a picture.
        QVERIFY(f.ui.m_labelStatusIcon->text().isEmpty());
        QVERIFY(f.ui.m_pushButtonSensor->text().isEmpty());
    }

    // Checks the form inside the real MainWindow with reset settings: nothing is reported while
    // the slots are connected, the right pages remain and the combo boxes are filled.
    void mainWindowHostsTheForm()
    {
        g_messages.clear();
        // Installed only around the constructor, because that is where the slots are connected by
        // name. Qt prints a warning there for each slot named on_object_signal that has no
        // matching object or signal.
        const QtMessageHandler previous = qInstallMessageHandler(Collect);
        MainWindow window;
        // Restored before the first check, since a failing one leaves the function and would leave
        // later tests without any output.
        qInstallMessageHandler(previous);
        for (const QString& message : std::as_const(g_messages))
            QVERIFY2(!message.contains(QLatin1String("connectSlotsByName")), qPrintable(message));

        Ui_MainWindow* ui = window.Form();
        QVERIFY(ui);
        // The tab widget belongs to the central widget, and that one to the window, so two steps
        // up lead to the window.
        QCOMPARE(ui->m_tabWidget->parentWidget()->parentWidget(), &window);
        QCOMPARE(window.App()->parent(), &window);

        // The maker's pages are off the tab bar but alive; the user pages follow the settings.
        QStringList pages;
        for (int i = 0; i < ui->m_tabWidget->count(); ++i)
            pages << ui->m_tabWidget->widget(i)->objectName();
        // Four of the nine pages of the bare form are left, in their former order. The other five
        // are checked below.
        QCOMPARE(pages, QStringList({ "m_tabHome", "m_configure", "m_graph", "m_table" }));
        // Taking a page out of a QTabWidget does not delete it. It remains a descendant of the
        // window, so the pointers in ui stay valid and the page can be put back.
        for (QWidget* page : { ui->m_tabProduction, ui->m_tabCalibration, ui->m_tabDebug, ui->m_tabUserAdmin, ui->m_tabTemplate })
            QVERIFY(page->parent() && window.isAncestorOf(page));
        // The bare form starts on the Home page, while the program starts on Configure.
        QCOMPARE(ui->m_tabWidget->currentWidget(), ui->m_configure);

        QStringList days;
        for (int i = 0; i < ui->m_comboBoxCalDateUpdate->count(); ++i)
            days << ui->m_comboBoxCalDateUpdate->itemText(i);
        // Entry i stands for i days back, so the index 0 is today and the index 10 is ten days
        // ago.
        QCOMPARE(days, QStringList({ "Today", "D-1", "D-2", "D-3", "D-4", "D-5", "D-6", "D-7", "D-8", "D-9", "D-10" }));
        // Both entries are signs only in the default language; settingsKeepUserPages shows the
        // longer texts of another one.
        QCOMPARE(ui->m_comboBoxConfStartTemp->count(), 2);
        QCOMPARE(ui->m_comboBoxConfStartTemp->itemText(0), QStringLiteral(">="));
        QCOMPARE(ui->m_comboBoxConfStartTemp->itemText(1), QStringLiteral("<="));
    }

    // With both modes switched on in the settings, the user administration and template pages stay
    // in the tab bar. The settings and the user store have to be written before the window is
    // built, because its constructor reads them.
    void settingsKeepUserPages()
    {
        QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
        store.beginGroup(QStringLiteral("Settings"));
        store.setValue(QStringLiteral("appVersion"), QString::fromLatin1(PemtoVersion));
        store.setValue(QStringLiteral("HomePath"), QDir::homePath());
        // This value leads to the Italian texts that are checked at the end.
        store.setValue(QStringLiteral("language"), 6);
        store.setValue(QStringLiteral("modeUAEnable"), 1);
        store.setValue(QStringLiteral("modeTemplateEnable"), 1);
        // Writes the values out now, so that another QSettings object created by the program finds
        // them although this one still exists.
        store.sync();

        // A folder this computer uses already, where nobody logs in: the closed login dialog
        // would end the program.
        {
            // Starts from an empty folder, so users left by an earlier run cannot influence the
            // result.
            QDir(CUserStore::LocalFolder()).removeRecursively();
            // Lives only within this block, so it is gone before the window opens the same folder.
            CUserStore users;
            users.OpenFolder(CUserStore::LocalFolder(), false);
            // The store keeps a protected form of the password, so the plain text has to go
            // through ProtectPassword first. The line relies on OpenFolder having left at least
            // one user in the list.
            users.m_users[0].password = CUserStore::ProtectPassword(QStringLiteral("Admin-pass1"));
            QVERIFY(users.SaveUsers(users.m_usersFile));
        }
        // Created before the window, because the login already happens in the constructor, and
        // destroyed after it, since local objects go in reverse order.
        CFakeDialogService dialogs;
        int exits = 0;
        // Receives the request to end the program and counts it, so the test goes on. The optional
        // makes it possible to end this at a chosen moment, right after the constructor, and not
        // only at the end of the function.
        std::optional<LoginExits> ended(std::in_place, [&exits](int) { ++exits; });
        MainWindow window;
        ended.reset();
        // Exactly one request to end: the login dialog did appear during the construction and was
        // closed without a login.
        QCOMPARE(exits, 1);
        Ui_MainWindow* ui = window.Form();
        QVERIFY(ui->m_tabWidget->indexOf(ui->m_tabUserAdmin) >= 0);
        QVERIFY(ui->m_tabWidget->indexOf(ui->m_tabTemplate) >= 0);
        // The two modes bring back the user pages only; the production page stays out, as it does
        // with the default settings.
        QCOMPARE(ui->m_tabWidget->indexOf(ui->m_tabProduction), -1);
        // Italian start-temperature comparisons.
        QCOMPARE(ui->m_comboBoxConfStartTemp->itemText(0), QStringLiteral(">=Maggiore Sup."));
        QCOMPARE(ui->m_comboBoxConfStartTemp->itemText(1), QStringLiteral("<=Minore Inf."));
    }

    // Lists each pair of object and signal for which the main window has to have a connected slot.
    // The names come from Actions, from the table below and from the pattern of the alarm pages.
    void slotsConnectedByName_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("signal");
        for (const ActionRow& row : Actions)
            if (row.signal)
                QTest::addRow("%s", row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.signal);
        // An object appears several times when several of its signals are used, such as the logger
        // tree with three.
        const char* const others[][2] = {
            { "m_tabWidget", "currentChanged" },
            { "m_treeWidgetLogger", "itemClicked" }, { "m_treeWidgetLogger", "itemSelectionChanged" },
            { "m_treeWidgetLogger", "pressed" }, { "m_pushButtonRefreshPMD", "clicked" },
            { "m_tableWidgetRecoverMode", "cellChanged" }, { "m_pushButtonRecoverModeReassess", "clicked" },
            { "m_pushButtonRecoverMode", "clicked" },
            { "m_lineEditConfDeviceName", "editingFinished" }, { "m_lineEditConfDeviceSerial", "editingFinished" },
            { "m_lineEditConfDeviceDescription", "editingFinished" }, { "m_lineEditConfDeviceDescription", "textChanged" },
            { "m_lineEditConfCurrentTrip", "textChanged" }, { "m_lineEditConfMaxTrip", "textChanged" },
            { "m_lineEditConfPassword", "textChanged" }, { "m_pushButtonSensor", "clicked" },
            { "m_pushButtonCalDateUpdate", "clicked" }, { "m_pushButtonConfPassword", "clicked" },
            { "m_comboBoxConfProfile", "currentIndexChanged" },
            { "m_dateTimeEditConfInterval", "dateTimeChanged" }, { "m_dateTimeEditConfInterval", "editingFinished" },
            { "m_dateTimeEditConfStartTime", "dateTimeChanged" }, { "m_dateTimeEditConfStopTime", "dateTimeChanged" },
            { "m_dateTimeEditConfStopDelay", "editingFinished" },
            { "m_checkBoxConfStartTime", "clicked" }, { "m_checkBoxConfStartDelay", "clicked" },
            { "m_checkBoxConfStartTemp", "clicked" }, { "m_checkBoxConfStopTime", "clicked" },
            { "m_checkBoxConfStopDelay", "clicked" }, { "m_checkBoxConfStatementOfAccuracy", "clicked" },
            { "m_checkBoxConfWYNEnable", "clicked" }, { "m_checkBoxConfStopButtonEnable", "clicked" },
            { "m_checkBoxConfManualRestartEnable", "clicked" }, { "m_checkBoxConfLcdAlwaysOn", "clicked" },
            { "m_checkBoxConfManualResetAlarms", "clicked" }, { "m_pushButtonConfMax", "clicked" },
            { "m_pushButtonConfMaxUnder", "clicked" }, { "m_pushButtonConfLcdMenu", "clicked" },
            { "m_pushButtonConfigureLogger", "clicked" }, { "m_pushButtonStartStopLogger", "clicked" },
            { "m_pushButtonAddEditText2Graph", "clicked" }, { "m_checkBoxReassessmentStart", "clicked" },
            { "m_dateTimeEditReassessmentStart", "dateTimeChanged" }, { "m_checkBoxReassessmentStop", "clicked" },
            { "m_dateTimeEditReassessmentStop", "dateTimeChanged" },
            { "m_pushButtonReassessmentApplyToAll", "clicked" }, { "m_pushButtonReassessmentUpdateData", "clicked" },
            { "m_pushButtonReassessmentOK", "clicked" }, { "m_tableWidgetTable", "itemDoubleClicked" },
        };
        // The row name holds both parts, because the object alone would not be unique in this
        // list.
        for (const auto& o : others)
            QTest::addRow("%s_%s", o[0], o[1]) << QString::fromLatin1(o[0]) << QString::fromLatin1(o[1]);
        // Five widgets for each of four levels on three pages give 60 rows.
        for (const AlarmTab& tab : AlarmTabs) {
            for (const char* level : Levels) {
                const QString code = QStringLiteral("%1_%2").arg(tab.code, level);
                for (const auto& [object, signal] : { std::pair { "m_checkBoxConfAlarm_" + code, "clicked" },
                                                      { "m_spinBoxConfAlarm_" + code, "editingFinished" },
                                                      { "m_horizontalSlider_" + code, "valueChanged" },
                                                      { QStringLiteral("m_timeEditConfAlarmDelay%1%2").arg(tab.timeCode, level), "editingFinished" },
                                                      { QStringLiteral("m_timeEditConfAlarmTotal%1%2").arg(tab.timeCode, level), "editingFinished" } })
                    QTest::addRow("%s_%s", qPrintable(object), signal) << object << QString::fromLatin1(signal);
            }
        }
    }

    // Finds the slot on_object_signal in the main window and proves its connection by breaking it.
    void slotsConnectedByName()
    {
        QFETCH(QString, object);
        QFETCH(QString, signal);
        if (!m_window)
            m_window = std::make_unique<MainWindow>(); // each row breaks only its own connection
        MainWindow& window = *m_window;
        QObject* sender = object == QLatin1String("m_tabWidget") ? window.Form()->m_tabWidget
                                                                : window.findChild<QObject*>(object);
        QVERIFY(sender);
        // Follows the naming rule of QMetaObject::connectSlotsByName: "m_actionOpen" and
        // "triggered" give "on_m_actionOpen_triggered".
        const QByteArray slotName = "on_" + object.toLatin1() + '_' + signal.toLatin1();
        const QMetaObject* meta = window.metaObject();
        int found = -1;
        // Starting at methodOffset limits the search to what MainWindow itself declares and leaves
        // out the methods of its Qt base classes. When several entries share the name, the last
        // one is taken.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            if (meta->method(i).name() == slotName)
                found = i;
        // Fails with the full name when the slot is missing, so it can be told apart from a slot
        // that exists but is not connected. The empty QMetaMethod in the next step stands for any
        // signal of the sender.
        QVERIFY2(found >= 0, slotName.constData());
        // Disconnecting succeeds only when the form connected the slot to this object.
        QVERIFY(QObject::disconnect(sender, QMetaMethod(), &window, meta->method(found)));
    }

    // Takes pictures for looking at by eye and compares nothing. It runs only when the environment
    // variable names a folder.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("PEMTO_FORM_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("set PEMTO_FORM_SCREENSHOTS to a folder to write pictures of the window");
        MainWindow window;
        window.show();
        // Waits until the window is on the screen, so that its layouts have their final sizes
        // before the first picture.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < window.Form()->m_tabWidget->count(); ++i) {
            window.Form()->m_tabWidget->setCurrentIndex(i);
            // Lets the event loop run for a moment, so the new page is laid out and painted before
            // it is grabbed.
            QTest::qWait(50);
            // Page 0 is written to page0.png in the folder. Saving fails when the folder does not
            // exist, since it is not created here.
            QVERIFY(window.grab().save(QStringLiteral("%1/page%2.png").arg(folder).arg(i)));
        }
        // Index 1 is the Configure page in the program's tab order. It is taken a second time at
        // the size the form was designed with.
        window.Form()->m_tabWidget->setCurrentIndex(1);
        window.resize(1601, 1016);
        QTest::qWait(50);
        QVERIFY(window.grab().save(folder + QStringLiteral("/configure-large.png")));
        for (QMenu* menu : { window.Form()->menuFile, window.Form()->menuNew, window.Form()->menuLogger,
                             window.Form()->menuHelp }) {
            // A menu that was never opened has not been given its size yet; this sets it from the
            // entries, so the picture shows all of them.
            menu->adjustSize();
            QVERIFY(menu->grab().save(QStringLiteral("%1/%2.png").arg(folder, menu->objectName())));
        }
    }
};

// Supplies main with the application object that widgets need. The class with Q_OBJECT stands in
// this .cpp file, so the generated moc code has to be included after it.
QTEST_MAIN(TestForm)
#include "tst_form.moc"
