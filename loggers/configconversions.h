#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <initializer_list>

// Widget-free rules of the configuration tab, shared by every logger model: units between the
// tab and a header, durations as the tab's editors hold them, and the texts of the status panel.
// The models' Config2Ui and Ui2Config only move widget values through these.
namespace ConfigConversions {

// How a header value (a signed 16-bit number of hundredths) is shown on the tab.
enum class Scale {
    Celsius,    // hundredths of a degree Celsius, shown in degrees Celsius
    Fahrenheit, // hundredths of a degree Celsius, shown in degrees Fahrenheit
    Plain,      // hundredths of the shown unit (humidity, light, unconverted probes)
};
inline Scale TemperatureScale(bool celsius) { return celsius ? Scale::Celsius : Scale::Fahrenheit; }

// Limits of an alarm-level editor, in the shown unit.
struct LevelRange
{
    double minimum = 0;
    double maximum = 0;
    bool operator==(const LevelRange& o) const { return minimum == o.minimum && maximum == o.maximum; }
};
// A range in whole degrees Celsius as shown in the given temperature scale.
LevelRange TemperatureRange(int minimumCelsius, int maximumCelsius, bool celsius);

// Shown value to header: to degrees Celsius first (Fahrenheit), then x 100 truncated toward zero
// and kept within 16 bits. A Fahrenheit entry truncates as its decimal value does (98.6 gives
// 3700, 89.6 gives 3200).
qint16 ToHeader(double shown, Scale scale);
// Header value as shown: t / 100, in Fahrenheit t / 100 x 9 / 5 + 32.
double FromHeader(int hundredths, Scale scale);

// Durations. The tab's duration editors hold a date-time whose year minus 2000 counts whole days
// and whose time of day is the rest; they hold at most 999 days 23:59:59.
constexpr qint64 kLongestDuration = 999 * 86400LL + 86399;
// Seconds as such a date-time; clamped to 0 .. kLongestDuration, so it never wraps.
QDateTime DurationDateTime(qint64 seconds);
// Seconds of such a date-time: (year mod 1000) days plus the time of day; 0 when invalid.
qint64 DurationSeconds(const QDateTime& duration);

// A delay in seconds as a number of sampling intervals (integer division), at most 65535 so that
// a long delay is held at the largest the 16-bit field can take instead of wrapping. 0 for an
// interval of 0.
quint16 SecondsToIntervals(qint64 seconds, quint32 interval);
// A count of sampling intervals in seconds (no overflow).
inline qint64 IntervalsToSeconds(qint64 count, quint32 interval) { return count * qint64(interval); }

// The stop-delay (trip duration) editor keeps its days in the millisecond field (three digits)
// and the rest as the time of day of 2000-01-01. Seconds are clamped as above.
QDateTime TripEditorDateTime(qint64 seconds);
qint64 TripEditorSeconds(const QDateTime& editorValue);

// The translated duration format "yyyy'd' hh'h'mm'm'ss's'" of the tab.
QString DurationFormat();
// Unit letters of a formatted duration as the tab shows them: an hour written "u" becomes "h";
// in German (language 2) "S", "M", "T" become "h", "m", "d" and the text ends in "s".
QString NormaliseDurationLetters(const QString& formatted, int language);
// A duration as the tab and the reports show it, for example "005d 01h30m00s": three (or more)
// day digits, the unit letters normalised.
QString DurationText(qint64 seconds, int language);
// Longest recording of a memory of capacity values at the interval, shared by channels values
// per record (a count of 0 counts as 1), for example "(=030d 22h23m00s max.)". In German the
// text ends in "s".
QString MaxDurationText(quint32 capacity, quint32 interval, int channels, int language);

// Memory bar text: "Memory Used: 45% 9100/20216"; for a capacity of 0 the label alone, or
// "Memory Used: 0% 0/0" where the model shows the figures anyway.
QString MemoryText(quint32 used, quint32 capacity, bool figuresWithoutCapacity = false);

// Battery picture of the status panel: 4 bars from steps[0], 3 from steps[1], 2 from steps[2],
// 1 from steps[3], else 0.
int BatteryBars(quint16 vBatt, const quint16 (&steps)[4]);
// "image: url(:/Pictures/battN.png)" for that number of bars.
QString BatteryStyleSheet(quint16 vBatt, const quint16 (&steps)[4]);

// Whether the configure buttons may be offered; the battery is tested first.
enum class ConfigureState { Configure, NoTripLeft, LowBattery };
ConfigureState ConfigureStateOf(bool batteryAllows, bool tripsLeft);
// "Configure", "No more trip available." or "Low Batt.", translated.
QString ConfigureText(ConfigureState state);

// What the Configure page lets the user do with the record shown, decided in this one place
// for every model: whether its start modes may be chosen, whether Configure, Start/Stop and the
// Program action may run, and why not.
struct ConfigureFacts
{
    bool connected = false;     // a logger read from its drive
    bool fromFile = false;      // not connected: read from a data file (else a New record)
    QString refusal;            // why the user's rights refuse configuring; empty when they allow
    bool batteryAllows = true;
    bool tripsLeft = true;
    bool startModeChosen = false;
    QStringList startModeNames; // the three start modes as the page names them
};
struct ConfigureAccess
{
    bool startModes = false; // the start-mode boxes may be changed
    bool configure = false;  // the logger may be configured, started or stopped
    QString why;             // why not, for the tool tips; empty when both may
};
// A data file keeps its start modes as recorded: it is no logger. A New record prepares a
// configuration (its start modes may be chosen) but is no logger to write to either. Then the
// user's rights, the battery, the trips left and a chosen start mode, in that order.
ConfigureAccess AccessOf(const ConfigureFacts& facts);

// Characters the logger uses in its own exports: separator 0 tab, 1 ";", 2 ",", 3 blank, any
// other ";"; decimal mark 1 ",", any other ".".
char SeparatorChar(int csvSepIndex);
char DecimalChar(int csvDecIndex);

// Firmware version as the tab shows it, for example "5.03A" ("%d.%02d%c"); no letter when the
// revision byte is 0.
QString FirmwareVersionText(quint8 hardware, quint8 firmware, char revision);

// The password for a header field of fieldWidth bytes (NUL included) in the logger's scrambled
// form. False, and *scrambled untouched, when the field cannot hold it: too long, or a character
// the header cannot store (Codecs::IsStorablePassword). An empty password gives an empty result.
bool ScrambledPassword(const QString& password, int fieldWidth, QByteArray* scrambled);

// Variant tests on device names: whether the name ends with, or contains, one of the texts
// (case-sensitive, as the loggers name themselves).
bool NameEndsWithAny(const QString& name, std::initializer_list<const char*> endings);
bool NameContainsAny(const QString& name, std::initializer_list<const char*> parts);

// The tab's texts live in the main window's translations.
struct ConfigTexts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

} // namespace ConfigConversions
