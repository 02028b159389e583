#include "loggers/models/cp1lcdri.h"

#include "app/parsereach.h"
#include "app/settings/appsettings.h"
#include "app/loggerentry.h"
#include "loggers/alarmreassessment.h"
#include "loggers/models/sampledecoding.h"

using namespace SampleDecoding;

namespace {

using Block = P1LcdRiConfigBlock;

constexpr quint16 TripBit = 0x8000;
constexpr quint8 SensorOneChannel = 0x40; // sensorType bit 6: the one-channel layout

enum ChannelKind { KindPlain = 1, KindExternal = 2, KindWide = 3, KindTemperature = 4, KindHumidity = 5,
                   KindLight = 6 };

// How the device name decides the encoding of the temperature words (case-sensitive endings).
struct NameClasses
{
    bool el = false;
    bool ec = false;
    bool external = false;
    bool wide = false;
    bool light = false;

    NameClasses(const QString& name, bool lightBit)
    {
        el = name.endsWith(QLatin1String("EL"));
        ec = name.endsWith(QLatin1String("EC"));
        external = name.endsWith(QLatin1Char('E')) || name.endsWith(QLatin1String("T1"));
        wide = name.endsWith(QLatin1Char('C')) || name.endsWith(QLatin1String("TB"))
            || name.endsWith(QLatin1String("-D"));
        light = (name.endsWith(QLatin1Char('L')) && !el) || lightBit;
    }
};

// Decodes one temperature word of the one-channel layout into hundredths. flagA carries, for
// the external probe without the extended encoding, whether the previous reading was above
// 0.25 degrees: a reading between -41.00 and -32.01 then stands for the word itself.
class TemperatureDecoder
{
public:
    TemperatureDecoder(const NameClasses& classes, bool extended)
        : m_classes(classes)
        , m_extended(extended)
    {
    }

    int Decode(quint16 word)
    {
        const int w = word;
        if (m_classes.ec)
            return (w & 0x2000) || w >= 5384 ? w - 16384 : w;
        if (m_classes.el)
            return (w & 0x2000) || w >= 7168 ? w - 16384 : w;
        if (m_classes.wide)
            return Signed16(word);
        if (m_classes.external && m_extended) {
            const int n = Signed15(word);
            return n < -4100 ? w : n;
        }
        if (m_classes.external) {
            int n = Signed14(word);
            if (n == -5000)
                return n; // probe missing: leaves flag A alone
            if ((n >= -4100 && n <= -3201 && m_flagA) || n < -4100)
                n = w;
            m_flagA = n > 25;
            return n;
        }
        const int n = (w & 0x2000) || w >= 7168 ? w - 16384 : w;
        return n < -4100 ? w : n;
    }

private:
    NameClasses m_classes;
    bool m_extended;
    bool m_flagA = false;
};

// Humidity is list 1 only when the logger has the humidity sensor; a light list there is no
// humidity and never enters the humidity block.
const QList<double>* HumidityList(const LoggerEntry& entry, const P1LcdRiConfigBlock& header)
{
    return header.StatusBit(Block::kStatusIntHum) ? ValueList(entry, 1) : nullptr;
}

} // namespace

// One temperature channel: the internal sensor, the one-channel sensor of sensorType bit 6, or an
// external probe alone (bit 11.1), which stores one value a record as well.
bool Cp1LcdRi::OneChannelLayout() const
{
    return Pemto.StatusBit(Block::kStatusIntTemp) || Pemto.StatusBit(Block::kStatusExtTemp)
        || (Pemto.SensorType() & SensorOneChannel);
}

int Cp1LcdRi::SampleTimeWords() const
{
    if (!OneChannelLayout())
        return 1;
    return NameClasses(Pemto.DeviceName(), Pemto.StatusBit(Block::kStatusIntLight)).light ? 2 : 1;
}

// Values of all channels together: what the header counts, but no more than the file holds (a
// damaged file cut inside its memory). A copy holds the values held, so a wrapped memory is
// unwrapped over those on the drive as in its copy, and both show the same readings.
quint32 Cp1LcdRi::HeldValues(quint32 counted) const
{
    return quint32(qBound<qint64>(0, (qint64(m_raw.size()) - Pemto.SampleOffset()) / 2, counted));
}

