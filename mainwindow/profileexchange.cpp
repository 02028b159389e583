#include "mainwindow/profileexchange.h"
#include "base/parsereach.h"
#include "platform/cfilekind.h"

#include "platform/cfilewriter.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace ProfileExchange {

namespace {
const QLatin1String NameKey("name");
const QLatin1String IdKey("id");
const QLatin1String ColorKey("color");
const QLatin1String TemplateKey("templateFile");

// Shown by the preferences dialog: its translation context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CSettings)
};

// The Unicode control category covers tab, line breaks and DEL; spaces and accented letters pass.
bool HasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}
} // namespace

bool IdFits(const QString& id)
{
    // An empty identifier passes both tests.
    return !HasControlCharacter(id) && id.toUtf8().size() <= MaxIdBytes;
}

int ProfileWithSameId(const QList<ProfileEntry>& profiles, const QString& id, int except)
{
    // Both sides are compared in their stored bytes, not as typed, because only those bytes tell
    // profiles apart later.
    const QByteArray stored = ConfigureRules::ProfileIdBytes(id);
    if (stored.isEmpty())
        return -1;
    for (int i = 0; i < profiles.size(); ++i)
        if (i != except && ConfigureRules::ProfileIdBytes(profiles.at(i).id) == stored)
            return i;
    return -1;
}

QJsonObject ToJson(const ProfileEntry& profile)
{
    QJsonObject object;
    object.insert(NameKey, profile.name);
    object.insert(IdKey, profile.id);
    // HexArgb keeps the alpha channel, which the default name format drops: opaque red becomes
    // "#ffff0000".
    object.insert(ColorKey, profile.color.name(QColor::HexArgb));
    object.insert(TemplateKey, profile.templateFile);
    return object;
}

ProfileEntry FromJson(const QJsonObject& object)
{
    ProfileEntry profile;
    profile.name = object.value(NameKey).toString();
    profile.id = object.value(IdKey).toString();
    // QColor also accepts other notations, so "#ff0000" or "red" in a hand-edited file gives a
    // valid colour.
    profile.color = QColor(object.value(ColorKey).toString());
    profile.templateFile = object.value(TemplateKey).toString();
    return profile;
}

QByteArray ToDocument(const QList<ProfileEntry>& profiles)
{
    QJsonArray array;
    for (const ProfileEntry& profile : profiles)
        array.append(ToJson(profile));
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

bool Parse(const QByteArray& document, QList<ProfileEntry>* profiles, QString* error)
{
    // Lets each check report and leave in one statement; error may be null.
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    // Tested again although ReadFile bounds its read, because Parse can also be called with bytes
    // from elsewhere.
    if (document.size() > MaxFileSize)
        return fail(Texts::tr("The file is larger than 1 MiB."));
    ParseReach::Enter(ParseReach::Reader::Profiles);
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(document, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(Texts::tr("The file holds no valid JSON: %1.").arg(parseError.errorString()));
    if (!json.isArray())
        return fail(Texts::tr("The file holds no list of profiles."));
    const QJsonArray array = json.array();
    if (array.size() > MaxProfiles)
        return fail(Texts::tr("The file holds more than %1 profiles.").arg(MaxProfiles));

    QList<ProfileEntry> read;
    // Skipped elements make the indexes of read and of the array differ. In [object, 5, object]
    // the second profile has index 1 in read but position 2, so a clash is reported as profiles 1
    // and 3.
    QList<qsizetype> positions; // of the profiles read, in the array
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!array.at(i).isObject())
            continue;
        const QJsonObject object = array.at(i).toObject();
        for (const QLatin1String key : { NameKey, IdKey, ColorKey, TemplateKey }) {
            // The contains test lets a missing member through; a member that is present as null is
            // refused.
            if (object.contains(key) && !object.value(key).isString())
                return fail(Texts::tr("Profile %1: \"%2\" is not a text.").arg(i + 1).arg(key));
        }
        const ProfileEntry profile = FromJson(object);
        if (!IdFits(profile.id))
            return fail(Texts::tr("Profile %1: the ID must be printable and at most %2 bytes long (a letter such as "
                                  "\"ü\" takes two).")
                            .arg(i + 1)
                            .arg(MaxIdBytes));
        // The logger keeps the identifier only: two profiles with one would be told apart by none.
        const int same = ProfileWithSameId(read, profile.id);
        if (same >= 0)
            return fail(Texts::tr("Profiles %1 and %2 have the same ID \"%3\".")
                            .arg(positions.at(same) + 1)
                            .arg(i + 1)
                            .arg(profile.id));
        read.append(profile);
        positions.append(i);
    }
    *profiles = read;
    return true;
}

bool ReadFile(const QString& path, QList<ProfileEntry>* profiles, QString* error)
{
    QByteArray bytes;
    QString reason;
    // The limit applies to the read itself, so an oversized file is refused before its content
    // reaches Parse.
    const CFileKind::ReadProblem problem
        = CFileKind::ReadBounded(path, MaxFileSize, &bytes, &reason, CFileKind::Links::Follow);
    if (problem != CFileKind::ReadProblem::None) {
        if (error)
            *error = problem == CFileKind::ReadProblem::TooLarge ? Texts::tr("The file is larger than 1 MiB.")
                                                                 : Texts::tr("The file cannot be read: %1").arg(reason);
        return false;
    }
    return Parse(bytes, profiles, error);
}

bool WriteFile(const QString& path, const QList<ProfileEntry>& profiles, QString* error)
{
    QString reason;
    // On success *error keeps its old content, so callers must go by the return value.
    if (CFileWriter::Replace(path, ToDocument(profiles), &reason))
        return true;
    if (error)
        *error = Texts::tr("The file cannot be written: %1").arg(reason);
    return false;
}

} // namespace ProfileExchange
