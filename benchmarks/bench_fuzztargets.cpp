// What one input costs each fuzz target against the program's own reading of the same bytes:
// for every target, its run (the reading with the target's checks, round trips and files) and
// its bare parse, in executions a second, over the inputs a fuzzing run starts from (its seeds
// and its kept corpus) and the damaged copies of its seeds that the corpus test replays, which
// stand for the many inputs a run makes from them. The harness should add at most a fifth to
// the parse. scripts/fuzz.sh prints these figures beside each run's own, from this program built
// with the fuzz build's sanitizers.
#include "benchmarks/benchmarkmain.h"
#include "fuzz/fuzzseeds.h"
#include "fuzz/fuzztarget.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <string>
#include <vector>

namespace {

// The target's run and its bare parse in turns, input by input, so that a machine whose load
// changes slows both alike: executions a second of each, and what the run adds to the parse in
// per cent. Each goes first on every other input, since the second finds the input's bytes
// and the reader's memory warm; an untimed pass first makes the files and folders a target
// makes once. Each input counts with the least time it took over the iterations: the few that
// go through a slow check would otherwise carry into the figure any moment the machine was
// taken from them.
void Measure(benchmark::State& state, const Fuzz::Target* target, const QList<QByteArray>& inputs)
{
    using Clock = std::chrono::steady_clock;
    for (const QByteArray& input : inputs) {
        target->run(input);
        target->parse(input);
    }
    std::vector<Clock::duration> harness(size_t(inputs.size()), Clock::duration::max());
    std::vector<Clock::duration> parse(size_t(inputs.size()), Clock::duration::max());
    bool runFirst = true;
    for (auto _ : state) {
        for (size_t i = 0; i < harness.size(); ++i) {
            const QByteArray& input = inputs.at(qsizetype(i));
            const auto start = Clock::now();
            if (runFirst)
                target->run(input);
            else
                target->parse(input);
            const auto between = Clock::now();
            if (runFirst)
                target->parse(input);
            else
                target->run(input);
            const auto end = Clock::now();
            harness[i] = std::min(harness[i], runFirst ? between - start : end - between);
            parse[i] = std::min(parse[i], runFirst ? end - between : between - start);
            runFirst = !runFirst;
        }
    }
    const auto seconds = [](const std::vector<Clock::duration>& times) {
        return std::chrono::duration<double>(std::accumulate(times.cbegin(), times.cend(), Clock::duration {})).count();
    };
    const double executions = double(inputs.size());
    const double harnessSeconds = seconds(harness);
    const double parseSeconds = seconds(parse);
    state.counters["harness_per_s"] = executions / harnessSeconds;
    state.counters["parse_per_s"] = executions / parseSeconds;
    state.counters["overhead_pct"] = 100.0 * (harnessSeconds / parseSeconds - 1.0);
}

} // namespace

int main(int argc, char** argv)
{
    Fuzz::InitializeProcess();
    for (const Fuzz::Target& target : Fuzz::Targets()) {
        if (target.initialize)
            target.initialize();
    }
    for (const Fuzz::Target& target : Fuzz::Targets()) {
        if (!target.parse)
            continue;
        const QString name = QLatin1String(target.name);
        QList<QByteArray> inputs;
        for (const auto& [file, bytes] : FuzzSeeds(name)) {
            // A seed made for the slow check would weigh here as much as every input a run
            // makes from it, in which that check takes its share.
            if (!FuzzSeedMadeForSlowCheck(file))
                inputs << bytes;
            inputs << FuzzDamagedCopies(bytes);
        }
        for (const auto& [file, bytes] : FuzzKeptCorpus(QStringLiteral(PEMTO_FUZZ_CORPUS), name))
            inputs << bytes;
        benchmark::RegisterBenchmark(target.name, &Measure, &target, inputs);
    }
    return RunBenchmarks(argc, argv);
}
