// The main window form's Template, User / Admin, Production, Calibration and Debug pages,
// checked object by object against their layout table, plus the form-wide counts and the
// keyboard focus chain.
#include "mainwindow/widgets/ui_mainwindow.h"
#include "base/cclock.h"
#include "loggers/headers/loggerinternalstruct.h"
#include "mainwindow/widgets/mainwindow.h"
#include "tests/fixtures/laptopscreen.h"
#include "tests/fixtures/testenv.h"

#include <QtTest>
#include <QtWidgets>

// Expected layout of the Template, User / Admin, Production, Calibration and Debug pages.
// One object per line:
//   NAME CLASS PLACE [prop=value ...]
// PLACE is LAYOUT@row,col[,rowspan,colspan] for an item of a grid, LAYOUT#index for a box
// item, TABWIDGET#index for a page, or OWNER for the own layout of a widget.
// Spacers: "spacer - PLACE size=WxH policy=H/V".
// Values: sizes WxH, policies H/V[/hstretch/vstretch], enums and flags by key, texts in quotes.
static const char kPageTable[] = R"TABLE(
m_tabTemplate QWidget m_tabWidget#4 tab="Template"
gridLayout_34 QGridLayout m_tabTemplate
spacer - gridLayout_34@0,0 size=404x20 policy=Expanding/Minimum
m_labelTemplateButtonInfo QLabel gridLayout_34@0,1 text="..." font=Calibri/18/bold styleSheet="color: rgb(200, 0, 0);" alignment=AlignCenter toolTip=""
m_pushButtonTemplateButtonEnable QPushButton gridLayout_34@0,2 text="" sizePolicy=Fixed/Fixed/38/32 minimumSize=38x32 maximumSize=32x32 iconSize=24x24 shortcut="Enter" icon=enable.png
m_pushButtonTemplateButtonDisable QPushButton gridLayout_34@0,3 text="" sizePolicy=Fixed/Fixed/38/32 minimumSize=38x32 maximumSize=32x32 iconSize=24x24 shortcut="Enter" icon=cancel.png
m_pushButtonTemplateButtonEdit QPushButton gridLayout_34@0,4 text="" sizePolicy=Fixed/Fixed/38/32 minimumSize=38x32 maximumSize=32x32 iconSize=24x24 shortcut="Enter" icon=edit.png
spacer - gridLayout_34@0,5 size=404x20 policy=Expanding/Minimum
m_checkBoxTemplateNoPrompt QCheckBox gridLayout_34@0,6 text="No Prompt" checked=false
m_checkBoxTemplateButtonAdmin QCheckBox gridLayout_34@0,7 text="Admin" checked=false
gridLayout_29 QGridLayout gridLayout_34@1,0,1,8

m_tabUserAdmin QWidget m_tabWidget#5 tab="User / Admin"
gridLayout_44 QGridLayout m_tabUserAdmin
groupBox_5 QGroupBox gridLayout_44@0,0 title="Users"
groupBox_6 QGroupBox gridLayout_44@1,0 title="General" sizePolicy=Preferred/Expanding
groupBox_7 QGroupBox gridLayout_44@0,1,2,1 title="Audit Trail" sizePolicy=Expanding/Expanding
gridLayout_81 QGridLayout groupBox_5
gridLayout_41 QGridLayout gridLayout_81@0,0
gridLayout_79 QGridLayout gridLayout_81@0,1
gridLayout_80 QGridLayout gridLayout_81@1,0,1,2
m_pushButtonUserAdminNew QPushButton gridLayout_41@1,0 text="New" sizePolicy=Minimum/Fixed
m_pushButtonUserAdminRemove QPushButton gridLayout_41@1,1 text="Remove" sizePolicy=Minimum/Fixed
m_listWidgetUserAdminList QListWidget gridLayout_41@0,0,1,2 sizePolicy=Minimum/Expanding maximumSize=186x16777215
label_34 QLabel gridLayout_79@0,0 text="Username:"
m_lineEditUserAdminUserName QLineEdit gridLayout_79@0,1,1,2 maxLength=16 text=""
label_35 QLabel gridLayout_79@1,0 text="First name:"
m_lineEditUserAdminFirstName QLineEdit gridLayout_79@1,1,1,2 maxLength=16
label_36 QLabel gridLayout_79@2,0 text="Last name:"
m_lineEditUserAdminLastName QLineEdit gridLayout_79@2,1,1,2 maxLength=16
label_37 QLabel gridLayout_79@3,0 text="Password"
m_lineEditUserAdminPassword QLineEdit gridLayout_79@3,1,1,2 maxLength=16 echoMode=Password text="" toolTip="Password should have at least 6 characters, including minimum 1 digit and 1 capital letter."
label_38 QLabel gridLayout_79@4,0 text="Re-enter passworrd:"
m_lineEditUserAdminPassword2 QLineEdit gridLayout_79@4,1,1,2 maxLength=16 echoMode=Password text="" toolTip="Password should have at least 6 characters, including minimum 1 digit and 1 capital letter."
label_39 QLabel gridLayout_79@5,0 text="Employee ID:(1-99)"
m_labelUserAdminPassExp QLabel gridLayout_79@6,0 text="Account expires:"
m_dateTimeEditUserAdminPassExp QDateTimeEdit gridLayout_79@6,1,1,2 calendarPopup=false displayFormat="hh:mm dd/MM/yyyy"
label_40 QLabel gridLayout_79@8,0 text="Access level:"
m_checkBoxUserAdminAccessAdmin QCheckBox gridLayout_79@8,1,1,2 text="Administrator" checked=false
m_checkBoxUserAdminAccessViewer QCheckBox gridLayout_79@9,1,1,2 text="Viewer" checked=false
m_checkBoxUserAdminAccessDownload QCheckBox gridLayout_79@10,1,1,2 text="Download" checked=false
m_checkBoxUserAdminAccessConfigure QCheckBox gridLayout_79@11,1,1,2 text="Configure" checked=false
label_44 QLabel gridLayout_79@12,0 text="Active ?"
m_radioButtonUserAdminActiveYes QRadioButton gridLayout_79@12,1 text="Yes" autoExclusive=false checked=false
m_radioButtonUserAdminActiveNo QRadioButton gridLayout_79@12,2 text="No" autoExclusive=false checked=false
m_comboBoxUserAdminEmployeeNb QComboBox gridLayout_79@5,1 count=0
label_45 QLabel gridLayout_79@7,0 text="Pass. expires (days):"
m_spinBoxUserAdminPassDuration QSpinBox gridLayout_79@7,1 minimum=0 maximum=365 value=0
m_labelUAUnlock QLabel gridLayout_80@0,0 text="After the password expires, the account can be unblocked by:" sizePolicy=Expanding/Preferred
m_radioButtonUserAdminUnlockUser QRadioButton gridLayout_80@0,1 text="User" autoExclusive=false checked=false
m_radioButtonUserAdminUnlockAdmin QRadioButton gridLayout_80@1,1 text="Administrator" autoExclusive=false checked=false
gridLayout_42 QGridLayout groupBox_6
horizontalLayout_8 QHBoxLayout gridLayout_42@0,0,1,2
label_47 QLabel gridLayout_42@1,0 text="Add message in audit trail"
m_plainTextEditUserAdminMessage QPlainTextEdit gridLayout_42@2,0,1,2 readOnly=false plainText=""
m_pushButtonUserAdminAddAuditMessage QPushButton gridLayout_42@3,1 text="Add"
label_46 QLabel horizontalLayout_8#0 text="Time out before logout (min)" sizePolicy=Expanding/Preferred
m_lineEditUserAdminTimeOut QLineEdit horizontalLayout_8#1 sizePolicy=Fixed/Fixed/64/0 maximumSize=64x16777215 maxLength=4
gridLayout_43 QGridLayout groupBox_7
horizontalLayout_10 QHBoxLayout gridLayout_43@0,0
label_48 QLabel horizontalLayout_10#0 text="Date:" sizePolicy=Expanding/Preferred
m_dateEditUserAdminDate QDateEdit horizontalLayout_10#1 calendarPopup=false displayFormat="dd/MM/yyyy"
m_plainTextEditUserAdminAudit QPlainTextEdit gridLayout_43@1,0 readOnly=true centerOnScroll=true
m_labelUserAdminAuditState QLabel gridLayout_43@2,0 text=""
m_labelUserAdminTrailCheck QLabel gridLayout_43@3,0 text=""

m_tabProduction QWidget m_tabWidget#6 tab="Production"
gridLayout_28 QGridLayout m_tabProduction
groupBox_3 QGroupBox gridLayout_28@0,0 title="Batch Production" sizePolicy=Preferred/Preferred
gridLayout_26 QGridLayout groupBox_3
m_checkBoxProdStressTestEnable QCheckBox gridLayout_26@0,0 text="Enable"
m_widgetGraphProd QCustomPlot gridLayout_26@0,1,4,1 sizePolicy=Expanding/Preferred
horizontalLayout_7 QHBoxLayout gridLayout_26@1,0
gridLayout_15 QGridLayout gridLayout_26@2,0
gridLayout_25 QGridLayout gridLayout_26@3,0
spacer - gridLayout_26@4,0 size=20x40 policy=Minimum/Expanding
label_7 QLabel horizontalLayout_7#0 text="Production Path" sizePolicy=Preferred/Preferred minimumSize=160x0
m_lineEditProdPath QLineEdit horizontalLayout_7#1
m_pushButtonProdPath QPushButton horizontalLayout_7#2 text="..."
label_17 QLabel gridLayout_15@0,0 text="Device Type:" minimumSize=160x0
m_comboBoxProdDeviceType QComboBox gridLayout_15@0,1 count=0 editable=false
m_labelDebugNameID1 QLabel gridLayout_15@0,2 text="..." alignment=AlignCenter
spacer - gridLayout_15@0,3,24,1 size=40x20 policy=Expanding/Minimum
m_checkBoxProdSerialNumber QCheckBox gridLayout_15@1,0 text="Serial Number"
m_lineEditProdSerial QLineEdit gridLayout_15@1,1 sizePolicy=Minimum/Fixed alignment=AlignCenter text=""
m_pushButtonProdGenerateSerial QPushButton gridLayout_15@1,2 text="Generate"
m_checkBoxProdBarcodeReader QCheckBox gridLayout_15@2,0 text="Barcode Reader Enable"
m_lineEditProdBarcodeSerial QLineEdit gridLayout_15@2,1
m_checkBoxProdStopLogger QCheckBox gridLayout_15@2,2 text="Stop Logger" enabled=true
m_checkBoxProdSavePmd QCheckBox gridLayout_15@5,0 text="Save PMD"
m_checkBoxProdSaveTxt QCheckBox gridLayout_15@5,1 text="Save TXT"
m_checkBoxProdSaveCsv QCheckBox gridLayout_15@5,2 text="Save CSV"
m_checkBoxProdSavePdf QCheckBox gridLayout_15@8,0 text="Save PDF"
m_checkBoxProdSaveLoggerPdf QCheckBox gridLayout_15@8,1 text="Save Logger's PDF"
m_checkBoxProdSaveJpg QCheckBox gridLayout_15@8,2 text="Save JPG"
m_checkBoxProdCheckVersion QCheckBox gridLayout_15@11,0 text="Check Firm. Version"
horizontalLayout_6 QHBoxLayout gridLayout_15@11,1
m_labelProdVersion QLabel horizontalLayout_6#0 text="..." minimumSize=50x0 alignment=AlignCenter
label_53 QLabel horizontalLayout_6#1 text=">" alignment=AlignCenter
m_lineEditProdVersion QLineEdit horizontalLayout_6#2 maximumSize=50x16777215 alignment=AlignCenter
gridLayout_54 QGridLayout gridLayout_15@11,2
m_pushButtonProdGetVersion QPushButton gridLayout_54@0,0 text="Get" sizePolicy=Minimum/Fixed
spacer - gridLayout_54@0,1 size=40x20 policy=Expanding/Minimum
m_checkBoxProdCheckNbRecMin QCheckBox gridLayout_15@12,0 text="Nb. Rec. Min"
horizontalLayout_11 QHBoxLayout gridLayout_15@12,1
m_labelProdNbRec QLabel horizontalLayout_11#0 text="..." minimumSize=50x0 alignment=AlignCenter
label_52 QLabel horizontalLayout_11#1 text=">" alignment=AlignCenter
m_lineEditProdNbRecMin QLineEdit horizontalLayout_11#2 maximumSize=50x16777215 alignment=AlignCenter
gridLayout_53 QGridLayout gridLayout_15@12,2
m_pushButtonProdGetNbRec QPushButton gridLayout_53@0,0 text="Get" maximumSize=16777215x16777215
spacer - gridLayout_53@0,1 size=64x18 policy=Expanding/Minimum
m_checkBoxProdCheckBattMin QCheckBox gridLayout_15@13,0 text="vBatt"
horizontalLayout_19 QHBoxLayout gridLayout_15@13,1
m_labelProdBatt QLabel horizontalLayout_19#0 text="..." minimumSize=50x0 alignment=AlignCenter
label_55 QLabel horizontalLayout_19#1 text=">" alignment=AlignCenter
m_lineEditProdBatt QLineEdit horizontalLayout_19#2 maximumSize=50x16777215 alignment=AlignCenter
gridLayout_57 QGridLayout gridLayout_15@13,2
m_pushButtonProdGetBatt QPushButton gridLayout_57@0,0 text="Get" maximumSize=16777215x16777215
spacer - gridLayout_57@0,1 size=64x18 policy=Expanding/Minimum
m_checkBoxProdCheckNbReset QCheckBox gridLayout_15@14,0 text="Check # Reset"
gridLayout_52 QGridLayout gridLayout_15@14,1
m_labelProdNbReset QLabel gridLayout_52@0,2 text="..." minimumSize=50x0 alignment=AlignCenter
label_51 QLabel gridLayout_52@0,3 text=">" alignment=AlignCenter
m_lineEditNbResetMax QLineEdit gridLayout_52@0,4 maximumSize=50x16777215 alignment=AlignLeading|AlignVCenter
m_checkBoxProdReadSensor QCheckBox gridLayout_15@15,0 text="Read Sensor (Min/Max, T/H)"
horizontalLayout_3 QHBoxLayout gridLayout_15@15,1
m_lineEditProdTempMin QLineEdit horizontalLayout_3#0 sizePolicy=Preferred/Fixed maximumSize=50x16777215
m_lineEditProdTempMax QLineEdit horizontalLayout_3#1 sizePolicy=Preferred/Fixed maximumSize=50x16777215
horizontalLayout_4 QHBoxLayout gridLayout_15@15,2
m_lineEditProdHumMin QLineEdit horizontalLayout_4#0 sizePolicy=Preferred/Fixed maximumSize=50x16777215
m_lineEditProdHumMax QLineEdit horizontalLayout_4#1 sizePolicy=Preferred/Fixed maximumSize=50x16777215
m_checkBoxProdCheckTime QCheckBox gridLayout_15@16,0 text="Check Date and Time <60s"
gridLayout_55 QGridLayout gridLayout_15@16,1,1,2
m_lineEditProdCheckTime QLineEdit gridLayout_55@0,0
spacer - gridLayout_55@0,1 size=40x20 policy=Expanding/Minimum
m_checkBoxProdTurnOffLogger QCheckBox gridLayout_15@17,0 text="Turn Off the Logger"
m_labelDebug0 QLabel gridLayout_15@17,1 text=""
m_labelDebug4 QLabel gridLayout_15@17,2 text=""
m_checkBoxProdCleanCalibration QCheckBox gridLayout_15@18,0 text="Clean Calibration"
m_labelDebug1 QLabel gridLayout_15@18,1 text=""
m_labelDebug5 QLabel gridLayout_15@18,2 text=""
m_checkBoxProdGetCalibration QCheckBox gridLayout_15@19,0 text="Get Calibration from Server"
m_labelDebug2 QLabel gridLayout_15@19,1 text=""
m_labelDebug6 QLabel gridLayout_15@19,2 text=""
m_checkBoxProdStatementOfAccuracy QCheckBox gridLayout_15@20,0 text="Statement of Accuracy"
m_labelDebug3 QLabel gridLayout_15@20,1 text=""
m_labelDebug7 QLabel gridLayout_15@20,2 text=""
m_checkBoxProdIncDescriptionNumber QCheckBox gridLayout_15@21,0 text="Inc. Desc #"
m_lineEditProdDescriptionNumber QLineEdit gridLayout_15@21,1
gridLayout_62 QGridLayout gridLayout_15@21,2
m_pushButtonProdGetDescriptionName QPushButton gridLayout_62@0,0 text="Get" maximumSize=16777215x16777215
spacer - gridLayout_62@0,1 size=64x18 policy=Expanding/Minimum
m_checkBoxProdCalPos QCheckBox gridLayout_15@22,0 text="Cal. Position"
m_gridLayoutProdCalPos QGridLayout gridLayout_15@22,1,1,2
m_labelProdCalCol QLabel m_gridLayoutProdCalPos@0,0 text="Col:" sizePolicy=Preferred/Preferred minimumSize=24x0
m_spinBoxProdCalCol QSpinBox m_gridLayoutProdCalPos@0,1 minimum=0 maximum=99 value=0 singleStep=1
m_labelProdCalRow QLabel m_gridLayoutProdCalPos@0,2 text="Row:" sizePolicy=Preferred/Preferred minimumSize=24x0
m_spinBoxProdCalRow QSpinBox m_gridLayoutProdCalPos@0,3 minimum=0 maximum=99 value=0
m_labelProdCalLevel QLabel m_gridLayoutProdCalPos@0,4 text="Lvl:" sizePolicy=Preferred/Preferred minimumSize=24x0
m_spinBoxProdCalLevel QSpinBox m_gridLayoutProdCalPos@0,5 minimum=0 maximum=99 value=0
m_checkBoxProdDoubleCheck QCheckBox gridLayout_15@23,0 text="Double Check"
m_checkBoxProdCheckHistory QCheckBox gridLayout_15@23,1 text="Check History"
m_checkBoxProdCreateStatementOfAccuracy QCheckBox gridLayout_15@23,2 text="Create"
m_checkBoxProdConfigure QCheckBox gridLayout_25@0,0 text="Configure the Logger" minimumSize=160x0
m_lineEditProdTemplate QLineEdit gridLayout_25@0,1
m_pushButtonProdTemplatePath QPushButton gridLayout_25@0,2 text="..."
m_checkBoxProdUpgradeFirmware QCheckBox gridLayout_25@1,0 text="Upgrade Firmware" minimumSize=160x0
m_lineEditProdFirmwareFile QLineEdit gridLayout_25@1,1 readOnly=false
m_pushButtonFirmwareFilePath QPushButton gridLayout_25@1,2 text="..."
m_checkBoxProdDescription QCheckBox gridLayout_25@2,0 text="Description"
m_lineEditProdDescription QLineEdit gridLayout_25@2,1,1,2
m_labelProdInfo QLabel gridLayout_25@3,0,1,3 text="..." sizePolicy=Expanding/Preferred font=Calibri/18/bold styleSheet="color: rgb(200, 0, 0);" alignment=AlignCenter

