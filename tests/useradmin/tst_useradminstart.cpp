// Every way the user administration comes into force is a start, not a lock: ticking it on in
// the preferences, a settings file that has it on, a workstation new to a folder in use. Each
// flow runs as the window runs it, on a home and folders of its own (several workstations where
// the flow has them), and is checked again at the next start.
#include "mainwindow/widgets/ui_mainwindow.h"
#include "app/cmainapp.h"
#include "app/cuseradmin.h"
#include "settings/cfile.h"
#include "tests/fixtures/trailyears.h"
#include "tests/fixtures/userlogindesk.h"
#include "tests/fixtures/workstations.h"
#include "useradmin/auditdays.h"

#include <QCheckBox>
#include <QTemporaryDir>

#include <memory>

using namespace LoginDesk;

namespace {
const QString AdminPassword = QStringLiteral("Admin-pass1");
const QString ViewerPassword = QStringLiteral("Viewer-pass1");
const QString ChosenPassword = QStringLiteral("Abcde1");
const QString Closing = QStringLiteral(" Closing this dialog leaves the user administration off on this computer.");
const QString StaysOff = QStringLiteral("User administration stays off: the login was closed before anybody logged in. "
                                        "Nothing is refused, and nothing is written into its folder. Tick \"21CFR part "
                                        "11\" in the preferences to start it again.");

QString FirstStartNotice(const QString& folder)
{
    return QStringLiteral("No administrator exists yet in %1. Log in as \"admin\" with an empty password, then choose "
                          "the administrator's password.").arg(folder) + Closing;
}

QString FirstLoginRefused(const QString& folder)
{
    return QStringLiteral("This login was refused: no users file exists yet in %1, so the only user is \"admin\", who "
                          "has no password yet. Log in as \"admin\" with an empty password, then choose its password.")
               .arg(folder) + Closing;
}

AppSettings StoredSettings()
{
    AppSettings settings;
    CFile file;
    file.LoadSettings(settings);
    return settings;
}

QStringList FolderFiles(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The users of a lab, written into folder by a store of the workstation in place.
void WriteLabUsers(const QString& folder, bool shared)
{
    CUserStore store;
    store.OpenFolder(folder, shared);
    store.m_users = { User("admin", AdminPassword, UserEntry::Administrator, "0"),
                      User("vera", ViewerPassword, UserEntry::Viewer, "3") };
    QVERIFY2(store.SaveUsers(store.m_usersFile), qPrintable(store.WriteError()));
}

struct Desktop
{
    Desk desk;
    std::unique_ptr<MainWindow> window;
    Ui_MainWindow* ui = nullptr;
    CUserAdmin* users = nullptr;
    QStringList Notices; // what each login dialog said, in order

    // A window as the program builds it at its start; the login (if any) runs the desk's steps.
    void Open()
    {
        window.reset();
        desk.dialogs.Clear();
        desk.shown = 0;
        window = std::make_unique<MainWindow>();
        ui = window->Form();
        users = window->App()->m_userAdmin;
    }
    void Invoke(const char* slot) { QVERIFY(QMetaObject::invokeMethod(window.get(), slot)); }
    // Preferences, with "21CFR part 11" ticked; the steps queued already come after it.
    void TickOn()
    {
        desk.steps.prepend([](QDialog* dialog) {
            auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("m_checkBoxModeUAEnable"));
            if (!box || box->isChecked())
                return 0;
            box->click();
            return int(QDialog::Accepted);
        });
        Invoke("on_m_actionPreferences_triggered");
    }
    bool LoggedIn(const QString& name) const
    {
        return users->m_enabled && users->GetCurrentUserName() == name && window->isVisible()
            && ui->m_tabWidget->indexOf(ui->m_tabUserAdmin) >= 0;
    }
    bool Off() const
    {
        return !users->m_enabled && window->App()->m_settings.modeUAEnable == 0 && StoredSettings().modeUAEnable == 0
            && ui->m_tabWidget->indexOf(ui->m_tabUserAdmin) < 0 && window->IsAllowed(UserRights::Operation::Preferences);
    }
    // Closes the login dialog, keeping what it said.
    void Close()
    {
        desk.steps << [this](QDialog* dialog) {
            if (auto* pass = qobject_cast<CUserAdminPass*>(dialog))
                Notices << pass->Notice();
            return int(QDialog::Rejected);
        };
    }
    // Logs in with the name and password, keeping what the login dialog said.
    void Login(const QString& name, const QString& password)
    {
        desk.Login(name, password, [this](CUserAdminPass* dialog) { Notices << dialog->Notice(); });
    }
};
} // namespace

