#include "calibration/calibrationfile.h"

#include "base/parsereach.h"
#include "settings/settingsvalue.h"
#include "calibration/calibrationexchange.h"
#include "loggers/headers/rawconfigblock.h"
#include "platform/settingsformat.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace CalibrationFile {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CalibrationFile)
};

const QString SettingsGroup = QStringLiteral("Settings");
const QString TableGroup = QStringLiteral("calTable");
const QString DateFormat = QStringLiteral("MM/dd/yyyy");

// Files carry points 0 to 6 only; the rest of each array never meets a file. A point count is
// at most that many.
constexpr int FilePoints = 7;
// The RTD table's count is kept as read (32 entries follow at most); the header holds it in 16
// bits.
constexpr int TableCountMax = 65535;

template <typename Set>
struct ArrayKey
{
    const char* base;
    double (Set::*array)[Set::Size];
};

// The arrays of a channel in the order they are read; a key is base + channel + index.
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

QString Key(const char* base, const QString& channel, int index)
{
    return QLatin1String(base) + channel + QString::number(index);
}

// The same into a text kept for it: a file is read by some two hundred look-ups.
const QString& KeyInto(QString& key, const char* base, const QString& channel, int index)
{
    key.resize(0);
    key += QLatin1String(base);
    key += channel;
    if (index >= 0 && index < 10)
        key += QChar(u'0' + index);
    else
        key += QString::number(index);
    return key;
}

