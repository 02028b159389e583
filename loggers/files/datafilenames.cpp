/*
 * Builds the folders and file names for saved logger data as plain strings, without touching the
 * disk. A caller takes a folder from DataFolder and a base name from TripName or TimedName, and
 * FilePath joins them, letting the description rule override the base name. Logger texts are
 * sanitized where they become a path part, and FilePath checks the finished path against the home
 * path.
 */
#include "loggers/files/datafilenames.h"

#include "settings/appsettings.h"
#include "base/cfilenamesanitizer.h"
#include "loggers/headers/loggerentry.h"
#include "settings/settingsrules.h"

#include <QStringList>

using namespace SettingsRules;

namespace {
const QChar Bar = u'|';

bool DescriptionRuleOn(quint8 subFolder)
{
    const quint8 both = SubFolderDescription | SubFolderNameAfterSeparator;
    // Both bits are compared, as a plain test for non-zero would accept either one alone.
    return (subFolder & both) == both;
}

QString Joined(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}
} // namespace

QString CDataFileNames::DataFolder(const AppSettings& settings, const LoggerEntry* current, const QDate& today)
{
    const QString& home = settings.HomePath;
    const quint8 bits = settings.subFolder;
    QString part;
    // The first rule that applies wins, in the order date, device name, serial, description. A
    // chosen rule that yields an empty part falls back to the home path, not to the next rule.
    if (bits & SubFolderDate) {
        part = today.toString(QStringLiteral("yyyyMMdd"));
    } else if ((bits & SubFolderDeviceName) && current) {
        part = CFileNameSanitizer::Sanitize(current->m_deviceName);
    } else if ((bits & SubFolderSerial) && current) {
        part = CFileNameSanitizer::Sanitize(current->m_serial);
    } else if ((bits & SubFolderDescription) && current) {
        const QString& description = current->m_description;
        // With the separator rule on, "Site|Log" gives the folder "Site", and DescriptionFileName
        // takes "Log". A description without a bar then adds no folder.
        if (!(bits & SubFolderNameAfterSeparator))
            part = CFileNameSanitizer::Sanitize(description);
        else if (description.contains(Bar))
            part = CFileNameSanitizer::Sanitize(description.section(Bar, 0, 0));
    }
    return part.isEmpty() ? home : Joined(home, part);
}

QString CDataFileNames::TimeStamp(const QDateTime& now)
{
    return now.toString(QStringLiteral("_yyyyMMdd_hhmmss"));
}

QString CDataFileNames::TripText(quint16 trip)
{
    return QStringLiteral("_%1").arg(trip, 4, 10, QLatin1Char('0'));
}

QString CDataFileNames::DescriptionFileName(const QString& description, quint8 subFolder)
{
    if (!DescriptionRuleOn(subFolder) || !description.contains(Bar))
        return QString();
    const QStringList parts = description.split(Bar);
    // Further parts are ignored: "Site|Log|x" gives "Log".
    return parts.size() >= 2 ? CFileNameSanitizer::Sanitize(parts.at(1)) : QString();
}

QString CDataFileNames::FilePath(const QString& folder, const QString& baseName, const QString& extension,
                                 const QString& description, quint8 subFolder, const QString& homePath)
{
    QString name = DescriptionFileName(description, subFolder);
    if (name.isEmpty())
        name = CFileNameSanitizer::Sanitize(baseName);
    if (name.isEmpty())
        return QString();
    const QString path = Joined(folder, name + extension);
    // The check comes last because folder and extension are joined in unsanitized. Callers must
    // treat an empty result as having no path to write to.
    return CFileNameSanitizer::IsInside(homePath, path) ? path : QString();
}

QString CDataFileNames::TripName(const QString& serial, quint16 trip, bool withTime, const QDateTime& now)
{
    // The serial goes in unchanged; FilePath sanitizes the name as a whole.
    return serial + TripText(trip) + (withTime ? TimeStamp(now) : QString());
}

QString CDataFileNames::SavedTripText(int trip)
{
    return trip < 0 ? QString() : QStringLiteral("_trip%1").arg(trip + 1);
}

QString CDataFileNames::TimedName(const QString& serial, const QDateTime& now)
{
    return serial + TimeStamp(now);
}

QString CDataFileNames::BatchPath(const QString& dataFilePath, const QString& extension)
{
    // Only a dot of the file name counts: a dotted folder name never cuts the path.
    const qsizetype slash = dataFilePath.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = dataFilePath.lastIndexOf(QLatin1Char('.'));
    // In "/a.b/log" the last dot is at 2 and the last slash at 4, so nothing is cut. With neither
    // present both are -1, and the name is also kept whole.
    return (dot <= slash ? dataFilePath : dataFilePath.left(dot)) + extension;
}

bool CDataFileNames::IsDataFileName(const QString& path)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // A name shorter than four characters is compared whole and so fails.
    return name.right(4).toLower() == QLatin1String(".pmd");
}
