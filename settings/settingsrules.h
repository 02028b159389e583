#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTimeZone>

// The rules of the preferences that need no widget: the bit sets the dialog edits, the packed
// time-zone code and its texts, the language list, the activation energy and the units of the
// PDF axis ranges. The dialog only reads its widgets, calls these and shows the result.
namespace SettingsRules {

// "automtion": what happens when a logger is detected.
enum AutomationBit : quint16 {
    AutoSetTab = 0x0001,
    AutoSavePmd = 0x0002,
    AutoSaveTxt = 0x0004,
    AutoSaveCsv = 0x0008,
    AutoSavePdf = 0x0010,
    AutoSaveJpg = 0x0020,
    AutoOpenPdf = 0x0040,
    AutoDateTimeInName = 0x0080,
    NoDoubleCheck = 0x4000, // set means the double check is off
    AutoReload = 0x8000,
};

// "subFolder": one sub-folder kind at most (bits 0-3) and the description file-name flag.
enum SubFolderBit : quint8 {
    SubFolderNone = 0x00,
    SubFolderDate = 0x01,
    SubFolderDeviceName = 0x02,
    SubFolderSerial = 0x04,
    SubFolderDescription = 0x08,
    SubFolderKindMask = 0x0F,
    SubFolderNameAfterSeparator = 0x10,
};

// "dataStatus": the sections of the data table, the multi-link alignment and the row colours.
enum DataStatusBit : quint16 {
    DataSpec = 0x01,
    DataAlarms = 0x02,
    DataStats = 0x04,
    DataValues = 0x08,
    DataSectionMask = 0x0F,
    DataSyncFirstRecord = 0x10,
    DataColoursOff = 0x20,
    DataColouredText = 0x40,
    DataColouredBackground = 0x80,
    DataColourMask = 0xE0,
};

// "pdfstatus" and "loggerStatus".
enum PdfStatusBit : quint16 { PdfAddData = 0x1, PdfOpen = 0x2, PdfAddMkt = 0x4 };
enum LoggerStatusBit : quint32 { BeepButton = 0x1, BeepAlarm = 0x2 };

template <typename T>
T WithBits(T value, T mask, bool on)
{
    return on ? T(value | mask) : T(value & ~mask);
}

// The sub-folder kind replaced by kind (0 or one of the four kind bits); bit 4 is kept.
quint8 WithSubFolderKind(quint8 subFolder, quint8 kind);
// A data-section box clicked: its bit follows the box, except that the last section left on
// stays on.
quint16 WithDataSection(quint16 dataStatus, quint16 section, bool checked);
// Exactly one row colouring: the given one of the three, the other two cleared.
quint16 WithDataColouring(quint16 dataStatus, quint16 colouring);

// The packed UTC offset of a zone at an instant and what the dialog shows of it.
struct GmtInfo
{
    int code = 0;       // hours << 4 | quarters | 0x8 daylight | 0x4 west of UTC
    bool daylight = false;
    QString offsetText; // "+1:00", "-5:00 Daylight"
};
GmtInfo Gmt(const QTimeZone& zone, const QDateTime& atUtc);
// A country's name in the language of a language code; empty for no country.
QString TerritoryName(QLocale::Territory territory, int language);
// "Location: <id> <country> GMT:<offset>  <Daylight time>", the country named in the language.
QString ZoneDescription(const QTimeZone& zone, const QDateTime& atUtc, int language);
// "Current Time at specified location: dd/MM/yyyy hh:mm:ss", the zone's wall-clock time.
QString ZoneClockText(const QTimeZone& zone, const QDateTime& atUtc);

// The twelve language names in the order of the stored language codes (untranslated).
const QStringList& LanguageNames();
// The code of a language name (case-sensitive); English (3) for a name not in the list.
int LanguageCode(const QString& name);
inline constexpr int EnglishLanguage = 3;

// A typed activation energy in kJ/mol ("." decimal point). Only a positive finite number is
// taken; anything else leaves *energy alone and returns false, since 0 would make every MKT
// meaningless.
bool ReadActivationEnergy(const QString& text, double* energy);
// The energy as the dialog shows it: general format, six significant digits.
QString ActivationEnergyText(double energy);

// Every "F" of a Y label becomes "C" when Celsius is shown, else every "C" an "F".
QString WithTemperatureUnit(QString label, bool showCelsius);

// The p1LcdRi logger beeps on alarm from this hardware/firmware version word on.
inline constexpr quint16 BeepAlarmMinVersion = 0x0603;

} // namespace SettingsRules
