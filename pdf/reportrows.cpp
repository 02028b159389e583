/*
 * Turns logger values into the text rows of the PDF reports: labelled rows, decoded status bytes,
 * alarm tables and the long listing of samples. Cells are divided by a bar between tabs, and
 * whoever splits a row again relies on that exact text. The listing goes a faster way than the
 * rest: small helpers write digits into a fixed buffer, each returning the position after its last
 * character, and a general formatter steps in when a time does not suit them. Missing or invalid
 * values mostly become empty cells, so that a row keeps its columns.
 */
#include "pdf/reportrows.h"

#include "base/cclock.h"
#include "presentation/reporttable.h"
#include "presentation/reporttablerecords.h"
#include "presentation/valueformat.h"
#include "base/version.h"
#include "loggers/documentlinks.h"

#include <QColor>
#include <QLocale>

#include <cstdio>
#include <limits>

namespace {

// Stands between two cells and is also what AlarmRowsWith splits at; PutBreak writes the same
// three characters into a buffer.
const QString kCellBreak = QStringLiteral("\t|\t");

// Two decimal digits of n (0-99) at p.
char* Put2(char* p, int n)
{
    *p++ = char('0' + n / 10);
    *p++ = char('0' + n % 10);
    // Like the other Put helpers it returns the position after what it wrote, so calls can be
    // chained. No terminating zero is written; callers use the pointer difference as the length.
    return p;
}

// Two upper-case hex digits of a colour component, held within 0-255 so that the digit table is
// never read outside: 10 gives "0A".
char* PutHex(char* p, int component)
{
    static const char digits[] = "0123456789ABCDEF";
    const int c = qBound(0, component, 255);
    *p++ = digits[c >> 4];
    *p++ = digits[c & 15];
    return p;
}

// Six digits in the order red, green, blue; the alpha value is not written. Pure red gives
// "FF0000".
char* PutColour(char* p, const QColor& colour)
{
    p = PutHex(p, colour.red());
    p = PutHex(p, colour.green());
    return PutHex(p, colour.blue());
}

} // namespace

// Has one tab more before the bar than kCellBreak, the same as SpacedRow with 2 tabs.
QString ReportRows::Row(const QString& label, const QString& value)
{
    return label + QStringLiteral("\t\t|\t") + value;
}

QString ReportRows::Row4(const QString& label1, const QString& value1, const QString& label2,
                         const QString& value2)
{
    return label1 + kCellBreak + value1 + kCellBreak + label2 + kCellBreak + value2;
}

// The byte packs the whole zone: hours in the upper four bits, 0x08 for daylight saving, 0x04 for
// a minus sign and quarter hours in the lowest two bits. 0x56 reads as 5 hours, minus and 2
// quarters, giving "GMT:-530 " without a colon between hours and minutes; 0x18 gives "GMT:+1 DST
// ".
QString ReportRows::ZoneText(quint8 zone)
{
    QString text = QString::asprintf((zone & 0x04) ? "-%d" : "+%d", zone >> 4);
    if (zone & 0x03)
        text += QString::asprintf("%02d", (zone & 0x03) * 15);
    if (zone & 0x08)
        text += QLatin1Char(' ') + tr("DST");
    return QStringLiteral("GMT:%1 ").arg(text);
}

// Several bits may be set, and each later test overwrites the text before it. The order is thus a
// ranking with "Stopped" highest: 0x21 reads "Recording", not "Ready". No known bit gives an empty
// text.
QString ReportRows::StatusText(quint8 b)
{
    QString text;
    if (b & 0x20)
        text = tr("Ready");
    if (b & 0x80)
        text = tr("In start delay");
    if (b & 0x01)
        text = tr("Recording");
    if (b & 0x40)
        text = tr("Stopped");
    return text;
}

// Ranked by order like StatusText: the last matching bit wins, so a temperature start covers a
// timer or manual one.
QString ReportRows::StartCauseText(quint8 b)
{
    QString text;
    if (b & 0x20)
        text = tr("Manual");
    if (b & 0x40)
        text = tr("Start timer");
    if (b & 0x80)
        text = tr("Temperature");
    return text;
}

