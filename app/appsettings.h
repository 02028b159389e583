#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

// One template button of the template page.
struct TemplateButtonEntry
{
    int enabled = 0;
    QString text;
    QString picture;
    QString file;
};

// One configuration profile.
struct ProfileEntry
{
    QString name;
    QString id;
    QColor color;
    QString templateFile;
};

// The settings record: one instance inside the application object, read and written in place.
// Members that carry a settings key are named after their key.
struct AppSettings
{
    QString appVersion;
    QString HomePath;
    bool modeCelsius = false;
    QString timeZone;
    int GMT = 0;
    int autoSetTab = 0;
    int language = 0;
    double mktActivationEvergy = 0;
    int startButtonDelay = 0;
    bool flagAutoUpgradeDisable = false;
    bool flagItalianTimeZone = false;
    int apparenceConfFrame = 0;
    quint8 subFolder = 0;
    quint16 automtion = 0;

    bool showTitle = false;
    bool showLegends = false;
    bool showStatisticsTable = false;

    QString calRepLoggerPath;
    QString calRepPdfPath;
    bool flagSoundEnable = false;
    bool flagCalAsFound = false;
    QString calMergePathTemp;
    QString calMergePathHum;
    QString calMergePathFinal;

    QList<TemplateButtonEntry> templateButtons;
    int modeTemplateEnable = 0;
    int modeCalUpdateEnable = 0;
    int modeCalDateUpdateEnable = 0;
    int modeUserOffsetEnable = 0;
    int modeUAEnable = 0;
    int modeWYNEnable = 0;
    int modeProfilesEnable = 0;

    QString filePathUA;
    int modeRemoteFilePathUA = 0;
    QRectF plotLegendPosition;     // stored legend rectangle (key "plotLegendPosition")
    QRectF plotLegendPositionLive; // where the legend is now (no key)
    int UserAdminLogoutTime = 0;

    QList<ProfileEntry> profiles;
};
