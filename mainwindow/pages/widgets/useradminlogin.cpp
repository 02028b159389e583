// The login: the login loop with its password renewal, the Logout action, the logout step of
// the fast timer and the audit entries of the window.
#include "mainwindow/widgets/mainwindow.h"

#include "base/cclock.h"
#include "base/cdialogservice.h"
#include "app/cmainapp.h"
#include "base/programtitle.h"
#include "base/version.h"
#include "loggers/operations/cconfigwriter.h"
#include "loggers/models/cloggermodel.h"
#include "loggers/models/recordmodel.h"
#include "ui_mainwindow.h"
#include "app/cuseradmin.h"
#include "settings/cfile.h"
#include "useradmin/widgets/cuseradminnewpass.h"
#include "useradmin/widgets/cuseradminpass.h"

#include <QDialog>
#include <QDir>
#include <QMap>

#include <cstdlib>
#include <utility>

namespace {
MainWindow::LoginExitHandler& ExitHandler()
{
    static MainWindow::LoginExitHandler handler;
    return handler;
}
} // namespace

void MainWindow::SetLoginExitHandler(LoginExitHandler handler)
{
    ExitHandler() = std::move(handler);
}

namespace {
// What the login dialog says while the user administration is still to be started here.
QString StartNotice(const CUserAdmin& users, bool switchingOn)
{
    const QString folder = QDir::toNativeSeparators(users.m_dir);
    if (users.IsFirstStart())
        return MainWindow::tr("No administrator exists yet in %1. Log in as \"admin\" with an empty password, then "
                              "choose the administrator's password.").arg(folder);
    if (switchingOn)
        return MainWindow::tr("The folder %1 is in use: log in as one of its administrators to switch the user "
                              "administration on.").arg(folder);
    return MainWindow::tr("This computer opens the user administration folder %1 for the first time: log in with the "
                          "name and password of one of its users.").arg(folder);
}
} // namespace

