// CFile: reading and writing calibration files.

#include "app/settings/cfile.h"

#include "app/settings/appsettings.h"
#include "app/cclock.h"
#include "app/cfilenamesanitizer.h"
#include "app/settings/settingsfilecheck.h"
#include "app/settings/settingsvalue.h"
#include "platform/cfilewriter.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace SettingsValue;

namespace {

const QString SettingsGroup = QStringLiteral("Settings");
const QString TableGroup = QStringLiteral("calTable");
const QString DateFormat = QStringLiteral("MM/dd/yyyy");
const QString TimeStampFormat = QStringLiteral("_yyyyMMdd_hhmmss");

// Files carry points 0 to 6 only; the rest of each array never meets a file.
constexpr int FilePoints = 7;

template <typename Set>
struct ArrayKey
{
    const char* base;
    double (Set::*array)[Set::Size];
};

// The arrays of a channel in the order they are written; a key is base + channel + index.
const ArrayKey<CalPointSet> PointArrays[] = {
    { "calRef", &CalPointSet::ref },     { "calLogg", &CalPointSet::logg },
    { "calCoeff", &CalPointSet::coeff }, { "calAdj", &CalPointSet::adj },
    { "calNewErr", &CalPointSet::newErr }, { "calNewVal", &CalPointSet::newVal },
};
// Humidity has no numbered coefficients, only C0 and C1.
const ArrayKey<CalHumSet> HumArrays[] = {
    { "calRef", &CalHumSet::ref },       { "calLogg", &CalHumSet::logg },
    { "calAdj", &CalHumSet::adj },       { "calNewErr", &CalHumSet::newErr },
    { "calNewVal", &CalHumSet::newVal },
};
const QString HumChannel = QStringLiteral("Hum");
const QString AmbientChannel = QStringLiteral("Ambient");
const QString HumC0 = QStringLiteral("calCoeffHumC0");
const QString HumC1 = QStringLiteral("calCoeffHumC1");

QString Key(const char* base, const QString& channel, int index)
{
    return QLatin1String(base) + channel + QString::number(index);
}

// The keys of a calibration file, taken in one pass. A file that cannot be read gives no keys,
// so every value reads as missing: 0, an empty text, an invalid date.
class CalibrationKeys
{
public:
    explicit CalibrationKeys(const QString& path)
    {
        const QFileInfo info(path);
        if (path.isEmpty() || !info.isFile() || !info.isReadable())
            return;
        // A calibration file may come from the server or another machine: it is checked before
        // the settings class parses it (a copy of the bytes checked), and refused whole.
        QTemporaryFile copy;
        const QString problem = SettingsFileCheck::CheckedCopy(path, copy);
        if (!problem.isEmpty()) {
            qWarning().noquote() << QStringLiteral("The calibration file %1 is refused (%2); it is read as a file without keys.").arg(path, problem);
            return;
        }
        const QSettings ini(copy.fileName(), QSettings::IniFormat);
        const QStringList keys = ini.allKeys();
        for (const QString& key : keys)
            m_values.insert(key, ini.value(key));
    }

    QString Text(const QString& key) const { return ToText(Value(SettingsGroup, key)); }
    QDate Date(const QString& key) const { return QDate::fromString(Text(key).trimmed(), DateFormat); }
    int Count(const QString& group, const QString& key) const { return ToInt(Value(group, key)); }

    // A calibration file may be a server reply and its coefficients go into a logger: anything
    // that is not a finite number reads as 0.
    double Number(const QString& group, const QString& key) const
    {
        bool ok = false;
        const double d = ToReal(Value(group, key), &ok);
        return ok && std::isfinite(d) ? d : 0.0;
    }
    double Number(const QString& key) const { return Number(SettingsGroup, key); }

    template <typename Set, size_t N>
    void ReadArrays(const ArrayKey<Set> (&arrays)[N], const QString& channel, Set& set) const
    {
        for (const ArrayKey<Set>& a : arrays)
            for (int i = 0; i < FilePoints; ++i)
                (set.*a.array)[i] = Number(Key(a.base, channel, i));
    }

    // A second channel: its count always, its points and the humidity coefficients C0 and C1 only
    // with a count that is not 0; without points the earlier values stay.
    template <typename Set, size_t N>
    void ReadChannel(const QString& countKey, const ArrayKey<Set> (&arrays)[N], const QString& channel, Set& set,
                     double (&humCoeff)[2]) const
    {
        set.nbPoint = Count(SettingsGroup, countKey);
        if (set.nbPoint == 0)
            return;
        ReadArrays(arrays, channel, set);
        humCoeff[0] = Number(HumC0);
        humCoeff[1] = Number(HumC1);
    }

    // Both readers end with the RTD table; its count is kept as read, at most 32 entries follow.
    void ReadTable(CalTable& table) const
    {
        table.nbPoint = Count(TableGroup, QStringLiteral("calNbPoint"));
        for (int i = 0; i < table.nbPoint && i < CalTable::Size; ++i) {
            table.ref[i] = Number(TableGroup, Key("calRef", QString(), i));
            table.logg[i] = Number(TableGroup, Key("calLogg", QString(), i));
        }
    }

