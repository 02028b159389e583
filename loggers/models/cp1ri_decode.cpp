#include "loggers/models/cp1ri.h"

#include "base/parsereach.h"
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/alarmreassessment.h"
#include "loggers/models/sampledecoding.h"

using namespace SampleDecoding;

namespace {

using Block = P1RiConfigBlock;

enum class Encoding { Signed14, Signed15, Low15, Unsigned };

// The record layouts, the first that applies. The second channel is humidity or, for the
// high-temperature kind, a second temperature.
struct Layout
{
    int recordBytes = 0; // 0: nothing to decode
    bool perChannel = false; // records = value count / channel count
    Encoding first = Encoding::Signed14;
    Encoding second = Encoding::Signed14;
    bool secondIsTemperature = false;
};

Layout LayoutOf(const Block& header)
{
    const bool hot = header.IsHighTemperature();
    const bool v6 = header.IsHardware6();
    const bool humidity = header.StatusBit(Block::kStatusIntHum);
    if (header.StatusBit(Block::kStatusIntTemp))
        return { 2, false, Encoding::Signed14, Encoding::Signed14, false };
    if (humidity && !v6)
        return { 4, true, Encoding::Signed14, Encoding::Unsigned, false };
    if (hot)
        return { 4, true, Encoding::Signed15, Encoding::Signed15, true };
    if (v6 && humidity)
        return { 4, true, Encoding::Low15, Encoding::Signed15, false };
    if (v6)
        return { 2, true, Encoding::Low15, Encoding::Signed15, false };
    return {};
}

// A word as a reading; in raw-data mode the word itself (bit 15 cleared where the encoding
// uses only the low 15 bits).
double Decode(quint16 word, Encoding encoding, bool rawData)
{
    if (encoding == Encoding::Low15)
        word &= 0x7FFF;
    if (rawData)
        return word;
    switch (encoding) {
    case Encoding::Signed14: return Signed14(word) / 100.0;
    case Encoding::Signed15:
    case Encoding::Low15: return Signed15(word) / 100.0;
    case Encoding::Unsigned: break;
    }
    return word / 100.0;
}

} // namespace

void Cp1Ri::DecodeSamples(LoggerEntry& entry, bool wholeRecording)
{
    ParseReach::Enter(ParseReach::Reader::P1RiSamples);
    DecodingFrame frame(Pemto, *this, entry, Settings());
    const bool rawData = RawData();
    const Layout layout = LayoutOf(Pemto);

    constexpr qint64 sampleStart = 1024;
    const quint32 count = Pemto.NbRecords(); // values of all channels together
    const quint32 perRecord = RecordValues(entry);
    const quint32 records = layout.recordBytes == 0 ? 0 : count / perRecord;
    const qint64 end = SampleAreaEnd(m_raw, sampleStart, 2, count);
    const WordReader words(m_raw, sampleStart, end);
    const bool twoWords = layout.recordBytes == 4;
    // Raw counts are no temperature and are shown as they are.
    const bool convert = frame.fahrenheit && !rawData;

    const qint64 capacity = layout.recordBytes ? RecordsIn(sampleStart, end, layout.recordBytes, records) : 0;
    ListFiller times(capacity, &frame.previous.times);
    ListFiller values(capacity, frame.previous.Value(0));
    ListFiller second(twoWords ? capacity : 0, frame.previous.Value(1));
    for (quint32 k = 0; k < records; ++k) {
        const qint64 position = sampleStart + layout.recordBytes * qint64(k);
        if (!words.Has(position) || (twoWords && !words.Has(position + 2)))
            break;
        const double v = Decode(words.BigEndian(position), layout.first, rawData);
        values.Append(ToDisplay(v, convert));
        if (twoWords) {
            // Humidity is never converted; a second temperature is listed, and kept in the
            // record's statistics, in display units like the first.
            const double w = Decode(words.BigEndian(position + 2), layout.second, rawData);
            second.Append(layout.secondIsTemperature ? ToDisplay(w, convert) : w);
        }
        times.Append(frame.base + double(k) * frame.interval);
    }

    QList<QList<double>> lists { values.Take() };
    const QList<double> secondList = second.Take();
    if (Pemto.StatusBit(Block::kStatusIntHum) || Pemto.IsHighTemperature())
        lists.append(secondList);
    KeepRecording(*this, times.Take(), lists, frame.interval);
    ShowCut(entry, ShownRange(Pemto, WindowApplies(Pemto, wholeRecording), m_recording.Records()));

    if (m_reassessAfterDecode) {
        m_reassessAfterDecode = false;
        ReassessAlarms(entry);
        ReassessHumAlarms(entry);
    }
}

