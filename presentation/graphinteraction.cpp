/*
 * Turns graph positions into record indices and builds what the graph displays about them:
 * statistics of the visible range, tracer texts and the text of an annotation being edited. The
 * index functions work in whole seconds and integer quotients, and return early on a zero interval
 * or an empty recording before anything is divided. The statistics are delegated to
 * ChannelStatistics once per channel, and the tracer builds its lines first and then sorts and
 * marks them. Nothing is remembered between calls: an annotation edit lives in the AnnotationEdit
 * that the caller hands in again with each key.
 */
#include "presentation/graphinteraction.h"

#include "presentation/graphdata.h"
#include "loggers/models/recordmodel.h"
#include "settings/settingsrules.h"
#include "presentation/valueformat.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace GraphInteraction {

namespace {

const QString kHumidityUnit = QStringLiteral("%R.H.");
const QString kCelsius = QStringLiteral("\u00b0C");
const QString kFahrenheit = QStringLiteral("\u00b0F");

QString Fixed2(double value)
{
    return QString::number(value, 'f', 2);
}

// "%3.2f": at least three characters wide, two decimals.
QString Spread(double value)
{
    return QStringLiteral("%1").arg(value, 3, 'f', 2);
}

// The match is case-sensitive and on the curve's displayed name, so that name decides the unit
// printed and which spread the value counts towards.
bool IsHumidityName(const QString& name)
{
    return name.contains(QLatin1String("Hum"));
}

} // namespace

qint64 ClampRecordIndex(qint64 index, qint64 recordCount)
{
    if (recordCount <= 0 || index < 0)
        return 0;
    // The empty recording was handled above, so the upper bound is at least 0 here: index 12 of 10
    // records gives 9.
    return std::min(index, recordCount - 1);
}

int KeyToRecordIndex(double key, double base, quint32 interval, qint64 recordCount)
{
    if (interval == 0)
        return 0;
    // The base loses its fraction before the subtraction. Base 1000.7, key 1130.2 and interval 60
    // give 130 seconds, hence record 2.
    const qint64 offset = qint64(GraphData::TruncateToInt(key - std::trunc(base)));
    return int(ClampRecordIndex(offset / qint64(interval), recordCount));
}

RecordRange ViewToRecordRange(const QRect& view, double firstTime, quint32 interval)
{
    RecordRange range;
    // The y values are set before the interval check, so they are valid even when the indices stay
    // 0.
    range.lower = view.bottom();
    range.upper = view.top();
    if (interval == 0)
        return range;
    const qint64 k0 = qint64(std::trunc(firstTime));
    // Not clamped, so callers can see a view that starts early: first time 1000, interval 60 and
    // left edge 880 give -2, while 950 gives 0 because the division truncates toward zero.
    range.left = (qint64(view.left()) - k0) / qint64(interval);
    range.right = (qint64(view.right()) - k0) / qint64(interval);
    return range;
}

quint16 LastRecordIndex(quint32 sampleCount, quint32 channelCount)
{
    if (sampleCount == 0 || channelCount == 0)
        return 0;
    // Values of an incomplete last record are dropped: 10 values at 3 a record make 3 records,
    // last index 2.
    const quint32 records = sampleCount / channelCount;
    return records == 0 ? 0 : quint16(records - 1);
}

qint64 FirstShownRecord(const LoggerEntry& record)
{
    const CLoggerModel* model = RecordModel::ModelOf(record);
    return model ? model->m_shownRange.begin : 0;
}

quint16 WindowIndexOfShown(const LoggerEntry& record, qint64 shown)
{
    // Clamping in 64 bits before the cast holds a large sum at 65535 instead of letting it wrap to
    // a small index.
    return quint16(std::clamp<qint64>(FirstShownRecord(record) + shown, 0, 0xFFFF));
}

qint64 ShownIndexOfWindow(const LoggerEntry& record, qint64 window)
{
    return std::max<qint64>(window - FirstShownRecord(record), 0);
}

quint16 SecondsToWindowIndex(qint64 seconds, quint32 interval, quint16 last)
{
    if (interval == 0)
        return 0;
    // With interval 60, 125 seconds give index 2, or 1 when last is 1; negative seconds give 0.
    return quint16(std::clamp<qint64>(seconds / qint64(interval), 0, last));
}

