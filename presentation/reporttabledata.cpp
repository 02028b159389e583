/*
 * Turns the decoded samples of the selected loggers into the cells of the report's Data section,
 * in three steps that must run in order. CollectCells has CollectLogger write a text and a colour
 * for the values of each logger, MergeRows lines the loggers up into rows by time or by record
 * number, and DataCells places those rows on the sheet under the title from DataSheetHead. The
 * steps share m_loggers and m_settings and otherwise pass plain value lists. ValueText decides
 * text and colour together, and the bookmark arrow it writes is what DataCells later looks for to
 * choose the bold font.
 */
#include "presentation/reporttable.h"

#include "loggers/recordtimes.h"

#include <QTimeZone>
#include <QtMath>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Texts of a value: "%5.2f", the value cut to 16 bits, or its low 14 bits.
enum class TextKind { Fixed, Unsigned16 };

// Black doubles as "no alarm": ValueText starts from it, and DataCells paints no background for a
// cell of this colour.
const QColor kBlack(Qt::black);
const QColor kWhite(Qt::white);

// The value as an integer, cut toward zero as a C conversion does, without leaving int.
int ToInt(double value)
{
    // NaN and the infinities have no integer value, and converting them would be undefined
    // behaviour, so they become 0.
    if (!qIsFinite(value))
        return 0;
    // The range is tested before the conversion because converting a double outside int is
    // undefined; 3e9 gives 2147483647.
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

// "%5.2f" as printf writes it (std::to_chars rounds the same way), without its format parser:
// the listing formats every value of a recording.
QString FixedText(double value)
{
    // Ordinary readings fit easily, but a double can have over 300 digits before the point;
    // std::to_chars then reports an error and printf formatting takes over.
    char buffer[64];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (result.ec != std::errc())
        return QString::asprintf("%5.2f", value);
    const int length = int(result.ptr - buffer);
    QString text;
    text.reserve(qMax(length, 5));
    // Pads on the left to the width of five: 4.5 gives "4.50" and becomes " 4.50", while "-4.50"
    // and "123.46" stay as they are.
    for (int i = length; i < 5; ++i)
        text.append(QLatin1Char(' '));
    // std::to_chars writes no terminating zero, so the length has to be passed along.
    text.append(QLatin1String(buffer, length));
    return text;
}

QString Text(TextKind kind, double value)
{
    switch (kind) {
    // The conversion to quint16 keeps the low 16 bits: 65537 reads "1" and -1 reads "65535".
    case TextKind::Unsigned16: return QString::number(quint16(ToInt(value)));
    case TextKind::Fixed: break;
    }
    return FixedText(value);
}

// Two digits of v (0 to 99) at p.
char* Put2(char* p, int v)
{
    *p++ = char('0' + v / 10);
    *p++ = char('0' + v % 10);
    return p;
}

// Limits are compared with a margin far below the hundredths the loggers resolve, so that a
// value equal to its limit stays equal after the unit conversion.
constexpr double kLimitMargin = 1e-6;

// "ddd hh:mm:ss" of the time since ElapsedBase(): the day count from the seconds, three digits
// and more.
QString ElapsedText(const QDateTime& elapsed)
{
    // A time before the base counts as zero, which keeps the digit arithmetic below free of
    // negative numbers. Example: 93784 seconds are 1 day and 7384 seconds, written "001 02:03:04".
    const qint64 s = qMax<qint64>(ReportTime::ElapsedBase().secsTo(elapsed), 0);
    const qint64 days = s / 86400;
    const int rest = int(s % 86400);
    char buffer[40];
    char* p = buffer;
    if (days < 1000) {
        *p++ = char('0' + days / 100);
        p = Put2(p, int(days % 100));
    } else {
        // Put2 handles two digits only, so 1000 days and more go through snprintf. Its return
        // value is the number of characters written, which moves p to the end of the day count.
        p += std::snprintf(p, 24, "%lld", days);
    }
    *p++ = ' ';
    p = Put2(p, rest / 3600);
    *p++ = ':';
    p = Put2(p, rest % 3600 / 60);
    *p++ = ':';
    p = Put2(p, rest % 60);
    return QString::fromLatin1(buffer, int(p - buffer));
}

// "dd/MM/yyyy hh:mm:ss"; empty for an invalid time.
QString TimeText(const QDateTime& time)
{
    if (!time.isValid())
        return QString();
    const QDate d = time.date();
    const QTime t = time.time();
    // The year is written as two pairs of digits, which works for 0 to 9999 only; other years take
    // Qt's slower formatter.
    if (d.year() < 0 || d.year() > 9999)
        return time.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    // The text is always 19 characters long and its length is passed on, so no terminating zero is
    // written.
    char buffer[20];
    char* p = Put2(buffer, d.day());
    *p++ = '/';
    p = Put2(p, d.month());
    *p++ = '/';
    p = Put2(p, d.year() / 100);
    p = Put2(p, d.year() % 100);
    *p++ = ' ';
    p = Put2(p, t.hour());
    *p++ = ':';
    p = Put2(p, t.minute());
    *p++ = ':';
    p = Put2(p, t.second());
    return QString::fromLatin1(buffer, int(p - buffer));
}

// Local date-times of start + offset for increasing offsets. A local-time conversion per sample
// costs the C library a look at the zone file; the offset from UTC is taken once and again only
// past the zone's next transition.
class SampleClock
{
public:
    // An invalid start leaves m_zone invalid, and At() then falls back to plain QDateTime
    // arithmetic.
    explicit SampleClock(const QDateTime& start)
        : m_start(start)
        , m_startMs(start.toMSecsSinceEpoch())
    {
        if (start.isValid())
            m_zone = RecordTimes::ZoneOf(start);
    }

    QDateTime At(qint64 offsetSeconds)
    {
        const qint64 ms = m_startMs + offsetSeconds * 1000;
        if (!m_zone.isValid())
            return m_start.addSecs(offsetSeconds);
        // The kept offset holds for m_from <= ms < m_until. A time before m_from also takes a new
        // offset, so decreasing offsets still give right results and merely lose the saving.
        if (ms < m_from || ms >= m_until) {
            const QDateTime utc = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
            m_offset = m_zone.offsetFromUtc(utc);
            m_from = ms;
            // Without a later transition the offset stays in use for all following samples.
            m_until = std::numeric_limits<qint64>::max();
            if (m_zone.hasTransitions()) {
                const QTimeZone::OffsetData next = m_zone.nextTransition(utc);
                if (next.atUtc.isValid())
                    m_until = next.atUtc.toMSecsSinceEpoch();
            }
        }
        // The result carries a fixed offset instead of the zone: its date and time read as local
        // time, while its instant remains exactly ms.
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, m_offset);
    }

private:
    QDateTime m_start;
    qint64 m_startMs = 0;
    QTimeZone m_zone;
    int m_offset = 0;
    // With 0 here and -1 in m_until no time passes the range test in At(), so the first call
    // always takes an offset.
    qint64 m_from = 0;
    qint64 m_until = -1; // no offset taken yet
};

} // namespace

