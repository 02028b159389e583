#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

// Keeps stored credentials protected: each secret is enciphered with a per-user random key
// (kept in a file only the user can read, beside the settings store) and authenticated, and
// lives in its own file, never in the settings store or the shared settings file. Both files
// are readable by their owner alone from the moment they exist.
//
// Every function works on the store of the settings store's folder unless given another
// folder (a store of its own, as tests give each simulated computer).
class CSecretStore
{
    Q_DECLARE_TR_FUNCTIONS(CSecretStore)
public:
    // False, with the reason in error, when it could not be kept; the secrets kept stay.
    static bool Store(const QString& name, const QString& secret, QString* error = nullptr,
                      const QString& folder = QString());
    // Empty when absent, or when the stored value was altered or the key changed.
    static QString Load(const QString& name, const QString& folder = QString());
    static bool Contains(const QString& name, const QString& folder = QString());
    static void Remove(const QString& name, const QString& folder = QString());
    // The names stored that start with prefix.
    static QStringList Names(const QString& prefix, const QString& folder = QString());
    // Every secret whose name starts with prefix, by name, read in one pass over the store (a
    // Load each would read the whole store again); altered ones are left out.
    static QMap<QString, QString> LoadAll(const QString& prefix, const QString& folder = QString());
    // Keeps many secrets in one change of the store.
    static bool StoreAll(const QMap<QString, QString>& secrets, QString* error = nullptr,
                         const QString& folder = QString());

    // Folder of the key and secrets files: the settings store's folder.
    static QString Folder();
    // The secrets file.
    static QString FilePath(const QString& folder = QString());
    // Why the secrets file is not read (no regular file, too large, unreadable, a value the
    // reader refuses): no secret is then known, and none can be kept. Empty when it is read or
    // not there yet.
    static QString FileProblem(const QString& folder = QString());
    // The same said to the user, naming the file; empty when it is read or not there.
    static QString RefusedText(const QString& folder = QString());
};
