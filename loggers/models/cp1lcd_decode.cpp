#include "loggers/models/cp1lcd.h"

#include "app/parsereach.h"
#include "app/settings/appsettings.h"
#include "app/loggerentry.h"
#include "loggers/alarmreassessment.h"
#include "loggers/models/sampledecoding.h"

using namespace SampleDecoding;

// One value a word, big-endian, from byte 512. The cryogenic names store 16-bit readings, the
// others 14-bit ones; in raw-data mode the word itself is the value.
void Cp1Lcd::DecodeSamples(LoggerEntry& entry, bool wholeRecording)
{
    ParseReach::Enter(ParseReach::Reader::P1LcdSamples);
    DecodingFrame frame(Pemto, entry, Settings());
    const bool rawData = Pemto.Channel().AlarmStatus() & ChannelConfigBlock::kStatusRawData;
    // Raw counts are no temperature: shown as they are in either unit.
    const bool convert = frame.fahrenheit && !rawData;
    const bool wide = entry.m_deviceName.endsWith(QLatin1String("LcdC"))
        || entry.m_deviceName.endsWith(QLatin1String("VintorC"));

    constexpr qint64 sampleStart = kHeaderSize;
    const quint32 count = Pemto.NbRecords();
    const qint64 first = FirstRecord(Pemto, wholeRecording);
    const qint64 end = SampleAreaEnd(m_raw, sampleStart, 2, count, m_fullCount, first);
    const WordReader words(m_raw, sampleStart, end);

    const qint64 capacity = RecordsIn(sampleStart, end, 2, count);
    ListFiller times(capacity, &frame.previous.times);
    ListFiller values(capacity, frame.previous.Value(0));
    for (quint32 k = 0; k < count; ++k) {
        const qint64 position = sampleStart + 2 * (first + k);
        if (!words.Has(position))
            break;
        const quint16 word = words.BigEndian(position);
        const double v = rawData ? double(word) : (wide ? Signed16(word) : Signed14(word)) / 100.0;
        values.Append(ToDisplay(v, convert));
        times.Append(frame.base + double(k) * frame.interval);
    }

    PlaceBookmarks(Pemto, entry, WindowApplies(Pemto, wholeRecording), first, times.Size());
    const QList<double> list = values.Take();
    const ChannelStatistics::Result stats
        = ChannelStatistics::Compute(list, TemperatureCounting(convert, rawData, frame.activationEnergy));
    StoreLists(entry, times.Take(), { list }, frame.interval);
    StoreStatistics(stats, entry, 0);
    const MktResult result = Mkt(stats);
    entry.m_stats[0].mkt = result.Shown(convert);
    m_mktCelsius = result.Kept(rawData);
    if (!rawData)
        Pemto.Channel().SetMktValue(result.hundredths);
}

void Cp1Lcd::ReassessAlarms(LoggerEntry& entry)
{
    // Raw counts are no hundredths: the logger's own figures stay.
    if (Pemto.Channel().AlarmStatus() & ChannelConfigBlock::kStatusRawData)
        return;
    AlarmReassessment::Reassess(Pemto.Channel(), ValueList(entry, 0),
                                AlarmReassessment::Temperature(!Settings().modeCelsius));
}

void Cp1Lcd::Reassessment(LoggerEntry& entry)
{
    ReassessAlarms(entry);
}

QDateTime Cp1Lcd::SetStartTimeFromNow(LoggerEntry& entry)
{
    return StartTimeFromNow(Pemto, entry, m_startStamp2020, m_loggerDateTime);
}
