// Throughput of turning a full logger memory into the record: the file's bytes already in
// memory, then filling the record, decoding the samples with their statistics (MKT, F0) and
// reassessing the alarms, as the periodic reload does it into the same record. Reported in
// values (16-bit sample words) per second. Beside each model its bare pass over the same words:
// a plain loop that reads them, applies the model's formula, keeps each value with its time and
// works out each channel's highest, lowest and mean (scripts/bench.sh compares the two).
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "benchmarks/benchmarkmain.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "tests/fixtures/datafilebuilder.h"

#include <QtEndian>

#include <cmath>
#include <vector>

namespace {

using Model = CDataFileBuilder::Model;

// A day-and-night curve with ripple around 5 degrees, crossing the builder's alarm levels;
// every second word is a humidity where the record has one.
QList<double> Readings(int count, bool withHumidity)
{
    QList<double> readings;
    readings.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (withHumidity && i % 2 == 1)
            readings.append(50.0 + 30.0 * std::sin(i * 0.0007));
        else
            readings.append(5.0 + 20.0 * std::sin(i * 0.001) + 0.3 * std::sin(i * 0.37));
    }
    return readings;
}

QByteArray FullMemory(Model model, const QString& name, int words, bool withHumidity, int fileSize = 0)
{
    CDataFileBuilder builder(model, name);
    builder.SetValues(Readings(words, withHumidity)).SetFileSize(fileSize);
    return builder.Build();
}

const AppSettings& Settings()
{
    static const AppSettings settings;
    return settings;
}

template <typename T>
void Run(benchmark::State& state, const QByteArray& file, int words)
{
    T model(nullptr);
    model.SetSettings(&Settings());
    LoggerEntry entry;
    for (auto _ : state) {
        model.m_raw = file;
        model.Pemto.FromByteArray(file);
        model.FillLoggerEntry(entry);
        if constexpr (std::is_same_v<T, CTuvo>)
            model.DecodeSamples(entry);
        else
            model.DecodeSamples(entry, false);
        model.Reassessment(entry);
        benchmark::DoNotOptimize(entry.m_stats[0].average);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(words));
}

// p1Lcd: its whole memory of 20,216 values.
void DecodeP1Lcd(benchmark::State& state)
{
    constexpr int words = 20216;
    static const QByteArray file = FullMemory(Model::P1Lcd, QStringLiteral("p1Lcd"), words, false);
    Run<Cp1Lcd>(state, file, words);
}

// p1LcdRi: a 65,520-byte file of temperatures.
void DecodeP1LcdRi(benchmark::State& state)
{
    constexpr int words = (65520 - 1024) / 2;
    static const QByteArray file = FullMemory(Model::P1LcdRi, QStringLiteral("p1LcdRi"), words, false);
    Run<Cp1LcdRi>(state, file, words);
}

// p1Ri: a 135,168-byte file of temperature and humidity records, as full as the 16-bit value
// count can say.
void DecodeP1Ri(benchmark::State& state)
{
    constexpr int words = 65534;
    static const QByteArray file = FullMemory(Model::P1Ri, QStringLiteral("p1RiH"), words, true, 135168);
    Run<Cp1Ri>(state, file, words);
}

// Tuvo: 65,535 records of two temperatures.
void DecodeTuvo(benchmark::State& state)
{
    constexpr int words = 2 * 65535;
    static const QByteArray file = FullMemory(Model::Tuvo, QStringLiteral("Tuvo"), words, false);
    Run<CTuvo>(state, file, words);
}

// The bare pass: the words from the sample area at `start`, `channels` a record, each decoded by
// `decode` into a value list as a plain program builds it (the record's list type, sized for the
// records and appended to),
// the records' times into a time list, and each channel's extremes with their places and its
// mean.
template <class Decode>
void Bare(benchmark::State& state, const QByteArray& file, qint64 start, int words, int channels, bool littleEndian,
          Decode decode)
{
    const int records = words / channels;
    const auto* data = reinterpret_cast<const uchar*>(file.constData()) + start;
    for (auto _ : state) {
        QList<double> times;
        times.reserve(records);
        QList<QList<double>> values(channels);
        for (QList<double>& list : values)
            list.reserve(records);
        double mean = 0;
        for (int c = 0; c < channels; ++c) {
            double high = -1e300;
            double low = 1e300;
            qint64 highAt = -1;
            qint64 lowAt = -1;
            double sum = 0;
            QList<double>& out = values[c];
            for (int k = 0; k < records; ++k) {
                const uchar* at = data + 2 * (qint64(k) * channels + c);
                const quint16 word = littleEndian ? qFromLittleEndian<quint16>(at) : qFromBigEndian<quint16>(at);
                const double v = decode(c, word);
                out.append(v);
                if (c == 0)
                    times.append(1.7e9 + 60.0 * k);
                if (v > high) {
                    high = v;
                    highAt = k;
                }
                if (v < low) {
                    low = v;
                    lowAt = k;
                }
                sum += v;
            }
            mean += sum / records + double(highAt + lowAt) + high + low;
        }
        benchmark::DoNotOptimize(mean);
        benchmark::DoNotOptimize(times);
        benchmark::DoNotOptimize(values);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(words));
}

int Signed14(quint16 word)
{
    return word & 0x2000 ? int(word) - 16384 : int(word);
}

void DecodeP1LcdBare(benchmark::State& state)
{
    constexpr int words = 20216;
    static const QByteArray file = FullMemory(Model::P1Lcd, QStringLiteral("p1Lcd"), words, false);
    Bare(state, file, 512, words, 1, false, [](int, quint16 word) { return Signed14(word) / 100.0; });
}

void DecodeP1LcdRiBare(benchmark::State& state)
{
    constexpr int words = (65520 - 1024) / 2;
    static const QByteArray file = FullMemory(Model::P1LcdRi, QStringLiteral("p1LcdRi"), words, false);
    Cp1LcdRi model(nullptr);
    model.Pemto.FromByteArray(file);
    Bare(state, file, model.Pemto.SampleOffset(), words, 1, false, [](int, quint16 word) {
        const int w = word;
        const int n = (w & 0x2000) || w >= 7168 ? w - 16384 : w;
        return (n < -4100 ? w : n) / 100.0;
    });
}

void DecodeP1RiBare(benchmark::State& state)
{
    constexpr int words = 65534;
    static const QByteArray file = FullMemory(Model::P1Ri, QStringLiteral("p1RiH"), words, true, 135168);
    Bare(state, file, 1024, words, 2, false,
         [](int channel, quint16 word) { return channel == 0 ? Signed14(word) / 100.0 : word / 100.0; });
}

void DecodeTuvoBare(benchmark::State& state)
{
    constexpr int words = 2 * 65535;
    static const QByteArray file = FullMemory(Model::Tuvo, QStringLiteral("Tuvo"), words, false);
    Bare(state, file, 1024, words, 2, true, [](int, quint16 word) { return Signed14(word) / 100.0; });
}

} // namespace

BENCHMARK(DecodeP1Lcd)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeP1LcdRi)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeP1Ri)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeTuvo)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeP1LcdBare)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeP1LcdRiBare)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeP1RiBare)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeTuvoBare)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
