/*
 * Checks the rules behind user administration with QtTest: password renewal, login without a
 * password, access flags, time-outs, employee numbers, audit texts and the wait after failed
 * logins. A slot whose name ends in _data fills a table, and QtTest runs the slot of the same name
 * once for each row, so a new case usually needs only a new row. Date and time are passed into the
 * rules as arguments, built from one fixed day, so results do not depend on when the tests run.
 */
#include "useradmin/cuserstore.h"
#include "useradmin/useradminrules.h"

#include <QtTest>

using namespace UserAdminRules;

namespace {
const QDate Today(2026, 3, 10);

// An empty argument leaves that field a null string, which stands for no password; other text is
// stored in its protected form, as RenewPassword expects to find it. The renewal date starts at
// Today, so an accepted renewal visibly moves it and a refused one must leave it there.
UserEntry WithPasswords(const QString& current, const QString& previous)
{
    UserEntry e;
    e.userName = QStringLiteral("bob");
    e.password = current.isEmpty() ? QString() : CUserStore::ProtectPassword(current);
    e.previousPassword = previous.isEmpty() ? QString() : CUserStore::ProtectPassword(previous);
    e.passwordRenewal = Today;
    return e;
}
} // namespace

class TestUserAdminRules : public QObject
{
    Q_OBJECT

private slots:
    void renewal_data()
    {
        // Column names and types must match the QFETCH lines in renewal(). The enum results travel
        // as int, so Renewal needs no metatype registration.
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("message");
        const QString rule = PasswordRuleMessage();
        const QString differ = QStringLiteral("The new password must differ from the previous passwords.");
        QTest::newRow("first password") << "" << "" << "Abcde1" << int(Renewal::Accepted) << "";
        QTest::newRow("new one") << "Old-pass1" << "Older-pass2" << "Newer3X" << int(Renewal::Accepted) << "";
        QTest::newRow("nothing typed") << "Old-pass1" << "" << "" << int(Renewal::Empty) << "";
        QTest::newRow("no capital") << "Old-pass1" << "" << "abcdef1" << int(Renewal::RuleRefused) << rule;
        QTest::newRow("no digit") << "Old-pass1" << "" << "abcdef" << int(Renewal::RuleRefused) << rule;
        // Has a capital and a digit, so only its length of three can get it refused.
        QTest::newRow("too short") << "Old-pass1" << "" << "Ab1" << int(Renewal::RuleRefused) << rule;
        // Meets the password rule, so the refusal comes from the comparison with the stored
        // password and carries the other message.
        QTest::newRow("stored again") << "Old-pass1" << "" << "Old-pass1" << int(Renewal::Reused) << differ;
        QTest::newRow("previous again") << "Old-pass1" << "Older-pass2" << "Older-pass2" << int(Renewal::Reused) << differ;
    }

    void renewal()
    {
        QFETCH(QString, current);
        QFETCH(QString, previous);
        QFETCH(QString, typed);
        QFETCH(int, expected);
        QFETCH(QString, message);
        UserEntry entry = WithPasswords(current, previous);
        // RenewPassword changes the entry in place, so the old values are copied first for the
        // comparisons below.
        const UserEntry before = entry;
        QCOMPARE(int(RenewPassword(entry, typed, Today)), expected);
        QCOMPARE(RenewalMessage(Renewal(expected)), message);
        // A refused renewal must leave all three fields as they were; the checks after this block
        // hold for accepted ones only.
        if (expected != int(Renewal::Accepted)) {
            QCOMPARE(entry.password, before.password);
            QCOMPARE(entry.previousPassword, before.previousPassword);
            QCOMPARE(entry.passwordRenewal, before.passwordRenewal);
            return;
        }
        // The old password moves over in its stored form, without being protected again. For a
        // first password that is the null string.
        QCOMPARE(entry.previousPassword, before.password);
        QVERIFY(entry.password != typed);
        QVERIFY(CUserStore::CheckPassword(typed, entry.password));
        QCOMPARE(entry.passwordRenewal, Today.addDays(365));
    }

