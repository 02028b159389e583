/*
 * Converts between the numbers a logger's header holds and what the program shows or edits: levels
 * in hundredths, durations, memory, battery and version texts, and the verdict on whether a logger
 * may be configured. The functions keep no state between calls; what they return depends on their
 * arguments and the translated texts. Durations travel inside a QDateTime in two different
 * layouts, so a value must be read back by the partner of the function that built it:
 * DurationDateTime with DurationSeconds, TripEditorDateTime with TripEditorSeconds.
 */
#include "loggers/configconversions.h"

#include "base/codecs.h"
#include "base/temperatureunit.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ConfigConversions {

namespace {
constexpr int kGerman = 2;

// A value out of the 16-bit range (or not a number) must not reach the integer conversion.
qint16 Truncate16(double value)
{
    // NaN compares false with both bounds, so the clamp below would pass it on unchanged.
    if (std::isnan(value))
        return 0;
    const double limited = std::clamp(value, double(std::numeric_limits<qint16>::min()),
                                      double(std::numeric_limits<qint16>::max()));
    return qint16(std::trunc(limited));
}

// Both QDateTime layouts keep the days in a field of limited size (three digits of the year, or
// the milliseconds), so the seconds are bounded before they are split.
qint64 ClampDuration(qint64 seconds)
{
    return std::clamp<qint64>(seconds, 0, kLongestDuration);
}

// The duration formatted with a format whose first four characters are the year: the year's
// first digit is dropped, leaving three day digits. A duration of 1000 days or more keeps its
// thousands in front instead of wrapping into another day count.
QString DayCountText(qint64 seconds, const QString& format,
                     QString (*adjust)(const QString&, int), int language)
{
    seconds = std::max<qint64>(seconds, 0);
    // For 1234 days the year becomes 2234, the cut after formatting leaves "234", and the
    // prepended 1 makes it "1234". Dropping exactly one character works because the year stays
    // within 2000 to 2999.
    const qint64 days = seconds / 86400;
    const QDateTime shown(QDate(2000 + int(days % 1000), 1, 1),
                          QTime(0, 0).addSecs(int(seconds % 86400)));
    QString text = adjust(shown.toString(format), language).mid(1);
    if (days >= 1000)
        text.prepend(QString::number(days / 1000));
    return text;
}

// German only: the last character, where the format puts the seconds letter, becomes "s"; the
// other letters stay as the translation wrote them.
QString MaxDurationEnding(const QString& formatted, int language)
{
    if (language != kGerman || formatted.isEmpty())
        return formatted;
    return formatted.left(formatted.size() - 1) + QLatin1Char('s');
}
} // namespace

bool NameEndsWithAny(const QString& name, std::initializer_list<const char*> endings)
{
    return std::any_of(endings.begin(), endings.end(),
                       [&](const char* e) { return name.endsWith(QLatin1String(e)); });
}

bool NameContainsAny(const QString& name, std::initializer_list<const char*> parts)
{
    return std::any_of(parts.begin(), parts.end(),
                       [&](const char* p) { return name.contains(QLatin1String(p)); });
}

// Truncates toward zero and stops at the 16-bit limits instead of wrapping. 89.6 in Fahrenheit
// gives 448 - 160 = 288, then 32, stored as 3200.
qint16 ToHeader(double shown, Scale scale)
{
    switch (scale) {
    case Scale::Fahrenheit:
        // (F - 32) x 5 / 9, evaluated so that a decimal entry is not pushed below its exact
        // value by rounding (89.6 - 32 is 57.599...).
        return Truncate16((shown * 5.0 - 160.0) / 9.0 * 100.0);
    case Scale::Celsius:
    case Scale::Plain:
        break;
    }
    return Truncate16(shown * 100.0);
}

double FromHeader(int hundredths, Scale scale)
{
    const double value = hundredths / 100.0;
    return scale == Scale::Plain ? value : TemperatureUnit::Shown(value, scale == Scale::Celsius);
}

// The limits come in whole degrees Celsius and go through FromHeader, so they are converted
// exactly as a stored level is.
LevelRange TemperatureRange(int minimumCelsius, int maximumCelsius, bool celsius)
{
    const Scale scale = TemperatureScale(celsius);
    return { FromHeader(minimumCelsius * 100, scale), FromHeader(maximumCelsius * 100, scale) };
}

