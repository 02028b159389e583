#include "settings/cfile.h"

#include "settings/appsettings.h"
#include "settings/cappconfig.h"
#include "settings/language.h"
#include "base/parsereach.h"
#include "base/passwordhash.h"
#include "settings/settingsrules.h"
#include "settings/settingsvalue.h"
#include "platform/cfilekind.h"
#include "platform/cfilewriter.h"
#include "platform/cfolderlock.h"
#include "platform/csecretstore.h"
#include "platform/csetaside.h"
#include "platform/settingsformat.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <cmath>
#include <functional>
#include <utility>
#include <variant>

using namespace SettingsValue;

namespace {

const QString Organisation = QStringLiteral("Pemto");
const QString Application = QStringLiteral("PemtoManager");
const QString Group = QStringLiteral("Settings");
const QString SharedFileName = QStringLiteral(".settings.ini");
// The shared file lies in a folder that other computers write: a link there is refused.
constexpr CFileKind::Links SharedLinks = CFileKind::Links::Refuse;
const QString OldVersion = QStringLiteral("1.04.79");
constexpr double DefaultActivationEnergy = 83.1447; // kJ/mol
constexpr int DefaultStartButtonDelay = 12;
constexpr int MaxStartButtonDelay = 12;

// The template page's password, kept by CSecretStore like the other credentials.
const QString KeyTemplatePass = QStringLiteral("templateButtonPass");

quint32 ToUInt(const QVariant& v)
{
    return static_cast<quint32>(ToInt64(v, nullptr));
}

bool TextToBool(QStringView text)
{
    text = text.trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.isEmpty() || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return TextToInt64(text) != 0;
}

bool ToBool(const QVariant& v)
{
    return IsText(v) ? TextToBool(v.toString()) : v.toBool();
}

// Colours are kept as 0xAARRGGBB and always come back opaque.
QColor Colour(quint32 rgb)
{
    return QColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QColor ToColour(const QVariant& v)
{
    return Colour(ToUInt(v));
}

quint32 FromColour(const QColor& c)
{
    return static_cast<quint32>(c.rgb()); // alpha 255
}

// A stored value into a member of each kind the table carries.
void Assign(QString& member, const QVariant& v) { member = ToText(v); }
void Assign(int& member, const QVariant& v) { member = ToInt(v); }
void Assign(quint8& member, const QVariant& v) { member = static_cast<quint8>(ToInt(v)); }
void Assign(quint16& member, const QVariant& v) { member = static_cast<quint16>(ToInt(v)); }
void Assign(quint32& member, const QVariant& v) { member = ToUInt(v); }
void Assign(bool& member, const QVariant& v) { member = ToBool(v); }
void Assign(double& member, const QVariant& v) { member = ToReal(v); }
void Assign(QColor& member, const QVariant& v) { member = ToColour(v); }

// The zero of each kind: empty text, 0, false, black.
template <typename T>
void SetZero(T& member)
{
    member = T();
}
void SetZero(QColor& member) { member = QColor(0, 0, 0); }

// A member of each kind as it is written: narrow integers as int, colours as 0xAARRGGBB.
QVariant Stored(const QString& v) { return v; }
QVariant Stored(int v) { return v; }
QVariant Stored(quint8 v) { return int(v); }
QVariant Stored(quint16 v) { return int(v); }
QVariant Stored(quint32 v) { return v; }
QVariant Stored(bool v) { return v; }
QVariant Stored(double v) { return v; }
QVariant Stored(const QColor& v) { return FromColour(v); }
QVariant Stored(const QRectF& v) { return v; }

} // namespace

namespace {

// Reads keys of one group. On the platform store a missing ordinary key reads as the zero of its
// kind; on the shared file (overlay) it leaves the record's value as it is.
class KeyReader
{
public:
    KeyReader(const SettingsFormat::Values& values, bool overlay)
        : m_values(values)
        , m_overlay(overlay)
    {
    }

    // The same keys, read with another rule for missing ones.
    KeyReader(const KeyReader& other, bool overlay)
        : m_values(other.m_values)
        , m_overlay(overlay)
    {
    }

    bool Has(const QString& key) const { return m_values.contains(key); }
    void ForEachKey(const std::function<void(const QString& key)>& f, QLatin1String prefix) const
    {
        for (auto it = m_values.keyBegin(); it != m_values.keyEnd(); ++it) {
            if (it->startsWith(prefix))
                f(*it);
        }
    }
    QVariant Value(const QString& key) const { return m_values.value(key); }

