#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UndefinedBehaviorSanitizer, core
# layers only) and runs each from the corpus kept in the repository (fuzz/corpus/TARGET, copied
# so that it stays as committed) and the seeds our fixtures write, with the target's dictionary
# where it has one. Fails on any crash, sanitizer report, broken invariant or time-out; each such
# input is minimised into fuzz/corpus/TARGET/finding-HASH, to be named for its fault and kept
# with a test of it.
#
# Usage: fuzz.sh [BUILD_DIR]                 (default: build-fuzz beside the sources; the test
#   command gives its sanitizer tree, which holds the targets beside the tests)
#   PEMTO_FUZZ_SECONDS (default 60) of fuzzing shared by need: each target gets at least the time
#   its kept inputs take to replay, and the rest goes by weight, more to a slower target (fewer
#   executions a second) and to a newer one (it or the code it reads changed in recent commits).
# Usage: fuzz.sh --each SECONDS [BUILD_DIR]  every target for SECONDS (a long run before a
#   release); a finding stops its target, the others still run. Then SECONDS x 500 settings
#   files made from tricky pieces are read by the settings reader and the settings class alike.
# Usage: fuzz.sh --build [BUILD_DIR]         only builds the targets.
# PEMTO_FUZZ_TARGETS="p1lcd settings" runs only those targets; PEMTO_FUZZ_CPU=N runs everything
# on that one core. After each run its own figures are printed beside the benchmark's
# (bench_fuzztargets: one input of the target against the bare parse of the same bytes).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
each=0
build_only=0
if [ "${1:-}" = "--each" ]; then
    each="$2"
    shift 2
elif [ "${1:-}" = "--build" ]; then
    build_only=1
    shift
fi
# Absolute: a target may change its working folder before libFuzzer opens the corpus folders.
build="$(realpath -m "${1:-$root/build-fuzz}")"
seconds="${PEMTO_FUZZ_SECONDS:-60}"
CC=clang CXX=clang++ "$root/scripts/build.sh" "$build" --target pemto_fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPEMTO_FUZZ=ON -DPEMTO_BUILD_TESTS=OFF -DPEMTO_BUILD_BENCHMARKS=OFF
[ "$build_only" = 0 ] || exit 0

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
pin=()
if [ -n "${PEMTO_FUZZ_CPU:-}" ]; then
    pin=(taskset -c "$PEMTO_FUZZ_CPU")
fi

# One run of a target's program over its corpus and seeds; further options before them.
run_target() {
    local target="$1"
    shift
    local dict=()
    if [ -f "$root/fuzz/dict/$target.dict" ]; then
        dict=(-dict="$root/fuzz/dict/$target.dict")
    fi
    # Each target takes inputs as long as its readers accept (its own -max_len).
    "${pin[@]}" "$build/fuzz_$target" -timeout=10 -detect_leaks=0 \
        -malloc_limit_mb=512 -artifact_prefix="$build/findings/$target-" "${dict[@]}" "$@" \
        "$build/corpus/$target" "$build/seeds/$target"
}

# How much newer a target is: 2 when it (its program, corpus or dictionary, or the code its
# program includes) changed in the newest commit, falling towards 1 over the following ones.
newness() {
    local target="$1" paths=() include commit
    paths=("fuzz/fuzz_$target.cpp" "fuzz/corpus/$target" "fuzz/dict/$target.dict")
    while read -r include; do
        paths+=(":(glob)${include%.h}.*" ":(glob)${include%.h}_*.cpp")
    done < <(sed -n 's/^#include "\([^"]*\.h\)"$/\1/p' "$root/fuzz/fuzz_$target.cpp")
    commit=$(git -C "$root" log -1 --format=%H -- "${paths[@]}" 2>/dev/null) || commit=""
    if [ -z "$commit" ]; then
        echo 1
        return
    fi
    awk -v n="$(git -C "$root" rev-list --count "$commit..HEAD")" 'BEGIN { printf "%.3f", 1 + 25 / (25 + n) }'
}

# A finding of a run, minimised into the kept corpus.
keep_finding() {
    local target="$1" artifact kept
    for artifact in "$build/findings/$target-"*; do
        [ -f "$artifact" ] || continue
        case "$artifact" in *.min) continue ;; esac
        echo "== fuzz_$target: minimising $(basename "$artifact")"
        run_target "$target" -minimize_crash=1 -max_total_time=60 -runs=100000 \
            -exact_artifact_path="$artifact.min" "$artifact" > "$build/findings/$target-minimise.log" 2>&1 || true
        # A fault that only the first input shows is kept as found.
        [ -s "$artifact.min" ] || cp "$artifact" "$artifact.min"
        kept="$root/fuzz/corpus/$target/finding-$(sha1sum "$artifact.min" | cut -c1-12)"
        mkdir -p "$root/fuzz/corpus/$target"
        cp "$artifact.min" "$kept"
        echo "== fuzz_$target: finding kept as ${kept#"$root/"}; name it for its fault and add a test of it"
    done
}

rm -rf "$build/seeds" "$build/findings" "$build/corpus"
mkdir -p "$build/findings"
"$build/fuzz_seeds" "$build/seeds" "${targets[@]}"
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target"
    if [ -d "$root/fuzz/corpus/$target" ]; then
        cp -r "$root/fuzz/corpus/$target/." "$build/corpus/$target/"
    fi
done

