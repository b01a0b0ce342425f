#!/usr/bin/env bash
# A batch on a LAN of many modules: network namespaces on one bridge (made by the bench itself,
# inside a private network namespace of the script's own, so nothing leaves it), every module
# served by one zelwifi-modsim --fleet, and zelwifi-cli batch run from the lab's "pc" namespace
# with a template and a CSV of per-module values (bench/batch/batchbench.cpp).
#
# The floor is one module's write as a batch of one measures it (link, read, backup, the lines
# that change, read-back); the batch's time is reported as a ratio to it (target at most 15x
# for 100 modules 8 at once, where 100 / 8 = 12.5x is the ideal).
#
# With --window the batch is the window's own instead, on a virtual X display: the real
# zelwifi-config started in the "pc" namespace as a user starts it (its own settings and data
# folders, the change list off as for bench work), driven by bench-batch-driver loaded with
# LD_PRELOAD: Refresh, "Select all shown", "Apply profile to selected..." with the template and
# the CSV, PARALLEL at once, Start, until every module has ended. Beside the time: the longest
# main-thread stall from Start to the end (a 10 ms heartbeat; target < 50 ms) and the resident
# memory growth from before the Refresh to after the batch (target < 30 MiB).
#
#   bench/batch.sh [--window] [NAMESPACES] [PER_NAMESPACE] [PARALLEL] [LOSS] [JITTER]
set -euo pipefail
cd "$(dirname "$0")/.."
window=()
[ "${1:-}" = "--window" ] && { window=(--window); shift; }
namespaces="${1:-25}"
per="${2:-4}"
parallel="${3:-8}"
loss="${4:-0}"
jitter="${5:-5}"
bin="$PWD/build/bin"

if [ -z "${ZEL_BENCH_IN_NETNS:-}" ]; then
    export ZEL_BENCH_IN_NETNS=1
    exec unshare -n -- bash -c 'ip link set lo up && exec "$0" "$@"' "$0" "${window[@]}" "$@"
fi
if [ "$(ip -o link | wc -l)" -ne 1 ]; then
    echo "bench/batch.sh: not in a private network namespace; refusing to send" >&2
    exit 1
fi
if [ ${#window[@]} -gt 0 ] && [ -z "${ZEL_BENCH_IN_XVFB:-}" ]; then
    export ZEL_BENCH_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "${window[@]}" "$@"
fi

user="$(mktemp -d)"
trap 'rm -rf "$user"' EXIT
mkdir -p "$user/config" "$user/data" "$user/runtime"
chmod 700 "$user/runtime"
export XDG_CONFIG_HOME="$user/config" XDG_DATA_HOME="$user/data" XDG_RUNTIME_DIR="$user/runtime"
export ZEL_BIN_DIR="$bin"
# Bench work: the writes go without their change list (the setting meant for it); each still
# reads back what it wrote and ends with its verdict.
printf '[General]\nShowChangesBeforeWrite=false\n' >"$user/config/ZEL-WiFi.conf"

echo "batch${window:+ from the window}: $((namespaces * per)) modules, $parallel at once, loss ${loss} % each way, jitter ${jitter} ms"
"$bin/bench-batch" "${window[@]}" "$namespaces" "$per" "$parallel" --loss-in "$loss" \
    --loss-out "$loss" --jitter "$jitter" | awk -v parallel="$parallel" '
    function field(k,   i, kv) { for (i = 2; i <= NF; i++) { split($i, kv, "="); if (kv[1] == k) return kv[2] } return "" }
    $1 == "lab" { print "  lab: " field("modules") " modules in " field("namespaces") " namespaces"; modules = field("modules") }
    $1 == "single" { single = field("seconds"); printf "  floor, one module written and verified (median of %s): %.2f s\n", field("runs"), single }
    $1 == "batch" { total = field("seconds")
        printf "  batch: %s of %s done and verified, %s failed, %s no answer; report %s lines; exit %s\n", field("done"), field("total"), field("failed"), field("no_answer"), field("report_lines"), field("status")
        printf "  => %.1f s in all, %.1f x one module (target at most 15; ideal %.1f)\n", total, (single > 0 ? total / single : 0), modules / parallel }
    $1 == "window" { total = field("seconds"); growth = (field("rss_after_kib") - field("rss_before_kib")) / 1024
        printf "  Refresh: %s listed in %.2f s, longest stall %s ms; %s ticked by \"Select all shown\"\n", field("listed"), field("refresh_ms") / 1000, field("refresh_stall_ms"), field("selected")
        printf "  batch: report %s lines, %s done and verified\n", field("report_lines"), field("report_verified")
        printf "  => %.1f s from Start to the end, %.1f x one module (target at most 15; ideal %.1f)\n", total, (single > 0 ? total / single : 0), modules / parallel
        printf "  => longest main-thread stall %s ms over %s beats of 10 ms (%.2f x the target of 50 ms)\n", field("stall_ms"), field("beats"), field("stall_ms") / 50
        printf "  => resident memory %.1f MiB before Refresh, %.1f MiB after the batch: growth %.1f MiB (%.2f x the target of 30; highest %.1f MiB)\n", field("rss_before_kib") / 1024, field("rss_after_kib") / 1024, growth, growth / 30, field("hwm_kib") / 1024 }
    $1 == "window_summary" { print "  the dialog says: " substr($0, 16) }
    $1 == "fleet" { print "  fleet counters: " substr($0, 7) }'
