/*
 * Turns the users file, restore and day entries of the audit trail into text and back, and decides
 * from the parsed records whether one users file follows another. The text functions and the
 * parsing patterns must agree word for word, since an entry that matches no pattern is not read as
 * a record. A parser fills its output when the whole entry is good and leaves it untouched
 * otherwise. On the parsed list, Connects walks down from a newer file to an older one, while
 * ConnectedNewest climbs from a known file as far as the records lead.
 */
#include "useradmin/trailrecords.h"

#include <QRegularExpression>

#include <algorithm>

namespace TrailRecords {

namespace {

// Used for writing and for reading a day; the pattern in ParseDay expects the same shape.
const QString DayFormat = QStringLiteral("yyyy-MM-dd");

// The records of a generation, newest last.
QList<const UsersRecord*> Of(const QList<UsersRecord>& records, quint64 generation)
{
    // The pointers lead into the caller's list, so the list must outlive the result and stay
    // unchanged while it is used. Claims are left out because they carry no digest to compare or
    // follow.
    QList<const UsersRecord*> found;
    for (const UsersRecord& r : records)
        if (r.generation == generation && !r.IsClaim())
            found.append(&r);
    return found;
}

} // namespace

// ParseUsersFile reads an entry back when how is "written", "sealed" or "restored"; a new word
// here needs adding to its pattern too. An empty afterDigest becomes "after none".
QString UsersFileText(const QString& how, quint64 generation, const QByteArray& digest, const QByteArray& afterDigest)
{
    return QStringLiteral("Users file %1: generation %2, SHA-256 %3, after %4")
        .arg(how, QString::number(generation), QString::fromLatin1(digest),
             afterDigest.isEmpty() ? QStringLiteral("none") : QStringLiteral("SHA-256 ") + QString::fromLatin1(afterDigest));
}

// Ten seconds after 1970 gives 10 * 4294967296 = 42949672960. If nextAfterKnown is higher, as
// after a second restore within the same second or with a clock set back, it wins, so the result
// never falls below it.
quint64 RestoreGeneration(const QDateTime& now, quint64 nextAfterKnown)
{
    // A clock before 1970 gives negative seconds, which would become a huge generation once made
    // unsigned; as 0 they leave the choice to nextAfterKnown.
    const qint64 seconds = std::max<qint64>(now.toSecsSinceEpoch(), 0);
    return std::max(quint64(seconds) << 32, nextAfterKnown);
}

QString RestoreText(const Restore& restore)
{
    // All four values go in with one arg call, which replaces the markers in a single pass, so a
    // name that itself contains "%1" stays as it is.
    return QStringLiteral("Users file restore: generation %1 from generation %2 of a backup, the newest recorded being "
                          "generation %3, by %4")
        .arg(QString::number(restore.generation), QString::number(restore.from), QString::number(restore.newest),
             restore.administrator);
}

// The text does not carry the day of the entry, and the whole of *restore is replaced, so a caller
// has to set day after this call, not before.
bool ParseRestore(const QString& text, Restore* restore)
{
    static const QRegularExpression Text(QStringLiteral(
        "^Users file restore: generation (\\d+) from generation (\\d+) of a backup, the newest recorded being "
        "generation (\\d+), by (.+)$"));
    const QRegularExpressionMatch m = Text.match(text);
    if (!m.hasMatch())
        return false;
    // The pattern takes any number of digits; a number too large for 64 bits is caught here, and
    // the entry is refused instead of being read as generation 0.
    bool ok[3] = {};
    Restore parsed;
    parsed.generation = m.captured(1).toULongLong(&ok[0]);
    parsed.from = m.captured(2).toULongLong(&ok[1]);
    parsed.newest = m.captured(3).toULongLong(&ok[2]);
    parsed.administrator = m.captured(4);
    if (!ok[0] || !ok[1] || !ok[2])
        return false;
    *restore = parsed;
    return true;
}

QString UsersFileRefusedText(quint64 generation, quint64 known)
{
    return QStringLiteral("Users file refused: generation %1 is older than generation %2")
        .arg(QString::number(generation), QString::number(known));
}

// The place in the trail is not in the text, so order comes out as -1 and has to be set after the
// call.
bool ParseUsersFile(const QString& text, UsersRecord* record)
{
    // The "after" part is optional so that entries without it still parse. The digests must be 64
    // lower-case hex digits, because they are later compared byte for byte.
    static const QRegularExpression Written(QStringLiteral(
        "^Users file (written|sealed|restored): generation (\\d+), SHA-256 ([0-9a-f]{64})"
        "(?:, after (?:none|SHA-256 ([0-9a-f]{64})))?$"));
    static const QRegularExpression Refused(QStringLiteral("^Users file refused: generation (\\d+) is older than generation (\\d+)$"));
    UsersRecord parsed;
    bool ok = false;
    if (const QRegularExpressionMatch m = Written.match(text); m.hasMatch()) {
        parsed.restored = m.captured(1) == QLatin1String("restored");
        parsed.generation = m.captured(2).toULongLong(&ok);
        parsed.digest = m.captured(3).toLatin1();
        // Group 4 is filled for a named file; without it, the ending tells "after none" from an
        // entry with no "after" at all, which keeps After::Unknown.
        if (m.capturedLength(4) > 0) {
            parsed.after = UsersRecord::After::File;
            parsed.afterDigest = m.captured(4).toLatin1();
        } else if (text.endsWith(QLatin1String(", after none"))) {
            parsed.after = UsersRecord::After::None;
        }
    } else if (const QRegularExpressionMatch r = Refused.match(text); r.hasMatch()) {
        // "generation 3 is older than generation 7" gives refused 3 and generation 7. The digest
        // stays empty, which makes the record a claim: Newest counts it, while the walks pass over
        // it.
        parsed.refused = r.captured(1).toULongLong();
        parsed.generation = r.captured(2).toULongLong(&ok);
    }
    // ok is still false when neither pattern matched, so this one test covers foreign entries as
    // well as a generation that does not fit.
    if (!ok)
        return false;
    *record = parsed;
    return true;
}

bool Connects(const QList<UsersRecord>& records, const Point& from, const Point& to)
{
    if (to.generation < from.generation)
        return false;
    if (to.generation == from.generation)
        return from.digest.isEmpty() || from.digest == to.digest;
    // Down from the file to the one it must follow, one generation at a time; a restore ends
    // the walk, since it follows whatever came before it.
    QByteArray wanted = to.digest; // empty: any file of the generation
    // From 3/a to 5/c: the record 5/c names b, so 4/b is wanted next; that one names a, the loop
    // ends above generation 3, and the last line compares a with the digest of from.
    for (quint64 g = to.generation; g > from.generation; --g) {
        const UsersRecord* found = nullptr;
        for (const UsersRecord* r : Of(records, g))
            if (wanted.isEmpty() || r->digest == wanted)
                found = r;
        // One generation without a fitting record breaks the chain, even if older ones are
        // recorded.
        if (!found)
            return false;
        if (found->restored)
            return true;
        switch (found->after) {
        case UsersRecord::After::None:
            // A file that follows none starts the folder anew: only the first can.
            return g == 1 && from.generation == 0;
        case UsersRecord::After::Unknown:
            // The record does not say which file it followed, so any file of the generation below
            // is accepted.
            wanted.clear();
            break;
        case UsersRecord::After::File:
            wanted = found->afterDigest;
            break;
        }
    }
    // Here wanted is what the record just above from named; if either side is unknown, the
    // generation alone decides.
    return from.digest.isEmpty() || wanted.isEmpty() || wanted == from.digest;
}

Point ConnectedNewest(const QList<UsersRecord>& records, const Point& from)
{
    Point newest = from;
    for (;;) {
        // The next generation that names this one, or a restore newer than it: of several, the
        // newest, and of one generation's records the last.
        const UsersRecord* next = nullptr;
        for (const UsersRecord& r : records) {
            // Every step must raise the generation, which is what brings the outer loop to an end.
            if (r.IsClaim() || r.generation <= newest.generation)
                continue;
            // A restore may jump over any gap. Any other record must be exactly one generation
            // higher and fit the digest reached so far, where an unknown digest on either side
            // fits; "after none" fits from generation 0 alone.
            const bool follows = r.restored
                || (r.generation == newest.generation + 1
                    && (r.after == UsersRecord::After::Unknown || newest.digest.isEmpty()
                        || (r.after == UsersRecord::After::File && r.afterDigest == newest.digest)
                        || (r.after == UsersRecord::After::None && newest.generation == 0)));
            if (follows && (!next || r.generation >= next->generation))
                next = &r;
        }
        if (!next)
            return newest;
        newest = { next->generation, next->digest };
    }
}

Point Newest(const QList<UsersRecord>& records)
{
    // An empty list gives generation 0 without a digest. With 5/a and then a refusal naming 7, the
    // result is 7 without a digest; a later record 7/b fills it in, and a further refusal naming 7
    // does not clear it again.
    Point newest;
    for (const UsersRecord& r : records) {
        // A refusal names a newer generation without its file; a record of the file gives both.
        if (r.generation > newest.generation || (r.generation == newest.generation && !r.IsClaim()))
            newest = { r.generation, r.digest };
    }
    return newest;
}

// A file without a digest is never found, since Of leaves out the records that have none.
bool Recorded(const QList<UsersRecord>& records, const Point& file)
{
    for (const UsersRecord* r : Of(records, file.generation))
        if (r->digest == file.digest)
            return true;
    return false;
}

// The three words are the ones ParseDay looks for; change them together.
QString DayText(DayState state, const QDate& day)
{
    const QString kind = state == DayState::Broken ? QStringLiteral("broken")
        : state == DayState::Missing               ? QStringLiteral("missing")
                                                   : QStringLiteral("restored");
    return QStringLiteral("Audit day %1: %2").arg(kind, day.toString(DayFormat));
}

bool ParseDay(const QString& text, DayState* state, QDate* day)
{
    static const QRegularExpression Day(QStringLiteral("^Audit day (broken|missing|restored): (\\d{4}-\\d{2}-\\d{2})$"));
    const QRegularExpressionMatch m = Day.match(text);
    if (!m.hasMatch())
        return false;
    // The pattern checks digits alone, so 2024-02-30 gets this far and is refused by the calendar.
    const QDate parsed = QDate::fromString(m.captured(2), DayFormat);
    if (!parsed.isValid())
        return false;
    *day = parsed;
    *state = m.captured(1) == QLatin1String("broken") ? DayState::Broken
        : m.captured(1) == QLatin1String("missing")   ? DayState::Missing
                                                      : DayState::Restored;
    return true;
}

} // namespace TrailRecords
