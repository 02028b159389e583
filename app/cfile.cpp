/*
 * Reads and writes the settings record between two QSettings stores: the user's platform store
 * and, with user administration on, an INI file in a shared folder. LoadSettings reads the
 * platform store first, since it decides whether and where the shared file is read, then lays the
 * shared values over it; SaveSettings writes the two in the same order. Read and Write hold the
 * key list and must stay in step, with StoreRole choosing what each store may give or receive.
 * Credentials pass through CSecretStore instead, and values are converted, bounded or given
 * defaults while reading.
 */
#include "app/cfile.h"

#include "app/appsettings.h"
#include "app/language.h"
#include "app/passwordhash.h"
#include "platform/csecretstore.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include <cmath>

namespace {

// Organisation and Application select the platform store, and Group is the section the keys lie
// in. Changing one of them makes existing settings unreachable, and the next start looks like a
// first run.
const QString Organisation = QStringLiteral("Pemto");
const QString Application = QStringLiteral("PemtoManager");
const QString Group = QStringLiteral("Settings");
const QString SharedFileName = QStringLiteral(".settings.ini");
const QString OldVersion = QStringLiteral("1.04.79");
constexpr double DefaultActivationEnergy = 83.1447; // kJ/mol
constexpr int DefaultStartButtonDelay = 12;
constexpr int MaxStartButtonDelay = 12;

// Credentials kept by CSecretStore, never in a settings file.
const QString KeyFtpUser = QStringLiteral("calCertFtpUser");
// The name serves twice: as the entry in CSecretStore and as the key under which a clear copy may
// stand in a settings store. Renaming it loses the stored value.
const QString KeyFtpPass = QStringLiteral("calCertFtpPass");
const QString KeyTemplatePass = QStringLiteral("templateButtonPass");

// Values come back from an INI file as text (from a store just written in this process they
// may still carry their own type), so every conversion accepts both.
bool IsText(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

// The pieces of a list are joined with a comma and one space. QVariant's own conversion would give
// an empty string for a list of two or more pieces.
QString ToText(const QVariant& v)
{
    // An unquoted comma in a hand-edited file makes the INI reader return a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

qint64 ToInt64(const QVariant& v, bool* ok)
{
    bool converted = false;
    qint64 result = 0;
    if (IsText(v)) {
        const QString text = v.toString().trimmed();
        result = text.toLongLong(&converted);
        if (!converted) {
            // Numbers above the signed range are parsed as unsigned and keep their 64 bits:
            // 18446744073709551615 becomes -1.
            const quint64 u = text.toULongLong(&converted);
            result = static_cast<qint64>(u);
        }
    } else {
        result = v.toLongLong(&converted);
        if (!converted && v.typeId() == QMetaType::ULongLong)
            result = static_cast<qint64>(v.toULongLong(&converted));
    }
    if (ok)
        *ok = converted;
    return converted ? result : 0;
}

// Integers keep their low 32 bits, so a value written as unsigned reads back unchanged.
int ToInt(const QVariant& v, bool* ok = nullptr)
{
    // Going through quint32 drops the upper half: 4294901760 becomes -65536 and 4294967297 becomes
    // 1. ok reports only that the value could be parsed, not that it fitted, so a caller with a
    // range has to check it.
    return static_cast<int>(static_cast<quint32>(ToInt64(v, ok)));
}

quint32 ToUInt(const QVariant& v)
{
    return static_cast<quint32>(ToInt64(v, nullptr));
}

double ToReal(const QVariant& v, bool* ok = nullptr)
{
    bool converted = false;
    const double d = IsText(v) ? v.toString().trimmed().toDouble(&converted) : v.toDouble(&converted);
    if (ok)
        *ok = converted;
    return converted ? d : 0.0;
}

bool ToBool(const QVariant& v)
{
    // Text is examined here because QVariant takes a string other than an empty one, 0 or false as
    // true. Here a number is true unless it is 0, and another word, such as yes, fails the number
    // parsing and gives false.
    if (IsText(v)) {
        const QString text = v.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.isEmpty() || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        return ToInt64(v, nullptr) != 0;
    }
    return v.toBool();
}

// Colours are kept as 0xAARRGGBB and always come back opaque.
QColor ToColour(const QVariant& v)
{
    // The alpha byte is dropped: 0x80FF0000 comes back as opaque red. Unreadable text converts to
    // 0 and so gives black.
    const quint32 rgb = ToUInt(v);
    return QColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

quint32 FromColour(const QColor& c)
{
    // The fixed alpha puts the result above the signed 32-bit range: opaque blue is 0xFF0000FF, or
    // 4278190335. ToColour therefore reads it back through ToUInt.
    return static_cast<quint32>(c.rgb()); // alpha 255
}

// Reads keys of one group. On the platform store a missing ordinary key reads as the zero of its
// kind; on the shared file (overlay) it leaves the record's value as it is.
class KeyReader
{
public:
    // Keeps a reference to the store and resolves keys against the group open at the moment of the
    // call, so a reader must be used between beginGroup and endGroup and must not outlive the
    // store.
    KeyReader(QSettings& store, bool overlay)
        : m_store(store)
        , m_overlay(overlay)
    {
    }

    bool Has(const QString& key) const { return m_store.contains(key); }
    QVariant Value(const QString& key) const { return m_store.value(key); }
    bool Overlay() const { return m_overlay; }

    // A key that is present wins even when its value is empty, so an empty text in the shared file
    // clears the local one; only a missing key leaves it.
    void Text(const QString& key, QString& member) const
    {
        if (Has(key))
            member = ToText(Value(key));
        else if (!m_overlay)
            member.clear();
    }

    // The cast narrows to the member's type, so a quint8 member such as subFolder turns a stored
    // 300 into 44. A value that is present but unreadable gives 0 in either mode.
    template <typename T>
    void Int(const QString& key, T& member) const
    {
        if (Has(key))
            member = static_cast<T>(ToInt(Value(key)));
        else if (!m_overlay)
            member = 0;
    }

    void UInt(const QString& key, quint32& member) const
    {
        if (Has(key))
            member = ToUInt(Value(key));
        else if (!m_overlay)
            member = 0;
    }

    void Colour(const QString& key, QColor& member) const
    {
        if (Has(key))
            member = ToColour(Value(key));
        else if (!m_overlay)
            member = QColor(0, 0, 0);
    }

    void Bool(const QString& key, bool& member) const
    {
        if (Has(key))
            member = ToBool(Value(key));
        else if (!m_overlay)
            member = false;
    }

    void Real(const QString& key, double& member) const
    {
        if (Has(key))
            member = ToReal(Value(key));
        else if (!m_overlay)
            member = 0.0;
    }

    // Keys read only when present, whichever the store.
    template <typename T>
    void IntIfPresent(const QString& key, T& member) const
    {
        // No zero is set for a missing key, so on the platform store too the value the caller left
        // in the record acts as the default.
        if (Has(key))
            member = static_cast<T>(ToInt(Value(key)));
    }

    void BoolIfPresent(const QString& key, bool& member) const
    {
        if (Has(key))
            member = ToBool(Value(key));
    }

    void TextIfPresent(const QString& key, QString& member) const
    {
        if (Has(key))
            member = ToText(Value(key));
    }

private:
    QSettings& m_store;
    bool m_overlay;
};

QString Numbered(const char* key, int n)
{
    return QLatin1String(key) + QString::number(n);
}

// A credential found in clear in the platform store (written by hand or by an older version) is
// taken as it is; it leaves the store at the next save. Otherwise it comes from the secret store.
QString ReadProtected(const KeyReader& reader, const QString& key)
{
    if (reader.Has(key)) {
        const QString plain = ToText(reader.Value(key));
        if (!plain.isEmpty())
            return plain;
    }
    // The check comes before Load so that a credential that was never saved returns empty without
    // a warning. WriteProtected removes an entry rather than storing an empty one, so an empty
    // result from Load below means the entry could not be read.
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
        // Returning before the removal below keeps a clear copy in the store, if there is one, so
        // a failed Store does not lose the credential. A value equal to the one Load returns is
        // not stored again and goes straight to the removal.
        qWarning().noquote() << QStringLiteral("Credential \"%1\" could not be stored protected; it is not saved.").arg(key);
        return;
    }
    store.remove(key);
}

// Repairs combinations that the key-by-key reading lets through, and so runs last in Read. At
// least one of the bits 0x80, 0x40 and 0x20 of dataStatus must be set, or 0x80 is added: 0x03
// becomes 0x83 and 0x23 stays. With both legend parts off, the serial is switched on.
void ApplyEndOfReadRules(AppSettings& s)
{
    if ((s.dataStatus & 0xE0) == 0)
        s.dataStatus |= 0x80;
    if (!s.showLegendSerial && !s.showLegendDescription)
        s.showLegendSerial = true;
}

// Removes the keys of profiles numbered count and above, so that deleted profiles stay deleted.
void RemoveStaleProfileKeys(QSettings& store, int count)
{
    // The pattern is anchored at both ends and wants a number behind one of the four key names, so
    // profilesCount and the other settings are not touched.
    static const QRegularExpression pattern(QStringLiteral("^profile(?:Name|ID|Color|TemplateFile)(\\d+)$"));
    const QStringList keys = store.childKeys();
    for (const QString& key : keys) {
        const QRegularExpressionMatch match = pattern.match(key);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const qint64 index = match.captured(1).toLongLong(&ok);
        // With count 2, profileName1 stays and profileName2 goes; with count 0 every numbered
        // profile key goes. A number too long for 64 bits fails to convert, and its key is removed
        // as well.
        if (!ok || index >= count)
            store.remove(key);
    }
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

// Recognises the platform store by its absolute file name. A store at any other place, including a
// separate INI file, is treated as shared: missing keys keep the record's values, and credentials
// are neither read from it nor written to it.
CFile::StoreRole CFile::RoleOf(const QSettings& store)
{
    const QSettings platform(Organisation, Application);
    return QFileInfo(store.fileName()).absoluteFilePath() == QFileInfo(platform.fileName()).absoluteFilePath()
        ? StoreRole::Platform
        : StoreRole::Shared;
}

void CFile::LoadSettings(AppSettings& settings)
{
    {
        QSettings platform(Organisation, Application);
        if (platform.status() != QSettings::NoError)
            qWarning().noquote() << QStringLiteral("The settings store %1 could not be read in full.").arg(platform.fileName());
        Read(platform, settings, StoreRole::Platform);
    }
    // Without user administration the shared folder is not used, whatever is stored.
    if (settings.modeUAEnable == 0)
        settings.modeRemoteFilePathUA = 0;
    // The shared file comes second so that its values win over the local ones. Read does not take
    // the administration switches from it, so the file cannot change the decision that led to it.
    if (settings.modeRemoteFilePathUA != 0)
        ReadSharedFile(settings);
    // A missing key leaves the record's own number, which is 0 in a new record, so the floor is
    // applied after both reads: 0 and -5 become 3, and 1 stays.
    if (settings.UserAdminLogoutTime < 1)
        settings.UserAdminLogoutTime = 3;
}

// A shared file that is missing, unreadable or empty is not a first run: the local settings
// stay, with a warning.
void CFile::ReadSharedFile(AppSettings& settings)
{
    if (settings.filePathUA.isEmpty()) {
        qWarning() << "The shared settings folder is not set; the local settings are used.";
        return;
    }
    const QString path = SharedSettingsPath(settings);
    // QSettings reports no error for a file that does not exist and just looks empty, so existence
    // and readability are asked of the file system first.
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        qWarning().noquote() << QStringLiteral("The shared settings file %1 is missing or cannot be read; the local settings are used.").arg(path);
        return;
    }
    QSettings shared(path, QSettings::IniFormat);
    if (shared.status() != QSettings::NoError) {
        qWarning().noquote() << QStringLiteral("The shared settings file %1 cannot be read; the local settings are used.").arg(path);
        return;
    }
    if (shared.value(Group + QStringLiteral("/appVersion")).toString().isEmpty()) {
        qWarning().noquote() << QStringLiteral("The shared settings file %1 holds no settings; the local settings are used.").arg(path);
        return;
    }
    Read(shared, settings, StoreRole::Shared);
}

void CFile::SaveSettings(AppSettings& settings)
{
    {
        // The platform store is written first, so trouble with the share leaves the local copy
        // saved. Write may change the record (version, hashed password, number of buttons), which
        // is why the record is not const.
        QSettings platform(Organisation, Application);
        Write(platform, settings, StoreRole::Platform);
        platform.sync();
        if (platform.status() != QSettings::NoError)
            qWarning().noquote() << QStringLiteral("The settings could not be saved to %1.").arg(platform.fileName());
    }
    if (!UsesSharedSettings(settings))
        return;
    // An unreachable share must not be recreated as a local folder of the same name.
    if (!QFileInfo(settings.filePathUA).isDir()) {
        qWarning().noquote() << QStringLiteral("The shared settings folder %1 cannot be reached; the shared settings were not saved.").arg(settings.filePathUA);
        return;
    }
    QSettings shared(SharedSettingsPath(settings), QSettings::IniFormat);
    Write(shared, settings, StoreRole::Shared);
    shared.sync();
    if (shared.status() != QSettings::NoError)
        qWarning().noquote() << QStringLiteral("The shared settings could not be saved to %1.").arg(shared.fileName());
}

void CFile::ReadSettings(QSettings& store, AppSettings& settings)
{
    // The role comes from where the store lies, not from the caller. The further steps of
    // LoadSettings, such as the shared file and the floor of the logout time, do not take place
    // here.
    Read(store, settings, RoleOf(store));
}

void CFile::WriteSettings(QSettings& store, AppSettings& settings)
{
    Write(store, settings, RoleOf(store));
}

void CFile::Read(QSettings& store, AppSettings& s, StoreRole role)
{
    const bool shared = role == StoreRole::Shared;
    // The keys below are relative to this group. Each way out has to close it again, because the
    // store belongs to the caller and may be used afterwards.
    store.beginGroup(Group);
    const KeyReader r(store, shared);

    // Kept in a local variable because Write replaces s.appVersion, while the check for the old
    // language numbering near the end needs the version found in the store.
    const QString version = ToText(store.value(QStringLiteral("appVersion")));
    if (version.isEmpty()) {
        // First run: nothing else is read. (An empty shared file never gets here.)
        store.endGroup();
        if (!shared)
            s.appVersion.clear();
        return;
    }
    s.appVersion = version;

    r.Text(QStringLiteral("HomePath"), s.HomePath);
    // Noted separately, because after reading, a missing key cannot be told from a stored 0 or, on
    // the shared file, from the local language. The renumbering near the end depends on the
    // difference.
    const bool languagePresent = r.Has(QStringLiteral("language"));
    r.Int(QStringLiteral("language"), s.language);
    r.Bool(QStringLiteral("modeCelsius"), s.modeCelsius);
    r.Text(QStringLiteral("timeZone"), s.timeZone);
    r.Int(QStringLiteral("GMT"), s.GMT);
    r.Int(QStringLiteral("subFolder"), s.subFolder);
    r.Int(QStringLiteral("automtion"), s.automtion);
    r.Int(QStringLiteral("autoSetTab"), s.autoSetTab);
    r.Int(QStringLiteral("curveWidth"), s.curveWidth);
    r.Int(QStringLiteral("curveWidth2"), s.curveWidth2);
    r.Colour(QStringLiteral("curveColor"), s.curveColor);
    r.Colour(QStringLiteral("curveColor2"), s.curveColor2);
    r.Colour(QStringLiteral("alarmHHColor"), s.alarmHHColor);
    r.Colour(QStringLiteral("alarmHColor"), s.alarmHColor);
    r.Colour(QStringLiteral("alarmLColor"), s.alarmLColor);
    r.Colour(QStringLiteral("alarmLLColor"), s.alarmLLColor);
    r.Int(QStringLiteral("alarmWidthHH"), s.alarmWidthHH);
    r.Int(QStringLiteral("alarmWidthH"), s.alarmWidthH);
    r.Int(QStringLiteral("alarmWidthL"), s.alarmWidthL);
    r.Int(QStringLiteral("alarmWidthLL"), s.alarmWidthLL);
    r.Int(QStringLiteral("alarmStyle"), s.alarmStyle);
    r.Colour(QStringLiteral("backgroundColor"), s.backgroundColor);
    r.Bool(QStringLiteral("zoomFitToScreen"), s.zoomFitToScreen);
    r.Bool(QStringLiteral("showTitle"), s.showTitle);
    r.Bool(QStringLiteral("showStatistics"), s.showStatistics);
    r.Bool(QStringLiteral("showLegends"), s.showLegends);
    r.Bool(QStringLiteral("showStatisticsTable"), s.showStatisticsTable);
    r.Bool(QStringLiteral("showLegendSerial"), s.showLegendSerial);
    r.Bool(QStringLiteral("showLegendDescription"), s.showLegendDescription);
    r.Colour(QStringLiteral("textColor"), s.textColor);
    r.Int(QStringLiteral("textSize"), s.textSize);
    r.Colour(QStringLiteral("gridColor"), s.gridColor);
    r.Int(QStringLiteral("gridWidth"), s.gridWidth);
    r.Int(QStringLiteral("currentGraphTheme"), s.currentGraphTheme);
    r.Colour(QStringLiteral("curveLogPdfColor"), s.curveLogPdfColor);
    r.Colour(QStringLiteral("curveLog2PdfColor"), s.curveLog2PdfColor);
    r.Int(QStringLiteral("curveLogPdfWidth"), s.curveLogPdfWidth);
    r.Int(QStringLiteral("curveLog2PdfWidth"), s.curveLog2PdfWidth);
    r.Colour(QStringLiteral("logPdfAlarmColorHH"), s.logPdfAlarmColorHH);
    r.Colour(QStringLiteral("logPdfAlarmColorH"), s.logPdfAlarmColorH);
    r.Colour(QStringLiteral("logPdfAlarmColorL"), s.logPdfAlarmColorL);
    r.Colour(QStringLiteral("logPdfAlarmColorLL"), s.logPdfAlarmColorLL);
    r.Int(QStringLiteral("logPdfAlarmWidthHH"), s.logPdfAlarmWidthHH);
    r.Int(QStringLiteral("logPdfAlarmWidthH"), s.logPdfAlarmWidthH);
    r.Int(QStringLiteral("logPdfAlarmWidthL"), s.logPdfAlarmWidthL);
    r.Int(QStringLiteral("logPdfAlarmWidthLL"), s.logPdfAlarmWidthLL);
    r.Text(QStringLiteral("prodPath"), s.prodPath);
    r.Text(QStringLiteral("prodFirmwarePath"), s.prodFirmwarePath);
    r.Text(QStringLiteral("prodDeviceName"), s.prodDeviceName);
    r.UInt(QStringLiteral("prodStatus"), s.prodStatus);
    r.Text(QStringLiteral("prodDescriptionNumber"), s.prodDescriptionNumber);
    r.Text(QStringLiteral("prodVersion"), s.prodVersion);
    r.Text(QStringLiteral("prodNbRecMin"), s.prodNbRecMin);
    r.Text(QStringLiteral("prodBattMin"), s.prodBattMin);
    r.Text(QStringLiteral("prodNbReset"), s.prodNbReset);
    r.Text(QStringLiteral("prodTempMin"), s.prodTempMin);
    r.Text(QStringLiteral("prodTempMax"), s.prodTempMax);
    r.Text(QStringLiteral("prodHumMin"), s.prodHumMin);
    r.Text(QStringLiteral("prodHumMax"), s.prodHumMax);
    r.Text(QStringLiteral("prodTemplate"), s.prodTemplate);
    r.Text(QStringLiteral("prodDescription"), s.prodDescription);
    r.Int(QStringLiteral("pdfstatus"), s.pdfstatus);
    r.Int(QStringLiteral("dataStatus"), s.dataStatus);
    r.Int(QStringLiteral("csvSepIndex"), s.csvSepIndex);
    r.Int(QStringLiteral("csvDecIndex"), s.csvDecIndex);

    // Activation energy: 0 or less, unreadable or missing gives the standard value.
    {
        const QString key = QStringLiteral("mktActivationEvergy");
        if (r.Has(key)) {
            bool ok = false;
            const double e = ToReal(r.Value(key), &ok);
            // The finite test is needed because the text inf parses and is greater than 0. So 90.5
            // is kept, while 0, -5, inf and abc give 83.1447. This holds for the shared file too,
            // where only a missing key leaves the local value.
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
            // ok must be tested because unreadable text converts to 0, which is itself a valid
            // delay: abc gives 12, not 0. Likewise 13 and -1 give 12, and 5 stays 5.
            s.startButtonDelay = (ok && delay >= 0 && delay <= MaxStartButtonDelay) ? delay : DefaultStartButtonDelay;
        } else if (!shared) {
            s.startButtonDelay = DefaultStartButtonDelay;
        }
    }

    r.Text(QStringLiteral("CalHomePath"), s.CalHomePath);
    r.Text(QStringLiteral("calRepLoggerPath"), s.calRepLoggerPath);
    r.Text(QStringLiteral("calRepPdfPath"), s.calRepPdfPath);
    r.Text(QStringLiteral("calRepRefFile"), s.calRepRefFile);
    r.Text(QStringLiteral("calRepRefFileHum"), s.calRepRefFileHum);
    r.Real(QStringLiteral("calRepStability"), s.calRepStability);
    r.Int(QStringLiteral("calRepNbPoints"), s.calRepNbPoints);
    r.Real(QStringLiteral("calRepAccuracy"), s.calRepAccuracy);
    r.Real(QStringLiteral("calRepStabilityHum"), s.calRepStabilityHum);
    r.Real(QStringLiteral("calHumTmin"), s.calHumTmin);
    r.Real(QStringLiteral("calHumTmax"), s.calHumTmax);
    r.Int(QStringLiteral("calRepNbPointsHum"), s.calRepNbPointsHum);
    r.Real(QStringLiteral("calRepAccuracyHum"), s.calRepAccuracyHum);
    r.Bool(QStringLiteral("calRepAutoSync"), s.calRepAutoSync);
    r.Text(QStringLiteral("calMergePathTemp"), s.calMergePathTemp);
    r.Text(QStringLiteral("calMergePathHum"), s.calMergePathHum);
    r.Text(QStringLiteral("calMergePathFinal"), s.calMergePathFinal);
    r.Bool(QStringLiteral("flagSoundEnable"), s.flagSoundEnable);
    r.Text(QStringLiteral("calCertServerAddress"), s.calCertServerAddress);
    // Credentials are personal: they come from this user's protected store, never from the
    // shared file.
    if (!shared) {
        s.calCertFtpUser = ReadProtected(r, KeyFtpUser);
        s.calCertFtpPass = ReadProtected(r, KeyFtpPass);
    }
    r.BoolIfPresent(QStringLiteral("flagAutoUpgradeDisable"), s.flagAutoUpgradeDisable);
    r.BoolIfPresent(QStringLiteral("flagItalianTimeZone"), s.flagItalianTimeZone);

    // Template page: its password and buttons are read only with a valid switch.
    {
        const QString key = QStringLiteral("modeTemplateEnable");
        bool readButtons = false;
        if (r.Has(key)) {
            const int mode = ToInt(r.Value(key));
            // With 0 the buttons are still read, so their texts survive while the page is switched
            // off. A number other than 0 and 1, such as 5, sets the switch to 0 and leaves the
            // password and buttons in the record untouched.
            readButtons = mode == 0 || mode == 1;
            s.modeTemplateEnable = readButtons ? mode : 0;
        } else if (!shared) {
            s.modeTemplateEnable = 0;
        }
        if (readButtons) {
            if (!shared) {
                // Like the other credentials, the password is not taken from the shared file. The
                // hash goes into the record only and reaches the secret store with the next Write;
                // the IsHash test keeps a hash from being hashed again.
                const QString pass = ReadProtected(r, KeyTemplatePass);
                // A password found in clear is replaced by its hash at once.
                s.templateButtonPass = pass.isEmpty() || PasswordHash::IsHash(pass) ? pass : PasswordHash::Make(pass);
            }
            // The loop indexes the list directly, so it has to hold exactly the fixed number of
            // buttons. Resizing keeps existing entries, so fields missing from the shared file can
            // keep their local values.
            if (s.templateButtons.size() != AppSettings::TemplateButtonCount)
                s.templateButtons.resize(AppSettings::TemplateButtonCount);
            for (int i = 0; i < AppSettings::TemplateButtonCount; ++i) {
                TemplateButtonEntry& b = s.templateButtons[i];
                r.Int(Numbered("templateButtonEnable", i), b.enabled);
                r.Text(Numbered("templateButtonText", i), b.text);
                r.Text(Numbered("templateButtonPict", i), b.picture);
                r.Text(Numbered("templateButtonFile", i), b.file);
            }
        }
    }

    // Follows the same rule as KeyReader::Int and keeps the number as found, without limiting it
    // to 0 and 1. Of the members read through it, only modeUAEnable gets that check, right after
    // its call.
    const auto moduleSwitch = [&](const QString& key, int& member) {
        if (r.Has(key))
            member = ToInt(r.Value(key));
        else if (!shared)
            member = 0;
    };
    moduleSwitch(QStringLiteral("modeCalUpdateEnable"), s.modeCalUpdateEnable);
    moduleSwitch(QStringLiteral("modeCalDateUpdateEnable"), s.modeCalDateUpdateEnable);
    moduleSwitch(QStringLiteral("modeUserOffsetEnable"), s.modeUserOffsetEnable);
    // Access control is decided by this workstation's own store only: anyone who can write to
    // the shared folder could otherwise switch user administration off or move it.
    if (!shared) {
        moduleSwitch(QStringLiteral("modeUAEnable"), s.modeUAEnable);
        if (s.modeUAEnable != 0 && s.modeUAEnable != 1)
            s.modeUAEnable = 0;
        r.TextIfPresent(QStringLiteral("filePathUA"), s.filePathUA);
        r.IntIfPresent(QStringLiteral("modeRemoteFilePathUA"), s.modeRemoteFilePathUA);
    }
    r.IntIfPresent(QStringLiteral("modeWYNEnable"), s.modeWYNEnable);
    r.IntIfPresent(QStringLiteral("modeProfilesEnable"), s.modeProfilesEnable);
    {
        const QVariant legend = r.Value(QStringLiteral("plotLegendPosition"));
        if (legend.typeId() == QMetaType::QRectF || legend.typeId() == QMetaType::QRect) {
            // An integer rectangle is accepted and widened. The live position is set with it, so
            // the legend starts where it was stored. A missing key reaches neither branch and
            // leaves both members alone.
            s.plotLegendPosition = legend.toRectF();
            s.plotLegendPositionLive = s.plotLegendPosition;
        } else if (legend.isValid()) {
            qWarning() << "The stored legend position is not a rectangle; it is not used.";
        }
    }
    if (!shared)
        r.IntIfPresent(QStringLiteral("UserAdminLogoutTime"), s.UserAdminLogoutTime);
    r.Text(QStringLiteral("latestProdSerial1S"), s.latestProdSerial1S);
    r.Text(QStringLiteral("latestProdSerial1M"), s.latestProdSerial1M);
    r.Text(QStringLiteral("latestProdSerialLS"), s.latestProdSerialLS);
    r.Text(QStringLiteral("latestProdSerialLM"), s.latestProdSerialLM);
    r.Text(QStringLiteral("latestProdSerial2L"), s.latestProdSerial2L);
    r.Bool(QStringLiteral("flagCalAsFound"), s.flagCalAsFound);
    r.Int(QStringLiteral("apparenceConfFrame"), s.apparenceConfFrame);
    r.UInt(QStringLiteral("loggerStatus"), s.loggerStatus);

    // This member is neither read from a store nor written to one: it is 0 after each read that
    // finds settings, whatever the record held before.
    s.userMaintenance = 0;

    // Profiles. A count beyond the keys the store holds is a damaged value: it is bounded so
    // that it cannot make the program read billions of empty profiles.
    {
        const QString key = QStringLiteral("profilesCount");
        if (r.Has(key)) {
            // A stored count replaces the whole list, so shared profiles are not merged with local
            // ones. Without a count, the shared file leaves the local list as it is.
            s.profiles.clear();
            // Read at 64 bits, since the low 32 bits of a damaged count could look plausible. With
            // 150 keys in the group, a count of 5000000000 becomes 150 and 3 stays 3; a negative
            // or unreadable count gives no profiles.
            const qint64 count = qMin<qint64>(ToInt64(r.Value(key), nullptr), store.childKeys().size());
            for (qint64 i = 0; i < count; ++i) {
                const KeyReader fresh(store, false); // a listed profile's missing key is empty
                ProfileEntry p;
                fresh.Text(Numbered("profileName", int(i)), p.name);
                fresh.Text(Numbered("profileID", int(i)), p.id);
                fresh.Colour(Numbered("profileColor", int(i)), p.color);
                fresh.Text(Numbered("profileTemplateFile", int(i)), p.templateFile);
                s.profiles.append(p);
            }
        } else if (!shared) {
            s.profiles.clear();
        }
    }
    // Closed before the possible Write below, which opens the group itself; with the group still
    // open, the keys would land under Settings/Settings.
    store.endGroup();

    // Settings of version 1.04.79 numbered the languages differently: renumber once and
    // rewrite this store at once, which stores the current version with it.
    if (version == OldVersion) {
        // A shared file without a language key leaves the language taken from the local settings,
        // which already has the current numbering, and remapping it would change it wrongly. On
        // the platform store a missing key was read as 0 and is mapped like a stored 0.
        if (languagePresent || !shared)
            s.language = Language::RemapOldCode(s.language);
        // Stores the whole record, not just the language, so keys that the shared file lacked are
        // filled with the local values. The new version number keeps the renumbering from running
        // again at the next read.
        Write(store, s, role);
        store.sync();
    }

    // Comes after the rewrite above, so these corrections are in the record only until the next
    // Write, and are made again if the store is read before that.
    ApplyEndOfReadRules(s);
}

void CFile::Write(QSettings& store, AppSettings& s, StoreRole role)
{
    const bool shared = role == StoreRole::Shared;
    store.beginGroup(Group);
    // The stamp goes into the record as well as the store. Read takes a store with an empty
    // version for a first run and would ignore everything written below.
    s.appVersion = QLatin1String(PemtoSettingsVersion);

    store.setValue(QStringLiteral("appVersion"), s.appVersion);
    store.setValue(QStringLiteral("HomePath"), s.HomePath);
    store.setValue(QStringLiteral("language"), s.language);
    store.setValue(QStringLiteral("modeCelsius"), s.modeCelsius);
    store.setValue(QStringLiteral("timeZone"), s.timeZone);
    store.setValue(QStringLiteral("GMT"), s.GMT);
    store.setValue(QStringLiteral("subFolder"), int(s.subFolder));
    store.setValue(QStringLiteral("automtion"), int(s.automtion));
    store.setValue(QStringLiteral("autoSetTab"), s.autoSetTab);
    store.setValue(QStringLiteral("curveWidth"), s.curveWidth);
    store.setValue(QStringLiteral("curveWidth2"), s.curveWidth2);
    store.setValue(QStringLiteral("curveColor"), FromColour(s.curveColor));
    store.setValue(QStringLiteral("curveColor2"), FromColour(s.curveColor2));
    store.setValue(QStringLiteral("alarmHHColor"), FromColour(s.alarmHHColor));
    store.setValue(QStringLiteral("alarmHColor"), FromColour(s.alarmHColor));
    store.setValue(QStringLiteral("alarmLColor"), FromColour(s.alarmLColor));
    store.setValue(QStringLiteral("alarmLLColor"), FromColour(s.alarmLLColor));
    store.setValue(QStringLiteral("alarmWidthHH"), s.alarmWidthHH);
    store.setValue(QStringLiteral("alarmWidthH"), s.alarmWidthH);
    store.setValue(QStringLiteral("alarmWidthL"), s.alarmWidthL);
    store.setValue(QStringLiteral("alarmWidthLL"), s.alarmWidthLL);
    store.setValue(QStringLiteral("alarmStyle"), s.alarmStyle);
    store.setValue(QStringLiteral("backgroundColor"), FromColour(s.backgroundColor));
    store.setValue(QStringLiteral("zoomFitToScreen"), s.zoomFitToScreen);
    store.setValue(QStringLiteral("showTitle"), s.showTitle);
    store.setValue(QStringLiteral("showStatistics"), s.showStatistics);
    store.setValue(QStringLiteral("showLegends"), s.showLegends);
    store.setValue(QStringLiteral("showStatisticsTable"), s.showStatisticsTable);
    store.setValue(QStringLiteral("showLegendSerial"), s.showLegendSerial);
    store.setValue(QStringLiteral("showLegendDescription"), s.showLegendDescription);
    store.setValue(QStringLiteral("textColor"), FromColour(s.textColor));
    store.setValue(QStringLiteral("textSize"), s.textSize);
    store.setValue(QStringLiteral("gridColor"), FromColour(s.gridColor));
    store.setValue(QStringLiteral("gridWidth"), s.gridWidth);
    store.setValue(QStringLiteral("currentGraphTheme"), s.currentGraphTheme);
    store.setValue(QStringLiteral("curveLogPdfColor"), FromColour(s.curveLogPdfColor));
    store.setValue(QStringLiteral("curveLog2PdfColor"), FromColour(s.curveLog2PdfColor));
    store.setValue(QStringLiteral("curveLogPdfWidth"), s.curveLogPdfWidth);
    store.setValue(QStringLiteral("curveLog2PdfWidth"), s.curveLog2PdfWidth);
    store.setValue(QStringLiteral("logPdfAlarmColorHH"), FromColour(s.logPdfAlarmColorHH));
    store.setValue(QStringLiteral("logPdfAlarmColorH"), FromColour(s.logPdfAlarmColorH));
    store.setValue(QStringLiteral("logPdfAlarmColorL"), FromColour(s.logPdfAlarmColorL));
    store.setValue(QStringLiteral("logPdfAlarmColorLL"), FromColour(s.logPdfAlarmColorLL));
    store.setValue(QStringLiteral("logPdfAlarmWidthHH"), s.logPdfAlarmWidthHH);
    store.setValue(QStringLiteral("logPdfAlarmWidthH"), s.logPdfAlarmWidthH);
    store.setValue(QStringLiteral("logPdfAlarmWidthL"), s.logPdfAlarmWidthL);
    store.setValue(QStringLiteral("logPdfAlarmWidthLL"), s.logPdfAlarmWidthLL);
    store.setValue(QStringLiteral("prodPath"), s.prodPath);
    store.setValue(QStringLiteral("prodFirmwarePath"), s.prodFirmwarePath);
    store.setValue(QStringLiteral("prodDeviceName"), s.prodDeviceName);
    store.setValue(QStringLiteral("prodStatus"), s.prodStatus);
    store.setValue(QStringLiteral("prodDescriptionNumber"), s.prodDescriptionNumber);
    store.setValue(QStringLiteral("prodVersion"), s.prodVersion);
    store.setValue(QStringLiteral("prodNbRecMin"), s.prodNbRecMin);
    store.setValue(QStringLiteral("prodBattMin"), s.prodBattMin);
    store.setValue(QStringLiteral("prodNbReset"), s.prodNbReset);
    store.setValue(QStringLiteral("prodTempMin"), s.prodTempMin);
    store.setValue(QStringLiteral("prodTempMax"), s.prodTempMax);
    store.setValue(QStringLiteral("prodHumMin"), s.prodHumMin);
    store.setValue(QStringLiteral("prodHumMax"), s.prodHumMax);
    store.setValue(QStringLiteral("prodTemplate"), s.prodTemplate);
    store.setValue(QStringLiteral("prodDescription"), s.prodDescription);
    store.setValue(QStringLiteral("pdfstatus"), int(s.pdfstatus));
    store.setValue(QStringLiteral("dataStatus"), int(s.dataStatus));
    store.setValue(QStringLiteral("csvSepIndex"), s.csvSepIndex);
    store.setValue(QStringLiteral("csvDecIndex"), s.csvDecIndex);
    // The energy and the delay below are written unchecked, and Read applies the limits: an energy
    // still at its initial 0 comes back as 83.1447.
    store.setValue(QStringLiteral("mktActivationEvergy"), s.mktActivationEvergy);
    store.setValue(QStringLiteral("startButtonDelay"), s.startButtonDelay);
    store.setValue(QStringLiteral("CalHomePath"), s.CalHomePath);
    store.setValue(QStringLiteral("calRepLoggerPath"), s.calRepLoggerPath);
    store.setValue(QStringLiteral("calRepPdfPath"), s.calRepPdfPath);
    store.setValue(QStringLiteral("calRepRefFile"), s.calRepRefFile);
    store.setValue(QStringLiteral("calRepRefFileHum"), s.calRepRefFileHum);
    store.setValue(QStringLiteral("calRepStability"), s.calRepStability);
    store.setValue(QStringLiteral("calRepNbPoints"), s.calRepNbPoints);
    store.setValue(QStringLiteral("calRepAccuracy"), s.calRepAccuracy);
    store.setValue(QStringLiteral("calRepStabilityHum"), s.calRepStabilityHum);
    store.setValue(QStringLiteral("calHumTmin"), s.calHumTmin);
    store.setValue(QStringLiteral("calHumTmax"), s.calHumTmax);
    store.setValue(QStringLiteral("calRepNbPointsHum"), s.calRepNbPointsHum);
    store.setValue(QStringLiteral("calRepAccuracyHum"), s.calRepAccuracyHum);
    store.setValue(QStringLiteral("calRepAutoSync"), s.calRepAutoSync);
    store.setValue(QStringLiteral("calMergePathTemp"), s.calMergePathTemp);
    store.setValue(QStringLiteral("calMergePathHum"), s.calMergePathHum);
    store.setValue(QStringLiteral("calMergePathFinal"), s.calMergePathFinal);
    store.setValue(QStringLiteral("flagSoundEnable"), s.flagSoundEnable);
    store.setValue(QStringLiteral("calCertServerAddress"), s.calCertServerAddress);
    // A password that reached the record in clear is hashed before anything is stored.
    if (!s.templateButtonPass.isEmpty() && !PasswordHash::IsHash(s.templateButtonPass))
        s.templateButtonPass = PasswordHash::Make(s.templateButtonPass);
    // Removing the keys, rather than just not writing them, also takes out credentials that
    // already stand in the shared file. For the platform store they go to CSecretStore instead.
    if (shared) {
        store.remove(KeyFtpUser);
        store.remove(KeyFtpPass);
    } else {
        WriteProtected(store, KeyFtpUser, s.calCertFtpUser);
        WriteProtected(store, KeyFtpPass, s.calCertFtpPass);
    }
    store.setValue(QStringLiteral("flagAutoUpgradeDisable"), s.flagAutoUpgradeDisable);
    store.setValue(QStringLiteral("flagItalianTimeZone"), s.flagItalianTimeZone);
    store.setValue(QStringLiteral("modeTemplateEnable"), s.modeTemplateEnable);
    if (shared)
        store.remove(KeyTemplatePass);
    else
        WriteProtected(store, KeyTemplatePass, s.templateButtonPass);

    // While the page is off, the button keys are left as they stand in the store, so Read can
    // still restore the texts.
    if (s.modeTemplateEnable != 0) {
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

    store.setValue(QStringLiteral("modeCalUpdateEnable"), s.modeCalUpdateEnable);
    store.setValue(QStringLiteral("modeCalDateUpdateEnable"), s.modeCalDateUpdateEnable);
    store.setValue(QStringLiteral("modeUserOffsetEnable"), s.modeUserOffsetEnable);
    // Both stores receive this key and the two after it, but Read takes the three from the
    // platform store only, so the copies in the shared file have no effect on a workstation. The
    // same holds for UserAdminLogoutTime.
    store.setValue(QStringLiteral("modeUAEnable"), s.modeUAEnable);
    store.setValue(QStringLiteral("filePathUA"), s.filePathUA);
    store.setValue(QStringLiteral("modeRemoteFilePathUA"), s.modeRemoteFilePathUA);
    store.setValue(QStringLiteral("modeWYNEnable"), s.modeWYNEnable);
    store.setValue(QStringLiteral("modeProfilesEnable"), s.modeProfilesEnable);
    // The live position is not written, so a moved legend keeps its new place across a restart
    // only if plotLegendPositionLive was copied into this member before saving.
    store.setValue(QStringLiteral("plotLegendPosition"), s.plotLegendPosition);
    store.setValue(QStringLiteral("UserAdminLogoutTime"), s.UserAdminLogoutTime);
    store.setValue(QStringLiteral("latestProdSerial1S"), s.latestProdSerial1S);
    store.setValue(QStringLiteral("latestProdSerial1M"), s.latestProdSerial1M);
    store.setValue(QStringLiteral("latestProdSerialLS"), s.latestProdSerialLS);
    store.setValue(QStringLiteral("latestProdSerialLM"), s.latestProdSerialLM);
    store.setValue(QStringLiteral("latestProdSerial2L"), s.latestProdSerial2L);
    store.setValue(QStringLiteral("flagCalAsFound"), s.flagCalAsFound);
    store.setValue(QStringLiteral("apparenceConfFrame"), s.apparenceConfFrame);
    store.setValue(QStringLiteral("loggerStatus"), s.loggerStatus);

    // Profiles: the count is written while there are profiles, and set to 0 once the last one
    // is removed from a store that had some; keys of removed profiles are deleted.
    const int profileCount = int(s.profiles.size());
    // The explicit 0 matters when reading back: on the shared file a missing count keeps the local
    // profiles, while 0 empties the list.
    if (profileCount > 0)
        store.setValue(QStringLiteral("profilesCount"), qint64(profileCount));
    else if (store.contains(QStringLiteral("profilesCount")))
        store.setValue(QStringLiteral("profilesCount"), qint64(0));
    // Profiles are numbered from 0 by their place in the list. Deleting the first of three moves
    // the others down to 0 and 1 and leaves the keys of number 2 for the clean-up below.
    for (int i = 0; i < profileCount; ++i) {
        const ProfileEntry& p = s.profiles.at(i);
        store.setValue(Numbered("profileName", i), p.name);
        store.setValue(Numbered("profileID", i), p.id);
        store.setValue(Numbered("profileColor", i), FromColour(p.color));
        store.setValue(Numbered("profileTemplateFile", i), p.templateFile);
    }
    RemoveStaleProfileKeys(store, profileCount);

    store.endGroup();
}