m_tabCalibration QWidget m_tabWidget#7 tab="Calibration"
gridLayout_20 QGridLayout m_tabCalibration
m_tabWidgetCalibration QTabWidget gridLayout_20@0,0 sizePolicy=Preferred/Expanding minimumSize=0x0 maximumSize=300x16777215 currentIndex=0 count=5
m_widgetGraphCal QCustomPlot gridLayout_20@0,1 sizePolicy=Expanding/Expanding
m_tabActive QWidget m_tabWidgetCalibration#0 tab="Active Adj."
gridLayout_19 QGridLayout m_tabActive
groupBox QGroupBox gridLayout_19@0,0 title="Calibration Points (°C)" sizePolicy=Fixed/Preferred maximumSize=261x16777215
groupBox_2 QGroupBox gridLayout_19@1,0 title="Calibration Information" sizePolicy=Fixed/Preferred maximumSize=261x210
gridLayout_40 QGridLayout groupBox
gridLayout_17 QGridLayout gridLayout_40@0,0
gridLayout_35 QGridLayout gridLayout_40@1,0
m_tableWidgetCal QTableWidget gridLayout_40@2,0 selectionMode=SingleSelection selectionBehavior=SelectRows rowCount=0 columnCount=0
m_pushButtonCalOpen QPushButton gridLayout_17@0,0,1,2 text="Open"
m_pushButtonCalSave QPushButton gridLayout_17@0,2,1,2 text="Save"
m_pushButtonCalClose QPushButton gridLayout_17@0,4,1,2 text="Close"
m_pushButtonCalMatch QPushButton gridLayout_17@1,0 text="Get" maximumSize=56x16777215
m_pushButtonCalSet QPushButton gridLayout_17@1,1,1,2 text="Set" maximumSize=56x16777215 checkable=true checked=false
m_pushButtonCalClear QPushButton gridLayout_17@1,3,1,2 text="Clr" maximumSize=56x16777215
m_pushButtonCalGetSetConf QPushButton gridLayout_17@1,5 text="" toolTip="Get, Set & Configure" sizePolicy=Expanding/Fixed icon=process.png
m_labelCalFileName QLabel gridLayout_35@0,0,1,4 text="" font=/12/normal
label_6 QLabel gridLayout_35@1,0 text="ID:"
m_lineEditCalId QLineEdit gridLayout_35@1,1,1,4
label_15 QLabel gridLayout_35@2,0,1,3 text="Calibration Date:" sizePolicy=Expanding/Preferred minimumSize=104x0
m_dateEditCalDate QDateEdit gridLayout_35@2,3,1,2 alignment=AlignCenter calendarPopup=true displayFormat="MM/dd/yyyy" date=2000-01-01
label_16 QLabel gridLayout_35@3,0,1,3 text="Calibration Due:" sizePolicy=Expanding/Preferred minimumSize=104x0
m_dateEditCalDue QDateEdit gridLayout_35@3,3,1,2 alignment=AlignCenter calendarPopup=true displayFormat="MM/dd/yyyy"
label_14 QLabel gridLayout_35@4,0,1,2 text="# Points:" sizePolicy=Expanding/Preferred minimumSize=0x0
m_spinBoxCalNbPoints QSpinBox gridLayout_35@4,2 minimum=0 maximum=7 value=0
m_pushButtonCalculate QPushButton gridLayout_35@4,3 text="Calc."
m_pushButtonManualCal QPushButton gridLayout_35@4,4 text="PDF"
m_radioButtonCalTemp QRadioButton gridLayout_35@5,0,1,3 text="Temperature" checked=true autoExclusive=true
m_radioButtonCalHum QRadioButton gridLayout_35@5,3,1,2 text="Humidity" checked=false autoExclusive=true
gridLayout_18 QGridLayout groupBox_2
m_listWidgetCalInfo QListWidget gridLayout_18@0,0 font="Courier New//normal" count=0
m_tabReport QWidget m_tabWidgetCalibration#1 tab="PDF Report"
gridLayout_27 QGridLayout m_tabReport
gridLayout_21 QGridLayout gridLayout_27@0,0
gridLayout_9 QGridLayout gridLayout_27@1,0
gridLayout_23 QGridLayout gridLayout_27@2,0
horizontalLayout QHBoxLayout gridLayout_27@3,0
gridLayout_24 QGridLayout gridLayout_27@4,0
m_tableWidgetCalRepLoggerList QTableWidget gridLayout_27@5,0 rowCount=0 columnCount=0
m_tableWidgetCalRepLoggerListHum QTableWidget gridLayout_27@6,0 maximumSize=16777215x128 rowCount=0 columnCount=0
m_checkBoxCalReportEnable QCheckBox gridLayout_21@0,0 text="Enable" toolTip="Start the Calibration process" checked=false
m_checkBoxCalReportAutoSync QCheckBox gridLayout_21@0,1 text="Sync" toolTip="Sync Ref. and Logger traces" checked=false
m_radioButtonCalReportFirstCal QRadioButton gridLayout_21@0,2 text="1st" toolTip="First Calibration" checked=false
m_radioButtonCalReportAsFound QRadioButton gridLayout_21@0,3 text="AF" toolTip="As Found" checked=false
m_radioButtonCalReportAsLeft QRadioButton gridLayout_21@0,4 text="AL" toolTip="As Left" checked=false
label_18 QLabel gridLayout_9@0,0 text="vMD Path:" sizePolicy=Preferred/Preferred minimumSize=60x0
m_lineEditCalReportLoggerPath QLineEdit gridLayout_9@0,1,1,4 sizePolicy=Preferred/Fixed
m_pushButtonCalReportLoggerPath QPushButton gridLayout_9@0,5 text="..." maximumSize=20x16777215
label_20 QLabel gridLayout_9@1,0 text="T.Ref.File:" sizePolicy=Preferred/Preferred minimumSize=60x0
m_lineEditCalReportRefFile QLineEdit gridLayout_9@1,1,1,2 sizePolicy=Preferred/Fixed
m_pushButtonCalReportRefLeft QPushButton gridLayout_9@1,3 text="<" maximumSize=20x16777215
m_pushButtonCalReportRefRight QPushButton gridLayout_9@1,4 text=">" maximumSize=20x16777215
m_pushButtonCalReportRefFile QPushButton gridLayout_9@1,5 text="..." maximumSize=20x16777215
label_26 QLabel gridLayout_9@2,0 text="H.Ref.File:" sizePolicy=Preferred/Preferred minimumSize=60x0
m_lineEditCalReportRefFileHum QLineEdit gridLayout_9@2,1,1,4 sizePolicy=Preferred/Fixed
m_pushButtonCalReportRefFileHum QPushButton gridLayout_9@2,5 text="..." maximumSize=20x16777215
label_27 QLabel gridLayout_9@3,0 text="Pdf Path:" sizePolicy=Preferred/Preferred minimumSize=60x0
m_lineEditCalReportPdfPath QLineEdit gridLayout_9@3,1,1,4 sizePolicy=Preferred/Fixed
m_pushButtonCalReportPdfPath QPushButton gridLayout_9@3,5 text="..." maximumSize=20x16777215
label_21 QLabel gridLayout_23@0,0 text="Calibration Date:" sizePolicy=Preferred/Preferred/90/0 minimumSize=0x0 maximumSize=100x16777215
m_dateEditCalRepDate QDateEdit gridLayout_23@0,1,1,2 alignment=AlignCenter calendarPopup=true displayFormat="MM/dd/yyyy"
label_22 QLabel gridLayout_23@1,0 text="Calibration Due:" sizePolicy=Preferred/Preferred/90/0 minimumSize=0x0 maximumSize=100x16777215
m_dateEditCalRepDue QDateEdit gridLayout_23@1,1,1,2 alignment=AlignCenter calendarPopup=true displayFormat="MM/dd/yyyy"
label_23 QLabel gridLayout_23@2,0 text="Stability +/-(°C):" sizePolicy=Preferred/Preferred minimumSize=100x0 maximumSize=100x16777215
m_lineEditCalReportStability QLineEdit gridLayout_23@2,1 sizePolicy=Expanding/Fixed
m_lineEditCalReportStabilityHum QLineEdit gridLayout_23@2,2 sizePolicy=Expanding/Fixed
label_24 QLabel gridLayout_23@3,0 text="#Points:" sizePolicy=Preferred/Preferred minimumSize=100x0 maximumSize=100x16777215
m_lineEditCalReportNbPoints QLineEdit gridLayout_23@3,1 sizePolicy=Expanding/Fixed
m_lineEditCalReportNbPointsHum QLineEdit gridLayout_23@3,2 sizePolicy=Expanding/Fixed
label_25 QLabel gridLayout_23@4,0 text="Accuracy +/-(°C)" sizePolicy=Preferred/Preferred minimumSize=100x0 maximumSize=100x16777215
m_lineEditCalReportAccuracy QLineEdit gridLayout_23@4,1 sizePolicy=Preferred/Fixed
m_lineEditCalReportAccuracyHum QLineEdit gridLayout_23@4,2 sizePolicy=Preferred/Fixed
label_54 QLabel gridLayout_23@5,0 text="Hum. Tmin/tMax"
m_lineEditCalReportHumTMin QLineEdit gridLayout_23@5,1 sizePolicy=Preferred/Fixed
m_lineEditCalReportHumTMax QLineEdit gridLayout_23@5,2 sizePolicy=Preferred/Fixed
m_pushButtonCalRepDefault QPushButton horizontalLayout#0 text="Def."
m_pushButtonCalRepCalculate QPushButton horizontalLayout#1 text="Calc"
m_pushButtonCalRepAdj QPushButton horizontalLayout#2 text="Adj" checkable=true checked=false
m_pushButtonCalRepPdf QPushButton horizontalLayout#3 text="PDF"
m_pushButtonCalRepAuto QPushButton horizontalLayout#4 text="Auto" checkable=true checked=false
m_labelCalReportCol QLabel gridLayout_24@0,0 text="Col:" sizePolicy=Preferred/Preferred minimumSize=24x0
m_spinBoxCalReportCol QSpinBox gridLayout_24@0,1 minimum=0 maximum=99
m_labelCalReportRow QLabel gridLayout_24@0,2 text="Row:" sizePolicy=Preferred/Preferred minimumSize=24x0
m_spinBoxCalReportRow QSpinBox gridLayout_24@0,3 minimum=0 maximum=99
m_labelCalReportLevel QLabel gridLayout_24@0,4 text="Lvl:" sizePolicy=Preferred/Preferred minimumSize=24x0
m_spinBoxCalReportLevel QSpinBox gridLayout_24@0,5 minimum=0 maximum=99
m_tabChamber QWidget m_tabWidgetCalibration#2 tab="Chamber"
gridLayout_61 QGridLayout m_tabChamber
groupBox_4 QGroupBox gridLayout_61@0,0 title="Chamber Lookup Table"
gridLayout_59 QGridLayout gridLayout_61@1,0
spacer - gridLayout_61@2,0 size=20x403 policy=Minimum/Expanding
gridLayout_60 QGridLayout groupBox_4
gridLayout_58 QGridLayout gridLayout_60@0,0,1,2
m_lineEditCalChamberLookupTable QLineEdit gridLayout_58@0,0
m_pushButtonCalGetLookupTable QPushButton gridLayout_58@0,1 text="Get"
m_listWidgetCalChamber QListWidget gridLayout_60@1,0,1,2
m_checkBoxCalChamberT QCheckBox gridLayout_60@2,0 text="Temperature" checked=false
m_checkBoxCalChamberH QCheckBox gridLayout_60@2,1 text="Humidity" checked=false
label_56 QLabel gridLayout_59@0,0,1,6 text="Reference Location"
m_labelCalReportRefCol QLabel gridLayout_59@1,0 text="Col:" sizePolicy=Preferred/Preferred minimumSize=24x0
m_spinBoxCalReportRefCol QSpinBox gridLayout_59@1,1 minimum=0 maximum=99
m_labelCalReportRefRow QLabel gridLayout_59@1,2 text="Row:" sizePolicy=Preferred/Preferred minimumSize=24x0
m_spinBoxCalReportRefRow QSpinBox gridLayout_59@1,3 minimum=0 maximum=99
m_labelCalReportRefLevel QLabel gridLayout_59@1,4 text="Lvl:" sizePolicy=Preferred/Preferred minimumSize=24x0
m_spinBoxCalReportRefLevel QSpinBox gridLayout_59@1,5 minimum=0 maximum=99
m_tabOffset QWidget m_tabWidgetCalibration#3 tab="Offset"
gridLayout_38 QGridLayout m_tabOffset
m_groupBoxCalOffset QGroupBox gridLayout_38@0,0 title="Offset"
m_groupBoxCalRtd QGroupBox gridLayout_38@1,0 title="RTD / PT100"
spacer - gridLayout_38@2,0 size=20x40 policy=Minimum/Expanding
gridLayout_37 QGridLayout m_groupBoxCalOffset
gridLayout_36 QGridLayout gridLayout_37@0,0
spacer - gridLayout_37@0,2 size=77x20 policy=Expanding/Minimum
m_pushButtonCalOffsetConf QPushButton gridLayout_37@1,0 text="" toolTip="Configure" sizePolicy=Expanding/Fixed icon=arrow_cycle.png
m_checkBoxCalOffsetTempEnable QCheckBox gridLayout_36@1,0,1,2 text="Temperature" checked=false
m_spinBoxCalOffsetTemp QDoubleSpinBox gridLayout_36@1,2 decimals=2 minimum=-100 maximum=99.99 singleStep=0.01 value=0
m_checkBoxCalOffsetHumEnable QCheckBox gridLayout_36@2,0,2,2 text="Humidity" checked=false
m_spinBoxCalOffsetHum QDoubleSpinBox gridLayout_36@2,2,2,1 decimals=2 minimum=-100 maximum=99.99 singleStep=0.01 value=0
gridLayout_51 QGridLayout m_groupBoxCalRtd
gridLayout_49 QGridLayout gridLayout_51@0,0
gridLayout_50 QGridLayout gridLayout_51@1,0
m_pushButtonRefresh QPushButton gridLayout_51@2,0 text="Refresh" toolTip="Reconnect the logger to refresh the data."
label_49 QLabel gridLayout_49@0,1 text="Ref."
m_lineEditCalRtdRef QLineEdit gridLayout_49@0,2 sizePolicy=Minimum/Fixed minimumSize=0x0 maximumSize=94x16777215 readOnly=true text=""
m_pushButtonCalRtdRefCalc QPushButton gridLayout_49@0,3,1,2 text="Calc." maximumSize=64x16777215
m_pushButtonCalRtdRefClear QPushButton gridLayout_49@0,5 text="Clear" maximumSize=64x16777215
label_50 QLabel gridLayout_49@1,1 text="Cur."
m_lineEditCalRtdCur QLineEdit gridLayout_49@1,2 sizePolicy=Minimum/Fixed maximumSize=94x16777215 readOnly=true text=""
m_pushButtonCalRtdCurCalc QPushButton gridLayout_49@1,3,1,2 text="Calc." maximumSize=64x16777215
m_pushButtonCalRtdCurClear QPushButton gridLayout_49@1,5 text="Clear" maximumSize=64x16777215
m_pushButtonSetAdminMode QPushButton gridLayout_50@0,0 text="Admin" toolTip="Set the logger in Admin mode."
m_pushButtonResetAdminMode QPushButton gridLayout_50@0,1 text="User" toolTip="Set the logger in User mode."
m_tabMerge QWidget m_tabWidgetCalibration#4 tab="Merge"
gridLayout_33 QGridLayout m_tabMerge
gridLayout_32 QGridLayout gridLayout_33@0,0
m_pushButtonCalMerge QPushButton gridLayout_33@1,0 text="Merge"
m_tableWidgetCalMergeList QTableWidget gridLayout_33@2,0 rowCount=0 columnCount=0
label_19 QLabel gridLayout_32@0,0 text="Temp. Path:" sizePolicy=Preferred/Preferred minimumSize=60x0
m_lineEditCalMergePathTemp QLineEdit gridLayout_32@0,1 sizePolicy=Preferred/Fixed
m_pushButtonCalMergePathTemp QPushButton gridLayout_32@0,2 text="..."
label_28 QLabel gridLayout_32@1,0 text="Hum. Path:" sizePolicy=Preferred/Preferred minimumSize=60x0
m_lineEditCalMergePathHum QLineEdit gridLayout_32@1,1 sizePolicy=Preferred/Fixed
m_pushButtonCalMergePathHum QPushButton gridLayout_32@1,2 text="..."
label_29 QLabel gridLayout_32@2,0 text="Final Path:" sizePolicy=Preferred/Preferred minimumSize=60x0
m_lineEditCalMergePathFinal QLineEdit gridLayout_32@2,1 sizePolicy=Preferred/Fixed
m_pushButtonCalMergePathFinal QPushButton gridLayout_32@2,2 text="..."

