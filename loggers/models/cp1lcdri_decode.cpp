#include "loggers/models/cp1lcdri.h"

#include "base/parsereach.h"
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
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

int Cp1LcdRi::RecordWords() const
{
    if (OneChannelLayout())
        return SampleTimeWords();
    return Pemto.StatusBit(Block::kStatusIntHum) ? 2 : 0;
}

bool Cp1LcdRi::LoopWrapped() const
{
    // Only a header that holds the loop counters can say where a wrapped memory starts, and only
    // one that names its channels how many values a record holds.
    return Pemto.Status2Bit(Block::kStatus2LoopWrapped) && Pemto.HasLoopCounters() && Pemto.ValuesPerRecord() != 0;
}

namespace {
// Where the words of a recording lie in the memory, worked out once per recording: the record's
// width, and for a wrapped loop memory where its oldest record is. A word's place is then plain
// arithmetic, with nothing of the header read again.
struct MemoryOrder
{
    qint64 width = 0;
    bool wrapped = false;
    qint64 records = 0;
    qint64 written = 0;

    qint64 Word(qint64 word) const
    {
        if (!wrapped)
            return word;
        const qint64 record = word / width;
        // Words after the last whole record are no record of the loop: they stay where they are.
        if (record >= records)
            return word;
        return RecordingCut::WrappedRecord(record, written, records) * width + word % width;
    }
};

MemoryOrder OrderOf(const Cp1LcdRi& model, int width, quint32 held)
{
    MemoryOrder order;
    order.width = width;
    order.wrapped = width > 0 && model.LoopWrapped();
    if (order.wrapped) {
        order.records = qint64(held) / width;
        order.written = model.Pemto.RecNbLoop() / width;
    }
    return order;
}
} // namespace

qint64 Cp1LcdRi::WordInMemory(qint64 word, quint32 held) const
{
    return OrderOf(*this, RecordWords(), held).Word(word);
}

