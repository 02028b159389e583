#pragma once

#include "loggers/channelstatistics.h"

#include <QList>
#include <QString>
#include <QtGlobal>

struct LoggerEntry;

// The widget-free half of the graph: what the curves, ranges, items and texts are made of, so
// it can be checked without a plot widget. The graph object only turns these into items.
namespace GraphData {

// Model codes the graph tells apart.
enum ModelCode : quint16 { P1Ri = 16, P1Lcd = 17, P1LcdRi = 18, Tuvo = 33 };
// Channel kinds of LoggerEntry::m_channelKinds.
enum ChannelKind { KindHumidity = 5, KindLight = 6 };

// A p1Ri high-temperature logger: its second channel is the ambient temperature.
bool IsHighTemperatureName(const QString& deviceName);
// The first channel measures outside the housing ("External Temperature").
bool IsExternalName(const QString& deviceName);
// A code-16 high-temperature logger: its second channel is a temperature, not humidity.
bool IsHighTemperatureRecord(const LoggerEntry& record);

// What the graph reads from a record's header, through the record's model object. Models
// without such a field (or a record without its model object) read as zero and false.
struct GraphHeader
{
    bool present = false;        // the record's model object was there to read
    QString name;                // device name, serial and description of the header
    QString serial;
    QString description;
    QString note;                // the note of a saved file
    bool detectIntHum = false;   // humidity channel present (state bit 11.2)
    bool detectIntLight = false; // light channel present (p1LcdRi, state bit 11.3)
    bool externalSensorOn = false; // p1Ri second sensor switched on (sensor byte bit 2)
    bool tripMode = false;       // p1LcdRi trip mode (status2 bit 5)
    bool rawData = false;        // raw-data mode: the lists hold the words, counts of no unit
    bool reassessmentEnable = false;
    quint16 reassessmentStart = 0;
    quint16 reassessmentStop = 0;
    quint8 secondAlarmEnable = 0; // second channel's alarm-enable byte (bits HH, H, L, LL)
    qint16 secondRangeLow = 0;    // humidity (p1LcdRi) or second-channel (p1Ri) range
    qint16 secondRangeHigh = 0;
    qint16 lightRangeLow = 0;     // p1LcdRi light range
    qint16 lightRangeHigh = 0;
};
GraphHeader ReadGraphHeader(const LoggerEntry& record);

// Whole-number truncation toward zero that stays defined for any double (NaN reads 0, values
// beyond the int range are held at its ends).
int TruncateToInt(double value);

// Seconds since the epoch of 2000-01-01 00:00:00 UTC, the start of the common time base.
double CommonBaseStart();

// The common time base on which several loggers are lined up from their first record.
struct CommonTime
{
    double maxDuration = 0; // the longest (last - first) of the non-empty first time lists
    bool rebuilt = false;   // keys were rebuilt (the first list has at least two entries)
    QList<double> keys;     // CommonBaseStart() + k x step, k = 0, 1, ...
};
// firstTimes: the first time list of every selected logger, in selection order. The step is
// the first logger's average spacing in whole seconds. Keys stop at floor(maxDuration / step)
// and never outnumber the longest list, since no curve pairs a value with a key beyond it.
CommonTime CommonTimeBase(const QList<QList<double>>& firstTimes);

// One run of valid samples between invalid markers.
struct Segment
{
    QList<double> keys;
    QList<double> values;
};
// Splits a curve at the values that are no reading by the list's rule (the missing-reading
// marks; keys and values paired by index, the shorter list decides). Each run of them closes the
// segment collected so far (which may be empty); a non-empty segment after the last value closes
// too.
QList<Segment> GapSegments(const QList<double>& keys, const QList<double>& values,
                           const ChannelStatistics::ReadingRule& readings);

// Value range that fits the first channel (ignoring invalid markers) and the second channel
// where the model draws it, rounded outward to multiples of step. upper first, lower second.
struct YRange
{
    int upper = 0;
    int lower = 0;
};
// readings: the rule of the first list (its missing-reading marks are left out).
YRange ComputeYRange(const LoggerEntry& record, const GraphHeader& header, int step, bool celsius,
                     const ChannelStatistics::ReadingRule& readings);

// The lowest and the highest value the curves of a record draw: the readings of its first list
// (the rule leaves its marks out) and, where a second curve is drawn, of its second list; any is
// false when they hold none.
struct DrawnSpan
{
    bool any = false;
    double lower = 0;
    double upper = 0;
};
DrawnSpan DrawnReadings(const LoggerEntry& record, const ChannelStatistics::ReadingRule& first, bool second,
                        const ChannelStatistics::ReadingRule& secondRule);

// Sort predicate of the tracer's text lines: the number at the start of blank-separated field n
// of a, compared with that of b (a missing number counts as 0); false when either has no field n.
bool CompareNumericField(int n, const QString& a, const QString& b);

// Place of bookmark k on the time axis: the time the decoding gave its sample; beyond the samples,
// the recording's start plus the index times their spacing, in 64 bits.
qint64 BookmarkTime(const LoggerEntry& record, int k);

// Unit of the statistics texts of a channel (0 first, 1 second).
QString StatisticsUnit(const LoggerEntry& record, const GraphHeader& header, int channel,
                       bool celsius);
// "Max:14:32:10 23.45°C": label, local time of day, the value with two decimals, the unit.
QString ExtremeText(const QString& label, double time, double value, const QString& unit);
// "Avg: 21.30°C".
QString AverageText(double average, const QString& unit);

} // namespace GraphData
