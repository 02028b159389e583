#include "mainwindow/widgets/mainwindow.h"

#include "base/cbackgroundwork.h"
#include "base/cclock.h"
#include "base/cdialogservice.h"
#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "app/cuseradmin.h"
#include "base/widgets/screenfit.h"
#include "calibration/productionoptions.h"
#include "calibration/widgets/cproduction.h"
#include "base/programtitle.h"
#include "dialogs/widgets/csettings.h"
#include "loggers/headers/loggerinternalstruct.h"
#include "mainwindow/widgets/cappwindowadapter.h"
#include "mainwindow/widgets/cwindowloophost.h"
#include "mainwindow/widgets/productionhost.h"
#include "mainwindow/widgets/settingshost.h"
#include "presentation/widgets/cplot.h"
#include "ui_mainwindow.h"
#include "mainwindow/widgets/windowwork.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWebEnginePage>

namespace {
// The window's keyboard focus chain, the same as the form's tab stops (tools/formpages.py
// writes both).
const char* const FocusChain[] = {
    "m_lineEditUserAdminUserName", "m_lineEditUserAdminFirstName", "m_listWidgetUserAdminList",
    "m_lineEditUserAdminLastName", "m_lineEditUserAdminPassword", "m_lineEditUserAdminPassword2",
    "m_comboBoxUserAdminEmployeeNb", "m_dateTimeEditUserAdminPassExp", "m_spinBoxUserAdminPassDuration",
    "m_checkBoxUserAdminAccessAdmin", "m_checkBoxUserAdminAccessViewer",
    "m_checkBoxUserAdminAccessDownload", "m_checkBoxUserAdminAccessConfigure",
    "m_radioButtonUserAdminActiveYes", "m_radioButtonUserAdminActiveNo",
    "m_radioButtonUserAdminUnlockUser", "m_radioButtonUserAdminUnlockAdmin", "m_pushButtonUserAdminNew",
    "m_pushButtonUserAdminRemove", "m_lineEditUserAdminTimeOut", "m_plainTextEditUserAdminMessage",
    "m_pushButtonUserAdminAddAuditMessage", "m_dateEditUserAdminDate", "m_plainTextEditUserAdminAudit",
    "m_timeEditConfAlarmDelayIntTempLL", "m_timeEditConfAlarmTotalIntTempHH",
    "m_timeEditConfAlarmTotalIntTempH", "m_timeEditConfAlarmTotalIntTempL",
    "m_timeEditConfAlarmTotalIntTempLL", "m_checkBoxConfAlarm_IH_HH", "m_checkBoxConfAlarm_IH_H",
    "m_checkBoxConfAlarm_IH_L", "m_checkBoxConfAlarm_IH_LL", "m_spinBoxConfAlarm_IH_HH",
    "m_spinBoxConfAlarm_IH_H", "m_spinBoxConfAlarm_IH_L", "m_spinBoxConfAlarm_IH_LL",
    "m_horizontalSlider_IH_HH", "m_horizontalSlider_IH_H", "m_horizontalSlider_IH_L",
    "m_horizontalSlider_IH_LL", "m_timeEditConfAlarmDelayHumHH", "m_timeEditConfAlarmDelayHumH",
    "m_timeEditConfAlarmDelayHumL", "m_timeEditConfAlarmDelayHumLL", "m_timeEditConfAlarmTotalHumHH",
    "m_timeEditConfAlarmTotalHumH", "m_timeEditConfAlarmTotalHumL", "m_timeEditConfAlarmTotalHumLL",
    "m_checkBoxConfAlarm_ET_HH", "m_checkBoxConfAlarm_ET_H", "m_checkBoxConfAlarm_ET_L",
    "m_checkBoxConfAlarm_ET_LL", "m_spinBoxConfAlarm_ET_HH", "m_spinBoxConfAlarm_ET_H",
    "m_spinBoxConfAlarm_ET_L", "m_spinBoxConfAlarm_ET_LL", "m_horizontalSlider_ET_HH",
    "m_horizontalSlider_ET_H", "m_horizontalSlider_ET_L", "m_horizontalSlider_ET_LL",
    "m_timeEditConfAlarmDelayExtTempHH", "m_timeEditConfAlarmDelayExtTempH",
    "m_timeEditConfAlarmDelayExtTempL", "m_timeEditConfAlarmDelayExtTempLL",
    "m_timeEditConfAlarmTotalExtTempHH", "m_timeEditConfAlarmTotalExtTempH",
    "m_timeEditConfAlarmTotalExtTempL", "m_timeEditConfAlarmTotalExtTempLL",
    "m_dateTimeEditConfInterval", "m_checkBoxConfStartTime", "m_dateTimeEditConfStartTime",
    "m_checkBoxConfStartDelay", "m_dateTimeEditConfStartDelay", "m_checkBoxConfStartTemp",
    "m_comboBoxConfStartTemp", "m_spinBoxConfStartTemp", "m_dateTimeEditConfStartTempDelay",
    "m_dateTimeEditConfStopTime", "m_checkBoxConfStopTime", "m_dateTimeEditConfStopDelay",
    "m_checkBoxConfStopDelay", "m_pushButtonCalClose", "m_lineEditCalId", "m_pushButtonCalMatch",
    "m_dateEditCalDate", "m_checkBoxProdSavePmd", "m_checkBoxProdSavePdf", "m_checkBoxProdConfigure",
    "m_lineEditProdTemplate", "m_pushButtonProdTemplatePath", "m_checkBoxProdUpgradeFirmware",
    "m_lineEditProdFirmwareFile", "m_pushButtonFirmwareFilePath", "m_dateEditCalDue",
    "m_lineEditProdPath", "m_pushButtonProdPath", "m_listWidgetCalInfo", "m_spinBoxCalNbPoints",
    "m_pushButtonCalculate", "m_tableWidgetCal", "m_checkBoxProdStressTestEnable",
    "m_checkBoxProdSerialNumber", "m_pushButtonCalOpen", "m_tableWidgetTable", "m_pushButtonCalSet",
    "m_pushButtonCalSave", "m_pushButtonCalClear", "m_checkBoxConfTurnOff",
    "m_checkBoxConfStopButtonEnable", "m_checkBoxConfManualRestartEnable", "m_pushButtonConfMax",
    "m_checkBoxConfLedOnDemand", "m_pushButtonConfLcdMenu", "m_pushButtonConfMaxUnder",
    "m_checkBoxConfStatementOfAccuracy", "m_checkBoxConfManualResetAlarms", "m_comboBoxCalDateUpdate",
    "m_lineEditConfPassword", "m_pushButtonConfPassword", "m_pushButtonCalDateUpdate",
    "m_pushButtonReassessmentUpdateData", "m_dateTimeEditReassessmentStop",
    "m_dateTimeEditReassessmentStart", "m_checkBoxReassessmentStop", "m_checkBoxReassessmentStart",
    "m_pushButtonReassessmentOK", "m_pushButtonTemplate_7", "m_pushButtonTemplate_20",
    "m_pushButtonTemplate_16", "m_pushButtonTemplate_30", "m_pushButtonTemplate_12",
    "m_pushButtonTemplate_14", "m_pushButtonTemplate_13", "m_pushButtonTemplate_26",
    "m_pushButtonTemplate_28", "m_pushButtonTemplate_27", "m_pushButtonTemplate_10",
    "m_pushButtonTemplate_2", "m_pushButtonTemplate_23", "m_pushButtonTemplate_29",
    "m_pushButtonTemplate_8", "m_pushButtonTemplate_11", "m_pushButtonTemplate_15",
    "m_pushButtonTemplate_18", "m_pushButtonTemplate_17", "m_pushButtonTemplate_1",
    "m_pushButtonTemplate_6", "m_pushButtonTemplate_22", "m_pushButtonTemplate_4",
    "m_pushButtonTemplate_19", "m_pushButtonTemplate_3", "m_pushButtonTemplate_5",
    "m_pushButtonTemplate_24", "m_pushButtonTemplate_21", "m_pushButtonTemplate_25",
    "m_pushButtonTemplate_9", "m_checkBoxTemplateButtonAdmin", "m_pushButtonTemplateButtonDisable",
    "m_pushButtonTemplateButtonEnable", "m_pushButtonTemplateButtonEdit", "m_checkBoxProdReadSensor",
    "m_checkBoxProdCheckVersion", "m_checkBoxProdCheckTime", "m_checkBoxProdTurnOffLogger",
    "m_checkBoxProdCleanCalibration", "m_checkBoxProdBarcodeReader", "m_lineEditProdTempMin",
    "m_lineEditProdTempMax", "m_pushButtonProdGenerateSerial", "m_lineEditProdSerial",
    "m_comboBoxProdDeviceType", "m_lineEditProdBarcodeSerial", "m_checkBoxProdGetCalibration",
    "m_checkBoxProdCheckHistory", "m_lineEditProdHumMin", "m_lineEditProdHumMax",
    "m_checkBoxProdDoubleCheck", "m_lineEditProdVersion", "m_tabWidgetCalibration",
    "m_pushButtonCalGetSetConf", "m_radioButtonCalHum", "m_radioButtonCalTemp",
    "m_lineEditCalReportLoggerPath", "m_lineEditCalReportRefFile", "m_lineEditCalReportRefFileHum",
    "m_lineEditCalReportPdfPath", "m_dateEditCalRepDate", "m_dateEditCalRepDue",
    "m_lineEditCalReportStability", "m_lineEditCalReportStabilityHum", "m_lineEditCalReportNbPoints",
    "m_lineEditCalReportNbPointsHum", "m_lineEditCalReportAccuracy", "m_lineEditCalReportAccuracyHum",
    "m_pushButtonCalRepDefault", "m_pushButtonCalRepCalculate", "m_pushButtonCalRepAdj",
    "m_pushButtonCalRepPdf", "m_pushButtonCalRepAuto", "m_tableWidgetCalRepLoggerList",
    "m_tableWidgetCalRepLoggerListHum", "m_checkBoxCalReportAutoSync", "m_checkBoxCalReportEnable",
    "m_pushButtonCalMergePathHum", "m_lineEditCalMergePathHum", "m_lineEditCalMergePathTemp",
    "m_pushButtonCalMergePathTemp", "m_lineEditCalMergePathFinal", "m_pushButtonCalMergePathFinal",
    "m_pushButtonCalMerge", "m_tableWidgetCalMergeList", "m_spinBoxCalOffsetTemp",
    "m_spinBoxCalOffsetHum", "m_checkBoxCalOffsetTempEnable", "m_checkBoxCalOffsetHumEnable",
    "m_pushButtonCalOffsetConf", "m_pushButtonDebugCreateQualityReport",
    "m_pushButtonDebugGetFromConfig", "m_dateEditDebugStatementBatchDate",
    "m_lineEditDebugStatementBatchNumber", "m_lineEditDebugStatementBatchSerial",
    "m_lineEditDebugStatementBatchName", "m_pushButtonDebugCreateStatementBatch",
    "m_pushButtonDebugCheckCSV", "m_pushButtonDebugCreateStatementFromPmd",
    "m_pushButtonDebugCreateStatementForLot", "m_horizontalSlider_IT_HH", "m_horizontalSlider_IT_H",
    "m_treeWidgetLogger", "m_tabWidget", "m_lineEditConfDeviceName", "m_lineEditConfDeviceSerial",
    "m_lineEditConfDeviceDescription", "m_lineEditConfFirmwareVersion", "m_lineEditConfMaxTrip",
    "m_checkBoxConfAlarm_IT_HH", "m_checkBoxConfAlarm_IT_H", "m_checkBoxConfAlarm_IT_L",
    "m_checkBoxConfAlarm_IT_LL", "m_spinBoxConfAlarm_IT_HH", "m_spinBoxConfAlarm_IT_H",
    "m_lineEditConfCurrentTrip", "m_tabWidgetAlarm", "m_spinBoxConfAlarm_IT_L",
    "m_spinBoxConfAlarm_IT_LL", "m_horizontalSlider_IT_L", "m_horizontalSlider_IT_LL",
    "m_timeEditConfAlarmDelayIntTempHH", "m_timeEditConfAlarmDelayIntTempH",
    "m_timeEditConfAlarmDelayIntTempL", "m_dateEditConfCalDate", "m_spinBoxConfOffsetTemp",
    "m_dateEditConfCalDue", "m_spinBoxConfOffsetHum", "m_pushButtonSensor", "m_lineEditDebugNbReset",
    "m_comboBoxConfProfile", "m_checkBoxConfLcdAlwaysOn", "m_checkBoxConfLoopMode",
    "m_pushButtonConfigureLogger", "m_pushButtonStartStopLogger", "m_checkBoxConfWYNEnable",
    "m_lineEditAddEditText2Graph", "m_pushButtonAddEditText2Graph", "m_tableWidgetMultiStat",
    "m_checkBoxTemplateNoPrompt", "m_lineEditNbResetMax", "m_checkBoxProdSaveJpg",
    "m_checkBoxProdSaveLoggerPdf", "m_checkBoxProdCreateStatementOfAccuracy",
    "m_pushButtonProdGetDescriptionName", "m_checkBoxProdCheckBattMin", "m_checkBoxProdCheckNbReset",
    "m_checkBoxProdSaveCsv", "m_lineEditProdBatt", "m_lineEditProdCheckTime", "m_lineEditProdNbRecMin",
    "m_lineEditProdDescriptionNumber", "m_checkBoxProdSaveTxt", "m_checkBoxProdStopLogger",
    "m_pushButtonProdGetBatt", "m_checkBoxProdStatementOfAccuracy", "m_pushButtonProdGetVersion",
    "m_checkBoxProdCheckNbRecMin", "m_checkBoxProdIncDescriptionNumber", "m_pushButtonProdGetNbRec",
    "m_checkBoxProdCalPos", "m_spinBoxProdCalRow", "m_spinBoxProdCalCol", "m_spinBoxProdCalLevel",
    "m_pushButtonManualCal", "m_radioButtonCalReportAsLeft", "m_radioButtonCalReportAsFound",
    "m_radioButtonCalReportFirstCal", "m_pushButtonCalReportRefFileHum", "m_pushButtonCalReportRefFile",
    "m_pushButtonCalReportRefLeft", "m_pushButtonCalReportPdfPath", "m_pushButtonCalReportLoggerPath",
    "m_pushButtonCalReportRefRight", "m_lineEditCalReportHumTMin", "m_lineEditCalReportHumTMax",
    "m_spinBoxCalReportCol", "m_spinBoxCalReportRow", "m_spinBoxCalReportLevel",
    "m_lineEditCalChamberLookupTable", "m_pushButtonCalGetLookupTable", "m_listWidgetCalChamber",
    "m_checkBoxCalChamberT", "m_checkBoxCalChamberH", "m_spinBoxCalReportRefRow",
    "m_spinBoxCalReportRefLevel", "m_spinBoxCalReportRefCol", "m_pushButtonRefresh",
    "m_pushButtonSetAdminMode", "m_pushButtonResetAdminMode", "m_pushButtonCalRtdRefClear",
    "m_pushButtonCalRtdCurClear", "m_pushButtonCalRtdCurCalc", "m_pushButtonCalRtdRefCalc",
    "m_lineEditCalRtdCur", "m_lineEditCalRtdRef", "m_listWidgetDebugInfo", "m_pushButtonDebugCreatePDF",
    "m_pushButtonDebugStop", "m_pushButtonDebugReadCmd", "m_pushButtonDebugSyncTime",
    "m_pushButtonDebugCreateStatement", "m_pushButtonDebugCreateHeatReport",
    "m_pushButtonDebugSaveAllFiles", "m_pushButtonDebugReset", "m_pushButtonDebugRefreshPMD",
    "m_pushButtonDebugShow", "m_pushButtonDebugSavePDF", "m_pushButtonDebugCheckUpgrade",
    "m_pushButtonDebugSyncRTC", "m_pushButtonRecoverMode", "m_tableWidgetRecoverMode",
    "m_pushButtonRecoverModeReassess", "m_pushButtonRefreshPMD",
};
constexpr int ItalianLanguage = 6;
constexpr int CalDateUpdateDays = 10;

// Help documents of families this edition does not sell.
const char* const HiddenHelpActions[] = {
    "m_actionHelpVintorSu", "m_actionHelpVintorRi", "m_actionHelpVintorRiTH", "m_actionHelpVintorRu",
    "m_actionHelpVintorRuTH", "m_actionHelpVintorRE", "m_actionHelpRILO11", "m_actionHelpRILO36",
};

// The width a text widget needs to show its text whole: a push button's text within its frame
// and margin (not the least width the style gives a push button), otherwise its size hint.
int TextRoom(QWidget* widget)
{
    auto* button = qobject_cast<QPushButton*>(widget);
    if (!button)
        return widget->sizeHint().width();
    const QStyle* style = button->style();
    int room = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width()
        + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
        + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    if (button->autoDefault() || button->isDefault())
        room += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, button);
    if (!button->icon().isNull())
        room += button->iconSize().width() + 4;
    return room;
}

