#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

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

    // Secrets that grow in number with the days (an anchor a day) are kept in parts: small files
    // of their own in a folder beside the store, under the same key and as protected, so that
    // keeping or reading one reads and rewrites its part alone, however many parts there are. A
    // part is named by letters, digits, '_' and '-'; another name keeps and reads nothing.
    static bool StorePart(const QString& part, const QMap<QString, QString>& secrets, QString* error = nullptr,
                          const QString& folder = QString());
    // The secrets of the part whose names start with prefix (altered ones left out).
    static QMap<QString, QString> LoadPart(const QString& part, const QString& prefix = QString(),
                                           const QString& folder = QString());
    // The parts whose names start with prefix, sorted.
    static QStringList Parts(const QString& prefix, const QString& folder = QString());
    // Moves the store's secrets whose names start with prefix, and to which partOf gives a part
    // (a name it gives no part stays), into their parts as they were kept; a part keeps what it
    // already holds under a name. False when that could not be done: the store then keeps them.
    static bool MoveToParts(const QString& prefix, const std::function<QString(const QString& name)>& partOf,
                            QString* error = nullptr, const QString& folder = QString());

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
