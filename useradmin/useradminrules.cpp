/*
 * Decides password renewals, access flags, employee numbers and login pauses from the values
 * passed in, and words the matching messages and audit texts. The functions of the namespace keep
 * nothing between calls, and RenewPassword is the one that changes an entry. StrippedUser reads
 * back what RemoveText, AccessChangeText and ActiveChangeText write, so these wordings form one
 * format. CLoginThrottle either counts failures itself (RecordFailure, SecondsToWait) or works
 * from a count the caller keeps (WaitSeconds); both ways go through NextTry and SecondsUntil and
 * so follow one schedule.
 */
#include "useradmin/useradminrules.h"

#include "useradmin/cuserstore.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace UserAdminRules {

namespace {

// The rules' texts are shown by the main window and share its translations.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
} // namespace

// Every refusal returns before the first assignment, which is what leaves a refused entry
// unchanged.
Renewal RenewPassword(UserEntry& entry, const QString& newPassword, const QDate& today)
{
    if (newPassword.isEmpty())
        return Renewal::Empty;
    if (!CUserStore::CheckPasswordRule(newPassword))
        return Renewal::RuleRefused;
    // An old password typed again would make the renewal a formality.
    for (const QString& stored : { entry.password, entry.previousPassword })
        if (!stored.isEmpty() && CUserStore::CheckPassword(newPassword, stored))
            return Renewal::Reused;
    // Must come before password is overwritten, or the old stored form would be lost and could be
    // chosen again at the next renewal.
    entry.previousPassword = entry.password;
    entry.password = CUserStore::ProtectPassword(newPassword);
    entry.passwordRenewal = today.addDays(RenewalDays);
    return Renewal::Accepted;
}

QString UnauditedMessage(const QString& text, const QString& reason)
{
    return Texts::tr("The audit trail could not be written, so this is not recorded in it:") + QLatin1Char('\n') + text
        + QStringLiteral("\n\n") + reason;
}

QString RefusedUnauditedMessage(const QString& text, const QString& reason)
{
    return Texts::tr("The audit trail could not be written, so this was not done:") + QLatin1Char('\n') + text
        + QStringLiteral("\n\n") + reason;
}

// The numbers here are only text: CUserStore::CheckPasswordRule decides, so a change of the rule
// needs a change of this sentence and its translations.
QString PasswordRuleMessage()
{
    return Texts::tr("Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.");
}

QString RenewalMessage(Renewal result)
{
    switch (result) {
    case Renewal::RuleRefused:
        return PasswordRuleMessage();
    case Renewal::Reused:
        return Texts::tr("The new password must differ from the previous passwords.");
    case Renewal::Accepted:
    case Renewal::Empty:
        break;
    }
    return {};
}

int PasswordlessEntry(const QList<UserEntry>& users, const QString& name, const QString& typed,
                      const QDateTime& now)
{
    // Any typed text, even a blank, ends the search, so an entry without password never matches a
    // typed one.
    if (!typed.isEmpty())
        return -1;
    for (int i = 0; i < users.size(); ++i) {
        const UserEntry& e = users[i];
        if (e.userName == name && e.password.isEmpty() && (e.flags & UserEntry::Active) && now < e.expiry)
            return i;
    }
    return -1;
}

int DaysUntilRenewal(const QDate& renewal, const QDate& today)
{
    if (!renewal.isValid() || renewal <= today)
        return 0;
    // Limited while still 64 bits wide, so the cast to int cannot overflow; a date 400 days ahead
    // gives 365.
    return int(std::min<qint64>(today.daysTo(renewal), RenewalDays));
}

quint16 FlagsFromBoxes(const AccessBoxes& boxes)
{
    // Starts from zero, so the result holds the bits of the six boxes alone: administrator and
    // active give 0x8001. Removed and unnamed bits are not in it; a caller that must keep them has
    // to merge them from the entry's old flags.
    quint16 flags = 0;
    if (boxes.administrator)
        flags |= UserEntry::Administrator;
    if (boxes.viewer)
        flags |= UserEntry::Viewer;
    if (boxes.download)
        flags |= UserEntry::Download;
    if (boxes.configure)
        flags |= UserEntry::Configure;
    if (boxes.active)
        flags |= UserEntry::Active;
    if (boxes.unlockByAdministrator)
        flags |= UserEntry::UnblockedByAdministrator;
    return flags;
}