// How the values of one channel of one logger are listed.
struct ReportTable::ValueRule
{
    TextKind normal = TextKind::Fixed; // text of a converted value
    // Text when the logger stores unconverted readings: every bit of the word it stored.
    TextKind raw = TextKind::Unsigned16;
    // When set, ValueText returns the bare number: no missing-reading mark, bookmark or alarm
    // colour applies.
    bool rawValues = false;
    bool marks = true;                 // bookmarks, leading blank and alarm colour
    bool invalidMarkers = false;       // missing-reading marks (by readings) read "-----"
    ChannelStatistics::ReadingRule readings;
    // Points into the logger's entry, as bookmarks does, so a rule must not outlive that entry.
    // Null means no alarm colours.
    const AlarmChannel* alarms = nullptr;
    bool temperature = true; // limits are in °C and converted to the display unit
    const quint16* bookmarks = nullptr;
    int bookmarkCount = 0;
};

// Sets *colour on every path, so the caller may pass an unset one. The order matters: raw values
// leave first, values without marks next, and missing readings before the alarm tests, so all of
// these stay black.
QString ReportTable::ValueText(const ValueRule& rule, double value, int sample, QColor* colour) const
{
    *colour = kBlack;
    if (rule.rawValues)
        return Text(rule.raw, value);

    const bool invalid = rule.invalidMarkers && !rule.readings.IsReading(value);
    QString text = invalid ? QStringLiteral("-----") : Text(rule.normal, value);
    if (!rule.marks)
        return text;
    // Fixed texts are already at least five characters wide, so this affects whole-number texts
    // only: "1234" becomes " 1234".
    if (!invalid && text.size() == 4)
        text.prepend(QLatin1Char(' '));
    // Bookmarks hold sample indexes, not times. A missing reading can be bookmarked too and then
    // reads "--> ----- <--". DataCells tests for the leading "-->", so the two must change
    // together.
    for (int b = 0; b < rule.bookmarkCount; ++b) {
        if (rule.bookmarks[b] == sample && !text.contains(QLatin1String("-->"))) {
            text = QStringLiteral("--> ") + text + QStringLiteral(" <--");
            break;
        }
    }
    if (invalid || !rule.alarms)
        return text;

    const AlarmChannel& a = *rule.alarms;
    // The value is compared in the unit it is listed in, so a temperature limit is converted
    // first; humidity and light limits are taken as stored.
    const auto limit = [&](int level) { return rule.temperature ? ToDisplayTemp(a.limits[level]) : a.limits[level]; };
    const auto enabled = [&](int level) { return (a.levelFlags >> level) & 1; };
    // Later tests win: high, extra high, low, extra low.
    if (enabled(1) && value >= limit(1) - kLimitMargin)
        *colour = m_settings->alarmHColor;
    // Example: with a high limit of 30 and an extra high limit of 40, both enabled, 45 passes both
    // tests and ends with alarmHHColor. Testing in the other order would hide the more severe
    // level.
    if (enabled(0) && value >= limit(0) - kLimitMargin)
        *colour = m_settings->alarmHHColor;
    if (enabled(2) && value <= limit(2) + kLimitMargin)
        *colour = m_settings->alarmLColor;
    if (enabled(3) && value <= limit(3) + kLimitMargin)
        *colour = m_settings->alarmLLColor;
    return text;
}

