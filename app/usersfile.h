#pragma once

#include "app/userentry.h"
#include "app/version.h"

#include <QByteArray>
#include <QList>

// The users file ".ua.bin": a data stream (big-endian, the toolkit's default version) of three
// header texts, a 16-bit entry count and the entries, each six texts, the expiry date-time, the
// renewal date and the 16-bit flags.
namespace UsersFile {

// The program's name and version as app/version.h holds them.
inline const QString ProgramName = QLatin1String(PemtoProgramName);
inline const QString ProgramVersion = QLatin1String(PemtoVersion);
inline const QString VersionDate = QStringLiteral("03/12/2026"); // month/day/year

// True for the placeholder of an entry that was added and not yet named; such entries, and
// entries without a name, stay out of the file although the count includes them.
bool IsLeftOut(const UserEntry& entry);

// The file's bytes for the active entries followed by the removed ones.
QByteArray Encode(const QList<UserEntry>& active, const QList<UserEntry>& removed);

struct Decoded
{
    QList<UserEntry> entries; // in file order, nameless entries already dropped
    bool damaged = false;     // the data ended inside an entry or held an impossible field
};

// Reads up to the counted entries. The data may end at an entry boundary before the count is
// reached (left-out placeholders); it never allocates more than the bytes that remain.
Decoded Decode(const QByteArray& bytes);

} // namespace UsersFile
