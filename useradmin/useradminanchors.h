#pragma once

#include "useradmin/auditchain.h"

#include <QDate>
#include <QList>
#include <QString>

// What this computer knows of a user-administration folder, kept in the protected secret store
// outside the folder, so that whoever can edit the folder cannot edit it too: since which day
// the folder's audit days are chained (the folder counts as anchored once this program has
// written or checked a sealed users file or a chained entry there), per day the entry count
// and last link it last wrote, and the newest users-file generation it has seen. Each computer
// keeps its own anchors; storeFolder names another secret store than the settings store's
// (tests give each simulated computer its own).
class CUserAdminAnchors
{
public:
    explicit CUserAdminAnchors(const QString& folder, const QString& storeFolder = QString());

    bool IsAnchored() const;
    // The first day whose audit file must have a chain; null while not anchored.
    QDate ChainedSince() const;
    // Anchors the folder with its days chained from since on, or moves since earlier.
    bool Anchor(const QDate& since);

    AuditChain::Anchor Day(const QDate& day) const;
    bool SetDay(const QDate& day, const AuditChain::Anchor& anchor);
    // Every day anchored here, in order.
    QList<QDate> Days() const;

    // The newest generation of the users file seen here; 0 before any.
    quint64 UsersGeneration() const;
    // Keeps the newer of the two.
    bool SetUsersGeneration(quint64 generation);

private:
    QString m_prefix;
    QString m_store;
};