// The form's least and greatest widths were set for the English texts; a longer translation
// was cut where a label kept its set least width or a label, a button or the panel around them
// kept its greatest width. Under root a text widget now keeps at least its text's width and a
// panel at least its contents' least width, so the panel grows instead (and its page scrolls
// where the window is narrower).
void KeepTextsWhole(QWidget* root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    // Children before their parents, so a panel measures contents already widened.
    for (auto it = widgets.crbegin(); it != widgets.crend(); ++it) {
        QWidget* w = *it;
        auto* label = qobject_cast<QLabel*>(w);
        auto* button = qobject_cast<QAbstractButton*>(w);
        const bool text = (label && !label->text().isEmpty() && !label->wordWrap() && label->pixmap().isNull())
            || (button && !button->text().isEmpty());
        if (text) {
            const int room = TextRoom(w);
            if (label && w->minimumWidth() > 0 && w->minimumWidth() < label->minimumSizeHint().width())
                w->setMinimumWidth(label->minimumSizeHint().width());
            if (w->maximumWidth() < room)
                w->setMaximumWidth(room);
            if (button && !label && w->minimumWidth() > 0 && w->minimumWidth() < room)
                w->setMinimumWidth(room);
        } else if (!label && !button && w->maximumWidth() < QWIDGETSIZE_MAX
                   && w->maximumWidth() < w->minimumSizeHint().width()) {
            w->setMaximumWidth(w->minimumSizeHint().width());
        }
    }
}

