/*
 * Drives login, password renewal, restore and logout of the user administration through the real
 * main window, with the dialogs answered by a script instead of a person. Apart from the two tests
 * at the end, which work on a dialog directly, a test calls Prepare, usually writes a users file,
 * queues its answers on a Desk and then constructs MainWindow, whose constructor runs the login.
 * So the queue has to be complete before the window exists. The outcome is read from the messages
 * and dialogs the desk collected, from the CUserAdmin held by the application, and from the users
 * file and audit trail on disk. Time comes from the static CClock, which tests set or advance by
 * hand.
 */
#include "base/programtitle.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "app/cmainapp.h"
#include "loggers/models/cp1lcd.h"
#include "platform/cdriveprovider.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/simloggerdrive.h"
#include "tests/fixtures/userlogindesk.h"
#include "useradmin/usersfile.h"
#include "app/cuseradmin.h"

#include <QPushButton>
#include <QTemporaryDir>

using namespace LoginDesk;

namespace {
// Ten characters with a digit and a capital letter, so it meets the password rule. That lets the
// row "the old one" in renewalRefused fail for reuse alone and not for weakness.
const QString BobPassword = QStringLiteral("Bobs-pass1");

bool Enabled(QLineEdit* edit)
{
    return edit->isEnabled();
}
} // namespace

