/*
 * Produces the settings part of the report: which rows it has, their text for each selected
 * logger, and the cells that show them. ConfigRows fixes the list of rows, mainly from the first
 * logger; ConfigEntries walks it and asks ConfigValue, and for the unit and range rows also
 * ConfigValue2, for one text per logger. ConfigSheet places the entries and calls ConfigRows again
 * to find those two rows, so the entries passed in must come from ConfigEntries of the same table.
 * If the first logger has no layout, there are no entries and the sheet holds just a title and a
 * closing row.
 */
#include "presentation/reporttable.h"

#include "presentation/valueformat.h"
#include "loggers/headers/cbcddatetime.h"

#include <limits>

// Rows of the Specification & Configuration section, in their fixed order (the text export
// reads entries 0, 1 and 4 of a single logger).
enum class ReportTable::ConfigRow {
    // The enumerators only name the rows; an entry's position comes from the order in which
    // ConfigRows appends them. A new row needs a place there, a label in ConfigEntries and a text
    // in ConfigValue.
    DeviceName,
    Serial,
    TimeZone,
    Firmware,
    Description,
    TripNumber,
    TripsRemaining,
    TempUnit,
    TempRange,
    Battery,
    TotalRecords,
    SamplingRate,
    StartDelay,
    StartTime,
    StopTime,
    RecordingDuration,
    CalibrationDue,
};

namespace {

// State bits of the header word at byte 8.
constexpr quint32 kStartTimeSet = 1u << 3;  // byte 8 bit 3
constexpr quint32 kStopTimeSet = 1u << 4;   // byte 8 bit 4
// Byte 8 is the lowest byte of the word, so bit 0 of byte 9 becomes bit 8, 0x100.
constexpr quint32 kFahrenheit = 1u << 8;    // byte 9 bit 0
// First channel's enable byte: the statement-of-accuracy bit hides the calibration due date.
constexpr quint8 kOptionBit5 = 0x20;

// Gate for rows and spans alike: with a first logger of any other model ConfigRows returns nothing
// and ConfigSheet keeps its title, label and closing spans at one column.
bool HasConfigLayout(int code)
{
    return code == ReportLogger::P1Lcd || code == ReportLogger::P1LcdRi || code == ReportLogger::P1Ri
        || code == ReportLogger::Tuvo;
}

// A header duration in seconds as the settings rows show it ("30 sec", "00:01:00", "01d ...").
QString SettingDuration(quint32 seconds)
{
    // Capped before the cast, because a value above 2147483647 would turn negative as a signed
    // number.
    const qint32 s = qint32(qMin<quint32>(seconds, quint32(std::numeric_limits<qint32>::max())));
    return ValueFormat::FormatElapsed(CBcdDateTime::Sec2Duration(s));
}

} // namespace

QList<ReportTable::ConfigRow> ReportTable::ConfigRows() const
{
    QList<ConfigRow> rows;
    // The empty selection has to be caught first, since First() needs an element.
    if (IsEmpty() || !HasConfigLayout(First().ModelCode()))
        return rows;
    const int code = First().ModelCode();
    const bool twoChannelModel = code == ReportLogger::P1LcdRi || code == ReportLogger::P1Ri;
    rows << ConfigRow::DeviceName << ConfigRow::Serial << ConfigRow::TimeZone << ConfigRow::Firmware;
    // This row shifts all later ones: entry 4 is the description when a p1LcdRi or p1Ri comes
    // first, and the trip number when a p1Lcd or box logger does.
    if (twoChannelModel)
        rows << ConfigRow::Description;
    rows << ConfigRow::TripNumber << ConfigRow::TripsRemaining << ConfigRow::TempUnit << ConfigRow::TempRange
         << ConfigRow::Battery << ConfigRow::TotalRecords << ConfigRow::SamplingRate << ConfigRow::StartDelay
         << ConfigRow::StartTime << ConfigRow::StopTime << ConfigRow::RecordingDuration;
    // The first logger's model allows the calibration row, but the last logger decides whether it
    // appears: its year byte must not be 0 and its option bit must be clear. Once the row is
    // there, ConfigValue gives each p1LcdRi and p1Ri its own date.
    const ReportLogger& last = Last();
    if (twoChannelModel && last.CalDueYearByte() != 0 && !(last.OptionByte() & kOptionBit5))
        rows << ConfigRow::CalibrationDue;
    return rows;
}

