#include "useradmin/usersfile.h"

#include "useradmin/auditchain.h"
#include "base/parsereach.h"

#include <QBuffer>
#include <QDataStream>
#include <QMessageAuthenticationCode>
#include <QTimeZone>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

namespace Footer = UsersFile::Footer;
namespace FooterV2 = UsersFile::FooterWithoutFolder;
namespace FooterV1 = UsersFile::FooterWithoutGeneration;

bool IsLeftOutName(const QString& name)
{
    return name.isEmpty() || name.contains(QLatin1String("New User"));
}

constexpr quint32 NullText = 0xFFFFFFFF;
constexpr quint32 NullTime = 0xFFFFFFFF;
constexpr quint32 MsecsPerDay = 86400000;
enum : qint8 { SpecLocal = 0, SpecUtc = 1, SpecOffset = 2 };

// A text is read only when the bytes it claims are there, so a forged count cannot make the
// reader allocate what the file does not hold.
bool ReadText(QDataStream& in, QString& out)
{
    quint32 size = 0;
    in >> size;
    if (in.status() != QDataStream::Ok)
        return false;
    if (size == NullText) {
        out = QString();
        return true;
    }
    if (size % 2 != 0 || qint64(size) > in.device()->bytesAvailable())
        return false;
    if (size == 0) {
        out = QStringLiteral("");
        return true;
    }
    QByteArray raw(int(size), Qt::Uninitialized);
    if (in.readRawData(raw.data(), int(size)) != int(size))
        return false;
    out.resize(int(size / 2));
    for (int i = 0; i < out.size(); ++i)
        out[i] = QChar(qFromBigEndian<quint16>(raw.constData() + 2 * i));
    return true;
}

bool ReadDate(QDataStream& in, QDate& out)
{
    qint64 julianDay = 0;
    in >> julianDay;
    out = QDate::fromJulianDay(julianDay); // the null marker and impossible days give a null date
    return in.status() == QDataStream::Ok;
}

bool ReadDateTime(QDataStream& in, QDateTime& out)
{
    QDate date;
    quint32 msecs = 0;
    qint8 spec = 0;
    if (!ReadDate(in, date))
        return false;
    in >> msecs >> spec;
    if (in.status() != QDataStream::Ok || (msecs != NullTime && msecs >= MsecsPerDay))
        return false;
    const QTime time = msecs == NullTime ? QTime() : QTime::fromMSecsSinceStartOfDay(int(msecs));
    switch (spec) {
    case SpecLocal:
        out = QDateTime(date, time, Qt::LocalTime);
        return true;
    case SpecUtc:
        out = QDateTime(date, time, Qt::UTC).toLocalTime();
        return true;
    case SpecOffset: {
        qint32 offset = 0;
        in >> offset;
        out = QDateTime(date, time, Qt::OffsetFromUTC, offset).toLocalTime();
        return in.status() == QDataStream::Ok;
    }
    default:
        return false;
    }
}

bool ReadEntry(QDataStream& in, UserEntry& e)
{
    return ReadText(in, e.userName) && ReadText(in, e.firstName) && ReadText(in, e.lastName)
        && ReadText(in, e.password) && ReadText(in, e.previousPassword)
        && ReadText(in, e.employeeNumber) && ReadDateTime(in, e.expiry)
        && ReadDate(in, e.passwordRenewal) && (in >> e.flags, in.status() == QDataStream::Ok);
}

void WriteEntry(QDataStream& out, const UserEntry& e)
{
    out << e.userName << e.firstName << e.lastName << e.password << e.previousPassword
        << e.employeeNumber << e.expiry << e.passwordRenewal << e.flags;
}

constexpr qint64 NoFailureTime = std::numeric_limits<qint64>::min();

// Login-state block: a 32-bit count, then per user its name, the 32-bit count of failed
// logins in a row and the time of the last one (milliseconds since 1970 UTC).
QByteArray EncodeLoginState(const QList<UserEntry>& active, const QList<UserEntry>& removed)
{
    QList<const UserEntry*> failing;
    for (const QList<UserEntry>* list : { &active, &removed })
        for (const UserEntry& e : *list)
            if (!IsLeftOutName(e.userName) && e.failedLogins > 0)
                failing.append(&e);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << quint32(failing.size());
    for (const UserEntry* e : failing)
        out << e->userName << quint32(e->failedLogins)
            << (e->lastFailedLogin.isValid() ? e->lastFailedLogin.toMSecsSinceEpoch() : NoFailureTime);
    return bytes;
}

