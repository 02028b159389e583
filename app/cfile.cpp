#include "app/cfile.h"

#include "app/appsettings.h"

#include <QSettings>

CFile::CFile(QObject* parent)
    : QObject(parent)
{
}

void CFile::LoadSettings(AppSettings& settings)
{
    QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
    store.beginGroup(QStringLiteral("Settings"));
    settings.appVersion = store.value(QStringLiteral("appVersion")).toString();
    if (settings.appVersion.isEmpty())
        return;
    settings.HomePath = store.value(QStringLiteral("HomePath")).toString();
    settings.language = store.value(QStringLiteral("language")).toInt();
    settings.timeZone = store.value(QStringLiteral("timeZone")).toString();
    settings.plotLegendPosition = store.value(QStringLiteral("plotLegendPosition")).toRectF();
    settings.UserAdminLogoutTime = store.value(QStringLiteral("UserAdminLogoutTime")).toInt();
    settings.modeUAEnable = store.value(QStringLiteral("modeUAEnable")).toInt();
}

void CFile::SaveSettings(AppSettings& settings)
{
    QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
    store.beginGroup(QStringLiteral("Settings"));
    store.setValue(QStringLiteral("appVersion"), QStringLiteral("1.26.02"));
    store.setValue(QStringLiteral("HomePath"), settings.HomePath);
    store.setValue(QStringLiteral("language"), settings.language);
    store.setValue(QStringLiteral("timeZone"), settings.timeZone);
    store.setValue(QStringLiteral("plotLegendPosition"), settings.plotLegendPosition);
    store.setValue(QStringLiteral("UserAdminLogoutTime"), settings.UserAdminLogoutTime);
    store.setValue(QStringLiteral("modeUAEnable"), settings.modeUAEnable);
}
