#include "useradmin/auditchain.h"

#include <QList>
#include <QMessageAuthenticationCode>

namespace {

constexpr int LinkSize = 32;

struct ParsedLine
{
    qint64 offset = -1;
    qint64 length = -1;
    QByteArray link;
};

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
    return okOffset && okLength && out.offset >= 0 && out.length > 0
        && out.link.size() == LinkSize && parts[2].size() == 2 * LinkSize;
}

QList<QByteArray> Lines(const QByteArray& chain)
{
    QList<QByteArray> lines = chain.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

namespace AuditChain {

bool SameMac(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

QByteArray Seed(const QDate& day)
{
    return day.toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

QByteArray Link(const QByteArray& key, const QByteArray& previous, const QByteArray& entry)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key);
    mac.addData(previous);
    mac.addData(entry);
    return mac.result();
}

QByteArray LastLink(const QByteArray& chain, const QDate& day)
{
    const QList<QByteArray> lines = Lines(chain);
    ParsedLine parsed;
    if (!lines.isEmpty() && Parse(lines.last(), parsed))
        return parsed.link;
    return Seed(day);
}

QByteArray Line(qint64 offset, qint64 length, const QByteArray& link)
{
    return QByteArray::number(offset) + ' ' + QByteArray::number(length) + ' ' + link.toHex() + '\n';
}

int LineCount(const QByteArray& chain)
{
    return int(Lines(chain).size());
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

Result Verify(const QByteArray& key, const QDate& day, const QByteArray& dayFile,
              const QByteArray& chain, const Anchor& anchor)
{
    Result result;
    result.state = Result::Intact;
    QByteArray previous = Seed(day);
    qint64 position = 0;
    const QList<QByteArray> lines = Lines(chain);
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
    if (position != dayFile.size() || result.entries < anchor.count) {
        result.state = Result::Broken;
        result.firstBroken = result.entries;
    }
    return result;
}

} // namespace AuditChain
