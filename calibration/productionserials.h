#pragma once

#include <QString>
#include <QStringList>

struct AppSettings;

// Serial numbers of the production line: two prefix letters of the device type, a year digit,
// a month digit and a four-digit running number, for example LSE30041.
namespace ProductionSerials {

// The prefix of a (normalised) device type; empty for a type that has none.
QString Prefix(const QString& deviceType);
// The settings field that keeps the latest serial of a prefix, or null ("RL" has none).
QString* LatestSerialField(AppSettings& settings, const QString& prefix);

// The year digit: 0-9 then A-Z for the years 2010 to 2045, so a serial keeps its length past
// 2025; -1 as value or '\0' as digit outside that range.
QChar YearDigit(int year);
int YearDigitValue(QChar digit);

// The next serial: the first four characters and the running number plus one (0001 after a
// bare prefix or a number that is not one). Empty when the number is at 9999: a serial never
// grows a ninth character.
QString Next(const QString& serial);

// The folder searched for the last serial: the production folder up to the end of its year
// part ("/20..."), or the production folder itself without one. Empty for an empty path or
// the file-system root.
QString SearchRoot(const QString& prodPath);
// The highest serial with the prefix among the file names (paths) or serials given: year, month
// and running number compared together, every one of them counted (also running numbers from
// 9000 and any year digit), so that the next serial is none given before. The bare prefix when
// none qualifies.
QString LastSerial(const QString& prefix, const QStringList& paths);
// At most this many files are looked at.
constexpr int MaxSearchedFiles = 10000;

// The number at the end of a description plus one, zero-padded to its width ("Lot-0099" ->
// "Lot-0100", "A99" -> "A100"); unchanged without a number or when it does not fit 32 bits.
// *overflow tells that a digit was added.
QString IncrementDescriptionNumber(const QString& text, bool* overflow = nullptr);

} // namespace ProductionSerials
