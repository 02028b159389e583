/*
 * Turns a selection of loggers into one shared cycle and formats its steps as text. Collect comes
 * first: it gathers pointers to the accepted records and derives interval, start, end and step
 * count, and the other functions read that Set. Groups lays its records out in columns, while
 * StartDifference relates one record's first sample to the cycle start. Stamp writes a date and
 * time into fixed buffers, and StepStamps calls it for step after step with a remembered zone
 * offset.
 */
#include "pdf/multiselection.h"

#include "loggers/headers/loggerentry.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/recordtimes.h"

#include <algorithm>
#include <limits>

namespace MultiSelection {

namespace {

// The accessors below return references, so their empty result needs an object that outlives the
// call.
const QList<double> kNone;

// Writes value as digits decimal digits, zero-padded; returns the end.
char* Digits(char* out, int value, int digits)
{
    // Filled from the right, so 7 in two digits becomes "07"; digits beyond the width are dropped
    // and value must not be negative.
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
    return out + digits;
}

} // namespace

bool HasHumidity(const LoggerEntry& record)
{
    const Cp1LcdRi* model = record.ModelAs<Cp1LcdRi>();
    return model && model->Pemto.StatusBit(P1LcdRiConfigBlock::kStatusIntHum);
}

bool HasLight(const LoggerEntry& record)
{
    const Cp1LcdRi* model = record.ModelAs<Cp1LcdRi>();
    return model && model->Pemto.StatusBit(P1LcdRiConfigBlock::kStatusIntLight);
}

const QList<double>& Temperatures(const LoggerEntry& record)
{
    return record.m_values.isEmpty() ? kNone : record.m_values.first();
}

const QList<double>& Humidities(const LoggerEntry& record)
{
    // The status bit alone is not enough: the header can announce humidity while the record holds
    // no second list.
    return HasHumidity(record) && record.m_values.size() > 1 ? record.m_values.at(1) : kNone;
}

Set Collect(const QList<int>& selection, const QList<LoggerEntry>& loggers)
{
    Set set;
    for (const int index : selection) {
        if (index < 0 || index >= loggers.size())
            continue;
        const LoggerEntry& record = loggers.at(index);
        // The report reads each record's own header of the family; another model has none.
        if (record.m_modelCode != Cp1LcdRi::kModelCode || !record.ModelAs<Cp1LcdRi>()) {
            ++set.leftOut;
            continue;
        }
        // The set points into loggers, so that list must outlive the set and stay unmodified.
        set.records.append(&record);
    }
    if (set.records.isEmpty())
        return set;

    // The cycle steps at the reference logger's sample spacing as decoded, so that each step is
    // a reading of it at its own time (records with a light word lie two intervals apart).
    set.interval = RecordTimes::Spacing(set.Reference());
    // Must come before the step count, which divides by the interval.
    if (set.interval <= 0) {
        set.refusal = Refusal::ZeroInterval;
        return set;
    }
    // Every record starts the window; only records with values reach its end.
    bool anyValue = false;
    for (const LoggerEntry* record : std::as_const(set.records)) {
        // The times the decoding gave the samples (a record without samples starts at its start).
        const QDateTime first = RecordTimes::Samples(*record) > 0 ? RecordTimes::First(*record) : record->m_startTime;
        if (!first.isValid())
            continue;
        if (!set.start.isValid() || first < set.start)
            set.start = first;
        const qint64 n = Temperatures(*record).size();
        if (n == 0)
            continue;
        // The value and time counts may differ, and the smaller one decides: 100 values with 98
        // samples end at index 97.
        const QDateTime last = RecordTimes::At(*record, qMin<qsizetype>(n, RecordTimes::Samples(*record)) - 1);
        if (!anyValue || last > set.end)
            set.end = last;
        anyValue = true;
    }
    if (!anyValue || !set.start.isValid()) {
        set.end = set.start;
        set.steps = 0;
    } else {
        // Both ends count and a partial interval is dropped: 1500 s at 600 s gives 1500 / 600 + 1
        // = 3 steps, at 0, 600 and 1200 s.
        set.steps = set.start.secsTo(set.end) / set.interval + 1;
    }
    if (set.start.isValid()) {
        set.startEpoch = set.start.toSecsSinceEpoch();
        set.zone = RecordTimes::ZoneOf(set.start);
    }
    set.refusal = set.steps > kMaxSteps ? Refusal::TooManySteps : Refusal::None;
    return set;
}

QList<QList<Column>> Groups(const Set& set, int maxUnits)
{
    QList<QList<Column>> groups;
    int units = 0;
    for (const LoggerEntry* record : set.records) {
        const Column column { record, HasHumidity(*record) };
        // A logger's two units are never split: at 16 of 17 units a humidity logger opens a new
        // group, while a temperature-only one still fits. The units > 0 test keeps a column wider
        // than maxUnits from leaving an empty group before it.
        if (groups.isEmpty() || (units > 0 && units + column.Units() > maxUnits)) {
            groups.append(QList<Column>());
            units = 0;
        }
        groups.last().append(column);
        units += column.Units();
    }
    return groups;
}

qint64 StartDifference(const Set& set, const LoggerEntry& record)
{
    const QDateTime first = RecordTimes::First(record);
    // Negative when the record begins after the cycle: first sample 10:05, start 10:00 gives -300,
    // so step 0 lies 300 s before its data.
    return first.isValid() && set.start.isValid() ? first.secsTo(set.start) : 0;
}

namespace {

QString Clock(qint64 seconds)
{
    return QString::asprintf("%02d:%02d:%02d", int(seconds / 3600), int(seconds % 3600 / 60), int(seconds % 60));
}

} // namespace

StepStamp Stamp(const QDateTime& t)
{
    static const char months[12][4] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    StepStamp stamp;
    const QDate d = t.date();
    const QTime c = t.time();
    // The range check keeps the month index and the four-digit year within bounds. The terminators
    // come from the zero-filled arrays, as Digits writes none.
    if (d.isValid() && c.isValid() && d.year() >= 0 && d.year() <= 9999) {
        char* out = Digits(stamp.date, d.day(), 2);
        *out++ = '-';
        out = std::copy_n(months[d.month() - 1], 3, out);
        *out++ = '-';
        Digits(out, d.year(), 4);
        out = Digits(stamp.time, c.hour(), 2);
        *out++ = ':';
        out = Digits(out, c.minute(), 2);
        *out++ = ':';
        Digits(out, c.second(), 2);
    } else {
        // Outside the four-digit years the library's own form stands.
        qstrncpy(stamp.date, t.toString(QStringLiteral("dd-MMM-yyyy")).toLatin1().constData(), sizeof stamp.date);
        qstrncpy(stamp.time, t.toString(QStringLiteral("hh:mm:ss")).toLatin1().constData(), sizeof stamp.time);
    }
    return stamp;
}

StepStamp StepStamps::At(qint64 k)
{
    const qint64 secs = m_set.startEpoch + m_set.Offset(k);
    // The range starts empty, so the first call always takes the look-up below. Adding the offset
    // and reading the sum as UTC yields the local clock digits without asking the zone: epoch 0 at
    // offset 3600 reads 01:00:00.
    if (secs >= m_from && secs < m_until)
        return Stamp(QDateTime::fromSecsSinceEpoch(secs + m_offset, Qt::UTC));
    const QDateTime t = m_set.StepTime(k);
    m_from = secs;
    m_until = secs; // nothing known past this step unless the zone tells
    if (t.isValid() && m_set.zone.isValid()) {
        m_offset = t.offsetFromUtc();
        if (!m_set.zone.hasTransitions()) {
            m_until = std::numeric_limits<qint64>::max();
        } else {
            // The range ends just before the transition, so the step that falls on it fetches the
            // new offset.
            const QDateTime next = m_set.zone.nextTransition(t).atUtc;
            if (next.isValid())
                m_until = next.toSecsSinceEpoch();
        }
    }
    return Stamp(t);
}

QString ElapsedText(qint64 seconds)
{
    seconds = qMax<qint64>(seconds, 0);
    return QStringLiteral("%1 %2").arg(seconds / 86400, 3, 10, QLatin1Char('0')).arg(Clock(seconds % 86400));
}

QString CycleDurationText(qint64 seconds)
{
    seconds = qMax<qint64>(seconds, 0);
    const qint64 days = seconds / 86400;
    // 86399 s gives "23:59:59" and 86400 s already "1d 00:00:00", so the hours never pass 23.
    if (days >= 1)
        return QStringLiteral("%1d %2").arg(days).arg(Clock(seconds % 86400));
    return Clock(seconds);
}

} // namespace MultiSelection