// Refills the four cell lists of one series and leaves its labels, columns and secondGroup alone.
// They are cleared before the first return, so an unlisted or empty logger ends with no cells
// instead of those of an earlier call.
void ReportTable::CollectLogger(int logger, DataSeries& series) const
{
    series.channel0.clear();
    series.channel1.clear();
    series.channel2.clear();
    series.channel3.clear();

    const ReportLogger& l = m_loggers.at(logger);
    if (!l.IsListed())
        return;
    const LoggerEntry& entry = l.Entry();
    const int perSample = int(entry.m_channelCount);
    // A named empty list lets the references below bind to either side without copying a channel's
    // values.
    const QList<double> empty;
    const QList<double>& list0 = entry.m_values.size() > 0 ? entry.m_values.at(0) : empty;
    const QList<double>& list1 = entry.m_values.size() > 1 ? entry.m_values.at(1) : empty;
    // The row count is the smallest of three bounds, so indexes stay inside the first value list
    // and the known sample times. With 201 readings and two channels the first bound is 100, which
    // drops the incomplete last sample. The test for zero channels also prevents a division by
    // zero.
    const qint64 rows = perSample <= 0 ? 0 : qMin<qint64>(qMin<qint64>(l.RecNb() / perSample, list0.size()),
                                                          RecordTimes::Samples(entry));
    if (rows <= 0)
        return;

    // The times the decoding gave the samples.
    const double firstSeconds = RecordTimes::Seconds(entry, 0);
    const QDateTime base = ReportTime::ElapsedBase();
    SampleClock clock(RecordTimes::First(entry));

    ValueRule first;
    first.rawValues = l.RawValues();
    // Any logger's missing-reading marks read "-----" (not the raw counts of raw-data mode).
    first.invalidMarkers = true;
    first.readings = l.Rule(0, m_settings->modeCelsius);
    first.bookmarks = entry.m_markers;
    first.bookmarkCount = qMin<int>(entry.m_markerCount, 8);
    first.alarms = &entry.m_alarm[0];
    // Copied only after the shared fields are set: the second channel inherits raw mode,
    // missing-reading marks and bookmarks. Later changes to first would not reach it.
    ValueRule second = first;
    second.alarms = &entry.m_alarm[2];
    second.temperature = false;
    second.readings = l.Rule(1, m_settings->modeCelsius);
    // Stays null for a logger without a second column, and the loop below then builds
    // first-channel cells only.
    QList<DataCell>* secondCells = nullptr;

    switch (l.ModelCode()) {
    case ReportLogger::P1LcdRi: {
        if (l.SecondGroup() == 1) {
            secondCells = &series.channel1;
        } else if (l.SecondGroup() == 2) {
            // Group 2 has its own alarm entry and is listed in whole numbers, unlike group 1,
            // which keeps m_alarm[2] and two decimals.
            second.alarms = &entry.m_alarm[3];
            second.normal = TextKind::Unsigned16;
            secondCells = &series.channel2;
        }
        break;
    }
    case ReportLogger::P1Ri:
        if (l.SecondGroup() == 1) {
            // The second channel is a temperature when it is not humidity, and only then do its
            // limits need the unit conversion.
            second.temperature = !l.HasHumidity();
            secondCells = &series.channel1;
        }
        break;
    case ReportLogger::Tuvo:
        // Without marks ValueText returns before the bookmarks and alarms, so these cells are
        // plain black text.
        second.marks = false;
        secondCells = &series.channel3;
        break;
    default: // p1Lcd
        break;
    }

    // The few colour lists are shared by the cells that hold the same colour.
    QList<QList<QColor>> colourLists;
    // Returns a one-element list whose data Qt shares between copies until one is changed.
    // ValueText yields black or one of four alarm colours, so the search covers five lists at
    // most.
    const auto colourList = [&colourLists](const QColor& colour) {
        for (const QList<QColor>& list : colourLists)
            if (list.first() == colour)
                return list;
        colourLists.append(QList<QColor> { colour });
        return colourLists.last();
    };

    series.channel0.reserve(rows);
    if (secondCells)
        secondCells->reserve(rows);
    for (qint64 i = 0; i < rows; ++i) {
        DataCell cell;
        // Rounding instead of cutting keeps a difference such as 59.9999999 at 60 seconds. Time
        // and elapsed both come from this one offset and so cannot disagree.
        const qint64 offset = qint64(std::llround(RecordTimes::Seconds(entry, i) - firstSeconds));
        cell.time = clock.At(offset);
        cell.elapsed = base.addSecs(offset);
        QColor colour;
        cell.texts = QStringList { ValueText(first, list0.at(i), int(i), &colour) };
        cell.colours = colourList(colour);
        if (secondCells) {
            DataCell other;
            other.time = cell.time;
            other.elapsed = cell.elapsed;
            // A second list shorter than the first leaves its cells empty.
            colour = kBlack;
            other.texts = QStringList { i < list1.size() ? ValueText(second, list1.at(i), int(i), &colour) : QString() };
            other.colours = colourList(colour);
            secondCells->append(std::move(other));
        }
        series.channel0.append(std::move(cell));
    }
}

