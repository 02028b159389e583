#!/usr/bin/env bash
# Times the README's test command as a new contributor on a small machine runs it: a fresh clone
# of this checkout's HEAD (committed work only), pinned to two cores, with the compiler cache off.
# Prints each stage's wall and processor time and the whole run's, then the time a contributor
# waits for after a one-line change in a model's source: the normal build brought up to date.
# Usage: scripts/time-tests.sh [FOLDER]   (the clone and its log go there; default a new folder
#   under /tmp, kept). PEMTO_TIME_CPUS picks the cores (default 0,1); PEMTO_FUZZ_SECONDS and the
#   other variables of scripts/test.sh pass through.
# A machine busy with other work stretches the wall times: the processor times, divided by the
# number of cores, say what the stages take on a quiet machine.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cpus="${PEMTO_TIME_CPUS:-0,1}"
folder="${1:-$(mktemp -d /tmp/pemto-time.XXXXXX)}"
mkdir -p "$folder"
head=$(git -C "$root" rev-parse HEAD)
rm -rf "$folder/src"
git clone -q --no-local "$root" "$folder/src"
git -C "$folder/src" checkout -q "$head"
log="$folder/run.log"
echo "Timing the test command on cores $cpus, compiler cache off, at $(git -C "$root" log -1 --format='%h %s' "$head")"
echo "Clone: $folder/src; log: $log; load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
start=$(date +%s)
status=0
(cd "$folder/src" && CCACHE_DISABLE=1 taskset -c "$cpus" bash .ci/run) > "$log" 2>&1 || status=$?
total=$(( $(date +%s) - start ))
sed -n '/^== stages:$/,$p' "$log" | tail -n +2
[ "$status" = 0 ] || { grep '^== stage ' "$log" | tail -n 3; echo "The test command FAILED (exit $status): see $log"; }
printf 'Whole run: %d s (%.1f min) on %s core(s); load average at the end: %s\n' "$total" \
    "$(awk -v t="$total" 'BEGIN { print t / 60 }')" "$(taskset -c "$cpus" nproc)" "$(cut -d' ' -f1-3 /proc/loadavg)"
[ "$status" = 0 ] || exit "$status"

# The warm rebuild: one line more in a model's source, the normal build's test target again.
model="loggers/models/cp1lcd.cpp"
echo "// one line more" >> "$folder/src/$model"
start=$(date +%s)
(cd "$folder/src" && CCACHE_DISABLE=1 PEMTO_JOBS="$(taskset -c "$cpus" nproc)" taskset -c "$cpus" \
    scripts/build.sh build --target pemto_tests) > "$folder/rebuild.log" 2>&1 || status=$?
git -C "$folder/src" checkout -q -- "$model"
printf 'Warm rebuild after a one-line change in %s: %d s (%.1f min)%s\n' "$model" "$(( $(date +%s) - start ))" \
    "$(awk -v t="$(( $(date +%s) - start ))" 'BEGIN { print t / 60 }')" "$([ "$status" = 0 ] || echo ", FAILED: see $folder/rebuild.log")"
exit "$status"
