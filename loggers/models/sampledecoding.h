#pragma once

#include "settings/appsettings.h"
#include "base/cclock.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/channelstatistics.h"
#include "loggers/headers/cbcddatetime.h"
#include "loggers/models/cloggermodel.h"
#include "loggers/decodedrecording.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtEndian>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

// What the four decoders share: bounded word reads from the raw file, the value encodings,
// units, the running statistics of one channel and the steps that end every decoding.
namespace SampleDecoding {

// The 16-bit words of a data file's sample area. Reads never leave the bytes given: a word
// whose two bytes are not both inside [begin, end) is not there.
class WordReader
{
public:
    WordReader(const QByteArray& raw, qint64 begin, qint64 end)
        : m_data(reinterpret_cast<const uchar*>(raw.constData()))
        , m_begin(qBound<qint64>(0, begin, raw.size()))
        , m_end(qBound<qint64>(m_begin, end, raw.size()))
    {
    }

    // True when the word at the byte position lies inside the sample area.
    bool Has(qint64 position) const { return position >= m_begin && position + 2 <= m_end; }
    // The word at the byte position; call only where Has() is true.
    quint16 BigEndian(qint64 position) const { return qFromBigEndian<quint16>(m_data + position); }
    quint16 LittleEndian(qint64 position) const
    {
        return qFromLittleEndian<quint16>(m_data + position);
    }

private:
    const uchar* m_data;
    qint64 m_begin;
    qint64 m_end;
};

// The record's lists of the previous decoding, taken out of the record so that their memory can
// hold the new values: a periodic reload then writes into memory it already has instead of
// fresh pages. Lists still shared with a copy of the record are left to that copy.
struct PreviousLists
{
    QList<double> times;
    QList<QList<double>> values;

