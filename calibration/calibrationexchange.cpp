/*
 * Carries a calibration record into the in-memory headers of four logger models, reads one back
 * from the box-type header, and applies dates from the server and edits of the point sets. The P1
 * setters go through EncodeChannel, which reverses the coefficients and packs the count; the
 * box-type functions store count, coefficients and points as they stand. Setters that can refuse
 * check their input before the first write, so a false return leaves the header unchanged. No
 * state is kept between calls.
 */
#include "calibration/calibrationexchange.h"

#include "loggers/headers/p1lcdconfigblock.h"
#include "loggers/headers/p1lcdriconfigblock.h"
#include "loggers/headers/p1riconfigblock.h"
#include "loggers/headers/tuvoconfigblock.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace CalibrationExchange {

namespace {

// Gives the free functions here a tr() with its own translation context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CalibrationExchange)
};

// A date the box-type header can hold (day, month, year minus 2000 in one byte each).
bool FitsShortDate(const QDate& date)
{
    return date.isValid() && date.year() >= 2000 && date.year() <= 2255;
}

// Humidity as a straight line: C0 and C1 with the correction on, or nothing.
template <class Block>
void SetHumidity(Block& h, const CalHumSet& humidity)
{
    const bool on = humidity.nbPoint != 0;
    // With no humidity points the flag is cleared and both coefficients zeroed, so an earlier
    // correction does not linger.
    h.IntHum().SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, on);
    h.SetIntHumCalibCoef(0, on ? float(humidity.coeff[0]) : 0.0f);
    h.SetIntHumCalibCoef(1, on ? float(humidity.coeff[1]) : 0.0f);
}

// The 16-bit word a table value is stored as; false when it does not fit (never wrapped).
bool TableWord(double value, double scale, quint16* word)
{
    // Cut, not rounded, before the range check: 655.359 at scale 100 gives 65535 and fits, 655.36
    // gives 65536 and does not. NaN and infinity pass through trunc and fail the next test.
    const double scaled = std::trunc(value * scale);
    if (!std::isfinite(scaled) || scaled < 0 || scaled > 65535)
        return false;
    *word = quint16(scaled);
    return true;
}

} // namespace

double Round(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double product = x * scale;
    // The cast below drops the fraction, so half a unit is first added away from zero: -0.25 to
    // one decimal goes -2.5, -3.0, -3 and ends as -0.3.
    const double shifted = product >= 0 ? product + 0.5 : product - 0.5;
    // The stored values are small; anything beyond a 32-bit integer is no reading.
    if (!std::isfinite(shifted) || std::fabs(shifted) >= double(std::numeric_limits<qint32>::max()))
        return 0.0;
    return double(qint32(shifted)) / scale;
}

bool IsHighTemperatureName(const QString& deviceName)
{
    // Case-sensitive suffixes. CalibrationFile::ReaderFor uses this same test to decide whether
    // temperatureHT and ambient get filled, so reading and SetP1Ri must agree on it.
    return deviceName.endsWith(QLatin1String("HT")) || deviceName.endsWith(QLatin1String("KR High T"));
}

void SetP1Lcd(P1LcdConfigBlock& h, const CalibrationData& cal)
{
    const int n = CoefficientCount(cal.temperature.nbPoint);
    // Without points the header keeps the calibration it already has.
    if (n == 0)
        return;
    EncodeChannel(h.Channel(), n, cal.temperature.coeff, [&h](int i, float v) { h.SetCalibCoef(i, v); });
}