QByteArray Cp1LcdRi::InRecordingOrder(quint32 counted) const
{
    QByteArray ordered = m_raw;
    const quint32 count = HeldValues(counted);
    const qint64 start = Pemto.SampleOffset();
    for (qint64 w = 0; w < count; ++w) {
        const qint64 from = start + 2 * WrappedIndex(w, Pemto.RecNbLoop(), count, quint32(Pemto.ValuesPerRecord()));
        if (from >= start && from + 1 < m_raw.size()) {
            ordered[start + 2 * w] = m_raw.at(from);
            ordered[start + 2 * w + 1] = m_raw.at(from + 1);
        }
    }
    return ordered;
}

qint64 Cp1LcdRi::WrappedIndex(qint64 index, qint64 written, quint32 count, quint32 channels)
{
    // In a wrapped loop memory the oldest value follows the last one written.
    index += written;
    if (channels != 0 && index * channels >= count)
        index -= count / channels;
    return index;
}

bool Cp1LcdRi::RawDataMode() const
{
    return Pemto.Channel().AlarmStatus() & ChannelConfigBlock::kStatusRawData;
}

void Cp1LcdRi::DecodeSamples(LoggerEntry& entry, bool wholeRecording)
{
    ParseReach::Enter(ParseReach::Reader::P1LcdRiSamples);
    const bool rawData = RawDataMode();
    const QString& name = entry.m_deviceName;
    const NameClasses classes(name, Pemto.StatusBit(Block::kStatusIntLight));
    const quint32 channels = entry.m_channelCount;
    const quint32 interval = Pemto.Interval();
    // Only a header that holds the loop counters can say where a wrapped memory starts.
    const bool loop = Pemto.Status2Bit(Block::kStatus2LoopWrapped) && Pemto.HasLoopCounters();
    const bool tripMode = Pemto.Status2Bit(Block::kStatus2TripMode);

    m_trips.clear();
    m_tripRecordWords = 1;
    m_wholeTimes.clear();
    m_wholeValues.clear();
    m_tripsKept = false;
    DecodingFrame frame(Pemto, entry, Settings());
    // Raw counts are no temperature and are shown as they are.
    const bool convert = frame.fahrenheit && !rawData;

    // A wrapped loop memory was overwritten from its start: the values kept begin that much later.
    // The header keeps the moved start, so it is moved once: decoding the same header again, or
    // a copy saved with it, must not move it further.
    if (loop && channels != 0 && frame.start.isValid() && !m_loopStartMoved) {
        const quint32 values = quint32(Pemto.NbLoop()) * quint32(Pemto.NbRecordsMax())
            + quint32(Pemto.RecNbLoop());
        const quint32 shift = values * interval / channels;
        Pemto.SetRecStartTime(CBcdDateTime::DateTime2Bcd(frame.start.addSecs(shift)));
        // The start as the header holds it, in local time to the second, as a copy saved with it
        // reads it: also in the hour that the change to standard time repeats.
        frame.SetStart(entry, CBcdDateTime::Bcd2DateTime(Pemto.RecStartTime()));
        m_loopStartMoved = true;
        // A stop worked out from the start read ends before the last value held: it follows
        // the start.
        ComputeStopTime();
    }
    const double base = frame.base;
    PreviousLists& previous = frame.previous;
    const QDateTime& start = frame.start;

    const qint64 dataStart = Pemto.SampleOffset();
    const quint32 count = HeldValues(Pemto.NbRecords());
    const qint64 first = FirstRecord(Pemto, wholeRecording);
    const qint64 end = SampleAreaEnd(m_raw, dataStart, 2, count, m_fullCount, first);
    const WordReader words(m_raw, dataStart, end);
    const qint64 recordsInMemory = channels != 0 ? count / channels : 0;
    auto wrapped = [&](qint64 index, qint64 recordsWritten) {
        return loop ? WrappedIndex(index, recordsWritten, count, channels) : index;
    };

    // Each record decoded lies at its own place in the sample area, so the area bounds the lists.
    const qint64 capacity = RecordsIn(dataStart, end, 2, count);
    const bool humidityLayout = Pemto.StatusBit(Block::kStatusIntHum);
    QList<int> kinds;
    ListFiller timeFiller(capacity, &previous.times);
    ListFiller temperatureFiller(capacity, previous.Value(0));
    ListFiller humidityFiller(humidityLayout ? capacity : 0, previous.Value(1));
    ListFiller lightFiller(classes.light ? capacity : 0, previous.Value(humidityLayout ? 2 : 1));
    ListFiller tripFiller(tripMode ? capacity : 0);

    if (OneChannelLayout()) {
        kinds.append(classes.wide ? KindWide : classes.external ? KindExternal : KindPlain);
        if (classes.light)
            kinds.append(KindLight);
        const int step = SampleTimeWords();
        m_tripRecordWords = step;
        // The window counts records; a record here is step words.
        const qint64 firstWord = first * step;
        auto position = [&](quint32 i) { return dataStart + 2 * wrapped(firstWord + i, Pemto.RecNbLoop()); };
        // The words of the record at word index i; a record is read only when all its words are
        // there.
        auto readRecord = [&](quint32 i, quint16& word, quint16& light) {
            const qint64 at = position(i);
            if (!words.Has(at))
                return false;
            word = words.BigEndian(at);
            if (!classes.light)
                return true;
            const qint64 next = position(i + 1);
            if (i + 1 >= count || !words.Has(next))
                return false;
            light = words.BigEndian(next);
            // In trip mode bit 15 of every word marks the trip; the light count is the rest.
            if (tripMode)
                light &= quint16(~TripBit);
            return true;
        };
        quint16 word = 0;
        quint16 light = 0;

        bool extended = false;
        if (name.endsWith(QLatin1Char('E')) && name != QLatin1String("nano KE")) {
            extended = entry.m_firmwareVersion >= 0x0120;
        } else if (name.endsWith(QLatin1String("T1")) || name.endsWith(QLatin1String("TE"))
                   || name == QLatin1String("nano KE")) {
            if (Pemto.StatusBit(Block::kStatusIntTemp)) {
                for (quint32 i = 0; i < count && readRecord(i, word, light) && !extended; i += step)
                    extended = word & 0x4000;
            }
        }
        TemperatureDecoder decoder(classes, extended);

        int tripCounter = 0;
        bool inTrip = false;
        // A trip ends with its last reading: record is the first record after it, i the word
        // index of that record; the trip's stop is the time of the record before.
        auto closeTrip = [&](qint32 record, quint32 i) {
            TripRecord& trip = m_trips.last();
            const quint32 last = i - quint32(step);
            trip.stopIndex = record;
            trip.stopSecs = base + double(last) * interval;
            trip.stopTime = start.addSecs(qint64(last) * interval);
        };
        qint32 r = 0;
        quint32 i = 0;
        // A wrap point that disagrees with the layout (a header counting more values a record
        // than are stored) reads some records twice and more records than the area holds: the
        // lists are full then, and the statistics, trips and MKT count no record beyond them.
        for (; i < count && r < capacity && readRecord(i, word, light); i += step, ++r) {
            const double time = base + double(i) * interval;
            if (tripMode) {
                if (word & TripBit) {
                    word &= quint16(~TripBit);
                    if (!inTrip) {
                        ++tripCounter;
                        inTrip = true;
                        TripRecord trip;
                        trip.startIndex = r;
                        trip.startSecs = time;
                        trip.startTime = start.addSecs(qint64(i) * interval);
                        m_trips.append(trip);
                    }
                    tripFiller.Append(tripCounter);
                } else {
                    if (inTrip) {
                        inTrip = false;
                        closeTrip(r, i);
                    }
                    tripFiller.Append(0);
                }
            }
            const double v = rawData ? double(word) : decoder.Decode(word) / 100.0;
            temperatureFiller.Append(ToDisplay(v, convert));
            timeFiller.Append(time);
            if (classes.light)
                lightFiller.Append(light);
        }
        // A trip that lasts to the end of the recording keeps its last value: it ends after it.
        if (inTrip)
            closeTrip(r, i);
    } else if (humidityLayout) {
        kinds = { KindTemperature, KindHumidity };
        // Never more records than the lists hold, as above.
        for (qint64 k = 0; k < recordsInMemory && k < capacity; ++k) {
            const qint64 at = dataStart + 4 * wrapped(first + k, Pemto.RecNbLoop() / 2);
            if (!words.Has(at) || !words.Has(at + 2))
                break;
            const quint16 temperatureWord = words.BigEndian(at);
            const quint16 humidityWord = words.BigEndian(at + 2);
            const double v = rawData ? double(temperatureWord) : Signed14(temperatureWord) / 100.0;
            temperatureFiller.Append(ToDisplay(v, convert));
            timeFiller.Append(base + double(k) * interval);
            double h = humidityWord;
            if (!rawData) {
                h /= 100.0;
                if (h > 100.0)
                    h = 0; // the sensor's overflow, not a reading
            }
            humidityFiller.Append(h);
        }
    }

    const QList<double> times = timeFiller.Take();
    PlaceBookmarks(Pemto, entry, WindowApplies(Pemto, wholeRecording), first, times.size());
    const QList<double> temperatures = temperatureFiller.Take();
    const QList<double> humidities = humidityFiller.Take();
    const QList<double> tripNumbers = tripFiller.Take();
    // Records that carry a light word lie two intervals apart.
    const quint32 spacing = interval * quint32(m_tripRecordWords);
    const bool probeMark = ChannelStatistics::HasProbeMark(name, 0);
    const ChannelStatistics::Result stats = ChannelStatistics::Compute(
        temperatures, TemperatureCounting(convert, rawData, frame.activationEnergy, spacing, probeMark));
    const ChannelStatistics::Result humidityStats = ChannelStatistics::Compute(humidities, PlainCounting());
    entry.m_channelKinds = kinds;
    entry.m_values = { temperatures };
    entry.m_times = { times };
    entry.m_sampleSpacing = spacing;
    StoreStatistics(stats, entry, 0);
    if (channels == 0)
        entry.m_stats[0].average = 0; // no record size, no average
    const MktResult result = Mkt(stats);
    entry.m_stats[0].mkt = result.Shown(convert);
    m_mktCelsius = result.Kept(rawData);

    if (tripMode && !tripNumbers.isEmpty()) {
        entry.m_tripOfSample = tripNumbers;
        m_wholeTimes = times;
        m_wholeValues = temperatures;
        UpdateHeaderStatistics(entry);
        m_wholeHeader = Pemto;
        m_wholeStats = entry.m_stats[0];
        m_wholeMktCelsius = m_mktCelsius;
        m_wholeExtremes = entry.m_extremeIndex[0];
        m_wholeRecordCount = entry.m_recordCount;
        m_tripsKept = true;
        FillTripLists(entry);
        for (int j = 0; j < m_trips.size(); ++j)
            SelectTrip(entry, -1, j);
        SelectTrip(entry, -1, -1);
    }

    QList<QList<double>> lists { temperatures };
    if (humidityLayout)
        lists.append(humidities);
    if (Pemto.StatusBit(Block::kStatusIntLight))
        lists.append(lightFiller.Take());
    StoreLists(entry, times, lists, spacing);
    StoreStatistics(humidityStats, entry, 1);
    if (channels == 0)
        entry.m_stats[1].average = 0;
    m_f0Value = stats.f0;
    if (!rawData)
        Pemto.Channel().SetMktValue(result.hundredths);

    ReassessAlarms(entry);
    ReassessHumAlarms(entry);
}