    QList<double>* Value(int i) { return i < values.size() ? &values[i] : nullptr; }
};
inline PreviousLists TakeLists(LoggerEntry& entry)
{
    PreviousLists previous;
    previous.values = std::move(entry.m_values);
    entry.m_values.clear();
    if (!entry.m_times.isEmpty())
        previous.times = std::move(entry.m_times[0]);
    entry.m_times.clear(); // the other time lists share the first one's data
    return previous;
}

// A value list written through a pointer: sized once for the most values the data can give,
// trimmed to what was written. Appending element by element costs several times the decoding.
class ListFiller
{
public:
    // previous, when given and held by nobody else, lends its memory.
    explicit ListFiller(qint64 capacity, QList<double>* previous = nullptr)
    {
        if (previous && previous->isDetached() && previous->capacity() >= capacity)
            m_list = std::move(*previous);
        m_list.resize(qMax<qint64>(capacity, 0));
        m_begin = m_list.data();
        m_out = m_begin;
        m_end = m_begin + m_list.size();
    }
    // Never more than the capacity: a value beyond it is dropped.
    void Append(double value)
    {
        if (m_out != m_end)
            *m_out++ = value;
    }
    qsizetype Size() const { return qsizetype(m_out - m_begin); }
    QList<double> Take()
    {
        const qsizetype size = Size();
        m_list.resize(size);
        if (size < m_list.capacity() / 2)
            m_list.squeeze();
        m_begin = m_out = m_end = nullptr;
        return std::move(m_list);
    }

private:
    QList<double> m_list;
    double* m_begin = nullptr;
    double* m_out = nullptr;
    double* m_end = nullptr;
};

// The most records that the bytes from sampleStart to end can hold, and never more than count:
// every record decoded lies at its own place in that area.
inline qint64 RecordsIn(qint64 sampleStart, qint64 end, qint64 recordBytes, qint64 count)
{
    return qBound<qint64>(0, (end - sampleStart) / recordBytes, count);
}

// End of the sample area, never beyond the bytes read: after the values the header counts. A
// record never comes from a logger's memory past its count (a header whose layout bits give a
// record more words than its channels, a loop counted past its memory), which the copy of the
// recording does not hold.
inline qint64 SampleAreaEnd(const QByteArray& raw, qint64 sampleStart, qint64 bytesPerCount, quint32 count)
{
    return qMin<qint64>(sampleStart + bytesPerCount * qint64(count), raw.size());
}

// Two's complement of the low 14, 15 or 16 bits of a word.
inline int Signed14(quint16 word) { return word & 0x2000 ? int(word) - 16384 : int(word); }
inline int Signed15(quint16 word) { return word & 0x4000 ? int(word) - 32768 : int(word); }
inline int Signed16(quint16 word) { return qint16(word); }

// Temperatures are decoded in degrees Celsius; the value lists hold display units.
inline double ToDisplay(double celsius, bool fahrenheit)
{
    return ChannelStatistics::FromCelsius(celsius, ChannelStatistics::TemperatureUnit(fahrenheit));
}
inline double ToCelsius(double display, bool fahrenheit)
{
    return ChannelStatistics::ToCelsius(display, ChannelStatistics::TemperatureUnit(fahrenheit));
}

using ChannelStatistics::Hundredths;
using ChannelStatistics::RoundedHundredths;

// How a decoding counts a channel's list: a temperature in the unit of the list (raw counts of
// raw-data mode are no temperature), its mean kinetic temperature, and the F0 where the model
// gives one (f0Interval, seconds).
// probeMark: the list may hold an external probe's missing-reading mark (ChannelStatistics::HasProbeMark).
inline ChannelStatistics::Counting TemperatureCounting(bool converted, bool rawData, double activationEnergy,
                                                      quint32 f0Interval = 0, bool probeMark = false)
{
    ChannelStatistics::Counting counting;
    counting.probeMark = probeMark;
    counting.unit = rawData ? ChannelStatistics::Unit::Count : ChannelStatistics::TemperatureUnit(converted);
    counting.activationEnergy = activationEnergy;
    counting.f0Interval = f0Interval;
    return counting;
}
// Humidity, light and raw counts: every value a reading, no mean kinetic temperature.
inline ChannelStatistics::Counting PlainCounting()
{
    ChannelStatistics::Counting counting;
    counting.unit = ChannelStatistics::Unit::Count;
    counting.mkt = false;
    return counting;
}

// The statistics of a decoded list into the record's channel, in the unit of the list.
inline void StoreStatistics(const ChannelStatistics::Result& result, LoggerEntry& entry, int channel)
{
    entry.m_stats[channel].maximum = result.maximum;
    entry.m_stats[channel].minimum = result.minimum;
    entry.m_stats[channel].average = result.average;
    entry.m_extremeIndex[channel].maximum = result.maximumIndex;
    entry.m_extremeIndex[channel].minimum = result.minimumIndex;
}

// Clears the statistics and lists that a decoding fills, so that nothing of an earlier decoding
// or of another recording survives in the record.
inline void ResetDecodedFields(LoggerEntry& entry)
{
    entry.m_times.clear();
    entry.m_values.clear();
    entry.m_tripOfSample.clear();
    for (ChannelStats& stats : entry.m_stats)
        stats = ChannelStats();
    for (ExtremeIndex& index : entry.m_extremeIndex)
        index = ExtremeIndex();
    entry.m_average4 = 0;
}

// The reassessment window applies: enabled (bit 0 of status2), unless the whole recording is
// asked for.
template <class Block>
bool WindowApplies(const Block& header, bool wholeRecording)
{
    return !wholeRecording && (header.Status2() & 1u);
}

// The record's bookmarks as indexes into its value lists: when it shows a cut of the recording
// starting at its record first, each moves back by first, so that it stays on its sample, and
// those outside the records shown are left out; the whole recording keeps the header's.
template <class Block>
void PlaceBookmarks(const Block& header, LoggerEntry& entry, bool cut, qint64 first, qint64 records)
{
    static_assert(Block::kBookmarkCount <= 8, "the record keeps eight bookmarks");
    if (!cut) {
        entry.m_markerCount = header.NbBookmarks();
        for (int i = 0; i < 8; ++i)
            entry.m_markers[i] = header.Bookmark(i);
        return;
    }
    const int count = qMin<int>(header.NbBookmarks(), Block::kBookmarkCount);
    quint16 kept[8] = {};
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const qint64 index = qint64(header.Bookmark(i)) - first;
        if (index >= 0 && index < records)
            kept[n++] = quint16(index);
    }
    entry.m_markerCount = quint8(n);
    std::copy(std::begin(kept), std::end(kept), std::begin(entry.m_markers));
}

