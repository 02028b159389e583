#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>

struct CalibrationData;

// The rules of the configuration tab and of programming a logger that need no widget: time
// checks, the alarm-level ordering of the sliders, rounding of durations to the sampling
// interval, interval bounds, the longest recording, trip and profile texts. The main window's
// slots read the form, call these and show the result.
namespace ConfigureRules {

// A start or stop time is past when it is not later than ten seconds before now.
bool IsTimePast(const QDateTime& time, const QDateTime& now);

// A logger runs on one zone, the stored one (timeZone; the computer's own when it names no
// zone known here): its clock is set, its start and stop times are written and checked and
// its zone code is taken in that zone, all at the moment they are used.
// The logger's clock now as plain date and time fields (held as UTC, so no zone moves them),
// the form the Configure page's start and stop editors hold.
QDateTime LoggerNow(const QString& zoneId);
// Whether a start or stop time, as fields of the logger's clock, is past at nowUtc.
bool IsLoggerTimePast(const QDateTime& fields, const QString& zoneId, const QDateTime& nowUtc);
// The zone code the logger gets at atUtc: the zone's offset and its daylight saving then.
quint8 LoggerZoneCode(const QString& zoneId, const QDateTime& atUtc);

// Alarm levels in their fixed order.
enum Level { HH = 0, H = 1, L = 2, LL = 3 };

// What a moved slider leads to: the value its spin box takes, and whether the slider itself is
// put back to another value (which runs the rule once more with that value).
struct SliderOutcome
{
    int spinValue = 0;
    bool moveSlider = false;
    int sliderValue = 0;
};
// Keeps the whole values of the switched-on levels in the order LL < L < H < HH when the
// slider of level moves to x. whole holds the whole part of every level's spin box, on the
// check boxes. The outer levels follow their neighbour whether it is on or not.
SliderOutcome OrderSlider(Level level, int x, const std::array<int, 4>& whole,
                          const std::array<bool, 4>& on);

// Rounds seconds to the nearest multiple of interval, halves (by whole seconds) going up.
// Nothing changes for an interval of 0 or a non-zero multiple. Returns whether the routine
// rounded; *rounded is the result either way.
bool RoundDurationToInterval(qint64 seconds, qint64 interval, qint64* rounded);

// Sampling interval editor (a duration whose year minus 2000 counts days): zero or before 2000
// becomes 5 seconds, more than one day becomes one day. Returns the value to keep.
QDateTime BoundInterval(const QDateTime& value);
// The shortest interval a model takes, in seconds: 60 for p1Lcd and for p1Ri except its
// high-temperature variants ("HT", "KR High T"), else no minimum (0).
qint64 MinimumInterval(int modelCode, const QString& deviceName);

// The longest recording the memory holds: interval x capacity, shared by the channels on the
// p1 models (0 without channels), at most 365 days. Formed in 64 bits.
constexpr qint64 kLongestRecording = 365LL * 86400;
qint64 MaxDurationSeconds(qint64 interval, quint32 capacity, int channels, bool boxLogger);
// The display format of the recording-duration editor, which keeps its days in the millisecond
// field; German (language 2) uses its own unit letters.
QString TripDurationFormat(int language);
// The duration as that editor shows it, for example "005d 13h20m00s".
QString TripDurationText(qint64 seconds, int language);

// Trip counters typed into the tab: a decimal number, 0 when the text is none; the maximum
// trip is held at 65535 (the header's 16 bits).
quint32 TripNumber(const QString& text);
constexpr quint32 kMaxTripLimit = 65535;

// Header text widths in bytes (a letter that Latin-1 lacks takes two to four, see HeaderText)
// and the profile identifier's UTF-8 bytes, each without the terminating zero.
constexpr int kNameLength = 16;
constexpr int kSerialLength = 16;
constexpr int kDescriptionLength = 32;
constexpr int kPasswordLength = 16;
constexpr int kProfileIdBytes = 7;
// The profile identifier as the header stores it: UTF-8, cut before a character that would not
// fit whole.
QByteArray ProfileIdBytes(const QString& id);

// The second byte of a data or template file (its model code), read as a signed byte; 0 when
// the file cannot be read.
qint8 ReadFileTypeByte(const QString& path);
// "11 - 10": the record's model code and the file's type byte, two hexadecimal digits each.
QString CodePairText(int modelCode, qint8 fileType);

// Whether the configuration tab may be edited, and if not, why. The one place that decides it:
// the window makes the tab's editors read-only and its switches unusable while it is locked,
// and takes nothing of the tab into a record then.
enum class PageLock {
    None,             // editable
    NoConfigureRight, // the logged-in user may not configure loggers
};
PageLock ConfigurePageLock(bool mayConfigure);

// Whether the calibration in memory was received for this serial and may be written into its
// logger.
bool HasCalibrationFor(const CalibrationData& calibration, const QString& serial);

// The p1Ri calibration switches in its header: byte 119 bit 6 is the raw-data switch; firmware
// below 1.19 also takes its inverse in bit 7; byte 11 bit 7 forces the display on.
void ApplyP1RiSwitches(quint8* byte119, quint8* byte11, quint16 versionWord, bool rawData,
                       bool forceLcdOn);
// The box loggers: the raw-data switch clears bit 7 of bytes 119 and 299; bit 6 of byte 119 is
// the external-raw switch.
void ApplyTuvoSwitches(quint8* byte119, quint8* byte299, bool rawData, bool externalRaw);

} // namespace ConfigureRules
