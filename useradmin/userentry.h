#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// One user of the user administration, in the field order of the users file.
struct UserEntry
{
    // Bits of flags. Bits not named here are kept as read and written back unchanged.
    enum Flag : quint16 {
        Administrator = 0x0001,            // every right, and the User / Admin page
        Viewer = 0x0002,
        Download = 0x0004,
        Configure = 0x0008,
        Removed = 0x2000,                  // kept in the file for the record only
        UnblockedByAdministrator = 0x4000, // after the password expires (clear: by the user)
        Active = 0x8000,                   // only active entries log in
    };

    // The built-in administrator's user name, and the name a user added on the page carries
    // until it is given its own.
    static inline const QString AdminName = QStringLiteral("admin");
    static inline const QString PlaceholderName = QStringLiteral("New User");

    QString userName;          // compared exactly; "admin" is the built-in administrator
    QString firstName;
    QString lastName;
    QString password;          // stored form only; empty = no password set
    QString previousPassword;  // stored form only
    QString employeeNumber;    // "0" for "admin", "1".."99", "-1" when none was free
    QDateTime expiry;          // local time; logins only before it
    QDate passwordRenewal;     // due from this day on; null = due at once
    quint16 flags = 0;

    // Failed logins in a row and the time of the last one; kept in the sealed part of the
    // users file, after the entries, so that a restart does not end the pause they impose.
    int failedLogins = 0;
    QDateTime lastFailedLogin;
};
