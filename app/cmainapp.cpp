#include "app/cmainapp.h"

#include "calibration/calibrationmerge.h"
#include "app/cappwindow.h"
#include "settings/cappconfig.h"
#include "base/cclock.h"
#include "base/cdialogservice.h"
#include "base/programtitle.h"
#include "server/cdownloader.h"
#include "settings/cfile.h"
#include "settings/timezones.h"
#include "base/cfilenamesanitizer.h"
#include "server/cserverlink.h"
#include "server/cserverlinkhost.h"
#include "base/cstringcipher.h"
#include "settings/settingsrules.h"
#include "loggers/models/cloggermodel.h"
#include "useradmin/useradminrules.h"
#include "app/cuseradmin.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QSysInfo>
#include <QTimeZone>
#include <QTimer>

namespace {
const char UpgradeProgramName[] = "PemtoUpgrade.exe";
} // namespace

// The server link's view of the application: the current record, the settings record and the
// window's calibration operations.
class CMainApp::ServerHost : public CServerLinkHost
{
public:
    explicit ServerHost(CMainApp& app) : m_app(app) {}

    const LoggerEntry* CurrentLogger() const override
    {
        const int index = m_app.m_currentIndex;
        return index >= 0 && index < m_app.m_loggers.size() ? &m_app.m_loggers.at(index) : nullptr;
    }
    AppSettings& Settings() override { return m_app.m_settings; }

    // The window's calibration operations; without a window (a loop run on its own) a
    // received calibration is only kept in the flags.
    void EndCalUiUpdate() override
    {
        if (m_app.m_window)
            m_app.m_window->EndCalUiUpdate();
    }
    void CloudSetCalibration() override
    {
        if (m_app.m_window)
            m_app.m_window->CloudSetCalibration();
    }
    void OnCalibrationDatesReply(const QString& part) override
    {
        if (m_app.m_window)
            m_app.m_window->OnCalibrationDatesReply(part);
    }
    void OnSensorCalibrationReply(const CalibrationData& received) override
    {
        if (m_app.m_window)
            m_app.m_window->OnSensorCalibrationReply(received);
        else
            m_app.m_settings.calibrationData = received;
    }
    // A calibration that arrived may change what the graph of the current record shows.
    void RebuildGraphIfRequested() override
    {
        if (m_app.m_window)
            m_app.m_window->RebuildGraph();
    }

private:
    CMainApp& m_app;
};

CMainApp::CMainApp(std::unique_ptr<CAppWindow> window, QObject* parent)
    : CAppState(parent)
    , m_window(std::move(window))
{
    // The settings record starts with its own initial values (Celsius, start delay 12, the
    // default legend rectangle, 30 empty template buttons, every module switched off) until the
    // store is read.
    qDebug().noquote() << QStringLiteral("OS=%1 %2").arg(QSysInfo::productType(), QSysInfo::productVersion());

    m_file = new CFile(this);
    m_file->LoadSettings(m_settings);
    if (m_settings.HomePath.isEmpty())
        m_settings.HomePath = QDir::homePath();
    // A new user's loggers run on the computer's own clock until the user chooses another zone;
    // a zone already stored stays. The computer may name its zone by an alias the program's
    // list does not hold; the list's id of the same zone is stored.
    if (m_settings.timeZone.isEmpty()) {
        m_settings.timeZone = TimeZones::OfComputer();
        m_settings.GMT = SettingsRules::Gmt(QTimeZone(m_settings.timeZone.toUtf8()), CClock::NowUtc()).code;
    }

    // An upgrade program left from an earlier version is removed; none is ever started.
    QFile::remove(PrivateDownloadFolder() + QLatin1Char('/') + QLatin1String(UpgradeProgramName));

    if (m_window)
        m_window->MakeWindowParts(*this);
    bool keyPresent = false;
    const quint64 key = CAppConfig::CipherKey(&keyPresent);
    m_cipher = keyPresent ? new CStringCipher(key) : new CStringCipher();
    m_serverHost = new ServerHost(*this);
    m_serverLink = new CServerLink(*this, *m_serverHost, *m_cipher, this);
    m_downloader = m_serverLink->Downloader();
    connect(this, &CMainApp::GetText, this, &CMainApp::ReadFromServer);
    ServerRequest(CServerLink::KindClear, QUrl());

    // The half-second timer has nothing to do: it is kept for those who stop it, but not
    // started, so an idle program is not woken by it.
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CMainApp::Timer);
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
    // A programmed header records who configured the logger.
    CLoggerModel::SetUserInitialsSource(
        [this] { return m_userAdmin ? m_userAdmin->GetCurrentUserInitials() : QString(); });

    m_updateCountdown = 5;
}