QByteArray Cp1LcdRi::InRecordingOrder(quint32 counted) const
{
    QByteArray ordered = m_raw;
    const quint32 count = HeldValues(counted);
    const qint64 start = Pemto.SampleOffset();
    const MemoryOrder order = OrderOf(*this, RecordWords(), count);
    for (qint64 w = 0; w < count; ++w) {
        const qint64 from = start + 2 * order.Word(w);
        if (from >= start && from + 1 < m_raw.size()) {
            ordered[start + 2 * w] = m_raw.at(from);
            ordered[start + 2 * w + 1] = m_raw.at(from + 1);
        }
    }
    return ordered;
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
    const quint32 interval = Pemto.Interval();
    const bool tripMode = Pemto.Status2Bit(Block::kStatus2TripMode);
    const int width = RecordWords();

    m_trips.clear();
    m_tripRecordWords = qMax(width, 1);
    DecodingFrame frame(Pemto, *this, entry, Settings());
    // Raw counts are no temperature and are shown as they are.
    const bool convert = frame.fahrenheit && !rawData;
    // Records that carry a light word lie two intervals apart.
    const quint32 spacing = interval * quint32(SampleTimeWords());

    // A wrapped loop memory was overwritten from its start: the records kept begin that many
    // records later, each a spacing after the one before. The header keeps the moved start, so it
    // is moved once: decoding the same header again, or a copy saved with it, must not move it
    // further.
    if (LoopWrapped() && width > 0 && frame.start.isValid() && !m_loopStartMoved) {
        // In unsigned 32-bit numbers, as the logger counts.
        const quint32 values = quint32(Pemto.NbLoop()) * quint32(Pemto.NbRecordsMax()) + quint32(Pemto.RecNbLoop());
        Pemto.SetRecStartTime(CBcdDateTime::DateTime2Bcd(frame.start.addSecs(values / quint32(width) * spacing)));
        // The start as the header holds it, in local time to the second, as a copy saved with it
        // reads it: also in the hour that the change to standard time repeats.
        frame.SetStart(entry, CBcdDateTime::Bcd2DateTime(Pemto.RecStartTime()));
        m_loopStartMoved = true;
        // A stop worked out from the start read ends before the last value held: it follows
        // the start.
        ComputeStopTime();
        KeepWhole(Pemto, *this);
    }
    const double base = frame.base;
    PreviousLists& previous = frame.previous;
    const QDateTime& start = frame.start;

    const qint64 dataStart = Pemto.SampleOffset();
    const quint32 count = HeldValues(Pemto.NbRecords());
    const qint64 end = SampleAreaEnd(m_raw, dataStart, 2, count);
    const WordReader words(m_raw, dataStart, end);
    // Word w of a record in the order recorded, wherever a wrapped memory keeps it.
    const MemoryOrder order = OrderOf(*this, width, count);
    auto position = [&](qint64 w) { return dataStart + 2 * order.Word(w); };
    const qint64 records = width > 0 ? count / width : 0;

    // Each record decoded lies at its own place in the sample area, so the area bounds the lists.
    const qint64 capacity = qMin<qint64>(records, RecordsIn(dataStart, end, 2, count));
    const bool humidityLayout = width > 0 && !OneChannelLayout();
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
        // The words of record r; a record is read only when all its words are there.
        auto readRecord = [&](qint64 r, quint16& word, quint16& light) {
            const qint64 at = position(r * width);
            if (!words.Has(at))
                return false;
            word = words.BigEndian(at);
            if (!classes.light)
                return true;
            const qint64 next = position(r * width + 1);
            if (!words.Has(next))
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
                for (qint64 r = 0; r < records && readRecord(r, word, light) && !extended; ++r)
                    extended = word & 0x4000;
            }
        }
        TemperatureDecoder decoder(classes, extended);

        // The trip number of every record: each run of words with the trip bit is the next
        // trip. The trips themselves are cut from these numbers, within what is shown.
        bool inTrip = false;
        int tripCount = 0;
        for (qint64 r = 0; r < capacity && readRecord(r, word, light); ++r) {
            const double time = base + double(r) * spacing;
            if (tripMode) {
                const bool marked = word & TripBit;
                word &= quint16(~TripBit);
                if (marked && !inTrip)
                    ++tripCount;
                inTrip = marked;
                tripFiller.Append(marked ? double(tripCount) : 0.0);
            }
            const double v = rawData ? double(word) : decoder.Decode(word) / 100.0;
            temperatureFiller.Append(ToDisplay(v, convert));
            timeFiller.Append(time);
            if (classes.light)
                lightFiller.Append(light);
        }
    } else if (humidityLayout) {
        kinds = { KindTemperature, KindHumidity };
        for (qint64 k = 0; k < capacity; ++k) {
            const qint64 at = position(2 * k);
            const qint64 next = position(2 * k + 1);
            if (!words.Has(at) || !words.Has(next))
                break;
            const quint16 temperatureWord = words.BigEndian(at);
            const quint16 humidityWord = words.BigEndian(next);
            const double v = rawData ? double(temperatureWord) : Signed14(temperatureWord) / 100.0;
            temperatureFiller.Append(ToDisplay(v, convert));
            timeFiller.Append(base + double(k) * spacing);
            double h = humidityWord;
            if (!rawData) {
                h /= 100.0;
                if (h > 100.0)
                    h = 0; // the sensor's overflow, not a reading
            }
            humidityFiller.Append(h);
        }
    }

    entry.m_channelKinds = kinds;
    QList<QList<double>> lists { temperatureFiller.Take() };
    if (humidityLayout)
        lists.append(humidityFiller.Take());
    // A light-class name without the light bit skips its light words but keeps no light list.
    if (Pemto.StatusBit(Block::kStatusIntLight))
        lists.append(lightFiller.Take());
    const QList<double> tripNumbers = tripFiller.Take();
    KeepRecording(*this, timeFiller.Take(), lists, spacing, tripMode ? tripNumbers : QList<double>());
    m_wholeCurrentTrip = Pemto.CurrentTrip();
    m_wholeRange = ShownRange(Pemto, WindowApplies(Pemto, wholeRecording), m_recording.Records());

    if (tripMode && !tripNumbers.isEmpty()) {
        // The trips listed are those of the records shown, each with its records among them.
        for (const RecordingCut::Trip& cut : RecordingCut::Trips(m_recording.trips, m_wholeRange)) {
            TripRecord trip;
            trip.number = cut.number;
            trip.startIndex = qint32(cut.range.begin);
            trip.stopIndex = qint32(cut.range.end);
            trip.startSecs = m_recording.times.at(cut.range.begin);
            trip.stopSecs = m_recording.times.at(cut.range.end - 1);
            trip.startTime = start.addSecs(cut.range.begin * qint64(spacing));
            trip.stopTime = start.addSecs((cut.range.end - 1) * qint64(spacing));
            m_trips.append(trip);
        }
        // Each trip's mean kinetic temperature, and its count and alarm results once selected.
        const ChannelStatistics::Counting counting = TemperatureCounting(
            convert, rawData, frame.activationEnergy, 0, ChannelStatistics::HasProbeMark(name, 0));
        const QList<double>& temperatures = m_recording.channels.first();
        for (TripRecord& trip : m_trips)
            trip.mkt = Mkt(ChannelStatistics::Compute(temperatures, trip.startIndex, trip.stopIndex, counting)).celsius;
        for (int j = 0; j < m_trips.size(); ++j)
            SelectTrip(entry, -1, j);
        Pemto.SetCurrentTrip(m_wholeCurrentTrip);
    }
    ShowCut(entry, m_wholeRange);
}

