# Stage timing for the test script (sourced). `stage NAME COMMAND [ARG...]` runs the command and
# prints, when it ends, its wall time and the processor time (user + system) of all it ran;
# `stages_summary` prints every stage's line again at the end. On a machine with N cores, the
# processor time divided by N is about what the stage takes there when nothing else runs.
pemto_stage_lines=()
pemto_ticks=$(getconf CLK_TCK)

# Sets pemto_cpu to the processor seconds of this shell's finished children, as the kernel counts
# them for this very process (a stage run in the background is a subshell of its own: the
# shell's "times" there still counts from the parent's figures).
pemto_read_cpu() {
    local stat="/proc/$BASHPID/stat" # read here: a command substitution is a process of its own
    pemto_cpu=$(awk -v t="$pemto_ticks" '{ sub(/^.*\) /, ""); printf "%.1f", ($14 + $15) / t }' "$stat")
}

stage() {
    local name="$1" start cpu status=0 line
    shift
    start=$(date +%s.%N)
    pemto_read_cpu
    cpu=$pemto_cpu
    echo "== stage: $name"
    "$@" || status=$?
    pemto_read_cpu
    line=$(awk -v n="$name" -v a="$start" -v b="$(date +%s.%N)" -v c0="$cpu" -v c1="$pemto_cpu" \
        -v s="$status" 'BEGIN { w = b - a; printf "== stage %-20s %6.0f s wall (%5.1f min), %7.0f s processor%s",
        n ":", w, w / 60, c1 - c0, (s != 0 ? "  FAILED" : "") }')
    echo "$line"
    pemto_stage_lines+=("$line")
    return "$status"
}

stages_summary() {
    local line
    echo "== stages:"
    for line in "${pemto_stage_lines[@]}"; do
        echo "$line"
    done
}

# `stage_background NAME COMMAND [ARG...]` starts a stage beside the next one, its output kept
# until `stage_wait NAME` prints it and returns its status.
declare -A pemto_stage_pid pemto_stage_log
stage_background() {
    local name="$1"
    shift
    pemto_stage_log[$name]=$(mktemp)
    ( stage "$name" "$@" ) > "${pemto_stage_log[$name]}" 2>&1 &
    pemto_stage_pid[$name]=$!
    echo "== stage: $name (beside the next stage; its output follows when it ends)"
}

stage_wait() {
    local name="$1" status=0 line
    wait "${pemto_stage_pid[$name]}" || status=$?
    cat "${pemto_stage_log[$name]}"
    line=$(grep "^== stage $name:" "${pemto_stage_log[$name]}" | tail -n 1)
    [ -n "$line" ] && pemto_stage_lines+=("$line (beside another stage)")
    rm -f "${pemto_stage_log[$name]}"
    return "$status"
}
