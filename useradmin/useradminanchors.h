#pragma once

#include "useradmin/auditchain.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>

// What this computer knows of a user-administration folder, kept in the protected secret store
// outside the folder, so that whoever can edit the folder cannot edit it too: since which day
// the folder's audit days are chained (the folder counts as anchored once this program has
// written or checked a sealed users file or a chained entry there), per day the entry count
// and last link it last wrote, the newest users file it has seen (its generation and SHA-256)
// and the identity of the folder. Each computer
// keeps its own anchors; storeFolder names another secret store than the settings store's
// (tests give each simulated computer its own).
class CUserAdminAnchors
{
public:
    explicit CUserAdminAnchors(const QString& folder, const QString& storeFolder = QString());

    bool IsAnchored() const;
    // True when this computer has taken a users file of the folder or knows its identity: an
    // anchor that only counts entries written into a folder without users file knows no seal.
    bool KnowsUsersFile() const;
    // The first day whose audit file must have a chain; null while not anchored.
    QDate ChainedSince() const;
    // Anchors the folder with its days chained from since on, or moves since earlier.
    bool Anchor(const QDate& since);

    // A day's anchor is kept with those of its month, apart from the other months: reading or
    // setting it reads and rewrites its month alone.
    AuditChain::Anchor Day(const QDate& day) const;
    bool SetDay(const QDate& day, const AuditChain::Anchor& anchor);
    // Every day anchored here, in order.
    QList<QDate> Days() const;
    // Every day's anchor, read at once (one read of each month).
    QMap<QDate, AuditChain::Anchor> AllDays() const;
    // The last day before `day` anchored here, with its anchor: read from the day's month back.
    std::optional<std::pair<QDate, AuditChain::Anchor>> LastDayBefore(const QDate& day) const;
    // Sets many days' anchors in one write of each month.
    bool SetDays(const QMap<QDate, AuditChain::Anchor>& anchors);

    // The newest generation of the users file seen here; 0 before any.
    quint64 UsersGeneration() const;
    // The SHA-256 (hex) of that file; empty when it was kept by a version that kept only the
    // generation.
    QByteArray UsersDigest() const;
    // Keeps the newer of the two files: the generation with the file's SHA-256.
    bool SetUsersFile(quint64 generation, const QByteArray& digest);

    // The identity of the folder as this computer knows it; empty before it is known.
    QByteArray FolderId() const;
    bool SetFolderId(const QByteArray& id);

    // A check value of the key under which this computer found the folder's seal (a code of a
    // fixed text under the key, which tells nothing of the key); empty before.
    QByteArray KeyCheck() const;
    bool SetKeyCheck(const QByteArray& check);

    // The newest restore of the folder that an administrator of this computer was told of; 0
    // before any.
    quint64 NoticedRestore() const;
    bool SetNoticedRestore(quint64 generation);
    // The newest generation this computer had seen when it took the file of a restore that went
    // back past it, until its administrators are told (0 clears it); 0 when none.
    quint64 SeenBeforeRestore() const;
    bool SetSeenBeforeRestore(quint64 generation);

private:
    QString DayName(const QDate& day) const;
    QString MonthPart(const QDate& day) const;
    QDate DayOfName(const QString& name) const;
    void MoveEarlierDays() const;
    QMap<QDate, AuditChain::Anchor> DaysOfPart(const QString& part, const QString& prefix) const;

    QString m_prefix;
    QString m_store;
};