// Here the first match wins, unlike in StartCauseText. While the logger still records there is no
// cause to show. Bit 0x02 has two meanings: together with 0x01 it means a low battery, alone it
// means that the number of records was reached. The test of 0x01 must therefore stay ahead of it.
QString ReportRows::StopCauseText(quint8 status, quint8 b)
{
    if (status & 0x01)
        return QString();
    if (b & 0x01)
        return (b & 0x02) ? tr("Low batt.") : tr("Manual");
    if (b & 0x08)
        return tr("Memory full");
    if (b & 0x02)
        return tr("#Records reached");
    if (b & 0x10)
        return tr("Reset");
    if (b & 0x04)
        return tr("Stop  timer");
    return QString();
}

// The year counts from 2000. A date that does not exist, such as day 0, gives an empty text and
// still counts as due; a valid one is due from the day itself on, not the day after.
ReportRows::DueDate ReportRows::CalibrationDue(quint8 day, quint8 month, quint8 year, int language,
                                               const QDate& today)
{
    const QDate date(2000 + year, month, day);
    DueDate due;
    due.text = date.toString(language == 9 ? QStringLiteral("yyyy/MM/dd") : QStringLiteral("dd/MM/yyyy"));
    due.due = !date.isValid() || date <= today;
    return due;
}

// The mark is put before both the label and the date, as they are separate cells of the row.
QString ReportRows::CalibrationDueRow(const QString& leftLabel, const QString& leftValue, const DueDate& due,
                                     int leftSeparator)
{
    const QString mark = due.due ? QStringLiteral("[R][B]") : QString();
    return SpacedRow4(leftLabel, leftSeparator, leftValue, mark + tr("Calibration due:"), 1, mark + due.text);
}

// A -1 in any of the three parts stands for a date that was not set. The parts are written in the
// order given, so the caller decides which is the day: 7, 3, 24 gives "07/03/24".
QString ReportRows::ConfigDateText(qint8 first, qint8 second, qint8 third)
{
    if (first == -1 || second == -1 || third == -1)
        return QString();
    return QString::asprintf("%02d/%02d/%02d", first, second, third);
}

// Without an accuracy statement the calibration report is linked. Otherwise a logger gets its own
// statement when three things hold together: its name is in the list, its serial starts with "LS"
// and the serial's code is above 0x86. In any other case the general statement is used.
QStringList ReportRows::CalibrationDocument(const QString& serial, const QString& deviceName,
                                            bool accuracyStatement, const QString& generalStatement,
                                            const QStringList& ownStatementNames)
{
    if (!accuracyStatement)
        return DocumentLinks::CalibrationReport(serial).path;
    if (ownStatementNames.contains(deviceName) && serial.startsWith(QLatin1String("LS"))
        && DocumentLinks::SerialNumberCode(serial) > 0x86)
        return DocumentLinks::OwnStatement(serial).path;
    return DocumentLinks::GeneralStatement(generalStatement).path;
}

QStringList ReportRows::AlarmRows(ConstChannelConfigBlock channel, quint32 interval, bool celsius,
                                  const ReportLogger::Span* span)
{
    return AlarmRows(channel, interval, celsius, false, false, span);
}

// One heading and four level rows, each of five cells. A level that is switched off keeps its
// empty cells, so the columns stay in place. All five texts go into a single arg call, which
// replaces in one pass; the percent sign of a humidity level cannot be taken for a place marker.
QStringList ReportRows::AlarmRows(ConstChannelConfigBlock channel, quint32 interval, bool celsius, bool humidity,
                                  bool spacedHeading, const ReportLogger::Span* span)
{
    const QString head = QStringLiteral("%1\t|\t%2\t|\t%3\t|\t%4\t|\t%5");
    const QString kind = humidity ? tr("Hum.") : tr("Temp.");
    QStringList rows { spacedHeading
                           ? QStringLiteral("[B]") + tr("Type:") + Separator(1) + kind + Separator(1) + tr("Consecutive")
                               + Separator(2) + tr("Total") + Separator(3) + tr("Out of Spec.")
                           : head.arg(QStringLiteral("[B]") + tr("Type:"), kind, tr("Consecutive"), tr("Total"),
                                      tr("Out of Spec.")) };
    // The order must match the level numbers of the channel block, since the loop uses one index
    // for both.
    const QString labels[4] = { tr("EH:"), tr("H:"), tr("L:"), tr("EL:") };
    const QString unit = ValueFormat::UnitText(celsius);
    // Counts of samples times the interval: 64 bits, a delay of 32767 samples of a day is
    // nearly 90 years of seconds.
    const auto duration = [interval](qint64 samples) {
        // Four samples at an interval of 900 seconds give the duration of 3600 seconds.
        return ValueFormat::FormatDurationSeconds(samples * qint64(interval));
    };
    // A reading beyond a level stands for the spacing of the recording's samples, counted as
    // the unsigned number the loggers keep; without the recording, the count as stored.
    const auto out = [&](qint16 readings) {
        return span ? ValueFormat::FormatDurationSeconds(span->Beyond(quint16(readings))) : duration(readings);
    };
    for (int level = 0; level < 4; ++level) {
        if (!channel.AlarmEnabled(level)) {
            rows.append(head.arg(labels[level], tr("not set"), QString(), QString(), QString()));
            continue;
        }
        rows.append(head.arg(labels[level],
                             humidity ? ValueFormat::FormatHundredths(channel.Alarm(level)) + QLatin1Char('%')
                                      : ValueFormat::FormatTemperature(channel.Alarm(level), celsius) + unit,
                             duration(channel.Delay(level)), duration(channel.TotalDelay(level)),
                             out(channel.NbOut(level))));
    }
    return rows;
}

