// Throughput of turning a full logger memory into the record: the file's bytes already in
// memory, then filling the record, decoding the samples with their statistics (MKT, F0) and
// reassessing the alarms, as the periodic reload does it into the same record. Reported in
// values (16-bit sample words) per second.
#include "settings/appsettings.h"
#include "loggers/headers/loggerentry.h"
#include "benchmarks/benchmarkmain.h"
#include "loggers/models/cp1lcd.h"
#include "loggers/models/cp1lcdri.h"
#include "loggers/models/cp1ri.h"
#include "loggers/models/ctuvo.h"
#include "tests/fixtures/datafilebuilder.h"

#include <cmath>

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

} // namespace

BENCHMARK(DecodeP1Lcd)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeP1LcdRi)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeP1Ri)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeTuvo)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
