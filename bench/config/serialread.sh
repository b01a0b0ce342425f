#!/usr/bin/env bash
# A full serial configuration read against an instantly answering simulated module in real time,
# beside the duration the protocol's timers impose (500 ms per query from tmrRetryAT, 20 ms per
# step).   bench/config/serialread.sh [RUNS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs="${1:-3}"
bench="${2:-build}/bin/bench-config-read"
out=$("$bench" "$runs")
value() { awk -v k="$1" '$1 == k {print $2}' <<<"$out"; }
echo "serial read of $(value queries) queries, first send to end of list (median of ${runs} runs):"
echo "  protocol timers alone      $(value floor_ms) ms"
echo "  timers + the scan's end marker (2 empty reads)  $(value floor_marker_ms) ms"
echo "  virtual time (timers + simulated port latencies)  $(value virtual_ms) ms"
echo "  real time, QtScheduler     $(value real_ms) ms (min $(value real_min_ms), max $(value real_max_ms))"
echo "  overhead over the timers   $(value overhead_floor_percent) %   (target < 3)"
echo "  overhead over timers + end marker $(value overhead_marker_percent) %"
echo "  overhead over virtual time $(value overhead_virtual_percent) %"