void Cp1LcdRi::ReassessAlarms(LoggerEntry& entry)
{
    // Raw counts are no hundredths: the logger's own figures stay.
    if (RawDataMode())
        return;
    AlarmReassessment::Reassess(Pemto.Channel(), ValueList(entry, 0),
                                AlarmReassessment::P1LcdRiTemperature(!Settings().modeCelsius, Pemto.DeviceName()));
}

void Cp1LcdRi::ReassessHumAlarms(LoggerEntry& entry)
{
    if (RawDataMode())
        return;
    AlarmReassessment::Reassess(Pemto.IntHum(), HumidityList(entry, Pemto), AlarmReassessment::Humidity());
}

void Cp1LcdRi::Reassessment(LoggerEntry& entry)
{
    ReassessAlarms(entry);
    ReassessHumAlarms(entry);
}

void Cp1LcdRi::UpdateHeaderStatistics(LoggerEntry& entry)
{
    if (RawDataMode())
        return;
    AlarmReassessment::ClearAlarms(Pemto.Channel());
    AlarmReassessment::UpdateStatistics(Pemto.Channel(), ValueList(entry, 0),
                                        AlarmReassessment::P1LcdRiTemperature(!Settings().modeCelsius, Pemto.DeviceName()));
    const QList<double>* humidity = HumidityList(entry, Pemto);
    if (humidity && !humidity->isEmpty())
        AlarmReassessment::UpdateStatistics(Pemto.IntHum(), humidity, AlarmReassessment::Humidity());
}