// Value list i of the record, or null when the record has none.
inline const QList<double>* ValueList(const LoggerEntry& entry, int i)
{
    return i < entry.m_values.size() ? &entry.m_values.at(i) : nullptr;
}

// Seconds since the epoch of the recording's start, the time base of the time list.
inline double TimeBase(const QDateTime& start)
{
    return start.isValid() ? double(start.toSecsSinceEpoch()) : 0.0;
}

// The whole recording's count, start and stop from a header that shows the whole, and back into
// a header that shows a cut.
template <class Block>
void KeepWhole(const Block& header, CLoggerModel& model)
{
    model.m_fullCount = header.NbRecords();
    model.m_fullStart = CBcdDateTime::Bcd2DateTime(header.RecStartTime());
    model.m_fullStop = CBcdDateTime::Bcd2DateTime(header.RecStopTime());
}
template <class Block>
void PutWhole(Block& header, const CLoggerModel& model)
{
    header.SetNbRecords(quint16(qMin<quint32>(model.m_fullCount, 0xFFFF)));
    header.SetRecStartTime(CBcdDateTime::DateTime2Bcd(model.m_fullStart));
    header.SetRecStopTime(CBcdDateTime::DateTime2Bcd(model.m_fullStop));
}

// What every decoding starts with: the header showing the whole recording again (a decoding reads
// the whole, whatever cut was shown), the record emptied (its previous lists kept aside for their
// memory), the start of the recording as the time base, the interval, the display unit and the
// activation energy of the mean kinetic temperature.
struct DecodingFrame
{
    template <class Block>
    DecodingFrame(Block& header, CLoggerModel& model, LoggerEntry& entry, const AppSettings& settings)
        : previous(Release(header, model, entry))
        , interval(header.Interval())
        , fahrenheit(!settings.modeCelsius)
        , activationEnergy(settings.mktActivationEvergy)
    {
        ResetDecodedFields(entry);
        SetStart(entry, CBcdDateTime::Bcd2DateTime(header.RecStartTime()));
    }
    void SetStart(LoggerEntry& entry, const QDateTime& dateTime)
    {
        start = dateTime;
        entry.m_startTime = start;
        base = TimeBase(start);
    }

    PreviousLists previous;
    QDateTime start;
    double base = 0;
    quint32 interval;
    bool fahrenheit;
    double activationEnergy;

private:
    // The model lets go of the recording it shared with the record, so that the record's lists
    // are its own again and lend their memory.
    template <class Block>
    static PreviousLists Release(Block& header, CLoggerModel& model, LoggerEntry& entry)
    {
        model.m_recording = DecodedRecording();
        model.m_shownRange = RecordingCut::Range();
        if (model.m_cutShown)
            PutWhole(header, model);
        model.m_cutShown = false;
        KeepWhole(header, model);
        return TakeLists(entry);
    }
};

// The model's whole recording, as its decoding read it: the records' times, every channel's
// list (a record's values), the trip numbers of a trip-mode recording and the records' spacing.
inline void KeepRecording(CLoggerModel& model, QList<double> times, QList<QList<double>> channels,
                          quint32 spacing, QList<double> trips = {})
{
    model.m_recording.times = std::move(times);
    model.m_recording.channels = std::move(channels);
    model.m_recording.trips = std::move(trips);
    model.m_recording.spacing = spacing;
}

// Puts the value lists into the record, each with the time list beside it (the record keeps one
// time list per value list, of its length; equal ones share their data), and the seconds between
// two of its samples (spacing). A recording of one sample keeps its one sample: it counts once in
// every figure, and the graph draws it as a line one spacing long.
inline void StoreLists(LoggerEntry& entry, const QList<double>& times, const QList<QList<double>>& values,
                       quint32 spacing)
{
    entry.m_values = values;
    entry.m_times.clear();
    for (const QList<double>& list : values)
        entry.m_times.append(list.size() == times.size() ? times : times.mid(0, list.size()));
    entry.m_sampleSpacing = spacing;
}

