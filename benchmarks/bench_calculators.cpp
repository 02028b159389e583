// Throughput of the statistics calculators over a recording of one million samples.
#include "base/cf0calculator.h"
#include "base/cmkt.h"

#include "benchmarks/benchmarkmain.h"

#include <cmath>
#include <vector>

namespace {

constexpr int SampleCount = 1000000;

// A sterilisation run: warm-up, hold near 121 degrees with ripple, cool-down.
const std::vector<double>& Samples()
{
    // Built once, on the first call, and shared by the three benchmarks. Each fetches it before
    // its timed loop, so the building is not measured.
    static const std::vector<double> samples = [] {
        std::vector<double> v;
        v.reserve(SampleCount);
        for (int i = 0; i < SampleCount; ++i) {
            const double phase = double(i) / SampleCount;
            // Rises from 20 to 120 over the first fifth (phase 0.1 gives 70), swings between 119
            // and 121 until 0.8, then falls back towards 20.
            const double base = phase < 0.2 ? 20.0 + phase * 500.0
                : phase < 0.8               ? 120.0 + std::sin(i * 0.01)
                                            : 120.0 - (phase - 0.8) * 500.0;
            v.push_back(base);
        }
        return v;
    }();
    return samples;
}

// Feeds both calculators in one pass; the two benchmarks below time each alone, for comparison.
void MktAndF0(benchmark::State& state)
{
    const std::vector<double>& samples = Samples();
    for (auto _ : state) {
        // New calculators in each iteration, so that no sum carries over from the pass before.
        CMkt mkt;
        mkt.Init(CMkt::DefaultActivationEnergy);
        CF0Calculator f0(60);
        for (double t : samples) {
            mkt.Add(t);
            f0.AddTemperature(t);
        }
        // Using the results keeps the compiler from dropping the sums as dead code.
        benchmark::DoNotOptimize(mkt.Result());
        benchmark::DoNotOptimize(f0.ComputeF0());
    }
    // A sample counts once here although two calculators take it, so the rate is per sample, not
    // per call.
    state.SetItemsProcessed(state.iterations() * int64_t(samples.size()));
}

void Mkt(benchmark::State& state)
{
    const std::vector<double>& samples = Samples();
    for (auto _ : state) {
        CMkt mkt;
        mkt.Init(CMkt::DefaultActivationEnergy);
        for (double t : samples)
            mkt.Add(t);
        benchmark::DoNotOptimize(mkt.Result());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(samples.size()));
}

void F0(benchmark::State& state)
{
    const std::vector<double>& samples = Samples();
    for (auto _ : state) {
        CF0Calculator f0(60);
        for (double t : samples)
            f0.AddTemperature(t);
        benchmark::DoNotOptimize(f0.ComputeF0());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(samples.size()));
}

} // namespace

BENCHMARK(MktAndF0)->Unit(benchmark::kMillisecond);
BENCHMARK(Mkt)->Unit(benchmark::kMillisecond);
BENCHMARK(F0)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