    template <typename T>
    void Read(const QString& key, T& member) const
    {
        const auto it = m_values.constFind(key);
        if (it != m_values.constEnd())
            Assign(member, *it);
        else if (!m_overlay)
            SetZero(member);
    }

private:
    const SettingsFormat::Values& m_values;
    bool m_overlay;
};

// A credential found in clear in the platform store (written by hand or by an older version) is
// taken as it is; it leaves the store at the next save. Otherwise it comes from the secret store.
QString ReadProtected(const KeyReader& reader, const QString& key)
{
    if (reader.Has(key)) {
        const QString plain = ToText(reader.Value(key));
        if (!plain.isEmpty())
            return plain;
    }
    if (!CSecretStore::Contains(key))
        return {};
    const QString value = CSecretStore::Load(key);
    if (value.isEmpty())
        qWarning().noquote() << QStringLiteral("Stored credential \"%1\" could not be read back; it is left empty.").arg(key);
    return value;
}

// The settings file never receives a credential; one found there in clear leaves it once the
// protected copy is safe.
void WriteProtected(QSettings& store, const QString& key, const QString& value)
{
    if (value.isEmpty()) {
        CSecretStore::Remove(key);
    } else if (CSecretStore::Load(key) != value && !CSecretStore::Store(key, value)) {
        qWarning().noquote() << QStringLiteral("Credential \"%1\" could not be stored protected; it is not saved.").arg(key);
        return;
    }
    store.remove(key);
}

void ApplyEndOfReadRules(AppSettings& s)
{
    if ((s.dataStatus & SettingsRules::DataColourMask) == 0)
        s.dataStatus |= SettingsRules::DataColouredBackground;
    if (!s.showLegendSerial && !s.showLegendDescription)
        s.showLegendSerial = true;
}

constexpr qint64 MaxProfiles = 1000;

// The keys of one profile: the name, followed by the profile's number.
const QLatin1String ProfileKeys[] = { QLatin1String("profileName"), QLatin1String("profileID"),
                                      QLatin1String("profileColor"), QLatin1String("profileTemplateFile") };

// The digits that follow a profile key's name ("profileColor" and "12" in "profileColor12"), or
// an empty view when key is no profile key. One line break may end the key.
QStringView ProfileKeyDigits(const QString& key)
{
    for (const QLatin1String& name : ProfileKeys) {
        if (!key.startsWith(name))
            continue;
        QStringView digits = QStringView(key).sliced(name.size());
        if (digits.endsWith(u'\n'))
            digits.chop(1);
        for (const QChar c : digits) {
            if (c < u'0' || c > u'9')
                return {};
        }
        return digits;
    }
    return {};
}

// Removes the keys of profiles numbered count and above, so that deleted profiles stay deleted.
// A store holds thousands of keys with a long profile list: plain comparisons, no pattern.
void RemoveStaleProfileKeys(QSettings& store, int count)
{
    const QStringList keys = store.childKeys();
    for (const QString& key : keys) {
        const QStringView digits = ProfileKeyDigits(key);
        if (digits.isEmpty())
            continue;
        bool ok = false;
        const qint64 index = digits.toLongLong(&ok);
        if (!ok || index >= count)
            store.remove(key);
    }
}

// Which of the profiles below count have a key of their own in the group, as the reader names
// them (the number in decimal, without leading zeros); the others read as an empty profile, so
// that a count far beyond the keys is not thousands of look-ups.
QList<bool> ProfilesWithKeys(const KeyReader& reader, qint64 count)
{
    QList<bool> present(qMax<qint64>(count, 0), false);
    // Only keys that begin as every profile key does are looked at.
    reader.ForEachKey([&present](const QString& key) {
        const QStringView digits = key.endsWith(u'\n') ? QStringView() : ProfileKeyDigits(key);
        if (digits.isEmpty() || digits.size() > 9 || (digits.size() > 1 && digits.front() == u'0'))
            return;
        const qint64 index = digits.toLongLong();
        if (index < present.size())
            present[index] = true;
    }, QLatin1String("profile"));
    return present;
}

// How the reader treats a key of the table; the writer writes every key alike, in table order.
enum KeyRule : unsigned {
    Plain = 0,     // missing: the zero of its kind from the platform store, kept from the shared file
    IfPresent = 1, // missing: kept, whichever the store
    LocalOnly = 2, // never taken from the shared file
    Protected = 4, // a credential: kept by CSecretStore, never in a settings file
    ByCode = 8,    // read by a rule of its own in CFile::Read, after the table
};

using Member = std::variant<QString AppSettings::*, int AppSettings::*, quint8 AppSettings::*,
                            quint16 AppSettings::*, quint32 AppSettings::*, bool AppSettings::*,
                            double AppSettings::*, QColor AppSettings::*, QRectF AppSettings::*,
                            QList<TemplateButtonEntry> AppSettings::*, QList<ProfileEntry> AppSettings::*>;

// Rectangles and lists are always read by their own rules.
template <typename M>
constexpr bool TableReads = true;
template <>
constexpr bool TableReads<QRectF AppSettings::*> = false;
template <>
constexpr bool TableReads<QList<TemplateButtonEntry> AppSettings::*> = false;
template <>
constexpr bool TableReads<QList<ProfileEntry> AppSettings::*> = false;

struct KeyEntry
{
    const char* key;
    Member member;
    unsigned rules = Plain;
};

// Every stored key, in the order the writer writes them.
const KeyEntry Keys[] = {
    { "appVersion", &AppSettings::appVersion, ByCode },
    { "HomePath", &AppSettings::HomePath },
    { "language", &AppSettings::language },
    { "modeCelsius", &AppSettings::modeCelsius },
    { "timeZone", &AppSettings::timeZone },
    { "GMT", &AppSettings::GMT },
    { "subFolder", &AppSettings::subFolder },
    { "automtion", &AppSettings::automtion },
    { "autoSetTab", &AppSettings::autoSetTab },
    { "curveWidth", &AppSettings::curveWidth },
    { "curveWidth2", &AppSettings::curveWidth2 },
    { "curveColor", &AppSettings::curveColor },
    { "curveColor2", &AppSettings::curveColor2 },
    { "alarmHHColor", &AppSettings::alarmHHColor },
    { "alarmHColor", &AppSettings::alarmHColor },
    { "alarmLColor", &AppSettings::alarmLColor },
    { "alarmLLColor", &AppSettings::alarmLLColor },
    { "alarmWidthHH", &AppSettings::alarmWidthHH },
    { "alarmWidthH", &AppSettings::alarmWidthH },
    { "alarmWidthL", &AppSettings::alarmWidthL },
    { "alarmWidthLL", &AppSettings::alarmWidthLL },
    { "alarmStyle", &AppSettings::alarmStyle },
    { "backgroundColor", &AppSettings::backgroundColor },
    { "zoomFitToScreen", &AppSettings::zoomFitToScreen },
    { "showTitle", &AppSettings::showTitle },
    { "showStatistics", &AppSettings::showStatistics },
    { "showLegends", &AppSettings::showLegends },
    { "showStatisticsTable", &AppSettings::showStatisticsTable },
    { "showLegendSerial", &AppSettings::showLegendSerial },
    { "showLegendDescription", &AppSettings::showLegendDescription },
    { "textColor", &AppSettings::textColor },
    { "textSize", &AppSettings::textSize },
    { "gridColor", &AppSettings::gridColor },
    { "gridWidth", &AppSettings::gridWidth },
    { "currentGraphTheme", &AppSettings::currentGraphTheme },
    { "curveLogPdfColor", &AppSettings::curveLogPdfColor },
    { "curveLog2PdfColor", &AppSettings::curveLog2PdfColor },
    { "curveLogPdfWidth", &AppSettings::curveLogPdfWidth },
    { "curveLog2PdfWidth", &AppSettings::curveLog2PdfWidth },
    { "logPdfAlarmColorHH", &AppSettings::logPdfAlarmColorHH },
    { "logPdfAlarmColorH", &AppSettings::logPdfAlarmColorH },
    { "logPdfAlarmColorL", &AppSettings::logPdfAlarmColorL },
    { "logPdfAlarmColorLL", &AppSettings::logPdfAlarmColorLL },
    { "logPdfAlarmWidthHH", &AppSettings::logPdfAlarmWidthHH },
    { "logPdfAlarmWidthH", &AppSettings::logPdfAlarmWidthH },
    { "logPdfAlarmWidthL", &AppSettings::logPdfAlarmWidthL },
    { "logPdfAlarmWidthLL", &AppSettings::logPdfAlarmWidthLL },
    { "prodPath", &AppSettings::prodPath },
    { "prodFirmwarePath", &AppSettings::prodFirmwarePath },
    { "prodDeviceName", &AppSettings::prodDeviceName },
    { "prodStatus", &AppSettings::prodStatus },
    { "prodDescriptionNumber", &AppSettings::prodDescriptionNumber },
    { "prodVersion", &AppSettings::prodVersion },
    { "prodNbRecMin", &AppSettings::prodNbRecMin },
    { "prodBattMin", &AppSettings::prodBattMin },
    { "prodNbReset", &AppSettings::prodNbReset },
    { "prodTempMin", &AppSettings::prodTempMin },
    { "prodTempMax", &AppSettings::prodTempMax },
    { "prodHumMin", &AppSettings::prodHumMin },
    { "prodHumMax", &AppSettings::prodHumMax },
    { "prodTemplate", &AppSettings::prodTemplate },
    { "prodDescription", &AppSettings::prodDescription },
    { "pdfstatus", &AppSettings::pdfstatus },
    { "dataStatus", &AppSettings::dataStatus },
    { "csvSepIndex", &AppSettings::csvSepIndex },
    { "csvDecIndex", &AppSettings::csvDecIndex },
    { "mktActivationEvergy", &AppSettings::mktActivationEvergy, ByCode },
    { "startButtonDelay", &AppSettings::startButtonDelay, ByCode },
    { "CalHomePath", &AppSettings::CalHomePath },
    { "calRepLoggerPath", &AppSettings::calRepLoggerPath },
    { "calRepPdfPath", &AppSettings::calRepPdfPath },
    { "calRepRefFile", &AppSettings::calRepRefFile },
    { "calRepRefFileHum", &AppSettings::calRepRefFileHum },
    { "calRepStability", &AppSettings::calRepStability },
    { "calRepNbPoints", &AppSettings::calRepNbPoints },
    { "calRepAccuracy", &AppSettings::calRepAccuracy },
    { "calRepStabilityHum", &AppSettings::calRepStabilityHum },
    { "calHumTmin", &AppSettings::calHumTmin },
    { "calHumTmax", &AppSettings::calHumTmax },
    { "calRepNbPointsHum", &AppSettings::calRepNbPointsHum },
    { "calRepAccuracyHum", &AppSettings::calRepAccuracyHum },
    { "calRepAutoSync", &AppSettings::calRepAutoSync },
    { "calMergePathTemp", &AppSettings::calMergePathTemp },
    { "calMergePathHum", &AppSettings::calMergePathHum },
    { "calMergePathFinal", &AppSettings::calMergePathFinal },
    { "flagSoundEnable", &AppSettings::flagSoundEnable },
    { "calCertServerAddress", &AppSettings::calCertServerAddress },
    // Credentials are personal: they come from this user's protected store, never from the
    // shared file.
    { "calCertFtpUser", &AppSettings::calCertFtpUser, LocalOnly | Protected },
    { "calCertFtpPass", &AppSettings::calCertFtpPass, LocalOnly | Protected },
    { "flagAutoUpgradeDisable", &AppSettings::flagAutoUpgradeDisable, IfPresent },
    { "flagItalianTimeZone", &AppSettings::flagItalianTimeZone, IfPresent },
    { "modeTemplateEnable", &AppSettings::modeTemplateEnable, ByCode },
    { "templateButtonPass", &AppSettings::templateButtonPass, LocalOnly | Protected | ByCode },
    { "templateButton", &AppSettings::templateButtons, ByCode }, // templateButtonEnable0 .. File29
    { "modeCalUpdateEnable", &AppSettings::modeCalUpdateEnable },
    { "modeCalDateUpdateEnable", &AppSettings::modeCalDateUpdateEnable },
    { "modeUserOffsetEnable", &AppSettings::modeUserOffsetEnable },
    // Access control is decided by this workstation's own store only: anyone who can write to
    // the shared folder could otherwise switch user administration off or move it.
    { "modeUAEnable", &AppSettings::modeUAEnable, LocalOnly },
    { "filePathUA", &AppSettings::filePathUA, LocalOnly | IfPresent },
    { "modeRemoteFilePathUA", &AppSettings::modeRemoteFilePathUA, LocalOnly | IfPresent },
    { "modeWYNEnable", &AppSettings::modeWYNEnable, IfPresent },
    { "modeProfilesEnable", &AppSettings::modeProfilesEnable, IfPresent },
    { "plotLegendPosition", &AppSettings::plotLegendPosition, ByCode },
    { "UserAdminLogoutTime", &AppSettings::UserAdminLogoutTime, LocalOnly | IfPresent },
    { "latestProdSerial1S", &AppSettings::latestProdSerial1S },
    { "latestProdSerial1M", &AppSettings::latestProdSerial1M },
    { "latestProdSerialLS", &AppSettings::latestProdSerialLS },
    { "latestProdSerialLM", &AppSettings::latestProdSerialLM },
    { "latestProdSerial2L", &AppSettings::latestProdSerial2L },
    { "flagCalAsFound", &AppSettings::flagCalAsFound },
    { "apparenceConfFrame", &AppSettings::apparenceConfFrame },
    { "loggerStatus", &AppSettings::loggerStatus },
    { "profilesCount", &AppSettings::profiles, ByCode }, // with profileName0, profileID0, ...
};

template <typename T>
void Put(QSettings& store, const QString& key, AppSettings& s, T AppSettings::*member)
{
    store.setValue(key, Stored(s.*member));
}

// The template buttons are written only while the template page is on.
void Put(QSettings& store, const QString&, AppSettings& s, QList<TemplateButtonEntry> AppSettings::*)
{
    if (s.modeTemplateEnable == 0)
        return;
    if (s.templateButtons.size() != AppSettings::TemplateButtonCount)
        s.templateButtons.resize(AppSettings::TemplateButtonCount);
    for (int i = 0; i < AppSettings::TemplateButtonCount; ++i) {
        const TemplateButtonEntry& b = s.templateButtons.at(i);
        store.setValue(Numbered("templateButtonEnable", i), b.enabled);
        store.setValue(Numbered("templateButtonText", i), b.text);
        store.setValue(Numbered("templateButtonPict", i), b.picture);
        store.setValue(Numbered("templateButtonFile", i), b.file);
    }
}

// Profiles: the count is written while there are profiles, and set to 0 once the last one is
// removed from a store that had some; keys of removed profiles are deleted.
void Put(QSettings& store, const QString& countKey, AppSettings& s, QList<ProfileEntry> AppSettings::*)
{
    const int profileCount = int(s.profiles.size());
    if (profileCount > 0)
        store.setValue(countKey, qint64(profileCount));
    else if (store.contains(countKey))
        store.setValue(countKey, qint64(0));
    for (int i = 0; i < profileCount; ++i) {
        const ProfileEntry& p = s.profiles.at(i);
        store.setValue(Numbered("profileName", i), p.name);
        store.setValue(Numbered("profileID", i), p.id);
        store.setValue(Numbered("profileColor", i), FromColour(p.color));
        store.setValue(Numbered("profileTemplateFile", i), p.templateFile);
    }
    RemoveStaleProfileKeys(store, profileCount);
}

} // namespace

CFile::CFile(QObject* parent)
    : QObject(parent)
    , m_parent(parent)
{
}

bool CFile::UsesSharedSettings(const AppSettings& settings)
{
    return settings.modeUAEnable != 0 && settings.modeRemoteFilePathUA != 0
        && !settings.filePathUA.isEmpty();
}

QString CFile::SharedSettingsPath(const AppSettings& settings)
{
    return settings.filePathUA + QLatin1Char('/') + SharedFileName;
}

namespace {
// Where the settings class keeps the platform store, found without opening it (opening it
// parses it).
QString PlatformStoreFile()
{
    return CFile::SettingsFolder() + QLatin1Char('/') + Application + QStringLiteral(".conf");
}

QList<CFile::Notice>& PendingNotices()
{
    static QList<CFile::Notice> notices;
    return notices;
}
} // namespace

QString CFile::SettingsStorePath()
{
    return PlatformStoreFile();
}

QString CFile::SettingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + Organisation;
}

