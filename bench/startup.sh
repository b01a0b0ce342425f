#!/usr/bin/env bash
# Start-up time to the first exposed main window (median of N runs, interleaved with the
# reference), and resident memory at idle, for zelwifi-config beside a bare Qt window with six
# tabs. Runs under its own virtual X display.
#
#   bench/startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-10}"
bin=build/bin

if [ -z "${DISPLAY:-}" ] || [ -z "${ZEL_BENCH_IN_XVFB:-}" ]; then
    export ZEL_BENCH_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi
export XDG_CONFIG_HOME="$(mktemp -d)"
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

time_once() { # prints milliseconds of one whole run
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    echo $(( (t1 - t0) / 1000000 ))
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

rss_kib() { # resident memory of a program idling with its window shown, after it settles
    "$@" --idle >/dev/null 2>&1 &
    local pid=$!
    sleep 3
    local rss webengine
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    webengine=$(grep -c -i webengine "/proc/$pid/maps" || true)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$rss $webengine"
}

# Warm the file cache once for both.
time_once "$bin/bench-startup-program" >/dev/null
time_once "$bin/bench-bare-window" >/dev/null

prog=(); bare=()
for _ in $(seq "$runs"); do
    prog+=("$(time_once "$bin/bench-startup-program")")
    bare+=("$(time_once "$bin/bench-bare-window")")
done
p=$(printf '%s\n' "${prog[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)

read -r prss pweb < <(rss_kib "$bin/bench-startup-program")
read -r brss _ < <(rss_kib "$bin/bench-bare-window")

echo "start-up to first shown window, median of $runs runs:"
echo "  zelwifi-config  ${p} ms   (runs: ${prog[*]})"
echo "  bare window     ${b} ms   (runs: ${bare[*]})"
awk -v p="$p" -v b="$b" 'BEGIN {printf "  ratio           %.2f (target <= 1.30)\n", p / b}'
echo "resident memory at idle:"
echo "  zelwifi-config  ${prss} KiB"
echo "  bare window     ${brss} KiB"
awk -v p="$prss" -v b="$brss" 'BEGIN {printf "  ratio           %.2f (target <= 1.50)\n", p / b}'
echo "WebEngine mapped at start-up: $([ "$pweb" -eq 0 ] && echo no || echo YES)"