// Shows the records `range` of the model's whole recording in the record, every channel alike:
// each channel's values with their times, the trip numbers and the bookmarks that fall in them;
// the header's count (valuesPerRecord values a record), start and stop are derived from the cut,
// and the whole recording shows its own again. The statistics of what is shown are the model's
// next step.
template <class Block>
void ShowRecords(Block& header, CLoggerModel& model, LoggerEntry& entry, RecordingCut::Range range,
                 int valuesPerRecord)
{
    const DecodedRecording& whole = model.m_recording;
    range.begin = qBound<qsizetype>(0, range.begin, whole.Records());
    range.end = qBound<qsizetype>(range.begin, range.end, whole.Records());
    if (model.m_cutShown)
        PutWhole(header, model);
    const bool cut = !(range == RecordingCut::Whole(whole.Records()));
    if (cut) {
        const qint64 spacing = whole.spacing;
        const QDateTime start = model.m_fullStart.addSecs(qint64(range.begin) * spacing);
        header.SetNbRecords(quint16(qBound<qint64>(0, qint64(range.Size()) * qMax(valuesPerRecord, 1), qint64(0xFFFF))));
        header.SetRecStartTime(CBcdDateTime::DateTime2Bcd(start));
        header.SetRecStopTime(CBcdDateTime::DateTime2Bcd(start.addSecs(qMax<qint64>(range.Size() - 1, 0) * spacing)));
    }
    model.m_cutShown = cut;
    model.m_shownRange = range;
    const DecodedRecording shown = whole.Cut(range.begin, range.end);
    StoreLists(entry, shown.times, shown.channels, whole.spacing);
    entry.m_tripOfSample = shown.trips;
    entry.m_recordCount = header.NbRecords();
    entry.m_startTime = CBcdDateTime::Bcd2DateTime(header.RecStartTime());
    PlaceBookmarks(header, entry, cut, range.begin, range.Size());
}

// The records a decoding shows: the reassessment window when one applies and its fields make a
// window (a stop after the start), else all.
template <class Block>
RecordingCut::Range ShownRange(const Block& header, bool window, qsizetype records)
{
    const quint16 start = header.ReassessmentStart();
    const quint16 stop = header.ReassessmentStop();
    if (!window || stop == 0 || stop == 0xFFFF || start >= stop)
        return RecordingCut::Whole(records);
    return RecordingCut::Window(start, stop, records);
}

// The mean kinetic temperature in hundredths for the header (0 without a value) and in degrees
// Celsius; the record keeps it in the unit of its value list (Shown).
struct MktResult
{
    qint16 hundredths = 0;
    double celsius = 0;
    bool valid = false;
    double Shown(bool converted) const { return ToDisplay(celsius, converted); }
    // What the model keeps of it: raw counts make no temperature.
    double Kept(bool rawData) const { return valid && !rawData ? celsius : std::numeric_limits<double>::quiet_NaN(); }
};
inline MktResult Mkt(const ChannelStatistics::Result& statistics)
{
    if (!statistics.hasMkt)
        return {};
    return { RoundedHundredths(statistics.mktCelsius), statistics.mktCelsius, true };
}

// Back-dates a recording of the record's values so that it ends now: the start becomes now minus
// (values x interval) in whole seconds, in the header and in the record. startStamp2020 receives
// the seconds from 2020-01-01 00:00 local time to the download, minus that span. Returns the end.
template <class Block>
QDateTime StartTimeFromNow(Block& header, LoggerEntry& entry, qint32& startStamp2020,
                           QDateTime& loggerDateTime)
{
    const qint64 span = qint64(entry.m_recordCount) * qint64(entry.m_interval);
    const QDateTime epoch2020(QDate(2020, 1, 1), QTime(0, 0));
    startStamp2020 = qint32(epoch2020.secsTo(entry.m_downloadTime) - span);
    header.SetRecStartTime(CBcdDateTime::DateTime2Bcd(CClock::Now().addSecs(-span)));
    entry.m_startTime = CBcdDateTime::Bcd2DateTime(header.RecStartTime());
    loggerDateTime = entry.m_startTime;
    return entry.m_startTime.addSecs(span);
}

} // namespace SampleDecoding