m_tabDebug QWidget m_tabWidget#8 tab="Debug"
gridLayout_16 QGridLayout m_tabDebug
m_listWidgetDebugInfo QListWidget gridLayout_16@0,0 sizePolicy=Expanding/Expanding minimumSize=800x0
gridLayout_7 QGridLayout gridLayout_16@0,1
m_pushButtonDebugSyncTime QPushButton gridLayout_7@0,0,1,2 text="SyncTime" sizePolicy=Preferred/Fixed maximumSize=16777215x16777215
m_pushButtonDebugShow QPushButton gridLayout_7@1,0,1,2 text="Show" sizePolicy=Preferred/Fixed
m_pushButtonDebugCreatePDF QPushButton gridLayout_7@2,0,1,2 text="Create PDF" sizePolicy=Preferred/Fixed
m_pushButtonDebugSavePDF QPushButton gridLayout_7@3,0,1,2 text="Save PDF" sizePolicy=Preferred/Fixed
m_pushButtonDebugCheckUpgrade QPushButton gridLayout_7@4,0,1,2 text="Check Upgrade" sizePolicy=Preferred/Fixed
m_pushButtonDebugCreateStatement QPushButton gridLayout_7@5,0,1,2 text="Create Statement" sizePolicy=Preferred/Fixed
m_pushButtonDebugSaveAllFiles QPushButton gridLayout_7@6,0,1,2 text="Save All Files" sizePolicy=Preferred/Fixed
label_30 QLabel gridLayout_7@7,0 text="Name:" sizePolicy=Minimum/Preferred
m_lineEditDebugStatementBatchName QLineEdit gridLayout_7@7,1 sizePolicy=Preferred/Fixed
label_31 QLabel gridLayout_7@8,0 text="Date:" sizePolicy=Minimum/Preferred
m_dateEditDebugStatementBatchDate QDateEdit gridLayout_7@8,1 sizePolicy=Preferred/Fixed calendarPopup=false displayFormat="MM/dd/yyyy"
label_32 QLabel gridLayout_7@9,0 text="Serial:" sizePolicy=Fixed/Preferred
m_lineEditDebugStatementBatchSerial QLineEdit gridLayout_7@9,1 sizePolicy=Preferred/Fixed
label_33 QLabel gridLayout_7@10,0 text="#" sizePolicy=Minimum/Preferred
m_lineEditDebugStatementBatchNumber QLineEdit gridLayout_7@10,1 sizePolicy=Preferred/Fixed
m_pushButtonDebugGetFromConfig QPushButton gridLayout_7@11,0,1,2 text="Get from Config." sizePolicy=Preferred/Fixed
m_pushButtonDebugCreateStatementBatch QPushButton gridLayout_7@12,0,1,2 text="Statement Batch" sizePolicy=Preferred/Fixed
m_pushButtonDebugCreateStatementFromPmd QPushButton gridLayout_7@13,0,1,2 text="Statement from PMD" sizePolicy=Preferred/Fixed
m_pushButtonDebugCreateStatementForLot QPushButton gridLayout_7@14,0,1,2 text="Statement for Lot" sizePolicy=Preferred/Fixed
m_pushButtonDebugCreateQualityReport QPushButton gridLayout_7@15,0,1,2 text="Quality Report" sizePolicy=Preferred/Fixed
m_pushButtonDebugCreateHeatReport QPushButton gridLayout_7@16,0,1,2 text="Heat Report" sizePolicy=Preferred/Fixed
m_pushButtonDebugCheckCSV QPushButton gridLayout_7@17,0,1,2 text="Check CSV" sizePolicy=Preferred/Fixed
m_pushButtonDebugReadCmd QPushButton gridLayout_7@18,0,1,2 text="Read CMD.TXT" sizePolicy=Preferred/Fixed
m_pushButtonDebugReset QPushButton gridLayout_7@19,0,1,2 text="Reset" sizePolicy=Preferred/Fixed
m_pushButtonDebugStop QPushButton gridLayout_7@20,0,1,2 text="Stop" sizePolicy=Preferred/Fixed
m_pushButtonDebugRefreshPMD QPushButton gridLayout_7@21,0,1,2 text="Refresh PMD" sizePolicy=Preferred/Fixed maximumSize=16777215x16777215
m_pushButtonDebugSyncRTC QPushButton gridLayout_7@22,0,1,2 text="Sync RTC" sizePolicy=Minimum/Fixed
spacer - gridLayout_7@23,1 size=20x40 policy=Minimum/Expanding
)TABLE";

// The window's keyboard focus chain: "FIRST[-LAST] NAME..." gives the widgets at those
// positions (1 to 341) in order.
static const char kFocusChain[] = R"CHAIN(
1-24 m_lineEditUserAdminUserName m_lineEditUserAdminFirstName m_listWidgetUserAdminList
  m_lineEditUserAdminLastName m_lineEditUserAdminPassword m_lineEditUserAdminPassword2
  m_comboBoxUserAdminEmployeeNb m_dateTimeEditUserAdminPassExp m_spinBoxUserAdminPassDuration
  m_checkBoxUserAdminAccessAdmin m_checkBoxUserAdminAccessViewer m_checkBoxUserAdminAccessDownload
  m_checkBoxUserAdminAccessConfigure m_radioButtonUserAdminActiveYes m_radioButtonUserAdminActiveNo
  m_radioButtonUserAdminUnlockUser m_radioButtonUserAdminUnlockAdmin m_pushButtonUserAdminNew
  m_pushButtonUserAdminRemove m_lineEditUserAdminTimeOut m_plainTextEditUserAdminMessage
  m_pushButtonUserAdminAddAuditMessage m_dateEditUserAdminDate m_plainTextEditUserAdminAudit
70-82 m_dateTimeEditConfInterval m_checkBoxConfStartTime m_dateTimeEditConfStartTime
  m_checkBoxConfStartDelay m_dateTimeEditConfStartDelay m_checkBoxConfStartTemp
  m_comboBoxConfStartTemp m_spinBoxConfStartTemp m_dateTimeEditConfStartTempDelay
  m_dateTimeEditConfStopTime m_checkBoxConfStopTime m_dateTimeEditConfStopDelay
  m_checkBoxConfStopDelay
83-86 m_pushButtonCalClose m_lineEditCalId m_pushButtonCalMatch m_dateEditCalDate
87-94 m_checkBoxProdSavePmd m_checkBoxProdSavePdf m_checkBoxProdConfigure m_lineEditProdTemplate
  m_pushButtonProdTemplatePath m_checkBoxProdUpgradeFirmware m_lineEditProdFirmwareFile
  m_pushButtonFirmwareFilePath
95 m_dateEditCalDue
96-97 m_lineEditProdPath m_pushButtonProdPath
98-101 m_listWidgetCalInfo m_spinBoxCalNbPoints m_pushButtonCalculate m_tableWidgetCal
102-103 m_checkBoxProdStressTestEnable m_checkBoxProdSerialNumber
104 m_pushButtonCalOpen
105 m_tableWidgetTable
106-108 m_pushButtonCalSet m_pushButtonCalSave m_pushButtonCalClear
109-121 m_checkBoxConfTurnOff m_checkBoxConfStopButtonEnable m_checkBoxConfManualRestartEnable
  m_pushButtonConfMax m_checkBoxConfLedOnDemand m_pushButtonConfLcdMenu m_pushButtonConfMaxUnder
  m_checkBoxConfStatementOfAccuracy m_checkBoxConfManualResetAlarms m_comboBoxCalDateUpdate
  m_lineEditConfPassword m_pushButtonConfPassword m_pushButtonCalDateUpdate
122-127 m_pushButtonReassessmentUpdateData m_dateTimeEditReassessmentStop m_dateTimeEditReassessmentStart
  m_checkBoxReassessmentStop m_checkBoxReassessmentStart m_pushButtonReassessmentOK
128-161 m_pushButtonTemplate_7 m_pushButtonTemplate_20 m_pushButtonTemplate_16 m_pushButtonTemplate_30
  m_pushButtonTemplate_12 m_pushButtonTemplate_14 m_pushButtonTemplate_13 m_pushButtonTemplate_26
  m_pushButtonTemplate_28 m_pushButtonTemplate_27 m_pushButtonTemplate_10 m_pushButtonTemplate_2
  m_pushButtonTemplate_23 m_pushButtonTemplate_29 m_pushButtonTemplate_8 m_pushButtonTemplate_11
  m_pushButtonTemplate_15 m_pushButtonTemplate_18 m_pushButtonTemplate_17 m_pushButtonTemplate_1
  m_pushButtonTemplate_6 m_pushButtonTemplate_22 m_pushButtonTemplate_4 m_pushButtonTemplate_19
  m_pushButtonTemplate_3 m_pushButtonTemplate_5 m_pushButtonTemplate_24 m_pushButtonTemplate_21
  m_pushButtonTemplate_25 m_pushButtonTemplate_9 m_checkBoxTemplateButtonAdmin
  m_pushButtonTemplateButtonDisable m_pushButtonTemplateButtonEnable m_pushButtonTemplateButtonEdit
162-179 m_checkBoxProdReadSensor m_checkBoxProdCheckVersion m_checkBoxProdCheckTime
  m_checkBoxProdTurnOffLogger m_checkBoxProdCleanCalibration m_checkBoxProdBarcodeReader
  m_lineEditProdTempMin m_lineEditProdTempMax m_pushButtonProdGenerateSerial m_lineEditProdSerial
  m_comboBoxProdDeviceType m_lineEditProdBarcodeSerial m_checkBoxProdGetCalibration
  m_checkBoxProdCheckHistory m_lineEditProdHumMin m_lineEditProdHumMax m_checkBoxProdDoubleCheck
  m_lineEditProdVersion
180 m_tabWidgetCalibration
181-183 m_pushButtonCalGetSetConf m_radioButtonCalHum m_radioButtonCalTemp
184-204 m_lineEditCalReportLoggerPath m_lineEditCalReportRefFile m_lineEditCalReportRefFileHum
  m_lineEditCalReportPdfPath m_dateEditCalRepDate m_dateEditCalRepDue m_lineEditCalReportStability
  m_lineEditCalReportStabilityHum m_lineEditCalReportNbPoints m_lineEditCalReportNbPointsHum
  m_lineEditCalReportAccuracy m_lineEditCalReportAccuracyHum m_pushButtonCalRepDefault
  m_pushButtonCalRepCalculate m_pushButtonCalRepAdj m_pushButtonCalRepPdf m_pushButtonCalRepAuto
  m_tableWidgetCalRepLoggerList m_tableWidgetCalRepLoggerListHum m_checkBoxCalReportAutoSync
  m_checkBoxCalReportEnable
205-212 m_pushButtonCalMergePathHum m_lineEditCalMergePathHum m_lineEditCalMergePathTemp
  m_pushButtonCalMergePathTemp m_lineEditCalMergePathFinal m_pushButtonCalMergePathFinal
  m_pushButtonCalMerge m_tableWidgetCalMergeList
213-217 m_spinBoxCalOffsetTemp m_spinBoxCalOffsetHum m_checkBoxCalOffsetTempEnable
  m_checkBoxCalOffsetHumEnable m_pushButtonCalOffsetConf
218-227 m_pushButtonDebugCreateQualityReport m_pushButtonDebugGetFromConfig
  m_dateEditDebugStatementBatchDate m_lineEditDebugStatementBatchNumber
  m_lineEditDebugStatementBatchSerial m_lineEditDebugStatementBatchName
  m_pushButtonDebugCreateStatementBatch m_pushButtonDebugCheckCSV
  m_pushButtonDebugCreateStatementFromPmd m_pushButtonDebugCreateStatementForLot
