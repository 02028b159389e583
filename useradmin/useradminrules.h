#pragma once

#include "useradmin/userentry.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// The rules of the login and of the User / Admin page that need no widget: password renewal,
// the renewal days, the access flags of the page's boxes, its guards, the audit texts and the
// pause after repeated failed logins. The window only reads its widgets, asks these and shows
// the answer.
namespace UserAdminRules {

// A password set at login holds this many days; the page offers 0 to this many.
constexpr int RenewalDays = 365;

enum class Renewal {
    Accepted,      // the entry holds the new password
    Empty,         // no new password was given (the two entries were empty or differed)
    RuleRefused,   // too weak
    Reused,        // the stored or the previous password again
};

// Sets a new password on the entry when it may be taken: previousPassword becomes the stored
// one, password the protected new one and the renewal date today + RenewalDays. On any other
// answer the entry is left as it was.
Renewal RenewPassword(UserEntry& entry, const QString& newPassword, const QDate& today);
// What the user is told for a refused renewal; empty when nothing is said.
QString RenewalMessage(Renewal result);
QString PasswordRuleMessage();

// The index of the active, unexpired entry that is named so and has no password yet, when the
// typed password is empty too. The store lets such a user through on a first start only, to
// set the password at once. -1 otherwise.
int PasswordlessEntry(const QList<UserEntry>& users, const QString& name, const QString& typed,
                      const QDateTime& now);

// Days from today to the renewal date as the page's spin box shows them: 0 for a date that has
// come or is not set, RenewalDays at most.
int DaysUntilRenewal(const QDate& renewal, const QDate& today);

// The page's boxes and radio buttons as the entry's flags and back.
struct AccessBoxes
{
    bool administrator = false;
    bool viewer = false;
    bool download = false;
    bool configure = false;
    bool active = false;
    bool unlockByAdministrator = false;

    bool AnyAccess() const { return administrator || viewer || download || configure; }
};
quint16 FlagsFromBoxes(const AccessBoxes& boxes);
AccessBoxes BoxesFromFlags(quint16 flags);

// The automatic-logout time typed on the page: 1 to 9999 minutes, else false.
bool ParseTimeOut(const QString& text, int* minutes);

// True when the number may be given to the active entry at index: "0" belongs to "admin"
// alone, and no other entry, active or removed, may hold the number.
bool EmployeeNumberFree(const QList<UserEntry>& users, const QList<UserEntry>& removed, int index,
                        int number);

// Audit texts. A change of a field: "User: <user> Change <field>: <old>--><new>".
QString ChangeText(const QString& user, const QString& field, const QString& oldValue,
                   const QString& newValue);
QString PasswordChangeText(const QString& user);
QString AccessChangeText(const QString& user, const QString& level, bool enabled);
QString ActiveChangeText(const QString& user, bool active);
QString DurationChangeText(const QString& user, int days);
QString EmployeeNumberChangeText(const QString& oldNumber, int newNumber);
QString TimeOutChangeText(int minutes);
QString RemoveText(const UserEntry& entry, bool removedEntry);
// True when text (as the audit trail holds it) removes a user, takes the administrator right
// from one or makes one inactive; name receives the user's name as the trail writes it.
bool StrippedUser(const QString& text, QString* name);
// The name of a failed login only when such a user exists: what was typed into the name field
// may be a password.
QString LoginFailedText(const QString& typedName, bool userExists);
QString MessageText(const QString& message);
// The expiry as the page and its audit texts show it.
QString ExpiryText(const QDateTime& expiry);

// What the user is told when the audit trail could not take text, with the reason: an action
// that went on all the same (a login, a download), or one that was refused for it.
QString UnauditedMessage(const QString& text, const QString& reason);
QString RefusedUnauditedMessage(const QString& text, const QString& reason);
// Days as the page lists them: "dd/MM/yyyy", separated by commas.
QString DayList(const QList<QDate>& days);
// The check over all days of the audit trail as the User / Admin page and the administrator's
// login show it.
QString TrailCheckText(int days, const QList<QDate>& broken, const QList<QDate>& missing);

} // namespace UserAdminRules

// Slows down guessing at the login: from the third failure in a row the next try must wait,
// 2 s first and twice as long after each further failure, 60 s at most. A success ends it.
// The window keeps one for every name typed; the user store keeps the same count per user in
// the users file, so that a restart does not end the pause.
class CLoginThrottle
{
public:
    static constexpr int FreeFailures = 3;
    static constexpr int FirstWaitSeconds = 2;
    static constexpr int MaxWaitSeconds = 60;

    // When the next try may be checked after that many failures in a row, the last at
    // lastFailure; null when at once.
    static QDateTime NextTry(int failures, const QDateTime& lastFailure);
    // Whole seconds from now until nextTry; 0 when it has come or is null.
    static int SecondsUntil(const QDateTime& nextTry, const QDateTime& now);
    // Whole seconds to wait now after that many failures, the last at lastFailure. A failure
    // time ahead of now (written by a computer whose clock is ahead) counts as now, and no
    // wait is longer than MaxWaitSeconds from now.
    static int WaitSeconds(int failures, const QDateTime& lastFailure, const QDateTime& now);

    void RecordFailure(const QDateTime& now);
    void RecordSuccess();
    // Whole seconds still to wait before the next try is checked; 0 when it may be checked now.
    int SecondsToWait(const QDateTime& now) const;
    int Failures() const { return m_failures; }

private:
    int m_failures = 0;
    QDateTime m_nextTry;
};
