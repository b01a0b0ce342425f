#!/usr/bin/env bash
# Figures of the serial component over pseudo-terminals, beside a bare QSerialPort where there is
# a reference: idle CPU with the port open (and of the whole serial link, in AT mode with
# nothing pending, against zelwifi-modsim), end-marker latency after a reply's last CR, and line
# throughput.
#
#   bench/serial.sh [IDLE_SECONDS] [REPLIES] [LINES]
set -euo pipefail
cd "$(dirname "$0")/.."
idle="${1:-30}"
replies="${2:-20}"
lines="${3:-10000}"
bench=build/bin/bench-serial

value() { # value KEY < output
    awk -v k="$1" '$1 == k {print $2}'
}

cpu() { "$bench" "$1" "$idle" | value cpu_percent; }

echo "idle CPU of the whole process, port open, ${idle} s each (% of one core):"
echo "  TVxComPort, nothing buffered       $(cpu idle)   (target < 0.5)"
echo "  TVxComPort, LF of a reply buffered $(cpu idle-lf)   (target < 0.1)"
echo "  TVxComPort, AT mode after a query  $(cpu idle-at)   (target < 0.1)"
bare=$(cpu idle-bare)
link=$(build/bin/bench-config-serial --idle "$idle" | value cpu_percent)
echo "  the link in AT mode, idle          $link   (target < 0.05; ratio to the bare port $(awk -v l="$link" -v b="$bare" 'BEGIN {printf "%.1f", (b > 0 ? l / b : 0)}'))"
echo "  bare QSerialPort, thread idle      $bare   (reference)"
echo "  bare QSerialPort, 10 ms polls      $(cpu idle-poll)   (what polling every pass costs)"

out=$("$bench" marker "$replies")
echo "end-marker latency after the reply's last CR, ${replies} replies (target 200 +- 20 ms):"
echo "  median $(value median_ms <<<"$out") ms; p10 $(value p10_ms <<<"$out"), p90 $(value p90_ms <<<"$out"), min $(value min_ms <<<"$out"), max $(value max_ms <<<"$out") ms"

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

echo "${lines} lines of 12 bytes at 115200 baud over a pty (which does not pace them), median of 3:"
for mode in lines lines-bare; do
    rates=()
    for _ in 1 2 3; do
        out=$("$bench" "$mode" "$lines") || { echo "  $mode: lines lost or out of order"; echo "$out"; exit 1; }
        rates+=("$(value lines_per_s <<<"$out")")
    done
    label=$([ "$mode" = lines ] && echo "TVxComPort      " || echo "bare QSerialPort")
    echo "  $label $(printf '%s\n' "${rates[@]}" | median) lines/s (runs: ${rates[*]}); all received, in order"
done
echo "  (a real 115200 baud line carries at most $((115200 / 10 / 12)) such lines/s)"