bool MainWindow::UserAdminLogin(bool switchingOn)
{
    CUserAdmin* users = m_app ? m_app->m_userAdmin : nullptr;
    if (!users || !users->m_enabled)
        return false;
    // Where nobody has logged in here yet (no administrator exists, or this computer has not
    // used the folder), the login starts the user administration: closing it leaves it off
    // rather than locking the person at the keyboard out.
    const bool start = switchingOn || users->NewToFolder();
    hide();
    int index = -1;
    QString userNotice; // why the last try was not checked
    for (;;) {
        QString name;
        QString password;
        {
            CUserAdminPass dialog;
            QString notice = users->StoreError();
            const int wait = m_loginThrottle.SecondsToWait(CClock::Now());
            if (notice.isEmpty() && wait > 0)
                notice = tr("Too many failed logins. Please wait %1 s before the next try.").arg(wait);
            if (notice.isEmpty())
                notice = userNotice;
            if (notice.isEmpty() && users->SealPending())
                notice = users->SealNotice();
            if (notice.isEmpty() && start)
                notice = StartNotice(*users, switchingOn);
            if (start)
                notice += QLatin1Char(' ') + tr("Closing this dialog leaves the user administration off on this computer.");
            dialog.SetNotice(notice);
            dialog.SetRestoreOffered(users->RestoreOffered());
            const int result = CDialogService::Exec(&dialog);
            if (result == CUserAdminPass::RestoreRequested) {
                UserAdminRestoreAtLogin(dialog.m_userName, dialog.m_password);
                continue;
            }
            if (result != QDialog::Accepted && start) {
                UserAdminStayOff(switchingOn);
                return false;
            }
            if (result != QDialog::Accepted) {
                // Nothing is saved or audited: nobody is logged in.
                if (const LoginExitHandler& handler = ExitHandler()) {
                    handler(0);
                    return false;
                }
                std::exit(0);
            }
            name = dialog.m_userName;
            password = dialog.m_password;
        }
        userNotice.clear();
        // A try made during the pause is not checked at all, so waiting cannot be skipped. The
        // pause of a user is kept in the users file and so outlasts a restart.
        if (!users->StoreError().isEmpty() || m_loginThrottle.SecondsToWait(CClock::Now()) > 0)
            continue;
        if (const int userWait = users->LoginWaitSeconds(name); userWait > 0) {
            userNotice = tr("Too many failed logins. Please wait %1 s before the next try.").arg(userWait);
            continue;
        }
        index = users->Login(name, password);
        if (index < 0) {
            m_loginThrottle.RecordFailure(CClock::Now());
            // The next login dialog says that the failure could not be recorded.
            const QString failed = users->LoginFailedText(name);
            if (!users->RecordLoginResult(name, false))
                userNotice = users->WriteError();
            QString reason;
            if (!users->IsFirstStart() && !users->AddAuditTrail(failed, &reason))
                userNotice = UserAdminRules::UnauditedMessage(failed, reason);
            if (users->IsFirstStart())
                userNotice = tr("This login was refused: no users file exists yet in %1, so the only user is \"admin\", "
                                "who has no password yet. Log in as \"admin\" with an empty password, then choose its "
                                "password.").arg(QDir::toNativeSeparators(users->m_dir));
            continue;
        }
        m_loginThrottle.RecordSuccess();
        if (!users->RecordLoginResult(name, true))
            CDialogService::WarningBox(ProgramTitle(), users->WriteError());
        // The users file may have been read again: the entry is found by its name.
        index = users->FindUserByName(name);
        if (index < 0 || index >= users->m_users.size())
            continue;
        // The user administration is switched on by one of its administrators only.
        if (switchingOn && !(users->m_users[index].flags & UserEntry::Administrator)) {
            userNotice = tr("Only an administrator can switch the user administration on.");
            continue;
        }
        if (users->SealPending() && !UserAdminSealAtLogin(index))
            continue;
        index = users->FindUserByName(name);
        if (index < 0 || index >= users->m_users.size())
            continue;
        if (users->PasswordChangeDue(index) && !UserAdminRenewPassword(index))
            continue;
        if (users->SetCurrentUser(index))
            break;
    }

    setWindowTitle(tr("%1 %2 User: %3 (#%4)")
                       .arg(QLatin1String(PemtoProgramName), QLatin1String(PemtoVersion),
                            users->GetCurrentUserName(), QString::number(users->GetCurrentEmployeeNumber())));
    ui->m_tabWidget->setTabEnabled(ui->m_tabWidget->indexOf(ui->m_tabUserAdmin), users->IsAdministrator());
    ui->m_dateEditUserAdminDate->setDateTime(CClock::Now());
    users->ResetLogoutTimer();
    QString unaudited;
    const bool audited = users->AddAuditTrail(QStringLiteral("Login"), &unaudited);
    for (const QString& text : std::exchange(users->m_auditAtFirstLogin, {}))
        AuditTrailAdd(text);
    UserAdminFillAuditTrail(CClock::Today(), true);
    UpdateWindow();
    // The page starts with no row selected, whatever the last user had selected.
    UserAdminFillUserList();
    UserAdminUpdatePage();
    on_m_listWidgetUserAdminList_itemSelectionChanged();
    UserAdminShowTrailCheck(true);
    show();
    if (!audited)
        AnnounceUnaudited(QStringLiteral("Login"), unaudited);
    if (!m_closedAtLogout.isEmpty()) {
        CDialogService::InformationBox(ProgramTitle(),
                                       tr("The logout of %1 closed what was still open: %2. What had not been saved "
                                          "there was dropped.")
                                           .arg(m_closedFor, m_closedAtLogout.join(QStringLiteral(", "))));
        m_closedAtLogout.clear();
        m_closedFor.clear();
    }
    UserAdminShowRestoreNotices();
    return true;
}

