#include "loggers/ctuvo.h"

#include "app/appsettings.h"
#include "app/loggerentry.h"
#include "loggers/alarmreassessment.h"
#include "loggers/sampledecoding.h"

using namespace SampleDecoding;

// Records of two little-endian 14-bit words from byte 1024: the internal temperature, then the
// external one. The external temperature gives the maximum, minimum and average, the internal
// one the mean kinetic temperature. No reassessment window, no raw-data mode.
void CTuvo::DecodeSamples(LoggerEntry& entry)
{
    DecodingFrame frame(Pemto, entry, Settings());
    ChannelAccumulator stats(entry.m_rangeLow, entry.m_rangeHigh);

    constexpr qint64 sampleStart = 1024;
    const quint32 count = Pemto.NbRecords(); // records of two words
    const qint64 end = SampleAreaEnd(m_raw, sampleStart, 4, count, m_fullCount);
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
        frame.mkt.Add(inner);
        internal.Append(ToDisplay(inner, frame.fahrenheit));
        const double shown = ToDisplay(outer, frame.fahrenheit);
        stats.Add(outer, shown, qint32(k));
        external.Append(shown);
        times.Append(frame.base + double(k) * frame.interval);
    }

    StoreLists(entry, times.Take(), { internal.Take(), external.Take() }, frame.interval);
    stats.StoreInto(entry, 0);
    const MktResult result = Mkt(frame.mkt);
    entry.m_stats[0].mkt = result.celsius;
    Pemto.Channel().SetMktValue(result.hundredths);
}

// The temperature block at 72 is reassessed from list 0 as the p1Lcd model does it; the second
// channel is not.
void CTuvo::Reassessment(LoggerEntry& entry)
{
    AlarmReassessment::Reassess(Pemto.Channel(), ValueList(entry, 0),
                                AlarmReassessment::Temperature(!Settings().modeCelsius));
}