bool CFile::AddNotice(const Notice& notice)
{
    static QSet<QString> said;
    if (said.contains(notice.text))
        return false;
    said.insert(notice.text);
    PendingNotices().append(notice);
    return true;
}

QList<CFile::Notice> CFile::TakeNotices()
{
    return std::exchange(PendingNotices(), {});
}

bool CFile::GuardSettingsStore()
{
    const QString path = PlatformStoreFile();
    QString problem = SettingsFormat::FileProblem(path);
    // A file that cannot be opened is left where it is: the program starts without it, and
    // its save says why it cannot write there.
    QByteArray bytes;
    if (problem.isEmpty() && CFileKind::Of(path) == CFileKind::Kind::Regular
        && SettingsFormat::ReadBytes(path, &bytes).isEmpty()) {
        SettingsFormat::Values values;
        problem = SettingsFormat::Parse(bytes, &values);
    }
    if (problem.isEmpty())
        return false;
    // Under a name of its own: a file refused again soon after (set aside at the start, a new
    // one refused at a save) is not left in place for want of one.
    const QString aside = CSetAside::Move(path, QStringLiteral(".refused-"), QDateTime::currentDateTime());
    const bool moved = !aside.isEmpty();
    const QString text = moved
        ? tr("The settings file %1 was not read and was set aside as %2: %3 The program starts with its default settings.")
              .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside), problem)
        : tr("The settings file %1 cannot be read: %2 It could not be set aside either; move it away and start "
             "the program again.")
              .arg(QDir::toNativeSeparators(path), problem);
    qWarning().noquote() << text;
    return AddNotice({ text, QString() });
}

