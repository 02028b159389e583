// The Home page, the help documents on the server and the launchers of the program's dialogs.
#include "mainwindow/widgets/mainwindow.h"

#include "settings/cappconfig.h"
#include "base/cdialogservice.h"
#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "app/cuseradmin.h"
#include "mainwindow/homepage.h"
#include "base/programtitle.h"
#include "dialogs/widgets/cabout.h"
#include "dialogs/widgets/csettings.h"
#include "mainwindow/widgets/cwebpage.h"
#include "mainwindow/widgets/settingshost.h"
#include "platform/curlopener.h"
#include "server/cserverlink.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

void MainWindow::SetupHomePage()
{
    QWebEngineView* view = ui->m_widgetWebHome;
    if (!view)
        return;
    // An administrator's own address shows its links inside the view; the program's page
    // sends them to the browser.
    QUrl address = HomePage::OverrideAddress();
    if (!address.isEmpty()) {
        view->setPage(new QWebEnginePage(this));
    } else {
        address = HomePage::DefaultAddress();
        view->setPage(new CWebPage(this));
    }
    // Without a server nothing is asked of the network: a page of our own says why the maker's
    // page is not there and where its address is set.
    if (address.isEmpty()) {
        view->setHtml(OfflineHomePage());
        return;
    }
    // The web view draws through a texture: the first time its page gets a renderer, a window
    // that already exists is destroyed and created again with a surface that can show it, which
    // the desktop shows as a flicker. An empty document before the window exists lets the window
    // be created once, with the right surface. The window comes up first; the page loads a
    // moment later.
    view->setUrl(QUrl(QStringLiteral("about:blank")));
    QPointer<QWebEngineView> guard(view);
    QTimer::singleShot(2000, this, [guard, address] {
        if (guard)
            guard->setUrl(address);
    });
}

QString MainWindow::OfflineHomePage()
{
    const QString file = QDir::toNativeSeparators(CAppConfig::FilePath());
    return QStringLiteral("<html><body style=\"font-family: sans-serif; margin: 2em;\">"
                          "<h3>%1</h3><p>%2</p><p>%3</p><pre>%4\n\n[Server]\nbaseUrl=https://…</pre></body></html>")
        .arg(CServerLink::NotConfiguredText().toHtmlEscaped(),
             tr("Loggers, data files, graphs, reports and configuration all work without it. The maker's "
                "page, the update check, calibration exchange and firmware downloads need its address.")
                 .toHtmlEscaped(),
             tr("The address is set in this file, under [Server]; the program reads it at start:").toHtmlEscaped(),
             file.toHtmlEscaped());
}

void MainWindow::OpenServerDocument(const QString& fileName)
{
    const QUrl url = HomePage::DocumentAddress(fileName);
    if (url.isEmpty()) {
        CDialogService::WarningBox(ProgramTitle(), CServerLink::NotConfiguredText());
        return;
    }
    CUrlOpener::Open(url);
}

void MainWindow::on_m_actionUserGuide_triggered()
{
    OpenServerDocument(QStringLiteral("PemtoManagerUserGuideEn.pdf"));
}

void MainWindow::on_m_actionHelpProductionTab_triggered()
{
    OpenServerDocument(QStringLiteral("PemtoManagerProductionEn.pdf"));
}

void MainWindow::on_m_actionHelp_p1LcdRiC_RTD_triggered()
{
    OpenServerDocument(QStringLiteral("p1LcdRiC_V5_RTD.pdf"));
}

void MainWindow::on_m_actionAbout_triggered()
{
    CAbout dialog(this);
    CDialogService::Exec(&dialog);
}

void MainWindow::on_m_actionPreferences_triggered()
{
    // The time-zone reminder comes here too: the right is asked whoever calls.
    if (!RequireRight(UserRights::Operation::Preferences, QStringLiteral("Preferences")))
        return;
    // The page goes into its header in the units and language it was typed in.
    StorePage();
    AppSettings& settings = m_app->m_settings;
    const bool celsius = settings.modeCelsius;
    // The dialog edits the settings in place; a logout while it is open drops what was done
    // there, and the next user does not finish it.
    const AppSettings before = settings;
    const quint64 session = CDialogService::Session();
    {
        // The dialog reads a copy: the one-second loop may drop the record while it is open.
        const LoggerEntry* current = CurrentRecord();
        LoggerEntry snapshot = current ? *current : LoggerEntry();
        CSettings dialog(std::make_unique<CWindowSettingsHost>(*this), &settings, current ? &snapshot : nullptr);
        CDialogService::Exec(&dialog);
        if (SessionEndedSince(session)) {
            settings = before;
            return;
        }
        dialog.SettleUserAdminFolder();
    }
    // Ticking the user administration on starts it now: the setting is taken once it started.
    const bool switchOn = before.modeUAEnable == 0 && settings.modeUAEnable != 0 && !m_app->m_userAdmin->m_enabled;
    if (switchOn)
        settings.modeUAEnable = 0;
    // The dialog edits the settings in place: they are stored however it was closed.
    m_app->m_file->SaveSettings(settings);
    ApplyUnitChange(celsius);
    UpdateWindow();
    if (switchOn)
        UserAdminSwitchOn();
}
