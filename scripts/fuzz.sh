#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UndefinedBehaviorSanitizer, core
# layers only) and runs each in turn, PEMTO_FUZZ_SECONDS (default 60) shared among them, from
# the corpus kept in the repository (fuzz/corpus/TARGET, copied so that it stays as committed)
# and the seeds our fixtures write, with the target's dictionary where it has one. Fails on any
# crash, sanitizer report or broken invariant; the input is left as BUILD_DIR/TARGET-crash-*.
# Usage: fuzz.sh [BUILD_DIR]   (default: build-fuzz beside the sources)
#        PEMTO_FUZZ_TARGETS="p1lcd settings" runs only those targets.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-fuzz}"
seconds="${PEMTO_FUZZ_SECONDS:-60}"
CC=clang CXX=clang++ "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPEMTO_FUZZ=ON -DPEMTO_BUILD_TESTS=OFF -DPEMTO_BUILD_BENCHMARKS=OFF

# The readers allocate much (the toolkit's strings and settings): a smaller quarantine keeps
# freed memory in use instead of mapping fresh pages, and no allocation stacks are recorded.
# Both speed the runs several times; a crash input is replayed with the full defaults to see
# where its memory came from. Leaks are not looked for (the toolkit keeps caches for the
# process), so libFuzzer need not run an input a second time to find one (-detect_leaks=0); a
# single allocation over 512 MB is a finding, as no input of these sizes needs one.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:quarantine_size_mb=16:malloc_context_size=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen TZ=Europe/Zurich LANG=C.UTF-8 LC_ALL=C.UTF-8
read -r -a targets <<< "${PEMTO_FUZZ_TARGETS:-$(tr ';' ' ' < "$build/fuzz_targets.txt")}"
each=$(( seconds / ${#targets[@]} ))
(( each > 0 )) || each=1

# Inputs larger than a target's files never reach deeper; the logger PDF and a backup folder
# are the large ones.
max_len() {
    case "$1" in
        loggerpdf) echo 65536 ;;
        backup|firmware) echo 32768 ;;
        *) echo 8192 ;;
    esac
}

rm -rf "$build/seeds"
"$build/fuzz_seeds" "$build/seeds" "${targets[@]}"
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    rm -rf "$corpus"
    mkdir -p "$corpus"
    if [ -d "$root/fuzz/corpus/$target" ]; then
        cp -r "$root/fuzz/corpus/$target/." "$corpus/"
    fi
    dict=()
    if [ -f "$root/fuzz/dict/$target.dict" ]; then
        dict=(-dict="$root/fuzz/dict/$target.dict")
    fi
    echo "== fuzz_$target: $each s"
    "$build/fuzz_$target" -max_total_time="$each" -max_len="$(max_len "$target")" -timeout=10 \
        -detect_leaks=0 -malloc_limit_mb=512 -print_final_stats=1 -artifact_prefix="$build/$target-" "${dict[@]}" "$corpus" "$build/seeds/$target"
done