void Cp1LcdRi::FillTripLists(LoggerEntry& entry)
{
    Q_UNUSED(entry);
    const ChannelStatistics::Counting counting
        = TemperatureCounting(!Settings().modeCelsius, RawDataMode(), Settings().mktActivationEvergy, 0,
                              ChannelStatistics::HasProbeMark(Pemto.DeviceName(), 0));
    const qint32 available = qint32(qMin(m_wholeTimes.size(), m_wholeValues.size()));
    for (TripRecord& trip : m_trips) {
        const qint32 begin = qBound(0, trip.startIndex, available);
        const qint32 end = qBound(begin, trip.stopIndex, available);
        trip.times = m_wholeTimes.mid(begin, end - begin);
        trip.values = m_wholeValues.mid(begin, end - begin);
        trip.mkt = Mkt(ChannelStatistics::Compute(trip.values, counting)).celsius;
    }
}

void Cp1LcdRi::SelectTrip(LoggerEntry& entry, int listIndex, int trip)
{
    Q_UNUSED(listIndex);
    if (!m_tripsKept || trip < -1 || trip >= m_trips.size())
        return;
    if (entry.m_times.isEmpty())
        entry.m_times.append(QList<double>());
    if (entry.m_values.isEmpty())
        entry.m_values.append(QList<double>());

    if (trip == -1) {
        Pemto = m_wholeHeader;
        entry.m_times[0] = m_wholeTimes;
        entry.m_values[0] = m_wholeValues;
        entry.m_recordCount = m_wholeRecordCount;
        entry.m_stats[0] = m_wholeStats;
        entry.m_extremeIndex[0] = m_wholeExtremes;
        m_mktCelsius = m_wholeMktCelsius;
        // The copy was taken before any alarm result: the whole recording shows its own, as the
        // decoding's last step worked them out, not those of the trip selected before.
        ReassessAlarms(entry);
        ReassessHumAlarms(entry);
        return;
    }

    TripRecord& t = m_trips[trip];
    entry.m_times[0] = t.times;
    entry.m_values[0] = t.values;
    const qint32 n = qint32(t.times.size());
    entry.m_recordCount = quint32(n);
    t.count = n;
    // The header counts words: a light word per record counts too.
    Pemto.SetNbRecords(quint16(qMin<qint64>(qint64(n) * m_tripRecordWords, 0xFFFF)));
    Pemto.SetRecStartTime(CBcdDateTime::DateTime2Bcd(t.startTime));
    Pemto.SetRecStopTime(CBcdDateTime::DateTime2Bcd(t.stopTime));
    // The report of a trip names the trip, as the logger tree does.
    Pemto.SetCurrentTrip(quint16(trip + 1));
    if (!RawDataMode())
        Pemto.Channel().SetMktValue(RoundedHundredths(t.mkt));
    ReassessAlarms(entry);
    ReassessHumAlarms(entry);
    t.alarmState = Pemto.U16<Block::kChannel + ChannelConfigBlock::kAlarmConfig>();
    TripStatistics(entry, trip);
    entry.m_stats[0].mkt = ToDisplay(t.mkt, !Settings().modeCelsius && !RawDataMode());
    m_mktCelsius = RawDataMode() ? std::numeric_limits<double>::quiet_NaN() : t.mkt;
}

