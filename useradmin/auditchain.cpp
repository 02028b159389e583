/*
 * Builds, reads and checks the text that ties a day's audit entries together; it works on byte
 * arrays alone, so callers do the file access. The parsing helpers split a chain into its optional
 * day line and its entry lines and check form only; whether a code or link is genuine is decided
 * by recomputing it under the key. A writer takes LastLink, computes Link over the new entry and
 * appends the result as a Line. Verify walks the same path from the start and stops at the first
 * fault, while AuthenticEntries carries on past faults and keeps what still proves itself.
 */
#include "useradmin/auditchain.h"

#include "base/parsereach.h"

#include <QList>
#include <QMessageAuthenticationCode>

namespace {

// Bytes in an HMAC-SHA-256 result; written as hex, a link therefore takes 64 characters.
constexpr int LinkSize = 32;

struct ParsedLine
{
    qint64 offset = -1;
    qint64 length = -1;
    QByteArray link;
};

// Reads "offset length linkhex", such as "0 120 " and 64 hex digits. The fields of out are set
// even when the line is refused, so use them only after true. An entry of length 0 is refused, as
// is a doubled space, which makes a fourth, empty part.
bool Parse(const QByteArray& line, ParsedLine& out)
{
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 3)
        return false;
    bool okOffset = false;
    bool okLength = false;
    out.offset = parts[0].toLongLong(&okOffset);
    out.length = parts[1].toLongLong(&okLength);
    out.link = QByteArray::fromHex(parts[2]);
    // fromHex skips characters that are no hex digits, so the length of the text is checked too: a
    // longer text with stray characters could otherwise still decode to 32 bytes.
    return okOffset && okLength && out.offset >= 0 && out.length > 0
        && out.link.size() == LinkSize && parts[2].size() == 2 * LinkSize;
}

const QByteArray DayPrefix = QByteArrayLiteral("day ");
const QByteArray NoDay = QByteArrayLiteral("-");
const QString DayFormat = QStringLiteral("yyyyMMdd");

QList<QByteArray> AllLines(const QByteArray& chain)
{
    // Text that ends in a newline splits into one empty part too many, which is dropped. An empty
    // line anywhere else stays in the list and later fails to parse.
    QList<QByteArray> lines = chain.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Looks at the prefix only: a damaged day line still counts as one, so it is not taken for an
// entry and Verify can report it.
bool HasDayLine(const QList<QByteArray>& lines)
{
    return !lines.isEmpty() && lines.first().startsWith(DayPrefix);
}

// The entry lines: every line but a day line at the start.
QList<QByteArray> Lines(const QByteArray& chain)
{
    QList<QByteArray> lines = AllLines(chain);
    if (HasDayLine(lines))
        lines.removeFirst();
    return lines;
}

// "yyyyMMddb,yyyyMMddm": the findings of a day line, or "-".
QByteArray FindingsText(const QMap<QDate, char>& findings)
{
    QByteArray text;
    // The map is walked in date order, so equal findings give the same text and with it the same
    // code.
    for (auto it = findings.cbegin(); it != findings.cend(); ++it)
        text += (text.isEmpty() ? QByteArray() : QByteArray(",")) + it.key().toString(DayFormat).toLatin1() + it.value();
    return text.isEmpty() ? NoDay : text;
}

// Each item is eight date digits and a kind letter, such as "20260309b". The map may be partly
// filled when this returns false; ParseDayLine therefore passes a local one.
bool ParseFindings(const QByteArray& text, QMap<QDate, char>* findings)
{
    if (text == NoDay)
        return true;
    for (const QByteArray& item : text.split(',')) {
        if (item.size() != 9)
            return false;
        const QDate day = QDate::fromString(QString::fromLatin1(item.left(8)), DayFormat);
        const char kind = item.at(8);
        if (!day.isValid() || (kind != AuditChain::FoundBroken && kind != AuditChain::FoundMissing))
            return false;
        findings->insert(day, kind);
    }
    return true;
}

// "day <previous yyyyMMdd|-> <count> <link hex|-> <generation>", the part the code covers; since
// folders have an identity, followed by " <folder hex> <findings>".
QByteArray DayLineBody(const AuditChain::DayLink& link)
{
    // The previous day and its anchor are written together or not at all: without either of them
    // the fields read "- 0 -".
    const bool previous = link.previousDay.isValid() && link.previous.IsSet();
    QByteArray body = DayPrefix + (previous ? link.previousDay.toString(DayFormat).toLatin1() : NoDay) + ' '
        + QByteArray::number(previous ? link.previous.count : 0) + ' '
        + (previous ? link.previous.link.toHex() : NoDay) + ' ' + QByteArray::number(link.generation);
    // With neither folder nor findings the short form is kept: five fields here, six with the
    // code. Otherwise there are eight, and a lone missing value is written as "-" to hold its
    // place.
    if (!link.folder.isEmpty() || !link.findings.isEmpty())
        body += ' ' + (link.folder.isEmpty() ? NoDay : link.folder.toHex()) + ' ' + FindingsText(link.findings);
    return body;
}

// The date goes into the code without standing in the line for it, so a day line copied into
// another day's chain does not hold there.
QByteArray DayCode(const QByteArray& key, const QDate& day, const QByteArray& body)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key);
    mac.addData(AuditChain::Seed(day));
    mac.addData(body);
    return mac.result();
}

