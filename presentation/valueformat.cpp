/*
 * Turns logger durations, temperatures, counts, versions, battery readings and dates into display
 * text. Durations held as date-times are first reduced to a count of seconds, and the seconds
 * forms do the layout. Celsius figures pass through TemperatureUnit::Shown before any rounding,
 * then through the signed printf helper. Nothing is kept between calls. WriteFixed2 stands apart:
 * it writes raw characters into a buffer the caller owns.
 */
#include "presentation/valueformat.h"

#include "base/temperatureunit.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ValueFormat {

namespace {

// A duration date-time (year - 2000 whole days, the time of day the rest) as seconds.
qint64 DurationSeconds(const QDateTime& duration)
{
    // Month and day are not read: year 2003 at 04:00:00 gives 3 * 86400 + 14400 = 273600 seconds.
    // A year before 2000 gives a negative count, which the callers turn into an empty text.
    const qint64 days = qint64(duration.date().year()) - 2000;
    return days * 86400 + duration.time().msecsSinceStartOfDay() / 1000;
}

// "hh:mm:ss" of the seconds of one day.
QString Clock(int seconds)
{
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// The whole day count: two digits below 100 days, as many as it takes from there on.
QString Days(qint64 days)
{
    return QStringLiteral("%1d ").arg(days, 2, 10, QLatin1Char('0'));
}

// "+%3.2f"-style texts keep their explicit sign: "+-" becomes "-".
QString Signed(const char* format, double value)
{
    // The plus is literal, so -3.25 first prints as "+-3.25". The replacement needs the two signs
    // side by side, so a format must not pad negative values.
    QString text = QString::asprintf(format, value);
    text.replace(QLatin1String("+-"), QLatin1String("-"));
    return text;
}

} // namespace

QString UnitText(bool modeCelsius)
{
    return modeCelsius ? QStringLiteral("\u00b0C") : QStringLiteral("\u00b0F");
}

QString FormatElapsed(const QDateTime& duration)
{
    if (!duration.isValid())
        return QString();
    return FormatElapsedSeconds(DurationSeconds(duration));
}

QString FormatDuration(const QDateTime& duration)
{
    if (!duration.isValid())
        return QString();
    return FormatDurationSeconds(DurationSeconds(duration));
}

QString FormatElapsedSeconds(qint64 seconds, bool english)
{
    if (seconds < 0)
        return QString();
    const qint64 days = seconds / 86400;
    const int rest = int(seconds % 86400);
    if (days != 0)
        return Days(days) + Clock(rest);
    // A rest of 0 to 59 falls through to the seconds' word, so 45 gives "45 sec" and 90 gives
    // "00:01:30".
    if (rest >= 60)
        return Clock(rest);
    const char* format = QT_TRANSLATE_NOOP("ValueFormat", "%1 sec");
    return (english ? QString::fromLatin1(format) : QCoreApplication::translate("ValueFormat", format)).arg(rest);
}

QString RangeText(const QString& low, const QString& high)
{
    // Both ends go in with one arg call, so a percent sign in the first cannot be taken for a
    // placeholder.
    return QCoreApplication::translate("ValueFormat", "%1 to %2", "a range of values").arg(low, high);
}

QString TemperatureRangeText(int lowCelsius, int highCelsius, bool modeCelsius)
{
    const auto whole = [modeCelsius](int celsius) { return int(TemperatureUnit::Shown(celsius, modeCelsius)); };
    return RangeText(QString::number(whole(lowCelsius)),
                     QStringLiteral("+%1").arg(whole(highCelsius)) + UnitText(modeCelsius));
}

QString FormatDurationSeconds(qint64 seconds)
{
    if (seconds < 0)
        return QString();
    const qint64 days = seconds / 86400;
    const int rest = int(seconds % 86400);
    if (days == 0)
        return QStringLiteral("    ") + Clock(rest);
    return Days(days) + Clock(rest);
}

QString FormatValue4Dec(double celsius, bool modeCelsius)
{
    // Width 7 puts a blank after the plus of 5.5 ("+ 5.5000"), removed below; "-5.5000" already
    // fills it, so its signs stay adjacent.
    QString text = Signed("+%7.4f", TemperatureUnit::Shown(celsius, modeCelsius));
    text.remove(QLatin1Char(' '));
    return text;
}

int WriteFixed2(char* buffer, double v)
{
    // Values are hundredths: when v x 100 lies clearly off a half, the integer digits are the
    // correctly rounded ones, and writing them is several times faster than the general form.
    const double hundredths = v * 100.0;
    // The bound keeps the cast within qint64 and the count exact as a double; NaN fails the test
    // and takes the general form.
    if (std::abs(hundredths) < 1e15) {
        const qint64 n = qint64(hundredths + (hundredths < 0 ? -0.5 : 0.5));
        // 0.125 gives 12.5 and n = 13, a distance of 0.5, so the tie is left to std::to_chars,
        // which rounds from the exact binary value.
        if (std::abs(hundredths - double(n)) < 0.25) {
            char* out = buffer;
            // -0.001 rounds to n = 0, which has lost the sign; signbit restores it to match the
            // general form.
            if (n < 0 || (n == 0 && std::signbit(v)))
                *out++ = '-';
            const quint64 magnitude = quint64(n < 0 ? -n : n);
            out = std::to_chars(out, out + 24, magnitude / 100).ptr;
            *out++ = '.';
            *out++ = char('0' + magnitude / 10 % 10);
            *out++ = char('0' + magnitude % 10);
            return int(out - buffer);
        }
    }
    const std::to_chars_result r = std::to_chars(buffer, buffer + 48, v, std::chars_format::fixed, 2);
    if (r.ec == std::errc())
        return int(r.ptr - buffer);
    // Beyond the buffer's digits (never a logger's value): the library's form, cut to fit.
    const QByteArray text = QByteArray::number(v, 'f', 2).left(47);
    std::copy(text.cbegin(), text.cend(), buffer);
    return int(text.size());
}

QString FormatHundredths(qint16 hundredths)
{
    return FormatSigned(hundredths / 100.0);
}

QString FormatSigned(double value)
{
    return Signed("+%3.2f", value);
}

QString FormatCount(quint16 count)
{
    return QString::asprintf("%5u", unsigned(count));
}

QString FirmwareText(int major, int minor, char letter)
{
    QString text = QString::asprintf("%d.%02d", major, minor);
    const uchar u = uchar(letter);
    if (u >= 0x20 && u < 0x7F)
        text += QLatin1Char(char(u));
    return text;
}

QString BatteryText(int hundredths, int percent)
{
    return QString::asprintf("%d.%02dV - %d%%", hundredths / 100, hundredths % 100, percent);
}

QString ShortDateText(quint8 day, quint8 month, quint8 year, bool century)
{
    // An unset date fails here because month 0 and day 0 are invalid; year 0 alone is accepted as
    // 2000.
    if (!QDate(2000 + year, month, day).isValid())
        return QString();
    return century ? QString::asprintf("%02d/%02d/20%02d", day, month, year)
                   : QString::asprintf("%02d/%02d/%02d", day, month, year);
}

QString FormatTemperature(qint16 hundredthsCelsius, bool modeCelsius)
{
    return FormatTemperatureCelsius(hundredthsCelsius / 100.0, modeCelsius);
}

QString FormatTemperatureCelsius(double celsius, bool modeCelsius)
{
    return FormatSigned(TemperatureUnit::Shown(celsius, modeCelsius));
}

} // namespace ValueFormat
