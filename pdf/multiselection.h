#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

struct LoggerEntry;

// What the multi-selection report, its data pages and its raw-data file share: the loggers that
// take part and the cycle they recorded, stepped at the reference logger's interval. Widget-free,
// so the three outputs agree on every logger and every step.
namespace MultiSelection {

// A window longer than this many steps (recordings years apart at a short interval) is refused
// rather than left to keep the window busy for hours.
constexpr qint64 kMaxSteps = 2000000;

enum class Refusal
{
    None,
    NoLogger,     // no selected record of the two-channel display family
    ZeroInterval, // the reference logger's interval is 0: the steps would never advance
    TooManySteps, // more than kMaxSteps steps
};

// One logger's place in the listing and the raw data: its temperature, and its humidity when
// its own header has the humidity channel.
struct Column
{
    const LoggerEntry* record = nullptr;
    bool humidity = false;
    int Units() const { return humidity ? 2 : 1; }
};

struct Set
{
    // The records taking part, in selection order; the first is the reference logger.
    QList<const LoggerEntry*> records;
    // Selected records of other models (or without their model object), left out.
    int leftOut = 0;
    Refusal refusal = Refusal::NoLogger;
    // The reference logger's interval in seconds, used for every step.
    qint64 interval = 0;
    // The cycle: from the earliest sample start of the records taking part to the latest last
    // sample of those with temperature values; steps = 0 when none has a value.
    QDateTime start;
    QDateTime end;
    qint64 steps = 0;
    qint64 startEpoch = 0;
    QTimeZone zone;

    bool Usable() const { return refusal == Refusal::None; }
    const LoggerEntry& Reference() const { return *records.first(); }
    // Step k of the cycle: start + k x interval, counted in 64 bits.
    qint64 Offset(qint64 k) const { return k * interval; }
    // In the zone of the start, from the zone's own table: stepping a local time through the C
    // library would read the zone file again for every step.
    QDateTime StepTime(qint64 k) const { return QDateTime::fromSecsSinceEpoch(startEpoch + Offset(k), zone); }
    qint64 CycleSeconds() const { return start.secsTo(end); }
};

// Collects the records named by the valid indexes of the selection (0 .. count - 1), in order,
// keeping those of the two-channel display family, and computes the cycle.
Set Collect(const QList<int>& selection, const QList<LoggerEntry>& loggers);

// The record's own header has the humidity channel; its list 1 then holds humidity (a light
// logger keeps light there instead).
bool HasHumidity(const LoggerEntry& record);
bool HasLight(const LoggerEntry& record);
// The record's temperature values (list 0), empty when it has none.
const QList<double>& Temperatures(const LoggerEntry& record);
// Its humidity values, empty unless its header has the humidity channel.
const QList<double>& Humidities(const LoggerEntry& record);

// The logger columns in record order, split into groups of at most maxUnits units each.
QList<QList<Column>> Groups(const Set& set, int maxUnits = 17);

// Seconds from the record's first sample to the cycle's start: step k lies this plus
// set.Offset(k) after the record's first sample (the look-up offset).
qint64 StartDifference(const Set& set, const LoggerEntry& record);

// A step's date "dd-MMM-yyyy" and time "hh:mm:ss", as QDateTime::toString writes them (month
// names in English), NUL-terminated: the listing and the raw data write one per step, tens of
// thousands, and the hand-made form costs a fraction of the format parser's.
struct StepStamp
{
    char date[24] = {};
    char time[12] = {};
};
StepStamp Stamp(const QDateTime& t);

// The stamps of a set's steps, asked in rising order: the zone's offset from UTC is looked up
// at the first step and again past each of the zone's transitions, not for every step (a
// listing stamps hundreds of thousands of them).
class StepStamps
{
public:
    explicit StepStamps(const Set& set)
        : m_set(set)
    {
    }
    StepStamp At(qint64 k);

private:
    const Set& m_set;
    // The offset holds for step times from m_from until before m_until (seconds since the epoch).
    qint64 m_from = 0;
    qint64 m_until = 0;
    int m_offset = 0;
};

// "001 02:30:00": whole days with at least three digits, the rest of the day as a clock.
QString ElapsedText(qint64 seconds);
// "1d 00:00:00" from a day on, else "hh:mm:ss".
QString CycleDurationText(qint64 seconds);

} // namespace MultiSelection
