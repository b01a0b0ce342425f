#!/usr/bin/env bash
# Discovery on a LAN of many modules: network namespaces on one bridge (made by the bench
# itself, inside a private network namespace of the script's own, so nothing leaves it), every
# module served by one zelwifi-modsim --fleet, the real main window on a virtual X display
# clicking "Refresh" (bench/fleet/fleetdiscoverybench.cpp). Two runs of the fleet:
#
#   prompt   every module answers within JITTER ms, LOSS % of datagrams lost each way
#   late     the same, and LATE_SHARE % of the modules answer 500..900 ms late
#
# Each prints the floor (one broadcast read by a bare socket: how many it heard and when the
# last answer came) and per Refresh: the time until every module was listed, until the
# Refresh ended, the longest main-thread stall, resident memory growth and system drops.
#
#   bench/fleet.sh [NAMESPACES] [PER_NAMESPACE] [REFRESHES] [LOSS] [JITTER] [LATE_SHARE]
set -euo pipefail
cd "$(dirname "$0")/.."
namespaces="${1:-250}"
per="${2:-4}"
refreshes="${3:-5}"
loss="${4:-1}"
jitter="${5:-5}"
late_share="${6:-5}"
bin="$PWD/build/bin"

if [ -z "${ZEL_BENCH_IN_NETNS:-}" ]; then
    export ZEL_BENCH_IN_NETNS=1
    exec unshare -n -- bash -c 'ip link set lo up && exec "$0" "$@"' "$0" "$@"
fi
if [ "$(ip -o link | wc -l)" -ne 1 ]; then
    echo "bench/fleet.sh: not in a private network namespace; refusing to send" >&2
    exit 1
fi
if [ -z "${ZEL_BENCH_IN_XVFB:-}" ]; then
    export ZEL_BENCH_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi

user="$(mktemp -d)"
trap 'rm -rf "$user"' EXIT
mkdir -p "$user/config" "$user/runtime" "$user/tmp"
chmod 700 "$user/runtime"
export XDG_CONFIG_HOME="$user/config" XDG_RUNTIME_DIR="$user/runtime" TMPDIR="$user/tmp"
export ZEL_BIN_DIR="$bin"

summarise() { # the lines of one run -> medians and maxima
    awk -v target_all=2500 '
        function field(k,   i, kv) { for (i = 2; i <= NF; i++) { split($i, kv, "="); if (kv[1] == k) return kv[2] } return "" }
        $1 == "lab" { print "  lab: " field("modules") " modules in " field("namespaces") " namespaces, set up in " field("setup_ms") " ms" }
        $1 == "bare" { bare_heard = field("heard"); bare_last = field("last_ms")
            print "  floor, one broadcast read by a bare socket: " bare_heard " of " field("of") " heard, the last after " bare_last " ms" }
        $1 == "refresh" { n++; all[n] = field("all_ms"); ready[n] = field("ready_ms"); stall[n] = field("stall_ms")
            rss[n] = field("rss_kb"); drops += field("drops"); listed[n] = field("listed"); buffer = field("buffer")
            if (all[n] < 0) missing++
            printf "  Refresh %d: all listed after %s ms, ended after %s ms, %s listed, stall %s ms, memory +%d KB, system drops %s\n", n, all[n], ready[n], listed[n], stall[n], rss[n], field("drops") }
        $1 == "fleet" { print "  fleet counters: " substr($0, 7) }
        END {
            max_all = 0; max_stall = 0; max_rss = 0
            for (i = 1; i <= n; i++) { if (all[i] > max_all) max_all = all[i]; if (stall[i] > max_stall) max_stall = stall[i]; if (rss[i] > max_rss) max_rss = rss[i] }
            printf "  => every module listed after one Refresh in %d of %d Refreshes; slowest %d ms (target 2500; %.2f x the bare floor)\n", n - missing, n, max_all, (bare_last > 0 ? max_all / bare_last : 0)
            printf "  => longest main-thread stall %.1f ms (target < 50); memory growth %.1f MB (target < 30); system drops %d (receive buffer %d KB)\n", max_stall, max_rss / 1024, drops, buffer / 1024
        }'
}

echo "load before: $(cat /proc/loadavg)"
echo "prompt: $((namespaces * per)) modules within $jitter ms, $loss % loss each way"
"$bin/bench-fleet-discovery" "$namespaces" "$per" "$refreshes" \
    --loss-in "$loss" --loss-out "$loss" --jitter "$jitter" --seed 1 2>"$user/prompt.err" | summarise
echo "late: the same, $late_share % of the modules 500..900 ms late"
"$bin/bench-fleet-discovery" "$namespaces" "$per" "$refreshes" \
    --loss-in "$loss" --loss-out "$loss" --jitter "$jitter" --late-share "$late_share" --late 500-900 \
    --seed 2 2>"$user/late.err" | summarise
echo "load after:  $(cat /proc/loadavg)"
