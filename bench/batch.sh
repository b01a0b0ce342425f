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
#   bench/batch.sh [NAMESPACES] [PER_NAMESPACE] [PARALLEL] [LOSS] [JITTER]
set -euo pipefail
cd "$(dirname "$0")/.."
namespaces="${1:-25}"
per="${2:-4}"
parallel="${3:-8}"
loss="${4:-0}"
jitter="${5:-5}"
bin="$PWD/build/bin"

if [ -z "${ZEL_BENCH_IN_NETNS:-}" ]; then
    export ZEL_BENCH_IN_NETNS=1
    exec unshare -n -- bash -c 'ip link set lo up && exec "$0" "$@"' "$0" "$@"
fi
if [ "$(ip -o link | wc -l)" -ne 1 ]; then
    echo "bench/batch.sh: not in a private network namespace; refusing to send" >&2
    exit 1
fi

user="$(mktemp -d)"
trap 'rm -rf "$user"' EXIT
mkdir -p "$user/config" "$user/data" "$user/runtime"
chmod 700 "$user/runtime"
export XDG_CONFIG_HOME="$user/config" XDG_DATA_HOME="$user/data" XDG_RUNTIME_DIR="$user/runtime"
export ZEL_BIN_DIR="$bin"

echo "batch: $((namespaces * per)) modules, $parallel at once, loss ${loss} % each way, jitter ${jitter} ms"
"$bin/bench-batch" "$namespaces" "$per" "$parallel" --loss-in "$loss" --loss-out "$loss" \
    --jitter "$jitter" | awk -v parallel="$parallel" '
    function field(k,   i, kv) { for (i = 2; i <= NF; i++) { split($i, kv, "="); if (kv[1] == k) return kv[2] } return "" }
    $1 == "lab" { print "  lab: " field("modules") " modules in " field("namespaces") " namespaces"; modules = field("modules") }
    $1 == "single" { single = field("seconds"); printf "  floor, one module written and verified (median of %s): %.2f s\n", field("runs"), single }
    $1 == "batch" { total = field("seconds")
        printf "  batch: %s of %s done and verified, %s failed, %s no answer; report %s lines; exit %s\n", field("done"), field("total"), field("failed"), field("no_answer"), field("report_lines"), field("status")
        printf "  => %.1f s in all, %.1f x one module (target at most 15; ideal %.1f)\n", total, (single > 0 ? total / single : 0), modules / parallel }
    $1 == "fleet" { print "  fleet counters: " substr($0, 7) }'
