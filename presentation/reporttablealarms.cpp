/*
 * Builds the alarm rows of the report as data and then lays them out as sheet cells. AlarmEntries
 * makes sixteen entries, four kinds of row for each of four levels, and fills each with one text
 * per selected logger by way of AlarmCells, which formats the limit, delays and time out of
 * specification of one channel. AlarmSheet takes the finished entries and sets title, LEDs,
 * labels, values and a closing row from startRow down. The two meet in SectionEntry: the alarm
 * words feed the LEDs and colourBits picks the level colour, so a change to either encoding must
 * be made on both sides.
 */
#include "presentation/reporttable.h"

#include "presentation/valueformat.h"

namespace {

// An alarm level that is off, in the interface language.
QString NotSet()
{
    // AlarmEntries compares finished texts with this one to learn that a level is off, so the
    // limit rows must take their wording from here.
    return ReportTable::tr("not set");
}

// An alarm word: enable bits in the low byte, reached bits in the high byte.
qint32 AlarmWord(const ConstChannelConfigBlock& channel)
{
    // With enable bits 0x05 and reached bits 0x04 the word is 0x0405; AlarmSheet shifts it right
    // by eight and gets 0x04 back for the LED.
    return qint32(channel.AlarmConfig()) | (qint32(channel.AlarmStatus()) << 8);
}

// The four kinds of row of one alarm level, in their order.
enum Kind { Limit, Delay, Total, OutOfSpec };

// The second channel of a logger as the alarm rows read it.
enum class Second { None, Humidity, Light, Temperature };

// Humidity is asked for first, so a p1LcdRi with both humidity and light shows humidity in its
// second values. A box logger lands in the default although it fills two columns, which is why
// AlarmSheet spreads its one text over them.
Second SecondChannel(const ReportLogger& l)
{
    switch (l.ModelCode()) {
    case ReportLogger::P1LcdRi:
        return l.HasHumidity() ? Second::Humidity : l.HasLight() ? Second::Light : Second::None;
    case ReportLogger::P1Ri:
        return l.HasHumidity() ? Second::Humidity : l.SecondSensorOn() ? Second::Temperature : Second::None;
    default:
        return Second::None;
    }
}

} // namespace

// The texts of one channel block and level.
struct ReportTable::AlarmCells
{
    // Not owned: the cells are built and used within one pass of the loop in AlarmEntries, on the
    // table that runs it. The braces there fill these fields by position, so their order matters.
    const ReportTable* table;
    ConstChannelConfigBlock channel;
    quint32 interval;
    // The recording's times: a reading beyond a level stands for the spacing of the samples.
    ReportLogger::Span span;

    // The channel block holds a bare number, so the caller has to say what it measures.
    // Temperature and None both take the default branch, which formats an ambient sensor's limit
    // just like that of the first channel.
    QString LimitText(int level, Second kind) const
    {
        const qint16 limit = channel.Alarm(level);
        switch (kind) {
        case Second::Humidity: return ValueFormat::FormatHundredths(limit) + QStringLiteral("%");
        case Second::Light: return ValueFormat::FormatHundredths(limit) + QStringLiteral("Lux");
        default: return table->TempText(limit);
        }
    }
    // A delay counts samples; the product with the interval needs 64 bits.
    QString DelayText(int level, Kind kind) const
    {
        // Three samples at an interval of 600 seconds give 1800 seconds, shown as 00:30:00. The
        // interval is unsigned and the factor signed, hence the cap at 0x7FFFFFFF: a larger value
        // would turn negative.
        const quint16 samples = kind == Delay ? channel.Delay(level) : channel.TotalDelay(level);
        return Sec2DurationText(samples, qint32(qMin<quint32>(interval, 0x7FFFFFFF)));
    }
    QString OutText(int level) const
    {
        // Readings times the spacing: the product is taken in 64 bits.
        const qint64 readings = span.BeyondReadings(quint16(channel.NbOut(level)));
        // The factor is the spacing held in the span, not the interval the delays use: 4 readings
        // at a spacing of 300 seconds read 00:20:00.
        return Sec2DurationText(qint32(readings), qint32(qMin<qint64>(span.spacing, 0x7FFFFFFF)));
    }
    bool On(int level) const { return channel.AlarmEnabled(level); }
    bool Reached(int level) const { return channel.AlarmTriggered(level); }