// Applies the rule above to a page each time it or one of its tab pages is shown: a layout
// counts only the widgets on show, so the page is measured then, with the style and the
// fonts in place.
class TextsWholeOnShow : public QObject
{
public:
    explicit TextsWholeOnShow(QWidget* page)
        : QObject(page)
        , m_page(page)
    {
        page->installEventFilter(this);
        for (const QTabWidget* tabs : page->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                tabs->widget(i)->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            KeepTextsWhole(m_page);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_page;
};
} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
{
    ui->setupUi(this);
    FitPagesToTheScreen();
    LinkFocusChain();
    SetupConfigurePage();
    setAcceptDrops(true);
    ui->m_lineEditConfPassword->setReadOnly(false);

    setWindowTitle(ProgramTitle() + QStringLiteral(" for Dorwanth Canada"));
    ui->m_tabWidget->setCurrentWidget(ui->m_configure);

    // The production, calibration and debug pages serve the maker's own procedures. They are
    // taken off the tab bar only: their widgets stay built and their slots stay connected.
    RemovePage(ui->m_tabProduction);
    RemovePage(ui->m_tabCalibration);
    ui->m_checkBoxProdCreateStatementOfAccuracy->hide();
    ui->m_labelDebugNameID1->hide();
    ui->m_tabWidgetCalibration->removeTab(ui->m_tabWidgetCalibration->indexOf(ui->m_tabChamber));

    ui->m_actionNew_Tuvo->setVisible(false);
    const std::pair<QAction*, const char*> newActions[] = {
        { ui->m_actionNew_p1Lcd, "p1LcdKi" },     { ui->m_actionNew_p1LcdRi, "p1LcdRi" },
        { ui->m_actionNew_p1LcdRiH, "p1LcdRiH" }, { ui->m_actionNew_p1LcdRiE, "p1LcdRiE" },
        { ui->m_actionNew_p1LcdRiEL, "p1LcdRiEL" }, { ui->m_actionNew_p1LcdRiC, "p1LcdRiC" },
        { ui->m_actionNew_p1, "p1" },             { ui->m_actionNew_p1Ri, "p1Ri" },
        { ui->m_actionNew_p1RiH, "p1RiH" },       { ui->m_actionNew_p1RiV5, "p1RiV5" },
        { ui->m_actionNew_p1RiHV5, "p1RiHV5" },
    };
    for (const auto& [action, text] : newActions)
        action->setText(QString::fromLatin1(text));

    for (QWidget* widget : { static_cast<QWidget*>(ui->m_labelConfCurrentTrip), static_cast<QWidget*>(ui->m_lineEditConfCurrentTrip),
                             static_cast<QWidget*>(ui->m_labelConfMaxTrip), static_cast<QWidget*>(ui->m_lineEditConfMaxTrip),
                             static_cast<QWidget*>(ui->m_labelConfCalDate), static_cast<QWidget*>(ui->m_labelConfCalDue),
                             static_cast<QWidget*>(ui->m_dateEditConfCalDate), static_cast<QWidget*>(ui->m_dateEditConfCalDue) })
        widget->hide();
    for (QAction* action : { ui->m_actionGetCalibrationDates, ui->m_actionSetAllCalibrationAdjust,
                             ui->m_actionResetAllCalibrationAdjust, ui->m_actionSetAllFirstCalibration,
                             ui->m_actionResetAllFirstCalibration, ui->m_actionGetCalibrationFromCloud,
                             ui->m_actionOpenCalibrationFile, ui->m_actionHelpProductionTab,
                             ui->m_actionHelp_p1LcdRiC_RTD, ui->m_actionSetAllAsFound, ui->m_actionResetAllAsFound,
                             ui->m_actionSetAllAsLeft, ui->m_actionResetAllAsLeft, ui->m_actionRecoverMode })
        action->setVisible(false);

    for (QLabel* label : { ui->m_labelProgressBar, ui->m_labelConfStartStopArrow, ui->m_labelConfDurationMax, ui->m_labelBatt })
        label->setFrameShape(QFrame::NoFrame);
    ui->m_labelBatt->setStyleSheet(QString());

    ui->m_comboBoxCalDateUpdate->clear();
    ui->m_comboBoxCalDateUpdate->addItem(tr("Today"));
    for (int day = 1; day <= CalDateUpdateDays; ++day)
        ui->m_comboBoxCalDateUpdate->addItem(QStringLiteral("D-%1").arg(day));

    m_progressBar = new CStatusProgressBar(this);
    statusBar()->addPermanentWidget(m_progressBar);
    m_progressBar->setRange(0, 100);
    m_progressBar->setAlignment(Qt::AlignCenter);
    SetupLongWork();

    // Before the application object: it opens the user administration, which checks the trail.
    m_work = new CWindowWork(*this);
    m_app = new CMainApp(std::make_unique<CAppWindowAdapter>(*this), this);
    // Preferences that cannot be saved are said once, in a message that stays until read; it
    // comes once the step that saved is done.
    connect(m_app->m_file, &CFile::SettingsNotSaved, this, [](const QString& path, const QString& reason) {
        CDialogService::WarningBox(ProgramTitle(), tr("The preferences could not be saved to %1:\n%2\n"
                                                      "Changes made now are lost when the program is started again.")
                                                       .arg(path, reason));
    }, Qt::QueuedConnection);
    m_loopHost = new CWindowLoopHost(*this);
    m_app->SetLoopHost(m_loopHost);
    m_production->SetHost(std::make_unique<CWindowProductionHost>(*this));
    // What the settings store could not use is said once the window runs, and again whenever
    // a save finds something new.
    connect(m_app->m_file, &CFile::NoticeAdded, this, &MainWindow::ShowSettingsNotices, Qt::QueuedConnection);
    QTimer::singleShot(0, this, &MainWindow::ShowSettingsNotices);
    ui->m_dateTimeEditConfStartTime->setDateTime(ConfigureRules::LoggerNow(m_app->m_settings.timeZone));
    ui->m_dateTimeEditConfStopTime->setDateTime(ConfigureRules::LoggerNow(m_app->m_settings.timeZone));

    ConnectGraph();

    if (m_app->m_settings.modeTemplateEnable == 0)
        RemovePage(ui->m_tabTemplate);
    // Nothing changed yet, and a save before the first-run defaults would mark the run as not
    // the first.
    ApplyDeviceListPanel();

    // The fast timer ticks 10 ms after something fell due, and sleeps while nothing is.
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &MainWindow::Timer);
    Wake();
    // The window's second comes with the application's, so an idle program wakes once a second.
    connect(m_app->m_timer1Sec, &QTimer::timeout, this, &MainWindow::Timer1s);

