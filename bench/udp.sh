#!/usr/bin/env bash
# Figures of the UDP side of zelwifi-config as a user starts it, against zelwifi-modsim --udp on
# 127.0.0.1, inside a private network namespace of the script's own (nothing leaves it) and on a
# virtual X display. The program is the real binary; bench-udp-driver, loaded into it with
# LD_PRELOAD, presses its buttons (bench/udp/udpdriver.cpp) and is silent in between.
#
#   idle CPU     of all its threads from /proc/PID/task/*/schedstat (ns), as bench/serial.sh
#                measures the serial component idle: once with the server stopped, once with
#                the server running and the link's countdown active; beside a bare Qt window
#                that changes a gauge and a label once a second (bench-udp-ticking-window)
#   UDP read     "Read config" to the end of the list, and "Write config" of the AP, STA and
#   and write    COMMON groups to its end line, in the classic pacing and the answer-driven one,
#                against a module whose every answer comes 20 ms late and whose scan answers
#                after 1 s; beside their floor, what the module needs (20 ms a command, the scan
#                1 s; the read's commands from bench-config-serial --udp-floor); with the
#                program's CPU time during the reads
#   flood        RATE datagrams/s for FLOOD_SECONDS from 127.0.0.2 at the server: the longest
#                main-thread stall (a 10 ms heartbeat in the driver), resident memory growth,
#                CPU used, and a read right after it
#
#   bench/udp.sh [IDLE_SECONDS] [RUNS] [FLOOD_SECONDS] [RATE]
set -euo pipefail
cd "$(dirname "$0")/.."
idle="${1:-15}"
runs="${2:-3}"
flood_seconds="${3:-10}"
rate="${4:-20000}"
bin="$PWD/build/bin"

if [ -z "${ZEL_BENCH_IN_NETNS:-}" ]; then
    export ZEL_BENCH_IN_NETNS=1
    exec unshare -n -- bash -c 'ip link set lo up && exec "$0" "$@"' "$0" "$@"
fi
if [ "$(ip -o link | wc -l)" -ne 1 ]; then
    echo "bench/udp.sh: not in a private network namespace; refusing to send" >&2
    exit 1
fi
if [ -z "${ZEL_BENCH_IN_XVFB:-}" ]; then
    export ZEL_BENCH_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi

user="$(mktemp -d)"
modsim_pid=
cleanup() {
    [ -n "${PROG_PID:-}" ] && kill "$PROG_PID" 2>/dev/null
    [ -n "$modsim_pid" ] && kill "$modsim_pid" 2>/dev/null
    rm -rf "$user"
}
trap cleanup EXIT
mkdir -p "$user/config" "$user/runtime" "$user/tmp" "$user/data"
chmod 700 "$user/runtime"
export XDG_CONFIG_HOME="$user/config" XDG_RUNTIME_DIR="$user/runtime" TMPDIR="$user/tmp" \
    XDG_DATA_HOME="$user/data"