QString ReportTable::TemperatureRangeText(const ReportLogger& logger) const
{
    return ValueFormat::TemperatureRangeText(logger.TempRangeLow(), logger.TempRangeHigh(), m_settings->modeCelsius);
}

QString ReportTable::RecordingDuration(const ReportLogger& logger) const
{
    // Without records the row stays but its text is empty, for a box logger too, although its
    // programmed length is known.
    if (logger.RecNb() == 0)
        return QString();
    switch (logger.ModelCode()) {
    // The box logger's recording length is the one it is set to record.
    case ReportLogger::Tuvo:
        // The length is widened before the call, so the duration is worked out in 64 bits.
        return RecordingDurationText(TripSeconds(qint64(logger.ProgrammedLength()), logger.Interval()));
    case ReportLogger::P1Lcd:
    case ReportLogger::P1LcdRi:
    case ReportLogger::P1Ri: {
        // From the first to the last sample at the times the decoding gave them, as the trip
        // duration of the Summary.
        const ReportLogger::Span span = logger.TimeSpan();
        // Records alone are not enough: a span without samples has no first and last time to
        // measure between.
        return span.samples > 0 ? RecordingDurationText(span.seconds) : QString();
    }
    default:
        return QString();
    }
}

QString ReportTable::ConfigValue(ConfigRow row, const ReportLogger& l) const
{
    // An unlisted logger still returns a text, an empty one, so that each entry keeps one value
    // per logger.
    if (!l.IsListed())
        return QString();
    const int code = l.ModelCode();
    const quint32 status = l.Status();
    const QString notSet = tr("Parameter not set");
    switch (row) {
    case ConfigRow::DeviceName: return l.DeviceName();
    case ConfigRow::Serial: return l.Serial();
    // The text ends in a space, as in "GMT:+5:00 "; code that compares or splits it has to allow
    // for that.
    case ConfigRow::TimeZone: return QStringLiteral("GMT:") + ZoneText(l.ZoneByte()) + QLatin1Char(' ');
    case ConfigRow::Firmware: {
        // The minor number is padded to two digits: 1 and 5 with the suffix b read "1.05b".
        QString text = QString::asprintf("%d.%02d", l.FirmwareMajor(), l.FirmwareMinor());
        // A zero suffix ends the text, as it always did.
        if (l.FirmwareSuffix() != 0)
            text += QChar::fromLatin1(l.FirmwareSuffix());
        return text;
    }
    case ConfigRow::Description:
        // The row exists whenever the first logger is a p1LcdRi or p1Ri, so a p1Lcd or box logger
        // beside it needs an empty text here.
        return code == ReportLogger::P1LcdRi || code == ReportLogger::P1Ri ? l.Description() : QString();
    case ConfigRow::TripNumber: return QString::number(l.TripNumber());
    case ConfigRow::TripsRemaining: return TripsRemainingText(l.TripLimit(), l.TripNumber());
    case ConfigRow::TempUnit: {
        // The unit the logger shows on its own display. The table's values are in the program's
        // unit: where the two differ, the text says whose setting it is.
        const bool fahrenheit = status & kFahrenheit;
        const QString unit = fahrenheit ? tr("Fahrenheit") : tr("Celsius");
        // The negation turns the program's setting into "shows Fahrenheit", so that both sides
        // mean the same. A Fahrenheit logger in a Celsius program compares true with false and
        // reads "Fahrenheit (logger's setting)".
        return fahrenheit == !m_settings->modeCelsius ? unit : tr("%1 (logger's setting)").arg(unit);
    }
    case ConfigRow::TempRange: return TemperatureRangeText(l);
    case ConfigRow::Battery: return BatteryText(code, l.Battery());
    // Records, as the summary reports count them: a record's values of every channel are one.
    case ConfigRow::TotalRecords: return QString::number(l.Samples());
    case ConfigRow::SamplingRate: return SettingDuration(l.Interval());
    case ConfigRow::StartDelay: return SettingDuration(l.StartDelay());
    case ConfigRow::StartTime:
        // The state bit is asked before the date is used, so a start time that was not set is
        // never shown as a date.
        return (status & kStartTimeSet) ? l.RecordingStart().toString(QStringLiteral("dd/MM/yy hh:mm")) : notSet;
    case ConfigRow::StopTime:
        return (status & kStopTimeSet) ? l.RecordingStop().toString(QStringLiteral("dd/MM/yy hh:mm")) : notSet;
    case ConfigRow::RecordingDuration: return RecordingDuration(l);
    case ConfigRow::CalibrationDue:
        if (code != ReportLogger::P1LcdRi && code != ReportLogger::P1Ri)
            return QString();
        return l.CalDue().toString(QStringLiteral("dd/MM/yyyy"));
    }
    return QString();
}