// Ticking "21CFR part 11" starts the user administration at once, on the folder the preferences
// chose: it is taken once an administrator has logged in (the first one made, on a folder
// without users), and nothing is refused before. A closed login leaves it off.
void MainWindow::UserAdminSwitchOn()
{
    CUserAdmin* users = m_app->m_userAdmin;
    AppSettings& settings = m_app->m_settings;
    AppSettings chosen = settings;
    chosen.modeUAEnable = 1;
    users->m_logoutMinutes = settings.UserAdminLogoutTime;
    users->Open(chosen);
    users->m_enabled = true;
    if (ui->m_tabWidget->indexOf(ui->m_tabUserAdmin) < 0)
        ui->m_tabWidget->addTab(ui->m_tabUserAdmin, tr("User / Admin"));
    if (!UserAdminLogin(true))
        return;
    settings.modeUAEnable = 1;
    m_app->m_file->SaveSettings(settings);
    AuditTrailAdd(QStringLiteral("User administration switched on"));
}

void MainWindow::UserAdminStayOff(bool switchingOn)
{
    CUserAdmin* users = m_app->m_userAdmin;
    users->m_enabled = false;
    users->m_logoutRequested = false;
    users->SetCurrentUser(-1);
    m_app->m_settings.modeUAEnable = 0;
    m_app->m_file->SaveSettings(m_app->m_settings);
    RemovePage(ui->m_tabUserAdmin);
    UpdateWindow();
    // At the start the window is shown once it is built.
    if (switchingOn)
        show();
    CDialogService::InformationBox(ProgramTitle(),
                                   tr("User administration stays off: the login was closed before anybody logged in. "
                                      "Nothing is refused, and nothing is written into its folder. Tick \"21CFR part 11\" "
                                      "in the preferences to start it again."));
}

bool MainWindow::UserAdminSealAtLogin(int index)
{
    CUserAdmin* users = m_app->m_userAdmin;
    // Only an administrator works until the file is sealed; the notice says so.
    if (!(users->m_users[index].flags & UserEntry::Administrator))
        return false;
    if (CDialogService::QuestionBox(ProgramTitle(), users->SealNotice() + QStringLiteral("\n\n") + tr("Seal the users file now?"))
        != CDialogService::Yes)
        return false;
    QString reason;
    if (!users->SealOlderUsersFile(index, &reason)) {
        CDialogService::WarningBox(ProgramTitle(), tr("The users file %1 could not be sealed.").arg(users->m_usersFile)
                                       + (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason));
        return false;
    }
    return true;
}

void MainWindow::UserAdminRestoreAtLogin(const QString& name, const QString& password)
{
    CUserAdmin* users = m_app->m_userAdmin;
    // A restore that is done is audited (one that cannot be recorded is said) and reported.
    const auto finish = [&](bool restored, const QString& how, const QString& from) {
        if (!restored) {
            const QString reason = users->RestoreError();
            CDialogService::WarningBox(ProgramTitle(), tr("Restore Failed.\nError") + (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason));
            return;
        }
        m_app->GetNetworkIdentity();
        AuditTrailAdd(QStringLiteral("Restore Audit Trail: (MAC:") + m_app->m_networkMac + QStringLiteral(") at login, ") + how + name);
        UserAdminReportRestore(from, false);
    };
    // The folder's own copy of its newest users file is offered first: the backups at hand may
    // all be older than what the audit trail recorded, and a restore never goes back past it.
    if (const quint64 kept = users->KeptCopyGeneration(); kept > 0) {
        const int answer = CDialogService::QuestionBox(
            ProgramTitle(),
            tr("The folder keeps a copy of its newest users file (generation %1). Restore it with the name and password "
               "just typed? Choose No to restore from a backup folder instead.")
                .arg(kept),
            CDialogService::Yes | CDialogService::No | CDialogService::Cancel);
        if (answer == CDialogService::Cancel)
            return;
        if (answer == CDialogService::Yes) {
            finish(users->RestoreKeptAtLogin(name, password), QStringLiteral("from the kept copy, by its administrator "),
                   users->KeptCopyPath());
            return;
        }
    }
    CDialogService::FileRequest request;
    request.caption = tr("%1 Restore Path").arg(QLatin1String(PemtoProgramName));
    const QString folder = CDialogService::Get().ChooseFolder(request);
    if (folder.isEmpty())
        return;
    finish(users->RestoreAtLogin(folder, name, password), QStringLiteral("by the backup's administrator "), folder);
}