// Checks the form only; callers compare the code with DayCode. The body is cut from the line as
// written, up to its last space, so the code is recomputed over exactly those bytes. On false,
// link and body are untouched, but code may have been set.
bool ParseDayLine(const QByteArray& line, AuditChain::DayLink* link, QByteArray* body, QByteArray* code)
{
    const QList<QByteArray> parts = line.split(' ');
    if ((parts.size() != 6 && parts.size() != 8) || parts[0] != DayPrefix.trimmed())
        return false;
    bool okCount = false;
    bool okGeneration = false;
    const int count = parts[2].toInt(&okCount);
    const quint64 generation = parts[4].toULongLong(&okGeneration);
    *code = QByteArray::fromHex(parts.last());
    if (!okCount || !okGeneration || count < 0 || code->size() != LinkSize || parts.last().size() != 2 * LinkSize)
        return false;
    AuditChain::DayLink parsed;
    parsed.generation = generation;
    if (parts.size() == 8) {
        if (parts[5] != NoDay) {
            parsed.folder = QByteArray::fromHex(parts[5]);
            if (parsed.folder.isEmpty() || parts[5].size() != 2 * parsed.folder.size())
                return false;
        }
        if (!ParseFindings(parts[6], &parsed.findings))
            return false;
    }
    if (parts[1] != NoDay) {
        parsed.previousDay = QDate::fromString(QString::fromLatin1(parts[1]), DayFormat);
        parsed.previous.count = count;
        parsed.previous.link = QByteArray::fromHex(parts[3]);
        if (!parsed.previousDay.isValid() || count < 1 || parsed.previous.link.size() != LinkSize
            || parts[3].size() != 2 * LinkSize)
            return false;
    } else if (parts[3] != NoDay || count != 0) {
        // Without a previous day, a count or link would refer to nothing, so only "- 0 -" is
        // accepted.
        return false;
    }
    *link = parsed;
    *body = line.left(line.lastIndexOf(' '));
    return true;
}

} // namespace

