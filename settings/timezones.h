#pragma once

#include <QString>
#include <QStringList>

// The time zones the program offers, and the one rule that turns any zone id (the computer's,
// a stored one, a choice in the preferences) into an id of that list. The platform names one
// zone by several ids ("Etc/UTC" and "UTC", "US/Eastern" and "America/New_York") but lists only
// one of them; a zone it does not list at all is offered under its own id.
namespace TimeZones {

// The ids the platform lists, in its order.
const QStringList& Listed();
// The program's id for a zone id: the id itself when it is listed, else the listed id of the
// same zone, else the id itself when the platform knows the zone; empty for an empty or
// unknown id.
QString ProgramId(const QString& id);
// The program's id of the computer's own zone.
QString OfComputer();
// The ids the preferences offer while the given zone is chosen: the listed ones, and the
// zone's own id in its place by name when no listed id names that zone.
QStringList Offered(const QString& id);

} // namespace TimeZones