bool CFile::NoticeRefusedFiles()
{
    // Said where the user looks, and audited: what these files set is not known meanwhile.
    bool added = false;
    if (const QString text = CAppConfig::RefusedText(); !text.isEmpty())
        added = AddNotice({ text, QStringLiteral("Configuration file not used: %1 %2")
                                      .arg(CAppConfig::FilePath(), CAppConfig::FileProblem()) })
            || added;
    if (const QString text = CSecretStore::RefusedText(); !text.isEmpty())
        added = AddNotice({ text, QStringLiteral("Protected store not used: %1 %2")
                                      .arg(CSecretStore::FilePath(), CSecretStore::FileProblem()) })
            || added;
    return added;
}

void CFile::RefuseSharedFile(const QString& path, const QString& reason)
{
    const QString text = tr("The shared settings file %1 is not used: %2 This computer's own settings are used.")
                             .arg(QDir::toNativeSeparators(path), reason);
    if (AddNotice({ text, QStringLiteral("Shared settings file not used: %1 %2").arg(path, reason) }))
        emit NoticeAdded();
}

bool CFile::AppendTextToFile(const QString& path, const QString& text, QString* error)
{
    return CFileWriter::Append(path, text.toUtf8(), error);
}

CFile::StoreRole CFile::RoleOf(const QSettings& store)
{
    return QFileInfo(store.fileName()).absoluteFilePath() == QFileInfo(PlatformStoreFile()).absoluteFilePath()
        ? StoreRole::Platform
        : StoreRole::Shared;
}