void Cp1LcdRi::ShowCut(LoggerEntry& entry, RecordingCut::Range range)
{
    ShowRecords(Pemto, *this, entry, range, m_tripRecordWords);
    const bool rawData = RawDataMode();
    const bool convert = !Settings().modeCelsius && !rawData;
    const ChannelStatistics::Result stats = ChannelStatistics::Compute(
        entry.m_values.value(0), TemperatureCounting(convert, rawData, Settings().mktActivationEvergy,
                                                     m_recording.spacing,
                                                     ChannelStatistics::HasProbeMark(entry.m_deviceName, 0)));
    StoreStatistics(stats, entry, 0);
    if (entry.m_channelCount == 0)
        entry.m_stats[0].average = 0; // no record size, no average
    const MktResult result = Mkt(stats);
    entry.m_stats[0].mkt = result.Shown(convert);
    m_mktCelsius = result.Kept(rawData);
    m_f0Value = stats.f0;
    if (!rawData)
        Pemto.Channel().SetMktValue(result.hundredths);
    // The second list (humidity or light) counts every value it holds.
    StoreStatistics(ChannelStatistics::Compute(entry.m_values.value(1), PlainCounting()), entry, 1);
    if (entry.m_channelCount == 0)
        entry.m_stats[1].average = 0;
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

void Cp1LcdRi::SelectTrip(LoggerEntry& entry, int listIndex, int trip)
{
    Q_UNUSED(listIndex);
    if (m_recording.trips.isEmpty() || trip < -1 || trip >= m_trips.size())
        return;
    if (trip == -1) {
        // The whole recording (or its reassessment window) again: its own records, count, times,
        // trip number, statistics and alarm results, derived as the decoding derived them.
        Pemto.SetCurrentTrip(m_wholeCurrentTrip);
        ShowCut(entry, m_wholeRange);
        return;
    }
    TripRecord& t = m_trips[trip];
    ShowCut(entry, { t.startIndex, t.stopIndex });
    t.count = qint32(entry.m_values.value(0).size());
    // The report of a trip names the trip, as the logger tree does.
    Pemto.SetCurrentTrip(quint16(t.number));
    t.alarmState = Pemto.U16<Block::kChannel + ChannelConfigBlock::kAlarmConfig>();
    TripStatistics(entry, trip);
}

void Cp1LcdRi::TripStatistics(LoggerEntry& entry, int trip)
{
    if (trip < 0 || trip >= m_trips.size())
        return;
    TripRecord& t = m_trips[trip];
    // The record's figures of the trip shown; a trip without a reading keeps the start values.
    const bool any = entry.m_extremeIndex[0].maximum >= 0;
    t.maxValue = any ? entry.m_stats[0].maximum : -20000;
    t.minValue = any ? entry.m_stats[0].minimum : 20000;
    t.avgValue = entry.m_stats[0].average;
    t.maxIndex = entry.m_extremeIndex[0].maximum;
    t.minIndex = entry.m_extremeIndex[0].minimum;
}

QDateTime Cp1LcdRi::SetStartTimeFromNow(LoggerEntry& entry)
{
    return StartTimeFromNow(Pemto, entry, m_startStamp2020, m_loggerDateTime);
}