    // The plain rule: a level that is off reads "not set"; an unreached level has no time out
    // of specification.
    QString Text(int level, Kind kind, Second unit) const
    {
        // The limit and both delay rows depend on the enable bit, the last row on the reached bit
        // alone. The unit matters to the limit row only.
        switch (kind) {
        case Limit: return On(level) ? LimitText(level, unit) : NotSet();
        case Delay:
        case Total: return On(level) ? DelayText(level, kind) : NotSet();
        case OutOfSpec: return Reached(level) ? OutText(level) : QString();
        }
        return QString();
    }
};

QString ReportTable::TempText(qint16 hundredths) const
{
    return ValueFormat::FormatTemperature(hundredths, m_settings->modeCelsius) + TempUnit();
}

QList<SectionEntry> ReportTable::AlarmEntries() const
{
    QList<SectionEntry> entries;
    // Emptiness is tested first because First() needs an element. Loggers after the first may be
    // of an unlisted model; they get empty texts instead of ending the section.
    if (IsEmpty() || !First().IsListed())
        return entries;

    // Indexed by 4 * level + kind, so the blocks must keep the order of the level bits and the
    // lines in a block the order of Kind: level 2 with Delay gives 9, the low consecutive delay.
    // The macro only marks the texts for translation; tr() looks them up when an entry is made.
    static const char* const labels[16] = {
        QT_TRANSLATE_NOOP("CTable", "Extra High Alarm:"),
        QT_TRANSLATE_NOOP("CTable", "Extra High Consecutive delay before alarm:"),
        QT_TRANSLATE_NOOP("CTable", "Extra High Total delay before alarm:"),
        QT_TRANSLATE_NOOP("CTable", "Extra High Out of Specification:"),
        QT_TRANSLATE_NOOP("CTable", "High Alarm:"),
        QT_TRANSLATE_NOOP("CTable", "High Consecutive delay before alarm:"),
        QT_TRANSLATE_NOOP("CTable", "High Total delay before alarm:"),
        QT_TRANSLATE_NOOP("CTable", "High Out of Specification:"),
        QT_TRANSLATE_NOOP("CTable", "Low Alarm:"),
        QT_TRANSLATE_NOOP("CTable", "Low Consecutive delay before alarm:"),
        QT_TRANSLATE_NOOP("CTable", "Low Total delay before alarm:"),
        QT_TRANSLATE_NOOP("CTable", "Low Out of Specification:"),
        QT_TRANSLATE_NOOP("CTable", "Extra Low Alarm:"),
        QT_TRANSLATE_NOOP("CTable", "Extra Low Consecutive delay before alarm:"),
        QT_TRANSLATE_NOOP("CTable", "Extra Low Total delay before alarm:"),
        QT_TRANSLATE_NOOP("CTable", "Extra Low Out of Specification:"),
    };

    const int n = LoggerCount();
    // Second values for every logger as soon as one of them can have a second channel.
    bool secondValues = false;
    // The model alone decides: a p1Ri without a second sensor still gets second values, while a
    // selection of p1Lcd and box loggers leaves values2 empty.
    for (const ReportLogger& l : m_loggers)
        secondValues = secondValues || l.ModelCode() == ReportLogger::P1LcdRi || l.ModelCode() == ReportLogger::P1Ri;

    // One word per logger and channel, 0 where the channel does not apply, so that index j fits
    // the logger list. They are gathered once and copied into each entry.
    QList<qint32> words0, words1, words2;
    for (const ReportLogger& l : m_loggers) {
        const bool listed = l.IsListed();
        words0 << (listed ? AlarmWord(l.TempChannel()) : 0);
        const Second second = SecondChannel(l);
        words1 << (second == Second::Humidity || second == Second::Temperature ? AlarmWord(l.HumChannel()) : 0);
        // Filled whenever a p1LcdRi has light, even if humidity takes its second column;
        // AlarmSheet then reads words1 for the LED.
        words2 << (l.ModelCode() == ReportLogger::P1LcdRi && l.HasLight() ? AlarmWord(l.LightChannel()) : 0);
    }

    for (int level = 0; level < 4; ++level) {
        // Whether a logger showed "not set" in this level's limit row, per channel: the p1Ri
        // delay rows of the level stay empty then.
        bool notSet1 = false;
        bool notSet2 = false;
        for (int kind = Limit; kind <= OutOfSpec; ++kind) {
            SectionEntry entry;
            entry.label = tr(labels[4 * level + kind]);
            entry.alarmWords0 = words0;
            entry.alarmWords1 = words1;
            entry.alarmWords2 = words2;
            // Only the time out of specification is coloured. AlarmSheet turns the bit back into a
            // level: 1u << 2 leads to the low alarm colour.
            if (kind == OutOfSpec)
                entry.colourBits = 1u << level;
            for (int j = 0; j < n; ++j) {
                const ReportLogger& l = Logger(j);
                QString text;
                QString text2;
                const quint32 interval = l.Interval();
                const ReportLogger::Span span = l.TimeSpan();
                const AlarmCells temp { this, l.TempChannel(), interval, span };
                const Second second = SecondChannel(l);
                switch (l.ModelCode()) {
                case ReportLogger::P1Lcd:
                case ReportLogger::Tuvo:
                    text = temp.Text(level, Kind(kind), Second::None);
                    break;
                case ReportLogger::P1LcdRi: {
                    text = temp.Text(level, Kind(kind), Second::None);
                    const AlarmCells other { this, second == Second::Light ? l.LightChannel() : l.HumChannel(), interval, span };
                    // A missing second channel reads like one whose levels are all off and
                    // unreached. Its "not set" in the limit row also raises notSet2 for the p1Ri
                    // loggers of the selection.
                    if (second == Second::None)
                        text2 = kind == OutOfSpec ? QString() : NotSet();
                    else
                        text2 = other.Text(level, Kind(kind), second);
                    break;
                }
                case ReportLogger::P1Ri: {
                    const AlarmCells hum { this, l.HumChannel(), interval, span };
                    switch (kind) {
                    case Limit:
                        text = temp.Text(level, Limit, Second::None);
                        text2 = second != Second::None && hum.On(level) ? hum.LimitText(level, second) : NotSet();
                        break;
                    case Delay:
                    case Total:
                        // A level that some logger leaves off shows no delay for any of them.
                        text = notSet1 ? QString() : temp.DelayText(level, Kind(kind));
                        // Humidity gives way to notSet2 at each level. An ambient sensor gives way
                        // at levels 1 and 2 only; at the two extra levels its delay stays,
                        // whatever the other loggers show.
                        if (second == Second::Humidity && hum.On(level) && !notSet2)
                            text2 = hum.DelayText(level, Kind(kind));
                        else if (second == Second::Temperature && hum.On(level))
                            text2 = (level == 0 || level == 3 || !notSet2) ? hum.DelayText(level, Kind(kind)) : QString();
                        else
                            text2 = notSet2 ? QString() : NotSet();
                        break;
                    case OutOfSpec:
                        // The flags play no part here: the time depends on the logger's own
                        // reached bit.
                        text = temp.Text(level, OutOfSpec, Second::None);
                        text2 = second != Second::None && hum.Reached(level) ? hum.OutText(level) : QString();
                        break;
                    }
                    break;
                }
                default: // a model the table does not list: nothing is read
                    break;
                }
                // Added for an unlisted model too, as an empty text, because values is read by
                // logger index.
                entry.values << text;
                if (secondValues)
                    entry.values2 << text2;
            }
            // The flags are set once the limit row holds all loggers, so the delay rows that
            // follow do not depend on the loggers' order. This needs Limit to come first in Kind.
            if (kind == Limit) {
                for (int j = 0; j < n; ++j) {
                    // A p1Lcd or box logger with the level off counts as well and empties the
                    // first delays of a p1Ri beside it, though its own rows keep to the plain
                    // rule.
                    notSet1 = notSet1 || (Logger(j).IsListed() && entry.values.at(j) == NotSet());
                    // secondValues has to be tested before at(j), since values2 has no elements
                    // without it.
                    notSet2 = notSet2 || (secondValues && Logger(j).IsListed() && entry.values2.at(j) == NotSet());
                }
            }
            entries.append(entry);
        }
    }
    return entries;
}