    CSettings::StoreDefaultsOnFirstRun(std::make_unique<CWindowSettingsHost>(*this), m_app->m_settings, *m_app->m_file);

    AdaptStartOptionsToLanguage();

    ui->m_treeWidgetLogger->resize(1000, ui->m_treeWidgetLogger->height());
    const QDate today = CClock::Today();
    ui->m_dateEditCalDate->setDate(today);
    ui->m_dateEditCalRepDate->setDate(today);
    ui->m_dateEditCalDue->setDate(today.addYears(1));
    ui->m_dateEditCalRepDue->setDate(today.addYears(1));

    m_filling = true;
    ui->m_comboBoxProdDeviceType->clear();
    ui->m_comboBoxProdDeviceType->addItems(ProductionOptions::DeviceTypes());
    for (const char* name : HiddenHelpActions)
        if (auto* action = findChild<QAction*>(QLatin1String(name)))
            action->setVisible(false);
    m_filling = false;

    UpdateWindow();
    m_calFilling = false;
    UpdateTemplateTab(-1);

    RemovePage(ui->m_tabDebug);
    ui->m_actionDebug->setVisible(false);
    for (QWidget* page : { ui->m_configure, ui->m_tabProduction, ui->m_tabCalibration, ui->m_tabDebug })
        new TextsWholeOnShow(page);
    ui->m_tabWidgetCalibration->setCurrentWidget(ui->m_tabActive);
    for (QWidget* widget : { static_cast<QWidget*>(ui->m_labelDebugNbReset), static_cast<QWidget*>(ui->m_lineEditDebugNbReset),
                             static_cast<QWidget*>(ui->m_checkBoxConfManualResetAlarms),
                             static_cast<QWidget*>(ui->m_pushButtonRefreshPMD) })
        widget->hide();