230 m_treeWidgetLogger
231 m_tabWidget
232-236 m_lineEditConfDeviceName m_lineEditConfDeviceSerial m_lineEditConfDeviceDescription
  m_lineEditConfFirmwareVersion m_lineEditConfMaxTrip
243-244 m_lineEditConfCurrentTrip m_tabWidgetAlarm
252-263 m_dateEditConfCalDate m_spinBoxConfOffsetTemp m_dateEditConfCalDue m_spinBoxConfOffsetHum
  m_pushButtonSensor m_lineEditDebugNbReset m_comboBoxConfProfile m_checkBoxConfLcdAlwaysOn
  m_checkBoxConfLoopMode m_pushButtonConfigureLogger m_pushButtonStartStopLogger
  m_checkBoxConfWYNEnable
264-266 m_lineEditAddEditText2Graph m_pushButtonAddEditText2Graph m_tableWidgetMultiStat
267 m_checkBoxTemplateNoPrompt
268-291 m_lineEditNbResetMax m_checkBoxProdSaveJpg m_checkBoxProdSaveLoggerPdf
  m_checkBoxProdCreateStatementOfAccuracy m_pushButtonProdGetDescriptionName
  m_checkBoxProdCheckBattMin m_checkBoxProdCheckNbReset m_checkBoxProdSaveCsv m_lineEditProdBatt
  m_lineEditProdCheckTime m_lineEditProdNbRecMin m_lineEditProdDescriptionNumber m_checkBoxProdSaveTxt
  m_checkBoxProdStopLogger m_pushButtonProdGetBatt m_checkBoxProdStatementOfAccuracy
  m_pushButtonProdGetVersion m_checkBoxProdCheckNbRecMin m_checkBoxProdIncDescriptionNumber
  m_pushButtonProdGetNbRec m_checkBoxProdCalPos m_spinBoxProdCalRow m_spinBoxProdCalCol
  m_spinBoxProdCalLevel
292 m_pushButtonManualCal
293-306 m_radioButtonCalReportAsLeft m_radioButtonCalReportAsFound m_radioButtonCalReportFirstCal
  m_pushButtonCalReportRefFileHum m_pushButtonCalReportRefFile m_pushButtonCalReportRefLeft
  m_pushButtonCalReportPdfPath m_pushButtonCalReportLoggerPath m_pushButtonCalReportRefRight
  m_lineEditCalReportHumTMin m_lineEditCalReportHumTMax m_spinBoxCalReportCol m_spinBoxCalReportRow
  m_spinBoxCalReportLevel
307-314 m_lineEditCalChamberLookupTable m_pushButtonCalGetLookupTable m_listWidgetCalChamber
  m_checkBoxCalChamberT m_checkBoxCalChamberH m_spinBoxCalReportRefRow m_spinBoxCalReportRefLevel
  m_spinBoxCalReportRefCol
315-323 m_pushButtonRefresh m_pushButtonSetAdminMode m_pushButtonResetAdminMode m_pushButtonCalRtdRefClear
  m_pushButtonCalRtdCurClear m_pushButtonCalRtdCurCalc m_pushButtonCalRtdRefCalc m_lineEditCalRtdCur
  m_lineEditCalRtdRef
324-337 m_listWidgetDebugInfo m_pushButtonDebugCreatePDF m_pushButtonDebugStop m_pushButtonDebugReadCmd
  m_pushButtonDebugSyncTime m_pushButtonDebugCreateStatement m_pushButtonDebugCreateHeatReport
  m_pushButtonDebugSaveAllFiles m_pushButtonDebugReset m_pushButtonDebugRefreshPMD
  m_pushButtonDebugShow m_pushButtonDebugSavePDF m_pushButtonDebugCheckUpgrade
  m_pushButtonDebugSyncRTC
338-341 m_pushButtonRecoverMode m_tableWidgetRecoverMode m_pushButtonRecoverModeReassess
  m_pushButtonRefreshPMD
237 m_checkBoxConfAlarm_IT_HH
238 m_checkBoxConfAlarm_IT_H
239 m_checkBoxConfAlarm_IT_L
240 m_checkBoxConfAlarm_IT_LL
241 m_spinBoxConfAlarm_IT_HH
242 m_spinBoxConfAlarm_IT_H
245 m_spinBoxConfAlarm_IT_L
246 m_spinBoxConfAlarm_IT_LL
228 m_horizontalSlider_IT_HH
229 m_horizontalSlider_IT_H
247 m_horizontalSlider_IT_L
248 m_horizontalSlider_IT_LL
249 m_timeEditConfAlarmDelayIntTempHH
250 m_timeEditConfAlarmDelayIntTempH
251 m_timeEditConfAlarmDelayIntTempL
25 m_timeEditConfAlarmDelayIntTempLL
26 m_timeEditConfAlarmTotalIntTempHH
27 m_timeEditConfAlarmTotalIntTempH
28 m_timeEditConfAlarmTotalIntTempL
29 m_timeEditConfAlarmTotalIntTempLL
30 m_checkBoxConfAlarm_IH_HH
31 m_checkBoxConfAlarm_IH_H
32 m_checkBoxConfAlarm_IH_L
33 m_checkBoxConfAlarm_IH_LL
34 m_spinBoxConfAlarm_IH_HH
35 m_spinBoxConfAlarm_IH_H
36 m_spinBoxConfAlarm_IH_L
37 m_spinBoxConfAlarm_IH_LL
38 m_horizontalSlider_IH_HH
39 m_horizontalSlider_IH_H
40 m_horizontalSlider_IH_L
41 m_horizontalSlider_IH_LL
42 m_timeEditConfAlarmDelayHumHH
43 m_timeEditConfAlarmDelayHumH
44 m_timeEditConfAlarmDelayHumL
45 m_timeEditConfAlarmDelayHumLL
46 m_timeEditConfAlarmTotalHumHH
47 m_timeEditConfAlarmTotalHumH
48 m_timeEditConfAlarmTotalHumL
49 m_timeEditConfAlarmTotalHumLL
50 m_checkBoxConfAlarm_ET_HH
51 m_checkBoxConfAlarm_ET_H
52 m_checkBoxConfAlarm_ET_L
53 m_checkBoxConfAlarm_ET_LL
54 m_spinBoxConfAlarm_ET_HH
55 m_spinBoxConfAlarm_ET_H
56 m_spinBoxConfAlarm_ET_L
57 m_spinBoxConfAlarm_ET_LL
58 m_horizontalSlider_ET_HH
59 m_horizontalSlider_ET_H
60 m_horizontalSlider_ET_L
61 m_horizontalSlider_ET_LL
62 m_timeEditConfAlarmDelayExtTempHH
63 m_timeEditConfAlarmDelayExtTempH
64 m_timeEditConfAlarmDelayExtTempL
65 m_timeEditConfAlarmDelayExtTempLL
66 m_timeEditConfAlarmTotalExtTempHH
67 m_timeEditConfAlarmTotalExtTempH
68 m_timeEditConfAlarmTotalExtTempL
69 m_timeEditConfAlarmTotalExtTempLL
)CHAIN";

// The slots of MainWindow that the five pages connect by name, with their argument types.
static const char kPageSlots[] = R"SLOTS(
on_m_pushButtonTemplate_1_clicked() on_m_pushButtonTemplate_2_clicked()
on_m_pushButtonTemplate_3_clicked() on_m_pushButtonTemplate_4_clicked()
on_m_pushButtonTemplate_5_clicked() on_m_pushButtonTemplate_6_clicked()
on_m_pushButtonTemplate_7_clicked() on_m_pushButtonTemplate_8_clicked()
on_m_pushButtonTemplate_9_clicked() on_m_pushButtonTemplate_10_clicked()
on_m_pushButtonTemplate_11_clicked() on_m_pushButtonTemplate_12_clicked()
on_m_pushButtonTemplate_13_clicked() on_m_pushButtonTemplate_14_clicked()
on_m_pushButtonTemplate_15_clicked() on_m_pushButtonTemplate_16_clicked()
on_m_pushButtonTemplate_17_clicked() on_m_pushButtonTemplate_18_clicked()
on_m_pushButtonTemplate_19_clicked() on_m_pushButtonTemplate_20_clicked()
on_m_pushButtonTemplate_21_clicked() on_m_pushButtonTemplate_22_clicked()
on_m_pushButtonTemplate_23_clicked() on_m_pushButtonTemplate_24_clicked()
on_m_pushButtonTemplate_25_clicked() on_m_pushButtonTemplate_26_clicked()
on_m_pushButtonTemplate_27_clicked() on_m_pushButtonTemplate_28_clicked()
on_m_pushButtonTemplate_29_clicked() on_m_pushButtonTemplate_30_clicked()
on_m_pushButtonTemplateButtonEnable_clicked() on_m_pushButtonTemplateButtonDisable_clicked()
on_m_pushButtonTemplateButtonEdit_clicked() on_m_checkBoxTemplateButtonAdmin_clicked()
on_m_pushButtonUserAdminNew_clicked() on_m_pushButtonUserAdminRemove_clicked()
on_m_listWidgetUserAdminList_itemSelectionChanged()
on_m_listWidgetUserAdminList_doubleClicked(QModelIndex) on_m_lineEditUserAdminUserName_editingFinished()
on_m_lineEditUserAdminFirstName_editingFinished() on_m_lineEditUserAdminLastName_editingFinished()
on_m_lineEditUserAdminPassword_editingFinished() on_m_lineEditUserAdminPassword2_editingFinished()
on_m_lineEditUserAdminPassword_textChanged(QString)
on_m_dateTimeEditUserAdminPassExp_dateTimeChanged(QDateTime)
on_m_checkBoxUserAdminAccessAdmin_clicked(bool) on_m_checkBoxUserAdminAccessViewer_clicked(bool)
on_m_checkBoxUserAdminAccessDownload_clicked(bool) on_m_checkBoxUserAdminAccessConfigure_clicked(bool)
on_m_radioButtonUserAdminActiveYes_clicked() on_m_radioButtonUserAdminActiveNo_clicked()
on_m_radioButtonUserAdminUnlockUser_clicked() on_m_radioButtonUserAdminUnlockAdmin_clicked()
on_m_comboBoxUserAdminEmployeeNb_currentIndexChanged()
on_m_spinBoxUserAdminPassDuration_valueChanged(int) on_m_plainTextEditUserAdminMessage_textChanged()
on_m_pushButtonUserAdminAddAuditMessage_clicked() on_m_lineEditUserAdminTimeOut_editingFinished()
on_m_dateEditUserAdminDate_dateTimeChanged(QDateTime) on_m_checkBoxProdStressTestEnable_clicked(bool)
on_m_checkBoxProdSerialNumber_clicked(bool) on_m_checkBoxProdBarcodeReader_clicked(bool)
on_m_checkBoxProdStopLogger_clicked(bool) on_m_checkBoxProdSavePmd_clicked(bool)
on_m_checkBoxProdSaveTxt_clicked(bool) on_m_checkBoxProdSaveCsv_clicked(bool)
on_m_checkBoxProdSavePdf_clicked(bool) on_m_checkBoxProdSaveLoggerPdf_clicked(bool)
on_m_checkBoxProdSaveJpg_clicked(bool) on_m_checkBoxProdCheckVersion_clicked(bool)
on_m_checkBoxProdCheckNbRecMin_clicked(bool) on_m_checkBoxProdCheckBattMin_clicked(bool)
on_m_checkBoxProdCheckNbReset_clicked(bool) on_m_checkBoxProdReadSensor_clicked(bool)
on_m_checkBoxProdCheckTime_clicked(bool) on_m_checkBoxProdTurnOffLogger_clicked(bool)
on_m_checkBoxProdCleanCalibration_clicked(bool) on_m_checkBoxProdGetCalibration_clicked(bool)
on_m_checkBoxProdStatementOfAccuracy_clicked(bool) on_m_checkBoxProdIncDescriptionNumber_clicked(bool)
on_m_checkBoxProdCalPos_clicked(bool) on_m_checkBoxProdDoubleCheck_clicked(bool)
on_m_checkBoxProdCheckHistory_clicked(bool) on_m_checkBoxProdCreateStatementOfAccuracy_clicked(bool)
on_m_checkBoxProdConfigure_clicked(bool) on_m_checkBoxProdUpgradeFirmware_clicked(bool)
on_m_checkBoxProdDescription_clicked(bool) on_m_pushButtonProdPath_clicked()
on_m_pushButtonProdGenerateSerial_clicked() on_m_pushButtonProdGetVersion_clicked()
on_m_pushButtonProdGetNbRec_clicked() on_m_pushButtonProdGetBatt_clicked()
on_m_pushButtonProdGetDescriptionName_clicked() on_m_pushButtonProdTemplatePath_clicked()
on_m_pushButtonFirmwareFilePath_clicked() on_m_lineEditProdPath_editingFinished()
on_m_lineEditProdSerial_editingFinished() on_m_lineEditProdBarcodeSerial_editingFinished()
on_m_lineEditProdVersion_editingFinished() on_m_lineEditProdNbRecMin_editingFinished()
on_m_lineEditProdBatt_editingFinished() on_m_lineEditNbResetMax_editingFinished()
on_m_lineEditProdTempMin_editingFinished() on_m_lineEditProdTempMax_editingFinished()
on_m_lineEditProdHumMin_editingFinished() on_m_lineEditProdHumMax_editingFinished()
on_m_lineEditProdDescriptionNumber_editingFinished() on_m_lineEditProdTemplate_editingFinished()
on_m_lineEditProdFirmwareFile_editingFinished() on_m_lineEditProdDescription_editingFinished()
on_m_lineEditProdBarcodeSerial_textChanged(QString) on_m_comboBoxProdDeviceType_currentIndexChanged(int)
on_m_tabWidgetCalibration_currentChanged(int) on_m_pushButtonCalOpen_clicked()
on_m_pushButtonCalSave_clicked() on_m_pushButtonCalClose_clicked() on_m_pushButtonCalMatch_clicked()
on_m_pushButtonCalSet_clicked() on_m_pushButtonCalClear_clicked() on_m_pushButtonCalGetSetConf_clicked()
on_m_pushButtonCalculate_clicked() on_m_pushButtonManualCal_clicked()
on_m_lineEditCalId_editingFinished() on_m_spinBoxCalNbPoints_valueChanged(int)
on_m_radioButtonCalTemp_clicked() on_m_radioButtonCalHum_clicked()
on_m_tableWidgetCal_itemChanged(QTableWidgetItem*) on_m_checkBoxCalReportEnable_clicked()
on_m_checkBoxCalReportAutoSync_clicked() on_m_radioButtonCalReportFirstCal_clicked()
on_m_radioButtonCalReportAsFound_clicked() on_m_radioButtonCalReportAsLeft_clicked()
on_m_lineEditCalReportLoggerPath_editingFinished() on_m_pushButtonCalReportLoggerPath_clicked()
on_m_lineEditCalReportRefFile_editingFinished() on_m_pushButtonCalReportRefFile_clicked()
on_m_lineEditCalReportRefFileHum_editingFinished() on_m_pushButtonCalReportRefFileHum_clicked()
on_m_lineEditCalReportPdfPath_editingFinished() on_m_pushButtonCalReportPdfPath_clicked()
on_m_pushButtonCalReportRefLeft_clicked() on_m_pushButtonCalReportRefRight_clicked()
on_m_lineEditCalReportStability_editingFinished() on_m_lineEditCalReportStabilityHum_editingFinished()
on_m_lineEditCalReportNbPoints_editingFinished() on_m_lineEditCalReportNbPointsHum_editingFinished()
on_m_lineEditCalReportAccuracy_editingFinished() on_m_lineEditCalReportAccuracyHum_editingFinished()
on_m_lineEditCalReportHumTMin_editingFinished() on_m_lineEditCalReportHumTMax_editingFinished()
on_m_pushButtonCalRepDefault_clicked() on_m_pushButtonCalRepCalculate_clicked()
on_m_pushButtonCalRepAdj_clicked() on_m_pushButtonCalRepPdf_clicked()
on_m_pushButtonCalRepAuto_clicked() on_m_spinBoxCalReportCol_valueChanged(int)
on_m_spinBoxCalReportRow_valueChanged(int) on_m_spinBoxCalReportLevel_valueChanged(int)
on_m_tableWidgetCalRepLoggerList_itemChanged(QTableWidgetItem*)
on_m_tableWidgetCalRepLoggerList_doubleClicked(QModelIndex)
on_m_tableWidgetCalRepLoggerListHum_itemChanged(QTableWidgetItem*)
on_m_tableWidgetCalRepLoggerListHum_doubleClicked(QModelIndex)
on_m_pushButtonCalGetLookupTable_clicked() on_m_spinBoxCalReportRefRow_valueChanged(int)
on_m_spinBoxCalReportRefLevel_valueChanged(int) on_m_spinBoxCalReportRefCol_valueChanged(int)
on_m_checkBoxCalOffsetTempEnable_stateChanged(int) on_m_checkBoxCalOffsetHumEnable_stateChanged(int)
on_m_pushButtonCalOffsetConf_clicked() on_m_pushButtonCalRtdRefCalc_clicked()
on_m_pushButtonCalRtdCurCalc_clicked() on_m_pushButtonCalRtdRefClear_clicked()
on_m_pushButtonCalRtdCurClear_clicked() on_m_pushButtonSetAdminMode_clicked()
on_m_pushButtonResetAdminMode_clicked() on_m_pushButtonRefresh_clicked()
on_m_lineEditCalMergePathTemp_editingFinished() on_m_pushButtonCalMergePathTemp_clicked()
on_m_lineEditCalMergePathHum_editingFinished() on_m_pushButtonCalMergePathHum_clicked()
on_m_lineEditCalMergePathFinal_editingFinished() on_m_pushButtonCalMergePathFinal_clicked()
on_m_pushButtonCalMerge_clicked() on_m_pushButtonDebugSyncTime_clicked()
on_m_pushButtonDebugShow_clicked() on_m_pushButtonDebugCreatePDF_clicked()
on_m_pushButtonDebugSavePDF_clicked() on_m_pushButtonDebugCheckUpgrade_clicked()
on_m_pushButtonDebugCreateStatement_clicked() on_m_pushButtonDebugSaveAllFiles_clicked()
on_m_pushButtonDebugGetFromConfig_clicked() on_m_pushButtonDebugCreateStatementBatch_clicked()
on_m_pushButtonDebugCreateStatementFromPmd_clicked() on_m_pushButtonDebugCreateStatementForLot_clicked()
on_m_pushButtonDebugCreateQualityReport_clicked() on_m_pushButtonDebugCreateHeatReport_clicked()
on_m_pushButtonDebugCheckCSV_clicked() on_m_pushButtonDebugReadCmd_clicked()
on_m_pushButtonDebugReset_clicked() on_m_pushButtonDebugStop_clicked()
on_m_pushButtonDebugRefreshPMD_clicked() on_m_pushButtonDebugSyncRTC_clicked()
)SLOTS";