AccessBoxes BoxesFromFlags(quint16 flags)
{
    AccessBoxes boxes;
    boxes.administrator = flags & UserEntry::Administrator;
    boxes.viewer = flags & UserEntry::Viewer;
    boxes.download = flags & UserEntry::Download;
    boxes.configure = flags & UserEntry::Configure;
    boxes.active = flags & UserEntry::Active;
    boxes.unlockByAdministrator = flags & UserEntry::UnblockedByAdministrator;
    return boxes;
}

bool ParseTimeOut(const QString& text, int* minutes)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Empty text, other characters and numbers too large for an int all clear ok. On false
    // *minutes keeps its old value; " 15 " gives 15.
    if (!ok || value < 1 || value > 9999)
        return false;
    *minutes = value;
    return true;
}

bool EmployeeNumberFree(const QList<UserEntry>& users, const QList<UserEntry>& removed, int index,
                        int number)
{
    // Refusing negative numbers also means that entries holding "-1" never collide with the number
    // asked for.
    if (index < 0 || index >= users.size() || number < 0)
        return false;
    if (number == 0 && users[index].userName != UserEntry::AdminName)
        return false;
    // The entry's own number is skipped, so it may keep it. Text that is no number converts to 0
    // and can therefore block only number 0.
    for (int i = 0; i < users.size(); ++i)
        if (i != index && users[i].employeeNumber.toInt() == number)
            return false;
    return std::none_of(removed.cbegin(), removed.cend(),
                        [number](const UserEntry& e) { return e.employeeNumber.toInt() == number; });
}

QString ChangeText(const QString& user, const QString& field, const QString& oldValue,
                   const QString& newValue)
{
    // One arg() call with all four texts fills the places in a single pass; chained calls would
    // also replace a "%2" that a user typed into a name or value.
    return QStringLiteral("User: %1 Change %2: %3-->%4").arg(user, field, oldValue, newValue);
}

QString PasswordChangeText(const QString& user)
{
    // The fixed stars keep both the passwords and their lengths out of the trail.
    return QStringLiteral("User: ") + user + QStringLiteral(" Change password: **** --> ****");
}

QString AccessChangeText(const QString& user, const QString& level, bool enabled)
{
    // With level "admin" and enabled false this is a text StrippedUser looks for; keep it
    // untranslated and change both together.
    return QStringLiteral("User: %1 Change %2 access level: %3")
        .arg(user, level, enabled ? QStringLiteral("Enable") : QStringLiteral("Disable"));
}

QString ActiveChangeText(const QString& user, bool active)
{
    return QStringLiteral("User: %1 Change active: %2").arg(user, active ? QStringLiteral("Yes") : QStringLiteral("No"));
}

QString DurationChangeText(const QString& user, int days)
{
    return QStringLiteral("User: %1 Change password duration: %2 days").arg(user, QString::number(days));
}

QString EmployeeNumberChangeText(const QString& oldNumber, int newNumber)
{
    return QStringLiteral("Change employee number: %1 --> %2").arg(oldNumber, QString::number(newNumber));
}

QString TimeOutChangeText(int minutes)
{
    return Texts::tr("Change time out: %1 min").arg(minutes);
}

QString RemoveText(const UserEntry& entry, bool removedEntry)
{
    // The spelling of the removed-entry text is what existing audit trails hold.
    return (removedEntry ? QStringLiteral("Remove diabled user: ") : QStringLiteral("Remove user: ")) + entry.userName;
}