# Bench work: the writes go without their change list (the setting meant for it); each still
# reads back what it wrote and ends with its verdict.
printf '[General]\nShowChangesBeforeWrite=false\n' >"$user/config/ZEL-WiFi.conf"

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
med() { local -n list=$1; printf '%s\n' "${list[@]}" | median; }
field() { tr ' ' '\n' <<<"$2" | awk -F= -v k="$1" '$1 == k {print $2}'; }
cpu_ns() { # CPU time of every thread of the process so far
    local total=0 run rest t
    for t in /proc/"$1"/task/*/schedstat; do
        read -r run rest <"$t" && total=$((total + run))
    done
    echo "$total"
}
kib() { awk -v k="$2:" '$1 == k {print $2}' /proc/"$1"/status; }
percent() { awk -v c="$1" -v w="$2" 'BEGIN {printf "%.3f", 100 * c / w}'; }

# The module: its own SSIDs, so that a read that fills the fields is told from one that does not.
sta_ssid=bench-sta
ap_ssid=bench-ap
answer_ms=20
scan_ms=1000
printf '{"staSsid": "%s", "apSsid": "%s"}\n' "$sta_ssid" "$ap_ssid" >"$user/module.json"
"$bin/zelwifi-modsim" --udp --state "$user/module.json" --delay "$answer_ms" \
    --delay "AT+WSCAN=$scan_ms" >"$user/modsim.out" 2>"$user/modsim.err" &
modsim_pid=$!
for _ in $(seq 100); do grep -q '^udp ' "$user/modsim.out" && break; sleep 0.1; done
grep -q '^udp 127.0.0.1 48899 ' "$user/modsim.out" || { cat "$user/modsim.err" >&2; exit 1; }

start_program() {
    coproc PROG { exec env LD_PRELOAD="$bin/libbench-udp-driver.so" "$bin/zelwifi-config" 2>>"$user/program.err"; }
}
ask() { # ask COMMAND: the driver's one-line answer
    local line
    echo "$1" >&"${PROG[1]}"
    IFS= read -r -t 120 line <&"${PROG[0]}" || { echo "bench/udp.sh: no answer to $1" >&2; return 1; }
    echo "$line"
}
stop_program() {
    local pid=$PROG_PID
    echo quit >&"${PROG[1]}"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
must() { # must KEY=VALUE ANSWER
    [ "$(field "${1%%=*}" "$2")" = "${1#*=}" ] || { echo "bench/udp.sh: expected $1 in: $2" >&2; exit 1; }
}
idle_percent() { # CPU of the process over $idle seconds, % of one core
    local a b t0 t1
    a=$(cpu_ns "$1"); t0=$(date +%s%N)
    sleep "$idle"
    b=$(cpu_ns "$1"); t1=$(date +%s%N)
    percent $((b - a)) $((t1 - t0))
}
read_once() { # appends read_ms and CPU ms to the named arrays; checks the fields it filled
    local a b answer
    a=$(cpu_ns "$PROG_PID")
    answer=$(ask read)
    b=$(cpu_ns "$PROG_PID")
    must ok=1 "$answer"; must "sta_ssid=$sta_ssid" "$answer"; must "ap_ssid=$ap_ssid" "$answer"
    eval "$1+=(\"$(field read_ms "$answer")\")"
    eval "$2+=(\"$(awk -v c=$((b - a)) 'BEGIN {printf "%.1f", c / 1e6}')\")"
}

write_once() { # appends write_ms to the named array; the number of lines to write_lines
    local answer
    answer=$(ask write)
    must ok=1 "$answer"
    eval "$1+=(\"$(field write_ms "$answer")\")"
    write_lines=$(field lines "$answer")
}

floor_out=$("$bin/bench-config-serial" --udp-floor)
commands=$(awk '$1 == "udp_read_commands" {print $2}' <<<"$floor_out")
scans=$(awk '$1 == "udp_read_scans" {print $2}' <<<"$floor_out")
read_floor=$(((commands - scans) * answer_ms + scans * scan_ms))

echo "load before: $(cat /proc/loadavg)"
idle_off=(); idle_on=(); countdowns=()
classic_read=(); classic_cpu=(); classic_write=(); answers_read=(); answers_cpu=(); answers_write=()
write_lines=0
for _ in $(seq "$runs"); do
    start_program
    must window=1 "$(ask window)"
    sleep 3 # past start-up
    idle_off+=("$(idle_percent "$PROG_PID")")
    must opened=1 "$(ask open)"
    sleep 2
    first=$(field countdown "$(ask countdown)")
    idle_on+=("$(idle_percent "$PROG_PID")")
    countdowns+=("$first->$(field countdown "$(ask countdown)")")
    for pacing in classic answers; do
        must "pacing=$pacing" "$(ask "pacing $pacing")"
        for _ in 1 2; do
            read_once "${pacing}_read" "${pacing}_cpu"
            write_once "${pacing}_write"
        done
    done
    stop_program
done
read_ms=("${answers_read[@]}")

bare=()
for _ in $(seq "$runs"); do
    "$bin/bench-udp-ticking-window" 2>/dev/null &
    bare_pid=$!
    sleep 3
    bare+=("$(idle_percent "$bare_pid")")
    kill "$bare_pid"
    wait "$bare_pid" 2>/dev/null || true
done

stall=(); rss_growth=(); rss_peak=(); flood_cpu=(); sent=(); after_ms=()
for _ in $(seq "$runs"); do
    start_program
    must window=1 "$(ask window)"
    opened=$(ask open)
    must opened=1 "$opened"
    port=$(field rx_port "$opened")
    warm=(); warm_cpu=()
    read_once warm warm_cpu
    rss0=$(kib "$PROG_PID" VmRSS)
    a=$(cpu_ns "$PROG_PID")
    must beat=on "$(ask beat-on)"
    out=$("$bin/bench-udp-flood" 127.0.0.2 127.0.0.1 "$port" "$rate" "$flood_seconds")
    beat=$(ask beat-off)
    b=$(cpu_ns "$PROG_PID")
    rss1=$(kib "$PROG_PID" VmRSS)
    hwm=$(kib "$PROG_PID" VmHWM)
    stall+=("$(field stall_ms "$beat")")
    rss_growth+=("$(((rss1 - rss0) / 1024))")
    rss_peak+=("$(((hwm - rss0) / 1024))")
    flood_cpu+=("$(percent $((b - a)) "$(awk '$1 ~ /^seconds=/ {sub("seconds=", ""); print $1 * 1e9}' <<<"$out")")")
    sent+=("$(awk -F= '$1 == "rate" {print $2}' <<<"$out")")
    read_once after_ms warm_cpu
    stop_program
done
echo "load after:  $(cat /proc/loadavg)"

echo "idle CPU of zelwifi-config, ${idle} s each, median of $runs runs (% of one core):"
echo "  UDP server stopped                       $(med idle_off)   (runs: ${idle_off[*]})"
echo "  UDP server running, link countdown on    $(med idle_on)   (target < 0.1; runs: ${idle_on[*]})"
echo "  bare Qt window ticking a gauge and label $(med bare)   (reference; runs: ${bare[*]})"
echo "  countdown shown at start and end of each: ${countdowns[*]}"
write_floor=$((write_lines * answer_ms))
ratio() { awk -v m="$1" -v f="$2" 'BEGIN {printf "%.2f", m / f}'; }
within() { awk -v m="$1" -v f="$2" 'BEGIN {print (m <= 1.5 * f + 200) ? "within" : "OVER"}'; }
echo "UDP read of the whole configuration ($commands queries, click to end of list) and write of"
echo "AP, STA and COMMON ($write_lines lines, click to the end line), median of $((runs * 2)) each:"
printf '  %-16s %9s %9s %7s  %s\n' "" "time ms" "floor ms" "ratio" "target 1.5 x floor + 0.2 s"
for pacing in classic answers; do
    for what in read write; do
        declare -n times="${pacing}_${what}"
        floor_ms=$([ "$what" = read ] && echo "$read_floor" || echo "$write_floor")
        m=$(med times)
        target=$([ "$pacing" = answers ] && within "$m" "$floor_ms" || echo "(the fixed rhythm)")
        printf '  %-16s %9s %9s %7s  %s   (runs: %s)\n' "$pacing, $what" "$m" "$floor_ms" \
            "$(ratio "$m" "$floor_ms")" "$target" "${times[*]}"
        unset -n times
    done
done
echo "  program CPU time during a read           classic $(med classic_cpu) ms, answer-driven $(med answers_cpu) ms"
echo "flood of $rate datagrams/s for ${flood_seconds} s from 127.0.0.2, median of $runs runs:"
echo "  rate sent                                $(med sent) datagrams/s"
echo "  longest main-thread stall                $(med stall) ms   (target < 50; runs: ${stall[*]})"
echo "  resident memory growth after the flood   $(med rss_growth) MiB (peak $(med rss_peak) MiB; target < 30)"
echo "  program CPU during the flood             $(med flood_cpu) % of one core"
echo "  UDP read right after the flood           $(med after_ms) ms, every field filled (runs: ${after_ms[*]})"
