#pragma once

#include <benchmark/benchmark.h>

#include <QLoggingCategory>
#include <QString>

// What the main of every benchmark does: runs the benchmarks with the debug output off (the F0
// result line written by the calculator is not part of what is measured).
inline int RunBenchmarks(int argc, char** argv)
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