void Cp1LcdRi::TripStatistics(LoggerEntry& entry, int trip)
{
    if (trip < 0 || trip >= m_trips.size())
        return;
    TripRecord& t = m_trips[trip];
    // Like the decoding, in display units; a trip without a reading keeps the start values.
    ChannelStatistics::Counting counting = TemperatureCounting(!Settings().modeCelsius, RawDataMode(), 0, 0,
                                                               ChannelStatistics::HasProbeMark(Pemto.DeviceName(), 0));
    counting.mkt = false;
    const QList<double>* values = ValueList(entry, 0);
    const ChannelStatistics::Result stats
        = values ? ChannelStatistics::Compute(*values, counting) : ChannelStatistics::Result();
    t.maxValue = stats.maximumIndex >= 0 ? stats.maximum : -20000;
    t.minValue = stats.minimumIndex >= 0 ? stats.minimum : 20000;
    t.avgValue = stats.average;
    t.maxIndex = stats.maximumIndex;
    t.minIndex = stats.minimumIndex;
    StoreStatistics(stats, entry, 0);
}

QDateTime Cp1LcdRi::SetStartTimeFromNow(LoggerEntry& entry)
{
    return StartTimeFromNow(Pemto, entry, m_startStamp2020, m_loggerDateTime);
}