void CFile::LoadSettings(AppSettings& settings)
{
    GuardSettingsStore();
    NoticeRefusedFiles();
    ReadStoreFile(PlatformStoreFile(), settings, StoreRole::Platform);
    // Without user administration the shared folder is not used, whatever is stored.
    if (settings.modeUAEnable == 0)
        settings.modeRemoteFilePathUA = 0;
    if (settings.modeRemoteFilePathUA != 0)
        ReadSharedFile(settings);
    if (settings.UserAdminLogoutTime < 1)
        settings.UserAdminLogoutTime = 3;
}

// A shared file that is missing, unreadable or empty is not a first run: the local settings
// stay. One that is there and not used is said.
void CFile::ReadSharedFile(AppSettings& settings)
{
    if (settings.filePathUA.isEmpty()) {
        qWarning() << "The shared settings folder is not set; the local settings are used.";
        return;
    }
    const QString path = SharedSettingsPath(settings);
    // Not there yet: the next save writes it.
    if (CFileKind::Of(path, SharedLinks) == CFileKind::Kind::Missing) {
        qWarning().noquote() << QStringLiteral("The shared settings file %1 is missing; the local settings are used.").arg(path);
        return;
    }
    // Any machine that shares the folder may have written the file, or put anything in its
    // place (a link to a file of this user is refused like a pipe): its bytes are read once and
    // parsed as they are, whatever happens to the file meanwhile.
    QByteArray bytes;
    SettingsFormat::Values values;
    const QString problem = SettingsFormat::ReadFile(path, &values, nullptr, &bytes, SharedLinks);
    if (!problem.isEmpty()) {
        qWarning().noquote() << QStringLiteral("The shared settings file %1 is refused (%2); the local settings are used.").arg(path, problem);
        RefuseSharedFile(path, problem);
        return;
    }
    if (!ReadShared(values, bytes, path, settings, {}) && !values.isEmpty())
        RefuseSharedFile(path, tr("It holds no settings of this program (no \"appVersion\" under [Settings])."));
}