void ReportTable::CollectCells(QList<DataSeries>& series) const
{
    // A list of the wrong size is built anew by Series(); one of the right size keeps its labels
    // and columns and has just its cells replaced.
    if (series.size() != LoggerCount())
        series = Series();
    for (int j = 0; j < LoggerCount(); ++j)
        CollectLogger(j, series[j]);
}

// Expects series filled by CollectCells in the order of m_loggers, since both are indexed by the
// same j. One logger gives a row per cell; several are paired by record number or merged by time,
// depending on dataStatus.
QList<DataRow> ReportTable::MergeRows(const QList<DataSeries>& series) const
{
    QList<DataRow> rows;
    const int n = qMin(LoggerCount(), int(series.size()));
    if (n == 0)
        return rows;
    const bool byRecord = m_settings->dataStatus & ByRecordNumber;

    // Times of the first-channel cells, once.
    QList<QList<qint64>> times(n);
    qint64 maxCount = 0;
    // Becomes the earliest first sample of all loggers, the zero point of the elapsed time when
    // rows are merged by time.
    qint64 reference = std::numeric_limits<qint64>::max();
    for (int j = 0; j < n; ++j) {
        const QList<DataCell>& cells = series.at(j).channel0;
        times[j].reserve(cells.size());
        for (const DataCell& cell : cells)
            times[j].push_back(cell.time.toMSecsSinceEpoch());
        if (!cells.isEmpty())
            reference = qMin(reference, times[j].first());
        maxCount = qMax<qint64>(maxCount, cells.size());
    }
    if (maxCount == 0)
        return rows;

    // Finds the second-column cell that belongs to first-channel cell pos, or null where the
    // second list is shorter. Callers check secondGroup first, because a series without a second
    // column would fall through to channel1 or channel3.
    const auto secondCell = [&](int j, qint64 pos) -> const DataCell* {
        const DataSeries& s = series.at(j);
        const QList<DataCell>& list = s.secondGroup == 2 ? s.channel2
            : m_loggers.at(j).ModelCode() == ReportLogger::Tuvo ? s.channel3
                                                                : s.channel1;
        return pos < list.size() ? &list.at(pos) : nullptr;
    };
    // A single logger's row takes its cells' own lists, which are shared, not copied: a long
    // recording then costs no list per row.
    static const QStringList oneEmpty { QString() };
    static const QList<QColor> oneBlack { kBlack };
    const auto share = [&](DataRow& row, qint64 pos) {
        const DataSeries& s = series.first();
        const DataCell& cell = s.channel0.at(pos);
        row.texts0 = cell.texts;
        row.colours0 = cell.colours;
        const DataCell* other = s.secondGroup != 0 ? secondCell(0, pos) : nullptr;
        row.texts1 = s.secondGroup == 1 && other ? other->texts : oneEmpty;
        row.texts2 = s.secondGroup == 2 && other ? other->texts : oneEmpty;
        row.colours1 = other ? other->colours : oneBlack;
    };
    // Logger j's texts of one row: its cell at pos, or the placeholder when pos is -1.
    const auto add = [&](DataRow& row, int j, qint64 pos) {
        const DataSeries& s = series.at(j);
        const bool has = s.columns > 0;
        const DataCell* cell = pos >= 0 ? &s.channel0.at(pos) : nullptr;
        // Three cases: an unlisted model gives an empty text, a listed logger with a cell gives
        // its value, and one without a cell in this row gives the placeholder.
        row.texts0.append(!has ? QString() : cell ? cell->texts.value(0) : Placeholder());
        row.colours0.append(cell ? cell->colours.value(0, kBlack) : kBlack);
        QString second;
        QColor colour = kBlack;
        if (s.secondGroup != 0) {
            const DataCell* other = cell ? secondCell(j, pos) : nullptr;
            second = cell ? (other ? other->texts.value(0) : QString()) : Placeholder();
            colour = other ? other->colours.value(0, kBlack) : kBlack;
        }
        row.texts1.append(s.secondGroup == 1 ? second : QString());
        row.texts2.append(s.secondGroup == 2 ? second : QString());
        row.colours1.append(colour);
    };

    const QDateTime base = ReportTime::ElapsedBase();
    // Rows by record number lie the last logger's record spacing apart (two intervals where a
    // record carries a light word).
    const qint64 lastInterval = RecordTimes::Spacing(m_loggers.at(n - 1).Entry());
    // The next unused cell of each logger; used only when merging by time.
    QList<qint64> position(n, 0);
    rows.reserve(maxCount);
    for (qint64 k = 0; n == 1 && k < maxCount; ++k) {
        DataRow row;
        share(row, k);
        const DataCell& cell = series.first().channel0.at(k);
        row.time = cell.time;
        row.elapsed = cell.elapsed;
        if (rows.isEmpty())
            row.labels = series.first().labels;
        rows.append(std::move(row));
    }
    // Has no end condition of its own: the breaks below end it, after the longest logger by record
    // number or once all cells are used when merging by time.
    for (qint64 k = 0; n > 1; ++k) {
        DataRow row;
        row.texts0.reserve(n);
        row.texts1.reserve(n);
        row.texts2.reserve(n);
        row.colours0.reserve(n);
        row.colours1.reserve(n);
        qint64 rowTime = std::numeric_limits<qint64>::max();
        int timeLogger = -1;
        if (byRecord) {
            if (k >= maxCount)
                break;
            for (int j = 0; j < n; ++j) {
                const bool has = k < times[j].size();
                add(row, j, has ? k : -1);
                // The row takes the earliest time among the cells it pairs. As k is below
                // maxCount, at least one logger has a cell and timeLogger is set.
                if (has && times[j][k] < rowTime) {
                    rowTime = times[j][k];
                    timeLogger = j;
                }
            }
        } else {
            // First finds the earliest unused time, then takes the cells with exactly that time.
            // With A at 10:00 and 10:10 and B at 10:00 and 10:05, the rows are 10:00 (both), 10:05
            // (B, placeholder for A) and 10:10 (A, placeholder for B). At least one position
            // advances per row, so the loop ends.
            for (int j = 0; j < n; ++j) {
                const qint64 pos = position[j];
                if (pos < times[j].size() && times[j][pos] < rowTime) {
                    rowTime = times[j][pos];
                    timeLogger = j;
                }
            }
            if (timeLogger < 0)
                break;
            for (int j = 0; j < n; ++j) {
                const qint64 pos = position[j];
                const bool has = pos < times[j].size() && times[j][pos] == rowTime;
                add(row, j, has ? pos : -1);
                if (has)
                    ++position[j];
            }
        }

        // When merging by time the position has already moved past the cell used, hence the minus
        // one.
        const DataCell& timeCell = series.at(timeLogger).channel0.at(byRecord ? k : position[timeLogger] - 1);
        row.time = timeCell.time;
        if (n == 1)
            row.elapsed = timeCell.elapsed;
        else if (byRecord)
            row.elapsed = base.addSecs(k * lastInterval);
        else
            row.elapsed = base.addMSecs(rowTime - reference);
        if (rows.isEmpty())
            row.labels = series.first().labels;
        rows.append(std::move(row));
    }
    return rows;
}

