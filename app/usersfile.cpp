/*
 * Turns the user lists into a byte stream and back. Encode leaves the layout to Qt's stream
 * operators, while Decode takes the same layout apart by hand, so that lengths, times and specs
 * are checked before they are used. The readers return false at the first field that fails; Decode
 * turns that into its damaged flag and keeps the entries read before it. WriteEntry and ReadEntry
 * must name the fields in the same order, because nothing in the stream tells them apart.
 */
#include "app/usersfile.h"

#include <QBuffer>
#include <QDataStream>
#include <QTimeZone>
#include <QtEndian>

namespace {

// QDataStream writes this length for a null QString and 0 for an empty one; ReadText keeps the two
// apart.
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
    // The size counts bytes of UTF-16, so an odd one is impossible: "Anna" claims 8.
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
    // The largest real time is 86399999, one millisecond before midnight; the null marker is let
    // through.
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
    // The && chain stops at the first failure, so no later field is read from a wrong position.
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

} // namespace

namespace UsersFile {

bool IsLeftOut(const UserEntry& entry)
{
    return entry.userName.isEmpty() || entry.userName.contains(QLatin1String("New User"));
}

QByteArray Encode(const QList<UserEntry>& active, const QList<UserEntry>& removed)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The count is taken before IsLeftOut filters: three entries, one a placeholder, give a count
    // of 3 followed by two entries.
    out << ProgramName << ProgramVersion << VersionDate
        << quint16(active.size() + removed.size());
    for (const QList<UserEntry>* list : { &active, &removed })
        for (const UserEntry& e : *list)
            if (!IsLeftOut(e))
                WriteEntry(out, e);
    return bytes;
}

Decoded Decode(const QByteArray& bytes)
{
    Decoded result;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    QString header;
    quint16 count = 0;
    // The header texts are read only to get past them: each overwrites the last and none is
    // compared.
    if (!ReadText(in, header) || !ReadText(in, header) || !ReadText(in, header)
        || (in >> count, in.status() != QDataStream::Ok)) {
        result.damaged = true;
        return result;
    }
    // Data that ends between two entries is a normal end; data that ends inside one makes
    // ReadEntry fail.
    for (int i = 0; i < count && !buffer.atEnd(); ++i) {
        UserEntry e;
        if (!ReadEntry(in, e)) {
            result.damaged = true;
            break;
        }
        if (!e.userName.isEmpty())
            result.entries.append(e);
    }
    return result;
}

} // namespace UsersFile