bool CFile::ReadSharedSettings(const QByteArray& bytes, const QString& path, AppSettings& settings,
                               const std::function<void(AppSettings&)>& rewrite)
{
    ParseReach::Enter(ParseReach::Reader::Settings);
    SettingsFormat::Values values;
    if (!SettingsFormat::Parse(bytes, &values).isEmpty()) {
        qWarning().noquote() << QStringLiteral("The shared settings file %1 cannot be read; the local settings are used.").arg(path);
        return false;
    }
    return ReadShared(values, bytes, path, settings, rewrite);
}

// A file whose section headers are not all closed is read as the settings class reads it, as
// every settings file is: the writer keeps its lines as they stand.
bool CFile::ReadShared(const SettingsFormat::Values& all, const QByteArray& bytes, const QString& path,
                       AppSettings& settings, const std::function<void(AppSettings&)>& rewrite)
{
    const SettingsFormat::Values values = SettingsFormat::Group(all, Group);
    if (ToText(values.value(QStringLiteral("appVersion"))).isEmpty()) {
        qWarning().noquote() << QStringLiteral("The shared settings file %1 holds no settings; the local settings are used.").arg(path);
        return false;
    }
    // Settings of an older version are rewritten as they are read: into the shared file, in
    // turn with the other machines.
    const std::function<void(AppSettings&)> intoFile = [&](AppSettings& s) {
        CFolderLock lock(path + QStringLiteral(".lock"));
        QString reason;
        if (!lock.TryLock())
            reason = lock.ErrorString();
        else
            WriteStoreFile(path, bytes, s, StoreRole::Shared, &reason);
        if (!reason.isEmpty())
            qWarning().noquote() << QStringLiteral("The shared settings could not be saved to %1: %2").arg(path, reason);
    };
    Read(values, settings, StoreRole::Shared, rewrite ? rewrite : intoFile);
    return true;
}

bool CFile::SaveSettings(AppSettings& settings, QString* error)
{
    // A file put in the store's place since the start, that may not be parsed, is set aside
    // as at the start: the whole record is written anew beside it.
    const bool setAside = GuardSettingsStore();
    if (NoticeRefusedFiles() || setAside)
        emit NoticeAdded();
    QString path = PlatformStoreFile();
    QString reason;
    QByteArray base;
    SettingsFormat::ReadBytes(path, &base);
    bool saved = WriteStoreFile(path, base, settings, StoreRole::Platform, &reason);
    if (saved && UsesSharedSettings(settings)) {
        path = SharedSettingsPath(settings);
        saved = SaveSharedFile(settings, &reason);
    }
    if (saved) {
        m_settingsUnsaved = false;
        return true;
    }
    qWarning().noquote() << QStringLiteral("The settings could not be saved to %1: %2").arg(path, reason);
    if (error)
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
    // Told once; a save that succeeds again arms it anew.
    if (!m_settingsUnsaved) {
        m_settingsUnsaved = true;
        emit SettingsNotSaved(QDir::toNativeSeparators(path), reason);
    }
    return false;
}

