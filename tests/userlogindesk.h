#pragma once

// Shared by the login and User / Admin page tests: a user administration switched on in the
// settings, a users folder of the test's own, and a fake user at the login dialogs.
#include "app/cclock.h"
#include "app/cuserstore.h"
#include "app/userentry.h"
#include "mainwindow/mainwindow.h"
#include "tests/fixtures/fakedialogservice.h"
#include "tests/fixtures/testenv.h"
#include "useradmin/cuseradminnewpass.h"
#include "useradmin/cuseradminpass.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPasswordDigestor>
#include <QSettings>
#include <QtTest>

#include <functional>

namespace LoginDesk {

inline const QDateTime Start(QDate(2026, 3, 10), QTime(9, 0));

// Settings with the user administration on (or off), the time-out in minutes, and an empty
// users folder.
inline void Prepare(bool enabled, int timeOutMinutes = 3)
{
    TestEnv::ResetSettings();
    CClock::SetNow(Start);
    QDir(CUserStore::LocalFolder()).removeRecursively();
    QSettings store(QStringLiteral("Pemto"), QStringLiteral("PemtoManager"));
    store.beginGroup(QStringLiteral("Settings"));
    store.setValue(QStringLiteral("appVersion"), QStringLiteral("1.26.02"));
    store.setValue(QStringLiteral("HomePath"), QDir::homePath());
    store.setValue(QStringLiteral("modeUAEnable"), enabled ? 1 : 0);
    store.setValue(QStringLiteral("UserAdminLogoutTime"), timeOutMinutes);
    store.sync();
}

// The stored form of a password made with the fewest rounds the program accepts, so that the
// many fixture users cost little; the program's own hashes keep their full strength.
inline QString FastHash(const QString& plain)
{
    const QByteArray salt("fixture-salt-16b");
    const QByteArray hash = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, plain.toUtf8(), salt, 1000, 32);
    return QStringLiteral("pbkdf2-sha256$1000$%1$%2").arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

inline UserEntry User(const QString& name, const QString& password, quint16 rights, const QString& number,
                      int renewalDays = 30)
{
    UserEntry e;
    e.userName = name;
    e.firstName = name.left(1).toUpper() + name.mid(1);
    e.lastName = QStringLiteral("Tester");
    e.password = password.isEmpty() ? QString() : FastHash(password);
    e.employeeNumber = number;
    e.expiry = Start.addYears(1);
    e.passwordRenewal = Start.date().addDays(renewalDays);
    e.flags = rights | UserEntry::Active | UserEntry::UnblockedByAdministrator;
    return e;
}

// Writes the users file the program will open.
inline void WriteUsers(const QList<UserEntry>& users, const QList<UserEntry>& removed = {})
{
    CUserStore store;
    store.OpenFolder(CUserStore::LocalFolder(), false);
    store.m_users = users;
    store.m_removedUsers = removed;
    for (UserEntry& e : store.m_removedUsers)
        e.flags |= UserEntry::Removed;
    QVERIFY(store.SaveUsers(store.m_usersFile));
}

inline QString UsersFile()
{
    return CUserStore::LocalFolder() + QStringLiteral("/.ua.bin");
}

// The entries of a day's audit trail as (user, text) pairs.
inline QList<QPair<QString, QString>> Audit(const QDate& day = Start.date())
{
    CUserStore store;
    store.OpenFolder(CUserStore::LocalFolder(), false);
    QList<QPair<QString, QString>> entries;
    const QStringList blocks = store.ReadAuditTrail(day).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    for (const QString& block : blocks) {
        const int heading = block.indexOf(QLatin1Char('\n'));
        const QString head = block.left(heading);
        const int user = head.indexOf(QStringLiteral(" - User: "));
        entries.append({ head.mid(user + 9).trimmed(), block.mid(heading + 1) });
    }
    return entries;
}

inline QStringList AuditTexts(const QDate& day = Start.date())
{
    QStringList texts;
    for (const auto& entry : Audit(day))
        texts << entry.second;
    return texts;
}

inline void Type(QDialog* dialog, const char* editName, const QString& text)
{
    auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(editName));
    QVERIFY(edit);
    edit->setText(text);
    emit edit->editingFinished();
}

// The fake user: one step per dialog, in order; a dialog without a step is closed.
struct Desk
{
    using Step = std::function<int(QDialog*)>;

    Desk()
    {
        MainWindow::SetLoginExitHandler([this](int status) { exits << status; });
        dialogs.dialogHandler = [this](QObject* object) {
            auto* dialog = qobject_cast<QDialog*>(object);
            ++shown;
            if (steps.isEmpty() || !dialog)
                return 0;
            return steps.takeFirst()(dialog);
        };
    }
    ~Desk() { MainWindow::SetLoginExitHandler(nullptr); }

    // Logs in with the name and password.
    Desk& Login(const QString& name, const QString& password, std::function<void(CUserAdminPass*)> check = {})
    {
        steps << [=](QDialog* dialog) {
            auto* pass = qobject_cast<CUserAdminPass*>(dialog);
            if (!pass) {
                qWarning() << "expected the login dialog, got" << dialog->metaObject()->className();
                return 0;
            }
            if (check)
                check(pass);
            Type(dialog, "m_lineEditUserName", name);
            Type(dialog, "m_lineEditPassword", password);
            return int(QDialog::Accepted);
        };
        return *this;
    }
    // Answers the change-password dialog; accept false presses Cancel.
    Desk& NewPassword(const QString& old, const QString& first, const QString& second, bool accept = true,
                      std::function<void(CUserAdminNewPass*)> check = {})
    {
        steps << [=](QDialog* dialog) {
            auto* change = qobject_cast<CUserAdminNewPass*>(dialog);
            if (!change) {
                qWarning() << "expected the change-password dialog, got" << dialog->metaObject()->className();
                return 0;
            }
            if (check)
                check(change);
            dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditOldPassword"))->setText(old);
            dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditNewPassword"))->setText(first);
            dialog->findChild<QLineEdit*>(QStringLiteral("m_lineEditNewPassword_2"))->setText(second);
            return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        return *this;
    }
    Desk& Close()
    {
        steps << [](QDialog*) { return int(QDialog::Rejected); };
        return *this;
    }

    CFakeDialogService dialogs;
    QList<Step> steps;
    QList<int> exits;
    int shown = 0;
};

} // namespace LoginDesk