// The days go into the year and the rest into the time: 90061 seconds become 1 January 2001,
// 01:01:01.
QDateTime DurationDateTime(qint64 seconds)
{
    seconds = ClampDuration(seconds);
    return QDateTime(QDate(2000 + int(seconds / 86400), 1, 1),
                     QTime(0, 0).addSecs(int(seconds % 86400)));
}

// Month and day are ignored, since the year alone carries the days; an invalid value counts as no
// duration.
qint64 DurationSeconds(const QDateTime& duration)
{
    if (!duration.isValid())
        return 0;
    const QTime time = duration.time();
    return qint64(duration.date().year() % 1000) * 86400 + time.hour() * 3600
        + time.minute() * 60 + time.second();
}

// Rounds down and caps at 65535: 100 seconds at an interval of 30 give 3, and anything shorter
// than one interval gives 0.
quint16 SecondsToIntervals(qint64 seconds, quint32 interval)
{
    if (interval == 0 || seconds <= 0)
        return 0;
    return quint16(std::min<qint64>(seconds / qint64(interval), 0xFFFF));
}

// Here the days sit in the milliseconds, which QTime accepts only from 0 to 999: 90061 seconds
// become 01:01:01.001. The date is a fixed filler that TripEditorSeconds ignores.
QDateTime TripEditorDateTime(qint64 seconds)
{
    seconds = ClampDuration(seconds);
    const int rest = int(seconds % 86400);
    return QDateTime(QDate(2000, 1, 1),
                     QTime(rest / 3600, rest / 60 % 60, rest % 60, int(seconds / 86400)));
}

qint64 TripEditorSeconds(const QDateTime& editorValue)
{
    if (!editorValue.isValid())
        return 0;
    const QTime time = editorValue.time();
    return qint64(time.msec()) * 86400 + time.hour() * 3600 + time.minute() * 60 + time.second();
}

namespace {
// Only marked for translation here, so that DurationText can also use it untranslated. The year
// field stands for the days, as DayCountText expects.
const char* const kDurationFormat = QT_TRANSLATE_NOOP("MainWindow", "yyyy'd' hh'h'mm'm'ss's'");
} // namespace

QString DurationFormat()
{
    return ConfigTexts::tr(kDurationFormat);
}

QString NormaliseDurationLetters(const QString& formatted, int language)
{
    QString text = formatted;
    if (language != kGerman)
        return text.replace(QLatin1Char('u'), QLatin1Char('h'));
    // The replacements are case-sensitive. In a text such as "2001T 01S 01M 01S" the final S turns
    // into h as well, which is why the last character is set to "s" afterwards.
    text.replace(QLatin1Char('S'), QLatin1Char('h'))
        .replace(QLatin1Char('M'), QLatin1Char('m'))
        .replace(QLatin1Char('T'), QLatin1Char('d'));
    if (text.isEmpty())
        return text;
    text.chop(1);
    return text + QLatin1Char('s');
}

QString DurationText(qint64 seconds, int language)
{
    // Only German writes the trip duration in its own letters, which are mapped back; the other
    // languages use the program's own format whatever their translation says.
    const QString format = language == kGerman ? DurationFormat() : QString::fromLatin1(kDurationFormat);
    return DayCountText(seconds, format, &NormaliseDurationLetters, language);
}

QString MaxDurationText(quint32 capacity, quint32 interval, int channels, int language)
{
    // Widened before multiplying, as the product can exceed 32 bits. 32000 readings at 60 seconds
    // over 2 channels last 960000 seconds: 11 days, 2 hours and 40 minutes.
    qint64 seconds = qint64(capacity) * qint64(interval);
    // A header without a known channel would otherwise divide by zero.
    if (channels > 0)
        seconds /= channels;
    return QStringLiteral("(=")
        + DayCountText(seconds, DurationFormat(), &MaxDurationEnding, language)
        + QLatin1Char(' ') + ConfigTexts::tr("max.") + QLatin1Char(')');
}