    // Identifier, dates and the temperature count, which both readers take alike.
    void ReadHead(CalibrationData& c) const
    {
        c.sensorId = Text(QStringLiteral("sensorId"));
        c.calDate = Date(QStringLiteral("calDate"));
        c.calDue = Date(QStringLiteral("calDue"));
        c.temperature.nbPoint = Count(SettingsGroup, QStringLiteral("calNbPoint"));
    }

private:
    QVariant Value(const QString& group, const QString& key) const
    {
        return m_values.value(group + QLatin1Char('/') + key);
    }

    QHash<QString, QVariant> m_values;
};

template <typename Set, size_t N>
void WriteArrays(QSettings& ini, const ArrayKey<Set> (&arrays)[N], const QString& channel, const Set& set)
{
    for (const ArrayKey<Set>& a : arrays)
        for (int i = 0; i < FilePoints; ++i)
            ini.setValue(Key(a.base, channel, i), (set.*a.array)[i]);
}

} // namespace

void CFile::ReadCalibrationFile(const QString& path, AppSettings& settings)
{
    CalibrationData& c = settings.calibrationData;
    const CalibrationKeys file(path);
    file.ReadHead(c);
    file.ReadArrays(PointArrays, QString(), c.temperature);

    file.ReadChannel(QStringLiteral("calNbPointHum"), HumArrays, HumChannel, c.humidity, c.humidity.coeff);
    file.ReadTable(c.calTable);
}

void CFile::ReadCalibrationFileAmbient(const QString& path, AppSettings& settings)
{
    CalibrationData& c = settings.calibrationData;
    const CalibrationKeys file(path);
    file.ReadHead(c);
    file.ReadArrays(PointArrays, QString(), c.temperatureHT);

    file.ReadChannel(QStringLiteral("calNbPointAmbient"), PointArrays, AmbientChannel, c.ambient, c.humidity.coeff);

    // The main channel of a high-temperature logger shows the same points; counts stay apart.
    for (const ArrayKey<CalPointSet>& a : PointArrays)
        std::copy(std::begin(c.temperatureHT.*a.array), std::end(c.temperatureHT.*a.array), std::begin(c.temperature.*a.array));

    c.calTable.nbPoint = 0;
    file.ReadTable(c.calTable);
}

QString CFile::CalibrationFilePath(const AppSettings& settings, bool withTimeStamp)
{
    QString name = settings.calibrationData.sensorId;
    if (withTimeStamp)
        name += CClock::Now().toString(TimeStampFormat);
    return settings.CalHomePath + QLatin1Char('/') + name + QStringLiteral(".ini");
}

bool CFile::SaveCalibrationFile(const AppSettings& settings, bool withTimeStamp, QString* writtenPath,
                                QString* error)
{
    const CalibrationData& c = settings.calibrationData;
    // The identifier comes from a file, the server or the user; it names the file, so it must
    // stay one plain name inside the calibration folder.
    if (!CFileNameSanitizer::IsSafeIdentifier(c.sensorId)) {
        qWarning().noquote() << QStringLiteral("Calibration file not saved: the sensor identifier \"%1\" is not a valid file name.").arg(c.sensorId);
        return false;
    }
    // A folder that has gone (an unplugged share) is not recreated as a local one.
    if (settings.CalHomePath.isEmpty() || !QFileInfo(settings.CalHomePath).isDir()) {
        qWarning().noquote() << QStringLiteral("Calibration file not saved: the calibration folder \"%1\" does not exist.").arg(settings.CalHomePath);
        return false;
    }
    const QString path = CalibrationFilePath(settings, withTimeStamp);
    if (writtenPath)
        *writtenPath = path;

    // The store merges into an existing file (keys not written here stay) and replaces the file
    // only once the new one is complete.
    QByteArray existing;
    QFile file(path);
    if (file.exists()) {
        if (file.open(QIODevice::ReadOnly))
            existing = file.readAll();
        if (!file.isOpen() || file.error() != QFileDevice::NoError) {
            if (error)
                *error = file.errorString();
            qWarning().noquote() << QStringLiteral("The calibration file %1 could not be read: %2").arg(path, file.errorString());
            return false;
        }
        file.close();
    }
    QString reason;
    const bool written = CFileWriter::WriteSettings(path, existing, [&](QSettings& ini) {
        ini.beginGroup(SettingsGroup);
        ini.setValue(QStringLiteral("appVersion"), settings.appVersion);
        ini.setValue(QStringLiteral("sensorId"), c.sensorId);
        ini.setValue(QStringLiteral("calDate"), c.calDate.toString(DateFormat));
        ini.setValue(QStringLiteral("calDue"), c.calDue.toString(DateFormat));
        ini.setValue(QStringLiteral("calNbPoint"), c.temperature.nbPoint);
        WriteArrays(ini, PointArrays, QString(), c.temperature);
        ini.setValue(QStringLiteral("calNbPointHum"), c.humidity.nbPoint);
        if (c.humidity.nbPoint != 0) {
            WriteArrays(ini, HumArrays, HumChannel, c.humidity);
            ini.setValue(HumC0, c.humidity.coeff[0]);
            ini.setValue(HumC1, c.humidity.coeff[1]);
        }
        ini.endGroup();
    }, &reason);
    if (!written) {
        if (error)
            *error = reason;
        qWarning().noquote() << QStringLiteral("The calibration file %1 could not be written: %2").arg(path, reason);
        return false;
    }
    return true;
}
