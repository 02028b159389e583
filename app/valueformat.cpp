/*
 * Turns logger values and durations into display text and looks up the recorded value nearest to a
 * given time. Temperatures come in as Celsius, some in hundredths, and pass through ToDisplayTemp
 * before Signed puts the sign in front. Durations arrive as a QDateTime whose year carries the
 * days and whose time carries the rest.
 */
#include "app/valueformat.h"

#include "app/loggerentry.h"

#include <cmath>
#include <limits>

namespace ValueFormat {

namespace {

// Year 2000 stands for zero days, so a duration dated 2003 is three days long.
qint64 DayCount(const QDateTime& duration)
{
    return qint64(duration.date().year()) - 2000;
}

QString Clock(const QDateTime& duration)
{
    return duration.time().toString(QStringLiteral("hh:mm:ss"));
}

// The whole day count: two digits below 100 days, as many as it takes from there on.
QString Days(qint64 days)
{
    return QStringLiteral("%1d ").arg(days, 2, 10, QLatin1Char('0'));
}

// "+%3.2f"-style texts keep their explicit sign: "+-" becomes "-".
QString Signed(const char* format, double value)
{
    // The format's own plus stands before the number's minus: -1.5 first gives "+-1.50", then
    // "-1.50".
    QString text = QString::asprintf(format, value);
    text.replace(QLatin1String("+-"), QLatin1String("-"));
    return text;
}

} // namespace

QString UnitText(bool modeCelsius)
{
    return modeCelsius ? QStringLiteral("\u00b0C") : QStringLiteral("\u00b0F");
}

double ToDisplayTemp(double celsius, bool modeCelsius)
{
    return modeCelsius ? celsius : celsius * 9.0 / 5.0 + 32.0;
}

QString FormatElapsed(const QDateTime& duration)
{
    if (!duration.isValid())
        return QString();
    const qint64 days = DayCount(duration);
    if (days != 0)
        return Days(days) + Clock(duration);
    const QTime time = duration.time();
    // Only durations under a minute get this far: 42 seconds give "42 sec", 65 seconds "00:01:05".
    if (time.hour() != 0 || time.minute() != 0)
        return Clock(duration);
    return QStringLiteral("%1 sec").arg(time.second());
}

QString FormatDuration(const QDateTime& duration)
{
    if (!duration.isValid())
        return QString();
    const qint64 days = DayCount(duration);
    // Four blanks take the place of a day part such as "03d ", so the clock starts in the same
    // column.
    if (days == 0)
        return QStringLiteral("    ") + Clock(duration);
    return Days(days) + Clock(duration);
}

QString FormatValue4Dec(double celsius, bool modeCelsius)
{
    // Width 7 pads short numbers after the plus: 5.25 gives "+ 5.2500", and removing the blank
    // leaves "+5.2500".
    QString text = Signed("+%7.4f", ToDisplayTemp(celsius, modeCelsius));
    text.remove(QLatin1Char(' '));
    return text;
}

QString FormatHundredths(qint16 hundredths)
{
    return Signed("+%3.2f", hundredths / 100.0);
}

QString FormatCount(quint16 count)
{
    return QString::asprintf("%5u", unsigned(count));
}

QString FormatTemperature(qint16 hundredthsCelsius, bool modeCelsius)
{
    return Signed("+%3.2f", ToDisplayTemp(hundredthsCelsius / 100.0, modeCelsius));
}

double ChannelValueAtTime(const LoggerEntry& record, int channel, const QDateTime& time)
{
    // NaN means no value; it compares unequal even to itself, so callers have to test with
    // std::isnan.
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (channel < 0 || channel >= record.m_values.size())
        return none;
    const QList<double>& values = record.m_values.at(channel);
    // An interval of 0 must be turned away here, as it is the divisor below.
    if (values.isEmpty() || record.m_interval == 0 || !record.m_startTime.isValid() || !time.isValid())
        return none;
    const qint64 seconds = record.m_startTime.secsTo(time);
    const qint64 last = qint64(values.size()) - 1;
    // 64-bit product: a long recording at a long interval overflows 32 bits.
    if (seconds < 0 || seconds > qint64(record.m_interval) * last)
        return none;
    // Rounds to the nearest sample: at an interval of 60, 100 seconds give 1.67 and so index 2.
    const qint64 index = qBound<qint64>(0, qint64(std::round(double(seconds) / record.m_interval)), last);
    return values.at(index);
}

double ValueAtTime(const LoggerEntry& record, const QDateTime& time)
{
    return ChannelValueAtTime(record, 0, time);
}

double SecondValueAtTime(const LoggerEntry& record, const QDateTime& time)
{
    return ChannelValueAtTime(record, 1, time);
}

} // namespace ValueFormat
