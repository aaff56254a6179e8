#!/usr/bin/env bash
# Peak resident memory (VmHWM) of the pupil's program with its board on screen, after its
# information dialog is closed and a few idle seconds, against the bare Qt window of the board's
# shape: both started side by side on the same X server, five times; medians. Run under an X
# server (bench.sh uses xvfb-run).
#   bench/board-memory.sh PROGRAM PROBE
set -euo pipefail
program=$1 probe=$2
runs=5 idle=4
hwm() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ours=() bare=()
for ((run = 0; run < runs; ++run)); do
    home=$(mktemp -d)
    HOME=$home "$program" >/dev/null 2>&1 &
    pid=$!
    "$probe" >/dev/null 2>&1 &
    probe_pid=$!
    # The information dialog comes first, over the board; Return closes it.
    xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
    sleep 1
    for window in $(xdotool search --onlyvisible --name "Información"); do
        xdotool key --window "$window" Return 2>/dev/null || true
    done
    sleep "$idle"
    if xdotool search --onlyvisible --name "Información" >/dev/null; then
        echo "the information dialog did not close" >&2
        exit 1
    fi
    ours+=("$(hwm "$pid")")
    bare+=("$(hwm "$probe_pid")")
    kill "$pid" "$probe_pid"
    wait "$pid" "$probe_pid" 2>/dev/null || true
    rm -rf "$home"
done
a=$(printf '%s\n' "${ours[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
echo "Peak resident memory with the board shown, ${idle} s idle after the information dialog"
echo "(VmHWM, both programs side by side, median of $runs):"
awk -v a="$a" -v b="$b" 'BEGIN {printf "  revadiz-ivuvode %.1f MB, bare Qt window %.1f MB: %+.1f MB\n", a / 1024, b / 1024, (a - b) / 1024}'
