#pragma once

#include <QDateTime>
#include <QString>

// Texts of logger quantities as the reports and the report table show them. Widget-free, so
// the screen tables and the PDF writer share one set. None of the formatters appends a unit; callers add UnitText where needed.
//
// Durations are date-times made by Sec2Duration: the year minus 2000 counts whole days, the
// time of day is the rest.
namespace ValueFormat {

// "°C" or "°F".
QString UnitText(bool modeCelsius);

// Settings-type durations (sampling rate, start delay): "05d 03:00:00" with a day count (three
// digits and more from 100 days), "00:01:30" below a day, "30 sec" below a minute. Empty for an
// invalid date-time.
QString FormatElapsed(const QDateTime& duration);
// Alarm and trip durations, aligned in columns: "    00:01:30" below a day (four blanks where
// the day count stands), else "05d 00:00:00", "150d 00:00:00". Empty for an invalid date-time.
QString FormatDuration(const QDateTime& duration);
// The same two from a count of seconds held in 64 bits (a delay of 32767 samples of a day does
// not fit a duration date-time's 32 bits); a negative count gives an empty text. The seconds'
// word is the interface language's unless english is asked (the loggers' own PDF templates).
QString FormatElapsedSeconds(qint64 seconds, bool english = false);
QString FormatDurationSeconds(qint64 seconds);
// A range of values in the interface language: "-40 to +80°C" of "-40" and "+80°C".
QString RangeText(const QString& low, const QString& high);
// A temperature range in whole degrees of the unit shown: "-12 to +70°C"; in Fahrenheit each
// end converted (x * 9 / 5 + 32) and then cut toward zero ("10 to +158°F"), on every surface.
QString TemperatureRangeText(int lowCelsius, int highCelsius, bool modeCelsius);

// Degrees Celsius in the display unit, signed, four decimals, no blanks ("+5.5000", "-5.5000").
QString FormatValue4Dec(double celsius, bool modeCelsius);
// v with two decimals, as std::to_chars writes it in fixed form ("-0.00" for a small negative),
// into buffer (at least 48 bytes, not terminated); the number of characters.
int WriteFixed2(char* buffer, double v);
// Hundredths (humidity and other values without a unit change), signed, two decimals.
QString FormatHundredths(qint16 hundredths);
// A figure already in the unit it is shown in, signed, two decimals ("+21.37", "-3.25").
QString FormatSigned(double value);
// "%5u": right-aligned in five positions.
QString FormatCount(quint16 count);
// Firmware version "%d.%02d" and its revision letter ("5.03b"); a letter that is no printable
// character is left out.
QString FirmwareText(int major, int minor, char letter);
// A battery reading in hundredths of a volt with its level: "2.90V - 100%", "0.00V - 0%".
QString BatteryText(int hundredths, int percent);
// A date a logger keeps as day, month and year since 2000: "dd/MM/yyyy", or "dd/MM/yy" without
// the century; empty when it is not set (all zero) or is no date.
QString ShortDateText(quint8 day, quint8 month, quint8 year, bool century);
// Hundredths of a degree Celsius in the display unit, signed, two decimals ("+25.50").
QString FormatTemperature(qint16 hundredthsCelsius, bool modeCelsius);
// The same of degrees Celsius not cut to hundredths (a figure the program works out).
QString FormatTemperatureCelsius(double celsius, bool modeCelsius);

} // namespace ValueFormat