    if (m_app->m_settings.modeUAEnable == 0)
        RemovePage(ui->m_tabUserAdmin);
    UserAdminFillUserList();
    UserAdminUpdatePage();
    UserAdminLogin();
    ui->m_dateEditUserAdminDate->setDateTime(CClock::Now());

    // The Home page loads the maker's web page; with the automatic upgrade switched off the
    // program reaches no server by itself, so the page is not offered.
    if (m_app->m_settings.flagAutoUpgradeDisable)
        RemovePage(ui->m_tabHome);
    else
        SetupHomePage();

    PlaceAtFirstSize();
}

// A laptop's screen is used whole, and no page then scrolls sideways; a larger screen keeps room
// beside the window.
void MainWindow::PlaceAtFirstSize()
{
    ScreenFit::PlaceWithin(this, QSize(WindowWidth, WindowHeight));
}

// A laptop's screen is smaller than the pages: every page but the Home page's web view, and the
// dock's loggers and status view, scroll where the window is too small for them, so the window's
// least size is that of its frame and its widgets never lie on one another. Done before the
// focus chain is linked, as the widgets move into the scroll areas.
void MainWindow::FitPagesToTheScreen()
{
    // A widget whose least width the form sets above its greatest is drawn at the least one, while
    // its layout plans the greatest: the layout plans what is drawn.
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget->maximumWidth() < widget->minimumWidth())
            widget->setMaximumWidth(widget->minimumWidth());
        if (widget->maximumHeight() < widget->minimumHeight())
            widget->setMaximumHeight(widget->minimumHeight());
    }
    // The option boxes of the Configure page keep the least width the form gives them only as far
    // as their texts need it: the grid's columns line them up by themselves, and the page then
    // fits a laptop's screen beside the loggers' dock without scrolling sideways.
    for (QCheckBox* box : ui->m_groupBoxConfAlarm->findChildren<QCheckBox*>())
        box->setMinimumWidth(std::min(box->minimumWidth(), box->sizeHint().width()));
    // The display options (LED on demand, LCD / PDF, LCD always on, side by side in one cell) and
    // the manual reset of alarms stand in the stop column, which made it as wide as they are; they
    // reach into the empty cells on their right instead, and the statement of accuracy, which stood
    // in one of those, takes an empty row above them.
    QGridLayout* mission = ui->m_gridLayoutConfigurationLedLcd;
    mission->removeWidget(ui->m_checkBoxConfStatementOfAccuracy);
    mission->addWidget(ui->m_checkBoxConfStatementOfAccuracy, 5, 6, 1, 3);
    mission->removeItem(ui->horizontalLayout_2);
    mission->addLayout(ui->horizontalLayout_2, 8, 6, 1, 3);
    mission->removeWidget(ui->m_checkBoxConfManualResetAlarms);
    mission->addWidget(ui->m_checkBoxConfManualResetAlarms, 9, 6, 1, 3);
    // The Debug page's list asks 800 columns of its own; it takes what the page has beside its
    // buttons.
    ui->m_listWidgetDebugInfo->setMinimumWidth(0);
    for (int i = 0; i < ui->m_tabWidget->count(); ++i)
        if (ui->m_tabWidget->widget(i) != ui->m_tabHome)
            ScreenFit::ScrollContents(ui->m_tabWidget->widget(i));
    QWidget* contents = ui->m_dockWidgetFile->widget();
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("m_scrollAreaDock"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    ui->m_dockWidgetFile->setWidget(area);
    area->setWidget(contents);
    contents->setAutoFillBackground(true);
    ScreenFit::FollowLayoutOf(area);
}