bool DecodeLoginState(const QByteArray& bytes, QList<UserEntry>& entries)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        quint32 failures = 0;
        qint64 msecs = 0;
        if (!ReadText(in, name) || (in >> failures >> msecs, in.status() != QDataStream::Ok))
            return false;
        for (UserEntry& e : entries)
            if (e.userName == name) {
                e.failedLogins = int(std::min<quint32>(failures, quint32(std::numeric_limits<int>::max())));
                e.lastFailedLogin = msecs == NoFailureTime ? QDateTime() : QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).toLocalTime();
            }
    }
    return buffer.atEnd();
}

QByteArray Code(const QByteArray& signedBytes, const QByteArray& key)
{
    return QMessageAuthenticationCode::hash(signedBytes, key, QCryptographicHash::Sha256);
}

// Where a footer of either layout says the login state and the entries end, and the
// generation it holds; false for a file without a footer or with one that cannot be right.
struct Split
{
    qsizetype entriesEnd = 0;
    qsizetype stateEnd = 0;
    quint64 generation = 0;
    QByteArray folder;
};

bool SplitSealed(const QByteArray& bytes, Split* split)
{
    const auto at = [&bytes](int size, int stateSize, int magic, const QByteArray& text, qsizetype* footer) {
        if (bytes.size() < size)
            return false;
        *footer = bytes.size() - size;
        if (bytes.mid(*footer + magic, text.size()) != text)
            return false;
        const quint32 state = qFromBigEndian<quint32>(bytes.constData() + *footer + stateSize);
        return quint64(state) <= quint64(*footer);
    };
    qsizetype footer = 0;
    if (at(Footer::Size, Footer::StateSize, Footer::Magic, Footer::MagicText, &footer)) {
        split->generation = qFromBigEndian<quint64>(bytes.constData() + footer + Footer::Generation);
        split->folder = bytes.mid(footer + Footer::Folder, UsersFile::FolderIdSize);
        split->stateEnd = footer;
        split->entriesEnd = footer - qsizetype(qFromBigEndian<quint32>(bytes.constData() + footer + Footer::StateSize));
        return true;
    }
    if (at(FooterV2::Size, FooterV2::StateSize, FooterV2::Magic, FooterV2::MagicText, &footer)) {
        split->generation = qFromBigEndian<quint64>(bytes.constData() + footer + FooterV2::Generation);
        split->stateEnd = footer;
        split->entriesEnd = footer - qsizetype(qFromBigEndian<quint32>(bytes.constData() + footer + FooterV2::StateSize));
        return true;
    }
    if (at(FooterV1::Size, FooterV1::StateSize, FooterV1::Magic, FooterV1::MagicText, &footer)) {
        split->generation = 0;
        split->stateEnd = footer;
        split->entriesEnd = footer - qsizetype(qFromBigEndian<quint32>(bytes.constData() + footer + FooterV1::StateSize));
        return true;
    }
    return false;
}

// The code ends the footer in both layouts.
bool CodeMatches(const QByteArray& bytes, const QByteArray& key)
{
    static_assert(Footer::Size - Footer::Code == FooterV1::Size - FooterV1::Code
                      && Footer::Size - Footer::Code == FooterV2::Size - FooterV2::Code,
                  "codes of one size");
    const qsizetype signedSize = bytes.size() - (Footer::Size - Footer::Code);
    return !key.isEmpty() && signedSize >= 0
        && AuditChain::SameMac(bytes.mid(signedSize), Code(bytes.left(signedSize), key));
}

// Reads the header and up to the counted entries; false when the data ended inside an entry or
// held an impossible field. *whole tells whether the entries ended exactly at the data's end.
bool ReadEntries(const QByteArray& bytes, QList<UserEntry>* entries, bool* whole)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    QString header;
    quint16 count = 0;
    if (!ReadText(in, header) || !ReadText(in, header) || !ReadText(in, header)
        || (in >> count, in.status() != QDataStream::Ok))
        return false;
    ParseReach::Enter(ParseReach::Reader::UsersFile);
    for (int i = 0; i < count && !buffer.atEnd(); ++i) {
        UserEntry e;
        if (!ReadEntry(in, e))
            return false;
        if (!e.userName.isEmpty())
            entries->append(e);
    }
    *whole = buffer.atEnd();
    return true;
}

