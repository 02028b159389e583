#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "loggers/channelstatistics.h"

struct LoggerEntry;

// The rules of working with the graph that need no plot widget: turning positions and the
// visible range into record indices, the statistics of the visible range, the tracer's text and
// the keyboard editing of a graph annotation. The graph object feeds them what the widget shows.
namespace GraphInteraction {

// A record index held inside [0, recordCount - 1] (0 for an empty recording).
qint64 ClampRecordIndex(qint64 index, qint64 recordCount);

// The record under a time key: (key - base) / interval seconds, both truncated toward zero,
// clamped to the recording. A zero interval reads record 0.
int KeyToRecordIndex(double key, double base, quint32 interval, qint64 recordCount);

// The visible range as record indices from the first sample time (negative when the view starts
// before the recording) and the view's whole y values. A zero interval gives indices 0.
struct RecordRange
{
    qint64 left = 0;
    qint64 right = 0;
    int lower = 0;
    int upper = 0;
};
// view: left/right seconds since the epoch, top the upper and bottom the lower y value.
RecordRange ViewToRecordRange(const QRect& view, double firstTime, quint32 interval);

// Index of the last record of a recording of sampleCount values at channelCount values a
// record; 0 for an empty recording.
quint16 LastRecordIndex(quint32 sampleCount, quint32 channelCount);

// The reassessment window counts the records of the whole recording from its first one; the
// graph and the window's edits count those the record shows, which begin at record
// FirstShownRecord of the whole (a trip shown in the reassessment mode begins at its first).
qint64 FirstShownRecord(const LoggerEntry& record);
// Record `shown` of those shown as a window index of the whole recording.
quint16 WindowIndexOfShown(const LoggerEntry& record, qint64 shown);
// A window index as a record of those shown: 0 for one before them, past the last for one after.
qint64 ShownIndexOfWindow(const LoggerEntry& record, qint64 window);

// A window index from seconds after the recording start: the quotient truncated toward zero,
// kept on a record of the recording (0 to last), so that a window never starts before the
// recording or reaches past its end. A zero interval gives 0.
quint16 SecondsToWindowIndex(qint64 seconds, quint32 interval, quint16 last);

// Statistics of one channel over the samples inside the visible time range (ChannelStatistics
// over the samples in view).
struct ChannelWindow
{
    double maximum = 0;
    double minimum = 0;
    double average = 0;
    qint32 maxIndex = -1;
    qint32 minIndex = -1;
    int count = 0; // readings in view
};
struct WindowStatistics
{
    bool computed = false;   // the recording had enough samples to look at
    bool second = false;     // the second channel was looked at
    ChannelWindow channel[2];
    double mkt = 0;          // of the first channel, in its unit; valid when count > 0
};
struct WindowInput
{
    QList<double> keys;            // sample times (own or the common time base), ascending
    QList<double> ownTimes;        // the record's own sample times (spacing check)
    QList<QList<double>> values;   // values per channel, in their list's unit
    qint64 left = 0;               // window, seconds, both ends included
    qint64 right = 0;
    // The unit of each channel's list: a temperature, or counts (humidity, light, raw counts).
    ChannelStatistics::Unit unit[2] = { ChannelStatistics::Unit::Celsius, ChannelStatistics::Unit::Count };
    // Each list carries an external probe's missing-reading mark too (ChannelStatistics::HasProbeMark).
    bool probeMark[2] = { false, false };
    double activationEnergy = 0;   // kJ/mol for the mean kinetic temperature
};
// Records with fewer than two samples or sample times less than a second apart are not looked
// at (computed false). A window without readings leaves the indices -1 and the count 0; the
// average is then 0 rather than not-a-number, and no mean kinetic temperature is formed.
WindowStatistics ComputeWindowStatistics(const WindowInput& input);

// One channel's curve at the tracer's key: its displayed name, the nearest sample, and whose
// channel it draws (the logger's place in the selection and its value list).
struct TracerSample
{
    QString name;
    double key = 0;
    double value = 0;
    int logger = 0;
    int channel = 0;
};
struct TracerText
{
    QString text;       // lines joined with '\n'
    int nearest = 0;    // index of the curve nearest to the mouse
};
// The tracer's text for several loggers: one line per logger sorted by descending value, the
// logger nearest to the mouse marked with ">", the spread of the temperatures (and humidity)
// last. serials: one per selected logger; curves: every channel's curve of the plot in order
// (each channel once: the runs a curve is drawn in between missing readings are no channel). A
// humidity curve's value joins its logger's line. For one logger only the nearest curve is
// chosen (the text comes from SingleTracerText).
TracerText BuildTracerText(const QList<TracerSample>& curves, const QStringList& serials, int mouseValue,
                           bool celsius, bool commonBase);
// The tracer's text for one logger: "dd/MM/yyyy hh:mm:ss: 23.45°C " (or "%R.H." for humidity).
QString SingleTracerText(const TracerSample& at, bool celsius);
// The time of a tracer line: local date-time, or day and time on the common time base.
QString TracerTime(double key, bool commonBase);

// The text a new annotation starts with; the first typed character replaces it.
inline const QString& AnnotationPlaceholder()
{
    static const QString text = QStringLiteral(">--TEXT--<");
    return text;
}

// Keyboard editing of one annotation. editText is the text from before the edit (empty while
// no edit runs), cursor the insert position.
struct AnnotationEdit
{
    QString editText;
    int cursor = 0;
};
enum class AnnotationKeyOutcome { Continue, Commit, Cancel, Remove };
struct AnnotationKeyResult
{
    AnnotationKeyOutcome outcome = AnnotationKeyOutcome::Continue;
    QString text; // what the annotation shows afterwards ("|" marks the cursor while editing)
};
// shown: the annotation's text now; key a Qt::Key; keyText the text the key types.
AnnotationKeyResult ApplyAnnotationKey(const QString& shown, AnnotationEdit& edit, int key,
                                       bool shift, const QString& keyText);

} // namespace GraphInteraction