namespace {

// Counts the text look-ups that the form makes in its translation context.
class CountingTranslator : public QTranslator
{
public:
    // Keeps the pointer itself, not a copy of the text, so the context string has to live as long
    // as the translator. The string literal passed by initTestCase lives for the whole program.
    explicit CountingTranslator(const char* context) : m_context(context) {}
    // A QTranslator into which no file was loaded reports itself as empty. This one has no file
    // either, but it must count as a translator with content when it is installed, so the answer
    // is fixed to false.
    bool isEmpty() const override { return false; }
    // Qt asks the installed translators for each text that goes through its translation call.
    // Returning a null string means "not known here", so Qt falls back to the source text and the
    // form shows the same words as without this translator. The counting is a side effect of being
    // asked.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // Compares the characters, not the pointers, since the caller's context string is a
        // different array. Look-ups made under another context while the form is being built pass
        // through uncounted, so the total belongs to the form's own texts.
        if (qstrcmp(context, m_context) == 0) {
            ++m_count;
            m_sources.append(QString::fromUtf8(source));
        }
        return QString();
    }
    // Mutable because translate is const in QTranslator and an override has to keep that, yet must
    // still record the call.
    mutable int m_count = 0;
    // Repeated sources are kept, one entry per look-up, so the list is as long as m_count. texts()
    // relies on this when it expects "Enter" to occur three times.
    mutable QStringList m_sources;

private:
    // Not owned; see the constructor for how long it must stay valid.
    const char* m_context;
};

// Splits "a b=c d="e f"" into tokens, keeping quoted values whole (quotes removed).
QStringList Tokens(const QString& line)
{
    // Works through the line one character at a time with a single flag for "inside quotes".
    // Traced on: text="No Prompt" checked=false. The blank between No and Prompt is met with the
    // flag set and stays in the token, the blank after the closing quote ends it, and the result
    // is the two tokens text=No Prompt and checked=false.
    QStringList out;
    QString cur;
    bool quoted = false;
    for (QChar ch : line) {
        // A quote switches the flag and is dropped wherever it stands, also in the middle of a
        // token as in title="Users". There is no escape for it, so a value in the table cannot
        // itself contain a quote.
        if (ch == QLatin1Char('"')) {
            quoted = !quoted;
            continue;
        }
        if (ch == QLatin1Char(' ') && !quoted) {
            // Several blanks in a row leave cur empty and add nothing, so the columns of the table
            // may be spaced freely without shifting the token positions that pageTable relies on.
            if (!cur.isEmpty())
                out << cur;
            cur.clear();
            continue;
        }
        cur += ch;
    }
    // The last token has no blank after it and is added here. A token such as text="" is already
    // the non-empty text= in cur. The second test matters for a bare pair of quotes at the end of
    // the line, which leaves cur empty but still stands for an empty token.
    if (!cur.isEmpty() || line.endsWith(QLatin1String("\"\"")))
        out << cur;
    return out;
}

// Turns the enum value into its key through Qt's meta-object data, so Fixed comes out as "Fixed"
// just as the table spells it. A value without a key gives an empty string, which then differs
// from what the table expects.
QString PolicyName(QSizePolicy::Policy p)
{
    return QString::fromLatin1(QMetaEnum::fromType<QSizePolicy::Policy>().valueToKey(p));
}

// Formats a property value the way the table writes it.
QString Format(const QMetaProperty& mp, const QVariant& v, const QString& expected)
{
    // Enums are handled before the switch on the type, because read as plain values they would
    // come out as numbers and not as the keys the table uses. Flags may combine several keys,
    // joined with a bar as in AlignLeading|AlignVCenter. Where two keys share one value, as
    // AlignLeft and AlignLeading do, the table has to use the spelling that Qt returns.
    if (mp.isEnumType()) {
        const QMetaEnum me = mp.enumerator();
        return QString::fromLatin1(me.isFlag() ? me.valueToKeys(v.toInt()) : QByteArray(me.valueToKey(v.toInt())));
    }
    switch (v.metaType().id()) {
    case QMetaType::QSize:
        return QStringLiteral("%1x%2").arg(v.toSize().width()).arg(v.toSize().height());
    case QMetaType::QSizePolicy: {
        const QSizePolicy sp = v.value<QSizePolicy>();
        QString s = PolicyName(sp.horizontalPolicy()) + QLatin1Char('/') + PolicyName(sp.verticalPolicy());
        // The stretch part is written when at least one of the two numbers is not zero. Stretch 64
        // and 0 gives Fixed/Fixed/64/0, while 0 and 0 gives plain Fixed/Fixed. A table line
        // without stretch numbers therefore demands that both are zero; it does not leave them
        // open.
        if (sp.horizontalStretch() || sp.verticalStretch())
            s += QStringLiteral("/%1/%2").arg(sp.horizontalStretch()).arg(sp.verticalStretch());
        return s;
    }
    case QMetaType::QFont: {
        // "family/points/bold|normal"; an empty part of the expectation is not checked.
        const QFont f = v.value<QFont>();
        // The expectation is needed here because a font can be given in part. With /12/normal the
        // parts are an empty family, 12 and normal, so the family found is blanked and the joined
        // result reads /12/normal on whatever machine the test runs. "Courier New//normal" leaves
        // the point size open in the same way.
        const QStringList want = expected.split(QLatin1Char('/'));
        QStringList got { f.family(), QString::number(f.pointSize()), f.bold() ? QStringLiteral("bold") : QStringLiteral("normal") };
        // If the expectation has fewer than three parts, the remaining parts of the real font are
        // kept. The joined text is then longer than the expected one and the comparison fails, so
        // a shortened entry in the table is noticed.
        for (int i = 0; i < got.size() && i < want.size(); ++i)
            if (want[i].isEmpty())
                got[i].clear();
        return got.join(QLatin1Char('/'));
    }
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
        // The default number format uses up to six significant digits and drops trailing zeros, so
        // the range limits read -100 and 99.99 and a single step reads 0.01, as they are written
        // in the table.
        return QString::number(v.toDouble());
    case QMetaType::QDate:
        // The ISO form does not depend on the locale, so the start date reads 2000-01-01 on each
        // machine, whatever display format the widget itself has.
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QKeySequence:
        // The portable form keeps key names in English whatever the language of the desktop, which
        // is what lets the table say shortcut="Enter".
        return v.value<QKeySequence>().toString(QKeySequence::PortableText);
    default:
        // Strings come through unchanged and whole numbers as decimal text, which covers
        // properties such as text, toolTip, maxLength and maximum.
        return v.toString();
    }
}

