// Throughput of the logger clock and duration codecs: every decoded sample time and every header
// shown goes through them.
#include "loggers/headers/cbcddatetime.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Steps of 3607 seconds (1 h 0 min 7 s) change hours and seconds each time, and minutes and days
// as they add up: 00:00:00, 01:00:07, 02:00:14. A count of 1024 reaches into February.
std::vector<QDateTime> SampleTimes(int count)
{
    std::vector<QDateTime> times;
    times.reserve(size_t(count));
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0));
    for (int i = 0; i < count; ++i)
        times.push_back(start.addSecs(qint64(i) * 3607));
    return times;
}

void BM_DateTime2Bcd(benchmark::State& state)
{
    const std::vector<QDateTime> times = SampleTimes(1024);
    for (auto _ : state)
        for (const QDateTime& t : times)
            benchmark::DoNotOptimize(CBcdDateTime::DateTime2Bcd(t));
    state.SetItemsProcessed(state.iterations() * qint64(times.size()));
}
BENCHMARK(BM_DateTime2Bcd);

void BM_Bcd2DateTime(benchmark::State& state)
{
    // Encoded before the timed loop, so that only the decoding is measured.
    std::vector<BcdDateTime> values;
    for (const QDateTime& t : SampleTimes(1024))
        values.push_back(CBcdDateTime::DateTime2Bcd(t));
    for (auto _ : state)
        for (BcdDateTime v : values)
            benchmark::DoNotOptimize(CBcdDateTime::Bcd2DateTime(v));
    state.SetItemsProcessed(state.iterations() * qint64(values.size()));
}
BENCHMARK(BM_Bcd2DateTime);

void BM_DurationRoundTrip(benchmark::State& state)
{
    for (auto _ : state) {
        // Takes 1024 durations, 16 min 17 s apart, from 0 to 1023 * 977 = 999471 seconds.
        for (qint32 s = 0; s < 1024 * 977; s += 977)
            benchmark::DoNotOptimize(CBcdDateTime::Duration2Sec(CBcdDateTime::Sec2Duration(s)));
    }
    // This 1024 must match the number of passes of the loop above, or the rate reported is wrong.
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_DurationRoundTrip);

} // namespace

BENCHMARK_MAIN();
