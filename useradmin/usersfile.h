#pragma once

#include "useradmin/userentry.h"
#include "base/version.h"

#include <QByteArray>
#include <QList>

// The users file ".ua.bin": a data stream (big-endian, the toolkit's default version) of three
// header texts, a 16-bit entry count and the entries, each six texts, the expiry date-time, the
// renewal date and the 16-bit flags.
//
// The program seals the file: after the entries come the login-state block (per user with
// failed logins: the name, the count and the time of the last failure) and a footer with the
// file's generation (one more with each write, so that an older copy put back is told from the
// newest), the identity of the folder it belongs to (so that a sealed file of another folder is
// told from this folder's) and an authentication code over everything before it. Readers that
// stop after the counted entries never see them. A file without footer is one of an older
// version; a footer without folder ("PMUAMAC2") or without generation ("PMUAMAC1") one of the
// versions before them, read with no folder and as generation 0.
namespace UsersFile {

// The program's name and version as base/version.h holds them.
inline const QString ProgramName = QLatin1String(PemtoProgramName);
inline const QString ProgramVersion = QLatin1String(PemtoVersion);
inline const QString VersionDate = QStringLiteral("03/12/2026"); // month/day/year

// The size of a folder's identity, random bytes given to the folder when it is first sealed.
constexpr int FolderIdSize = 16;

// The footer, the file's last bytes.
namespace Footer {
constexpr int StateSize = 0;   // 32-bit length of the login-state block before the footer
constexpr int Generation = 4;  // 64-bit generation of the file
constexpr int Folder = 12;     // FolderIdSize bytes, the identity of the folder
constexpr int Magic = 28;      // 8 bytes, MagicText
constexpr int Code = 36;       // HMAC-SHA-256 over every byte of the file before it
constexpr int Size = 68;
inline const QByteArray MagicText = QByteArrayLiteral("PMUAMAC3");
static_assert(Folder + FolderIdSize == Magic && Code + 32 == Size, "the code ends the footer");
} // namespace Footer

// The footer as the version before folder identities wrote it; still read.
namespace FooterWithoutFolder {
constexpr int StateSize = 0;
constexpr int Generation = 4;
constexpr int Magic = 12;
constexpr int Code = 20;
constexpr int Size = 52;
inline const QByteArray MagicText = QByteArrayLiteral("PMUAMAC2");
static_assert(Code + 32 == Size, "the code ends the footer");
} // namespace FooterWithoutFolder

// The footer as the version before generations wrote it; still read.
namespace FooterWithoutGeneration {
constexpr int StateSize = 0;
constexpr int Magic = 4;
constexpr int Code = 12;
constexpr int Size = 44;
inline const QByteArray MagicText = QByteArrayLiteral("PMUAMAC1");
static_assert(Code + 32 == Size, "the code ends the footer");
} // namespace FooterWithoutGeneration

// True for the placeholder of an entry that was added and not yet named; such entries, and
// entries without a name, stay out of the file although the count includes them.
bool IsLeftOut(const UserEntry& entry);

// The file's bytes for the active entries followed by the removed ones, without seal.
QByteArray Encode(const QList<UserEntry>& active, const QList<UserEntry>& removed);
// The same, sealed with the key: the login state of the entries and the footer with the
// generation and the folder's identity follow. Without a folder the footer is the one of the
// version before folder identities (files of that version, as tests and seeds write them).
QByteArray EncodeSealed(const QList<UserEntry>& active, const QList<UserEntry>& removed, const QByteArray& key,
                        quint64 generation, const QByteArray& folder = QByteArray());
// Entries as a file reads them, written again: the removed ones after the active ones, sealed
// with the generation and the folder when a key is given.
QByteArray EncodeEntries(const QList<UserEntry>& entries, const QByteArray& key = QByteArray(),
                         quint64 generation = 0, const QByteArray& folder = QByteArray());

enum class Seal {
    None,     // no footer: a file of an older version (also one that ends in what looks like a
              // footer but whose code does not match and that reads whole without it)
    Valid,    // the code matches the bytes under this key
    Invalid,  // a footer whose code does not match: the file was changed, or another key wrote it
};
Seal CheckSeal(const QByteArray& bytes, const QByteArray& key);

struct Decoded
{
    QList<UserEntry> entries; // in file order, nameless entries already dropped
    bool damaged = false;     // the data ended inside an entry or held an impossible field
    bool sealed = false;      // a footer was found (its code is not checked here)
    quint64 generation = 0;   // as the footer holds it; 0 without generation
    QByteArray folder;        // the folder's identity the footer holds; empty without
};

// Reads up to the counted entries, and the login state when the file is sealed. The data may
// end at an entry boundary before the count is reached (left-out placeholders); it never
// allocates more than the bytes that remain. The key tells a footer from a file of an older
// version whose last texts end in the same bytes (see CheckSeal); without it, a file that
// reads whole as one of an older version is taken as one.
Decoded Decode(const QByteArray& bytes, const QByteArray& key = QByteArray());

} // namespace UsersFile
