#pragma once

#include "settings/appsettings.h"
#include "loggers/configurerules.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The exchange file of the configuration profiles: a JSON array with one object per profile,
// members "name", "id", "color" ("#aarrggbb") and "templateFile". An imported file is outside
// input: it is checked whole before anything of it is used.
namespace ProfileExchange {

inline constexpr qint64 MaxFileSize = 1024 * 1024;
inline constexpr int MaxProfiles = 1000;
// The identifier is copied into the profile field of the p1LcdRi header as UTF-8: at most 7
// bytes, so "Kühlra1" (8 bytes) does not fit.
inline constexpr int MaxIdBytes = ConfigureRules::kProfileIdBytes;

// An identifier the header can hold whole: printable, at most MaxIdBytes bytes.
bool IdFits(const QString& id);
// The index of a profile other than except whose identifier the header stores as it stores
// id; -1 for none. An empty identifier meets none: the header then names no profile.
int ProfileWithSameId(const QList<ProfileEntry>& profiles, const QString& id, int except = -1);

QJsonObject ToJson(const ProfileEntry& profile);
// Missing members, and members that are not strings, read as empty texts; a colour text the
// colour parser does not accept gives an invalid colour.
ProfileEntry FromJson(const QJsonObject& object);

// The whole list as an indented JSON document.
QByteArray ToDocument(const QList<ProfileEntry>& profiles);

// Reads the profiles of a document into *profiles, which is touched only on success. Refused:
// more than MaxFileSize bytes, not JSON, a root that is not an array, more than MaxProfiles
// elements, any of the four members present but not a string, an identifier that does not fit
// (IdFits), two profiles with the same identifier. Elements that are not objects are skipped.
// *error receives the reason shown to the user.
bool Parse(const QByteArray& document, QList<ProfileEntry>* profiles, QString* error);
bool ReadFile(const QString& path, QList<ProfileEntry>* profiles, QString* error);
// Writes the document in one piece: the previous file stays whole when writing fails.
bool WriteFile(const QString& path, const QList<ProfileEntry>& profiles, QString* error);

} // namespace ProfileExchange