// Whether the file carries a footer. Its mark alone does not tell: a file of an older version
// ends in its last user's texts, which can hold the same bytes. A footer whose code the key
// does not vouch for is therefore one only when the file does not read whole without it; such
// a file is refused all the same in a folder that has known its file sealed, and anyone able
// to write it could as well have left the footer out.
bool Sealed(const QByteArray& bytes, const QByteArray& key, Split* split)
{
    Split found;
    if (!SplitSealed(bytes, &found))
        return false;
    if (!CodeMatches(bytes, key)) {
        QList<UserEntry> unsealed;
        bool whole = false;
        if (ReadEntries(bytes, &unsealed, &whole) && whole)
            return false;
    }
    *split = found;
    return true;
}

} // namespace

namespace UsersFile {

bool IsLeftOut(const UserEntry& entry)
{
    return IsLeftOutName(entry.userName);
}

QByteArray Encode(const QList<UserEntry>& active, const QList<UserEntry>& removed)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << ProgramName << ProgramVersion << VersionDate
        << quint16(active.size() + removed.size());
    for (const QList<UserEntry>* list : { &active, &removed })
        for (const UserEntry& e : *list)
            if (!IsLeftOut(e))
                WriteEntry(out, e);
    return bytes;
}

QByteArray EncodeSealed(const QList<UserEntry>& active, const QList<UserEntry>& removed, const QByteArray& key,
                        quint64 generation, const QByteArray& folder)
{
    const QByteArray state = EncodeLoginState(active, removed);
    QByteArray bytes = Encode(active, removed) + state;
    if (folder.isEmpty()) {
        QByteArray footer(FooterV2::Code, 0);
        qToBigEndian<quint32>(quint32(state.size()), footer.data() + FooterV2::StateSize);
        qToBigEndian<quint64>(generation, footer.data() + FooterV2::Generation);
        footer.replace(FooterV2::Magic, FooterV2::MagicText.size(), FooterV2::MagicText);
        bytes += footer;
        return bytes + Code(bytes, key);
    }
    QByteArray footer(Footer::Code, 0);
    qToBigEndian<quint32>(quint32(state.size()), footer.data() + Footer::StateSize);
    qToBigEndian<quint64>(generation, footer.data() + Footer::Generation);
    footer.replace(Footer::Folder, FolderIdSize, folder.left(FolderIdSize).leftJustified(FolderIdSize, '\0'));
    footer.replace(Footer::Magic, Footer::MagicText.size(), Footer::MagicText);
    bytes += footer;
    return bytes + Code(bytes, key);
}

QByteArray EncodeEntries(const QList<UserEntry>& entries, const QByteArray& key, quint64 generation,
                         const QByteArray& folder)
{
    QList<UserEntry> active;
    QList<UserEntry> removed;
    for (const UserEntry& e : entries)
        (e.flags & UserEntry::Removed ? removed : active).append(e);
    return key.isEmpty() ? Encode(active, removed) : EncodeSealed(active, removed, key, generation, folder);
}

Seal CheckSeal(const QByteArray& bytes, const QByteArray& key)
{
    Split split;
    if (!Sealed(bytes, key, &split))
        return Seal::None;
    return CodeMatches(bytes, key) ? Seal::Valid : Seal::Invalid;
}

Decoded Decode(const QByteArray& allBytes, const QByteArray& key)
{
    Decoded result;
    Split split { allBytes.size(), allBytes.size(), 0, QByteArray() };
    result.sealed = Sealed(allBytes, key, &split);
    result.generation = result.sealed ? split.generation : 0;
    result.folder = result.sealed ? split.folder : QByteArray();
    bool whole = false;
    result.damaged = !ReadEntries(allBytes.left(split.entriesEnd), &result.entries, &whole);
    if (result.sealed && !result.damaged
        && !DecodeLoginState(allBytes.mid(split.entriesEnd, split.stateEnd - split.entriesEnd), result.entries))
        result.damaged = true;
    return result;
}

} // namespace UsersFile