MainWindow::~MainWindow()
{
    // Running long work is stopped first: it writes no file while the window goes.
    delete m_longWork;
    m_longWork = nullptr;
    // Checks made while the window goes run where they are asked for.
    delete m_work;
    m_work = nullptr;
    // The application object saves a moved legend and writes its audit entry while the window
    // still exists.
    m_timer->stop();
    delete m_app;
    m_app = nullptr;
    static_cast<WindowParts&>(*this) = WindowParts(); // they were its children
    delete m_loopHost;
    m_loopHost = nullptr;
    // A page the Home page set on the web view must not outlive the view it belongs to: the
    // view gets a plain page of its own before it goes.
    if (auto* view = ui->m_widgetWebHome) {
        if (QLayout* layout = view->parentWidget() ? view->parentWidget()->layout() : nullptr)
            layout->removeWidget(view);
        if (!findChildren<QWebEnginePage*>(QString(), Qt::FindDirectChildrenOnly).isEmpty()) {
            auto* page = new QWebEnginePage(this);
            view->setPage(page);
            delete view;
            delete page;
        } else {
            delete view;
        }
        ui->m_widgetWebHome = nullptr;
    }
    delete m_plot;
    m_plot = nullptr;
    delete ui;
    ui = nullptr;
}

void MainWindow::ShowSettingsNotices()
{
    const QList<CFile::Notice> notices = CFile::TakeNotices();
    if (notices.isEmpty())
        return;
    QStringList texts;
    for (const CFile::Notice& notice : notices)
        texts << notice.text;
    CDialogService::WarningBox(ProgramTitle(), texts.join(QStringLiteral("\n\n")));
    CUserAdmin* users = m_app->m_userAdmin;
    for (const CFile::Notice& notice : notices) {
        if (notice.auditText.isEmpty())
            continue;
        // A first start has no trail until its administrator logs in: the line waits for it.
        if (users && users->m_enabled && users->IsFirstStart() && users->m_currentUser < 0)
            users->m_auditAtFirstLogin << notice.auditText;
        else
            AuditTrailAdd(notice.auditText);
    }
}

