#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Installation values that are not user settings: the maker's server and the text cipher's key.
// They live in "PemtoManagerConfig.ini" beside the settings store, never in the "Settings" group.
// Without them the server features report that no server is configured.
class CAppConfig
{
public:
    // Base address of the maker's server ("https://host[:port]"); empty when not configured.
    static QUrl ServerBase();
    // Extra certificate authority file (PEM) to trust for the server, e.g. a test authority.
    static QString ServerCaFile();
    // The cipher's 64-bit key; *present false when none is configured.
    static quint64 CipherKey(bool* present);
    // The key that protects the audit trail and backups of user administration ("[UserAdmin]
    // key", hexadecimal); empty when none is configured. Machines that share one
    // user-administration folder need the same key.
    static QByteArray UserAdminKey();
    static QString FilePath();
};
