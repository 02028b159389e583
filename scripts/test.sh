#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: first the normal build, then the tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer (both run every fuzz target over its
# seeds, damaged copies of them and the corpus kept in fuzz/corpus), and last a libFuzzer run of
# the readers for PEMTO_FUZZ_SECONDS (default 60, shared among the targets; 0 skips it;
# scripts/fuzz.sh, clang).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${PEMTO_JOBS:-$(nproc)}"
"$root/scripts/setup.sh"

"$root/scripts/build.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure -j"$jobs" --timeout 300)

if [ "${PEMTO_SKIP_SANITIZERS:-0}" != 1 ]; then
    "$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DPEMTO_SANITIZE=ON \
        -DPEMTO_BUILD_BENCHMARKS=OFF
    # The web engine library (the home page) frees some of its own objects with a sized delete
    # of another size; that is inside the system library, not ours, so that one check is off.
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:new_delete_type_mismatch=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    (cd "$root/build-asan" && ctest --output-on-failure -j"$jobs" --timeout 600)
fi

if [ "${PEMTO_FUZZ_SECONDS:-60}" != 0 ]; then
    "$root/scripts/fuzz.sh" "$root/build-fuzz"
fi