quint32 Cp1Ri::RecordValues(const LoggerEntry& entry) const
{
    const Layout layout = LayoutOf(Pemto);
    return layout.perChannel && entry.m_channelCount != 0 ? entry.m_channelCount : 1;
}

void Cp1Ri::ShowCut(LoggerEntry& entry, RecordingCut::Range range)
{
    ShowRecords(Pemto, *this, entry, range, int(RecordValues(entry)));
    const bool rawData = RawData();
    const bool convert = !Settings().modeCelsius && !rawData;
    const double energy = Settings().mktActivationEvergy;
    const bool secondIsTemperature = LayoutOf(Pemto).secondIsTemperature;
    const ChannelStatistics::Result stats = ChannelStatistics::Compute(
        entry.m_values.value(0), TemperatureCounting(convert, rawData, energy, entry.m_interval,
                                                     ChannelStatistics::HasProbeMark(entry.m_deviceName, 0)));
    const ChannelStatistics::Result secondStats = ChannelStatistics::Compute(
        entry.m_values.value(1), secondIsTemperature ? TemperatureCounting(convert, rawData, energy) : PlainCounting());
    StoreStatistics(stats, entry, 0);
    StoreStatistics(secondStats, entry, 1);
    const MktResult result = Mkt(stats);
    entry.m_stats[0].mkt = result.Shown(convert);
    m_mktCelsius = result.Kept(rawData);
    m_f0Value = stats.f0;
    if (!rawData) {
        Pemto.Channel().SetMktValue(result.hundredths);
        // Humidity has no mean kinetic temperature: its block keeps 0.
        const MktResult secondResult = Mkt(secondStats);
        Pemto.IntHum().SetMktValue(secondResult.hundredths);
        if (secondIsTemperature)
            entry.m_stats[1].mkt = secondResult.Shown(convert);
    }
}

bool Cp1Ri::RawData() const
{
    return Pemto.Channel().AlarmStatus() & ChannelConfigBlock::kStatusRawData;
}

quint32 Cp1Ri::CopyCount(quint32 count, quint32 held) const
{
    const Layout layout = LayoutOf(Pemto);
    const quint32 channels = quint32(ChannelCount());
    const quint32 words = quint32(layout.recordBytes / 2);
    // A record of fewer words than the values it counts (a sensor whose readings the record
    // does not hold) shows a record for each of its words held, up to the records counted: the
    // copy counts the values of each record shown, its words past those read written as 0xFFFF
    // and never read.
    if (layout.perChannel && words != 0 && words < channels)
        return qMin(count / channels, held / words) * channels;
    return held;
}

void Cp1Ri::ReassessAlarms(LoggerEntry& entry)
{
    // Raw counts are no hundredths: the logger's own figures stay.
    if (RawData())
        return;
    AlarmReassessment::Reassess(Pemto.Channel(), ValueList(entry, 0),
                                AlarmReassessment::Temperature(!Settings().modeCelsius, Pemto.DeviceName()));
}

void Cp1Ri::ReassessHumAlarms(LoggerEntry& entry)
{
    if (RawData())
        return;
    // The high-temperature kind keeps a second temperature there, in display units.
    AlarmReassessment::Reassess(Pemto.IntHum(), ValueList(entry, 1),
                                LayoutOf(Pemto).secondIsTemperature
                                    ? AlarmReassessment::SecondTemperature(!Settings().modeCelsius)
                                    : AlarmReassessment::Humidity());
}

void Cp1Ri::Reassessment(LoggerEntry& entry)
{
    ReassessAlarms(entry);
    ReassessHumAlarms(entry);
}

QDateTime Cp1Ri::SetStartTimeFromNow(LoggerEntry& entry)
{
    return StartTimeFromNow(Pemto, entry, m_startStamp2020, m_loggerDateTime);
}
