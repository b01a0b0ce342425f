#!/usr/bin/env bash
# A full serial configuration read and the writes of the STA, AP and Common groups against
# zelwifi-modsim over a pseudo-terminal (every answer 20 ms late, the scan after 1 s), in real
# time, classic pacing beside the answer-driven one, each beside its floor: what the module
# needs for those commands plus their bytes at 115200 baud.
#   bench/config/serialread.sh [RUNS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs="${1:-3}"
bench="${2:-build}/bin/bench-config-serial"
out=$("$bench" "$runs")
value() { awk -v k="$1" '$1 == k {print $2}' <<<"$out"; }
verdict() { [ "$(value "$1_ok")" = 1 ] && echo "within" || echo "OVER"; }
echo "serial read of $(value read_commands) commands, writes of $(value write_commands) set lines; median of $runs runs each:"
printf '  %-22s %9s %9s %7s  %s\n' "" "time ms" "floor ms" "ratio" "target 1.5 x floor + slack"
for pacing in classic answers; do
    for what in read write; do
        key="${pacing}_${what}"
        slack=$([ "$what" = read ] && echo "0.2 s" || echo "0.5 s")
        target=$([ "$pacing" = answers ] && echo "$slack: $(verdict "$key")" || echo "(the fixed rhythm)")
        printf '  %-22s %9s %9s %7s  %s\n' "$pacing, $what" "$(value "${key}_ms")" \
            "$(value "${key}_floor_ms")" "$(value "${key}_ratio")" "$target"
    done
done
classic=$(value classic_read_ms); answers=$(value answers_read_ms)
awk -v c="$classic" -v a="$answers" 'BEGIN {printf "  the answer-driven read takes %.2f of the classic one\n", a / c}'
for pacing in classic answers; do
    printf '  %-22s read-back %s ms, the same queries alone %s ms, ratio %s   (target <= 1)\n' \
        "$pacing, writes" "$(value "${pacing}_readback_ms")" "$(value "${pacing}_readback_alone_ms")" \
        "$(value "${pacing}_readback_ratio")"
done