// Second values: humidity or light of the p1LcdRi and p1Ri, the ambient sensor of a
// high-temperature p1Ri (in the temperature's own unit and range); empty for any other logger.
QString ReportTable::ConfigValue2(ConfigRow row, const ReportLogger& l) const
{
    // Group 0 means no second value. As used below, group 2 is light, and group 1 is humidity or
    // the ambient sensor.
    const int group = l.ModelCode() == ReportLogger::P1LcdRi || l.ModelCode() == ReportLogger::P1Ri ? l.SecondGroup() : 0;
    if (group == 0)
        return QString();
    // Call this for the unit and range rows only: for humidity and light, any row other than the
    // unit row returns the range.
    const bool unitRow = row == ConfigRow::TempUnit;
    if (l.HasHumidity()) {
        // Humidity is tested before the group. In the pattern only %1 is a place marker, so the
        // second percent sign stays: a high end of 95 gives "95%R.H.".
        return unitRow ? tr("%R.H.") : ValueFormat::RangeText(QString::number(l.HumRangeLow()), QStringLiteral("%1%R.H.").arg(l.HumRangeHigh()));
    }
    if (group == 2)
        return unitRow ? tr("Lux") : QString::asprintf("%d to %dLux", l.LightRangeLow(), l.LightRangeHigh());
    // What is left is the ambient sensor, which measures temperature too, so the first value's
    // text is used again.
    return ConfigValue(row, l);
}

QList<SectionEntry> ReportTable::ConfigEntries() const
{
    QList<SectionEntry> entries;
    const QList<ConfigRow> rows = ConfigRows();
    if (rows.isEmpty())
        return entries;

    const ReportLogger& first = First();
    QString unitAddition;
    QString rangeAddition;
    // The labels follow the first logger alone, even if later ones measure something else. With
    // humidity the unit row reads "Temp. Unit: / Hum. Unit:"; an ambient sensor adds nothing, as
    // its unit and range are those of the temperature.
    if (first.ModelCode() == ReportLogger::P1LcdRi || first.ModelCode() == ReportLogger::P1Ri) {
        if (first.HasHumidity()) {
            unitAddition = QStringLiteral(" / ") + tr("Hum. Unit:");
            rangeAddition = QStringLiteral(" / ") + tr("Hum. Range:");
        } else if (first.SecondGroup() == 2) {
            unitAddition = QStringLiteral(" / ") + tr("Lux Unit:");
            rangeAddition = QStringLiteral(" / ") + tr("Light Range:");
        }
    }

    // The switch has no default, so a row without a case here would get an empty label.
    for (ConfigRow row : rows) {
        SectionEntry entry;
        switch (row) {
        case ConfigRow::DeviceName: entry.label = tr("Device Name:"); break;
        case ConfigRow::Serial: entry.label = tr("Serial Number:"); break;
        case ConfigRow::TimeZone: entry.label = tr("Time Zone:"); break;
        case ConfigRow::Firmware: entry.label = tr("Firmware Version:"); break;
        case ConfigRow::Description: entry.label = tr("Description:"); break;
        case ConfigRow::TripNumber: entry.label = tr("Trip Number:"); break;
        case ConfigRow::TripsRemaining: entry.label = tr("Trips Remaining:"); break;
        case ConfigRow::TempUnit: entry.label = tr("Temp. Unit:") + unitAddition; break;
        case ConfigRow::TempRange: entry.label = tr("Temp. Range:") + rangeAddition; break;
        case ConfigRow::Battery: entry.label = tr("Battery:"); break;
        case ConfigRow::TotalRecords: entry.label = tr("Total Records:"); break;
        case ConfigRow::SamplingRate: entry.label = tr("Sampling Rate:"); break;
        case ConfigRow::StartDelay: entry.label = tr("Start Delay:"); break;
        case ConfigRow::StartTime: entry.label = tr("Start Time:"); break;
        case ConfigRow::StopTime: entry.label = tr("Stop Time:"); break;
        case ConfigRow::RecordingDuration: entry.label = tr("Recording Duration:"); break;
        case ConfigRow::CalibrationDue: entry.label = tr("Calibration Due:"); break;
        }
        // Only these two rows fill values2; in the others it stays empty, and ConfigSheet tests
        // for the same two rows before it reads it.
        const bool secondRow = row == ConfigRow::TempUnit || row == ConfigRow::TempRange;
        for (const ReportLogger& logger : m_loggers) {
            entry.values << ConfigValue(row, logger);
            if (secondRow)
                entry.values2 << ConfigValue2(row, logger);
        }
        entries.append(entry);
    }
    return entries;
}