CMainApp::~CMainApp()
{
    CLoggerModel::SetUserInitialsSource(nullptr);
    QString reason;
    if (m_userAdmin && m_userAdmin->m_currentUser != -1 && !m_userAdmin->AddAuditTrail(QStringLiteral("Logout"), &reason))
        CDialogService::WarningBox(ProgramTitle(), UserAdminRules::UnauditedMessage(QStringLiteral("Logout"), reason));

    // Only a moved legend is saved at exit; every other setting was saved when it changed.
    if (m_settings.plotLegendPositionLive != m_settings.plotLegendPosition) {
        m_settings.plotLegendPosition = m_settings.plotLegendPositionLive;
        m_file->SaveSettings(m_settings);
    }
    // The link refers to the cipher and the host: it goes first.
    delete m_serverLink;
    m_serverLink = nullptr;
    delete m_serverHost;
    delete m_cipher;
}

QString CMainApp::PrivateDownloadFolder()
{
    return CServerLink::DownloadFolder();
}

QString CMainApp::MergeCalibrationDataFiles(const QString& tempFile, const QString& humFile, const QString& targetFolder,
                                            QString* error)
{
    return CalibrationMerge::MergeDataFiles(tempFile, humFile, targetFolder, error);
}

bool CMainApp::MergeCalibrationTextFiles(const QString& tempFile, const QString& humFile, const QString& targetFolder,
                                         QString* error)
{
    return CalibrationMerge::MergeTextFiles(tempFile, humFile, targetFolder, error);
}

void CMainApp::ServerRequest(int kind, const QUrl& address)
{
    m_serverLink->ServerRequest(kind, address);
}

void CMainApp::CheckForUpdate()
{
    m_serverLink->CheckForUpdate();
}

void CMainApp::ParseUpdateInfo(const QString& text)
{
    m_serverLink->ParseUpdateInfo(text);
}

void CMainApp::SendCalibrationDates(int daysBack, QDate& calDate, QDate& dueDate)
{
    m_serverLink->SendCalibrationDates(daysBack, calDate, dueDate);
}

void CMainApp::SendDescription(const QString& serial, const QString& description)
{
    m_serverLink->SendDescription(serial, description);
}

void CMainApp::RequestCalibrationInfo(const QString& serial)
{
    // The serial comes from a logger or a file and becomes part of a query the server splits
    // at blanks and "=": only a plain identifier is asked about.
    if (!CFileNameSanitizer::IsSafeIdentifier(serial)) {
        qWarning().noquote() << "Calibration dates not asked: the serial is not a plain identifier:" << serial;
        return;
    }
    m_serverLink->RequestCalibrationInfo(serial);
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

void CMainApp::ReceivedData(QByteArray* data)
{
    if (data)
        m_serverLink->ReceivedData(*data);
}

void CMainApp::ReceivedFromServer(bool)
{
    // Text replies come through the server link's own requests; there is no page to read.
}

void CMainApp::ReadFromServer(QString text)
{
    m_serverLink->ReadFromServer(text);
}

bool CMainApp::UserAdminInForce() const
{
    return m_settings.modeUAEnable != 0 || (m_userAdmin && m_userAdmin->m_enabled);
}