bool SetP1LcdRi(P1LcdRiConfigBlock& h, const CalibrationData& cal, QString* error)
{
    // The table is checked whole before anything changes, so a refused set leaves the header
    // as it was.
    const CalTable& table = cal.calTable;
    // The count read from a file can reach 65535, far past the arrays, so it is limited before it
    // is used as a loop bound.
    const int tableCount = std::clamp<int>(table.nbPoint, 0, CalTable::Size);
    quint16 refs[CalTable::Size] = {};
    quint16 raws[CalTable::Size] = {};
    for (int i = 0; i < tableCount; ++i) {
        if (!TableWord(table.ref[i], 100.0, &refs[i]) || !TableWord(table.logg[i], 1.0, &raws[i])) {
            if (error)
                *error = Texts::tr("RTD table point %1 is out of range (reference 0 to 655.35, logger value 0 to 65535).")
                             .arg(i + 1);
            return false;
        }
    }

    const int n = CoefficientCount(cal.temperature.nbPoint);
    // Humidity is written only together with temperature points; the RTD table below depends on
    // its own count alone.
    if (n != 0) {
        EncodeChannel(h.Channel(), n, cal.temperature.coeff, [&h](int i, float v) { h.SetCalibCoef(i, v); });
        SetHumidity(h, cal.humidity);
    }
    if (tableCount != 0) {
        h.SetRtdCount(quint16(tableCount));
        for (int i = 0; i < tableCount; ++i) {
            // The setter takes a signed word, so upper values pass as negatives with the same
            // bits: 400.00 is 40000 and goes in as -25536.
            h.SetRtdReference(i, qint16(refs[i]));
            h.SetRtdRaw(i, qint16(raws[i]));
        }
    }
    return true;
}

void SetP1Ri(P1RiConfigBlock& h, const CalibrationData& cal, bool highTemperature)
{
    // The high-temperature branch uses this count too: its reader fills the arrays of
    // temperatureHT but leaves the count in temperature.
    const int n = CoefficientCount(cal.temperature.nbPoint);
    if (n == 0)
        return;
    if (highTemperature) {
        EncodeChannel(h.Channel(), n, cal.temperatureHT.coeff, [&h](int i, float v) { h.SetCalibCoef(i, v); });
        EncodeChannel(h.IntHum(), n, cal.ambient.coeff, [&h](int i, float v) { h.SetIntHumCalibCoef(i, v); });
        // SetHumidity must not follow here, as it would overwrite the flag and first two
        // coefficients of the ambient channel just written.
        return;
    }
    EncodeChannel(h.Channel(), n, cal.temperature.coeff, [&h](int i, float v) { h.SetCalibCoef(i, v); });
    SetHumidity(h, cal.humidity);
}

bool SetTuvo(TuvoConfigBlock& h, const CalibrationData& cal, QString* error)
{
    // An unset date is invalid and therefore refused as well.
    if (!FitsShortDate(cal.calDate) || !FitsShortDate(cal.calDue)) {
        if (error)
            *error = Texts::tr("The calibration dates must lie between 2000 and 2255.");
        return false;
    }
    const int n = CoefficientCount(cal.temperature.nbPoint);
    h.SetCalDate(cal.calDate);
    h.SetCalDue(cal.calDue);
    h.SetCalNbPoint(quint8(n));
    // One point is enough for the flag here, whereas EncodeChannel asks for three.
    if (n != 0)
        h.Channel().SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, true);
    // Every slot is written whatever n is, so nothing of an earlier calibration remains in the
    // tables.
    for (int k = 0; k < TuvoConfigBlock::kCalTableCount; ++k) {
        h.SetCalCoeff(k, float(cal.temperature.coeff[k]));
        h.SetCalRef(k, float(cal.temperature.ref[k]));
        h.SetCalLogg(k, float(cal.temperature.logg[k]));
        h.SetCalNewErr(k, float(cal.temperature.newErr[k]));
    }
    return true;
}

void ReadTuvo(const TuvoConfigBlock& h, CalibrationData& cal)
{
    // The word at 128 first: the identifier the calibration files of this sensor carry.
    cal.sensorId = QStringLiteral("%1%2")
                       .arg(h.SensorSerialLow(), 8, 16, QLatin1Char('0'))
                       .arg(h.SensorSerialHigh(), 8, 16, QLatin1Char('0'))
                       .toUpper();
    cal.calDate = h.CalDate();
    cal.calDue = h.CalDue();
    cal.temperature.nbPoint = h.CalNbPoint();
    for (int k = 0; k < TuvoConfigBlock::kCalTableCount; ++k) {
        cal.temperature.coeff[k] = h.CalCoeff(k);
        // Rounding removes the tail a float shows as a double: 25.1 comes back as 25.1000003… and
        // becomes 25.1 again. Coefficients stay unrounded, since small ones would vanish.
        cal.temperature.ref[k] = Round(h.CalRef(k), 2);
        cal.temperature.logg[k] = Round(h.CalLogg(k), 2);
        cal.temperature.newErr[k] = Round(h.CalNewErr(k), 3);
    }
}

