/*
 * Exercises the user administration page of a real main window, together with the rights checks,
 * the backup and the audit trail behind it. Each test builds a Page, which writes a small set of
 * users, logs one of them in and opens the window; the test then works the widgets or calls the
 * window's slots by name. Results are read in several places: the widgets, the users in memory, a
 * store opened afresh from disk, the message boxes recorded by the desk, and the audit entries
 * written since the login. Refused actions are checked the same way, to show that neither memory
 * nor files moved. Some tests change the clock or damage audit files on purpose, so the order of
 * snapshot, action and comparison matters.
 */
#include "dialogs/widgets/ui_csettings.h"
#include "mainwindow/widgets/ui_mainwindow.h"
#include "settings/cfile.h"
#include "app/cmainapp.h"
#include "dialogs/widgets/csettings.h"
#include "mainwindow/widgets/settingshost.h"
#include "loggers/models/cp1lcd.h"
#include "tests/fixtures/datafilebuilder.h"
#include "tests/fixtures/filesizelimit.h"
#include "tests/fixtures/userlogindesk.h"
#include "app/cuseradmin.h"

#include <QTemporaryDir>

#include <memory>

using namespace LoginDesk;

namespace {
const QString AdminPassword = QStringLiteral("Admin-pass1");
const QString UserPassword = QStringLiteral("User-pass1");

// The page as an administrator sees it after logging in: "admin", "anna" (viewer, number 4),
// "bob" (viewer and configure, number 5) and the removed "carl" (number 9).
// The users of a store, every field the page edits, as one text to compare.
QString Describe(const CUserStore& store)
{
    QStringList lines;
    // Active users come first and removed ones after them, one line per user, so a user added,
    // dropped or moved from one list to the other changes the text. A new field that the page can
    // edit has to be added to this list, or the refusal tests that compare two such texts would
    // not notice it changing.
    for (const QList<UserEntry>* list : { &store.m_users, &store.m_removedUsers })
        for (const UserEntry& e : *list)
            lines << QStringList({ e.userName, e.firstName, e.lastName, e.password, e.previousPassword, e.employeeNumber,
                                   e.expiry.toString(Qt::ISODate), e.passwordRenewal.toString(Qt::ISODate),
                                   QString::number(e.flags, 16) })
                         .join(QLatin1Char('|'));
    return lines.join(QLatin1Char('\n'));
}

// Holds one logged-in session with its window, and short ways to drive and read it. The window is
// owned here, while ui and users are plain pointers obtained from it and are valid only as long as
// it lives. Members are destroyed in reverse order, so the window goes before the desk it was
// opened on.
struct Page
{
    explicit Page(const QString& loginName = QStringLiteral("admin"))
    {
        // The order is fixed: the environment is prepared, the users are written, the login reads
        // them, and only then is the window built for the user who logged in. Passing "anna" or
        // "bob" gives the same users seen with fewer rights.
        Prepare(true);
        UserEntry admin = User("admin", AdminPassword, UserEntry::Administrator, "0");
        WriteUsers({ admin, User("anna", UserPassword, UserEntry::Viewer, "4"),
                     User("bob", UserPassword, UserEntry::Viewer | UserEntry::Configure, "5") },
                   { User("carl", UserPassword, UserEntry::Viewer, "9") });
        // Only "admin" has the administrator's password; the other accounts share UserPassword, so
        // a new account written above with another password could not be logged in by its name
        // alone.
        desk.Login(loginName, loginName == QLatin1String("admin") ? AdminPassword : UserPassword);
        window = std::make_unique<MainWindow>();
        ui = window->Form();
        users = window->App()->m_userAdmin;
        // Taken last, so that entries written by the login and by opening the window are not
        // counted as the work of a test.
        startAudit = AuditTexts().size();
    }

    // Audit entries written since the login.
    QStringList NewAudit() const { return AuditTexts().mid(startAudit); }
    // Rows follow the list on the page, active users first. For active users the row is also the
    // index in m_users, which is why tests use the same number for both, for example row 1 and
    // m_users[1] for "anna".
    void Select(int row) { ui->m_listWidgetUserAdminList->setCurrentRow(row); }
    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < ui->m_listWidgetUserAdminList->count(); ++i)
            rows << ui->m_listWidgetUserAdminList->item(i)->text();
        return rows;
    }
    // Calls the slot by name, which reaches it even where the button is disabled or hidden and a
    // click would do nothing. An unknown slot name fails the check, but QVERIFY returns only from
    // this helper, so the calling test runs on after the failure.
    void Invoke(const char* slot) { QVERIFY(QMetaObject::invokeMethod(window.get(), slot)); }
    // A plugged-in logger as the current record, its data file in folder.
    void AddLogger(const QString& folder)
    {
        CMainApp* app = window->App();
        // The path takes part in the test: viewerIsRefused reads the same LOGGER.PMD back to prove
        // that no refused action wrote to it.
        const QString path = TestEnv::WriteFile(folder + QStringLiteral("/LOGGER.PMD"),
                                                CDataFileBuilder(CDataFileBuilder::Model::P1Lcd, QStringLiteral("p1Lcd")).Build());
        auto* model = new Cp1Lcd(app);
        // The data and the path are set before FillLoggerEntry is called, so that the entry is
        // filled from a loaded model. The entry is completed before it is appended, because the
        // list keeps its own copy and later changes to the local one would be lost.
        model->Pemto.FromByteArray(TestEnv::ReadFile(path));
        model->m_dataFilePath = path;
        LoggerEntry entry;
        model->FillLoggerEntry(entry);
        entry.SetModel(model);
        entry.m_connected = true;
        app->m_loggers.append(entry);
        // Index 0 is the new logger only while the list was empty before, so the helper is meant
        // to be called once for a page.
        app->m_currentIndex = 0;
        app->m_selection = { 0 };
    }
    // The users as the file holds them.
    std::unique_ptr<CUserStore> Stored() const
    {
        // A new store is opened for each call, so the answer comes from disk and not from the
        // objects the page works on. Compare with page.users to tell a change made in memory from
        // one that was also saved.
        auto store = std::make_unique<CUserStore>();
        store->OpenFolder(CUserStore::LocalFolder(), false);
        return store;
    }
    QStringList Checked() const
    {
        QStringList names;
        // The names come out in this fixed order, whatever the order of the clicks, and expected
        // lists have to follow it. They are the visible texts of the boxes, so renaming a box on
        // the form changes the result.
        for (QCheckBox* box : { ui->m_checkBoxUserAdminAccessAdmin, ui->m_checkBoxUserAdminAccessViewer,
                                ui->m_checkBoxUserAdminAccessDownload, ui->m_checkBoxUserAdminAccessConfigure })
            if (box->isChecked())
                names << box->text();
        return names;
    }

    // Declared before the window so that it is constructed earlier and destroyed later.
    Desk desk;
    std::unique_ptr<MainWindow> window;
    Ui_MainWindow* ui = nullptr;
    CUserAdmin* users = nullptr;
    // Number of audit entries present when the page was ready; NewAudit skips that many. A test
    // that deletes the trail has to set it back to 0, as switchingOff does.
    int startAudit = 0;
};
} // namespace

