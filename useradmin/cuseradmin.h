#pragma once

#include <QObject>
#include <QString>

// User administration and audit trail.
class CUserAdmin : public QObject
{
    Q_OBJECT
public:
    explicit CUserAdmin(QObject* parent = nullptr) : QObject(parent) {}

    void AddAuditTrail(const QString& text) { m_lastAuditText = text; }
    // First letter of the logged-in user's first name, ".", and the last name; empty while
    // nobody is logged in (no users are kept yet).
    QString GetCurrentUserInitials() const { return QString(); }

    bool m_enabled = false;
    int m_currentUser = -1; // index of the logged-in user; negative when nobody is logged in
    int m_logoutTime = 0;   // minutes, as "UserAdminLogoutTime"
    int m_logoutCountdown = 0;
    quint8 m_logoutRequest = 0;
    quint8 m_logoutRequest2 = 0;
    QString m_lastAuditText;
};