// Italian texts are longer; their start options are coloured by mode.
void MainWindow::AdaptStartOptionsToLanguage()
{
    ui->m_comboBoxConfStartTemp->clear();
    if (m_app->m_settings.language == ItalianLanguage) {
        ui->m_checkBoxConfStopTime->setMinimumWidth(128);
        ui->m_checkBoxConfStopDelay->setMinimumWidth(128);
        ui->m_comboBoxConfStartTemp->addItem(QStringLiteral(">=Maggiore Sup."));
        ui->m_comboBoxConfStartTemp->addItem(QStringLiteral("<=Minore Inf."));
        ui->m_pushButtonConfMax->show();
        ui->m_pushButtonConfMaxUnder->hide();
        ui->m_comboBoxConfStartTemp->setMaximumWidth(96);
        ui->m_spinBoxConfStartTemp->setMaximumWidth(55);
        const QString red = QStringLiteral("color: rgb(200, 0, 0);");
        const QString green = QStringLiteral("color: rgb(0, 140, 0);");
        const QString blue = QStringLiteral("color: rgb(0, 0, 200);");
        for (QWidget* widget : { static_cast<QWidget*>(ui->m_checkBoxConfStartTime), static_cast<QWidget*>(ui->m_dateTimeEditConfStartTime),
                                 static_cast<QWidget*>(ui->m_dateTimeEditConfStopTime), static_cast<QWidget*>(ui->m_checkBoxConfStopTime) })
            widget->setStyleSheet(red);
        for (QWidget* widget : { static_cast<QWidget*>(ui->m_checkBoxConfStartDelay), static_cast<QWidget*>(ui->m_dateTimeEditConfStartDelay),
                                 static_cast<QWidget*>(ui->m_dateTimeEditConfStopDelay), static_cast<QWidget*>(ui->m_checkBoxConfStopDelay) })
            widget->setStyleSheet(green);
        for (QWidget* widget : { static_cast<QWidget*>(ui->m_checkBoxConfStartTemp), static_cast<QWidget*>(ui->m_comboBoxConfStartTemp),
                                 static_cast<QWidget*>(ui->m_spinBoxConfStartTemp), static_cast<QWidget*>(ui->m_checkBoxConfStartTempDelay),
                                 static_cast<QWidget*>(ui->m_dateTimeEditConfStartTempDelay) })
            widget->setStyleSheet(blue);
    } else {
        ui->m_comboBoxConfStartTemp->addItem(QStringLiteral(">="));
        ui->m_comboBoxConfStartTemp->addItem(QStringLiteral("<="));
        ui->m_pushButtonConfMax->hide();
        ui->m_pushButtonConfMaxUnder->show();
        ui->m_comboBoxConfStartTemp->setMaximumWidth(96);
        ui->m_spinBoxConfStartTemp->setMaximumWidth(75);
    }
}

// The Home page got its first document while the window was built (SetupHomePage), so the
// window is created once, with a surface that can show the web view.
void MainWindow::ShowAtStart(const QString& fileArgument)
{
    show();
    // Placed again now that the window has its frame: a frame the room did not allow for would
    // reach past the screen.
    PlaceAtFirstSize();
    if (!fileArgument.isEmpty())
        OpenFileFromArgument(fileArgument);
}

void MainWindow::TakeLaterStart(const QString& path)
{
    // A hidden window waits for a login: showing it would pass the login by.
    if (isVisible()) {
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
    }
    if (!path.isEmpty())
        OpenFileFromArgument(path);
}

