#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UndefinedBehaviorSanitizer, core
# layers only) and runs each for PEMTO_FUZZ_SECONDS (default 60) from a seed corpus written by
# the data-file builder. Fails on any crash or sanitizer report.
# Usage: fuzz.sh [BUILD_DIR]   (default: build-fuzz beside the sources)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-fuzz}"
seconds="${PEMTO_FUZZ_SECONDS:-60}"
CC=clang CXX=clang++ "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPEMTO_FUZZ=ON -DPEMTO_BUILD_TESTS=OFF -DPEMTO_BUILD_BENCHMARKS=OFF

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
seeds="$build/seeds"
corpus="$build/corpus"
rm -rf "$seeds" "$corpus"
mkdir -p "$corpus"
"$build/fuzz_seeds" "$seeds"
# The corpus grows in its own folder; the seeds stay as the builder wrote them.
"$build/fuzz_loggerfile" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$build/" "$corpus" "$seeds"
