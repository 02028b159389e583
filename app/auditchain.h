#pragma once

#include <QByteArray>
#include <QDate>

// Tamper evidence for the daily audit files. Beside each day file lies a chain file with one
// line per entry: the entry's byte offset and length in the day file and an HMAC-SHA-256 over
// the previous link and the entry's bytes (the first link is seeded with the day's date). An
// edited, removed, inserted or reordered entry breaks the chain from that entry on.
namespace AuditChain {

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
};

QByteArray Seed(const QDate& day);
// The link of an entry after the link previous.
QByteArray Link(const QByteArray& key, const QByteArray& previous, const QByteArray& entry);
// The last link of a chain file's text, or the seed when it holds none.
QByteArray LastLink(const QByteArray& chain, const QDate& day);
// One line of the chain file.
QByteArray Line(qint64 offset, qint64 length, const QByteArray& link);

// Compares two MACs in constant time.
bool SameMac(const QByteArray& a, const QByteArray& b);

Result Verify(const QByteArray& key, const QDate& day, const QByteArray& dayFile,
              const QByteArray& chain);

} // namespace AuditChain
