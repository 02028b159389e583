#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>

// Tamper evidence for the daily audit files. Beside each day file lies a chain file with one
// line per entry: the entry's byte offset and length in the day file and an HMAC-SHA-256 over
// the previous link and the entry's bytes (the first link is seeded with the day's date). An
// edited, removed, inserted or reordered entry breaks the chain from that entry on.
//
// Days are chained to each other: a chain file starts with a day line that names the day
// before it (the newest earlier day its writer knew), that day's entry count and last link at
// the time, the newest users-file generation its writer knew, the folder's identity and the
// days its writer knew to be broken or missing, under a code that seeds the day's first link.
// A day removed, or cut short, is then evident from any later day, and so is what any computer
// found wrong before it.
//
// A chain alone cannot tell that its last entries were cut together with their lines, so an
// anchor kept outside the folder (the entry count and the last link of the day as this
// program last wrote it) must still be found in the chain at its place; so must the reference
// of a later day's line.
namespace AuditChain {

struct Anchor
{
    int count = 0;   // entries of the day when it was anchored; 0: no anchor
    QByteArray link; // the link of the last of them
    bool IsSet() const { return count > 0; }
};

// What a computer found wrong with a day of the trail.
enum Finding : char { FoundBroken = 'b', FoundMissing = 'm' };

// The day line of a chain file.
struct DayLink
{
    QDate previousDay;       // null: the first day its writer knew of
    Anchor previous;         // that day's entries and last link as its writer found them
    quint64 generation = 0;  // the newest users-file generation its writer knew
    QByteArray folder;       // the folder's identity; empty in lines of the version before it
    QMap<QDate, char> findings; // days its writer knew to be broken or missing (Finding)
};

struct Result
{
    enum State {
        Missing,     // no day file
        Intact,      // every byte of the day file is covered by a valid link
        Broken,      // firstBroken is the first entry (from 0) that fails
        Unprotected, // a day file without chain file, as older versions wrote them
    };
    State state = Missing;
    int entries = 0;     // links that verified
    int firstBroken = -1;
    bool linked = false; // the chain starts with a day line whose code holds
    DayLink dayLink;     // that line, when linked
};

QByteArray Seed(const QDate& day);
// The link of an entry after the link previous.
QByteArray Link(const QByteArray& key, const QByteArray& previous, const QByteArray& entry);
// The last link of a chain file's text; without entry lines the code of its day line, or the
// seed when it has none.
QByteArray LastLink(const QByteArray& chain, const QDate& day);
// One line of the chain file.
QByteArray Line(qint64 offset, qint64 length, const QByteArray& link);
// The day line that starts a new chain file, with its code under the key.
QByteArray DayLine(const QByteArray& key, const QDate& day, const DayLink& link);
// The day line of a chain file when it has one whose code holds under the key.
bool ReadDayLine(const QByteArray& key, const QDate& day, const QByteArray& chain, DayLink* link);
// The number of entry lines of a chain file's text.
int LineCount(const QByteArray& chain);
// The bytes of the first count entries of a day file, as its chain file places them (count
// from a verification, which checked the places).
QList<QByteArray> Entries(const QByteArray& dayFile, const QByteArray& chain, int count);
// The entries of a day file whose own link holds: the link the chain writes for each is the
// one of its bytes after the link written before it, so an entry that was appended after an
// earlier one was changed or cut still shows who wrote it. Verify tells whether the day is whole.
QList<QByteArray> AuthenticEntries(const QByteArray& key, const QDate& day, const QByteArray& dayFile,
                                   const QByteArray& chain);
// True when the chain still holds the anchor's link at the anchor's place (or there is no
// anchor); links are compared as written, without the key.
bool Holds(const QByteArray& chain, const Anchor& anchor);

// An anchor as one line of text ("count linkhex") and back; a line that does not read gives
// an anchor that is not set.
QByteArray AnchorText(const Anchor& anchor);
Anchor ParseAnchor(const QByteArray& text);

// Compares two MACs in constant time.
bool SameMac(const QByteArray& a, const QByteArray& b);

// Verifies a day file against its chain and, when set, the anchor: a chain shorter than the
// anchor, or one whose link at the anchor's place differs, is broken there.
Result Verify(const QByteArray& key, const QDate& day, const QByteArray& dayFile,
              const QByteArray& chain, const Anchor& anchor = Anchor());

} // namespace AuditChain
