#include "app/cmainapp.h"

#include "app/cappconfig.h"
#include "app/cdownloader.h"
#include "app/cfile.h"
#include "app/cstringcipher.h"
#include "calibration/ccalreport.h"
#include "calibration/cproduction.h"
#include "mainwindow/mainwindow.h"
#include "platform/cprivatefolder.h"
#include "presentation/ctable.h"
#include "useradmin/cuseradmin.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QSysInfo>
#include <QTimer>

namespace {
const char UpgradeProgramName[] = "PemtoUpgrade.exe";
} // namespace

CMainApp::CMainApp(MainWindow* parent)
    : QObject(parent)
    , m_mainWindow(parent)
{
    // The settings record starts with its own initial values (Celsius, start delay 12, the
    // default legend rectangle, 30 empty template buttons, every module switched off) until the
    // store is read.
    qDebug().noquote() << QStringLiteral("OS=%1 %2").arg(QSysInfo::productType(), QSysInfo::productVersion());

    m_file = new CFile(this);
    m_file->LoadSettings(m_settings);
    if (m_settings.HomePath.isEmpty()) {
        m_settings.HomePath = QDir::homePath();
        m_settings.timeZone = QStringLiteral("America/New_York");
    }

    // An upgrade program left from an earlier version is removed; none is ever started.
    QFile::remove(PrivateDownloadFolder() + QLatin1Char('/') + QLatin1String(UpgradeProgramName));

    m_table = new CTable(this);
    m_production = new CProduction(this);
    m_calReport = new CCalReport(this);
    bool keyPresent = false;
    const quint64 key = CAppConfig::CipherKey(&keyPresent);
    m_cipher = keyPresent ? new CStringCipher(key) : new CStringCipher();
    m_downloader = new CDownloader(this);
    connect(m_downloader, &CDownloader::DataReadyRead, this, &CMainApp::ReceivedData);

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CMainApp::Timer);
    m_timer->start(500);
    m_timer1Sec = new QTimer(this);
    connect(m_timer1Sec, &QTimer::timeout, this, &CMainApp::Timer1Sec);
    m_timer1Sec->start(1000);

    // Chinese and Japanese reports print their labels with code-page bytes.
    if (m_settings.language == 0)
        LoadChineseLabels();
    else if (m_settings.language == 9)
        LoadJapaneseLabels();

    m_userAdmin = new CUserAdmin(this);
    m_userAdmin->m_enabled = m_settings.modeUAEnable != 0;
    if (m_settings.UserAdminLogoutTime < 1)
        m_settings.UserAdminLogoutTime = 3;
    m_userAdmin->m_logoutMinutes = m_settings.UserAdminLogoutTime;

    m_updateCountdown = 5;
}

CMainApp::~CMainApp()
{
    if (m_userAdmin && m_userAdmin->m_currentUser != -1)
        m_userAdmin->AddAuditTrail(QStringLiteral("Logout"));

    // Only a moved legend is saved at exit; every other setting was saved when it changed.
    if (m_settings.plotLegendPositionLive != m_settings.plotLegendPosition) {
        m_settings.plotLegendPosition = m_settings.plotLegendPositionLive;
        m_file->SaveSettings(m_settings);
    }
    delete m_cipher;
}

QString CMainApp::PrivateDownloadFolder()
{
    return CPrivateFolder::Path(QStringLiteral("downloads"));
}

bool CMainApp::GetNetworkIdentity()
{
    QList<NetworkInterfaceInfo> interfaces;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        NetworkInterfaceInfo info;
        info.name = iface.name();
        info.hardwareAddress = iface.hardwareAddress();
        info.running = iface.flags().testFlag(QNetworkInterface::IsRunning);
        for (const QNetworkAddressEntry& entry : iface.addressEntries())
            info.addresses.append(entry.ip().toString());
        interfaces.append(info);
    }
    return GetNetworkIdentity(interfaces);
}

bool CMainApp::GetNetworkIdentity(const QList<NetworkInterfaceInfo>& interfaces)
{
    for (const NetworkInterfaceInfo& iface : interfaces) {
        if (!iface.running || iface.hardwareAddress == QLatin1String("00:00:00:00:00:00"))
            continue;
        for (const QString& address : iface.addresses) {
            if (!address.contains(QLatin1Char('.')))
                continue;
            m_networkName = iface.name;
            m_networkAddress = address;
            m_networkMac = iface.hardwareAddress;
            return true;
        }
    }
    return false;
}

void CMainApp::Timer()
{
}

void CMainApp::Timer1Sec()
{
}

void CMainApp::ReceivedData(QByteArray* data)
{
    Q_UNUSED(data);
}

void CMainApp::ReceivedFromServer(bool ok)
{
    Q_UNUSED(ok);
}

void CMainApp::ReadFromServer(QString text)
{
    Q_UNUSED(text);
}