class TestUserAdminStart : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CClock::Reset(); }

    // Ticking "21CFR part 11" leads whoever ticked it to the first administrator, or to an
    // administrator of the folder it names; closed, the login leaves it off, and nothing was
    // refused or written into the folder meanwhile.
    void tickingOn_data()
    {
        QTest::addColumn<QString>("folder");      // "empty", "days" (an older run wrote entries), "in use"
        QTest::addColumn<QStringList>("logins");  // name/password at each login dialog; "close" closes it
        QTest::addColumn<bool>("on");
        QTest::addColumn<QStringList>("notices"); // F: first start, R: first login refused, U: in use, A: administrator only
        QTest::addColumn<QStringList>("audit");   // the entries of the day, when on
        const QStringList made { "User: admin Change password: **** --> ****", "Login", "User administration switched on" };
        QTest::newRow("make the administrator") << "empty" << QStringList { "admin/" } << true << QStringList { "F" } << made;
        QTest::newRow("a password first") << "empty" << QStringList { "admin/Secret9", "nobody/", "admin/" } << true
                                          << QStringList { "F", "R", "R" } << made;
        QTest::newRow("cancel") << "empty" << QStringList { "close" } << false << QStringList { "F" } << QStringList();
        QTest::newRow("cancel after a refused login")
            << "empty" << QStringList { "admin/Secret9", "close" } << false << QStringList { "F", "R" } << QStringList();
        QTest::newRow("days without users file")
            << "days" << QStringList { "admin/" } << true << QStringList { "F" } << made;
        QTest::newRow("in use, an administrator")
            << "in use" << QStringList { "vera/" + ViewerPassword, "admin/" + AdminPassword } << true
            << QStringList { "U", "A" } << QStringList { "Login", "User administration switched on" };
        QTest::newRow("in use, cancel") << "in use" << QStringList { "close" } << false << QStringList { "U" } << QStringList();
    }

    void tickingOn()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, logins);
        QFETCH(bool, on);
        QFETCH(QStringList, notices);
        QFETCH(QStringList, audit);
        Prepare(false);
        const QString local = CUserStore::LocalFolder();
        const QString shown = QDir::toNativeSeparators(local);
        if (folder == QLatin1String("days"))
            QVERIFY(TrailYears::Write(local, Start.date().addDays(-3), 2));
        if (folder == QLatin1String("in use"))
            WriteLabUsers(local, false);
        const QStringList filesBefore = FolderFiles(local);

        Desktop start;
        start.Open();
        QCOMPARE(start.desk.shown, 0);
        QVERIFY(start.Off());
        for (const QString& login : logins) {
            if (login == QLatin1String("close")) {
                start.Close();
                continue;
            }
            const QString name = login.section(QLatin1Char('/'), 0, 0);
            const QString password = login.section(QLatin1Char('/'), 1);
            start.Login(name, password);
            if (name == QLatin1String("admin") && password.isEmpty())
                start.desk.NewPassword(QString(), ChosenPassword, ChosenPassword);
        }
        start.TickOn();
        QVERIFY(start.desk.steps.isEmpty());
        QStringList expected;
        for (const QString& n : notices)
            expected << (n == QLatin1String("F") ? FirstStartNotice(shown)
                         : n == QLatin1String("R") ? FirstLoginRefused(shown)
                         : n == QLatin1String("U")
                             ? QStringLiteral("The folder %1 is in use: log in as one of its administrators to switch the "
                                              "user administration on.").arg(shown) + Closing
                             : QStringLiteral("Only an administrator can switch the user administration on.") + Closing);
        QCOMPARE(start.Notices, expected);
        const QString adminPassword = folder == QLatin1String("in use") ? AdminPassword : ChosenPassword;
        if (on) {
            QVERIFY(start.LoggedIn(QStringLiteral("admin")));
            QCOMPARE(StoredSettings().modeUAEnable, 1);
            QCOMPARE(AuditTexts(), audit);
            QVERIFY(start.desk.dialogs.MessageTexts().isEmpty());
        } else {
            QVERIFY(start.Off());
            QVERIFY(start.window->isVisible());
            QCOMPARE(start.desk.dialogs.MessageTexts(), QStringList { StaysOff });
            // Nothing of the start is left in the folder.
            QCOMPARE(FolderFiles(local), filesBefore);
            // What would have been refused is done, and Logout says why it does nothing.
            start.desk.dialogs.Clear();
            start.Invoke("on_m_actionPreferences_triggered");
            start.Invoke("on_m_actionUserAdminLogout_triggered");
            QCOMPARE(start.desk.dialogs.dialogs, QStringList { "CSettings" });
            QCOMPARE(start.desk.dialogs.MessageTexts(),
                     QStringList { "User administration is not on in this run of the program: nobody is logged in, so "
                                   "nobody is logged out." });
            QCOMPARE(FolderFiles(local), filesBefore);
        }

        // The next start: the administrator logs in, or nothing is asked.
        start.Notices.clear();
        if (on)
            start.Login(QStringLiteral("admin"), adminPassword);
        start.Open();
        if (!on) {
            QCOMPARE(start.desk.shown, 0);
            QVERIFY(start.Off());
            // And ticking it on again still starts it.
            start.Login(QStringLiteral("admin"), folder == QLatin1String("in use") ? AdminPassword : QString());
            if (folder != QLatin1String("in use"))
                start.desk.NewPassword(QString(), ChosenPassword, ChosenPassword);
            start.TickOn();
        }
        QVERIFY(start.LoggedIn(QStringLiteral("admin")));
        QVERIFY2(start.desk.dialogs.MessageTexts().isEmpty(), qPrintable(start.desk.dialogs.MessageTexts().join('\n')));
        QVERIFY(start.users->CheckAuditTrail().IsClean());
    }

    // A folder that had a users file stays sealed when it is gone: the start is only where
    // nothing ever recorded one.
    void lostUsersFileStaysRefused()
    {
        Prepare(true);
        Desktop start;
        start.Login(QStringLiteral("admin"), QString());
        start.desk.NewPassword(QString(), ChosenPassword, ChosenPassword);
        start.Open();
        QVERIFY(start.LoggedIn(QStringLiteral("admin")));
        start.window.reset();
        const QString local = CUserStore::LocalFolder();
        for (const QString& name : { QStringLiteral(".ua.bin"), QStringLiteral(".ua.bin.kept"), QStringLiteral(".ua.seal") })
            QVERIFY(QFile::remove(local + QLatin1Char('/') + name));
        start.desk.Close();
        start.Open();
        QCOMPARE(start.desk.exits, QList<int> { 0 });
        QVERIFY(start.users->StoreError().startsWith(QStringLiteral("The users file %1 is missing.")
                                                          .arg(QDir::toNativeSeparators(local + QStringLiteral("/.ua.bin")))));
        QCOMPARE(StoredSettings().modeUAEnable, 1);
    }

    // A settings file that has the user administration on, on a workstation that never logged
    // in there: copied from another workstation (its own folder, or a shared one in use, with
    // or without the folder's key), or a shared settings file that tries to switch it on.
    void otherWorkstation_data()
    {
        QTest::addColumn<QString>("settings"); // "local copy", "shared copy", "shared copy, no key", "shared file"
        QTest::addColumn<QStringList>("logins");
        QTest::addColumn<bool>("on");
        QTest::newRow("copied, its own folder") << "local copy" << QStringList { "admin/Secret9", "admin/" } << true;
        QTest::newRow("copied, a folder in use") << "shared copy" << QStringList { "vera/" + ViewerPassword } << true;
        QTest::newRow("copied, a folder in use, cancel") << "shared copy" << QStringList { "close" } << false;
        QTest::newRow("copied without the folder's key") << "shared copy, no key" << QStringList { "close" } << false;
        QTest::newRow("a shared settings file") << "shared file" << QStringList() << false;
    }

    void otherWorkstation()
    {
        QFETCH(QString, settings);
        QFETCH(QStringList, logins);
        QFETCH(bool, on);
        QTemporaryDir shared;
        Prepare(settings == QLatin1String("local copy"));
        Workstations lab;
        lab.Use(QStringLiteral("a"));
        Workstations::ConfigureKey(TrailYears::KeyHex);
        if (settings != QLatin1String("local copy")) {
            QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
            store.beginGroup(QStringLiteral("Settings"));
            store.setValue(QStringLiteral("modeUAEnable"), settings == QLatin1String("shared file") ? 0 : 1);
            store.setValue(QStringLiteral("modeRemoteFilePathUA"), 1);
            store.setValue(QStringLiteral("filePathUA"), shared.path());
            store.sync();
            WriteLabUsers(shared.path(), true);
        }
        if (settings == QLatin1String("shared file"))
            TestEnv::WriteFile(shared.filePath(QStringLiteral(".settings.ini")),
                               "[Settings]\nappVersion=" + QByteArray(PemtoVersion) + "\nmodeUAEnable=1\n");
        const QByteArray copy = Workstations::SettingsFile();
        const QStringList sharedBefore = FolderFiles(shared.path());

        lab.Use(QStringLiteral("b"));
        Workstations::PutSettingsFile(copy);
        if (settings != QLatin1String("shared copy, no key"))
            Workstations::ConfigureKey(TrailYears::KeyHex);
        const QString folder = QDir::toNativeSeparators(settings == QLatin1String("local copy") ? CUserStore::LocalFolder()
                                                                                                 : shared.path());
        Desktop start;
        for (const QString& login : logins) {
            if (login == QLatin1String("close")) {
                start.Close();
                continue;
            }
            start.Login(login.section(QLatin1Char('/'), 0, 0), login.section(QLatin1Char('/'), 1));
            if (login == QLatin1String("admin/"))
                start.desk.NewPassword(QString(), ChosenPassword, ChosenPassword);
        }
        start.Open();
        QVERIFY(start.desk.steps.isEmpty());
        QStringList expected;
        if (settings == QLatin1String("local copy"))
            expected = QStringList { FirstStartNotice(folder), FirstLoginRefused(folder) };
        else if (settings == QLatin1String("shared copy"))
            expected = QStringList { QStringLiteral("This computer opens the user administration folder %1 for the first "
                                                    "time: log in with the name and password of one of its users.")
                                         .arg(folder) + Closing };
        else if (settings == QLatin1String("shared copy, no key"))
            expected = QStringList { start.users->StoreError() + Closing };
        QCOMPARE(start.Notices, expected);
        const QString user = settings == QLatin1String("local copy") ? QStringLiteral("admin") : QStringLiteral("vera");
        if (on) {
            QVERIFY(start.users->m_enabled && start.users->GetCurrentUserName() == user);
        } else {
            QVERIFY(start.Off());
            QCOMPARE(start.desk.dialogs.MessageTexts(),
                     settings == QLatin1String("shared file") ? QStringList() : QStringList { StaysOff });
        }
        if (settings != QLatin1String("local copy"))
            QCOMPARE(FolderFiles(shared.path()).filter(QStringLiteral(".ua.")), sharedBefore.filter(QStringLiteral(".ua.")));

        // The next start: the user logs in again, and closing the login now ends the program;
        // where it stayed off, nothing is asked.
        start.Notices.clear();
        if (on)
            start.Login(user, user == QLatin1String("admin") ? ChosenPassword : ViewerPassword);
        start.Open();
        if (!on) {
            QCOMPARE(start.desk.shown, 0);
            QVERIFY(start.Off());
            return;
        }
        QCOMPARE(start.Notices, QStringList { QString() });
        QVERIFY(start.users->m_enabled && start.users->GetCurrentUserName() == user);
        start.desk.Close();
        start.Open();
        QCOMPARE(start.desk.exits, QList<int> { 0 });
        QCOMPARE(StoredSettings().modeUAEnable, 1);
    }

    // Two restores within one second: each sets the broken day aside under a name of its own.
    void twoRestoresInOneSecond()
    {
        Prepare(true);
        WriteUsers({ User("admin", AdminPassword, UserEntry::Administrator, "0") });
        QTemporaryDir backup;
        Desktop start;
        start.Login(QStringLiteral("admin"), AdminPassword);
        start.Open();
        start.desk.dialogs.fileAnswers = { backup.path() };
        start.Invoke("on_m_actionUserAdminBackup_triggered");
        QVERIFY(start.desk.dialogs.MessageTexts().value(0).startsWith(QStringLiteral("Backup done.")));
        CClock::SetNow(Start.addDays(1));
        const QDate day = Start.date();
        const QString dayFile = start.users->AuditFilePath(day);
        for (int round = 0; round < 2; ++round) {
            start.window.reset();
            QByteArray text = TestEnv::ReadFile(dayFile);
            QVERIFY(text.contains("Login"));
            TestEnv::WriteFile(dayFile, text.replace("Login", "L0gin"));
            start.Login(QStringLiteral("admin"), AdminPassword);
            start.Open();
            start.desk.dialogs.Clear();
            start.desk.dialogs.fileAnswers = { backup.path() };
            start.Invoke("on_m_actionUserAdminRestore_triggered");
            QCOMPARE(start.desk.dialogs.MessageTexts().value(0).section(QLatin1Char('\n'), -2),
                     QStringLiteral("Success\nRestart the Application..."));
        }
        start.Login(QStringLiteral("admin"), AdminPassword);
        start.Open();
        QVERIFY(start.users->CheckAuditTrail().IsClean());
        QVERIFY(start.desk.dialogs.MessageTexts().isEmpty());
        const QStringList aside = FolderFiles(CUserStore::LocalFolder()).filter(QStringLiteral(".broken-"));
        QCOMPARE(aside.size(), 4);
        QCOMPARE(aside.filter(AuditDays::DayFileName(day)).size(), 2);
        QCOMPARE(aside.filter(AuditDays::ChainFileName(day)).size(), 2);
    }

    // A restore is told to the administrators of every workstation once, on one that first
    // opens the folder afterwards too, and a workstation that had seen newer generations than
    // the one that restored names those the restore undid.
    void restoresAreTold()
    {
        QTemporaryDir shared;
        QTemporaryDir backup;
        Prepare(true);
        {
            QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
            store.beginGroup(QStringLiteral("Settings"));
            store.setValue(QStringLiteral("modeRemoteFilePathUA"), 1);
            store.setValue(QStringLiteral("filePathUA"), shared.path());
            store.sync();
        }
        Workstations lab;
        lab.Use(QStringLiteral("a"));
        Workstations::ConfigureKey(TrailYears::KeyHex);
        WriteLabUsers(shared.path(), true);
        const QByteArray settings = Workstations::SettingsFile();
        Desktop start;
        // Day 1, a: a backup of generation 1.
        start.Login(QStringLiteral("admin"), AdminPassword);
        start.Open();
        start.desk.dialogs.fileAnswers = { backup.path() };
        start.Invoke("on_m_actionUserAdminBackup_triggered");
        start.window.reset();
        // Day 2, b: two more generations.
        CClock::SetNow(Start.addDays(1));
        lab.Use(QStringLiteral("b"));
        Workstations::PutSettingsFile(settings);
        Workstations::ConfigureKey(TrailYears::KeyHex);
        start.Login(QStringLiteral("admin"), AdminPassword);
        start.Open();
        QVERIFY(start.users->AddUser(QStringLiteral("dora")));
        start.users->m_users.last().lastName = QStringLiteral("Doe");
        QVERIFY(start.users->SaveUsers(start.users->m_usersFile));
        QCOMPARE(start.users->UsersGeneration(), quint64(3));
        start.window.reset();
        // The users file, its copy and the day that records the newer generations are lost.
        for (const QString& name : { QStringLiteral(".ua.bin"), QStringLiteral(".ua.bin.kept"),
                                     AuditDays::DayFileName(Start.date().addDays(1)),
                                     AuditDays::ChainFileName(Start.date().addDays(1)) })
            QVERIFY(QFile::remove(shared.filePath(name)));
        // Day 3, a, which was away, restores at the login: for it nothing newer was known.
        CClock::SetNow(Start.addDays(2));
        lab.Use(QStringLiteral("a"));
        start.desk.steps << [](QDialog* dialog) {
            Type(dialog, "m_lineEditUserName", QStringLiteral("admin"));
            Type(dialog, "m_lineEditPassword", AdminPassword);
            return CUserAdminPass::RestoreRequested;
        };
        start.desk.dialogs.fileAnswers = { backup.path() };
        start.Login(QStringLiteral("admin"), AdminPassword);
        start.Open();
        QVERIFY(start.users->m_enabled && start.users->GetCurrentUserName() == QStringLiteral("admin"));
        start.window.reset();

        const QString day = Start.addDays(2).toString(QStringLiteral("dd/MM/yyyy"));
        const QString plain = QStringLiteral("On %1, admin restored the user administration from a backup (users file "
                                             "generation 1).").arg(day);
        const QString undid = QStringLiteral("On %1, admin restored the user administration from a backup whose users "
                                             "file (generation 1) is older than the newest one known (generation 3): "
                                             "generations 2 to 3 of the users file are undone, with what they changed in "
                                             "the users.").arg(day);
        // b had seen generation 3; c opens the folder for the first time now. Each is told
        // once, at its next start no more.
        for (const auto& [name, told] : { std::pair { QStringLiteral("b"), undid }, std::pair { QStringLiteral("c"), plain } }) {
            lab.Use(name);
            if (name == QLatin1String("c")) {
                Workstations::PutSettingsFile(settings);
                Workstations::ConfigureKey(TrailYears::KeyHex);
            }
            for (int round = 0; round < 2; ++round) {
                start.Login(QStringLiteral("admin"), AdminPassword);
                start.Open();
                QVERIFY(start.users->m_enabled && start.users->GetCurrentUserName() == QStringLiteral("admin"));
                QCOMPARE(start.desk.dialogs.MessageTexts().contains(told), round == 0);
                QVERIFY(start.users->UnnoticedRestores().isEmpty());
                start.window.reset();
            }
        }
    }
};

QTEST_MAIN(TestUserAdminStart)
#include "tst_useradminstart.moc"
