#pragma once

// What the data-file and saved-copy targets run on one model: the record filled and decoded,
// the report graph scaled, the trips selected and the alarms reassessed, with the checks every
// decoding must pass.

#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "fuzz/fuzztarget.h"
#include "loggers/files/savedfilecheck.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"

#include <QtNumeric>

#include <cstring>
#include <type_traits>

namespace Fuzz {

// A target runs the program's code with its checks; the benchmark runs the same code bare, to
// see what the checks cost.
enum class Mode { Checked, Bare };

// The settings a model decodes with: degrees Celsius or Fahrenheit.
inline const AppSettings& UnitSettings(bool celsius)
{
    static const AppSettings inCelsius;
    static const AppSettings inFahrenheit = [] {
        AppSettings s;
        s.modeCelsius = false;
        return s;
    }();
    return celsius ? inCelsius : inFahrenheit;
}

// What every decoding leaves: one time list beside each value list, of the same length, extreme
// indices that point into their list or are -1, and statistics that are numbers.
inline void CheckRecord(const LoggerEntry& entry)
{
    if (entry.m_times.size() != entry.m_values.size())
        Fail("time lists and value lists differ in number");
    for (int i = 0; i < entry.m_values.size(); ++i) {
        if (entry.m_times.at(i).size() != entry.m_values.at(i).size())
            Fail("a time list and its value list differ in length");
    }
    for (int k = 0; k < 2; ++k) {
        const qsizetype size = k < entry.m_values.size() ? entry.m_values.at(k).size() : 0;
        const ExtremeIndex& index = entry.m_extremeIndex[k];
        if (index.maximum < -1 || index.maximum >= qMax<qsizetype>(size, 1) || index.minimum < -1
            || index.minimum >= qMax<qsizetype>(size, 1))
            Fail("an extreme index outside its list");
        if (!qIsFinite(entry.m_stats[k].maximum) || !qIsFinite(entry.m_stats[k].minimum)
            || !qIsFinite(entry.m_stats[k].average) || !qIsFinite(entry.m_stats[k].mkt))
            Fail("a statistic that is not a finite number");
    }
}

// The report graph of every channel: axis, ticks, histogram and a spread of columns (every
// column reads the same lists; the ends and a few between cover the edges).
template <typename T>
void ScaleGraph(T& model, const LoggerEntry& entry)
{
    static constexpr int kColumns[] = { 0, 1, 2, 150, 299, 300, 451, 597, 598, 599, 600, 649 };
    for (int channel = 0; channel < 2; ++channel) {
        qint32 yMin = 0;
        qint32 yMax = 0;
        if constexpr (std::is_same_v<T, Cp1Lcd>) {
            if (channel > 0)
                return;
            model.SetGraphTempRange();
            model.ComputeHistogram(entry);
            model.GetGraphTimeTick(12);
            for (int c : kColumns)
                model.GetGraphPointY(entry, c);
        } else if constexpr (std::is_same_v<T, CTuvo>) {
            model.SetGraphTempRange();
            model.ComputeHistogram(entry);
            model.GetGraphTimeTick(12);
            for (int c : kColumns)
                model.GetGraphPointY(entry, c, channel);
        } else if constexpr (std::is_same_v<T, Cp1LcdRi>) {
            model.SetGraphTempRange(channel);
            model.ComputeHistogram(entry, channel);
            model.GetGraphTimeTick(12, channel);
            for (int c : kColumns) {
                model.GetGraphPointY(entry, c, channel, yMin, yMax);
                model.GetGraphPointYWide(entry, c, channel, yMin, yMax);
                model.GetGraphPointYAll(entry, c, channel, yMin, yMax);
            }
        } else {
            model.SetGraphTempRange(channel);
            model.ComputeHistogram(entry, channel);
            model.GetGraphTimeTick(12);
            for (int c : kColumns)
                model.GetGraphPointY(entry, c, channel, yMin, yMax);
        }
        model.Value2GraphY(qint16(0x8000));
    }
}

template <Mode mode = Mode::Checked, typename T>
void Decode(T& model, LoggerEntry& entry, bool whole)
{
    model.FillLoggerEntry(entry);
    if constexpr (std::is_same_v<T, CTuvo>)
        model.DecodeSamples(entry);
    else
        model.DecodeSamples(entry, whole);
    if constexpr (mode == Mode::Checked)
        CheckRecord(entry);
}

// Everything the window does with a decoded record: the graph, every trip and the
// reassessment.
template <Mode mode = Mode::Checked, typename T>
void UseRecord(T& model, LoggerEntry& entry)
{
    ScaleGraph(model, entry);
    if constexpr (std::is_same_v<T, Cp1LcdRi>) {
        for (int j = -2; j <= int(model.m_trips.size()); ++j) {
            model.SelectTrip(entry, 0, j);
            model.TripStatistics(entry, j);
        }
        model.SelectTrip(entry, 0, -1);
        if constexpr (mode == Mode::Checked)
            CheckRecord(entry);
    }
    model.Reassessment(entry);
    if constexpr (mode == Mode::Checked)
        CheckRecord(entry);
}

template <typename T>
QByteArray HeaderOf(const T& model)
{
    return QByteArray(reinterpret_cast<const char*>(model.Pemto.raw), int(sizeof(model.Pemto.raw)));
}

// Where two decodings part (the first n samples of each channel when n >= 0): channel, index
// and the two samples; empty when they agree.
inline QString Difference(const LoggerEntry& a, const LoggerEntry& b, qsizetype n = -1)
{
    if (a.m_values.size() != b.m_values.size())
        return QStringLiteral("%1 channels, then %2").arg(a.m_values.size()).arg(b.m_values.size());
    for (int c = 0; c < a.m_values.size(); ++c) {
        const QList<double>& va = a.m_values.at(c);
        const QList<double>& vb = b.m_values.at(c);
        if (n < 0 && va.size() != vb.size())
            return QStringLiteral("channel %1: %2 values, then %3").arg(c).arg(va.size()).arg(vb.size());
        const qsizetype count = n < 0 ? va.size() : qMin(n, qMin(va.size(), vb.size()));
        for (qsizetype i = 0; i < count; ++i) {
            const double ta = a.m_times.at(c).at(i);
            const double tb = b.m_times.at(c).at(i);
            if (va.at(i) != vb.at(i) || ta != tb)
                return QStringLiteral("channel %1 sample %2: %3 at %4, then %5 at %6")
                    .arg(c).arg(i).arg(va.at(i)).arg(qint64(ta)).arg(vb.at(i)).arg(qint64(tb));
        }
    }
    return QString();
}

// A saved copy reads back: it loads; and when it holds the whole recording, its samples decode
// to the values and times that were shown, every one of them and no other, however damaged the
// file it was saved from (a count beyond what the file holds, a wrapped memory cut short, channel
// bits against the device name's kind).
template <typename T>
void CheckCopy(const QByteArray& copy, const LoggerEntry& original, const AppSettings& settings,
               bool wholeRecording)
{
    T back(nullptr);
    back.SetSettings(&settings);
    if (!back.LoadPmdFile(copy, true)) {
        // What the logger's header says against itself (a device name of another model, readings
        // without a time axis) is refused when the copy is opened, as it would be when opened.
        const SavedFile::Refusal why = SavedFile::Identify(copy).refusal;
        if (why == SavedFile::Refusal::OtherModelsName || why == SavedFile::Refusal::OtherFamilysMarker
            || why == SavedFile::Refusal::NoTimeAxis)
            return;
        Fail("a saved copy that does not load");
    }
    LoggerEntry entry;
    Decode(back, entry, true);
    if (!wholeRecording)
        return;
    const QString difference = Difference(original, entry);
    if (!difference.isEmpty())
        Fail("a saved copy that reads back other values than it was saved from", difference);
}

// Reading a saved copy back and decoding it costs about as much as the reading it checks: one
// input in 16 (chosen by Sampled) is read back, so that the checks add less than a fifth.
inline constexpr quint32 kCopyCheckPeriod = 16;

// One data file as read from a logger drive: read, filled, decoded, saved as a copy (and, for a
// share of the inputs, the copy read back), then used as the window uses it. The last byte picks
// the display unit and (p1LcdRi) a trip to save.
template <typename T, Mode mode = Mode::Checked>
void RunDataFile(const QByteArray& input)
{
    const quint8 choice = Choice(input);
    const AppSettings& settings = UnitSettings(!(choice & 1));
    T model(nullptr);
    model.SetSettings(&settings);
    if (!model.ReadLoggerFile(input))
        return;
    // A drive file has no reassessment window: its reading is the whole recording.
    LoggerEntry entry;
    Decode<mode>(model, entry, true);

    // The automatic save right after a download, before the record is used.
    QByteArray copy;
    bool wholeRecording = true;
    if constexpr (std::is_same_v<T, Cp1LcdRi>) {
        const int trip = (choice & 4) ? int(choice >> 3) % 4 : -1;
        wholeRecording = trip < 0;
        copy = model.SavedFileBytes(trip);
    } else {
        copy = model.SavedFileBytes();
    }
    if constexpr (mode == Mode::Checked) {
        if (Sampled(input, kCopyCheckPeriod))
            CheckCopy<T>(copy, entry, settings, wholeRecording);
    }
    UseRecord<mode>(model, entry);
}

// The program's own reading of a data file, for the benchmark.
template <typename T>
void ParseDataFile(const QByteArray& input)
{
    RunDataFile<T, Mode::Bare>(input);
}

} // namespace Fuzz
