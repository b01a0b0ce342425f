#!/usr/bin/env bash
# The round trip of one network time query against chronyd on 127.0.0.1:11123: through the
# time sync component (start of a synchronisation to OnSync) beside a bare QUdpSocket request
# and answer, rounds alternating. Runs in a private network namespace with only loopback up, so
# nothing can leave the PC; needs root (chronyd and unshare).
#
#   bench/time.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-300}"

if [ -z "${ZEL_BENCH_IN_NETNS:-}" ]; then
    export ZEL_BENCH_IN_NETNS=1
    exec unshare -n -- bash -c 'ip link set lo up && exec "$0" "$@"' "$0" "$@"
fi
chronyd="$(command -v chronyd || echo /usr/sbin/chronyd)"
work="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
cat > "$work/chrony.conf" <<CONF
port 11123
bindaddress 127.0.0.1
allow 127.0.0.1
local stratum 8
cmdport 0
driftfile $work/drift
pidfile $work/chronyd.pid
CONF
"$chronyd" -x -d -u root -f "$work/chrony.conf" > "$work/chronyd.log" 2>&1 &
pid=$!

value() { awk -F= -v key="$1" '$1 == key {print $2}'; }
# chronyd answers a moment after it starts: the first run that gets answers counts.
for _ in $(seq 50); do
    if out=$(build/bin/bench-sntp "$rounds" 127.0.0.1:11123 2>/dev/null); then break; fi
    out=""
    sleep 0.2
done
if [ -z "$out" ]; then
    echo "chronyd did not answer:" >&2
    cat "$work/chronyd.log" >&2
    exit 1
fi
echo "one SNTP query against chronyd on loopback, $rounds alternating rounds (microseconds):"
echo "                       median   p10      p90"
printf '  time sync component  %-8s %-8s %s\n' "$(value component_median_us <<<"$out")" \
    "$(value component_p10_us <<<"$out")" "$(value component_p90_us <<<"$out")"
printf '  bare QUdpSocket      %-8s %-8s %s\n' "$(value bare_median_us <<<"$out")" \
    "$(value bare_p10_us <<<"$out")" "$(value bare_p90_us <<<"$out")"
printf '  added by the component: %s us (target < 1000)\n' "$(value added_median_us <<<"$out")"