ReportSheet ReportTable::DataSheet(const QList<DataRow>& rows, int startRow) const
{
    ReportSheet sheet = DataSheetHead(rows, startRow);
    sheet.cells.reserve(sheet.cells.size() + rows.size() * (ColumnCount()));
    DataCells(rows, startRow, [&sheet](ReportSheet::Cell&& cell) { sheet.cells.append(std::move(cell)); });
    return sheet;
}

// Gives the title cell and the row counts without the data cells, so it can be paired with
// DataCells and any sink. With no rows it adds nothing, and nextRow stays at startRow.
ReportSheet ReportTable::DataSheetHead(const QList<DataRow>& rows, int startRow) const
{
    ReportSheet sheet;
    sheet.nextRow = startRow;
    sheet.rowCount = startRow;
    if (rows.isEmpty() || IsEmpty())
        return sheet;

    const int n = LoggerCount();
    const ReportLogger& first = First();
    int span = 1;
    switch (first.ModelCode()) {
    case ReportLogger::P1Lcd: span = n + 3; break;
    case ReportLogger::P1LcdRi: span = first.HasHumidity() && first.HasLight() ? 2 * n + 4 : n + 3; break;
    case ReportLogger::P1Ri: span = first.HasHumidity() || first.SecondSensorOn() ? 2 * n + 4 : n + 3; break;
    case ReportLogger::Tuvo: span = n + 4; break;
    default: break;
    }
    // The span follows the first logger's model and can exceed the table: 2 * n + 4 is 8 for two
    // loggers. The cap keeps the title within the existing columns.
    sheet.cells.append(ReportSheet::Title(startRow, tr("Data"), qMin(span, ColumnCount())));
    // One title row plus one per data row: startRow 10 with 5 rows puts the data in rows 11 to 15
    // and gives 16. DataCells counts its rows the same way.
    sheet.rowCount = startRow + 1 + int(rows.size());
    sheet.nextRow = sheet.rowCount;
    return sheet;
}

