#!/usr/bin/env bash
# Start-up time of zelwifi-config as a user starts it (single-instance check, then the window)
# beside a bare Qt window with six tabs: both timed by bench-mapwatch from exec to the first map
# of their window on a virtual X display, runs alternating, median of RUNS. Besides the wall
# time: the CPU time used up to the map, and the wall time less the main thread's wait for a
# CPU (both steadier on a busy machine). Then resident memory after 3 s idle, window shown.
#
#   bench/startup.sh [--ads] [RUNS]
#
# With --ads the program starts with an ads page set (served on 127.0.0.1 by bench-adspage):
# its window must come up as fast, WebEngine being loaded only once the window is on the screen.
set -euo pipefail
cd "$(dirname "$0")/.."
ads=""
if [ "${1:-}" = "--ads" ]; then ads=1; shift; fi
runs="${1:-15}"
bin=build/bin

if [ -z "${ZEL_BENCH_IN_XVFB:-}" ]; then
    export ZEL_BENCH_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" ${ads:+--ads} "$@"
fi
# A user of its own: settings, run-time and temporary files in a fresh folder.
user="$(mktemp -d)"
trap 'rm -rf "$user" "${runtime:-}"' EXIT
mkdir -p "$user/config" "$user/tmp"
# The run-time folder is a tmpfs on a desktop (/run/user/UID), where the single-instance lock
# lives; /dev/shm stands in for it when there is one.
runtime="$(mktemp -d -p /dev/shm 2>/dev/null || echo "$user/runtime")"
mkdir -p "$runtime"
chmod 700 "$runtime"
export XDG_CONFIG_HOME="$user/config" XDG_RUNTIME_DIR="$runtime" TMPDIR="$user/tmp"
# Network time runs as for any user, but asks a port on this PC instead of public servers.
printf '[General]\nTimeServerList=127.0.0.1:11123\n' > "$user/config/ZEL-WiFi.conf"

server=""
if [ -n "$ads" ]; then
    coproc ADSPAGE { exec "$bin/bench-adspage"; }
    server=$ADSPAGE_PID
    read -r address <&"${ADSPAGE[0]}"
    printf '[General]\nAdsPageAddress=%s\n' "$address" >"$user/config/ZEL-WiFi.conf"
    echo "ads page: $address"
fi
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$user" "$runtime"' EXIT

prog=("$bin/zelwifi-config")
bare=("$bin/bench-bare-window")

value() { awk -F= -v key="$1" '$1 == key {print $2}'; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
ratio() { awk -v p="$1" -v b="$2" 'BEGIN {printf "%.2f", p / b}'; }

# Warm the file cache (and, for the program, write its first settings) once for both.
"$bin/bench-mapwatch" "${prog[@]}" >/dev/null
"$bin/bench-mapwatch" "${bare[@]}" >/dev/null

p_map=(); b_map=(); p_cpu=(); b_cpu=(); p_run=(); b_run=()
measure() { # appends one run's wall, CPU and wall-less-waiting-for-a-CPU to the named arrays
    local out; out=$("$bin/bench-mapwatch" "${@:4}")
    local map cpu wait; map=$(value map_ms <<<"$out"); cpu=$(value cpu_ms <<<"$out")
    wait=$(value wait_ms <<<"$out")
    eval "$1+=(\"$map\")"; eval "$2+=(\"$cpu\")"
    eval "$3+=(\"$(awk -v m="$map" -v w="$wait" 'BEGIN {printf "%.1f", m - w}')\")"
}
for _ in $(seq "$runs"); do
    measure p_map p_cpu p_run "${prog[@]}"
    measure b_map b_cpu b_run "${bare[@]}"
done
med() { local -n list=$1; printf '%s\n' "${list[@]}" | median; }
p=$(med p_map); b=$(med b_map); pc=$(med p_cpu); bc=$(med b_cpu); pr=$(med p_run); br=$(med b_run)

p_idle=$("$bin/bench-mapwatch" --idle 3 "${prog[@]}")
b_idle=$("$bin/bench-mapwatch" --idle 3 "${bare[@]}")
prss=$(value rss_kib <<<"$p_idle")
brss=$(value rss_kib <<<"$b_idle")
pweb=$(value webengine_maps <<<"$p_idle")

echo "exec to first map of the window, median of $runs alternating runs (ms):"
echo "                  wall     CPU   wall less the main thread's wait for a CPU"
printf '  zelwifi-config  %-8s %-5s %s\n' "$p" "$pc" "$pr"
printf '  bare window     %-8s %-5s %s\n' "$b" "$bc" "$br"
printf '  ratio           %-8s %-5s %s   (target <= 1.30)\n' "$(ratio "$p" "$b")" \
    "$(ratio "$pc" "$bc")" "$(ratio "$pr" "$br")"
echo "  wall per run, zelwifi-config: ${p_map[*]}"
echo "  wall per run, bare window:    ${b_map[*]}"
echo "resident memory after 3 s at idle:"
echo "  zelwifi-config  ${prss} KiB"
echo "  bare window     ${brss} KiB"
echo "  ratio           $(ratio "$prss" "$brss") (target <= 1.50)"
if [ -n "$ads" ]; then
    echo "WebEngine mapped 3 s after start-up (the ads window): $([ "$pweb" -eq 0 ] && echo no || echo yes)"
else
    echo "WebEngine mapped at start-up: $([ "$pweb" -eq 0 ] && echo no || echo YES)"
fi