bool StrippedUser(const QString& text, QString* name)
{
    // Anchored at both ends, so a text that merely contains such a phrase does not match. The
    // greedy groups keep a name whole even if it contains " Change active: No" itself.
    static const QRegularExpression Stripped(QStringLiteral(
        "^(?:Remove user: (.+)|Remove diabled user: (.+)|User: (.+) Change admin access level: Disable|User: (.+) "
        "Change active: No)$"));
    const QRegularExpressionMatch m = Stripped.match(text);
    if (!m.hasMatch())
        return false;
    // Each alternative has its own group, and only the one that matched is non-empty: "User: bob
    // Change active: No" fills group 4 with "bob". Without a match name is left untouched.
    for (int group = 1; group <= 4; ++group)
        if (m.capturedLength(group) > 0)
            *name = m.captured(group);
    return true;
}

QString LoginFailedText(const QString& typedName, bool userExists)
{
    return QStringLiteral("Login failed: ") + (userExists ? typedName : QStringLiteral("unknown user"));
}

QString MessageText(const QString& message)
{
    return QStringLiteral("Message: ") + message;
}

QString ExpiryText(const QDateTime& expiry)
{
    // Case matters in the format: mm is minutes, MM the month. An invalid expiry gives an empty
    // text.
    return expiry.toString(QStringLiteral("hh:mm dd/MM/yyyy"));
}

QString DayList(const QList<QDate>& days)
{
    QStringList texts;
    for (const QDate& day : days)
        texts << day.toString(QStringLiteral("dd/MM/yyyy"));
    return texts.join(QStringLiteral(", "));
}

QString TrailCheckText(int days, const QList<QDate>& broken, const QList<QDate>& missing)
{
    if (broken.isEmpty() && missing.isEmpty())
        return Texts::tr("Audit trail of all days (%1): intact.").arg(days);
    const QString none = QStringLiteral("-");
    return Texts::tr("Audit trail of all days (%1): broken days: %2; missing days: %3. Restore them from a backup "
                     "(User / Admin Restore).")
        .arg(QString::number(days), broken.isEmpty() ? none : DayList(broken), missing.isEmpty() ? none : DayList(missing));
}

} // namespace UserAdminRules

QDateTime CLoginThrottle::NextTry(int failures, const QDateTime& lastFailure)
{
    if (failures < FreeFailures || !lastFailure.isValid())
        return QDateTime();
    // The limit keeps the shift within an int however large the stored count is; 2 << 8 is already
    // far above the longest wait.
    const int doublings = std::min(failures - FreeFailures, 8);
    // Failures 3, 4, 5, 6 and 7 give 2, 4, 8, 16 and 32 s; the eighth would give 64 and is held to
    // 60.
    return lastFailure.addSecs(std::min(FirstWaitSeconds << doublings, MaxWaitSeconds));
}

int CLoginThrottle::SecondsUntil(const QDateTime& nextTry, const QDateTime& now)
{
    if (!nextTry.isValid() || now >= nextTry)
        return 0;
    // Rounds up, so 1 ms left still counts as 1 s and 0 is returned only once the time has come.
    return int((now.msecsTo(nextTry) + 999) / 1000);
}

int CLoginThrottle::WaitSeconds(int failures, const QDateTime& lastFailure, const QDateTime& now)
{
    // After three failures stamped ten minutes ahead this gives 2 s; the limit below alone would
    // give 60.
    const QDateTime last = lastFailure.isValid() && lastFailure > now ? now : lastFailure;
    return std::min(SecondsUntil(NextTry(failures, last), now), MaxWaitSeconds);
}

void CLoginThrottle::RecordFailure(const QDateTime& now)
{
    // Counted before NextTry is asked, so the third failure already starts a pause; the first two
    // store a null time.
    ++m_failures;
    m_nextTry = NextTry(m_failures, now);
}

void CLoginThrottle::RecordSuccess()
{
    // Both are cleared: a count left standing would make the next single failure start a long
    // pause again.
    m_failures = 0;
    m_nextTry = QDateTime();
}

int CLoginThrottle::SecondsToWait(const QDateTime& now) const
{
    // A clock set back since the last failure does not make the pause longer.
    return std::min(SecondsUntil(m_nextTry, now), MaxWaitSeconds);
}