    void passwordlessEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        // The expected value is the position in the users list, where nina is at 1; -1 means that
        // nobody may enter this way.
        QTest::newRow("without password") << "nina" << "" << 1;
        QTest::newRow("something typed") << "nina" << "x" << -1;
        QTest::newRow("has a password") << "bob" << "" << -1;
        QTest::newRow("inactive") << "ivan" << "" << -1;
        QTest::newRow("expired") << "olga" << "" << -1;
        QTest::newRow("unknown") << "zed" << "" << -1;
    }

    void passwordlessEntry()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(int, expected);
        const QDateTime now(Today, QTime(12, 0));
        auto entry = [&](const char* userName, bool password, bool active, int days) {
            UserEntry e;
            e.userName = QString::fromLatin1(userName);
            // Any text that isn't empty will do here, as the tested rule needs to know only that a
            // password exists.
            e.password = password ? QStringLiteral("stored") : QString();
            e.flags = active ? UserEntry::Active : 0;
            e.expiry = now.addDays(days);
            return e;
        };
        // bob, ivan and olga each differ from nina in one point: a password, not active, expired a
        // day ago. The order matters, because the result is an index.
        const QList<UserEntry> users = { entry("bob", true, true, 5), entry("nina", false, true, 5),
                                         entry("ivan", false, false, 5), entry("olga", false, true, -1) };
        QCOMPARE(PasswordlessEntry(users, name, typed, now), expected);
    }

    void daysUntilRenewal_data()
    {
        QTest::addColumn<QDate>("renewal");
        QTest::addColumn<int>("days");
        // A null date counts as due now, the same as a past one; the result is never negative in
        // these rows.
        QTest::newRow("not set") << QDate() << 0;
        QTest::newRow("past") << Today.addDays(-3) << 0;
        QTest::newRow("today") << Today << 0;
        QTest::newRow("tomorrow") << Today.addDays(1) << 1;
        QTest::newRow("a year") << Today.addDays(365) << 365;
        // 500 days ahead is cut to 365, the longest period reported.
        QTest::newRow("beyond") << Today.addDays(500) << 365;
    }

    void daysUntilRenewal()
    {
        QFETCH(QDate, renewal);
        QFETCH(int, days);
        QCOMPARE(DaysUntilRenewal(renewal, Today), days);
    }

    void flagsFromBoxes()
    {
        AccessBoxes boxes;
        boxes.viewer = true;
        boxes.configure = true;
        boxes.active = true;
        boxes.unlockByAdministrator = true;
        const quint16 flags = FlagsFromBoxes(boxes);
        QCOMPARE(flags, quint16(UserEntry::Viewer | UserEntry::Configure | UserEntry::Active
                                | UserEntry::UnblockedByAdministrator));
        // Removed has no box of its own, so adding it must not disturb the six boxes read back.
        const AccessBoxes back = BoxesFromFlags(flags | UserEntry::Removed);
        QVERIFY(!back.administrator && back.viewer && !back.download && back.configure && back.active
                && back.unlockByAdministrator);
        QCOMPARE(FlagsFromBoxes(AccessBoxes()), quint16(0));
        QVERIFY(!AccessBoxes().AnyAccess());
    }

    void timeOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes");
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("largest") << "9999" << 9999;
        QTest::newRow("blanks") << " 15 " << 15;
        QTest::newRow("zero") << "0" << -1;
        QTest::newRow("negative") << "-5" << -1;
        QTest::newRow("too large") << "10000" << -1;
        QTest::newRow("no number") << "abc" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void timeOut()
    {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        // Starts at -1, the value expected for refused text, so a refusal must not leave another
        // number here.
        int parsed = -1;
        // The minutes column also gives the expected return value: 15 means accepted, -1 means
        // refused.
        QCOMPARE(ParseTimeOut(text, &parsed), minutes > 0);
        QCOMPARE(parsed, minutes);
    }

    void employeeNumber_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("free");
        QTest::newRow("unused") << 1 << 7 << true;
        QTest::newRow("own number") << 1 << 4 << true;
        QTest::newRow("another user's") << 1 << 5 << false;
        QTest::newRow("a removed user's") << 1 << 9 << false;
        QTest::newRow("zero for a user") << 1 << 0 << false;
        QTest::newRow("zero for admin") << 0 << 0 << true;
        // Number 7 is unused, yet the answer is false: the list has three users, so index 3 is
        // past its end.
        QTest::newRow("no entry") << 3 << 7 << false;
    }

    void employeeNumber()
    {
        QFETCH(int, index);
        QFETCH(int, number);
        QFETCH(bool, free);
        auto entry = [](const char* name, const char* numberText) {
            UserEntry e;
            e.userName = QString::fromLatin1(name);
            e.employeeNumber = QString::fromLatin1(numberText);
            return e;
        };
        // The index column counts in this list: 0 is admin, 1 is anna with number 4, so 5 collides
        // with bob.
        const QList<UserEntry> users = { entry("admin", "0"), entry("anna", "4"), entry("bob", "5") };
        const QList<UserEntry> removed = { entry("carl", "9") };
        QCOMPARE(EmployeeNumberFree(users, removed, index, number), free);
    }

    void auditTexts()
    {
        QCOMPARE(ChangeText("anna", "first name", "Ann", "Anna"), QStringLiteral("User: anna Change first name: Ann-->Anna"));
        // The text takes the user name alone, so no password can reach the audit trail through it.
        QCOMPARE(PasswordChangeText("anna"), QStringLiteral("User: anna Change password: **** --> ****"));
        QCOMPARE(AccessChangeText("anna", "configure", false), QStringLiteral("User: anna Change configure access level: Disable"));
        QCOMPARE(EmployeeNumberChangeText("4", 12), QStringLiteral("Change employee number: 4 --> 12"));
        UserEntry carl;
        carl.userName = QStringLiteral("carl");
        QCOMPARE(RemoveText(carl, true), QStringLiteral("Remove diabled user: carl"));
        QCOMPARE(ExpiryText(QDateTime(QDate(2027, 1, 2), QTime(8, 5))), QStringLiteral("08:05 02/01/2027"));
    }

    void throttle()
    {
        CLoginThrottle throttle;
        QDateTime now(Today, QTime(9, 0));
        // Waits before each try after the first three failures: 2, 4, 8, ... s, 60 s at most.
        const int waits[] = { 0, 0, 2, 4, 8, 16, 32, 60, 60, 60 };
        for (int wait : waits) {
            throttle.RecordFailure(now);
            QCOMPARE(throttle.SecondsToWait(now), wait);
            if (wait > 0) {
                // 1.5 s before the end the answer is 2, so part seconds are rounded up and the
                // wait is never shown shorter than it is.
                QCOMPARE(throttle.SecondsToWait(now.addMSecs(wait * 1000 - 1500)), 2);
                QCOMPARE(throttle.SecondsToWait(now.addSecs(wait)), 0);
            }
            // Moves to the end of the wait, so the next failure comes when a try is allowed again.
            // The eighth failure would double 32 to 64 and is held at 60.
            now = now.addSecs(wait);
        }
        throttle.RecordSuccess();
        QCOMPARE(throttle.Failures(), 0);
        // After a success the count starts afresh: this failure is a first one again and costs no
        // wait.
        throttle.RecordFailure(now);
        QCOMPARE(throttle.SecondsToWait(now), 0);
    }
};

QTEST_GUILESS_MAIN(TestUserAdminRules)
#include "tst_useradminrules.moc"
