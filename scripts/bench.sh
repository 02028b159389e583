#!/usr/bin/env bash
# Builds the benchmarks (benchmarks/, Google Benchmark) into build/ and runs them, each pinned to
# one core, then prints every figure that has a bound beside its bare figure and the bound
# (scripts/benchcheck.py). The test command does not build them.
# Usage: scripts/bench.sh [--check] [NAME...] [-- BENCHMARK OPTIONS]
#   --check: end with an error when a figure passes its bound.
#   NAME: bench_decoding, or decoding; default every benchmark. Options after -- go to each
#   benchmark (e.g. --benchmark_filter=Tuvo). PEMTO_BENCH_CPU picks the core (default 0; empty
#   for no pinning).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
names=()
check=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    if [ "$1" = "--check" ]; then
        check=(--check)
    else
        names+=("bench_${1#bench_}")
    fi
    shift
done
[ "${1:-}" = "--" ] && shift
"$root/scripts/setup.sh"
build="$root/build"
# A build folder configured without the benchmarks gets them now.
if [ -f "$build/CMakeCache.txt" ] && grep -q '^PEMTO_BUILD_BENCHMARKS:BOOL=OFF' "$build/CMakeCache.txt"; then
    cmake "$build" -DPEMTO_BUILD_BENCHMARKS=ON > /dev/null
fi
"$root/scripts/build.sh" "$build" --target pemto_benchmarks
if [ ${#names[@]} = 0 ]; then
    read -r -a names <<< "$(tr ';' ' ' < "$build/benchmarks/benchmarks.txt")"
fi
pin=()
cpu="${PEMTO_BENCH_CPU-0}"
[ -n "$cpu" ] && pin=(taskset -c "$cpu")
export QT_QPA_PLATFORM=offscreen TZ=Europe/Zurich LANG=C.UTF-8 LC_ALL=C.UTF-8
figures="$(mktemp -d)"
trap 'rm -rf "$figures"' EXIT
for name in "${names[@]}"; do
    echo "== $name"
    "${pin[@]}" "$build/benchmarks/$name" --benchmark_out="$figures/$name.json" --benchmark_out_format=json "$@"
done
python3 "$root/scripts/benchcheck.py" "$figures" "${check[@]}"