// The text of a value as the file spells it: an unquoted comma makes the INI reader split it.
QString Spelled(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// The values of one file and the first thing in it that cannot be read. With whole set, the
// keys a caller marks as required must be there too.
class Source
{
public:
    Source(const SettingsFormat::Values& values, bool whole) : m_values(values), m_whole(whole) {}

    bool Failed() const { return !m_error.isEmpty(); }
    QString Error() const { return m_error; }
    void Fail(const QString& error)
    {
        if (m_error.isEmpty())
            m_error = error;
    }

    bool Has(const QString& group, const QString& key) const { return m_values.contains(QString(group + u'/' + key)); }

    // A number the reader takes: missing reads as 0 (an error when it is required of a whole
    // file); present, it must be a finite number.
    double Number(const QString& group, const QString& key, bool required = false)
    {
        const QVariant value = Value(group, key, required);
        if (!value.isValid())
            return 0.0;
        bool ok = false;
        const double d = SettingsValue::ToReal(value, &ok);
        if (!ok || !std::isfinite(d) || value.typeId() == QMetaType::QStringList) {
            Fail(Texts::tr("%1 = \"%2\" is not a number").arg(key, Spelled(value)));
            return 0.0;
        }
        // A logger keeps its calibration numbers as single floats: a number beyond their range
        // would reach it as infinity, one below their smallest as 0 or a denormal.
        if (!std::isfinite(float(d))) {
            Fail(Texts::tr("%1 = \"%2\" is too large for the logger").arg(key, Spelled(value)));
            return 0.0;
        }
        if (d != 0.0 && std::fabs(d) < double(std::numeric_limits<float>::min())) {
            Fail(Texts::tr("%1 = \"%2\" is too small for the logger: it would be stored as 0")
                     .arg(key, Spelled(value)));
            return 0.0;
        }
        return d;
    }
    double Number(const QString& key, bool required = false) { return Number(SettingsGroup, key, required); }

    // A whole number from lowest to highest, as far as the logger can use it.
    int Count(const QString& group, const QString& key, bool required, int lowest, int highest)
    {
        const QVariant value = Value(group, key, required);
        if (!value.isValid())
            return 0;
        bool ok = false;
        const qint64 n = SettingsValue::ToInt64(value, &ok);
        if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max()
            || value.typeId() == QMetaType::QStringList) {
            Fail(Texts::tr("%1 = \"%2\" is not a whole number").arg(key, Spelled(value)));
            return 0;
        }
        if (n < lowest || n > highest) {
            Fail(Texts::tr("%1 = %2 is outside %3 to %4").arg(key).arg(n).arg(lowest).arg(highest));
            return 0;
        }
        return int(n);
    }

    QString Text(const QString& key, bool required = false)
    {
        const QVariant value = Value(SettingsGroup, key, required);
        return value.isValid() ? SettingsValue::ToText(value) : QString();
    }

    // An empty text is a date not set; any other text must be a real date.
    QDate Date(const QString& key)
    {
        const QString text = Text(key).trimmed();
        if (text.isEmpty())
            return {};
        const QDate date = QDate::fromString(text, DateFormat);
        if (!date.isValid())
            Fail(Texts::tr("%1 = \"%2\" is not a date (MM/dd/yyyy)").arg(key, text));
        // What the server sends goes into a logger, whose header holds no other years: such a
        // date would be stored as none.
        else if (m_whole && !ShortDateHolds(date))
            Fail(CalibrationExchange::NotHeldText(key, text));
        return date;
    }

    // The six (or five) arrays of a channel, points 0 to 6; with a whole file the points the
    // count announces must be there.
    template <typename Set, size_t N>
    void Arrays(const ArrayKey<Set> (&arrays)[N], const QString& channel, Set& set, int announced)
    {
        const int required = m_whole ? std::clamp(announced, 0, FilePoints) : 0;
        for (const ArrayKey<Set>& a : arrays)
            for (int i = 0; i < FilePoints; ++i)
                (set.*a.array)[i] = Number(KeyInto(m_name, a.base, channel, i), i < required);
    }

    // A second channel: its count always (a whole file must give it), its points and the
    // humidity coefficients C0 and C1 only with a count that is not 0; without points the
    // earlier values stay.
    template <typename Set, size_t N>
    void Channel(const QString& countKey, const ArrayKey<Set> (&arrays)[N], const QString& channel, Set& set,
                 double (&humCoeff)[2])
    {
        set.nbPoint = Count(SettingsGroup, countKey, false, 0, FilePoints);
        if (set.nbPoint == 0)
            return;
        Arrays(arrays, channel, set, set.nbPoint);
        humCoeff[0] = Number(QStringLiteral("calCoeffHumC0"), m_whole);
        humCoeff[1] = Number(QStringLiteral("calCoeffHumC1"), m_whole);
    }

    // Both readers end with the RTD table; its count is kept as read, at most 32 entries follow.
    void Table(CalTable& table)
    {
        table.nbPoint = Count(TableGroup, QStringLiteral("calNbPoint"), false, 0, TableCountMax);
        for (int i = 0; i < table.nbPoint && i < CalTable::Size; ++i) {
            table.ref[i] = Number(TableGroup, KeyInto(m_name, "calRef", QString(), i), m_whole);
            table.logg[i] = Number(TableGroup, KeyInto(m_name, "calLogg", QString(), i), m_whole);
        }
    }

    // Identifier, dates and the temperature count, which both readers take alike.
    void Head(CalibrationData& c)
    {
        c.sensorId = Text(QStringLiteral("sensorId"), m_whole);
        c.calDate = Date(QStringLiteral("calDate"));
        c.calDue = Date(QStringLiteral("calDue"));
        // A calibration sent to be set into a logger has points: without any there is nothing
        // to set.
        c.temperature.nbPoint = Count(SettingsGroup, QStringLiteral("calNbPoint"), m_whole, m_whole ? 1 : 0, FilePoints);
    }

private:
    // The value of group/key; invalid when the file does not hold it.
    QVariant Value(const QString& group, const QString& key, bool required)
    {
        m_full.resize(0);
        m_full += group;
        m_full += u'/';
        m_full += key;
        const auto it = m_values.constFind(m_full);
        if (it != m_values.constEnd())
            return *it;
        if (required)
            Fail(Texts::tr("%1 is missing").arg(key));
        return {};
    }

    const SettingsFormat::Values& m_values;
    const bool m_whole;
    QString m_error;
    // Key texts reused from look-up to look-up.
    QString m_name;
    QString m_full;
};

// Every key of the two groups; false, with the reason, for bytes the settings class must not
// parse or that hold no key of a calibration file.
bool Parse(const QByteArray& bytes, SettingsFormat::Values* values, QString* error)
{
    ParseReach::Enter(ParseReach::Reader::CalibrationFile);
    // A section header left open is read as the settings class reads it, as in every settings
    // file: what decides is whether the groups hold a calibration.
    const QString problem = SettingsFormat::Parse(bytes, values);
    if (!problem.isEmpty()) {
        *error = problem;
        return false;
    }
    // Keys of other groups stay: the reader looks keys up by their group.
    const QString settings = SettingsGroup + u'/';
    const QString table = TableGroup + u'/';
    const auto inGroups = [&](const QString& key) { return key.startsWith(settings) || key.startsWith(table); };
    if (std::none_of(values->keyBegin(), values->keyEnd(), inGroups)) {
        *error = Texts::tr("it holds no calibration");
        return false;
    }
    return true;
}