void ClearTuvo(TuvoConfigBlock& h)
{
    // The calibration dates are left in place.
    h.SetCalNbPoint(0);
    h.Channel().SetStatusFlags(ChannelConfigBlock::kStatusCalibrated, false);
    for (int k = 0; k < TuvoConfigBlock::kCalTableCount; ++k) {
        h.SetCalCoeff(k, 0.0f);
        h.SetCalRef(k, 0.0f);
        h.SetCalLogg(k, 0.0f);
        h.SetCalNewErr(k, 0.0f);
    }
}

QString NotHeldText(const QString& key, const QString& text)
{
    return Texts::tr("%1 = \"%2\" is outside the years a logger holds (2000 to 2255)").arg(key, text);
}

bool ParseDatesField(const QString& field, QDate* date, bool* isDue, QString* error)
{
    // Not anchored at the end, so text after the year, such as a time, is ignored. A number too
    // large for an int converts to 0, which as day, month or year makes the date invalid.
    static const QRegularExpression numbers(QStringLiteral("^\\s*([-+]?\\d+)-([-+]?\\d+)-([-+]?\\d+)"));
    const auto refuse = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    bool due = false;
    QString rest;
    if (field.startsWith(QLatin1String("CalDate="))) {
        rest = field.mid(8);
    } else if (field.startsWith(QLatin1String("CalDue="))) {
        rest = field.mid(7);
        due = true;
    } else {
        // The empty reason separates a field with another key from a bad date, which always comes
        // with a text.
        return refuse({});
    }
    const QString key = field.left(due ? 6 : 7);
    // The field as the server sent it, as far as a date goes.
    const QString shown = rest.left(32);
    const QRegularExpressionMatch match = numbers.match(rest);
    const QDate parsed = match.hasMatch()
        ? QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt())
        : QDate();
    if (!parsed.isValid())
        return refuse(Texts::tr("%1 = \"%2\" is not a date (dd-MM-yyyy)").arg(key, shown));
    // The outputs are assigned only after this last check, so a refusal leaves the caller's date
    // and isDue alone.
    if (!ShortDateHolds(parsed))
        return refuse(NotHeldText(key, shown));
    *date = parsed;
    *isDue = due;
    return true;
}

void SetPointCount(CalibrationData& cal, bool temperature, int value)
{
    int v = value;
    // Negative values become 3 as well; only an exact 0 switches the points off.
    if (v != 0 && v < 3)
        v = 3;
    v = std::clamp(v, 0, CalPointSet::Size);
    auto apply = [v](auto& set) {
        // Only the last point is zeroed: going from 3 to 6 clears index 5, while 3 and 4 show what
        // they held before.
        if (v > set.nbPoint) {
            set.ref[v - 1] = 0;
            set.logg[v - 1] = 0;
        }
        set.nbPoint = v;
    };
    if (temperature)
        apply(cal.temperature);
    else
        apply(cal.humidity);
}

bool SetPointValue(CalibrationData& cal, bool temperature, int row, int column, double value)
{
    // The limit is the array size, not nbPoint, so a cell beyond the current count can be set
    // without raising that count.
    if (row < 0 || row >= CalPointSet::Size)
        return false;
    auto apply = [&](auto& set) {
        if (column == 0)
            set.ref[row] = value;
        else
            set.logg[row] = value;
    };
    if (temperature)
        apply(cal.temperature);
    else
        apply(cal.humidity);
    return true;
}

} // namespace CalibrationExchange