// The change-password dialog of a login whose password is due. True when the entry now holds
// a new password; the user then goes on logging in, otherwise back to the login dialog.
bool MainWindow::UserAdminRenewPassword(int index)
{
    CUserAdmin* users = m_app->m_userAdmin;
    QString newPassword;
    {
        const UserEntry& entry = users->m_users[index];
        CUserAdminNewPass dialog(this, entry.userName, entry.password);
        if (CDialogService::Exec(&dialog) != QDialog::Accepted)
            return false;
        newPassword = dialog.m_newPassword;
    }
    // The dialog's modal loop may have let the list change.
    if (index >= users->m_users.size())
        return false;
    UserEntry& entry = users->m_users[index];
    const UserAdminRules::Renewal result = UserAdminRules::RenewPassword(entry, newPassword, CClock::Today());
    if (result != UserAdminRules::Renewal::Accepted) {
        const QString message = UserAdminRules::RenewalMessage(result);
        if (!message.isEmpty())
            CDialogService::InformationBox(ProgramTitle(), message);
        return false;
    }
    if (!users->SaveUsers(users->m_usersFile))
        CDialogService::WarningBox(ProgramTitle(),
                                   tr("The users file %1 could not be written. The new password holds "
                                      "only until the program ends.")
                                           .arg(users->m_usersFile)
                                       + (users->WriteError().isEmpty() ? QString() : QStringLiteral("\n") + users->WriteError()));
    // Written before the user is current, so the entry's heading names nobody.
    AuditTrailAdd(UserAdminRules::PasswordChangeText(entry.userName));
    return true;
}

bool MainWindow::WriteAudit(const QString& text, QString* reason)
{
    CUserAdmin* users = m_app ? m_app->m_userAdmin : nullptr;
    // Before the first administrator exists there is no trail to write: what happens with
    // nobody logged in then (a refusal, a failed login) is shown, not kept as a day of a folder
    // without users.
    if (!users || (users->IsFirstStart() && users->m_currentUser < 0))
        return true;
    const bool written = users->AddAuditTrail(text, reason);
    UserAdminFillAuditTrail(CClock::Today(), true);
    return written;
}

bool MainWindow::AuditTrailAdd(const QString& text)
{
    QString reason;
    if (WriteAudit(text, &reason))
        return true;
    AnnounceUnaudited(text, reason);
    return false;
}

bool MainWindow::AuditBeforeChange(const QString& text)
{
    QString reason;
    if (WriteAudit(text, &reason))
        return true;
    CDialogService::WarningBox(ProgramTitle(), UserAdminRules::RefusedUnauditedMessage(text, reason));
    return false;
}

void MainWindow::AnnounceUnaudited(const QString& text, const QString& reason)
{
    CDialogService::WarningBox(ProgramTitle(), UserAdminRules::UnauditedMessage(text, reason));
}

bool MainWindow::UserAdminSettingChange(const QString& auditText)
{
    CUserAdmin* users = m_app ? m_app->m_userAdmin : nullptr;
    // Not in force in this run: there is nobody to ask and no trail to write.
    if (!users || !users->m_enabled)
        return true;
    if (!RequireRight(UserRights::Operation::UserAdministration, auditText))
        return false;
    return AuditBeforeChange(auditText);
}

void MainWindow::on_m_actionUserAdminLogout_triggered()
{
    CUserAdmin* users = m_app->m_userAdmin;
    if (!users)
        return;
    // Never a silent no-op: without a login in this run it says so; with nobody logged in it
    // brings the login.
    if (!users->m_enabled) {
        CDialogService::InformationBox(ProgramTitle(), tr("User administration is not on in this run of the program: "
                                                          "nobody is logged in, so nobody is logged out."));
        return;
    }
    if (users->m_currentUser >= 0)
        AuditTrailAdd(QStringLiteral("Logout"));
    users->m_logoutRequested = true;
    Wake();
}

