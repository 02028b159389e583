#include "settings/timezones.h"

#include "base/cclock.h"

#include <QFile>
#include <QHash>
#include <QTimeZone>

#include <algorithm>

namespace TimeZones {

namespace {

// The zone database's links ("L <zone> <alias>" lines of tzdata.zi): each alias to the zone it
// names. The platform reads its zones from the same folder.
QHash<QString, QString> ReadLinks()
{
    QHash<QString, QString> links;
    const QString folder = qEnvironmentVariable("TZDIR", QStringLiteral("/usr/share/zoneinfo"));
    QFile file(folder + QStringLiteral("/tzdata.zi"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return links;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.startsWith("L "))
            continue;
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3)
            links.insert(QString::fromLatin1(parts[2]), QString::fromLatin1(parts[1]));
    }
    return links;
}

// The zone an id names, past its aliases.
QString ZoneOf(const QString& id)
{
    static const QHash<QString, QString> links = ReadLinks();
    QString zone = id;
    // A link names a zone; a few steps cover a database that links to links.
    for (int step = 0; step < 4 && links.contains(zone); ++step)
        zone = links.value(zone);
    return zone;
}

// The first listed id of each zone.
const QHash<QString, QString>& ListedByZone()
{
    static const QHash<QString, QString> byZone = [] {
        QHash<QString, QString> map;
        for (const QString& id : Listed()) {
            const QString zone = ZoneOf(id);
            if (!map.contains(zone))
                map.insert(zone, id);
        }
        return map;
    }();
    return byZone;
}

} // namespace

const QStringList& Listed()
{
    static const QStringList ids = [] {
        QStringList list;
        for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
            list << QString::fromUtf8(id);
        return list;
    }();
    return ids;
}

QString ProgramId(const QString& id)
{
    if (id.isEmpty())
        return QString();
    if (Listed().contains(id))
        return id;
    const QString listed = ListedByZone().value(ZoneOf(id));
    if (!listed.isEmpty())
        return listed;
    return QTimeZone(id.toUtf8()).isValid() ? id : QString();
}

QString OfComputer()
{
    const QString id = ProgramId(QString::fromUtf8(CClock::LocalZone().id()));
    if (!id.isEmpty())
        return id;
    // A zone the platform cannot name: its present offset from UTC, which the list holds.
    return ProgramId(QString::fromUtf8(QTimeZone(CClock::Now().offsetFromUtc()).id()));
}

QStringList Offered(const QString& id)
{
    QStringList ids = Listed();
    const QString own = ProgramId(id);
    if (!own.isEmpty() && !ids.contains(own))
        ids.insert(std::lower_bound(ids.begin(), ids.end(), own) - ids.begin(), own);
    return ids;
}

} // namespace TimeZones