namespace AuditChain {

bool SameMac(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Every differing bit is collected without leaving the loop early, so the time taken does not
    // tell where the first difference lies.
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// For 10 March 2026 this is "20260310". Starting from the date binds the entries to their day:
// moved to another day's chain, they no longer follow.
QByteArray Seed(const QDate& day)
{
    return day.toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

// Since the previous link is part of the input, each link depends on all entries before it.
QByteArray Link(const QByteArray& key, const QByteArray& previous, const QByteArray& entry)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key);
    mac.addData(previous);
    mac.addData(entry);
    return mac.result();
}

// Gives what the next entry's link must be computed over. Nothing is verified here, as there is no
// key. A last line that does not read, after other lines, gives the seed.
QByteArray LastLink(const QByteArray& chain, const QDate& day)
{
    const QList<QByteArray> all = AllLines(chain);
    ParsedLine parsed;
    if (!all.isEmpty() && Parse(all.last(), parsed))
        return parsed.link;
    DayLink link;
    QByteArray body;
    QByteArray code;
    if (all.size() == 1 && HasDayLine(all) && ParseDayLine(all.first(), &link, &body, &code))
        return code;
    return Seed(day);
}

QByteArray Line(qint64 offset, qint64 length, const QByteArray& link)
{
    return QByteArray::number(offset) + ' ' + QByteArray::number(length) + ' ' + link.toHex() + '\n';
}

// The code covers the body without the space and newline added here; ParseDayLine cuts the line at
// the same place.
QByteArray DayLine(const QByteArray& key, const QDate& day, const DayLink& link)
{
    const QByteArray body = DayLineBody(link);
    return body + ' ' + DayCode(key, day, body).toHex() + '\n';
}

bool ReadDayLine(const QByteArray& key, const QDate& day, const QByteArray& chain, DayLink* link)
{
    const QList<QByteArray> all = AllLines(chain);
    QByteArray body;
    QByteArray code;
    DayLink parsed;
    if (!HasDayLine(all) || !ParseDayLine(all.first(), &parsed, &body, &code)
        || !SameMac(code, DayCode(key, day, body)))
        return false;
    *link = parsed;
    return true;
}

// Counts lines as text, including those that would not parse.
int LineCount(const QByteArray& chain)
{
    return int(Lines(chain).size());
}

// Stops at the first line that does not read or points past the end of the day file, so fewer than
// count entries may come back.
QList<QByteArray> Entries(const QByteArray& dayFile, const QByteArray& chain, int count)
{
    QList<QByteArray> entries;
    const QList<QByteArray> lines = Lines(chain);
    for (int i = 0; i < count && i < lines.size(); ++i) {
        ParsedLine parsed;
        if (!Parse(lines.at(i), parsed) || parsed.offset + parsed.length > dayFile.size())
            break;
        entries.append(dayFile.mid(parsed.offset, parsed.length));
    }
    return entries;
}

QList<QByteArray> AuthenticEntries(const QByteArray& key, const QDate& day, const QByteArray& dayFile,
                                   const QByteArray& chain)
{
    QList<QByteArray> entries;
    // An empty previous means that there is no link to follow from, so the next entry cannot be
    // proved.
    QByteArray previous = Seed(day);
    const QList<QByteArray> all = AllLines(chain);
    if (HasDayLine(all)) {
        DayLink link;
        QByteArray body;
        QByteArray code;
        previous = ParseDayLine(all.first(), &link, &body, &code) ? code : QByteArray();
    }
    for (const QByteArray& line : Lines(chain)) {
        ParsedLine parsed;
        if (!Parse(line, parsed)) {
            previous.clear(); // nothing after a line that does not read can follow from it
            continue;
        }
        const QByteArray bytes = dayFile.mid(parsed.offset, parsed.length);
        if (!previous.isEmpty() && parsed.offset + parsed.length <= dayFile.size()
            && SameMac(parsed.link, Link(key, previous, bytes)))
            entries.append(bytes);
        // Taken as written even when this entry failed, so that the next can still prove itself:
        // with the second of three entries edited, the first and third are returned.
        previous = parsed.link;
    }
    return entries;
}

bool Holds(const QByteArray& chain, const Anchor& anchor)
{
    if (!anchor.IsSet())
        return true;
    const QList<QByteArray> lines = Lines(chain);
    ParsedLine parsed;
    return lines.size() >= anchor.count && Parse(lines.at(anchor.count - 1), parsed)
        && SameMac(parsed.link, anchor.link);
}

QByteArray AnchorText(const Anchor& anchor)
{
    return QByteArray::number(anchor.count) + ' ' + anchor.link.toHex();
}

// An anchor that is not set is written as "0 ", which trims to a single part and so reads back as
// not set.
Anchor ParseAnchor(const QByteArray& text)
{
    Anchor anchor;
    const QList<QByteArray> parts = text.trimmed().split(' ');
    bool ok = false;
    const int count = parts.size() == 2 ? parts[0].toInt(&ok) : 0;
    const QByteArray link = parts.size() == 2 ? QByteArray::fromHex(parts[1]) : QByteArray();
    if (ok && count > 0 && link.size() == LinkSize && parts[1].size() == 2 * LinkSize) {
        anchor.count = count;
        anchor.link = link;
    }
    return anchor;
}

// Sets only Intact or Broken; Missing and Unprotected are for the caller, who knows which files
// exist. An empty day file with an empty chain and no anchor is intact.
Result Verify(const QByteArray& key, const QDate& day, const QByteArray& dayFile,
              const QByteArray& chain, const Anchor& anchor)
{
    Result result;
    result.state = Result::Intact;
    QByteArray previous = Seed(day);
    // Where the next entry must begin. Entries of 120 and 80 bytes need the offsets 0 and 120 and
    // a day file of exactly 200 bytes.
    qint64 position = 0;
    const QList<QByteArray> all = AllLines(chain);
    if (HasDayLine(all)) {
        // A day line whose code does not hold leaves nothing after it to trust.
        QByteArray body;
        QByteArray code;
        if (!ParseDayLine(all.first(), &result.dayLink, &body, &code) || !SameMac(code, DayCode(key, day, body))) {
            // Parsing may have filled dayLink before the code failed; starting afresh keeps those
            // unproved values from the caller.
            result = Result();
            result.state = Result::Broken;
            result.firstBroken = 0;
            return result;
        }
        result.linked = true;
        previous = code;
    }
    const QList<QByteArray> lines = Lines(chain);
    if (!lines.isEmpty())
        ParseReach::Enter(ParseReach::Reader::AuditChain);
    for (const QByteArray& line : lines) {
        ParsedLine parsed;
        // A gap before the entry means bytes that no link covers; a link other than the
        // anchored one means the anchored entries were replaced, however well chained.
        if (!Parse(line, parsed) || parsed.offset != position
            || parsed.offset + parsed.length > dayFile.size()
            || !SameMac(parsed.link, Link(key, previous, dayFile.mid(parsed.offset, parsed.length)))
            || (result.entries + 1 == anchor.count && !SameMac(parsed.link, anchor.link))) {
            result.state = Result::Broken;
            result.firstBroken = result.entries;
            return result;
        }
        previous = parsed.link;
        position = parsed.offset + parsed.length;
        ++result.entries;
    }
    // Catches what the loop cannot see: bytes after the last linked entry, and entries cut from
    // the end. Three good links under an anchor of 5 are broken at 3, the first entry that is not
    // there.
    if (position != dayFile.size() || result.entries < anchor.count) {
        result.state = Result::Broken;
        result.firstBroken = result.entries;
    }
    return result;
}

} // namespace AuditChain