// The form links the chain with QWidget::setTabOrder, which moves a tab widget together with
// every widget of its pages that follows its tab bar; a tab widget that stands between widgets
// of its own pages (as the main and the calibration tab widgets do) then splits the chain into
// separate loops. So the chain is linked again with the tab widgets as plain widgets, and each
// tab widget then gets its tab bar (the widget that takes its focus) right behind it.
void MainWindow::LinkFocusChain()
{
    const QList<QTabWidget*> tabWidgets = findChildren<QTabWidget*>();
    for (QTabWidget* tabs : tabWidgets)
        tabs->setFocusProxy(nullptr);
    QWidget* previous = nullptr;
    for (const char* name : FocusChain) {
        auto* widget = findChild<QWidget*>(QLatin1String(name));
        Q_ASSERT(widget);
        if (previous && widget)
            setTabOrder(previous, widget);
        previous = widget;
    }
    for (QTabWidget* tabs : tabWidgets) {
        auto* stack = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
        auto* bar = tabs->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
        if (!stack || !bar)
            continue;
        // Restoring the focus proxy puts the tab widget in front of its first child in the
        // chain: the page stack, which is placed right behind it for that reason.
        const Qt::FocusPolicy stackPolicy = stack->focusPolicy();
        stack->setFocusPolicy(Qt::TabFocus);
        setTabOrder(tabs, stack);
        setTabOrder(stack, bar);
        stack->setFocusPolicy(stackPolicy);
        QWidget* last = bar;
        for (QWidget* button : bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            setTabOrder(last, button);
            last = button;
        }
        tabs->setFocusProxy(bar);
    }
}

void MainWindow::RemovePage(QWidget* page)
{
    const int index = ui->m_tabWidget->indexOf(page);
    if (index >= 0)
        ui->m_tabWidget->removeTab(index);
}

// Slots connected by name; their behaviour comes with the main window's workflow.

void MainWindow::on_m_actionNew_p2_triggered()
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

void MainWindow::on_m_actionHelpVintorRiTH_triggered()
{
}

void MainWindow::on_m_actionHelpVintorRu_triggered()
{
}

void MainWindow::on_m_actionHelpVintorRuTH_triggered()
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

void MainWindow::on_m_tableWidgetRecoverMode_cellChanged(int, int)
{
}

void MainWindow::on_m_pushButtonRecoverMode_clicked()
{
}

void MainWindow::on_m_pushButtonSensor_clicked()
{
}

void MainWindow::on_m_tableWidgetTable_itemDoubleClicked(QTableWidgetItem*)
{
}

// Calibration page: Active sub-page

void MainWindow::on_m_pushButtonCalClose_clicked()
{
}

void MainWindow::on_m_pushButtonCalculate_clicked()
{
}

void MainWindow::on_m_pushButtonManualCal_clicked()
{
}


// Calibration page: PDF Report sub-page

void MainWindow::on_m_checkBoxCalReportEnable_clicked()
{
}

void MainWindow::on_m_checkBoxCalReportAutoSync_clicked()
{
}

void MainWindow::on_m_radioButtonCalReportFirstCal_clicked()
{
}

void MainWindow::on_m_radioButtonCalReportAsFound_clicked()
{
}

void MainWindow::on_m_radioButtonCalReportAsLeft_clicked()
{
}

void MainWindow::on_m_pushButtonCalReportRefLeft_clicked()
{
}

void MainWindow::on_m_pushButtonCalReportRefRight_clicked()
{
}

void MainWindow::on_m_pushButtonCalRepDefault_clicked()
{
}

void MainWindow::on_m_pushButtonCalRepAdj_clicked()
{
}

void MainWindow::on_m_pushButtonCalRepPdf_clicked()
{
}

void MainWindow::on_m_spinBoxCalReportCol_valueChanged(int)
{
}

void MainWindow::on_m_spinBoxCalReportRow_valueChanged(int)
{
}

void MainWindow::on_m_spinBoxCalReportLevel_valueChanged(int)
{
}

void MainWindow::on_m_tableWidgetCalRepLoggerList_itemChanged(QTableWidgetItem*)
{
}

void MainWindow::on_m_tableWidgetCalRepLoggerList_doubleClicked(const QModelIndex&)
{
}

void MainWindow::on_m_tableWidgetCalRepLoggerListHum_itemChanged(QTableWidgetItem*)
{
}

void MainWindow::on_m_tableWidgetCalRepLoggerListHum_doubleClicked(const QModelIndex&)
{
}


// Calibration page: Chamber sub-page

void MainWindow::on_m_pushButtonCalGetLookupTable_clicked()
{
}

void MainWindow::on_m_spinBoxCalReportRefRow_valueChanged(int)
{
}

void MainWindow::on_m_spinBoxCalReportRefLevel_valueChanged(int)
{
}

void MainWindow::on_m_spinBoxCalReportRefCol_valueChanged(int)
{
}


// Calibration page: Offset sub-page

void MainWindow::on_m_checkBoxCalOffsetTempEnable_stateChanged(int)
{
}

void MainWindow::on_m_checkBoxCalOffsetHumEnable_stateChanged(int)
{
}

void MainWindow::on_m_pushButtonCalOffsetConf_clicked()
{
}


// Calibration page: Merge sub-page

void MainWindow::on_m_lineEditCalMergePathTemp_editingFinished()
{
}

void MainWindow::on_m_pushButtonCalMergePathTemp_clicked()
{
}

void MainWindow::on_m_lineEditCalMergePathHum_editingFinished()
{
}

void MainWindow::on_m_pushButtonCalMergePathHum_clicked()
{
}

void MainWindow::on_m_lineEditCalMergePathFinal_editingFinished()
{
}

void MainWindow::on_m_pushButtonCalMergePathFinal_clicked()
{
}