bool CFile::SaveSharedFile(AppSettings& settings, QString* reason)
{
    // An unreachable share must not be recreated as a local folder of the same name.
    if (!QFileInfo(settings.filePathUA).isDir()) {
        *reason = tr("the shared settings folder %1 cannot be reached").arg(QDir::toNativeSeparators(settings.filePathUA));
        return false;
    }
    // The settings class merges into the file it writes and so parses it: it works on the
    // checked bytes of the file. A file the reader refuses is left as it is.
    const QString path = SharedSettingsPath(settings);
    // Machines that share the folder take turns, as the settings class had them do; a lock
    // that another holds is waited for a while, never for good.
    CFolderLock lock(path + QStringLiteral(".lock"));
    if (!lock.TryLock()) {
        *reason = lock.ErrorString();
        return false;
    }
    QByteArray checked;
    if (CFileKind::Of(path, SharedLinks) != CFileKind::Kind::Missing) {
        SettingsFormat::Values values;
        const QString problem = SettingsFormat::ReadFile(path, &values, nullptr, &checked, SharedLinks);
        if (!problem.isEmpty()) {
            RefuseSharedFile(path, problem);
            *reason = tr("it is refused (%1); the shared settings were not saved").arg(problem);
            return false;
        }
    }
    return WriteStoreFile(path, checked, settings, StoreRole::Shared, reason);
}

bool CFile::WriteStoreFile(const QString& path, const QByteArray& base, AppSettings& settings, StoreRole role,
                           QString* reason)
{
    // The platform store's folder is made on the first save, as the settings class would.
    if (role == StoreRole::Platform)
        QDir().mkpath(QFileInfo(path).absolutePath());
    return CFileWriter::WriteSettings(path, base, [&](QSettings& store) { Write(store, settings, role); }, reason, {},
                                      role == StoreRole::Shared ? SharedLinks : CFileKind::Links::Follow);
}

void CFile::ReadSettings(QSettings& store, AppSettings& settings)
{
    // What the store holds is read from its file.
    store.sync();
    ReadStoreFile(store.fileName(), settings, RoleOf(store));
}

void CFile::ReadStoreFile(const QString& path, AppSettings& settings, StoreRole role)
{
    const CFileKind::Links links = role == StoreRole::Shared ? SharedLinks : CFileKind::Links::Follow;
    SettingsFormat::Values values;
    QByteArray bytes;
    // A store without its file is an empty one: a first run.
    if (CFileKind::Of(path, links) != CFileKind::Kind::Missing) {
        const QString problem = SettingsFormat::ReadFile(path, &values, nullptr, &bytes, links);
        if (!problem.isEmpty())
            qWarning().noquote() << QStringLiteral("The settings store %1 is not read (%2).").arg(path, problem);
    }
    Read(SettingsFormat::Group(values, Group), settings, role, [&](AppSettings& s) {
        QString reason;
        if (!WriteStoreFile(path, bytes, s, role, &reason))
            qWarning().noquote() << QStringLiteral("The settings could not be saved to %1: %2").arg(path, reason);
    });
}

void CFile::WriteSettings(QSettings& store, AppSettings& settings)
{
    Write(store, settings, RoleOf(store));
}

