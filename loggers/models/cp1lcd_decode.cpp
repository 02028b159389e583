#include "loggers/models/cp1lcd.h"

#include "base/parsereach.h"
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "loggers/alarmreassessment.h"
#include "loggers/models/sampledecoding.h"

using namespace SampleDecoding;

// One value a word, big-endian, from byte 512. The cryogenic names store 16-bit readings, the
// others 14-bit ones; in raw-data mode the word itself is the value. The whole recording is read;
// the record shows its reassessment window when one applies.
void Cp1Lcd::DecodeSamples(LoggerEntry& entry, bool wholeRecording)
{
    ParseReach::Enter(ParseReach::Reader::P1LcdSamples);
    DecodingFrame frame(Pemto, *this, entry, Settings());
    const bool rawData = RawData();
    // Raw counts are no temperature: shown as they are in either unit.
    const bool convert = frame.fahrenheit && !rawData;
    const bool wide = entry.m_deviceName.endsWith(QLatin1String("LcdC"))
        || entry.m_deviceName.endsWith(QLatin1String("VintorC"));

    constexpr qint64 sampleStart = kHeaderSize;
    const quint32 count = Pemto.NbRecords();
    const qint64 end = SampleAreaEnd(m_raw, sampleStart, 2, count);
    const WordReader words(m_raw, sampleStart, end);

    const qint64 capacity = RecordsIn(sampleStart, end, 2, count);
    ListFiller times(capacity, &frame.previous.times);
    ListFiller values(capacity, frame.previous.Value(0));
    for (quint32 k = 0; k < count; ++k) {
        const qint64 position = sampleStart + 2 * qint64(k);
        if (!words.Has(position))
            break;
        const quint16 word = words.BigEndian(position);
        const double v = rawData ? double(word) : (wide ? Signed16(word) : Signed14(word)) / 100.0;
        values.Append(ToDisplay(v, convert));
        times.Append(frame.base + double(k) * frame.interval);
    }
    KeepRecording(*this, times.Take(), { values.Take() }, frame.interval);
    ShowCut(entry, ShownRange(Pemto, WindowApplies(Pemto, wholeRecording), m_recording.Records()));
}

void Cp1Lcd::ShowCut(LoggerEntry& entry, RecordingCut::Range range)
{
    ShowRecords(Pemto, *this, entry, range, 1);
    const bool rawData = RawData();
    const bool convert = !Settings().modeCelsius && !rawData;
    const ChannelStatistics::Result stats = ChannelStatistics::Compute(
        entry.m_values.value(0), TemperatureCounting(convert, rawData, Settings().mktActivationEvergy, 0,
                                                     ChannelStatistics::HasProbeMark(entry.m_deviceName, 0)));
    StoreStatistics(stats, entry, 0);
    const MktResult result = Mkt(stats);
    entry.m_stats[0].mkt = result.Shown(convert);
    m_mktCelsius = result.Kept(rawData);
    if (!rawData)
        Pemto.Channel().SetMktValue(result.hundredths);
}

bool Cp1Lcd::RawData() const
{
    return Pemto.Channel().AlarmStatus() & ChannelConfigBlock::kStatusRawData;
}

void Cp1Lcd::ReassessAlarms(LoggerEntry& entry)
{
    // Raw counts are no hundredths: the logger's own figures stay.
    if (RawData())
        return;
    AlarmReassessment::Reassess(Pemto.Channel(), ValueList(entry, 0),
                                AlarmReassessment::Temperature(!Settings().modeCelsius, Pemto.DeviceName()));
}

void Cp1Lcd::Reassessment(LoggerEntry& entry)
{
    ReassessAlarms(entry);
}

QDateTime Cp1Lcd::SetStartTimeFromNow(LoggerEntry& entry)
{
    return StartTimeFromNow(Pemto, entry, m_startStamp2020, m_loggerDateTime);
}