void ReadInto(Source& file, Reader reader, CalibrationData& c)
{
    file.Head(c);
    if (reader == Reader::General) {
        file.Arrays(PointArrays, QString(), c.temperature, c.temperature.nbPoint);
        file.Channel(QStringLiteral("calNbPointHum"), HumArrays, HumChannel, c.humidity, c.humidity.coeff);
        file.Table(c.calTable);
        return;
    }
    file.Arrays(PointArrays, QString(), c.temperatureHT, c.temperature.nbPoint);
    file.Channel(QStringLiteral("calNbPointAmbient"), PointArrays, AmbientChannel, c.ambient, c.humidity.coeff);
    // The main channel of a high-temperature logger shows the same points; counts stay apart.
    for (const ArrayKey<CalPointSet>& a : PointArrays)
        std::copy(std::begin(c.temperatureHT.*a.array), std::end(c.temperatureHT.*a.array),
                  std::begin(c.temperature.*a.array));
    c.calTable.nbPoint = 0;
    file.Table(c.calTable);
}

bool Refuse(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

Reader ReaderFor(const QString& deviceName)
{
    return CalibrationExchange::IsHighTemperatureName(deviceName) ? Reader::HighTemperature : Reader::General;
}

bool Read(const QByteArray& bytes, Reader reader, CalibrationData& cal, QString* error)
{
    SettingsFormat::Values values;
    QString why;
    if (!Parse(bytes, &values, &why))
        return Refuse(error, why);
    Source file(values, false);
    CalibrationData read = cal;
    ReadInto(file, reader, read);
    if (file.Failed())
        return Refuse(error, file.Error());
    cal = read;
    return true;
}

bool ReadReply(const QByteArray& bytes, Reader reader, const QString& sensorId, CalibrationData* cal,
               QString* error)
{
    // A body cut inside its last line still parses; the files end each line.
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        return Refuse(error, Texts::tr("it ends in the middle of a line"));
    SettingsFormat::Values values;
    QString why;
    if (!Parse(bytes, &values, &why))
        return Refuse(error, why);
    Source file(values, true);
    CalibrationData read;
    ReadInto(file, reader, read);
    // The second channel's count too: without it the points of the logger before would stay.
    const QString secondCount = reader == Reader::General ? QStringLiteral("calNbPointHum")
                                                          : QStringLiteral("calNbPointAmbient");
    if (!file.Failed() && !file.Has(SettingsGroup, secondCount))
        file.Fail(Texts::tr("%1 is missing").arg(secondCount));
    if (file.Failed())
        return Refuse(error, file.Error());
    if (read.sensorId.trimmed() != sensorId)
        return Refuse(error, Texts::tr("it is the calibration of \"%1\", not of %2").arg(read.sensorId, sensorId));
    *cal = read;
    return true;
}

void Write(QSettings& ini, const CalibrationData& c, const QString& appVersion)
{
    const auto writeArrays = [&ini](const auto& arrays, const QString& channel, const auto& set) {
        for (const auto& a : arrays)
            for (int i = 0; i < FilePoints; ++i)
                ini.setValue(Key(a.base, channel, i), (set.*a.array)[i]);
    };
    ini.beginGroup(SettingsGroup);
    ini.setValue(QStringLiteral("appVersion"), appVersion);
    ini.setValue(QStringLiteral("sensorId"), c.sensorId);
    ini.setValue(QStringLiteral("calDate"), c.calDate.toString(DateFormat));
    ini.setValue(QStringLiteral("calDue"), c.calDue.toString(DateFormat));
    ini.setValue(QStringLiteral("calNbPoint"), c.temperature.nbPoint);
    writeArrays(PointArrays, QString(), c.temperature);
    ini.setValue(QStringLiteral("calNbPointHum"), c.humidity.nbPoint);
    if (c.humidity.nbPoint != 0) {
        writeArrays(HumArrays, HumChannel, c.humidity);
        ini.setValue(QStringLiteral("calCoeffHumC0"), c.humidity.coeff[0]);
        ini.setValue(QStringLiteral("calCoeffHumC1"), c.humidity.coeff[1]);
    }
    ini.endGroup();
}

} // namespace CalibrationFile