// Hands the cells to sink one by one, row by row and from left to right, without storing them.
// DataSheet's sink collects them in a list.
void ReportTable::DataCells(const QList<DataRow>& rows, int startRow,
                            const std::function<void(ReportSheet::Cell&&)>& sink) const
{
    if (rows.isEmpty() || IsEmpty())
        return;
    const int n = LoggerCount();
    const quint16 status = m_settings->dataStatus;
    // Rows paired by record number can join samples taken at different times, so the time column
    // is left empty for several loggers. MergeRows reads the same flag, so dataStatus must not
    // change between the two calls.
    const bool noTime = (status & ByRecordNumber) && n > 1;
    const bool textColour = status & TextColour;
    const bool backColour = !textColour && (status & BackgroundColour);
    // Looked up once per logger because the loops below need them for every row.
    QList<int> firstColumn(n);
    QList<int> columns(n);
    QList<int> groups(n);
    for (int j = 0; j < n; ++j) {
        firstColumn[j] = FirstColumn(j);
        columns[j] = m_loggers.at(j).Columns();
        groups[j] = m_loggers.at(j).SecondGroup();
    }

    const auto place = [&](int row, int column, const QString& text, bool bold, const QColor* colour) {
        ReportSheet::Cell cell;
        cell.row = row;
        cell.column = column;
        cell.text = text;
        cell.font = bold ? ReportSheet::BoldFont : ReportSheet::TableFont;
        cell.alignment = ReportSheet::AlignCentre;
        // Text colour takes precedence over background colour. In background mode black cells keep
        // the default look, and the others get white text on the alarm colour.
        if (colour && textColour) {
            cell.foreground = *colour;
        } else if (colour && backColour && *colour != kBlack) {
            cell.background = *colour;
            cell.foreground = kWhite;
        }
        sink(std::move(cell));
    };
    const QString marked = QStringLiteral("-->");
    for (int r = 0; r < rows.size(); ++r) {
        const DataRow& row = rows.at(r);
        const int tableRow = startRow + 1 + r;
        // The three leading columns turn bold with the first logger's bookmark only; the value
        // columns follow their own logger's below.
        const bool boldRow = row.texts0.value(0).startsWith(marked);
        place(tableRow, 0, QString::number(r + 1), boldRow, nullptr);
        place(tableRow, 1, ElapsedText(row.elapsed), boldRow, nullptr);
        place(tableRow, 2, noTime ? QString() : TimeText(row.time), boldRow, nullptr);
        for (int j = 0; j < n && j < row.texts0.size(); ++j) {
            // An unlisted logger takes no column but still has its entry in the row's lists, so j
            // must go on counting it.
            if (columns[j] == 0)
                continue;
            const bool bold = row.texts0.at(j).startsWith(marked);
            place(tableRow, firstColumn[j], row.texts0.at(j), bold, &row.colours0.at(j));
            if (columns[j] == 2) {
                const QString& text = groups[j] == 2 ? row.texts2.at(j) : row.texts1.at(j);
                place(tableRow, firstColumn[j] + 1, text, bold, &row.colours1.at(j));
            }
        }
    }
}