QString MemoryText(quint32 used, quint32 capacity, bool figuresWithoutCapacity)
{
    const QString label = ConfigTexts::tr("Memory Used:");
    if (capacity == 0 && !figuresWithoutCapacity)
        return label;
    // The percentage rounds down, so 1999 of 2000 shows 99%; a capacity of 0 shows 0% instead of
    // dividing by it.
    return label
        + QStringLiteral(" %1% %2/%3")
              .arg(capacity == 0 ? 0 : qint64(used) * 100 / qint64(capacity))
              .arg(used)
              .arg(capacity);
}

// The steps must run from highest to lowest, because the first one reached decides. With steps
// 300, 280, 260 and 240, a reading of 265 gives 2 bars.
int BatteryBars(quint16 vBatt, const quint16 (&steps)[4])
{
    for (int i = 0; i < 4; ++i) {
        if (vBatt >= steps[i])
            return 4 - i;
    }
    return 0;
}

QString BatteryStyleSheet(quint16 vBatt, const quint16 (&steps)[4])
{
    return QStringLiteral("image: url(:/Pictures/batt%1.png)").arg(BatteryBars(vBatt, steps));
}

// A low battery outranks missing trips when both apply.
ConfigureState ConfigureStateOf(bool batteryAllows, bool tripsLeft)
{
    if (!batteryAllows)
        return ConfigureState::LowBattery;
    return tripsLeft ? ConfigureState::Configure : ConfigureState::NoTripLeft;
}

QString ConfigureText(ConfigureState state)
{
    switch (state) {
    case ConfigureState::Configure:
        return ConfigTexts::tr("Configure");
    case ConfigureState::NoTripLeft:
        return ConfigTexts::tr("No more trip available.");
    case ConfigureState::LowBattery:
        break;
    }
    return ConfigTexts::tr("Low Batt.");
}

// The first obstacle found supplies the reason, so the order of the tests is their priority. The
// start modes are decided separately: they stay open for a new record and close only for an
// unconnected one from a file.
ConfigureAccess AccessOf(const ConfigureFacts& facts)
{
    ConfigureAccess access;
    access.startModes = facts.connected || !facts.fromFile;
    if (!facts.connected)
        access.why = facts.fromFile
            ? ConfigTexts::tr("This record is a data file, not a logger: only a connected logger can be configured.")
            : ConfigTexts::tr("This new record is not a logger: only a connected logger can be configured.");
    else if (!facts.refusal.isEmpty())
        access.why = facts.refusal;
    else if (!facts.batteryAllows)
        access.why = ConfigTexts::tr("The logger's battery is too low to configure it.");
    else if (!facts.tripsLeft)
        access.why = ConfigTexts::tr("The logger has no trip left to record.");
    else if (!facts.startModeChosen)
        access.why = ConfigTexts::tr("Choose how the logger starts first: \"%1\", \"%2\" or \"%3\".")
                         .arg(facts.startModeNames.value(0), facts.startModeNames.value(1), facts.startModeNames.value(2));
    // Permission follows from the absence of a reason, so a further obstacle must set a non-empty
    // text to block configuring.
    access.configure = access.why.isEmpty();
    return access;
}

char SeparatorChar(int csvSepIndex)
{
    // Index 1 and any unknown index fall to the semicolon.
    switch (csvSepIndex) {
    case 0: return '\t';
    case 2: return ',';
    case 3: return ' ';
    default: return ';';
    }
}

char DecimalChar(int csvDecIndex)
{
    return csvDecIndex == 1 ? ',' : '.';
}

QString FirmwareVersionText(quint8 hardware, quint8 firmware, char revision)
{
    // The firmware number is padded to two digits: 1 and 5 give "1.05".
    QString text = QString::asprintf("%d.%02d", hardware, firmware);
    if (revision != 0)
        text += QChar::fromLatin1(revision);
    return text;
}

bool ScrambledPassword(const QString& password, int fieldWidth, QByteArray* scrambled)
{
    // One position of the field must stay free, so a width of 8 takes at most 7 characters. On
    // refusal the output is left untouched.
    if (!Codecs::IsStorablePassword(password) || password.size() > fieldWidth - 1)
        return false;
    *scrambled = Codecs::ScramblePassword(password);
    return true;
}

} // namespace ConfigConversions