WindowStatistics ComputeWindowStatistics(const WindowInput& input)
{
    WindowStatistics result;
    const QList<double>& own = input.ownTimes;
    // Only the first two sample times are compared, taken from the record's own times because the
    // keys may be on the common time base.
    if (own.size() < 2 || GraphData::TruncateToInt(own.at(1) - own.at(0)) == 0)
        return result;
    result.computed = true;
    result.second = input.values.size() > 1;

    const int channels = result.second ? 2 : 1;
    for (int c = 0; c < channels; ++c) {
        const QList<double>& values = input.values.value(c);
        // The shorter of keys and values limits the search, so the range found can be used on both
        // lists.
        const ChannelStatistics::Range range = ChannelStatistics::InWindow(
            input.keys, std::min(input.keys.size(), values.size()), double(input.left), double(input.right));
        ChannelStatistics::Counting counting;
        counting.unit = input.unit[c];
        counting.probeMark = input.probeMark[c];
        // The mean kinetic temperature is asked for on the first channel only; result.mkt stays 0
        // if none could be formed.
        counting.mkt = c == 0;
        counting.activationEnergy = input.activationEnergy;
        const ChannelStatistics::Result r = ChannelStatistics::Compute(values, range.begin, range.end, counting);
        ChannelWindow& w = result.channel[c];
        w.maximum = r.maximum;
        w.minimum = r.minimum;
        w.maxIndex = r.maximumIndex;
        w.minIndex = r.minimumIndex;
        w.average = r.average;
        w.count = int(std::min<qint64>(r.readings, INT_MAX));
        if (c == 0 && r.hasMkt)
            result.mkt = r.Mkt(input.unit[0]);
    }
    return result;
}

QString TracerTime(double key, bool commonBase)
{
    // Both formats consist of two blank-separated fields and end in a blank, so the value that
    // follows has the same field number in either; BuildTracerText sorts by that number.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(qint64(std::floor(key))).toLocalTime();
    return time.toString(commonBase ? QStringLiteral("dd hh:mm:ss: ") : QStringLiteral("dd/MM/yyyy hh:mm:ss: "));
}

TracerText BuildTracerText(const QList<TracerSample>& curves, const QStringList& serials, int mouseValue,
                           bool celsius, bool commonBase)
{
    TracerText result;
    const QString unit = celsius ? kCelsius : kFahrenheit;
    const int n = int(serials.size());
    // The extremes start crossed over, so the first value replaces both, and hMax below hMin later
    // means that no humidity was seen.
    double tMax = -1000000, tMin = 1000000, hMax = -1000000, hMin = 1000000;
    QString text;
    QString marked = serials.value(0);
    int best = 0;
    for (int i = 0; i < curves.size(); ++i) {
        const TracerSample& g = curves.at(i);
        const int j = g.logger;
        if (n > 1 && j >= 0 && j < n) {
            QString line = QStringLiteral("\n") + serials.at(j) + QLatin1Char(' ') + TracerTime(g.key, commonBase)
                + Fixed2(g.value) + unit;
            if (IsHumidityName(g.name) && g.channel == 1) {
                // Without the leading line break and serial, the humidity continues the line
                // before it, so a logger's humidity curve has to follow its temperature curve
                // directly.
                line = QLatin1Char(' ') + Fixed2(g.value) + kHumidityUnit;
                hMax = std::max(hMax, g.value);
                hMin = std::min(hMin, g.value);
            } else {
                tMax = std::max(tMax, g.value);
                tMin = std::min(tMin, g.value);
            }
            text += line;
        }
        // Distances are compared as whole numbers, and only a smaller one wins. With the mouse at
        // 20, values 20.9 and 19.5 both have distance 0, so the earlier curve stays nearest.
        const int d = std::abs(GraphData::TruncateToInt(g.value - mouseValue));
        if (i == 0) {
            best = d;
        } else if (d < best) {
            best = d;
            result.nearest = i;
            if (j >= 0 && j < n)
                marked = serials.at(j);
        }
    }

    // Lines by descending value of the nearest graph's kind (temperature or humidity field).
    text.remove(0, 1);
    if (!text.isEmpty()) {
        QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Counted from 0, a line's fields are serial, date or day, time, first value and humidity,
        // provided the serial contains no blank.
        const int field = curves.value(result.nearest).channel == 1 ? 4 : 3;
        std::stable_sort(lines.begin(), lines.end(), [field](const QString& a, const QString& b) {
            return GraphData::CompareNumericField(field, a, b);
        });
        text = lines.join(QLatin1Char('\n'));
        // Searched after sorting, when the positions are final. An empty serial is excluded
        // because it would be found at position 0.
        const qsizetype at = marked.isEmpty() ? -1 : text.indexOf(marked);
        if (at >= 0)
            text.insert(at, QLatin1Char('>'));
    }
    if (n >= 1) {
        text += QStringLiteral("\ndeltaT: ") + Spread(tMax - tMin) + unit;
        if (hMax >= hMin)
            text += QStringLiteral(" deltaH: ") + Spread(hMax - hMin) + kHumidityUnit;
    }
    result.text = text;
    return result;
}