// A logout waits while a logger is being configured or written: its records must not be
// closed under the running operation, whose modal loops keep this timer running.
bool MainWindow::AnyLoggerBusy() const
{
    for (const LoggerEntry& record : m_app->m_loggers) {
        const CLoggerModel* model = CConfigWriter::ModelOf(record);
        if (model && model->m_busy)
            return true;
    }
    return false;
}

// Whatever the Close All action left open (it may ask, or be refused by the user's rights)
// is closed all the same: the next user must not see the last one's data.
void MainWindow::CloseRecordsAtLogout()
{
    if (m_app->m_loggers.isEmpty())
        return;
    QList<QObject*> models;
    for (const LoggerEntry& record : std::as_const(m_app->m_loggers))
        models.append(RecordModel::ObjectOf(record));
    m_app->m_loggers.clear();
    m_app->m_selection.clear();
    m_app->m_currentIndex = -1;
    m_app->m_childIndex = -1;
    ShowSelection({}, false);
    UpdateLoggerTree(-1);
    UpdateWindow();
    // The model objects go once nothing shows them any more.
    m_app->ReleaseModels(models);
}

bool MainWindow::DeferredTakeLogoutRequest(bool* automatic)
{
    *automatic = false;
    CUserAdmin* users = m_app ? m_app->m_userAdmin : nullptr;
    if (!users || !m_app->UserAdminInForce())
        return false;
    // A login that a logout inside a dialog put off comes once every dialog has closed.
    if (m_loginPending)
        return CDialogService::OpenCount() == 0;
    if (!users->m_logoutRequested || AnyLoggerBusy())
        return false;
    *automatic = users->m_autoLogout;
    users->m_logoutRequested = false;
    users->m_autoLogout = false;
    return true;
}

// The logout ends the session whole: what the user still had open is closed (it then answers
// as cancelled, so nothing of it is completed under the next user), its records are closed,
// and the next login comes only once no dialog of the ended session is left on the way.
void MainWindow::DeferredLogout(bool automatic)
{
    CUserAdmin* users = m_app->m_userAdmin;
    if (m_loginPending) {
        m_loginPending = false;
        UserAdminLogin();
        return;
    }
    if (automatic)
        AuditTrailAdd(QStringLiteral("Auto Logout"));
    const QStringList open = CDialogService::OpenNames();
    if (!open.isEmpty()) {
        for (const QString& name : open)
            m_closedAtLogout.append(ClosedDialogName(name));
        m_closedFor = users->GetCurrentUserName();
        // Said in the trail too: what was done in them before the logout is not kept.
        AuditTrailAdd(QStringLiteral("Closed at logout, not saved: ") + m_closedAtLogout.join(QStringLiteral(", ")));
    }
    CDialogService::EndSession();
    hide();
    // Connected loggers are read again by the detection loop after the next login. A user who
    // may not close files is not asked to: the records go all the same.
    if (IsAllowed(UserRights::Operation::OpenClose))
        on_m_actionCloseAllFiles_triggered();
    CloseRecordsAtLogout();
    users->SetCurrentUser(-1);
    if (CDialogService::OpenCount() > 0) {
        m_loginPending = true;
        return;
    }
    UserAdminLogin();
}

QString MainWindow::ClosedDialogName(const QString& name)
{
    static const QMap<QString, const char*> Names {
        { QStringLiteral("CSettings"), QT_TR_NOOP("Preferences") },
        { QStringLiteral("CAbout"), QT_TR_NOOP("About") },
        { QStringLiteral("CFirmware"), QT_TR_NOOP("Firmware") },
        { QStringLiteral("CPass"), QT_TR_NOOP("Logger password") },
        { QStringLiteral("CPassAsk"), QT_TR_NOOP("Logger password") },
        { QStringLiteral("CLcdMenu"), QT_TR_NOOP("LCD menu") },
        { QStringLiteral("CTemplateButton"), QT_TR_NOOP("Template button") },
        { QStringLiteral("CItalianTimeZone"), QT_TR_NOOP("Time zone") },
    };
    const auto it = Names.constFind(name);
    return it != Names.cend() ? tr(it.value()) : name;
}

bool MainWindow::SessionEndedSince(quint64 session)
{
    return CDialogService::Session() != session;
}