// Two QImage objects with equal pixels but different storage formats do not compare equal. Both
// sides of the icon check pass through here, so that the comparison is about the pixels alone.
QImage Normalized(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Holds one bare form that initTestCase builds once and several tests share. That form sits in a
// plain QMainWindow, so its widgets behave as the designer file sets them, with none of the
// application's logic behind them. The tests that need that logic, namely focusChain, mainWindow
// and tabKey, each build a MainWindow of their own and leave the shared form alone. Tests run in
// the order they are declared, so whatever one changes in the shared form is seen by those after
// it.
class TestFormPages : public QObject
{
    Q_OBJECT

private:
    // Owned by this class and deleted in cleanupTestCase. It is the parent of the form's widgets,
    // so the pointers inside m_ui are valid exactly as long as this window is.
    QMainWindow* m_root = nullptr;
    // Filled by setupUi. It holds plain pointers to widgets that belong to m_root's object tree
    // and frees none of them.
    Ui_MainWindow m_ui;
    // Copied from the counting translator in initTestCase, since the translator itself is gone by
    // the time texts() compares the number with the designer file.
    int m_lookups = 0;
    QStringList m_lookupSources;

    // Looks an object up by its name and, when a type is given, by its class as well. A null
    // result covers both "no such name" and "other class". CheckPlace uses this to tell a tab
    // widget from a layout, and callers that need the object verify the pointer first. Without a
    // type argument it finds whatever object carries the name.
    template <typename T = QObject>
    T* Find(const QString& name) const
    {
        // findChild searches below the window and does not consider the window itself, so the root
        // needs its own test. If the root has the name but not the wanted class, the cast gives
        // null.
        if (m_root->objectName() == name)
            return qobject_cast<T*>(m_root);
        return m_root->findChild<T*>(name);
    }

    // The objects the form names: widgets, layouts, actions and menus, without unnamed ones
    // and without the toolkit's own inner objects ("qt_" and "_" names, the scroll buttons of
    // tab bars).
    static QList<QObject*> NamedObjects(QObject* top)
    {
        QList<QObject*> out;
        if (!top->objectName().isEmpty())
            out << top;
        // The search goes through all levels, so objects nested in group boxes, tab pages and
        // inner layouts are found too. A named object below an unnamed or skipped one still
        // counts, as the filter looks at one object at a time and does not cut off the branch.
        for (QObject* o : top->findChildren<QObject*>()) {
            const QString n = o->objectName();
            if (n.isEmpty() || n.startsWith(QLatin1String("qt_")) || n.startsWith(QLatin1Char('_'))
                || qobject_cast<QTabBar*>(o->parent()))
                continue;
            out << o;
        }
        return out;
    }

    // Counts the spacers that are direct items of this layout and does not go down into nested
    // layouts. NamedObjects delivers the nested ones as objects of their own, so adding up the
    // results over its list counts a spacer once.
    static int SpacerCount(QLayout* layout)
    {
        int n = 0;
        for (int i = 0; i < layout->count(); ++i)
            if (layout->itemAt(i)->spacerItem())
                ++n;
        return n;
    }

    // Checks where an object sits, according to one of the place forms described above the table.
    // The form is chosen by the separator and, for '#', by the class of the host. A failed check
    // macro leaves this helper and not the calling test function; the failure is recorded and
    // pageTable goes on to the properties of the same line.
    void CheckPlace(QObject* obj, const QString& place)
    {
        const QString name = obj->objectName();
        // Both searches give -1 when the sign is missing. A place such as m_tabTemplate has
        // neither sign, gridLayout_34@0,1 has the first and m_tabWidget#4 has the second.
        const int at = place.indexOf(QLatin1Char('@'));
        const int hash = place.indexOf(QLatin1Char('#'));
        if (at < 0 && hash < 0) {
            // The own layout of a widget: margins 11 on every side.
            auto* owner = Find<QWidget>(place);
            QVERIFY2(owner, qPrintable(place));
            QCOMPARE(owner->layout(), obj);
            // The cast is sound because the line before has shown that obj is the very layout the
            // owner reports.
            QCOMPARE(static_cast<QLayout*>(obj)->contentsMargins(), QMargins(11, 11, 11, 11));
            return;
        }
        // The part before the separator names the host: gridLayout_34@0,1 gives gridLayout_34, and
        // horizontalLayout_7#2 gives horizontalLayout_7.
        const QString host = place.left(at >= 0 ? at : hash);
        // The '#' form is shared by tab pages and by items of a box layout. The host is looked for
        // as a tab widget first; if the name belongs to something else, the pointer is null and
        // the code goes on to treat the host as a layout.
        if (auto* tabs = Find<QTabWidget>(host)) {
            auto* page = qobject_cast<QWidget*>(obj);
            QVERIFY(page);
            // indexOf gives -1 for a widget that is not one of the pages, which can equal no index
            // in the table. For m_tabWidget#4 the expected number is the text after the sign, 4.
            QCOMPARE(tabs->indexOf(page), place.mid(hash + 1).toInt());
            return;
        }
        auto* layout = Find<QLayout>(host);
        QVERIFY2(layout, qPrintable(host));
        int index = -1;
        // Widgets and nested layouts are looked up differently. A widget has to be found through
        // the layout item that wraps it, while a nested layout is itself an item of the outer one.
        if (auto* w = qobject_cast<QWidget*>(obj)) {
            index = layout->indexOf(w);
            // Created with the widget that carries the layout as parent.
            QCOMPARE(w->parentWidget(), layout->parentWidget());
        } else {
            auto* nested = qobject_cast<QLayout*>(obj);
            QVERIFY(nested);
            index = layout->indexOf(static_cast<QLayoutItem*>(nested));
            // Nested layouts have no margin of their own, in contrast to the 11 on each side that
            // the own layout of a widget must have. Otherwise the margins would add up with the
            // depth of nesting.
            QCOMPARE(nested->contentsMargins(), QMargins(0, 0, 0, 0));
        }
        // The index is -1 when the object is not a direct item of this layout, including when it
        // sits one level deeper. The message names both, for example "label_34 not in
        // gridLayout_79".
        QVERIFY2(index >= 0, qPrintable(name + QLatin1String(" not in ") + host));
        // For a box layout the position in the row is the whole place, so nothing is left to
        // check. A '@' place goes on to the grid part below and fails there if the host is not a
        // grid.
        if (hash >= 0) {
            QCOMPARE(index, place.mid(hash + 1).toInt());
            return;
        }
        auto* grid = qobject_cast<QGridLayout*>(layout);
        QVERIFY(grid);
        int r, c, rs, cs;
        grid->getItemPosition(index, &r, &c, &rs, &cs);
        // Takes the numbers after the '@': row, column and, if given, row span and column span.
        // Row and column have to be present, since they are read by index without a default.
        const QStringList want = place.mid(at + 1).split(QLatin1Char(','));
        // Spans left out in the table count as 1, so 0,1 is compared as 0,1,1,1 and
        // gridLayout_34@1,0,1,8 as 1,0,1,8. An object that spans more cells than its line says is
        // therefore reported, even though the line does not mention spans.
        QCOMPARE(QStringLiteral("%1,%2,%3,%4").arg(r).arg(c).arg(rs).arg(cs),
                 QStringLiteral("%1,%2,%3,%4").arg(want[0], want[1], want.value(2, QStringLiteral("1")),
                                                    want.value(3, QStringLiteral("1"))));
    }

    // Spacers are no QObjects and have no name, so they cannot be found like the other lines of
    // the table. The cell is their address: the grid is found by name and the item is taken from
    // the given row and column.
    void CheckSpacer(const QString& place, const QString& size, const QString& policy)
    {
        const int at = place.indexOf(QLatin1Char('@'));
        auto* grid = Find<QGridLayout>(place.left(at));
        QVERIFY2(grid, qPrintable(place));
        const QStringList cell = place.mid(at + 1).split(QLatin1Char(','));
        // Gives the item that covers the cell, or null for an empty cell. The next check also
        // refuses a cell that holds a widget or a layout in place of a spacer.
        QLayoutItem* item = grid->itemAtPosition(cell[0].toInt(), cell[1].toInt());
        QVERIFY2(item && item->spacerItem(), qPrintable(place));
        // The item does not know its own spans; the grid gives them by item index, so the index is
        // looked up first.
        const int index = grid->indexOf(item);
        int r, c, rs, cs;
        grid->getItemPosition(index, &r, &c, &rs, &cs);
        // The spans default to 1 as in CheckPlace. In gridLayout_15@0,3,24,1 the list after the
        // '@' has four parts, so 24 rows and 1 column are expected; in gridLayout_34@0,0 it has
        // two, so 1 and 1 are.
        QCOMPARE(rs, cell.value(2, QStringLiteral("1")).toInt());
        QCOMPARE(cs, cell.value(3, QStringLiteral("1")).toInt());
        QSpacerItem* sp = item->spacerItem();
        // The size hint of a spacer is the size it was created with. It is brought into the WxH
        // form of the table, for example 404x20.
        QCOMPARE(QStringLiteral("%1x%2").arg(sp->sizeHint().width()).arg(sp->sizeHint().height()), size);
        QCOMPARE(PolicyName(sp->sizePolicy().horizontalPolicy()) + QLatin1Char('/')
                     + PolicyName(sp->sizePolicy().verticalPolicy()),
                 policy);
    }

    // Checks one key=value pair of a line. Two keys, tab and icon, are not read as plain
    // properties and are handled first; the others go through Qt's property system, so a new key
    // in the table works without new code here as long as Format knows its type.
    void CheckProperty(QObject* obj, const QString& key, const QString& value)
    {
        // The title of a page is kept by the tab widget and is not a property of the page, so it
        // has to be asked for by the index of the page.
        if (key == QLatin1String("tab")) {
            auto* page = qobject_cast<QWidget*>(obj);
            QTabWidget* tabs = nullptr;
            // The direct parent of a page is an inner container of the tab widget, hence the
            // climb. It ends at the nearest tab widget, so m_tabActive reaches
            // m_tabWidgetCalibration and not the outer m_tabWidget in which that one is nested.
            for (QWidget* p = page->parentWidget(); p && !tabs; p = p->parentWidget())
                tabs = qobject_cast<QTabWidget*>(p);
            QVERIFY(tabs);
            QCOMPARE(tabs->tabText(tabs->indexOf(page)), value);
            return;
        }
        if (key == QLatin1String("icon")) {
            auto* b = qobject_cast<QAbstractButton*>(obj);
            // The expected picture is read from the program's resources. If the file name in the
            // table is wrong, the image is null and the next line names it, before it could be
            // mistaken for a wrong icon on the button.
            const QImage want(QStringLiteral(":/Pictures/") + value);
            QVERIFY2(!want.isNull(), qPrintable(value));
            QVERIFY(!b->icon().isNull());
            // The icon is asked for at the picture's own size, so no scaling comes in. The
            // expected image is sent through a pixmap as well, so both sides have made the same
            // conversion before the pixels are compared.
            QCOMPARE(Normalized(b->icon().pixmap(want.size()).toImage()),
                     Normalized(QPixmap::fromImage(want).toImage()));
            return;
        }
        // Finds properties declared in the class and in its base classes, such as maxLength in a
        // line edit and sizePolicy in any widget. An unknown key gives -1 and fails with
        // "object.key", so a typing error in the table is not passed over in silence.
        const int pi = obj->metaObject()->indexOfProperty(key.toLatin1().constData());
        QVERIFY2(pi >= 0, qPrintable(obj->objectName() + QLatin1Char('.') + key));
        const QMetaProperty mp = obj->metaObject()->property(pi);
        // Both sides are text, so a failure shows the value in the notation of the table. The
        // expected value is also handed to Format, which needs it to leave out the font parts that
        // the table does not state.
        QCOMPARE(Format(mp, mp.read(obj), value), value);
    }

private slots:
    // Qt Test runs this once before the first test. The translator is installed just around
    // setupUi, so the numbers stand for the building of the form and nothing else. It is a local
    // object, so it is taken out again before it ends, and its results are copied into the class
    // for texts().
    void initTestCase()
    {
        CountingTranslator counter("MainWindow");
        QCoreApplication::installTranslator(&counter);
        // A plain QMainWindow has none of the application's on_..._clicked slots. Clicks in the
        // later tests therefore show what the widgets do by themselves, without any reaction of
        // the application.
        m_root = new QMainWindow;
        m_ui.setupUi(m_root);
        QCoreApplication::removeTranslator(&counter);
        m_lookups = counter.m_count;
        m_lookupSources = counter.m_sources;
    }

    // Deleting the window deletes the widgets below it. Nothing may use m_ui after this.
    void cleanupTestCase() { delete m_root; }

    // Qt Test calls this before pageTable and then runs pageTable once for each row added here.
    // One line of the table becomes one row, so a wrong object fails by name and the remaining
    // lines are still checked.
    void pageTable_data()
    {
        QTest::addColumn<QString>("line");
        // Numbers the spacers, because they share the word "spacer" in the first column and the
        // rows need different names. The first one becomes "spacer 1 gridLayout_34@0,0"; the place
        // in the name leads back to the line of the table.
        int spacer = 0;
        for (const QString& raw : QString::fromUtf8(kPageTable).split(QLatin1Char('\n'))) {
            const QString line = raw.trimmed();
            // Blank lines separate the pages in the table, and the raw string begins and ends with
            // a line break. None of these may become a row, as pageTable demands three tokens.
            if (line.isEmpty())
                continue;
            const QString name = line.section(QLatin1Char(' '), 0, 0);
            const QString tag = name == QLatin1String("spacer")
                ? QStringLiteral("spacer %1 %2").arg(++spacer).arg(line.section(QLatin1Char(' '), 2, 2))
                : name;
            QTest::newRow(qPrintable(tag)) << line;
        }
    }

    // Runs for one line of the table: finds the object, compares its class, then its place, its
    // spacing if it is a layout, and lastly each property that the line gives. Spacer lines take a
    // separate way, as they have no object to find.
    void pageTable()
    {
        QFETCH(QString, line);
        const QStringList tok = Tokens(line);
        // Name, class and place are required; the properties are optional. The code below reads
        // the first three tokens without further tests.
        QVERIFY(tok.size() >= 3);
        if (tok[0] == QLatin1String("spacer")) {
            QString size, policy;
            // The two values may stand in either order. The numbers 5 and 7 are the lengths of
            // "size=" and "policy=". If one is missing, its string stays empty and CheckSpacer
            // fails on the comparison.
            for (const QString& t : tok.mid(3)) {
                if (t.startsWith(QLatin1String("size=")))
                    size = t.mid(5);
                else if (t.startsWith(QLatin1String("policy=")))
                    policy = t.mid(7);
            }
            CheckSpacer(tok[2], size, policy);
            return;
        }
        QObject* obj = Find(tok[0]);
        QVERIFY2(obj, qPrintable(tok[0]));
        // The names must match exactly. A widget of a derived class fails here, although it would
        // pass a cast, so replacing a standard widget by a class of one's own needs a change in
        // the table.
        QCOMPARE(QString::fromLatin1(obj->metaObject()->className()), tok[1]);
        CheckPlace(obj, tok[2]);
        // The form uses a spacing of 6 throughout, so it is checked in code for the layouts of the
        // table and not written into each line. A grid has two separate spacings, so both
        // directions are read; a box layout has one.
        if (auto* layout = qobject_cast<QLayout*>(obj)) {
            if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
                QCOMPARE(grid->horizontalSpacing(), 6);
                QCOMPARE(grid->verticalSpacing(), 6);
            } else {
                QCOMPARE(layout->spacing(), 6);
            }
        }
        for (const QString& t : tok.mid(3)) {
            // The first equals sign separates key and value, so a value may contain further ones.
            // Tokens has removed the quotes, so text="No Prompt" arrives as text=No Prompt. A
            // position of 0 would mean an empty key and is refused too.
            const int eq = t.indexOf(QLatin1Char('='));
            QVERIFY2(eq > 0, qPrintable(t));
            CheckProperty(obj, t.left(eq), t.mid(eq + 1));
        }
    }

    // Five bands of six: button N over caption N over a spacer, N = 6k + c + 1.
    void templateGrid()
    {
        auto* grid = Find<QGridLayout>(QStringLiteral("gridLayout_29"));
        QVERIFY(grid);
        // Three rows for each of the five bands make 15, and 5 x 6 cells with three items each
        // make 90. With the total fixed, an extra item in the grid fails here even if it lies
        // outside the cells visited by the loops.
        QCOMPARE(grid->rowCount(), 15);
        QCOMPARE(grid->columnCount(), 6);
        QCOMPARE(grid->count(), 90);
        for (int k = 0; k < 5; ++k) {
            for (int c = 0; c < 6; ++c) {
                // For example k = 2 and c = 3 give button 16, which sits in row 6 with its caption
                // in row 7 and its spacer in row 8, all in column 3.
                const int n = 6 * k + c + 1;
                auto* b = qobject_cast<QPushButton*>(grid->itemAtPosition(3 * k, c)->widget());
                QVERIFY(b);
                QCOMPARE(b->objectName(), QStringLiteral("m_pushButtonTemplate_%1").arg(n));
                QCOMPARE(b->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
                QCOMPARE(b->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
                QCOMPARE(b->minimumSize(), QSize(100, 100));
                QCOMPARE(b->maximumSize(), QSize(100, 100));
                QCOMPARE(b->iconSize(), QSize(128, 128));
                // Each button can stay down, and starts up. buttonsAndRanges depends on this when
                // it clicks two of them and expects both to be down.
                QVERIFY(b->isCheckable());
                QVERIFY(!b->isChecked());
                // In the bare form a button has no text, picture or tool tip; only the caption
                // below it holds a placeholder of three dots.
                QVERIFY(b->text().isEmpty());
                QVERIFY(b->icon().isNull());
                QVERIFY(b->toolTip().isEmpty());
                QCOMPARE(b->parentWidget(), m_ui.m_tabTemplate);

                auto* l = qobject_cast<QLabel*>(grid->itemAtPosition(3 * k + 1, c)->widget());
                QVERIFY(l);
                QCOMPARE(l->objectName(), QStringLiteral("m_labelTemplateButton_%1").arg(n));
                // QWIDGETSIZE_MAX is Qt's value for "no limit", so the caption is held to the
                // width of its button but may grow in height.
                QCOMPARE(l->maximumSize(), QSize(100, QWIDGETSIZE_MAX));
                QCOMPARE(l->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
                QCOMPARE(l->text(), QStringLiteral("..."));

                QSpacerItem* sp = grid->itemAtPosition(3 * k + 2, c)->spacerItem();
                QVERIFY(sp);
                QCOMPARE(sp->sizeHint(), QSize(20, 13));
                QCOMPARE(sp->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
                QCOMPARE(sp->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
            }
        }
    }

    // Part of the window's whole form: every named object by class, and the spacers.
    void counts()
    {
        QHash<QString, int> byClass;
        int named = 0;
        for (QObject* o : NamedObjects(m_root)) {
            // NamedObjects puts the window itself first when it has a name. It is left out, as the
            // numbers below are about the contents of the form.
            if (o == m_root)
                continue;
            // Counts by the exact class, not by inheritance. That is why QFrame is expected once
            // although labels and other widgets derive from it, and why QWidget stands for the
            // plain containers.
            ++byClass[QString::fromLatin1(o->metaObject()->className())];
            ++named;
        }
        // These numbers add up to the 683 checked further down. Adding a widget to the form means
        // raising the number of its class and the sum together, and a class new to the form needs
        // an entry of its own.
        const QHash<QString, int> expected {
            { QStringLiteral("QLabel"), 142 }, { QStringLiteral("QPushButton"), 111 },
            { QStringLiteral("QCheckBox"), 68 }, { QStringLiteral("QGridLayout"), 67 },
            { QStringLiteral("QAction"), 62 }, { QStringLiteral("QLineEdit"), 53 },
            { QStringLiteral("QDateTimeEdit"), 33 }, { QStringLiteral("QWidget"), 19 },
            { QStringLiteral("QHBoxLayout"), 19 }, { QStringLiteral("QDoubleSpinBox"), 17 },
            { QStringLiteral("QGroupBox"), 15 }, { QStringLiteral("QSlider"), 12 },
            { QStringLiteral("QSpinBox"), 11 }, { QStringLiteral("QRadioButton"), 9 },
            { QStringLiteral("QDateEdit"), 8 }, { QStringLiteral("QTableWidget"), 7 },
            { QStringLiteral("QComboBox"), 5 }, { QStringLiteral("QMenu"), 5 },
            { QStringLiteral("QListWidget"), 4 }, { QStringLiteral("QTabWidget"), 3 },
            { QStringLiteral("QCustomPlot"), 3 }, { QStringLiteral("QPlainTextEdit"), 2 },
            { QStringLiteral("QWebEngineView"), 1 }, { QStringLiteral("QFrame"), 1 },
            { QStringLiteral("QProgressBar"), 1 }, { QStringLiteral("QMenuBar"), 1 },
            { QStringLiteral("QToolBar"), 1 }, { QStringLiteral("QStatusBar"), 1 },
            { QStringLiteral("QDockWidget"), 1 }, { QStringLiteral("QTreeWidget"), 1 },
        };
        // Differences are gathered before the test fails, so one run shows every class that is off
        // and not just the first.
        QStringList diff;
        // A class that is missing from the form altogether reads as 0 here, so it is reported as,
        // for example, "QFrame: 0 (want 1)".
        for (auto it = expected.begin(); it != expected.end(); ++it)
            if (byClass.value(it.key()) != it.value())
                diff << QStringLiteral("%1: %2 (want %3)").arg(it.key()).arg(byClass.value(it.key())).arg(it.value());
        // The loop above sees the expected classes alone. This one goes the other way and reports
        // classes that occur in the form without being expected.
        for (auto it = byClass.begin(); it != byClass.end(); ++it)
            if (!expected.contains(it.key()))
                diff << QStringLiteral("%1: %2 (want 0)").arg(it.key()).arg(it.value());
        QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1String(", "))));
        QCOMPARE(named, 683);
        // Spacers are not objects and so are not part of the 683; they are reached through the
        // layouts. Thirty of the 55 are those under the template buttons, which templateGrid
        // checks one by one.
        int spacers = 0;
        for (QObject* o : NamedObjects(m_root))
            if (auto* layout = qobject_cast<QLayout*>(o))
                spacers += SpacerCount(layout);
        QCOMPARE(spacers, 55);
    }

    // The text pass: 504 texts, of which 448 are looked up in the context "MainWindow" and 56
    // are set empty without a look-up.
    void texts()
    {
        QCOMPARE(m_lookups, 448);
        // These are the shortcuts of the three small buttons on the Template page: enable, disable
        // and edit. They are looked up like other texts, and the same three turn up below as
        // button.shortcut.
        QCOMPARE(m_lookupSources.count(QStringLiteral("Enter")), 3);
        QVERIFY(m_lookupSources.contains(QStringLiteral("Re-enter passworrd:")));
        // A style sheet is not a text for the reader. If it went through the translation call, a
        // translator would be offered it and could break the colour.
        QVERIFY(!m_lookupSources.contains(QStringLiteral("color: rgb(200, 0, 0);")));

        // The second half of the test reads the designer file itself, so that the built form is
        // measured against its source and not against numbers alone. The file is found relative to
        // the test data and needs no fixed folder.
        QFile file(QFINDTESTDATA("../../mainwindow/widgets/mainwindow.ui"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList owners;   // class of each open widget/action/column element
        // Name of the property or attribute that is open at the moment, or empty between them. A
        // string element outside any property is thereby ignored.
        QString property;
        QHash<QString, int> kinds;
        int total = 0;
        int empty = 0;
        // The reader delivers the file as a flow of start and end elements. owners works as a
        // stack: a widget, action or column is put on when it opens and taken off when it closes,
        // so the last entry is the one that a string belongs to. Layout elements are not put on
        // the stack.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const QStringView tag = xml.name();
                if (tag == QLatin1String("widget"))
                    owners << xml.attributes().value(QLatin1String("class")).toString();
                else if (tag == QLatin1String("action") || tag == QLatin1String("column"))
                    owners << tag.toString();
                else if (tag == QLatin1String("property") || tag == QLatin1String("attribute"))
                    property = xml.attributes().value(QLatin1String("name")).toString();
                else if (tag == QLatin1String("string") && !property.isEmpty() && !owners.isEmpty()
                         && xml.attributes().value(QLatin1String("notr")) != QLatin1String("true")) {
                    // The owner is copied before the text is read, since reading moves the reader
                    // on to the end of the string element. For the same reason tag, which is a
                    // mere view into the reader, is not used after this point.
                    const QString owner = owners.last();
                    const QString value = xml.readElementText();
                    ++total;
                    if (value.isEmpty())
                        ++empty;
                    // Each string is counted under "owner.property", for example QLabel.text. The
                    // tests that follow join some owners into groups, so that the expected numbers
                    // can be compared with the numbers of widgets.
                    QString kind = owner + QLatin1Char('.') + property;
                    // The tool tip test comes first, so the tool tip of a button counts as
                    // widget.toolTip and not as button.toolTip. Actions are kept apart and stay
                    // under action.toolTip.
                    if (property == QLatin1String("toolTip") && owner != QLatin1String("action"))
                        kind = QStringLiteral("widget.toolTip");
                    else if (owner == QLatin1String("QPushButton") || owner == QLatin1String("QCheckBox")
                        || owner == QLatin1String("QRadioButton"))
                        kind = QLatin1String("button.") + property;
                    else if (owner == QLatin1String("QDateEdit") || owner == QLatin1String("QDateTimeEdit"))
                        kind = QLatin1String("date.") + property;
                    else if (property == QLatin1String("title") && !QStringList { QStringLiteral("QGroupBox"), QStringLiteral("QMenu") }.contains(owner))
                        kind = QStringLiteral("tab.title");
                    // An unforeseen combination simply makes a new key. It is not reported by
                    // name, but the sum of the numbers below then no longer reaches the total of
                    // 504.
                    ++kinds[kind];
                    // The string has been dealt with, so the property is closed here. The later
                    // end element clears it once more, which does no harm.
                    property.clear();
                }
            } else if (xml.isEndElement()) {
                // The end of a string element does not arrive here, because readElementText has
                // already gone past it. Taking off the stack must cover the same three element
                // names as putting on, or the owners would drift.
                const QStringView tag = xml.name();
                if (tag == QLatin1String("widget") || tag == QLatin1String("action") || tag == QLatin1String("column"))
                    owners.removeLast();
                else if (tag == QLatin1String("property") || tag == QLatin1String("attribute"))
                    property.clear();
            }
        }
        // The loop ends at the end of the file and also at an XML error. Without this check a
        // damaged file would show up as puzzling wrong counts.
        QVERIFY(!xml.hasError());
        QCOMPARE(total, 504);
        QCOMPARE(empty, 56);
        // Ties the two halves together: 504 strings less 56 empty ones leave 448, which must be
        // the number of look-ups seen while the form was built. If the designer file was changed
        // and the form not rebuilt from it, this is where it can show.
        QCOMPARE(total - empty, m_lookups);
        // The numbers from here on add up to 504, so no string is left without a group. Several
        // agree with counts(): 188 button texts are 111 push buttons, 68 check boxes and 9 radio
        // buttons, and the 41 display formats are 33 date-time edits and 8 date edits.
        QCOMPARE(kinds.value(QStringLiteral("button.text")), 188);
        // Two fewer than the 142 labels in counts(), so a label need not have a text in the
        // designer file that can be translated.
        QCOMPARE(kinds.value(QStringLiteral("QLabel.text")), 140);
        QCOMPARE(kinds.value(QStringLiteral("action.text")), 62);
        QCOMPARE(kinds.value(QStringLiteral("date.displayFormat")), 41);
        QCOMPARE(kinds.value(QStringLiteral("tab.title")), 17);
        QCOMPARE(kinds.value(QStringLiteral("QGroupBox.title")), 15);
        QCOMPARE(kinds.value(QStringLiteral("widget.toolTip")), 12);
        QCOMPARE(kinds.value(QStringLiteral("action.toolTip")), 10);
        QCOMPARE(kinds.value(QStringLiteral("QMenu.title")), 5);
        QCOMPARE(kinds.value(QStringLiteral("action.shortcut")), 4);
        QCOMPARE(kinds.value(QStringLiteral("QLineEdit.text")), 3);
        QCOMPARE(kinds.value(QStringLiteral("button.shortcut")), 3);
        QCOMPARE(kinds.value(QStringLiteral("QMainWindow.windowTitle")) + kinds.value(QStringLiteral("QDockWidget.windowTitle")), 2);
        QCOMPARE(kinds.value(QStringLiteral("column.text")), 2);
    }

    // One chain of 341 widgets: in the designer file, and in the built window.
    void focusChain()
    {
        // Begins as 341 null strings. Positions are filled in whatever order the lines come, and a
        // slot still null at the end shows a gap.
        QStringList expected(341);
        int pos = 0;
        // A line that starts with a number sets the position; a line that starts with a blank
        // carries on from where the previous one stopped. The lines need not be sorted: the table
        // gives 338-341 before 237 and has 25 after 251.
        for (const QString& line : QString::fromLatin1(kFocusChain).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!line.startsWith(QLatin1Char(' '))) {
                // Just the first number is read, so 70-82 sets the position to 70. The second
                // number is for the reader of the table; if the names in the line are too many or
                // too few, the checks on overlap and gaps find it.
                pos = words.takeFirst().section(QLatin1Char('-'), 0, 0).toInt();
            }
            for (const QString& w : words) {
                // Refuses a position outside 1 to 341 and one that already has a name, so two
                // lines whose ranges overlap are caught at the first name that collides.
                QVERIFY2(pos >= 1 && pos <= 341 && expected[pos - 1].isEmpty(), qPrintable(w));
                // Positions count from 1 and the list from 0. With pos = 70 the name goes to index
                // 69 and pos becomes 71 for the next word.
                expected[pos++ - 1] = w;
            }
        }
        // The check above keeps a position from being used twice, this one from being left out,
        // and the set in the next line keeps a name from appearing at two positions. Together they
        // make the table a true order of 341 different widgets.
        QVERIFY(!expected.contains(QString()));
        QCOMPARE(QSet<QString>(expected.begin(), expected.end()).size(), 341);
        QCOMPARE(expected.first(), QStringLiteral("m_lineEditUserAdminUserName"));
        QCOMPARE(expected.last(), QStringLiteral("m_pushButtonRefreshPMD"));

        // The designer file: 341 tab stops, which the form compiler turns into 340 calls.
        QFile file(QFINDTESTDATA("../../mainwindow/widgets/mainwindow.ui"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList stops;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("tabstop"))
                stops << xml.readElementText();
        // Compares names and order in one step. From here on expected stands for the designer file
        // as well, and the rest of the test asks whether the built window follows it.
        QCOMPARE(stops, expected);

        // The window: following the chain from the first widget meets the 341 in order, and
        // between two of them nothing that Tab could stop at except inner parts of the first
        // (a spin box's editor, a tab widget's bar).
        TestEnv::ResetSettings();
        // A real main window and not the shared form, because its constructor may move, remove or
        // reorder widgets after the form is built, and the chain has to survive that.
        MainWindow window;
        QList<QWidget*> widgets;
        for (const QString& name : expected) {
            auto* w = window.findChild<QWidget*>(name);
            QVERIFY2(w, qPrintable(name));
            // A widget that does not take focus by Tab would be passed over by the key, even if
            // its place in the chain were right. All 341 must therefore accept it.
            QVERIFY2(w->focusPolicy() & Qt::TabFocus, qPrintable(name));
            widgets << w;
        }
        // Looks at the 340 pairs of neighbours. For each pair it walks the chain from the first
        // widget to the second and judges whatever lies between them.
        for (int i = 0; i + 1 < widgets.size(); ++i) {
            // The focus chain is a ring, so the walk reaches the second widget sooner or later,
            // even when the order is wrong. In that case it comes past other widgets of the list,
            // and the check inside fails.
            for (QWidget* w = widgets[i]->nextInFocusChain(); w != widgets[i + 1]; w = w->nextInFocusChain()) {
                const bool passable = !(w->focusPolicy() & Qt::TabFocus) || widgets[i]->isAncestorOf(w);
                // The second condition is needed on its own: a listed widget that sits inside
                // another listed one, such as a field within a tab widget, would pass as an inner
                // part, yet must not come before its turn.
                QVERIFY2(passable && !widgets.contains(w),
                         qPrintable(QStringLiteral("%1 -> %2: %3 between").arg(expected[i], expected[i + 1], w->objectName())));
            }
        }
        // Left out: the web view, the plots, "Apply to all" and the production description.
        for (const char* name : { "m_widgetWebHome", "m_widgetGraph", "m_widgetGraphProd", "m_widgetGraphCal",
                                  "m_pushButtonReassessmentApplyToAll", "m_lineEditProdDescription",
                                  "m_checkBoxProdDescription" })
            QVERIFY2(!expected.contains(QLatin1String(name)) && window.findChild<QWidget*>(name), name);
    }

    // Faults built soundly: the point count stays within what a calibration file holds, and
    // the password fields never show their content.
    void safeInputs()
    {
        // The pointer comes from the shared form, so the limit seen here is the one set in the
        // designer file.
        QSpinBox* points = m_ui.m_spinBoxCalNbPoints;
        points->setValue(8);
        // The spin box pulls a value outside its range back to the nearest limit, so 8 becomes the
        // maximum of 7. The value is then put back to 0, the starting value given in the table.
        QCOMPARE(points->value(), 7);
        points->setValue(0);
        for (QLineEdit* e : { m_ui.m_lineEditUserAdminPassword, m_ui.m_lineEditUserAdminPassword2 }) {
            QCOMPARE(e->echoMode(), QLineEdit::Password);
            QVERIFY(e->text().isEmpty());
            e->setText(QStringLiteral("Secret12"));
            // text() gives the real content and displayText() what is painted. In password mode
            // the latter consists of mask characters, so the two must differ for a field that is
            // not empty.
            QVERIFY(e->displayText() != e->text());
            // Leaves the shared form empty again for the tests that follow.
            e->clear();
        }
    }

    // Exercises the shared form by clicks, values and key strokes. What is seen comes from the
    // widgets' own settings, as the plain window has no slots that react. Most steps put their
    // change back, since screenshots later shows the same form.
    void buttonsAndRanges()
    {
        // Temperature and Humidity exclude each other, so do 1st/AF/AL.
        m_ui.m_radioButtonCalHum->click();
        QVERIFY(!m_ui.m_radioButtonCalTemp->isChecked());
        // Checks the exclusion in the other direction and at the same time restores Temperature,
        // the choice the form starts with.
        m_ui.m_radioButtonCalTemp->click();
        QVERIFY(!m_ui.m_radioButtonCalHum->isChecked());
        m_ui.m_radioButtonCalReportAsFound->click();
        m_ui.m_radioButtonCalReportAsLeft->click();
        QVERIFY(!m_ui.m_radioButtonCalReportAsFound->isChecked());
        QVERIFY(!m_ui.m_radioButtonCalReportFirstCal->isChecked());
        // The User / Admin pairs are not exclusive: the main window keeps them complementary.
        m_ui.m_radioButtonUserAdminActiveYes->click();
        // With autoExclusive switched off the second click leaves the first button down, so both
        // are checked. This state is possible in the bare form; in the real window the
        // application's code has to prevent it.
        m_ui.m_radioButtonUserAdminActiveNo->click();
        QVERIFY(m_ui.m_radioButtonUserAdminActiveYes->isChecked());
        QVERIFY(m_ui.m_radioButtonUserAdminActiveNo->isChecked());
        // Works because the pair is not exclusive. In an exclusive group the checked button cannot
        // be released by itself, only by choosing another one.
        m_ui.m_radioButtonUserAdminActiveYes->setChecked(false);
        m_ui.m_radioButtonUserAdminActiveNo->setChecked(false);

        // Values beyond the range are not refused but set to the nearest limit: 400 becomes 365
        // and -1 becomes 0. The last step also leaves the field at its starting value.
        m_ui.m_spinBoxUserAdminPassDuration->setValue(400);
        QCOMPARE(m_ui.m_spinBoxUserAdminPassDuration->value(), 365);
        m_ui.m_spinBoxUserAdminPassDuration->setValue(-1);
        QCOMPARE(m_ui.m_spinBoxUserAdminPassDuration->value(), 0);
        m_ui.m_spinBoxCalOffsetTemp->setValue(150.0);
        // The range is not symmetrical: 150 is cut to 99.99, but -150 to -100. The comparison of
        // the doubles allows for rounding, so 99.99 need not be matched to the last bit.
        QCOMPARE(m_ui.m_spinBoxCalOffsetTemp->value(), 99.99);
        m_ui.m_spinBoxCalOffsetTemp->setValue(-150.0);
        QCOMPARE(m_ui.m_spinBoxCalOffsetTemp->value(), -100.0);
        m_ui.m_spinBoxCalOffsetTemp->setValue(0.0);

        // Typing more than the limit keeps the limit.
        QTest::keyClicks(m_ui.m_lineEditUserAdminUserName, QString(20, QLatin1Char('a')));
        // The key strokes go one by one through the widget's own input handling. The first 16
        // letters are taken and the last four are dropped, as maxLength is 16.
        QCOMPARE(m_ui.m_lineEditUserAdminUserName->text().size(), 16);
        m_ui.m_lineEditUserAdminUserName->clear();
        QTest::keyClicks(m_ui.m_lineEditUserAdminTimeOut, QStringLiteral("123456"));
        // Of six digits the first four stay, so a limit keeps the beginning of what was typed and
        // not the end.
        QCOMPARE(m_ui.m_lineEditUserAdminTimeOut->text(), QStringLiteral("1234"));
        m_ui.m_lineEditUserAdminTimeOut->clear();

        // Read-only fields ignore typing.
        QTest::keyClicks(m_ui.m_plainTextEditUserAdminAudit, QStringLiteral("x"));
        QVERIFY(m_ui.m_plainTextEditUserAdminAudit->toPlainText().isEmpty());
        QTest::keyClicks(m_ui.m_lineEditCalRtdRef, QStringLiteral("x"));
        QVERIFY(m_ui.m_lineEditCalRtdRef->text().isEmpty());
        // The counterpart to the two fields above: this one has readOnly=false in the table and
        // must take the typing. It also shows that the key strokes of this test do reach a field,
        // so the empty results before it mean something.
        QTest::keyClicks(m_ui.m_lineEditProdFirmwareFile, QStringLiteral("fw"));
        QCOMPARE(m_ui.m_lineEditProdFirmwareFile->text(), QStringLiteral("fw"));
        m_ui.m_lineEditProdFirmwareFile->clear();

        // A click on a template button toggles it alone.
        m_ui.m_pushButtonTemplate_3->click();
        m_ui.m_pushButtonTemplate_4->click();
        QVERIFY(m_ui.m_pushButtonTemplate_3->isChecked());
        QVERIFY(m_ui.m_pushButtonTemplate_4->isChecked());
        // A second click releases the buttons, so the shared form is left as templateGrid
        // describes it.
        m_ui.m_pushButtonTemplate_3->click();
        m_ui.m_pushButtonTemplate_4->click();
    }

    // What the main window does to the pages once the form is built, and its slots.
    void mainWindow()
    {
        TestEnv::ResetSettings();
        // Static because a message handler is a plain function pointer and its lambda can capture
        // nothing. A static local can be used inside it without a capture.
        static QStringList warnings;
        // The list outlives the function, so entries from an earlier run of this test have to be
        // removed.
        warnings.clear();
        // While the form is built, Qt connects slots named on_OBJECT_SIGNAL by itself and prints a
        // warning for one that fits no object or signal. Such a slot would simply stay silent in
        // use, so the warnings are collected and treated as errors. Other messages that come up
        // while the window is being built are not passed on.
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
            if (type != QtDebugMsg && msg.contains(QLatin1String("connectSlotsByName")))
                warnings << msg;
        });
        MainWindow window;
        // The old handler returns right after the window is built and before the first check. A
        // failing check leaves the function at once, and the handler must not stay behind for the
        // tests that follow.
        qInstallMessageHandler(previous);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));

        // Every slot that the pages connect by name exists with its arguments.
        const QMetaObject* mo = window.metaObject();
        // Split at blanks and line breaks alike, as the list has several slots on a line. This
        // works because no signature contains a blank; one with two arguments has to be written
        // without a space after the comma.
        const QStringList pageSlots = QString::fromLatin1(kPageSlots).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // Fixes the length of the list, so that a slot lost from the text above does not go
        // unnoticed.
        QCOMPARE(pageSlots.size(), 202);
        // Needed besides the warnings, since Qt goes by the slots that exist: a slot that is
        // missing altogether gives no warning. The signature is normalized because the look-up
        // compares text, and the message shows the slot that was not found.
        for (const QString& slot : pageSlots)
            QVERIFY2(mo->indexOfSlot(QMetaObject::normalizedSignature(slot.toLatin1().constData()).constData()) >= 0,
                     qPrintable(slot));

        // The window's own form, a different set of widgets from m_ui. Mixing the two would test
        // the wrong window.
        Ui_MainWindow* ui = window.Form();
        // The designer file has these pages at positions 6, 7 and 8. The main window takes them
        // out of the tab widget, which leaves them without an index, but the page objects stay
        // alive.
        for (QWidget* page : { ui->m_tabProduction, ui->m_tabCalibration, ui->m_tabDebug })
            QCOMPARE(ui->m_tabWidget->indexOf(page), -1);
        QTabWidget* cal = ui->m_tabWidgetCalibration;
        // The bare form has five pages here. With Chamber taken out four are left, and Merge moves
        // from index 4 to index 3, so code that goes by index has to count without Chamber.
        QCOMPARE(cal->count(), 4);
        QCOMPARE(cal->indexOf(ui->m_tabChamber), -1);
        QCOMPARE(cal->tabText(3), QStringLiteral("Merge"));
        QCOMPARE(cal->currentWidget(), ui->m_tabActive);
        // isHidden tells whether the widget was hidden on purpose. The window has not been shown
        // in this test, so isVisible would be false for every widget and prove nothing.
        QVERIFY(ui->m_checkBoxProdCreateStatementOfAccuracy->isHidden());
        QVERIFY(ui->m_labelDebugNameID1->isHidden());
        // The form itself leaves this box empty, so the entries come from the main window. Their
        // order is compared as well, because the slot for this box receives an index and not a
        // name.
        QStringList types;
        for (int i = 0; i < ui->m_comboBoxProdDeviceType->count(); ++i)
            types << ui->m_comboBoxProdDeviceType->itemText(i);
        QCOMPARE(types, QStringList({ "p1", "p1Ri", "p1LcdKi", "p1LcdRi", "p2" }));
        const QDate today = CClock::Today();
        // The user-admin edit shows the present moment in its own time spec, so its date
        // differs from the local one for part of the day.
        QVERIFY(qAbs(ui->m_dateEditUserAdminDate->dateTime().secsTo(CClock::Now())) < 60);
        QCOMPARE(ui->m_dateEditCalDate->date(), today);
        QCOMPARE(ui->m_dateEditCalRepDate->date(), today);
        // The due dates lie one calendar year after today, not 365 days. From 29 February Qt goes
        // to 28 February of the next year.
        QCOMPARE(ui->m_dateEditCalDue->date(), today.addYears(1));
        QCOMPARE(ui->m_dateEditCalRepDue->date(), today.addYears(1));
        // The removed pages stay usable.
        ui->m_listWidgetDebugInfo->addItem(QStringLiteral("x"));
        // Both values also serve the Debug checks further down: the list has an entry before Show
        // is clicked, and the batch name has a text before Get from Config. is.
        ui->m_lineEditDebugStatementBatchName->setText(QStringLiteral("y"));

        // The User / Admin pairs are closed while no user is selected (their behaviour with a
        // user selected is tested with the page).
        for (QRadioButton* radio : { ui->m_radioButtonUserAdminActiveYes, ui->m_radioButtonUserAdminActiveNo,
                                     ui->m_radioButtonUserAdminUnlockUser, ui->m_radioButtonUserAdminUnlockAdmin }) {
            // A click on a disabled button has no effect, so after it the button must be both
            // disabled and unchecked. A button that was open by mistake would be down at this
            // point.
            radio->click();
            QVERIFY(!radio->isEnabled() && !radio->isChecked());
        }

        // Debug page: Show lists the size of the configuration record; Get from Config. copies
        // the configuration's name and serial.
        ui->m_pushButtonDebugShow->click();
        // The list held "x" from the step above. A count of 1 together with the text below means
        // that Show empties the list before it writes, and does not append to it.
        QCOMPARE(ui->m_listWidgetDebugInfo->count(), 1);
        // The number follows the size of the record, so a change to the record's layout has to be
        // repeated here.
        QCOMPARE(ui->m_listWidgetDebugInfo->item(0)->text(), QStringLiteral("loggerInternalStruct:760"));
        // The values are put into the fields of the configuration page and not into a record,
        // since those are what the button is expected to copy. The batch name was "y" until now
        // and must be overwritten.
        ui->m_lineEditConfDeviceName->setText(QStringLiteral("Freezer 3"));
        ui->m_lineEditConfDeviceSerial->setText(QStringLiteral("1S123456"));
        ui->m_pushButtonDebugGetFromConfig->click();
        QCOMPARE(ui->m_lineEditDebugStatementBatchName->text(), QStringLiteral("Freezer 3"));
        QCOMPARE(ui->m_lineEditDebugStatementBatchSerial->text(), QStringLiteral("1S123456"));
        // The date is not taken from the fields set above; it has to be the current day.
        QCOMPARE(ui->m_dateEditDebugStatementBatchDate->date(), today);
        // Buttons whose slots do nothing change nothing.
        for (QPushButton* b : { ui->m_pushButtonDebugCheckCSV, ui->m_pushButtonDebugReadCmd, ui->m_pushButtonDebugReset,
                                ui->m_pushButtonDebugStop, ui->m_pushButtonDebugSyncRTC })
            b->click();
        // Still the single line written by Show, so none of the five buttons has added to the list
        // or emptied it.
        QCOMPARE(ui->m_listWidgetDebugInfo->count(), 1);
    }

    // Tab follows the chain on the page on show, skipping hidden pages.
    void tabKey()
    {
        TestEnv::ResetSettings();
        MainWindow window;
        Ui_MainWindow* ui = window.Form();
        // A page that the main window has taken out cannot be shown and so cannot take the focus.
        // It is put back if need be; the tab title does not matter here, so the object name will
        // do.
        for (QWidget* page : { ui->m_tabTemplate, ui->m_tabUserAdmin })
            if (ui->m_tabWidget->indexOf(page) < 0)
                ui->m_tabWidget->addTab(page, page->objectName());
        window.show();
        window.activateWindow();
        // Qt gives the keyboard focus to a widget only in an active window. Without the wait,
        // focusWidget could be null in the helper below.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Notes the widget that has the focus and then presses Tab, count times over. The first
        // name is therefore the start itself, and count = 3 shows two steps of the chain; the last
        // key press moves the focus once more without being noted.
        const auto tabFrom = [](QWidget* start, int count) {
            start->setFocus();
            QStringList order;
            for (int i = 0; i < count; ++i) {
                QWidget* w = QApplication::focusWidget();
                // A tab bar or a spin box's editor stands for its owner.
                order << (w->objectName().startsWith(QLatin1String("qt_")) ? w->parentWidget()->objectName()
                                                                            : w->objectName());
                // The key goes to the widget that really has the focus, which may be an inner
                // part, and not to the owner whose name was noted. That is how a key stroke from
                // the user would arrive.
                QTest::keyClick(w, Qt::Key_Tab);
            }
            return order;
        };
        // Widgets on a page that is not in front cannot take the focus, so the page is brought
        // forward before its fields are tried.
        ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
        // As with a user selected: the user fields open.
        ui->m_lineEditUserAdminFirstName->setEnabled(true);
        // Tab passes over disabled fields. Without these two lines neither name field could be a
        // start or a stop.
        ui->m_lineEditUserAdminLastName->setEnabled(true);
        // These are positions 2, 3 and 4 of the chain: the list comes between the first and the
        // last name.
        QCOMPARE(tabFrom(ui->m_lineEditUserAdminFirstName, 3),
                 QStringList({ "m_lineEditUserAdminFirstName", "m_listWidgetUserAdminList", "m_lineEditUserAdminLastName" }));
        // Administrator mode shows every template button, also those not in use; with one
        // selected, Edit takes the focus too.
        ui->m_checkBoxTemplateButtonAdmin->setChecked(true);
        // setChecked does not send the clicked signal, so the slot that belongs to the check box
        // does not run. The page is brought up to date by this direct call.
        window.UpdateTemplateTab(0);
        ui->m_tabWidget->setCurrentWidget(ui->m_tabTemplate);
        // Positions 128 to 132 of the chain. The order does not follow the button numbers, so it
        // cannot be derived from the grid and has to be spelled out.
        QCOMPARE(tabFrom(ui->m_pushButtonTemplate_7, 5),
                 QStringList({ "m_pushButtonTemplate_7", "m_pushButtonTemplate_20", "m_pushButtonTemplate_16",
                               "m_pushButtonTemplate_30", "m_pushButtonTemplate_12" }));
        // Edit is position 161, the logger tree 230, the tab widget 231 and the No Prompt box 267.
        // What lies between them belongs to pages that are not in front, so three key presses
        // cross more than a hundred positions.
        QCOMPARE(tabFrom(ui->m_pushButtonTemplateButtonEdit, 4),
                 QStringList({ "m_pushButtonTemplateButtonEdit", "m_treeWidgetLogger", "m_tabWidget",
                               "m_checkBoxTemplateNoPrompt" }));
        ui->m_tabWidget->setCurrentWidget(ui->m_configure);
        // The alarm page in front has to be the one with the IT fields, or the stops expected
        // below would be hidden and skipped.
        ui->m_tabWidgetAlarm->setCurrentIndex(0);
        // As with a record open under user maintenance: the trip fields shown, the groups usable.
        ui->m_lineEditConfMaxTrip->show();
        ui->m_dateEditConfCalDate->show();
        ui->m_groupBoxConfGeneral->setEnabled(true);
        ui->m_groupBoxConfAlarm->setEnabled(true);
        ui->m_timeEditConfAlarmDelayIntTempL->setEnabled(true);
        // Positions 236 and 237: from the last trip field the focus goes into the alarm page, to
        // its first check box.
        QCOMPARE(tabFrom(ui->m_lineEditConfMaxTrip, 2),
                 QStringList({ "m_lineEditConfMaxTrip", "m_checkBoxConfAlarm_IT_HH" }));
        // In a date-time field Tab first walks its sections; from the last one it leaves.
        QDateTimeEdit* delay = ui->m_timeEditConfAlarmDelayIntTempL;
        delay->setFocus();
        // Sections count from 0, so the last one is the count less 1. The field gets the focus
        // before the section is chosen; tabFrom sets the focus again, which changes nothing
        // because the field already has it, and the chosen section stays.
        delay->setCurrentSectionIndex(delay->sectionCount() - 1);
        // Positions 251 and 252. A single Tab leaves the field, which would not happen if the
        // cursor still stood in the first of several sections.
        QCOMPARE(tabFrom(delay, 2),
                 QStringList({ "m_timeEditConfAlarmDelayIntTempL", "m_dateEditConfCalDate" }));
    }

    // Writes a picture of every page when PEMTO_FORM_SHOTS names a folder.
    void screenshots()
    {
        // The pictures are for people to look at, so an ordinary run without the variable skips
        // this test and does not fail. It works on the shared form, in which the Production,
        // Calibration, Debug and Chamber pages are all still present.
        const QString dir = qEnvironmentVariable("PEMTO_FORM_SHOTS");
        if (dir.isEmpty())
            QSKIP("PEMTO_FORM_SHOTS not set");
        // Creates missing parent folders as well and accepts a folder that already exists.
        QDir().mkpath(dir);
        // A fixed size, so that pictures from different runs can be laid side by side.
        m_root->resize(1601, 1016);
        m_root->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_root));
        const QList<QWidget*> pages { m_ui.m_tabTemplate, m_ui.m_tabUserAdmin, m_ui.m_tabProduction,
                                      m_ui.m_tabCalibration, m_ui.m_tabDebug };
        for (QWidget* page : pages) {
            m_ui.m_tabWidget->setCurrentWidget(page);
            // Calibration has inner tabs and gets one picture for each of them, the other pages
            // get one. With five inner tabs the files are m_tabCalibration_0.png to
            // m_tabCalibration_4.png, while the Debug page gives just m_tabDebug_0.png.
            const int count = page == m_ui.m_tabCalibration ? m_ui.m_tabWidgetCalibration->count() : 1;
            for (int j = 0; j < count; ++j) {
                // Also runs for the pages without inner tabs, where j is 0 and the Calibration
                // tabs are simply set to their first page.
                m_ui.m_tabWidgetCalibration->setCurrentIndex(j);
                // Lets the layout and paint work caused by the change of page take place before
                // the picture is taken.
                QApplication::processEvents();
                QVERIFY(m_root->grab().save(QStringLiteral("%1/%2_%3.png").arg(dir, page->objectName()).arg(j)));
            }
        }
        // Puts both tab widgets back to their first page and hides the window, so that the shared
        // form does not stay on the screen until it is deleted.
        m_ui.m_tabWidgetCalibration->setCurrentIndex(0);
        m_ui.m_tabWidget->setCurrentIndex(0);
        m_root->hide();
    }
};

// The class carries Q_OBJECT and is defined in a source file and not in a header, so the generated
// moc code has to be included after it, as the next line does.
PEMTO_LAPTOP_SCREEN_MAIN(TestFormPages)
#include "tst_formpages.moc"
