#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QUrl>

// Installation values that are not user settings: the maker's server and the text cipher's key.
// They live in "PemtoManagerConfig.ini" beside the settings store, never in the "Settings" group.
// Without them the server features report that no server is configured.
class CAppConfig
{
    Q_DECLARE_TR_FUNCTIONS(CAppConfig)
public:
    // Base address of the maker's server ("https://host[:port]"); empty when not configured.
    static QUrl ServerBase();
    // The maker's download page, opened when the user accepts an upgrade (https only); the
    // server base when none is configured.
    static QUrl DownloadPage();
    // Extra certificate authority file (PEM) to trust for the server, e.g. a test authority.
    static QString ServerCaFile();

    // Base address of the maker's documents (calibration reports, statements, quality reports):
    // "Server/documentBase" when it is an https address, else the server base; empty when
    // neither is configured. Document links are built and opened only below this address.
    static QUrl DocumentBase();

    // The public-health agency's document on cleaning against the flu that the heat-treatment
    // protocol links to ("Production/cleaningDocument", https only); empty when not configured.
    static QUrl CleaningDocument();
    // The maker's address line at the foot of the statements of accuracy
    // ("Production/statementFooter"); empty when not configured.
    static QString StatementFooter();

    // The cipher's 64-bit key; *present false when none is configured.
    static quint64 CipherKey(bool* present);
    // The key that protects the audit trail and backups of user administration ("[UserAdmin]
    // key", hexadecimal); empty when none is configured or the text is no hexadecimal number
    // (*set then tells the two apart). Machines that share one user-administration folder need
    // the same key.
    static QByteArray UserAdminKey(bool* set = nullptr);
    static QString FilePath();
    // Why the file is not read (no regular file, too large, unreadable, a value the reader
    // refuses): none of its values is then known. Empty when it is read or not there.
    static QString FileProblem();
    // The same said to the user, naming the file and what is not known for it; empty when it
    // is read or not there.
    static QString RefusedText();
};
