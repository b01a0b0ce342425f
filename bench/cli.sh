#!/usr/bin/env bash
# zelwifi-cli against the window and against a bare program, in the same run:
#   bench/cli.sh [RUNS] [BUILD_DIR]
# 1. read and write against a slow module (every answer 150 ms late), the window (clicked on
#    the offscreen platform, START to the port closed) and the command line (process start to
#    exit) alternately; target: the command line at most 1.1 times the window's time.
# 2. from the process start to the first byte on the line, zelwifi-cli against a bare
#    QCoreApplication that opens the port and writes one line, alternately; target: 1.5 times.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3}"
bench="${2:-build}/bin/bench-cli"
first=$("$bench" first-byte "$((runs * 5))")
seq=$("$bench" sequence "$runs")
value() { awk -v k="$1" '$1 == k {print $2}' <<<"$first"$'\n'"$seq"; }
echo "read against the slow module (median of $runs):"
echo "  window $(value window_read_ms) ms, zelwifi-cli $(value cli_read_ms) ms, ratio $(value read_ratio)   (target <= 1.1)"
echo "write + read-back against the slow module (median of $runs):"
echo "  window $(value window_write_ms) ms, zelwifi-cli $(value cli_write_ms) ms, ratio $(value write_ratio)   (target <= 1.1)"
echo "start to the first byte on the line (median of $((runs * 5))):"
echo "  bare program $(value bare_first_byte_ms) ms, zelwifi-cli $(value cli_first_byte_ms) ms, ratio $(value first_byte_ratio)   (target <= 1.5)"