QString SingleTracerText(const TracerSample& at, bool celsius)
{
    QString text = TracerTime(at.key, false) + Fixed2(at.value)
        + (IsHumidityName(at.name) ? kHumidityUnit : kCelsius + QLatin1Char(' '));
    // Only the unit is exchanged, not the number, so the value must already be in Fahrenheit; a
    // humidity text contains no Celsius sign and stays as it is.
    if (!celsius)
        text.replace(kCelsius, kFahrenheit);
    return text;
}

AnnotationKeyResult ApplyAnnotationKey(const QString& shown, AnnotationEdit& edit, int key, bool shift,
                                       const QString& keyText)
{
    AnnotationKeyResult result;
    // "|" is the cursor mark; it cannot be part of an annotation.
    QString t = shown;
    t.remove(QLatin1Char('|'));
    // An empty editText means that no edit is running: this key starts one, keeping the present
    // text for Escape and putting the cursor at the end.
    if (edit.editText.isEmpty()) {
        edit.editText = t;
        edit.cursor = int(t.size());
    }
    // The annotation's text comes from outside on every key, so a cursor kept from the previous
    // key may lie beyond it.
    edit.cursor = std::clamp(edit.cursor, 0, int(t.size()));

    switch (key) {
    case Qt::Key_Escape:
        result.outcome = AnnotationKeyOutcome::Cancel;
        result.text = edit.editText;
        // Clearing editText ends the edit; the next key then starts a new one from the text shown.
        edit.editText.clear();
        return result;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        result.outcome = AnnotationKeyOutcome::Commit;
        result.text = t;
        edit.editText.clear();
        return result;
    case Qt::Key_Backspace:
        if (edit.cursor > 0) {
            t.remove(edit.cursor - 1, 1);
            --edit.cursor;
        }
        break;
    case Qt::Key_Delete:
        if (shift) {
            result.outcome = AnnotationKeyOutcome::Remove;
            edit.editText.clear();
            return result;
        }
        if (edit.cursor < t.size())
            t.remove(edit.cursor, 1);
        break;
    case Qt::Key_Left:
        edit.cursor = std::max(edit.cursor - 1, 0);
        break;
    case Qt::Key_Right:
        edit.cursor = std::min(edit.cursor + 1, int(t.size()));
        break;
    default:
        if (!keyText.isEmpty()) {
            // Typing replaces the placeholder only while it is untouched; once a character has
            // been deleted from it, the rest is treated as ordinary text.
            if (t == AnnotationPlaceholder()) {
                t.clear();
                edit.cursor = 0;
            }
            t.insert(edit.cursor, keyText);
            edit.cursor += int(keyText.size());
        }
        break;
    }
    // The cursor mark is put back for display and taken out again on the next key. Typing x into
    // "ab|c" at cursor 2 gives "abx|c" and cursor 3.
    result.text = t.left(edit.cursor) + QLatin1Char('|') + t.mid(edit.cursor);
    return result;
}

} // namespace GraphInteraction
