#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: first the normal build, then the tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer (both run every fuzz target over its
# seeds, damaged copies of them and the corpus kept in fuzz/corpus), and last a libFuzzer run of
# the readers for PEMTO_FUZZ_SECONDS (default 60, shared among the targets; 0 skips it;
# scripts/fuzz.sh). The sanitizer tree is built by clang and holds the libFuzzer targets beside
# the tests, so one build of the libraries serves both. The benchmarks are not built here
# (scripts/bench.sh).
# Each stage prints its wall and processor time when it ends; scripts/time-tests.sh times the
# whole command as a fresh two-core machine runs it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${PEMTO_JOBS:-$(nproc)}"
# Most tests wait (on timers, on the local server, on the program they start) more than they
# compute: twice as many tests as cores keep the cores busy.
test_jobs="${PEMTO_TEST_JOBS:-$((jobs * 2))}"
sanitizers=$([ "${PEMTO_SKIP_SANITIZERS:-0}" != 1 ] && echo 1 || echo 0)
fuzz=$([ "${PEMTO_FUZZ_SECONDS:-60}" != 0 ] && echo 1 || echo 0)
# shellcheck source=scripts/stages.sh
source "$root/scripts/stages.sh"

# The next stage's build runs beside a stage's tests, at a lower priority: the tests keep the
# processor they need (their time-outs stay as they are), and the compiler takes the rest.
later() {
    nice -n 15 "$@"
}

stage "setup" "$root/scripts/setup.sh"
stage "normal build" "$root/scripts/build.sh" "$root/build" --target pemto_tests

stage_background "normal tests" bash -c "cd '$root/build' && ctest --output-on-failure -j$test_jobs --timeout 300"
status=0
asan="$root/build-asan"
if [ "$sanitizers" = 1 ]; then
    fuzz_targets=()
    [ "$fuzz" = 0 ] || fuzz_targets=(--target pemto_fuzz)
    stage "sanitizer build" later env CC=clang CXX=clang++ "$root/scripts/build.sh" "$asan" \
        --target pemto_tests "${fuzz_targets[@]}" \
        -DCMAKE_BUILD_TYPE=Debug -DPEMTO_SANITIZE=ON -DPEMTO_BUILD_BENCHMARKS=OFF || status=$?
fi
stage_wait "normal tests" || status=$?
[ "$status" = 0 ] || { stages_summary; exit "$status"; }

if [ "$sanitizers" = 1 ]; then
    # The web engine library (the home page) frees some of its own objects with a sized delete
    # of another size; that is inside the system library, not ours, so that one check is off.
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:new_delete_type_mismatch=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # Under the sanitizers a test computes several times as much and waits as long: about one
    # test a core, or the tests' own time limits (a reply cut off after 0.3 s) are reached by the
    # load. One more than the cores takes up the quarter of the time the tests spend waiting.
    stage "sanitizer tests" bash -c "cd '$asan' && ctest --output-on-failure -j$((jobs + 1)) --timeout 600" || status=$?
    [ "$status" = 0 ] || { stages_summary; exit "$status"; }
fi

if [ "$fuzz" = 1 ]; then
    # The sanitizer tree's targets; without the sanitizers, a fuzz tree of its own is built.
    stage "fuzz run" "$root/scripts/fuzz.sh" "$([ "$sanitizers" = 1 ] && echo "$asan" || echo "$root/build-fuzz")"
fi
stages_summary
