// What one input costs each fuzz target against the program's own reading of the same bytes:
// for every target, its run (the reading with the target's checks, round trips and files) and
// its bare parse, over the inputs a fuzzing run starts from (its seeds and its kept corpus), in
// executions a second. The harness should add at most a fifth to the parse. scripts/fuzz.sh
// prints these figures beside each run's own, from this program built with the fuzz build's
// sanitizers.
#include "benchmarks/benchmarkmain.h"
#include "fuzz/fuzzseeds.h"
#include "fuzz/fuzztarget.h"

#include <string>

namespace {

void Measure(benchmark::State& state, Fuzz::RunFunction run, const QList<QByteArray>& inputs)
{
    for (auto _ : state) {
        for (const QByteArray& input : inputs)
            run(input);
    }
    state.SetItemsProcessed(state.iterations() * inputs.size());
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
        const QString name = QLatin1String(target.name);
        QList<QByteArray> inputs;
        for (const auto& [file, bytes] : FuzzSeeds(name) + FuzzKeptCorpus(QStringLiteral(PEMTO_FUZZ_CORPUS), name))
            inputs << bytes;
        benchmark::RegisterBenchmark((std::string(target.name) + "/harness").c_str(), &Measure, target.run, inputs);
        benchmark::RegisterBenchmark((std::string(target.name) + "/parse").c_str(), &Measure, target.parse, inputs);
    }
    return RunBenchmarks(argc, argv);
}
