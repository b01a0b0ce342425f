#!/usr/bin/env bash
# A full serial configuration sequence against an instantly answering simulated module in real
# time, beside the duration the protocol's timers impose (500 ms per command from tmrRetryAT,
# 20 ms per step, and for a write the end marker of every set line).
#   bench/config/serialread.sh [RUNS] [BUILD_DIR]          the read of all 38 lines
#   bench/config/serialwrite.sh [RUNS] [BUILD_DIR]         STA, AP and COMMON written in turn,
#                                                          with the cost of their read-back
set -euo pipefail
mode=read
if [ "${1:-}" = "--write" ]; then
    mode=write
    shift
fi
cd "$(dirname "$0")/../.."
runs="${1:-3}"
bench="${2:-build}/bin/bench-config-serial"
out=$("$bench" "$runs" "$mode")
value() { awk -v k="$1" '$1 == k {print $2}' <<<"$out"; }
echo "serial $mode of $(value commands) commands, first send to end of list (median of ${runs} runs):"
echo "  protocol timers alone      $(value floor_ms) ms"
[ "$mode" = read ] && echo "  timers + the scan's end marker (2 empty reads)  $(value floor_marker_ms) ms"
echo "  virtual time (timers + simulated port latencies)  $(value virtual_ms) ms"
echo "  real time, QtScheduler     $(value real_ms) ms (min $(value real_min_ms), max $(value real_max_ms))"
echo "  overhead over the timers   $(value overhead_floor_percent) %   (target < 3)"
[ "$mode" = read ] && echo "  overhead over timers + end marker $(value overhead_marker_percent) %"
echo "  overhead over virtual time $(value overhead_virtual_percent) %"
if [ "$mode" = write ]; then
    echo "  read-back of what was written: $(value readback_queries) queries, $(value readback_ms) ms"
    echo "  the same queries read on their own             $(value queries_read_ms) ms"
    echo "  read-back / reading them once  $(value readback_ratio)   (target <= 1)"
fi