// Qt Test runs each private slot as a test, except the _data slots, which supply the rows for the
// slot of the same name, and cleanup. The tests share no members, so each one can run alone.
class TestUserAdminPage : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test and after each data row, also when one failed halfway. Without it the
    // days set by the audit trail tests would carry over into the tests that expect the clock at
    // its starting time.
    void cleanup()
    {
        CClock::Reset();
    }

    void rowsAndStates()
    {
        Page page;
        Ui_MainWindow* ui = page.ui;
        // Removed users follow the active ones and carry the suffix "-Disable", so "carl" is row 3
        // after three active users.
        QCOMPARE(page.Rows(), QStringList({ "admin", "anna", "bob", "carl-Disable" }));
        QVERIFY(ui->m_tabWidget->isTabEnabled(ui->m_tabWidget->indexOf(ui->m_tabUserAdmin)));
        // No row selected: every field empty and closed.
        QVERIFY(!ui->m_lineEditUserAdminFirstName->isEnabled());
        QVERIFY(ui->m_lineEditUserAdminFirstName->text().isEmpty());
        QVERIFY(!ui->m_pushButtonUserAdminRemove->isEnabled());

        // The administrator's own row: it cannot be removed or renamed, and the password expiry is
        // hidden instead of merely disabled. administratorExpiryKept depends on that hidden field.
        page.Select(0);
        QVERIFY(!ui->m_pushButtonUserAdminRemove->isEnabled());
        QVERIFY(!ui->m_lineEditUserAdminUserName->isEnabled());
        QVERIFY(ui->m_dateTimeEditUserAdminPassExp->isHidden());
        QCOMPARE(page.Checked(), QStringList({ "Administrator" }));

        page.Select(1);
        QCOMPARE(ui->m_lineEditUserAdminFirstName->text(), QStringLiteral("Anna"));
        QVERIFY(ui->m_pushButtonUserAdminRemove->isEnabled());
        QVERIFY(!ui->m_lineEditUserAdminUserName->isEnabled());
        QVERIFY(!ui->m_dateTimeEditUserAdminPassExp->isHidden());
        QCOMPARE(ui->m_comboBoxUserAdminEmployeeNb->currentText(), QStringLiteral("4"));
        QCOMPARE(ui->m_spinBoxUserAdminPassDuration->value(), 30);
        QVERIFY(ui->m_radioButtonUserAdminActiveYes->isChecked());
        QVERIFY(ui->m_labelUAUnlock->isHidden());

        // A removed user is only shown, and can only be deleted for good.
        page.Select(3);
        QVERIFY(!ui->m_lineEditUserAdminFirstName->isEnabled());
        QVERIFY(!ui->m_checkBoxUserAdminAccessViewer->isEnabled());
        QVERIFY(ui->m_dateTimeEditUserAdminPassExp->isHidden());
        QVERIFY(ui->m_pushButtonUserAdminRemove->isEnabled());
        // Removing a user who is already removed deletes the entry for good, so both the row and
        // the stored entry must be gone. An active user only moves to the removed list, as
        // removeActiveUser shows.
        ui->m_pushButtonUserAdminRemove->click();
        QCOMPARE(page.NewAudit(), QStringList({ "Remove diabled user: carl" }));
        QCOMPARE(page.Rows(), QStringList({ "admin", "anna", "bob" }));
        QVERIFY(page.Stored()->m_removedUsers.isEmpty());
    }

    void removeActiveUser()
    {
        Page page;
        page.Select(1);
        page.ui->m_pushButtonUserAdminRemove->click();
        // The removed user goes to the end of the removed list, behind "carl", and "bob" moves up
        // to row 1. That is why "anna" is looked up below as m_removedUsers[1].
        QCOMPARE(page.Rows(), QStringList({ "admin", "bob", "carl-Disable", "anna-Disable" }));
        const auto stored = page.Stored();
        QCOMPARE(stored->m_removedUsers.size(), 2);
        QVERIFY(stored->m_removedUsers[1].flags & UserEntry::Removed);

        // An entry still without a name stays.
        page.ui->m_pushButtonUserAdminNew->click();
        // With "anna" gone the active users are "admin" and "bob", rows 0 and 1, so the new entry
        // lands at row 2, ahead of the removed users, and is selected at once. The Remove click
        // below therefore acts on it without another Select.
        QCOMPARE(page.Rows().at(2), QStringLiteral("New User"));
        QCOMPARE(page.ui->m_listWidgetUserAdminList->currentRow(), 2);
        page.ui->m_pushButtonUserAdminRemove->click();
        QCOMPARE(page.Rows().at(2), QStringLiteral("New User"));
        QCOMPARE(page.NewAudit(), QStringList({ "Remove user: anna", "Add new user", "Remove user: New User" }));
    }

    void adminAndLoggedInUserStay()
    {
        Page page;
        page.Select(0);
        // The button is disabled for this row, so a click would prove nothing. Calling the slot
        // shows that the handler itself keeps the entry, and leaves no audit entry either. Row 0
        // is both the administrator and the user logged in here.
        page.Invoke("on_m_pushButtonUserAdminRemove_clicked");
        QCOMPARE(page.users->m_users.size(), 3);
        QVERIFY(page.NewAudit().isEmpty());
    }

    void noRowSelectedChangesNothing()
    {
        Page page;
        const QByteArray before = TestEnv::ReadFile(UsersFile());
        // setText does not emit editingFinished, so the slot is called by hand, whereas setValue
        // on the spin box emits its change signal by itself. Both ways in have to cope with there
        // being no current user.
        page.ui->m_lineEditUserAdminFirstName->setText(QStringLiteral("Zed"));
        page.Invoke("on_m_lineEditUserAdminFirstName_editingFinished");
        page.Invoke("on_m_pushButtonUserAdminRemove_clicked");
        page.ui->m_spinBoxUserAdminPassDuration->setValue(7);
        QCOMPARE(TestEnv::ReadFile(UsersFile()), before);
        QVERIFY(page.NewAudit().isEmpty());
    }

    void userName_data()
    {
        // The name of a removed user counts as taken too, so "carl" is refused just like "anna".
        // The row column gives the name that the list must show afterwards, which is the old one
        // whenever the new name is refused.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("row");
        QTest::newRow("unchanged") << "New User" << "" << "New User";
        QTest::newRow("an active user's") << "anna" << "This user name is taken: anna" << "New User";
        QTest::newRow("a removed user's") << "carl" << "This user name is taken: carl" << "New User";
        QTest::newRow("new name") << "dora" << "" << "dora";
    }

    void userName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, row);
        Page page;
        page.ui->m_pushButtonUserAdminNew->click();
        QVERIFY(page.ui->m_lineEditUserAdminUserName->isEnabled());
        // Counted after the New click, so its own "Add new user" entry does not mix with the
        // entries of the renaming.
        const int start = page.NewAudit().size();
        page.ui->m_lineEditUserAdminUserName->setText(typed);
        emit page.ui->m_lineEditUserAdminUserName->editingFinished();
        QCOMPARE(page.desk.dialogs.MessageTexts(), message.isEmpty() ? QStringList() : QStringList({ message }));
        // Three active users occupy rows 0 to 2, so the new one is row 3 and "carl" moves down to
        // row 4. The stored index is 3 as well, which the lookup by name confirms below.
        QCOMPARE(page.ui->m_listWidgetUserAdminList->item(3)->text(), row);
        const QStringList audit = page.NewAudit().mid(start);
        if (row == QLatin1String("dora")) {
            QCOMPARE(audit, QStringList({ "User: New User Change user name: New User-->dora" }));
            QCOMPARE(page.Stored()->FindUserByName("dora"), 3);
        } else {
            QVERIFY(audit.isEmpty());
        }
    }

    void passwordPair_data()
    {
        QTest::addColumn<bool>("secondFirst");
        QTest::newRow("first edit first") << false;
        QTest::newRow("second edit first") << true;
    }

    // The two edits may be filled in either order, and the password is stored once both agree.
    // Leaving the first edit while the other is still empty must not count as a mismatch, which is
    // why no message at all is expected at the end.
    void passwordPair()
    {
        QFETCH(bool, secondFirst);
        Page page;
        page.Select(1);
        // Saved before the change, because the old stored text has to turn up as previousPassword
        // afterwards.
        const QString oldStored = page.users->m_users[1].password;
        QLineEdit* one = page.ui->m_lineEditUserAdminPassword;
        QLineEdit* two = page.ui->m_lineEditUserAdminPassword2;
        QLineEdit* first = secondFirst ? two : one;
        QLineEdit* second = secondFirst ? one : two;
        first->setText(QStringLiteral("Fresh-pass7"));
        // Emitted by hand, since setText changes the text without the signal that a user leaving
        // the field would cause.
        emit first->editingFinished();
        second->setText(QStringLiteral("Fresh-pass7"));
        emit second->editingFinished();
        // Leaving either edit again, or another change, stores nothing more.
        emit first->editingFinished();
        page.ui->m_lineEditUserAdminLastName->setText(QStringLiteral("Other"));
        emit page.ui->m_lineEditUserAdminLastName->editingFinished();
        const UserEntry anna = page.Stored()->m_users[1];
        // The stored text is tested through CheckPassword and not compared with what was typed.
        // The audit entry shows only asterisks on both sides, so neither password can be read from
        // the trail.
        QVERIFY(CUserStore::CheckPassword(QStringLiteral("Fresh-pass7"), anna.password));
        QCOMPARE(anna.previousPassword, oldStored);
        QCOMPARE(page.NewAudit(), QStringList({ "User: anna Change password: **** --> ****",
                                                "User: anna Change last name: Tester-->Other" }));
        QVERIFY(page.desk.dialogs.messages.isEmpty());
    }

    void weakPasswordPair_data()
    {
        QTest::addColumn<bool>("secondFirst");
        QTest::newRow("first edit first") << false;
        QTest::newRow("second edit first") << true;
    }

    void weakPasswordPair()
    {
        QFETCH(bool, secondFirst);
        Page page;
        page.Select(1);
        const QString stored = page.users->m_users[1].password;
        QLineEdit* one = page.ui->m_lineEditUserAdminPassword;
        QLineEdit* two = page.ui->m_lineEditUserAdminPassword2;
        // Both edits get the same text, so the pair agrees and it can only be the strength of the
        // password that stops it. The order is swapped by the data row because the check must hold
        // whichever edit completes the pair.
        for (QLineEdit* edit : secondFirst ? QList<QLineEdit*>{ two, one } : QList<QLineEdit*>{ one, two }) {
            edit->setText(QStringLiteral("weak"));
            emit edit->editingFinished();
        }
        QCOMPARE(page.users->m_users[1].password, stored);
        QVERIFY(page.NewAudit().isEmpty());
        // Guards the comparison that follows: two empty texts would also be equal, and the test
        // would then pass without a password being there at all.
        QVERIFY(!page.Stored()->m_users[1].password.isEmpty());
        QCOMPARE(page.Stored()->m_users[1].password, stored);
    }

    void differingPair()
    {
        Page page;
        page.Select(1);
        page.ui->m_lineEditUserAdminPassword->setText(QStringLiteral("Fresh-pass7"));
        page.ui->m_lineEditUserAdminPassword2->setText(QStringLiteral("Fresh-pass8"));
        // Only the second edit reports that it was left; by then both hold a text, "Fresh-pass7"
        // and "Fresh-pass8", so the difference is reported once. The fields are cleared for a new
        // try and the old password stays valid.
        emit page.ui->m_lineEditUserAdminPassword2->editingFinished();
        QCOMPARE(page.desk.dialogs.MessageTexts(), QStringList({ "Warning!\n\nPassword incorrect, please retry..." }));
        QVERIFY(page.ui->m_lineEditUserAdminPassword->text().isEmpty());
        QVERIFY(CUserStore::CheckPassword(UserPassword, page.users->m_users[1].password));
    }

    void employeeNumber_data()
    {
        // Numbers of removed users and of the administrator stay reserved, so 9 and 0 are refused
        // as well as 5, which belongs to "bob".
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");
        QTest::newRow("another user's") << 5 << "This employee number is taken: 5";
        QTest::newRow("a removed user's") << 9 << "This employee number is taken: 9";
        QTest::newRow("the administrator's") << 0 << "This employee number is taken: 0";
        QTest::newRow("free") << 12 << "";
    }

    void employeeNumber()
    {
        QFETCH(int, number);
        QFETCH(QString, message);
        Page page;
        page.Select(1);
        // In this box the index equals the number shown: "anna" has number 4 and is found at index
        // 4. A list that started at another number would break this test as well as the refusal
        // below.
        page.ui->m_comboBoxUserAdminEmployeeNb->setCurrentIndex(number);
        QCOMPARE(page.desk.dialogs.MessageTexts(), message.isEmpty() ? QStringList() : QStringList({ message }));
        const QString stored = page.Stored()->m_users[1].employeeNumber;
        if (message.isEmpty()) {
            QCOMPARE(stored, QString::number(number));
            QCOMPARE(page.NewAudit(), QStringList({ "Change employee number: 4 --> 12" }));
        } else {
            QCOMPARE(stored, QStringLiteral("4"));
            // After a refusal the box goes back to 4. Putting it back changes the index once more,
            // and the single message expected above shows that this does not raise a second one.
            QCOMPARE(page.ui->m_comboBoxUserAdminEmployeeNb->currentIndex(), 4);
            QVERIFY(page.NewAudit().isEmpty());
        }
    }

    void timeOut_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("minutes");
        QTest::newRow("five") << "5" << 5;
        QTest::newRow("zero") << "0" << 3;
        QTest::newRow("negative") << "-5" << 3;
        QTest::newRow("no number") << "abc" << 3;
    }

    void timeOut()
    {
        QFETCH(QString, typed);
        QFETCH(int, minutes);
        Page page;
        // A value that no accepted time out produces, so it tells whether the countdown was
        // restarted. Accepting 5 minutes sets it to 5 * 60 = 300 seconds; a refused text must
        // leave the 17 alone.
        page.users->m_logoutCountdown = 17;
        page.ui->m_lineEditUserAdminTimeOut->setText(typed);
        emit page.ui->m_lineEditUserAdminTimeOut->editingFinished();
        QCOMPARE(page.users->m_logoutMinutes, minutes);
        QCOMPARE(page.ui->m_lineEditUserAdminTimeOut->text(), QString::number(minutes));
        // Read into fresh settings from the file, so the check does not see the values the window
        // holds in memory.
        AppSettings stored;
        CFile().LoadSettings(stored);
        QCOMPARE(stored.UserAdminLogoutTime, minutes);
        // 3 minutes is the value in force before the test, so getting 3 back means the text was
        // refused. This works only as long as no data row enters 3 itself.
        const bool taken = minutes != 3;
        QCOMPARE(page.users->m_logoutCountdown, taken ? 300 : 17);
        QCOMPARE(page.NewAudit(), taken ? QStringList({ "Change time out: 5 min" }) : QStringList());
    }

    void accessLevels()
    {
        Page page;
        page.Select(1);
        page.ui->m_checkBoxUserAdminAccessAdmin->click();
        QCOMPARE(page.Checked(), QStringList({ "Administrator" }));
        // Compared for equality under the mask, not just tested for the Administrator bit, so the
        // Viewer bit left over from before would fail here. Becoming administrator replaces the
        // other levels.
        QCOMPARE(page.users->m_users[1].flags & 0x000F, int(UserEntry::Administrator));
        QVERIFY(page.Stored()->m_users[1].flags & UserEntry::Administrator);
        // The only level left cannot be taken away.
        page.ui->m_checkBoxUserAdminAccessAdmin->click();
        QCOMPARE(page.Checked(), QStringList({ "Administrator" }));
        // Another level ends the administrator's.
        page.ui->m_checkBoxUserAdminAccessDownload->click();
        QCOMPARE(page.Checked(), QStringList({ "Download" }));
        // Two entries for three clicks: the click that tried to take away the last level changed
        // nothing and was not recorded. The level that drops out as a side effect gets no entry of
        // its own.
        QCOMPARE(page.NewAudit(), QStringList({ "User: anna Change admin access level: Enable",
                                                "User: anna Change download access level: Enable" }));
    }

    void activeAndDuration()
    {
        Page page;
        page.Select(2);
        page.ui->m_radioButtonUserAdminActiveNo->click();
        QVERIFY(!(page.Stored()->m_users[2].flags & UserEntry::Active));
        page.ui->m_spinBoxUserAdminPassDuration->setValue(0);
        // The renewal date is today plus the duration. With 0 days it is the day of Start itself,
        // and a password whose renewal date is today already counts as due.
        QCOMPARE(page.Stored()->m_users[2].passwordRenewal, Start.date());
        QVERIFY(page.Stored()->PasswordChangeDue(2));
        QCOMPARE(page.NewAudit(), QStringList({ "User: bob Change active: No", "User: bob Change password duration: 0 days" }));
    }

    // A click on a checked button unchecks it and checks its partner.
    void radioPairs()
    {
        Page page;
        page.Select(1);
        const QList<QPair<QRadioButton*, QRadioButton*>> pairs {
            { page.ui->m_radioButtonUserAdminActiveYes, page.ui->m_radioButtonUserAdminActiveNo },
            { page.ui->m_radioButtonUserAdminUnlockUser, page.ui->m_radioButtonUserAdminUnlockAdmin } };
        for (const auto& pair : pairs) {
            // Traced for the first pair, where Yes starts checked: this click gives No, the first
            // click on the partner, now checked, gives Yes again, and the second one gives No.
            // After each step exactly one of the two is checked, so no click can leave the pair
            // empty.
            pair.first->click();
            QVERIFY(pair.first->isChecked() != pair.second->isChecked());
            const bool firstChecked = pair.first->isChecked();
            pair.second->click();
            QCOMPARE(pair.first->isChecked(), !firstChecked);
            QVERIFY(pair.first->isChecked() != pair.second->isChecked());
            pair.second->click();
            QCOMPARE(pair.first->isChecked(), firstChecked);
        }
        // Read after the last click, to show that the stored flags followed the buttons through
        // all the toggling and did not stop at an earlier state.
        const quint16 stored = page.Stored()->m_users[1].flags;
        QCOMPARE(bool(stored & UserEntry::Active), page.ui->m_radioButtonUserAdminActiveYes->isChecked());
        QCOMPARE(bool(stored & UserEntry::UnblockedByAdministrator), page.ui->m_radioButtonUserAdminUnlockAdmin->isChecked());
    }

    void expiry()
    {
        Page page;
        page.Select(1);
        const QDateTime before = page.users->m_users[1].expiry;
        // A date in the past, 09/03/2026, is not taken: the field shows the present time, Start,
        // and the user's own expiry is left as it was. The single audit entry at the end proves
        // that this attempt was not recorded as a change.
        page.ui->m_dateTimeEditUserAdminPassExp->setDateTime(Start.addDays(-1));
        QCOMPARE(page.ui->m_dateTimeEditUserAdminPassExp->dateTime(), Start);
        QCOMPARE(page.users->m_users[1].expiry, before);
        const QDateTime later(QDate(2027, 6, 1), QTime(8, 30));
        page.ui->m_dateTimeEditUserAdminPassExp->setDateTime(later);
        QCOMPARE(page.Stored()->m_users[1].expiry, later);
        QCOMPARE(page.NewAudit(), QStringList({ "User: anna Change expiration date: 09:00 10/03/2027-->08:30 01/06/2027" }));
    }

    void administratorExpiryKept()
    {
        Page page;
        // The expiry field is hidden for the administrator, so whatever it holds is not this
        // user's date. Saving another field must not copy it into the entry, which is checked here
        // by changing the first name.
        page.Select(0);
        const QDateTime before = page.users->m_users[0].expiry;
        page.ui->m_lineEditUserAdminFirstName->setText(QStringLiteral("Ada"));
        emit page.ui->m_lineEditUserAdminFirstName->editingFinished();
        QCOMPARE(page.Stored()->m_users[0].firstName, QStringLiteral("Ada"));
        QCOMPARE(page.Stored()->m_users[0].expiry, before);
    }

    void auditMessage()
    {
        Page page;
        QPlainTextEdit* edit = page.ui->m_plainTextEditUserAdminMessage;
        QVERIFY(!page.ui->m_pushButtonUserAdminAddAuditMessage->isEnabled());
        // The start, "line one\nline two ", has 18 characters, so 618 are inserted and the field
        // keeps the first 512. The recorded message then ends in 512 - 18 = 494 letters x.
        const QString text = QStringLiteral("line one\nline two ") + QString(600, QLatin1Char('x'));
        edit->insertPlainText(text);
        QCOMPARE(edit->toPlainText(), text.left(512));
        QVERIFY(page.ui->m_pushButtonUserAdminAddAuditMessage->isEnabled());
        page.ui->m_pushButtonUserAdminAddAuditMessage->click();
        // The line break inside the message is written with a tab behind it, which is added after
        // the limit of 512 was applied, so the recorded text is one character longer than the
        // field's.
        QCOMPARE(page.NewAudit(), QStringList({ "Message: line one\n\tline two " + QString(512 - 18, QLatin1Char('x')) }));
        QVERIFY(edit->toPlainText().isEmpty());
        QVERIFY(page.ui->m_plainTextEditUserAdminAudit->toPlainText().contains(QLatin1String("Message: line one")));
    }

    // Every change of the page waits for its entry in the audit trail: with the day's file on a
    // full disk (no file may grow past the day's size), the change is refused with the reason, the
    // users, in memory and in the file, stay as they were, the page shows them so again, and a
    // message stays in its field to be added later.
    void changesRefusedUnaudited_data()
    {
        // The change column picks the branch in the test; the audit column is the entry that would
        // have been written, and it must appear in the refusal message so that the user learns
        // which action failed.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("audit");
        QTest::newRow("new user") << "new" << "Add new user";
        QTest::newRow("remove user") << "remove" << "Remove user: anna";
        QTest::newRow("first name") << "first name" << "User: anna Change first name: Anna-->Ada";
        QTest::newRow("access level") << "access" << "User: anna Change download access level: Enable";
        QTest::newRow("active") << "active" << "User: anna Change active: No";
        QTest::newRow("password duration") << "duration" << "User: anna Change password duration: 0 days";
        QTest::newRow("expiration date") << "expiry" << "User: anna Change expiration date: 09:00 10/03/2027-->08:30 01/06/2027";
        QTest::newRow("employee number") << "number" << "Change employee number: 4 --> 12";
        QTest::newRow("password") << "password" << "User: anna Change password: **** --> ****";
        QTest::newRow("time out") << "time out" << "Change time out: 5 min";
        QTest::newRow("message") << "message" << "Message: hello";
    }

    void changesRefusedUnaudited()
    {
        QFETCH(QString, change);
        QFETCH(QString, audit);
        Page page;
        page.Select(1);
        Ui_MainWindow* ui = page.ui;
        // Memory, file, rows and trail are all captured before the limit is set, while everything
        // is still in its proper state. The comparisons at the end use these four.
        const QString users = Describe(*page.users);
        const QString stored = Describe(*page.Stored());
        const QStringList rows = page.Rows();
        const QString day = page.users->AuditFilePath(Start.date());
        const QByteArray trail = TestEnv::ReadFile(day);
        // Has to be announced before the action. Qt Test also fails the test when an expected
        // message never comes, so this checks that the failure is logged as well.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(FileSizeLimit::Reason()));
        // Eight bytes of room are less than any entry needs, so writing can begin but cannot
        // finish. That makes the later comparison of the day's file meaningful: no first part of
        // an entry may remain in it.
        auto disk = std::make_unique<FileSizeLimit>(trail.size() + 8);

        if (change == QLatin1String("new")) {
            ui->m_pushButtonUserAdminNew->click();
        } else if (change == QLatin1String("remove")) {
            ui->m_pushButtonUserAdminRemove->click();
        } else if (change == QLatin1String("first name")) {
            ui->m_lineEditUserAdminFirstName->setText(QStringLiteral("Ada"));
            emit ui->m_lineEditUserAdminFirstName->editingFinished();
            QCOMPARE(ui->m_lineEditUserAdminFirstName->text(), QStringLiteral("Anna"));
        } else if (change == QLatin1String("access")) {
            ui->m_checkBoxUserAdminAccessDownload->click();
            QCOMPARE(page.Checked(), QStringList({ "Viewer" }));
        } else if (change == QLatin1String("active")) {
            ui->m_radioButtonUserAdminActiveNo->click();
            QVERIFY(ui->m_radioButtonUserAdminActiveYes->isChecked());
        } else if (change == QLatin1String("duration")) {
            const int before = ui->m_spinBoxUserAdminPassDuration->value();
            ui->m_spinBoxUserAdminPassDuration->setValue(0);
            QCOMPARE(ui->m_spinBoxUserAdminPassDuration->value(), before);
        } else if (change == QLatin1String("expiry")) {
            ui->m_dateTimeEditUserAdminPassExp->setDateTime(QDateTime(QDate(2027, 6, 1), QTime(8, 30)));
            QCOMPARE(ui->m_dateTimeEditUserAdminPassExp->dateTime(), page.users->m_users[1].expiry);
        } else if (change == QLatin1String("number")) {
            ui->m_comboBoxUserAdminEmployeeNb->setCurrentIndex(12);
            QCOMPARE(ui->m_comboBoxUserAdminEmployeeNb->currentIndex(), 4);
        } else if (change == QLatin1String("password")) {
            // The first edit alone stores nothing, so the write is tried when the second one is
            // left. Both are needed to reach the audit trail at all.
            for (QLineEdit* edit : { ui->m_lineEditUserAdminPassword, ui->m_lineEditUserAdminPassword2 }) {
                edit->setText(QStringLiteral("Fresh-pass7"));
                emit edit->editingFinished();
            }
            QVERIFY(ui->m_lineEditUserAdminPassword->text().isEmpty());
        } else if (change == QLatin1String("time out")) {
            ui->m_lineEditUserAdminTimeOut->setText(QStringLiteral("5"));
            emit ui->m_lineEditUserAdminTimeOut->editingFinished();
            QCOMPARE(page.users->m_logoutMinutes, 3);
            QCOMPARE(ui->m_lineEditUserAdminTimeOut->text(), QStringLiteral("3"));
        } else {
            ui->m_plainTextEditUserAdminMessage->insertPlainText(QStringLiteral("hello"));
            ui->m_pushButtonUserAdminAddAuditMessage->click();
            QCOMPARE(ui->m_plainTextEditUserAdminMessage->toPlainText(), QStringLiteral("hello"));
        }

        // The limit is lifted before the results are read, so the checks themselves no longer run
        // under it. It is held by a pointer just for this, because a plain local would keep it
        // until the end of the test.
        disk.reset();
        // Exactly one message: putting the old value back into a widget may emit its change signal
        // again, and that must not start a second attempt with a second refusal.
        QCOMPARE(page.desk.dialogs.messages.size(), 1);
        const QString text = page.desk.dialogs.MessageTexts().first();
        // The message has two parts divided by an empty line: what was not done, and why. The
        // first is compared in full, the second only by its ending, because text that stands
        // before the reason is not fixed here.
        QCOMPARE(text.section(QStringLiteral("\n\n"), 0, 0),
                 QStringLiteral("The audit trail could not be written, so this was not done:\n") + audit);
        QVERIFY2(text.endsWith(FileSizeLimit::Reason() + QLatin1Char('.')), qPrintable(text));
        QCOMPARE(Describe(*page.users), users);
        QCOMPARE(page.Rows(), rows);
        QCOMPARE(TestEnv::ReadFile(day), trail);
        QCOMPARE(Describe(*page.Stored()), stored);
        QVERIFY(page.NewAudit().isEmpty());
        AppSettings settings;
        CFile().LoadSettings(settings);
        QCOMPARE(settings.UserAdminLogoutTime, 3);
    }

    void noAdministrator()
    {
        // "bob" may configure loggers but is no administrator, so this shows that the configure
        // right alone does not open the user administration. The slots are called by name since
        // the tab is disabled.
        Page page(QStringLiteral("bob"));
        Ui_MainWindow* ui = page.ui;
        QVERIFY(!ui->m_tabWidget->isTabEnabled(ui->m_tabWidget->indexOf(ui->m_tabUserAdmin)));
        QVERIFY(!ui->m_actionUserAdminBackup->isVisible());
        QVERIFY(!ui->m_actionUserAdminRestore->isVisible());
        const QByteArray before = TestEnv::ReadFile(UsersFile());
        page.Invoke("on_m_pushButtonUserAdminNew_clicked");
        page.Select(1);
        page.Invoke("on_m_pushButtonUserAdminRemove_clicked");
        ui->m_lineEditUserAdminTimeOut->setText(QStringLiteral("50"));
        page.Invoke("on_m_lineEditUserAdminTimeOut_editingFinished");
        page.Invoke("on_m_actionUserAdminBackup_triggered");
        // The field is filled first so that the refusal is due to the missing right and not to an
        // empty message. The time out is given a text for the same reason.
        ui->m_plainTextEditUserAdminMessage->setPlainText(QStringLiteral("hello"));
        page.Invoke("on_m_pushButtonUserAdminAddAuditMessage_clicked");
        QCOMPARE(page.users->m_users.size(), 3);
        QCOMPARE(page.users->m_logoutMinutes, 3);
        QCOMPARE(TestEnv::ReadFile(UsersFile()), before);
        // Each refusal is shown and audited.
        QCOMPARE(page.NewAudit(), QStringList({ "Refused, no right: Add new user", "Refused, no right: Remove user",
                                                "Refused, no right: Time out before logout",
                                                "Refused, no right: User / Admin Backup",
                                                "Refused, no right: Add message in audit trail" }));
        // One message for each of the five slots called above. Adding a call here means adding an
        // audit entry and raising this count.
        QCOMPARE(page.desk.dialogs.MessageTexts(), QStringList(5, QStringLiteral("Only an administrator may do this.")));
        QVERIFY(page.desk.dialogs.fileRequests.isEmpty());
    }

    // Every restricted action asks for the right where it runs: a viewer who reaches one by
    // any path (menu, button, keyboard, the time-zone reminder) is refused, told, and audited,
    // and nothing opens or is written.
    void viewerIsRefused_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("checkedFirst"); // a button the user has pressed down before
        const QString configure = QStringLiteral("You are not allowed to configure loggers.");
        const QString admin = QStringLiteral("Only an administrator may do this.");
        // The last argument may be left out; it is needed only for a button that stays pressed,
        // whose state has to be undone after the refusal.
        const auto row = [](const char* name, const char* slot, const char* what, const QString& message,
                            const char* checked = "") {
            QTest::newRow(name) << QString::fromLatin1(slot) << QString::fromLatin1(what) << message << QString::fromLatin1(checked);
        };
        row("Preferences", "on_m_actionPreferences_triggered", "Preferences",
            QStringLiteral("You are not allowed to change the preferences."));
        row("time-zone reminder", "reminder", "Preferences", QStringLiteral("You are not allowed to change the preferences."));
        row("Program Logger", "on_m_actionProgramLogger_triggered", "Configure Logger", configure);
        row("Configure button", "on_m_pushButtonConfigureLogger_clicked", "Configure Logger", configure);
        row("Start/Stop", "on_m_pushButtonStartStopLogger_clicked", "Start/Stop Logger", configure);
        row("Load Template", "on_m_actionLoadTemplate_triggered", "Load Template", configure);
        row("template button", "on_m_pushButtonTemplate_1_clicked", "Template button 1", configure, "m_pushButtonTemplate_1");
        row("Firmware", "on_m_actionFirmware_triggered", "Firmware", configure);
        row("calibration from the server", "on_m_actionGetCalibrationFromCloud_triggered", "Get Calibration From Cloud", configure);
        row("calibration file", "on_m_actionOpenCalibrationFile_triggered", "Open Calibration File", configure);
        row("calibration set", "on_m_pushButtonCalSet_clicked", "Calibration Set", configure);
        row("calibration save", "on_m_pushButtonCalSave_clicked", "Calibration Save", configure);
        row("calibration merge", "on_m_pushButtonCalMerge_clicked", "Calibration Merge", configure);
        row("calibration dates", "on_m_pushButtonCalDateUpdate_clicked", "Calibration date update", configure);
        row("production folder", "on_m_pushButtonProdPath_clicked", "Production settings",
            QStringLiteral("You are not allowed to change the production settings."));
        row("new user", "on_m_pushButtonUserAdminNew_clicked", "Add new user", admin);
        row("backup", "on_m_actionUserAdminBackup_triggered", "User / Admin Backup", admin);
        row("restore", "on_m_actionUserAdminRestore_triggered", "User / Admin Restore", admin);
    }

    void viewerIsRefused()
    {
        QFETCH(QString, slot);
        QFETCH(QString, what);
        QFETCH(QString, message);
        QFETCH(QString, checkedFirst);
        Page page(QStringLiteral("anna"));
        QTemporaryDir drive;
        // With a connected logger selected, the logger actions cannot stop merely because there is
        // nothing to act on, and the folder gives a place where an unwanted write would show.
        page.AddLogger(drive.path());
        const QByteArray users = TestEnv::ReadFile(UsersFile());
        const QByteArray settings = TestEnv::ReadFile(CFile::SettingsStorePath());
        const QByteArray data = TestEnv::ReadFile(drive.filePath(QStringLiteral("LOGGER.PMD")));
        QStringList dialogsExpected;
        // "reminder" is not a slot. The settings are put into the state in which the one-second
        // timer asks about the time zone, the dialog is answered with Accepted, and the slot name
        // is replaced by Timer1s. The path to the preferences that opens from there must be
        // refused like the menu; the reminder's own dialog is the only one allowed to appear.
        if (slot == QLatin1String("reminder")) {
            AppSettings& s = page.window->App()->m_settings;
            s.language = 6;
            s.GMT = 0x50;
            s.flagItalianTimeZone = false;
            page.desk.steps << [](QDialog*) { return int(QDialog::Accepted); };
            page.window->show();
            slot = QStringLiteral("Timer1s");
            dialogsExpected << QStringLiteral("CItalianTimeZone");
        }
        // Invoking the slot does not press the button, so a checkable one is put down by hand, as
        // a real click would have done before its handler ran.
        if (!checkedFirst.isEmpty())
            page.window->findChild<QAbstractButton*>(checkedFirst)->setChecked(true);
        // Comes after all the preparation, so that only what the action itself causes is compared
        // below.
        page.desk.dialogs.Clear();
        page.Invoke(qPrintable(slot));
        QCOMPARE(page.desk.dialogs.MessageTexts(), QStringList({ message }));
        QCOMPARE(page.NewAudit(), QStringList({ QStringLiteral("Refused, no right: ") + what }));
        QCOMPARE(page.desk.dialogs.dialogs, dialogsExpected);
        QVERIFY(page.desk.dialogs.fileRequests.isEmpty());
        QCOMPARE(TestEnv::ReadFile(UsersFile()), users);
        QCOMPARE(TestEnv::ReadFile(CFile::SettingsStorePath()), settings);
        QCOMPARE(TestEnv::ReadFile(drive.filePath(QStringLiteral("LOGGER.PMD"))), data);
        // Comparing the contents of LOGGER.PMD would miss a new file beside it, so the folder is
        // listed as well, hidden files included.
        QCOMPARE(QDir(drive.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "LOGGER.PMD" }));
        if (!checkedFirst.isEmpty())
            QVERIFY(!page.window->findChild<QAbstractButton*>(checkedFirst)->isChecked());
        QCOMPARE(page.window->App()->m_settings.modeUAEnable, 1);
    }

    // Switching the user administration off is an administrator's act, written to the audit
    // trail before the setting changes; whoever holds the dialog, and however.
    void switchingOff_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("trailWritable");
        QTest::addColumn<bool>("switchedOff");
        QTest::addColumn<QStringList>("audit");
        // The second row's text holds a %1 for the path of the day's file, which is known only
        // once the page exists; the test fills it in.
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("administrator") << "admin" << true << true
                                       << QStringList({ "User administration switched off" }) << QStringList();
        QTest::newRow("administrator, trail cannot be written")
            << "admin" << false << false << QStringList()
            << QStringList({ "The audit trail could not be written, so this was not done:\nUser administration switched off\n\n"
                             "The file %1 cannot be written: It is a folder, not a file." });
        QTest::newRow("viewer") << "anna" << true << false
                                << QStringList({ "Refused, no right: User administration switched off" })
                                << QStringList({ "Only an administrator may do this." });
    }

    void switchingOff()
    {
        QFETCH(QString, login);
        QFETCH(bool, trailWritable);
        QFETCH(bool, switchedOff);
        QFETCH(QStringList, audit);
        QFETCH(QStringList, messages);
        Page page(login);
        if (!trailWritable) {
            const QDate today = CClock::Today();
            QFile::remove(page.users->AuditFilePath(today));
            QFile::remove(page.users->AuditChainPath(today));
            // A folder in the place of the day's file makes writing fail, for any user account and
            // without changing permissions. The old file has to be removed first, or the folder
            // could not be created under that name.
            QVERIFY(QDir().mkpath(page.users->AuditFilePath(today)));
            // The earlier entries were just deleted with the file. With the old count, NewAudit
            // would skip that many new entries and could hide one that should not have been
            // written.
            page.startAudit = 0;
            messages[0] = messages[0].arg(page.users->AuditFilePath(today));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be written")));
        }
        AppSettings& settings = page.window->App()->m_settings;
        {
            CSettings dialog(std::make_unique<CWindowSettingsHost>(*page.window), &settings);
            QCheckBox* box = dialog.Form()->m_checkBoxModeUAEnable;
            QVERIFY(box->isChecked());
            page.desk.dialogs.Clear();
            box->click();
            // A refused click must also put the check mark back, because the click itself has
            // already toggled the box by the time the handler decides.
            QCOMPARE(box->isChecked(), !switchedOff);
        }
        // Checked after the block, when the dialog is destroyed, so a change made while it closes
        // would be seen as well.
        QCOMPARE(settings.modeUAEnable, switchedOff ? 0 : 1);
        QCOMPARE(page.NewAudit(), audit);
        QCOMPARE(page.desk.dialogs.MessageTexts(), messages);
        // The rights of this run stay as they were until the next start.
        QCOMPARE(page.window->IsAllowed(UserRights::Operation::Preferences), login == QLatin1String("admin"));
    }

    // An administrator reading the audit trail sees whether each day is intact, broken or an
    // older file without tamper protection.
    void auditTrailState()
    {
        Page page;
        const auto show = [&page](const QDate& day) {
            // Moves to the next day first, because a date edit emits its change signal only when
            // the date differs. Asking for the day already shown would otherwise leave the label
            // from before the file was altered.
            page.ui->m_dateEditUserAdminDate->setDate(day.addDays(1));
            page.ui->m_dateEditUserAdminDate->setDate(day);
            return page.ui->m_labelUserAdminAuditState->text();
        };
        const QDate today = CClock::Today();
        page.window->AuditTrailAdd(QStringLiteral("Message: one"));
        // The users file's record, the login and the message.
        QCOMPARE(show(today), QStringLiteral("Audit trail of 10/03/2026: intact, entries: 3."));
        // The last entry cut together with its link.
        const QString path = page.users->AuditFilePath(today);
        const QByteArray text = TestEnv::ReadFile(path);
        // Cuts from the start of the entry: the position of its text minus the length of the
        // heading line above it. The heading has to match the one written, down to the time and
        // the user's name, or the cut would fall in the wrong place.
        TestEnv::WriteFile(path, text.left(text.indexOf("Message: one") - QByteArray("10/03/26 09:00:00 - User: Admin Tester\n").size()));
        const QByteArray chain = TestEnv::ReadFile(page.users->AuditChainPath(today));
        // Drops the last line of the chain file. The search starts at size - 2 to pass over the
        // final line end: in "a\nb\nc\n" it finds the one after b, and "a\nb\n" is kept. File and
        // chain now agree with each other, yet the missing entry 3 must still be noticed.
        TestEnv::WriteFile(page.users->AuditChainPath(today), chain.left(chain.lastIndexOf('\n', chain.size() - 2) + 1));
        QCOMPARE(show(today), QStringLiteral("Audit trail of 10/03/2026: BROKEN from entry 3 on. It was changed outside "
                                             "the program; restore it from a backup."));
        const QDate older = today.addDays(-9);
        // Only the day's file is written and no chain file beside it, which is what marks it as an
        // older one. Two days ago has neither, so it is reported as having no entries.
        TestEnv::WriteFile(page.users->AuditFilePath(older), "01/03/26 09:00:00 - User: \nLogin\n\n");
        QCOMPARE(show(older), QStringLiteral("Audit trail of 01/03/2026: older file without tamper protection."));
        QCOMPARE(show(today.addDays(-2)), QStringLiteral("Audit trail of 08/03/2026: no entries."));

        // Not shown to a user who is no administrator.
        Page viewer(QStringLiteral("anna"));
        QVERIFY(viewer.ui->m_labelUserAdminAuditState->text().isEmpty());
    }

    // The check over all days, on the page whenever it is shown: a day broken on another day
    // than the one picked in the date field is listed too, and so is a day removed.
    void trailCheckOverAllDays()
    {
        Page page;
        // Showing the tab is what starts the check over all days. So far only the login day,
        // 10/03/2026, exists, hence the count of 1.
        page.ui->m_tabWidget->setCurrentWidget(page.ui->m_tabUserAdmin);
        QCOMPARE(page.ui->m_labelUserAdminTrailCheck->text(), QStringLiteral("Audit trail of all days (1): intact."));
        for (int day = 1; day <= 3; ++day) {
            CClock::SetNow(Start.addDays(day));
            page.window->AuditTrailAdd(QStringLiteral("Message: day %1").arg(day));
        }
        const QDate first = Start.date();
        QByteArray text = TestEnv::ReadFile(page.users->AuditFilePath(first.addDays(1)));
        // The replacement has the same length, so the damage cannot be noticed from the size of
        // the file.
        TestEnv::WriteFile(page.users->AuditFilePath(first.addDays(1)), text.replace("day 1", "day 7"));
        // Both files of 12/03 are removed, so nothing in the folder itself points to that day any
        // more. It is still reported as missing, and the count of 3 covers the days that remain:
        // the 10th, 11th and 13th.
        QFile::remove(page.users->AuditFilePath(first.addDays(2)));
        QFile::remove(page.users->AuditChainPath(first.addDays(2)));
        // The tab has to be left and entered again, since setting the current tab to itself would
        // emit no change and the old result would stay.
        page.ui->m_tabWidget->setCurrentIndex(0);
        page.ui->m_tabWidget->setCurrentWidget(page.ui->m_tabUserAdmin);
        QCOMPARE(page.ui->m_labelUserAdminTrailCheck->text(),
                 QStringLiteral("Audit trail of all days (3): broken days: 11/03/2026; missing days: 12/03/2026. "
                                "Restore them from a backup (User / Admin Restore)."));
    }

    // After an audited action, the day it went into and the chain's end are checked, not all the
    // days: a change of that day or a cut of the day before shows at once, a change of an older
    // day at the next check over all days (the page shown again, the next login).
    void checkAfterEntry_data()
    {
        QTest::addColumn<QString>("change");
        // Three results are expected for each change: the label of the day picked, the overall
        // label straight after a new entry, and the overall label once the tab has been shown
        // again. The last row is the one where the second and third differ.
        QTest::addColumn<QString>("dayState");
        QTest::addColumn<QString>("afterEntry");
        QTest::addColumn<QString>("allDays");
        const QString intact = QStringLiteral("Audit trail of all days (4): intact.");
        const auto broken = [](const char* day) {
            return QStringLiteral("Audit trail of all days (4): broken days: %1; missing days: -. Restore them from a "
                                  "backup (User / Admin Restore).").arg(QLatin1String(day));
        };
        // Three entries: the two messages a and b of that day, and the one added after the change.
        const QString dayIntact = QStringLiteral("Audit trail of 13/03/2026: intact, entries: 3.");
        QTest::newRow("honest entry") << QString() << dayIntact << intact << intact;
        QTest::newRow("the same day changed")
            << "change 13" << QStringLiteral("Audit trail of 13/03/2026: BROKEN from entry 1 on. It was changed outside "
                                             "the program; restore it from a backup.")
            << broken("13/03/2026") << broken("13/03/2026");
        QTest::newRow("the day before cut") << "cut 12" << dayIntact << broken("12/03/2026") << broken("12/03/2026");
        QTest::newRow("an older day changed") << "change 11" << dayIntact << intact << broken("11/03/2026");
    }
    void checkAfterEntry()
    {
        QFETCH(QString, change);
        QFETCH(QString, dayState);
        QFETCH(QString, afterEntry);
        QFETCH(QString, allDays);
        Page page;
        page.ui->m_tabWidget->setCurrentWidget(page.ui->m_tabUserAdmin);
        // Gives two entries on each of the days 11 to 13 and leaves the clock on the 13th, so the
        // entry added later goes into that day. With the login day this makes four.
        for (int day = 1; day <= 3; ++day) {
            CClock::SetNow(Start.addDays(day));
            page.window->AuditTrailAdd(QStringLiteral("Message: day %1 a").arg(day));
            page.window->AuditTrailAdd(QStringLiteral("Message: day %1 b").arg(day));
        }
        const auto dayOf = [](const QString& day) { return QDate(2026, 3, day.toInt()); };
        if (change.startsWith(QLatin1String("change"))) {
            // The day is the number behind the word: "change 13" from position 7 gives 13, and
            // "cut 12" from position 4 gives 12.
            const QString path = page.users->AuditFilePath(dayOf(change.mid(7)));
            QByteArray text = TestEnv::ReadFile(path);
            TestEnv::WriteFile(path, text.replace(" a\n", " z\n"));
        } else if (change.startsWith(QLatin1String("cut"))) {
            // The day's last entry cut together with its link.
            const QDate day = dayOf(change.mid(4));
            const QByteArray text = TestEnv::ReadFile(page.users->AuditFilePath(day));
            // Entries are divided by an empty line. The search goes back from the end of message b
            // to the empty line before its entry and keeps the text up to and including it, so
            // entry a remains whole.
            TestEnv::WriteFile(page.users->AuditFilePath(day), text.left(text.lastIndexOf("\n\n", text.indexOf(" b\n")) + 2));
            const QByteArray chain = TestEnv::ReadFile(page.users->AuditChainPath(day));
            TestEnv::WriteFile(page.users->AuditChainPath(day), chain.left(chain.lastIndexOf('\n', chain.size() - 2) + 1));
        }
        // This entry starts the short check whose result the next lines read. It must come after
        // the damage, since nothing else on the page has looked at the files in between.
        page.window->AuditTrailAdd(QStringLiteral("Message: after"));
        QCOMPARE(page.ui->m_labelUserAdminAuditState->text(), dayState);
        QCOMPARE(page.ui->m_labelUserAdminTrailCheck->text(), afterEntry);
        page.ui->m_tabWidget->setCurrentIndex(0);
        page.ui->m_tabWidget->setCurrentWidget(page.ui->m_tabUserAdmin);
        QCOMPARE(page.ui->m_labelUserAdminTrailCheck->text(), allDays);
    }

    void backupAndRestore()
    {
        Page page;
        QTemporaryDir backup;
        // The folder is queued as the answer to the next file dialog, so it has to be there before
        // the action is triggered.
        page.desk.dialogs.fileAnswers << backup.path();
        page.ui->m_actionUserAdminBackup->trigger();
        QCOMPARE(page.desk.dialogs.fileRequests.size(), 1);
        QCOMPARE(page.desk.dialogs.fileRequests[0].caption, QStringLiteral("PemtoManager Backup Destination Path"));
        QCOMPARE(page.desk.dialogs.MessageTexts(), QStringList({ "Backup done.\n" + backup.path() + "\nSuccess" }));
        // value(0) gives an empty text when no entry was written, so the check fails normally
        // instead of reading past the end of the list.
        QVERIFY(page.NewAudit().value(0).startsWith(QLatin1String("Backup Audit Trail: (MAC:")));
        // The backup holds its own entry.
        bool held = false;
        // All files are searched, hidden ones too, so the test does not depend on the names used
        // in the backup. Finding the entry proves that it was written to the trail before the
        // files were copied.
        for (const QFileInfo& file : QDir(backup.path()).entryInfoList(QDir::Files | QDir::Hidden))
            held = held || TestEnv::ReadFile(file.filePath()).contains("Backup Audit Trail: (MAC:");
        QVERIFY(held);

        // A folder without a backup: refused, the program goes on.
        QTemporaryDir empty;
        page.desk.dialogs.Clear();
        page.desk.dialogs.fileAnswers << empty.path();
        // The window must be visible before either restore. Otherwise the check that it stayed
        // open would fail, and the later one that it was closed would pass without meaning
        // anything.
        page.window->show();
        page.ui->m_actionUserAdminRestore->trigger();
        QCOMPARE(page.desk.dialogs.MessageTexts(),
                 QStringList({ "Restore Failed.\nError\nThe backup does not pass its integrity check. Nothing was restored." }));
        QVERIFY(page.window->isVisible());

        page.desk.dialogs.Clear();
        page.desk.dialogs.fileAnswers << backup.path();
        page.ui->m_actionUserAdminRestore->trigger();
        QCOMPARE(page.desk.dialogs.MessageTexts(),
                 QStringList({ "Restore done.\n" + backup.path() + "\nSuccess\nRestart the Application..." }));
        // A successful restore closes the window, because the running program still holds the
        // users and settings from before; the message asks for a restart. The restore is recorded
        // as the last entry of the trail.
        QVERIFY(!page.window->isVisible());
        QVERIFY(page.NewAudit().last().startsWith(QLatin1String("Restore Audit Trail: (MAC:")));
    }
};

// Supplies main with an application object, which the widgets need before any of them is created.
// The moc file is included below because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_MAIN(TestUserAdminPage)
#include "tst_useradminpage.moc"