# The benchmark over the same kept inputs (and damaged copies of the seeds): executions a second
# of each target and of its bare parse. Its figure for a target is also how slow the target is.
# It and the replays below are part of the minute: the step takes no longer than the fuzzing did.
started=$(date +%s.%N)
declare -A harness parse
if [ -x "$build/bench_fuzztargets" ]; then
    filter=$(IFS='|'; echo "^(${targets[*]})\$")
    while IFS=, read -r name rate bare; do
        harness[$name]=$rate
        parse[$name]=$bare
    done < <("${pin[@]}" "$build/bench_fuzztargets" --benchmark_filter="$filter" --benchmark_min_time=0.2 \
                 --benchmark_format=csv 2>/dev/null \
             | awk -F, '{ gsub(/"/, "") }
                        NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i; next }
                        { printf "%s,%.0f,%.0f\n", $1, $column["harness_per_s"], $column["parse_per_s"] }')
fi

# The time of each target: what replaying its kept inputs takes, and the rest of the minute by
# need.
declare -A share
if [ "$each" != 0 ]; then
    for target in "${targets[@]}"; do
        share[$target]=$each
    done
else
    weights=()
    floors=()
    for target in "${targets[@]}"; do
        start=$(date +%s.%N)
        run_target "$target" -runs=0 > "$build/findings/$target-replay.log" 2>&1 || {
            cat "$build/findings/$target-replay.log"
            echo "== fuzz_$target: its kept inputs do not replay cleanly"
            exit 1
        }
        replay=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.3f", b - a }')
        floors+=("$replay")
        weights+=("$(awk -v rate="${harness[$target]:-0}" -v new="$(newness "$target")" \
            'BEGIN { s = rate > 0 ? sqrt(5000 / rate) : 1; s = s < 0.5 ? 0.5 : (s > 4 ? 4 : s); printf "%.3f", s * new }')")
    done
    # Whole seconds (libFuzzer's unit), by the largest remainders; none under its replay time.
    spent=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.3f", b - a }')
    i=0
    while read -r t; do
        share[${targets[$i]}]=$t
        i=$((i + 1))
    done < <(awk -v total="$seconds" -v spent="$spent" -v floors="${floors[*]}" -v weights="${weights[*]}" 'BEGIN {
        n = split(floors, f, " "); split(weights, w, " ")
        total = int(total - spent + 0.5)
        for (i = 1; i <= n; i++) { rest -= f[i]; sum += w[i] }
        rest += total; if (rest < 0) rest = 0
        for (i = 1; i <= n; i++) {
            x[i] = f[i] + rest * w[i] / sum; t[i] = int(x[i]); floor = int(f[i]) + (f[i] > int(f[i]))
            if (t[i] < floor) t[i] = floor; if (t[i] < 1) t[i] = 1; used += t[i]
        }
        while (used < total) {
            best = 0
            for (i = 1; i <= n; i++) if (!(i in done) && (best == 0 || x[i] - t[i] > x[best] - t[best])) best = i
            if (best == 0) break
            t[best]++; done[best] = 1; used++
        }
        for (i = 1; i <= n; i++) print t[i]
    }')
fi

# The targets run side by side, as many at once as there are cores (one with PEMTO_FUZZ_CPU):
# each still fuzzes for its share, so the minute of fuzzing is kept and its wall time divided.
# Their reports are printed in the targets' order once all have ended.
parallel="${PEMTO_JOBS:-$(nproc)}"
[ -z "${PEMTO_FUZZ_CPU:-}" ] || parallel=1
for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
        wait -n || true
    done
    echo "== fuzz_$target: ${share[$target]} s"
    log="$build/findings/$target.log"
    ( status=0
      run_target "$target" -max_total_time="${share[$target]}" -print_final_stats=1 > "$log" 2>&1 || status=$?
      echo "$status" > "$log.status" ) &
done
wait

failed=()
summary=()
for target in "${targets[@]}"; do
    log="$build/findings/$target.log"
    status=$(cat "$log.status" 2>/dev/null || echo 1)
    echo "== fuzz_$target:"
    cat "$log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    line=$(printf '%-14s %4s s %9s runs %7s exec/s | benchmark: %7s exec/s, bare parse %7s exec/s' "$target" \
        "${share[$target]}" "${runs:-?}" "${rate:-?}" "${harness[$target]:-?}" "${parse[$target]:-?}")
    if [ -n "${harness[$target]:-}" ] && [ -n "${parse[$target]:-}" ]; then
        line+=$(awk -v h="${harness[$target]}" -v p="${parse[$target]}" \
            'BEGIN { o = 100 * (p / h - 1); printf ", harness %+.0f %%%s", o, (o > 20 ? " (over 20 %)" : "") }')
    fi
    echo "$line"
    summary+=("$line")
    if [ "$status" != 0 ]; then
        failed+=("$target")
        keep_finding "$target"
    fi
done

# A long run also compares the settings reader with the settings class over many more files
# made from tricky pieces than the test command does.
if [ "$each" != 0 ]; then
    files=$((each * 500))
    echo "== settings files compared with the settings class: $files"
    if ! "${pin[@]}" "$build/fuzz_seeds" --compare-settings "$files" "$(date +%s)"; then
        failed+=("settings-compare")
    fi
fi

echo "== fuzzing figures (one core: ${PEMTO_FUZZ_CPU:-no}; load $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} != 0 ]; then
    echo "== findings in: ${failed[*]}"
    exit 1
fi
