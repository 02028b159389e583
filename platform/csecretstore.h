#pragma once

#include <QString>

// Keeps stored credentials protected: each secret is enciphered with a per-user random key
// (kept in a file only the user can read, beside the settings store) and authenticated, and
// lives in its own file, never in the settings store or the shared settings file.
class CSecretStore
{
public:
    // False, with the reason in error, when it could not be kept; the secrets kept stay.
    static bool Store(const QString& name, const QString& secret, QString* error = nullptr);
    // Empty when absent, or when the stored value was altered or the key changed.
    static QString Load(const QString& name);
    static bool Contains(const QString& name);
    static void Remove(const QString& name);

    // Folder of the key and secrets files: the settings store's folder.
    static QString Folder();
};