void CFile::Read(const SettingsFormat::Values& values, AppSettings& s, StoreRole role,
                 const std::function<void(AppSettings&)>& rewrite)
{
    const bool shared = role == StoreRole::Shared;
    const KeyReader r(values, shared);

    const QString version = ToText(r.Value(QStringLiteral("appVersion")));
    if (version.isEmpty()) {
        // First run: nothing else is read. (An empty shared file never gets here.)
        if (!shared)
            s.appVersion.clear();
        return;
    }
    s.appVersion = version;
    const bool languagePresent = r.Has(QStringLiteral("language"));

    // The table's names as texts, made once: every reading looks all of them up.
    static const QStringList keyTexts = [] {
        QStringList texts;
        for (const KeyEntry& entry : Keys)
            texts.append(QLatin1String(entry.key));
        return texts;
    }();
    // The numbered keys' names are made in one text, reused.
    QString name;
    for (size_t k = 0; k < std::size(Keys); ++k) {
        const KeyEntry& entry = Keys[k];
        if ((entry.rules & ByCode) || (shared && (entry.rules & LocalOnly)))
            continue;
        const QString& key = keyTexts.at(qsizetype(k));
        if (entry.rules & Protected) {
            s.*std::get<QString AppSettings::*>(entry.member) = ReadProtected(r, key);
            continue;
        }
        if ((entry.rules & IfPresent) && !r.Has(key))
            continue;
        std::visit(
            [&](auto member) {
                if constexpr (TableReads<decltype(member)>)
                    r.Read(key, s.*member);
            },
            entry.member);
    }

    // Activation energy: 0 or less, unreadable or missing gives the standard value.
    {
        const QString key = QStringLiteral("mktActivationEvergy");
        if (r.Has(key)) {
            bool ok = false;
            const double e = ToReal(r.Value(key), &ok);
            s.mktActivationEvergy = (ok && std::isfinite(e) && e > 0) ? e : DefaultActivationEnergy;
        } else if (!shared) {
            s.mktActivationEvergy = DefaultActivationEnergy;
        }
    }
    // Start button delay: 0 to 12 seconds; anything else, or nothing, gives 12.
    {
        const QString key = QStringLiteral("startButtonDelay");
        if (r.Has(key)) {
            bool ok = false;
            const int delay = ToInt(r.Value(key), &ok);
            s.startButtonDelay = (ok && delay >= 0 && delay <= MaxStartButtonDelay) ? delay : DefaultStartButtonDelay;
        } else if (!shared) {
            s.startButtonDelay = DefaultStartButtonDelay;
        }
    }

    // Template page: its password and buttons are read only with a valid switch.
    {
        const QString key = QStringLiteral("modeTemplateEnable");
        bool readButtons = false;
        if (r.Has(key)) {
            const int mode = ToInt(r.Value(key));
            readButtons = mode == 0 || mode == 1;
            s.modeTemplateEnable = readButtons ? mode : 0;
        } else if (!shared) {
            s.modeTemplateEnable = 0;
        }
        if (readButtons) {
            if (!shared) {
                const QString pass = ReadProtected(r, KeyTemplatePass);
                // A password found in clear is replaced by its hash at once.
                s.templateButtonPass = pass.isEmpty() || PasswordHash::IsHash(pass) ? pass : PasswordHash::Make(pass);
            }
            if (s.templateButtons.size() != AppSettings::TemplateButtonCount)
                s.templateButtons.resize(AppSettings::TemplateButtonCount);
            for (int i = 0; i < AppSettings::TemplateButtonCount; ++i) {
                TemplateButtonEntry& b = s.templateButtons[i];
                r.Read(NumberedInto(name, "templateButtonEnable", i), b.enabled);
                r.Read(NumberedInto(name, "templateButtonText", i), b.text);
                r.Read(NumberedInto(name, "templateButtonPict", i), b.picture);
                r.Read(NumberedInto(name, "templateButtonFile", i), b.file);
            }
        }
    }

    if (!shared && s.modeUAEnable != 0 && s.modeUAEnable != 1)
        s.modeUAEnable = 0;
    {
        const QVariant legend = r.Value(QStringLiteral("plotLegendPosition"));
        if (legend.typeId() == QMetaType::QRectF || legend.typeId() == QMetaType::QRect) {
            s.plotLegendPosition = legend.toRectF();
            s.plotLegendPositionLive = s.plotLegendPosition;
        } else if (legend.isValid()) {
            qWarning() << "The stored legend position is not a rectangle; it is not used.";
        }
    }

    s.userMaintenance = 0;

    // Profiles. A damaged count cannot make the program read billions of empty profiles: it is
    // bounded by a number far beyond any list a user keeps.
    {
        const QString key = QStringLiteral("profilesCount");
        if (r.Has(key)) {
            s.profiles.clear();
            const qint64 count = qMin<qint64>(ToInt64(r.Value(key), nullptr), MaxProfiles);
            const KeyReader fresh(r, false); // a listed profile's missing key is empty
            const QList<bool> withKeys = ProfilesWithKeys(r, count);
            s.profiles.reserve(withKeys.size());
            for (qint64 i = 0; i < count; ++i) {
                ProfileEntry& p = s.profiles.emplaceBack();
                if (!withKeys.at(i))
                    continue;
                fresh.Read(NumberedInto(name, "profileName", int(i)), p.name);
                fresh.Read(NumberedInto(name, "profileID", int(i)), p.id);
                fresh.Read(NumberedInto(name, "profileColor", int(i)), p.color);
                fresh.Read(NumberedInto(name, "profileTemplateFile", int(i)), p.templateFile);
            }
        } else if (!shared) {
            s.profiles.clear();
        }
    }

    // Settings of version 1.04.79 numbered the languages differently: renumber once and
    // rewrite this store at once, which stores the current version with it.
    if (version == OldVersion) {
        if (languagePresent || !shared)
            s.language = Language::RemapOldCode(s.language);
        rewrite(s);
    }

    ApplyEndOfReadRules(s);
}

void CFile::Write(QSettings& store, AppSettings& s, StoreRole role)
{
    const bool shared = role == StoreRole::Shared;
    store.beginGroup(Group);
    s.appVersion = QLatin1String(PemtoSettingsVersion);
    // A password that reached the record in clear is hashed before anything is stored.
    if (!s.templateButtonPass.isEmpty() && !PasswordHash::IsHash(s.templateButtonPass))
        s.templateButtonPass = PasswordHash::Make(s.templateButtonPass);

    for (const KeyEntry& entry : Keys) {
        const QString key = QLatin1String(entry.key);
        if (entry.rules & Protected) {
            if (shared)
                store.remove(key);
            else
                WriteProtected(store, key, s.*std::get<QString AppSettings::*>(entry.member));
            continue;
        }
        std::visit([&](auto member) { Put(store, key, s, member); }, entry.member);
    }

    store.endGroup();
}