// In the window tests the Desk is declared before the MainWindow, so it is destroyed after it and
// can still answer a dialog while the window lives. Tests with a matching _data slot run once per
// row, and each row builds its own desk and window.
class TestUserLogin : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name after each test function and data row, also after a
    // failed one. The clock is static, so time advanced in failedLogins would otherwise leak into
    // the next test.
    void cleanup()
    {
        CClock::Reset();
    }

    void administrationOff()
    {
        Prepare(false);
        Desk desk;
        MainWindow window;
        Ui_MainWindow* ui = window.Form();
        QCOMPARE(desk.shown, 0);
        // indexOf gives -1 for a page that is not in the tab widget, so this proves the tab was
        // taken out and not merely disabled.
        QCOMPARE(ui->m_tabWidget->indexOf(ui->m_tabUserAdmin), -1);
        QVERIFY(!ui->m_actionUserAdminLogout->isVisible());
        QVERIFY(!ui->m_actionUserAdminBackup->isVisible());
        QVERIFY(!ui->m_actionUserAdminRestore->isVisible());
        QVERIFY(!QFileInfo::exists(LoginDesk::UsersFile()));
    }

    // With no users file, admin with an empty password gets in, but only as far as choosing a
    // password. The first NewPassword is cancelled, which leads back to the login dialog with
    // nothing stored; the second sets "Abcde1" and completes the login.
    void firstStart()
    {
        Prepare(true);
        Desk desk;
        bool openAtOnce = false;
        desk.Login("admin", "")
            .NewPassword("", "", "", false,
                         [&](CUserAdminNewPass* d) {
                             // The result is carried out in a variable because the hook runs
                             // inside the MainWindow constructor. Both new-password fields must be
                             // open without typing anything: there is no old password, so the
                             // empty old field already matches.
                             openAtOnce = d->findChild<QLineEdit*>("m_lineEditNewPassword")->isEnabled()
                                 && d->findChild<QLineEdit*>("m_lineEditNewPassword_2")->isEnabled();
                         })
            .Login("admin", "", [](CUserAdminPass*) { QVERIFY(!QFileInfo::exists(LoginDesk::UsersFile())); })
            .NewPassword("", "Abcde1", "Abcde1");
        MainWindow window;
        QVERIFY(openAtOnce);
        // Four dialogs in this order show that cancelling the password choice restarts at the
        // login and does not let the user in.
        QCOMPARE(desk.dialogs.dialogs, QStringList({ "CUserAdminPass", "CUserAdminNewPass", "CUserAdminPass",
                                                      "CUserAdminNewPass" }));
        QCOMPARE(window.windowTitle(), (ProgramTitle() + QStringLiteral(" User: admin (#0)")));
        QVERIFY(window.isVisible());
        QVERIFY(window.Form()->m_tabUserAdmin->isEnabled());
        // The password is kept as a hash only.
        const QByteArray file = TestEnv::ReadFile(LoginDesk::UsersFile());
        QVERIFY(!file.isEmpty());
        QVERIFY(!file.contains(QStringLiteral("Abcde1").toUtf8()));
        QVERIFY(!file.contains(QByteArray::fromRawData(reinterpret_cast<const char*>(u"\0A\0b\0c"), 6)));
        // A second store reads the file from disk again, so the check does not depend on what the
        // running window holds in memory. Login returns the index of the user, here 0 for the
        // single entry.
        CUserStore stored;
        stored.OpenFolder(CUserStore::LocalFolder(), false);
        QCOMPARE(stored.Login("admin", "Abcde1"), 0);
        // The change comes before the user is current, the login after.
        const auto audit = Audit();
        QCOMPARE(audit.size(), 2);
        QCOMPARE(audit[0].first, QString());
        QCOMPARE(audit[0].second, QStringLiteral("User: admin Change password: **** --> ****"));
        QCOMPARE(audit[1].second, QStringLiteral("Login"));
        QCOMPARE(window.App()->m_userAdmin->m_currentUser, 0);
    }

    // Closing the very first dialog, when a user with a password exists, ends the program with
    // exit code 0. The window stays hidden, nobody is current (-1) and no login or failure is
    // recorded, since nothing was tried.
    void loginDialogClosed()
    {
        Prepare(true);
        WriteUsers({ User("bob", BobPassword, UserEntry::Viewer, "1") });
        Desk desk;
        desk.Close();
        MainWindow window;
        QCOMPARE(desk.exits, QList<int>({ 0 }));
        QVERIFY(!window.isVisible());
        QCOMPARE(window.App()->m_userAdmin->m_currentUser, -1);
        QVERIFY(Audit().isEmpty());
    }

    // The offsets are days from the Start date. They pin the boundary: a renewal date equal to
    // today is already due, and one day later is not.
    void renewalDue_data()
    {
        QTest::addColumn<int>("renewalDays");
        QTest::addColumn<bool>("asked");
        QTest::newRow("past") << -4 << true;
        QTest::newRow("today") << 0 << true;
        QTest::newRow("tomorrow") << 1 << false;
    }

    void renewalDue()
    {
        QFETCH(int, renewalDays);
        QFETCH(bool, asked);
        Prepare(true);
        WriteUsers({ User("bob", BobPassword, UserEntry::Viewer, "1", renewalDays) });
        Desk desk;
        desk.Login("bob", BobPassword);
        // The extra answer is queued only where the dialog is expected.
        if (asked)
            desk.NewPassword(BobPassword, "Newer-pass2", "Newer-pass2");
        MainWindow window;
        CUserAdmin* users = window.App()->m_userAdmin;
        // contains returns a bool, so one comparison covers both directions: the dialog appears
        // when due and stays away when not.
        QCOMPARE(desk.dialogs.dialogs.contains("CUserAdminNewPass"), asked);
        QCOMPARE(users->m_currentUser, 0);
        const UserEntry& bob = users->m_users[0];
        if (!asked) {
            // A login before the due date must leave the renewal date as it was; it is not pushed
            // forward by logging in.
            QCOMPARE(bob.passwordRenewal, Start.date().addDays(renewalDays));
            return;
        }
        // The next renewal counts from the day of the change, not from the old due date. In the
        // row "past" the old date was four days before Start, yet the new one is Start plus 365
        // days.
        QCOMPARE(bob.passwordRenewal, Start.date().addDays(365));
        QVERIFY(CUserStore::CheckPassword("Newer-pass2", bob.password));
        // The replaced password moves to previousPassword, still in a form CheckPassword can
        // verify, which is what allows a later reuse to be detected.
        QVERIFY(CUserStore::CheckPassword(BobPassword, bob.previousPassword));
        CUserStore stored;
        stored.OpenFolder(CUserStore::LocalFolder(), false);
        QCOMPARE(stored.Login("bob", "Newer-pass2"), 0);
        QCOMPARE(AuditTexts(), QStringList({ "User: bob Change password: **** --> ****", "Login" }));
        // The login entry names the user, the change entry nobody.
        QCOMPARE(Audit()[1].first, QStringLiteral("Bob Tester"));
    }

    // Only two rows expect a message: the weak password and the reused one. Empty entries,
    // differing entries and a cancelled dialog send the user back without a word, which the empty
    // message column stands for.
    void renewalRefused_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("message");
        const QString rule = QStringLiteral("Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.");
        // "abcdef" has the six characters but neither digit nor capital, so it fails on those
        // parts of the rule and not on its length.
        QTest::newRow("weak") << "abcdef" << "abcdef" << true << rule;
        QTest::newRow("both empty") << "" << "" << true << "";
        QTest::newRow("entries differ") << "Newer-pass2" << "Newer-pass3" << true << "";
        QTest::newRow("the old one") << BobPassword << BobPassword << true
                                     << "The new password must differ from the previous passwords.";
        QTest::newRow("cancelled") << "Newer-pass2" << "Newer-pass2" << false << "";
    }

    void renewalRefused()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, accept);
        QFETCH(QString, message);
        Prepare(true);
        // A renewal offset of 0 makes the password due today, so the login with the right password
        // leads straight to the new-password dialog.
        WriteUsers({ User("bob", BobPassword, UserEntry::Viewer, "1", 0) });
        // The raw bytes are kept so that the comparison at the end catches any rewrite of the
        // file, not just a changed password.
        const QByteArray before = TestEnv::ReadFile(LoginDesk::UsersFile());
        Desk desk;
        desk.Login("bob", BobPassword).NewPassword(BobPassword, first, second, accept).Close();
        MainWindow window;
        // After a refusal the login dialog comes up again rather than the new-password dialog, so
        // the old password must be typed once more. The queued Close then ends the third dialog.
        QCOMPARE(desk.dialogs.dialogs, QStringList({ "CUserAdminPass", "CUserAdminNewPass", "CUserAdminPass" }));
        QCOMPARE(desk.dialogs.MessageTexts(), message.isEmpty() ? QStringList() : QStringList({ message }));
        QCOMPARE(window.App()->m_userAdmin->m_currentUser, -1);
        QCOMPARE(TestEnv::ReadFile(LoginDesk::UsersFile()), before);
        QVERIFY(AuditTexts().isEmpty());
    }

    // An entry whose password field is empty (an administrator has not set one yet, or the
    // field was emptied) is never logged in with an empty password.
    void passwordlessUser()
    {
        Prepare(true);
        WriteUsers({ User("admin", "Admin-pass1", UserEntry::Administrator, "0"),
                     User("nina", "", UserEntry::Viewer, "2") });
        Desk desk;
        // Two different cases fail here: nina has no password and types none, while admin has one
        // and leaves the field empty. The first must not pass just because both sides are empty.
        desk.Login("nina", "").Login("admin", "").Close();
        MainWindow window;
        QCOMPARE(desk.exits, QList<int>({ 0 }));
        // Two failed logins plus the closed dialog make three.
        QCOMPARE(desk.shown, 3);
        QCOMPARE(window.App()->m_userAdmin->m_currentUser, -1);
        QCOMPARE(AuditTexts(), QStringList({ "Login failed: nina", "Login failed: admin" }));
    }

    // A shared folder that cannot be used: the login dialog names it and the setting to change.
    void unusableSharedFolder()
    {
        Prepare(true);
        const QString folder = QDir::homePath() + QStringLiteral("/no-such-share");
        QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
        store.setValue(QStringLiteral("Settings/modeRemoteFilePathUA"), 1);
        store.setValue(QStringLiteral("Settings/filePathUA"), folder);
        // Writes the settings out before the window reads them, and makes sure the file named in
        // the notice has these values.
        store.sync();
        Desk desk;
        QString notice;
        desk.Login("admin", "", [&notice](CUserAdminPass* d) { notice = d->Notice(); }).Close();
        // The expected message must be registered before the window is constructed, since the
        // warning is issued during construction. Qt Test also fails the test if the warning never
        // comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be used")));
        MainWindow window;
        QVERIFY2(notice.contains(folder) && notice.contains(QLatin1String("\"filePathUA\""))
                     && notice.contains(store.fileName()),
                 qPrintable(notice));
        // The missing folder must not be created on the way: that would hide a wrong path or an
        // unmounted share behind a new, empty folder.
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(window.App()->m_userAdmin->m_currentUser, -1);
    }

    // The pause starts with the third failure at 2 s and doubles with each further one: wrong3
    // gives 2 s, wrong4 gives 4 s, wrong5 gives 8 s. The fourth attempt has the right password but
    // falls inside the pause, so it neither logs in nor counts as a failure.
    void failedLogins()
    {
        Prepare(true);
        WriteUsers({ User("bob", BobPassword, UserEntry::Viewer, "1") });
        Desk desk;
        QStringList notices;
        // Builds a hook that notes what the dialog says and then lets the given seconds pass on
        // the simulated clock, before the entry is judged. The seconds are captured by value
        // because the parameter is gone by the time the hook runs.
        const auto noticeAndWait = [&](int seconds) {
            return [&notices, seconds](CUserAdminPass* d) {
                notices << d->Notice();
                CClock::Advance(seconds * 1000);
            };
        };
        desk.Login("bob", "wrong1", noticeAndWait(0))
            .Login("bob", "wrong2", noticeAndWait(0))
            .Login("bob", "wrong3", noticeAndWait(0))
            // Tried at once, before the pause is over: not even checked.
            .Login("bob", BobPassword, noticeAndWait(0))
            .Login("bob", "wrong4", noticeAndWait(2))
            .Login("bob", "wrong5", noticeAndWait(4))
            .Close();
        MainWindow window;
        // Six attempts were made but five are recorded: the one inside the pause leaves no entry.
        QCOMPARE(AuditTexts(), QStringList(5, QStringLiteral("Login failed: bob")));
        QCOMPARE(notices.mid(0, 3), QStringList(3, QString()));
        QVERIFY2(notices[3].contains(QLatin1String("wait 2 s")), qPrintable(notices[3]));
        // Still 2 s, as no time has passed and the unchecked attempt did not lengthen the pause.
        // The hook of this step then advances the clock by 2 s, so wrong4 is checked.
        QVERIFY2(notices[4].contains(QLatin1String("wait 2 s")), qPrintable(notices[4]));
        QVERIFY2(notices[5].contains(QLatin1String("wait 4 s")), qPrintable(notices[5]));
        // The last failure came after the clock had been advanced, and no time has passed since,
        // so the full 8 s remain.
        QCOMPARE(window.m_loginThrottle.SecondsToWait(CClock::Now()), 8);
        QCOMPARE(window.App()->m_userAdmin->m_currentUser, -1);
    }

    // A failed login names the user only when such a user exists: a password typed into the
    // name field, or a forged heading, is never stored.
    void failedLoginNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("audited");
        QTest::newRow("a user's name") << "bob" << "Login failed: bob";
        QTest::newRow("a password typed as name") << BobPassword << "Login failed: unknown user";
        // The line break followed by something like an entry heading would look like a separate
        // entry if the typed name were written to the trail as it is.
        QTest::newRow("a forged heading") << QStringLiteral("eve\n01/01/26 00:00:00 - User: x") << "Login failed: unknown user";
    }

    void failedLoginNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, audited);
        Prepare(true);
        WriteUsers({ User("bob", BobPassword, UserEntry::Viewer, "1") });
        Desk desk;
        desk.Login(typed, "x").Close();
        MainWindow window;
        QCOMPARE(AuditTexts(), QStringList({ audited }));
        // Reads the day's file directly instead of through AuditTexts, so the password would be
        // found anywhere in it. The file name carries the Start date as year, month and day:
        // 260310 is 10 March 2026.
        QVERIFY(!TestEnv::ReadFile(CUserStore::LocalFolder() + QStringLiteral("/.PemtoManagerAudit-260310.txt"))
                     .contains(BobPassword.toUtf8()));
    }

    // At an administrator's login the whole audit trail is checked: a broken day on another day
    // than today is said at once; a clean trail, or another user, is not bothered.
    void trailCheckAtLogin_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("broken");
        QTest::newRow("administrator, a broken day") << "admin" << true;
        QTest::newRow("administrator, all intact") << "admin" << false;
        QTest::newRow("viewer, a broken day") << "bob" << true;
    }

    void trailCheckAtLogin()
    {
        QFETCH(QString, name);
        QFETCH(bool, broken);
        Prepare(true);
        WriteUsers({ User("admin", "Admin-pass1", UserEntry::Administrator, "0"), User("bob", BobPassword, UserEntry::Viewer, "1") });
        // Three days before Start is 07/03/2026, the day named in the expected text.
        const QDate before = Start.date().addDays(-3);
        {
            CUserStore store;
            store.OpenFolder(CUserStore::LocalFolder(), false);
            // The store files an entry under the clock's current day, so the clock goes back for
            // this one entry and must return to Start before the window logs in.
            CClock::SetNow(QDateTime(before, QTime(8, 0)));
            QVERIFY(store.AddAuditTrail(QStringLiteral("Download: 1")));
            CClock::SetNow(Start);
            if (broken) {
                QByteArray text = TestEnv::ReadFile(store.AuditFilePath(before));
                // One digit of the recorded text is changed and the length stays the same, so the
                // damage can only be noticed by checking the content.
                TestEnv::WriteFile(store.AuditFilePath(before), text.replace("Download: 1", "Download: 2"));
            }
        }
        Desk desk;
        desk.Login(name, name == QLatin1String("admin") ? QStringLiteral("Admin-pass1") : BobPassword);
        MainWindow window;
        QCOMPARE(window.App()->m_userAdmin->m_currentUser, name == QLatin1String("admin") ? 0 : 1);
        // Two days are counted: the one written above and the day of the login. The days in
        // between have no entries and are not reported as missing.
        const QString brokenText = QStringLiteral("Audit trail of all days (2): broken days: 07/03/2026; missing days: -. "
                                                  "Restore them from a backup (User / Admin Restore).");
        const bool administrator = name == QLatin1String("admin");
        // A message box appears only for an administrator with a broken day. The label is filled
        // for an administrator in both cases and stays empty for the viewer, who gets no hint at
        // all.
        QCOMPARE(desk.dialogs.MessageTexts(), administrator && broken ? QStringList { brokenText } : QStringList());
        QCOMPARE(window.Form()->m_labelUserAdminTrailCheck->text(),
                 !administrator ? QString() : broken ? brokenText : QStringLiteral("Audit trail of all days (2): intact."));
    }

    // A users file of an older version: only an administrator logs in, and is asked to seal it
    // first; the seal is the administrator's recorded act, so a trail that cannot be written
    // leaves the file unsealed and says why.
    void olderUsersFileSealedAtLogin_data()
    {
        QTest::addColumn<bool>("trailWritable");
        QTest::newRow("sealed") << true;
        QTest::newRow("trail cannot be written") << false;
    }
    void olderUsersFileSealedAtLogin()
    {
        QFETCH(bool, trailWritable);
        Prepare(true);
        QDir().mkpath(CUserStore::LocalFolder());
        // The leading :: is needed: LoginDesk also has a function called UsersFile, and the using
        // directive would make the bare name ambiguous. The file is encoded and written directly,
        // not through WriteUsers, because it has to be in the unsealed older form.
        const QByteArray older = ::UsersFile::Encode({ User("admin", "Admin-pass1", UserEntry::Administrator, "0"),
                                                     User("bob", BobPassword, UserEntry::Viewer, "1") }, {});
        TestEnv::WriteFile(LoginDesk::UsersFile(), older);
        QString trailFile;
        {
            CUserStore store;
            store.OpenFolder(CUserStore::LocalFolder(), false);
            trailFile = store.AuditFilePath(Start.date());
        }
        if (!trailWritable) {
            QFile::remove(trailFile);
            // A folder in the place of the trail file makes opening it for writing fail, without
            // depending on file permissions. Any existing file has to go first, or the folder
            // could not be created.
            QVERIFY(QDir().mkpath(trailFile));
            Desk desk;
            desk.Login("admin", "Admin-pass1");
            // Answers the question whether to seal the file now. It is queued separately from the
            // login because it is a message box, not a dialog step.
            desk.dialogs.answers << CDialogService::Yes;
            MainWindow window;
            // Nobody has logged in on this computer yet: the closed login leaves the user
            // administration off rather than ending the program.
            QVERIFY(desk.exits.isEmpty());
            QCOMPARE(desk.dialogs.messages.size(), 3);
            QCOMPARE(desk.dialogs.messages[1].text,
                     QStringLiteral("The users file %1 could not be sealed.\nThe file %2 cannot be written: It is a folder, not a file.")
                         .arg(LoginDesk::UsersFile(), trailFile));
            QVERIFY(desk.dialogs.messages[2].text.startsWith(QLatin1String("User administration stays off")));
            QVERIFY(!window.App()->m_userAdmin->m_enabled);
            // A seal that cannot be recorded must not happen, so the file has to be the same byte
            // for byte.
            QCOMPARE(TestEnv::ReadFile(LoginDesk::UsersFile()), older);
            return;
        }
        Desk desk;
        QStringList notices;
        const auto notice = [&notices](CUserAdminPass* d) { notices << d->Notice(); };
        // Bob's password is right, yet his login does not go through while the file is unsealed;
        // the second dialog is needed for the administrator.
        desk.Login("bob", BobPassword, notice).Login("admin", "Admin-pass1", notice);
        desk.dialogs.answers << CDialogService::Yes;
        MainWindow window;
        CUserAdmin* users = window.App()->m_userAdmin;
        QCOMPARE(users->GetCurrentUserName(), QStringLiteral("admin"));
        // Bob is sent back with the same notice: only an administrator goes on. Nobody has
        // logged in on this computer yet, so closing the dialog would leave it off.
        QCOMPARE(notices, QStringList(2, users->SealNotice() + QStringLiteral(" Closing this dialog leaves the user "
                                                                              "administration off on this computer.")));
        QVERIFY2(notices[0].contains(QLatin1String("older version")), qPrintable(notices[0]));
        QCOMPARE(desk.dialogs.messages.size(), 1);
        QVERIFY(desk.dialogs.messages[0].text.endsWith(QLatin1String("Seal the users file now?")));
        const QByteArray sealed = TestEnv::ReadFile(LoginDesk::UsersFile());
        QCOMPARE(::UsersFile::Decode(sealed).generation, quint64(1));
        // Encoding the decoded entries again gives the older file exactly, so sealing added its
        // own data without altering a user.
        QCOMPARE(::UsersFile::EncodeEntries(::UsersFile::Decode(sealed).entries), older);
        const QString trail = users->ReadAuditTrail(Start.date());
        // The order matters as well as the content: the seal is recorded before the
        // administrator's login.
        QVERIFY2(trail.contains(QLatin1String("\nUser: admin Seal users file\n")) && trail.contains(QLatin1String("Users file sealed: generation 1"))
                     && trail.indexOf(QLatin1String("Seal users file")) < trail.indexOf(QLatin1String("\nLogin\n")),
                 qPrintable(trail));
    }

    // While the users file is refused, the login dialog offers the restore from a backup to an
    // administrator of that backup; the user then logs in as usual.
    // While the users file is refused, the login dialog restores: first offered the copy of
    // the newest users file the folder keeps, then a backup folder.
    void restoreAtLogin_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::newRow("from a backup folder") << false;
        QTest::newRow("from the copy the folder keeps") << true;
    }

    void restoreAtLogin()
    {
        QFETCH(bool, kept);
        Prepare(true);
        WriteUsers({ User("admin", "Admin-pass1", UserEntry::Administrator, "0"), User("bob", BobPassword, UserEntry::Viewer, "1") });
        QTemporaryDir backup;
        {
            CUserStore store;
            store.OpenFolder(CUserStore::LocalFolder(), false);
            QVERIFY(store.Backup(backup.path()));
        }
        QByteArray cut = TestEnv::ReadFile(LoginDesk::UsersFile());
        // Cutting off the last two bytes damages the file enough to be refused, while the backup
        // and the kept copy made before stay whole.
        cut.chop(2);
        TestEnv::WriteFile(LoginDesk::UsersFile(), cut);
        Desk desk;
        bool offered = false;
        QString notice;
        // A raw step is used because the dialog has to end with RestoreRequested, which is neither
        // OK nor Close. The name and password typed here are the ones the restore checks against
        // the backup.
        desk.steps << [&](QDialog* dialog) {
            auto* login = qobject_cast<CUserAdminPass*>(dialog);
            // isVisibleTo tells whether the button would show along with its dialog, so the answer
            // does not depend on the dialog being on screen.
            offered = dialog->findChild<QPushButton*>(QStringLiteral("m_pushButtonRestore"))->isVisibleTo(dialog);
            notice = login->Notice();
            Type(dialog, "m_lineEditUserName", QStringLiteral("admin"));
            Type(dialog, "m_lineEditPassword", QStringLiteral("Admin-pass1"));
            return CUserAdminPass::RestoreRequested;
        };
        // Yes takes the kept copy and needs no folder. No leads to the folder request, which the
        // queued backup path answers; hence no file request in one row and one in the other.
        desk.dialogs.answers << (kept ? CDialogService::Yes : CDialogService::No);
        if (!kept)
            desk.dialogs.fileAnswers << backup.path();
        desk.Login("bob", BobPassword);
        MainWindow window;
        QVERIFY(offered);
        QVERIFY2(notice.contains(QLatin1String("Restore from backup...")), qPrintable(notice));
        QCOMPARE(desk.dialogs.fileRequests.size(), kept ? 0 : 1);
        const QString question = QStringLiteral("The folder keeps a copy of its newest users file (generation 1). Restore it "
                                                "with the name and password just typed? Choose No to restore from a backup "
                                                "folder instead.");
        const QString from = kept ? QDir::toNativeSeparators(CUserStore::LocalFolder() + QStringLiteral("/.ua.bin.kept")) : backup.path();
        QCOMPARE(desk.dialogs.MessageTexts(), QStringList({ question, "Restore done.\n" + from + "\nSuccess" }));
        QCOMPARE(window.App()->m_userAdmin->GetCurrentUserName(), QStringLiteral("bob"));
        // The restored file does not keep generation 1. Its number is the clock's seconds shifted
        // up by 32 bits, which is far above what counting up by one from 1 would reach.
        QCOMPARE(window.App()->m_userAdmin->UsersGeneration(), quint64(Start.toSecsSinceEpoch()) << 32);
        QVERIFY(AuditTexts().contains(QStringLiteral("Restore Audit Trail: (MAC:") + window.App()->m_networkMac
                                      + (kept ? QStringLiteral(") at login, from the kept copy, by its administrator admin")
                                              : QStringLiteral(") at login, by the backup's administrator admin"))));
    }

    void logout_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::newRow("Logout action") << false;
        QTest::newRow("time-out") << true;
    }

    void logout()
    {
        QFETCH(bool, automatic);
        // The time-out is 3 minutes, that is 180 ticks of one second. The loop makes 179 of them,
        // with the window's timer running at 30, 60, 90, 120 and 150, and the single tick after it
        // sets the request.
        Prepare(true, 3);
        WriteUsers({ User("bob", BobPassword, UserEntry::Viewer | UserEntry::Download, "1") });
        Desk desk;
        desk.Login("bob", BobPassword);
        MainWindow window;
        CUserAdmin* users = window.App()->m_userAdmin;
        QCOMPARE(users->m_currentUser, 0);
        AddRecord(window);
        window.UpdateLoggerTree(0);
        // Logging out brings the login dialog up again inside Timer, so its answer has to be
        // queued before.
        desk.Close();
        if (automatic) {
            // The time-out counts from the login, whatever the user does meanwhile.
            for (int second = 1; second < 180; ++second) {
                QVERIFY(users->TickLogoutCountdown());
                if (second % 30 == 0)
                    window.Timer();
            }
            QVERIFY(!users->m_logoutRequested);
            QVERIFY(users->TickLogoutCountdown());
            QVERIFY(users->m_logoutRequested);
        } else {
            window.Form()->m_actionUserAdminLogout->trigger();
            QVERIFY(users->m_logoutRequested);
        }
        // The action and the countdown only set m_logoutRequested; the user is logged out here,
        // when the window's timer sees the request. The loggers and the tree are emptied too, so
        // the next user does not find the records of the last one.
        window.Timer();
        QCOMPARE(users->m_currentUser, -1);
        QVERIFY(window.App()->m_loggers.isEmpty());
        QCOMPARE(window.Form()->m_treeWidgetLogger->topLevelItemCount(), 0);
        QCOMPARE(desk.dialogs.dialogs.count("CUserAdminPass"), 2);
        QCOMPARE(AuditTexts(), QStringList({ "Login", automatic ? "Auto Logout" : "Logout" }));
        QVERIFY(!window.isVisible());
    }

    // A login, a download and a logout that the audit trail cannot take (its chain cannot be
    // written where a folder stands) go on, and each is announced with the reason.
    void unauditedActionsAreAnnounced()
    {
        Prepare(true, 3);
        WriteUsers({ User("bob", BobPassword, UserEntry::Viewer | UserEntry::Download, "1") });
        // Only the simulated drive may be found, since a real one on the test computer could add
        // loggers and messages that upset the counts below.
        CDriveProvider::SetSystemDrivesEnabled(false);
        CDriveProvider::ClearSimulatedDrives();
        CUserStore probe;
        probe.OpenFolder(CUserStore::LocalFolder(), false);
        // Writing the users file already recorded it; the day starts again without it.
        QFile::remove(probe.AuditFilePath(Start.date()));
        QFile::remove(probe.AuditChainPath(Start.date()));
        QVERIFY(QDir().mkpath(probe.AuditChainPath(Start.date())));
        Desk desk;
        desk.Login("bob", BobPassword);
        MainWindow window;
        CUserAdmin* users = window.App()->m_userAdmin;
        QCOMPARE(users->m_currentUser, 0);
        // Looks at the newest message only, so each check must follow its action directly. With no
        // message at all, value gives an empty string and the check fails instead of reading out
        // of range.
        const auto announced = [&desk](const QString& text) {
            const QString message = desk.dialogs.MessageTexts().value(desk.dialogs.messages.size() - 1);
            return message.startsWith(QStringLiteral("The audit trail could not be written, so this is not recorded in it:\n")
                                      + text + QStringLiteral("\n\nThe file "))
                && message.contains(QStringLiteral(".chain cannot be written: "));
        };
        QVERIFY2(announced(QStringLiteral("Login")), qPrintable(desk.dialogs.MessageTexts().join(QLatin1Char('|'))));

        CDataFileBuilder builder(CDataFileBuilder::Model::P1Lcd, QStringLiteral("p1Lcd"));
        builder.SetSerial(QStringLiteral("SN-7"));
        CSimLoggerDrive drive(QStringLiteral("p1Lcd"));
        drive.SetDataFile(builder.Build());
        window.App()->Timer1Sec();
        QCOMPARE(window.App()->m_loggers.size(), 1);
        // The download finishes some time after the drive is found, so this check runs the event
        // loop and repeats until the message is there or the time is up.
        QTRY_VERIFY2(announced(QStringLiteral("Download: SN-7")), qPrintable(desk.dialogs.MessageTexts().join(QLatin1Char('|'))));

        desk.Close();
        window.Form()->m_actionUserAdminLogout->trigger();
        // The entry for a logout is attempted as soon as the action is triggered, so its message
        // is there without a call of Timer.
        QVERIFY(announced(QStringLiteral("Logout")));
        QVERIFY(users->m_logoutRequested);
        QCOMPARE(desk.dialogs.messages.size(), 3);
        // None of the three actions may leave a partial entry behind: without its chain the day's
        // trail stays empty.
        QVERIFY(probe.ReadAuditTrail(Start.date()).isEmpty());
    }

    // A logout that falls due while a logger is busy is put off, not dropped. The request stays
    // set, Timer leaves user and logger alone, and the first Timer call after the logger is free
    // carries it out.
    void logoutWaitsForBusyLogger()
    {
        Prepare(true, 3);
        WriteUsers({ User("bob", BobPassword, UserEntry::Configure, "1") });
        Desk desk;
        desk.Login("bob", BobPassword);
        MainWindow window;
        CUserAdmin* users = window.App()->m_userAdmin;
        AddRecord(window);
        // A configuration is being written to the logger.
        window.App()->m_loggers[0].ModelAs<Cp1Lcd>()->m_busy = true;
        for (int second = 0; second < 180; ++second)
            users->TickLogoutCountdown();
        QVERIFY(users->m_logoutRequested);
        window.Timer();
        QCOMPARE(users->m_currentUser, 0);
        QCOMPARE(window.App()->m_loggers.size(), 1);
        window.App()->m_loggers[0].ModelAs<Cp1Lcd>()->m_busy = false;
        // Queued only now, because the earlier Timer call must not open a login dialog.
        desk.Close();
        window.Timer();
        QCOMPARE(users->m_currentUser, -1);
        QVERIFY(window.App()->m_loggers.isEmpty());
        QCOMPARE(AuditTexts().last(), QStringLiteral("Auto Logout"));
    }

    void loginDialogForm()
    {
        CUserAdminPass dialog;
        QCOMPARE(dialog.windowTitle(), ProgramTitle());
        // The mask removes the bits for the window type, leaving the hints. The exact comparison
        // means that a close or help button in the title bar would fail the test.
        QCOMPARE(dialog.windowFlags() & ~Qt::WindowType_Mask, Qt::WindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint));
        auto* name = dialog.findChild<QLineEdit*>("m_lineEditUserName");
        auto* password = dialog.findChild<QLineEdit*>("m_lineEditPassword");
        // This is the default limit of QLineEdit, so the name field is effectively unrestricted,
        // unlike the password field with its 32 characters.
        QCOMPARE(name->maxLength(), 32767);
        QCOMPARE(password->maxLength(), 32);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // OK with untouched fields gives empty texts.
        auto* box = dialog.findChild<QDialogButtonBox*>("buttonBox");
        box->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.m_userName.isEmpty() && dialog.m_password.isEmpty());
        // The texts count once editing ends.
        Type(&dialog, "m_lineEditUserName", QString(40, QLatin1Char('n')));
        password->setText(QString(40, QLatin1Char('p')));
        // setText does not emit editingFinished, so the signal is sent by hand. The 40 characters
        // set above were cut to 32 by the field's limit, and that shortened text is what the
        // dialog takes over.
        emit password->editingFinished();
        QCOMPARE(dialog.m_userName.size(), 40);
        QCOMPARE(dialog.m_password.size(), 32);
        box->button(QDialogButtonBox::Close)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // The column open tells whether the old password was accepted, and result what the dialog
    // hands back. The result is non-empty only when the old password is right and both new entries
    // agree. "Old-pass" is the right password without its last character, so a comparison of
    // beginnings would be caught.
    void changePasswordDialog_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("result");
        QTest::newRow("right old password") << "Old-pass1" << "Old-pass1" << "New-pass2" << "New-pass2" << true << "New-pass2";
        QTest::newRow("wrong old password") << "Old-pass1" << "Old-pass" << "New-pass2" << "New-pass2" << false << "";
        QTest::newRow("entries differ") << "Old-pass1" << "Old-pass1" << "New-pass2" << "New-pass3" << true << "";
        QTest::newRow("entries empty") << "Old-pass1" << "Old-pass1" << "" << "" << true << "";
        QTest::newRow("no password yet") << "" << "" << "New-pass2" << "New-pass2" << true << "New-pass2";
        QTest::newRow("no password yet, something typed") << "" << "x" << "New-pass2" << "New-pass2" << false << "";
    }

    void changePasswordDialog()
    {
        QFETCH(QString, stored);
        QFETCH(QString, old);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, open);
        QFETCH(QString, result);
        // The dialog gets the protected form of the password, never the plain text. An empty
        // string means that the user has no password yet.
        CUserAdminNewPass dialog(nullptr, QStringLiteral("bob"), stored.isEmpty() ? QString() : CUserStore::ProtectPassword(stored));
        QCOMPARE(dialog.windowTitle(), ProgramTitle());
        auto* newEdit = dialog.findChild<QLineEdit*>("m_lineEditNewPassword");
        auto* newEdit2 = dialog.findChild<QLineEdit*>("m_lineEditNewPassword_2");
        auto* oldEdit = dialog.findChild<QLineEdit*>("m_lineEditOldPassword");
        QCOMPARE(dialog.findChild<QLineEdit*>("m_lineEditUserName")->text(), QStringLiteral("bob"));
        QVERIFY(dialog.findChild<QLineEdit*>("m_lineEditUserName")->isReadOnly());
        // Before anything is typed the old field is empty, which is right only for a user without
        // a password.
        QCOMPARE(Enabled(newEdit), stored.isEmpty());
        for (QLineEdit* edit : { oldEdit, newEdit, newEdit2 })
            QCOMPARE(edit->maxLength(), 32);
        // New entries typed first, the old one last: the state follows every field.
        newEdit->setText(first);
        newEdit2->setText(second);
        // Setting the old password last has to open or close the fields and recompute the result
        // from entries already there. setText also works on disabled fields, so in the
        // wrong-password rows the new entries do agree and must still yield nothing.
        oldEdit->setText(old);
        QCOMPARE(Enabled(newEdit), open);
        QCOMPARE(Enabled(newEdit2), open);
        QCOMPARE(dialog.m_newPassword, result);
    }
};

// Creates the application object the widgets need and runs the private slots of the class. As the
// Q_OBJECT class is declared in this source file, its generated moc code has to be included after
// it.
QTEST_MAIN(TestUserLogin)
#include "tst_userlogin.moc"