ReportSheet ReportTable::AlarmSheet(const QList<SectionEntry>& entries, int startRow) const
{
    ReportSheet sheet;
    if (IsEmpty())
        return sheet;
    const int n = LoggerCount();
    const int count = int(entries.size());
    const int code = First().ModelCode();
    const bool layout = First().IsListed();
    const int columnCount = ColumnCount();
    const ReportLogger& last = Last();

    ReportSheet::Cell title = ReportSheet::Title(startRow, tr("Alarms (Time above / below Alarms)"), qMin(3, columnCount));
    sheet.cells.append(title);

    // The LEDs sit in the title row beside the title, once the last logger recorded something.
    const bool leds = layout && count > 0 && !last.Entry().m_values.value(0).isEmpty();
    if (leds) {
        for (int j = 0; j < n; ++j) {
            const ReportLogger& l = Logger(j);
            // A logger without columns has no place of its own: its first column would be that of
            // the next logger.
            if (l.Columns() == 0)
                continue;
            ReportSheet::Cell led;
            led.row = startRow;
            led.column = FirstColumn(j);
            led.led = entries.first().alarmWords0.value(j) >> 8;
            sheet.cells.append(led);
            const Second second = SecondChannel(l);
            if (second != Second::None && l.Columns() == 2) {
                // The cell appended above is a copy, so the same variable can move one column to
                // the right for the second channel.
                led.column += 1;
                const QList<qint32>& words = second == Second::Light ? entries.first().alarmWords2
                                                                     : entries.first().alarmWords1;
                led.led = words.value(j) >> 8;
                sheet.cells.append(led);
            }
        }
    }

    const quint16 status = m_settings->dataStatus;
    const QColor levelColours[4] = { m_settings->alarmHHColor, m_settings->alarmHColor, m_settings->alarmLColor,
                                     m_settings->alarmLLColor };
    for (int i = 0; i < count; ++i) {
        const SectionEntry& entry = entries.at(i);
        const int row = startRow + 1 + i;
        sheet.cells.append(ReportSheet::Label(row, entry.label, layout ? 3 : 1));

        int level = -1;
        // The lowest set bit wins; an entry without bits leaves level at -1 and its cells
        // uncoloured.
        for (int b = 0; b < 4 && level < 0; ++b)
            if (entry.colourBits & (1u << b))
                level = b;
        // Coloured text is tested first and wins if both bits are set; with neither, the cell
        // keeps its default colours. An empty text is skipped so that an unreached level paints no
        // block of background.
        const auto colour = [&](ReportSheet::Cell& cell) {
            if (level < 0 || cell.text.isEmpty())
                return;
            if (status & TextColour) {
                cell.foreground = levelColours[level];
                cell.background = Qt::white;
            } else if (status & BackgroundColour) {
                cell.foreground = Qt::white;
                cell.background = levelColours[level];
            }
        };

        for (int j = 0; j < n; ++j) {
            const ReportLogger& l = Logger(j);
            const int columns = l.Columns();
            if (columns == 0)
                continue;
            ReportSheet::Cell value;
            value.row = row;
            value.column = FirstColumn(j);
            value.text = entry.values.value(j);
            colour(value);
            if (l.ModelCode() == ReportLogger::Tuvo) {
                value.columnSpan = columns;
                sheet.cells.append(value);
                continue;
            }
            sheet.cells.append(value);
            if (columns == 2) {
                ReportSheet::Cell second;
                second.row = row;
                second.column = value.column + 1;
                // value(j) gives an empty text where values2 is shorter than the logger list, so
                // the cell is still placed but stays blank.
                second.text = entry.values2.value(j);
                colour(second);
                sheet.cells.append(second);
            }
        }
    }

    // The closing row spans the label and the last logger's columns.
    ReportSheet::Cell closing;
    closing.row = startRow + 1 + count;
    if (layout) {
        // Three label columns plus two or one value columns make 5 or 4. The first logger's model
        // and the last logger's second channel decide together, and qMin keeps the span inside the
        // table.
        const bool two = code == ReportLogger::Tuvo
            || ((code == ReportLogger::P1LcdRi || code == ReportLogger::P1Ri) && SecondChannel(last) != Second::None);
        closing.columnSpan = qMin(two ? 5 : 4, columnCount);
    }
    sheet.cells.append(closing);

    // With startRow 10 and sixteen entries the title is in row 10, the entries in 11 to 26 and the
    // closing row in 27, so 28 is both the row count and the next free row.
    sheet.rowCount = startRow + count + 2;
    sheet.nextRow = sheet.rowCount;
    return sheet;
}