ReportSheet ReportTable::ConfigSheet(const QList<SectionEntry>& entries, int startRow) const
{
    ReportSheet sheet;
    if (IsEmpty())
        return sheet;
    const int n = LoggerCount();
    const int count = int(entries.size());
    const ReportLogger& first = First();
    const int code = first.ModelCode();
    const bool layout = HasConfigLayout(code);
    const int columnCount = ColumnCount();

    // Title and closing spans follow the first logger.
    const bool twoColumns = (code == ReportLogger::P1LcdRi && first.SecondGroup() != 0)
        || (code == ReportLogger::P1Ri && first.SecondGroup() != 0) || code == ReportLogger::Tuvo;
    int titleSpan = 1;
    int closingSpan = 1;
    if (layout) {
        // These spans can be wider than the table and rely on the qMin below: two p1LcdRi with
        // humidity ask for 2 * 2 + 4 = 8 columns, but the table has 3 + 4 = 7.
        titleSpan = code == ReportLogger::Tuvo ? n + 4 : twoColumns ? 2 * n + 4 : n + 3;
        closingSpan = twoColumns ? 5 : 4;
    }
    sheet.cells.append(ReportSheet::Title(startRow, tr("Specification & Configuration"), qMin(titleSpan, columnCount)));

    const QList<ConfigRow> rows = ConfigRows();
    for (int k = 0; k < count; ++k) {
        const int tableRow = startRow + 1 + k;
        const SectionEntry& entry = entries.at(k);
        sheet.cells.append(ReportSheet::Label(tableRow, entry.label, layout ? 3 : 1));

        // An entry does not carry its row kind, so it is found by position in the fresh list. The
        // size test guards at(k) if more entries are passed in than there are rows.
        const bool secondRow = k < rows.size() && (rows.at(k) == ConfigRow::TempUnit || rows.at(k) == ConfigRow::TempRange);
        for (int j = 0; j < n; ++j) {
            const ReportLogger& logger = Logger(j);
            const int columns = logger.Columns();
            // A logger without columns must be skipped, or its cell would land on the first column
            // of the next logger.
            if (columns == 0)
                continue;
            ReportSheet::Cell value;
            value.row = tableRow;
            value.column = FirstColumn(j);
            value.text = entry.values.value(j);
            const bool ownSecond = logger.ModelCode() != ReportLogger::Tuvo && columns == 2;
            if (secondRow && ownSecond) {
                // Copied before anything else is set, so both cells share the row and keep the
                // default span; a span of 2 on the first would cover the second.
                ReportSheet::Cell second = value;
                second.column = value.column + 1;
                second.text = entry.values2.value(j);
                sheet.cells.append(value);
                sheet.cells.append(second);
                continue;
            }
            // A value fills both columns of a box logger, and of a humidity or ambient-sensor
            // logger outside the unit and range rows; a light-only p1LcdRi keeps one column.
            if (columns == 2 && (logger.ModelCode() == ReportLogger::Tuvo || logger.SecondGroup() == 1))
                value.columnSpan = 2;
            sheet.cells.append(value);
        }
    }

    ReportSheet::Cell closing;
    // The closing row has no text; it comes straight after the last entry, or after the title when
    // there are no entries.
    closing.row = startRow + 1 + count;
    closing.columnSpan = qMin(closingSpan, columnCount);
    sheet.cells.append(closing);

    // With startRow 0 and the 15 rows of a p1Lcd the title is in row 0, the entries in 1 to 15 and
    // the closing row in 16, so the count is 17 and the next section starts at row 17.
    sheet.rowCount = startRow + count + 2;
    sheet.nextRow = sheet.rowCount;
    return sheet;
}
