#pragma once

#include "settings/calibrationdata.h"
#include "base/version.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

// Version text that every save stores under "appVersion"; an empty "appVersion" marks a first run.
inline constexpr const char* PemtoSettingsVersion = PemtoVersion;

// One template button of the template page.
struct TemplateButtonEntry
{
    int enabled = 0; // 1 when the button is in use
    QString text;
    QString picture;
    QString file;
};

// One configuration profile.
struct ProfileEntry
{
    QString name;
    QString id;
    QColor color = QColor(0, 0, 0);
    QString templateFile;
};

// The settings record: one instance inside the application object, read and written in place.
// Members that carry a settings key are named after their key. The member initialisers are the
// values the record holds before the store is read; they stay wherever a key that is read only
// when present is missing, and on a first run they stay until the defaults are applied.
struct AppSettings
{
    static constexpr int TemplateButtonCount = 30;

    // General
    QString appVersion;
    QString HomePath;
    bool modeCelsius = true;
    QString timeZone;
    int GMT = 0;
    int autoSetTab = 0;
    int language = 0;
    double mktActivationEvergy = 0;
    int startButtonDelay = 12;
    bool flagAutoUpgradeDisable = false;
    bool flagItalianTimeZone = false;
    int apparenceConfFrame = 0;
    quint8 subFolder = 0;
    quint16 automtion = 0;

    // Graph
    int curveWidth = 0;
    int curveWidth2 = 0;
    int gridWidth = 0;
    int textSize = 0;
    QColor backgroundColor = QColor(0, 0, 0);
    QColor curveColor = QColor(0, 0, 0);
    QColor curveColor2 = QColor(0, 0, 0);
    QColor textColor = QColor(0, 0, 0);
    QColor gridColor = QColor(0, 0, 0);
    QColor alarmHHColor = QColor(0, 0, 0);
    QColor alarmHColor = QColor(0, 0, 0);
    QColor alarmLColor = QColor(0, 0, 0);
    QColor alarmLLColor = QColor(0, 0, 0);
    int alarmWidthHH = 0;
    int alarmWidthH = 0;
    int alarmWidthL = 0;
    int alarmWidthLL = 0;
    int alarmStyle = 0; // 1 lines, 2 filled zones
    bool zoomFitToScreen = false;
    bool showTitle = false;
    bool showStatistics = false;
    bool showLegends = false;
    bool showStatisticsTable = false;
    bool showLegendSerial = false;
    bool showLegendDescription = false;
    int currentGraphTheme = 0; // 0 the user's own colours, 1 White, 2 Grey, 3 Dark

    // Logger-resident PDF, reports and export
    QColor curveLogPdfColor = QColor(0, 0, 0);
    QColor curveLog2PdfColor = QColor(0, 0, 0);
    int curveLogPdfWidth = 0;
    int curveLog2PdfWidth = 0;
    QColor logPdfAlarmColorHH = QColor(0, 0, 0);
    QColor logPdfAlarmColorH = QColor(0, 0, 0);
    QColor logPdfAlarmColorL = QColor(0, 0, 0);
    QColor logPdfAlarmColorLL = QColor(0, 0, 0);
    int logPdfAlarmWidthHH = 0;
    int logPdfAlarmWidthH = 0;
    int logPdfAlarmWidthL = 0;
    int logPdfAlarmWidthLL = 0;
    quint16 pdfstatus = 0;
    int csvSepIndex = 0;
    int csvDecIndex = 0;

    // Production
    QString prodPath;
    QString prodSerial; // serial the next produced logger receives; never stored
    QString prodDeviceName;
    QString prodTemplate;
    QString prodFirmwarePath;
    QString prodDescription;
    QString prodVersion;
    QString prodNbRecMin;
    QString prodBattMin;
    QString prodNbReset;
    QString prodTempMin;
    QString prodTempMax;
    QString prodHumMin;
    QString prodHumMax;
    QString prodDescriptionNumber;
    quint32 prodStatus = 0;
    quint16 dataStatus = 0;

    // Calibration report
    QString calRepLoggerPath;
    QString calRepPdfPath;
    QString calRepRefFile;
    QString calRepRefFileHum;
    double calRepStability = 0;
    double calRepAccuracy = 0;
    double calRepStabilityHum = 0;
    double calRepAccuracyHum = 0;
    double calHumTmin = 0;
    double calHumTmax = 0;
    int calRepNbPoints = 0;
    int calRepNbPointsHum = 0;
    bool calRepAutoSync = false;

    // Calibration switches of the preferences that hold for the running program only
    bool rawDataMode = false;
    bool extBrute = false;   // internal temperature adjusted, external raw
    bool forceLcdOn = false;
    bool flagSoundEnable = false;
    bool flagCalAsFound = false;
    QString CalHomePath;

    CalibrationData calibrationData; // never stored

    QString calMergePathTemp;
    QString calMergePathHum;
    QString calMergePathFinal;
    QString calCertServerAddress;
    QString calCertFtpUser; // kept protected, never in clear
    QString calCertFtpPass; // kept protected, never in clear

    // Modules
    QList<TemplateButtonEntry> templateButtons = QList<TemplateButtonEntry>(TemplateButtonCount);
    int modeTemplateEnable = 0;
    QString templateButtonPass; // salted hash of the template page's password, empty for none
    int modeCalUpdateEnable = 0;
    int modeCalDateUpdateEnable = 0;
    int userMaintenance = 0; // never stored; cleared on every read
    int modeUserOffsetEnable = 0;
    int modeUAEnable = 0;
    int modeWYNEnable = 0;
    int modeProfilesEnable = 0;

    // User administration, legend, production serials, logger beeper
    QString filePathUA;
    int modeRemoteFilePathUA = 0;
    QRectF plotLegendPosition = QRectF(0.8, 0.0, 1.2, 0.4);     // stored legend rectangle
    QRectF plotLegendPositionLive = QRectF(0.8, 0.0, 1.2, 0.4); // where the legend is now (no key)
    quint8 legendPlaced = 0; // set once the graph has placed the legend (no key)
    int UserAdminLogoutTime = 0;
    QString latestProdSerial1S;
    QString latestProdSerial1M;
    QString latestProdSerialLS;
    QString latestProdSerialLM;
    QString latestProdSerial2L;
    quint32 loggerStatus = 0;

    QList<ProfileEntry> profiles;

    QString chamberLookupTableFile; // last lookup-table file read; never stored
};
