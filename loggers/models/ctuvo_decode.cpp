#include "loggers/models/ctuvo.h"

#include "base/parsereach.h"
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/alarmreassessment.h"
#include "loggers/models/sampledecoding.h"

using namespace SampleDecoding;

// Records of two little-endian 14-bit words from byte 1024: the internal temperature, then the
// external one. Each list has its own statistics, as every other model's lists do (the external
// extremes would otherwise index the internal list); the internal one gives the mean kinetic
// temperature, as the header's temperature block does. No raw-data mode. The whole recording is
// read; a saved file's reassessment window, when loading applied it, is what the record shows.
void CTuvo::DecodeSamples(LoggerEntry& entry, bool wholeRecording)
{
    Q_UNUSED(wholeRecording);
    DecodeSamples(entry);
}

void CTuvo::DecodeSamples(LoggerEntry& entry)
{
    ParseReach::Enter(ParseReach::Reader::TuvoSamples);
    DecodingFrame frame(Pemto, *this, entry, Settings());

    constexpr qint64 sampleStart = 1024;
    const quint32 count = Pemto.NbRecords(); // records of two words
    const qint64 end = SampleAreaEnd(m_raw, sampleStart, 4, count);
    const WordReader words(m_raw, sampleStart, end);

    const qint64 capacity = RecordsIn(sampleStart, end, 4, count);
    ListFiller times(capacity, &frame.previous.times);
    ListFiller internal(capacity, frame.previous.Value(0));
    ListFiller external(capacity, frame.previous.Value(1));
    for (quint32 k = 0; k < count; ++k) {
        const qint64 position = sampleStart + 4 * qint64(k);
        if (!words.Has(position + 2))
            break;
        const double inner = Signed14(words.LittleEndian(position)) / 100.0;
        const double outer = Signed14(words.LittleEndian(position + 2)) / 100.0;
        internal.Append(ToDisplay(inner, frame.fahrenheit));
        external.Append(ToDisplay(outer, frame.fahrenheit));
        times.Append(frame.base + double(k) * frame.interval);
    }
    KeepRecording(*this, times.Take(), { internal.Take(), external.Take() }, frame.interval);
    ShowCut(entry, ShownRange(Pemto, m_windowStart >= 0, m_recording.Records()));
}

void CTuvo::ShowCut(LoggerEntry& entry, RecordingCut::Range range)
{
    ShowRecords(Pemto, *this, entry, range, 1);
    const bool fahrenheit = !Settings().modeCelsius;
    ChannelStatistics::Counting counting = TemperatureCounting(fahrenheit, false, Settings().mktActivationEvergy, 0,
                                                               ChannelStatistics::HasProbeMark(entry.m_deviceName, 0));
    const ChannelStatistics::Result stats = ChannelStatistics::Compute(entry.m_values.value(0), counting);
    counting.mkt = false;
    counting.probeMark = ChannelStatistics::HasProbeMark(entry.m_deviceName, 1);
    const ChannelStatistics::Result externalStats = ChannelStatistics::Compute(entry.m_values.value(1), counting);
    StoreStatistics(stats, entry, 0);
    StoreStatistics(externalStats, entry, 1);
    const MktResult result = Mkt(stats);
    entry.m_stats[0].mkt = result.Shown(fahrenheit);
    m_mktCelsius = result.Kept(false);
    Pemto.Channel().SetMktValue(result.hundredths);
}

// The temperature block at 72 is reassessed from list 0 as the p1Lcd model does it; the second
// channel is not.
void CTuvo::Reassessment(LoggerEntry& entry)
{
    AlarmReassessment::Reassess(Pemto.Channel(), ValueList(entry, 0),
                                AlarmReassessment::Temperature(!Settings().modeCelsius, Pemto.DeviceName()));
}