// Starts from the plain alarm rows and exchanges the first and the last cell of each level row,
// also where the level is not set. The heading in row 0 is left alone, hence level + 1. A label
// list that is too short gives empty labels.
QStringList ReportRows::AlarmRowsWith(ConstChannelConfigBlock channel, quint32 interval, bool celsius,
                                      const QStringList& labels, const QString& placeholder, bool humidity)
{
    QStringList rows = AlarmRows(channel, interval, celsius, humidity, false);
    for (int level = 0; level < 4 && level + 1 < rows.size(); ++level) {
        QStringList cells = rows.at(level + 1).split(kCellBreak);
        cells.first() = labels.value(level);
        cells.last() = placeholder;
        rows[level + 1] = cells.join(kCellBreak);
    }
    return rows;
}

QString ReportRows::FigureText(bool present, double value, const QString& unit)
{
    return present ? ValueFormat::FormatSigned(value) + unit : QString();
}

// A span without samples gives an empty text, not a duration of zero.
QString ReportRows::TripDurationText(const ReportLogger::Span& span)
{
    return span.samples > 0 ? ValueFormat::FormatDurationSeconds(span.seconds) : QString();
}

QString ReportRows::SampleTimeText(const QDateTime& time, const QString& format)
{
    return time.isValid() ? time.toString(format) : QString();
}

// Only the H and L counters are handed over, not those of EH and EL. They are widened as unsigned
// numbers, so a stored -1 counts as 65535 readings.
QString ReportRows::WithinSpecText(const ReportLogger::Span& span, qint64 readings, ConstChannelConfigBlock channel)
{
    if (span.samples <= 0)
        return QString();
    const qint64 interval = span.spacing;
    // The counters are read as the unsigned numbers the loggers keep.
    const qint64 within = ReportTable::WithinSpecSamples(readings, quint16(channel.NbOut(ChannelConfigBlock::H)),
                                                         quint16(channel.NbOut(ChannelConfigBlock::L)));
    // The report table's duration text (its product is taken in 64 bits).
    constexpr qint64 most = std::numeric_limits<qint32>::max();
    // Both arguments are narrowed to 32 bits, so they are capped first; a plain cast of a larger
    // number would turn into a wrong one.
    return ReportTable::Sec2DurationText(qint32(qMin(within, most)), qint32(qBound<qint64>(0, interval, most)));
}

namespace {

// "ddd hh:mm:ss" of an elapsed date-time into p (at most 30 characters).
char* PutElapsed(char* p, const QDateTime& elapsed)
{
    // An elapsed time is kept as a date-time counted from this day: 3 January 2000 04:05:06 is
    // written as "002 04:05:06". An invalid or earlier one is written as zero.
    static const QDate base(2000, 1, 1);
    qint64 s = 0;
    if (elapsed.isValid())
        s = base.daysTo(elapsed.date()) * 86400 + elapsed.time().msecsSinceStartOfDay() / 1000;
    s = qMax<qint64>(s, 0);
    const qint64 days = s / 86400;
    const int rest = int(s % 86400);
    if (days < 1000) {
        *p++ = char('0' + days / 100);
        p = Put2(p, int(days % 100));
    } else {
        // From 1000 days on the number takes as many digits as it needs. The terminating zero of
        // snprintf is overwritten by the blank that follows.
        p += std::snprintf(p, 21, "%lld", days);
    }
    *p++ = ' ';
    p = Put2(p, rest / 3600);
    *p++ = ':';
    p = Put2(p, rest % 3600 / 60);
    *p++ = ':';
    return Put2(p, rest % 60);
}

const QString& StandardTimeFormat()
{
    static const QString format = QStringLiteral("dd/MM/yyyy hh:mm:ss");
    return format;
}

// "dd/MM/yyyy hh:mm:ss" into p (19 characters); null when the time needs the general formatter
// (another format, or a year outside 0-9999).
const QString& MonthTimeFormat()
{
    // With the three-letter month a time takes 20 characters, one more than in the standard
    // format.
    static const QString format = QStringLiteral("dd-MMM-yyyy hh:mm:ss");
    return format;
}

// An empty format means the standard one. The time must be valid, because month 0 would index
// before the start of the name table; the callers test this first. Null is returned before
// anything is written, so the caller's buffer and position can still be used.
char* PutTime(char* p, const QDateTime& time, const QString& format)
{
    const bool month = format == MonthTimeFormat();
    if (!format.isEmpty() && format != StandardTimeFormat() && !month)
        return nullptr;
    const QDate d = time.date();
    const QTime t = time.time();
    if (d.year() < 0 || d.year() > 9999)
        return nullptr;
    p = Put2(p, d.day());
    if (month) {
        // English abbreviations, as the C locale writes them.
        static const char names[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
        *p++ = '-';
        // Each name takes three letters, so March starts at (3 - 1) * 3 = 6.
        for (int i = 0; i < 3; ++i)
            *p++ = names[(d.month() - 1) * 3 + i];
        *p++ = '-';
    } else {
        *p++ = '/';
        p = Put2(p, d.month());
        *p++ = '/';
    }
    // Put2 takes 0-99, so the year goes out in two halves: 2024 as 20 and 24.
    p = Put2(p, d.year() / 100);
    p = Put2(p, d.year() % 100);
    *p++ = ' ';
    p = Put2(p, t.hour());
    *p++ = ':';
    p = Put2(p, t.minute());
    *p++ = ':';
    return Put2(p, t.second());
}

char* PutBreak(char* p)
{
    *p++ = '\t';
    *p++ = '|';
    *p++ = '\t';
    return p;
}

} // namespace

// An invalid time gives an empty text. Formats that PutTime does not know go through the C locale,
// which keeps month names English whatever the system's language.
QString ReportRows::ListingTime(const QDateTime& time, const QString& format)
{
    if (!time.isValid())
        return QString();
    char buffer[32];
    // The usual format is written by hand: a listing holds up to 65,535 of them.
    if (char* end = PutTime(buffer, time, format))
        return QString::fromLatin1(buffer, int(end - buffer));
    return QLocale::c().toString(time, format.isEmpty() ? StandardTimeFormat() : format);
}

namespace {

// "%05d\t|\telapsed\t|\ttime\t|\tvalue" of a listing line.
QString LineStart(int index, const DataCell& row, const QString& dateFormat)
{
    // Thousands of lines a report: the fixed parts are written into one buffer.
    char head[96];
    // Lines are counted from 1, so index 0 shows as "00001".
    char* p = head + std::snprintf(head, 16, "%05d", index + 1);
    p = PutBreak(p);
    p = PutElapsed(p, row.elapsed);
    p = PutBreak(p);
    QString line;
    line.reserve(96);
    // The buffer takes the number, the elapsed time and the time itself when PutTime can write it.
    // Otherwise the text ends at p, which PutTime has left unchanged, and the general formatter
    // adds the time. With an invalid time that cell stays empty.
    if (!row.time.isValid()) {
        line = QString::fromLatin1(head, int(p - head));
    } else if (char* end = PutTime(p, row.time, dateFormat)) {
        line = QString::fromLatin1(head, int(end - head));
    } else {
        line = QString::fromLatin1(head, int(p - head));
        line += ReportRows::ListingTime(row.time, dateFormat);
    }
    line += kCellBreak;
    if (!row.texts.isEmpty())
        line += row.texts.first();
    return line;
}

} // namespace

// Has no colour cells, unlike ListingLine, and uses the standard time format.
QString ReportRows::PlainListingLine(int index, const DataCell& row, const DataCell& second)
{
    QString line = LineStart(index, row, QString());
    line += kCellBreak;
    if (!second.texts.isEmpty())
        line += second.texts.first();
    return line;
}

// Hands over the cells of PlainListingLine one at a time, in five calls of add for number, elapsed
// time, time and two values. The bytes lie in buffers that are reused, so add has to finish with
// them or copy them before it returns.
void ReportRows::PlainListingCells(int index, const DataCell& row, const DataCell& second,
                                   const std::function<void(const char* bytes, int length)>& add)
{
    char buffer[64];
    add(buffer, std::snprintf(buffer, 16, "%05d", index + 1));
    add(buffer, int(PutElapsed(buffer, row.elapsed) - buffer));
    if (!row.time.isValid()) {
        // An invalid time still gets its call, with length 0, so that the cells after it keep
        // their places.
        add(buffer, 0);
    } else if (const char* end = PutTime(buffer, row.time, QString())) {
        add(buffer, int(end - buffer));
    } else {
        const QByteArray time = ListingTime(row.time).toLatin1();
        add(time.constData(), int(time.size()));
    }
    QByteArray bytes;
    for (const DataCell* cell : { &row, &second }) {
        // The view is trimmed without copying the text; it points into the cell, which outlives
        // the loop.
        const QStringView text = cell->texts.isEmpty() ? QStringView() : QStringView(cell->texts.first()).trimmed();
        bytes.resize(text.size());
        char* out = bytes.data();
        // One byte for each character: codes below 0x100 are kept, so the degree sign becomes
        // 0xB0, and anything above becomes a question mark.
        for (const QChar c : text)
            *out++ = c.unicode() < 0x100 ? char(c.unicode()) : '?';
        add(bytes.constData(), int(bytes.size()));
    }
}

// Gives an empty line when the index lies outside the first series, or outside the second one when
// two values are wanted, so series of different length do not read past an end.
QString ReportRows::SeriesListingLine(const DataSeries& series, int index, bool twoValues)
{
    if (index < 0 || index >= series.channel0.size())
        return QString();
    const DataCell* second = nullptr;
    if (twoValues) {
        if (index >= series.channel1.size())
            return QString();
        second = &series.channel1.at(index);
    }
    return ListingLine(index, series.channel0.at(index), second, MonthListingFormat());
}

// Each value is followed by its colour as a cell of six hex digits, black when the cell has none.
// A value "+5.0" in red ends the line with "+5.0", a break and "FF0000".
QString ReportRows::ListingLine(int index, const DataCell& row, const DataCell* second,
                                const QString& dateFormat)
{
    QString line = LineStart(index, row, dateFormat);
    char tail[32];
    char* p = PutBreak(tail);
    p = PutColour(p, row.colours.isEmpty() ? QColor(Qt::black) : row.colours.first());
    line += QLatin1String(tail, int(p - tail));
    if (second) {
        line += kCellBreak;
        if (!second->texts.isEmpty())
            line += second->texts.first();
        p = PutBreak(tail);
        p = PutColour(p, second->colours.isEmpty() ? QColor(Qt::black) : second->colours.first());
        line += QLatin1String(tail, int(p - tail));
    }
    return line;
}

QString ReportRows::ListingHeading(bool celsius)
{
    return ListingHeading(celsius, QStringLiteral("      T\u00b0C"));
}

// Columns have to be passed with °C; they are part of the heading when the units are changed, so
// they turn into °F with the rest.
QString ReportRows::ListingHeading(bool celsius, const QString& valueColumns)
{
    QString heading = QStringLiteral(" #    ") + tr("Elapsed") + QStringLiteral("         ") + tr("Time") + valueColumns;
    if (!celsius)
        heading.replace(QStringLiteral("\u00b0C"), QStringLiteral("\u00b0F"));
    return heading;
}

// Two-channel reports ----------------------------------------------------------------------

QString ReportRows::MonthListingFormat()
{
    return MonthTimeFormat();
}

// A second temperature takes precedence over humidity when both are set. The narrow form has one
// blank less after the number sign and two less after the elapsed column.
QString ReportRows::ListingHeading(bool celsius, bool narrow, bool humidity, bool secondTemperature)
{
    QString heading = (narrow ? QStringLiteral(" #   ") : QStringLiteral(" #    ")) + tr("Elapsed")
        + (narrow ? QStringLiteral("       ") : QStringLiteral("         ")) + tr("Time")
        + QStringLiteral("      T\u00b0C");
    if (secondTemperature)
        heading += QStringLiteral("  T\u00b0C");
    else if (humidity)
        heading += QStringLiteral("  %RH");
    if (!celsius)
        heading.replace(QStringLiteral("\u00b0C"), QStringLiteral("\u00b0F"));
    return heading;
}

// The eight texts are filled in by one arg call. A description that itself contains something like
// "%1" is therefore printed as it is and not replaced.
QString ReportRows::SensorListingPageLine(const QString& deviceName, const QString& serial,
                                          const QString& sensorSerial, const QString& description)
{
    return QStringLiteral("%1#%2 %3#%4 %5%6\t\t%7%8")
        .arg(deviceName, serial, tr("Sensor Serial:"), sensorSerial, tr("Description:"), description,
             tr("File Created at:"), QLocale::c().toString(CClock::Now(), QStringLiteral("dd/MM/yy hh:mm:ss")));
}

QString ReportRows::SensorListingHeading(bool celsius)
{
    return ListingHeading(celsius, QStringLiteral("     iT\u00b0C  eT\u00b0C"));
}

QString ReportRows::ListingPageLine(const QString& deviceName, const QString& serial, const QString& description,
                                    const QString& timeFormat)
{
    return QStringLiteral("%1 #%2 %3%4\t\t%5%6")
        .arg(deviceName, serial, tr("Description:"), description, tr("File Created at:"),
             QLocale::c().toString(CClock::Now(), timeFormat));
}

// The tab count is held within 1 to 5, so 0 still gives a valid break. With 1 the result equals
// kCellBreak.
QString ReportRows::Separator(int tabs)
{
    return QString(qBound(1, tabs, 5), QLatin1Char('\t')) + QStringLiteral("|\t");
}

QString ReportRows::SpacedRow(const QString& label, int tabs, const QString& value)
{
    return label + Separator(tabs) + value;
}

// The two counts set the gaps after the labels; the break between the two pairs is fixed.
QString ReportRows::SpacedRow4(const QString& label1, int first, const QString& value1, const QString& label2,
                               int second, const QString& value2)
{
    return label1 + Separator(first) + value1 + kCellBreak + label2 + Separator(second) + value2;
}

QString ReportRows::FirmwareText(int major, int minor, char letter)
{
    return ValueFormat::FirmwareText(major, minor, letter);
}

QString ReportRows::RangeText(int low, int high, bool celsius)
{
    // One conversion and one rounding with the screen's.
    return ValueFormat::TemperatureRangeText(low, high, celsius);
}

// The percentage is cut, not rounded: 5000 of 16000 gives "31% 5000/16000". A capacity of 0 shows
// 0% instead of dividing by it.
QString ReportRows::MemoryText(qint64 count, quint16 capacity)
{
    return QString::asprintf("%lld%% %lld/%d", capacity ? count * 100 / capacity : 0LL, count, int(capacity));
}

QString ReportRows::F0Text(double seconds)
{
    QString text = QString::asprintf("+%7.4f", seconds / 60.0);
    text.replace(QLatin1String("+-"), QLatin1String("-"));
    text.remove(QLatin1Char(' '));
    return text + QStringLiteral(" min");
}

// The model word is exchanged last, because the translation is looked up by the unchanged
// sentence; with the device name already in it no entry would be found. A translation has to keep
// the model word as it is, or the name will not appear.
QString ReportRows::AccuracySentence(const char* sentence, const QString& deviceName, bool createdBy,
                                     bool translated, const QString& modelWord)
{
    // QT_TR_NOOP only marks the text for the translators; whether it is translated is decided
    // below, together with the sentence.
    const char* created = QT_TR_NOOP("File Created by:");
    QString text = translated ? tr(sentence) : QString::fromUtf8(sentence);
    if (createdBy)
        text += QLatin1Char(' ') + (translated ? tr(created) : QString::fromLatin1(created))
            + QLatin1String(PemtoProgramName);
    text.replace(modelWord, deviceName);
    return text;
}
