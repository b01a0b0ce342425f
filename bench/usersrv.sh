#!/usr/bin/env bash
# Figures of zelwifi-usersrv as a user starts it, with plain protocol clients on loopback inside
# a private network namespace: CLIENTS users logged in at once and receiving the users list every
# 3 s (server CPU at rest, resident memory per client, the time from a frame sent by a client to
# the server's event for it, median and 99th percentile, also while one client reads nothing for
# SLOW_S seconds); a client sending an endless frame; FUZZ_S seconds of random frames from 50
# clients against an AddressSanitizer and UBSan build of the server (build-asan/, brought up to
# date first).
#
#   bench/usersrv.sh [CLIENTS] [IDLE_S] [SLOW_S] [FUZZ_S]
set -euo pipefail
cd "$(dirname "$0")/.."
clients="${1:-200}"
idle="${2:-30}"
slow="${3:-30}"
fuzz="${4:-120}"
bench=build/bin/bench-usersrv
server=build/bin/zelwifi-usersrv
asan_server=build-asan/bin/zelwifi-usersrv

if [ -z "${ZEL_BENCH_IN_NETNS:-}" ]; then
    cmake --build build --target bench-usersrv zelwifi-usersrv >/dev/null
    if [ ! -f build-asan/CMakeCache.txt ]; then
        echo "configuring a build of the server with AddressSanitizer and UBSan in build-asan/ ..."
        cmake -S . -B build-asan -G Ninja -DZEL_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer" \
            -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
    fi
    cmake --build build-asan --target zelwifi-usersrv >/dev/null
    export ZEL_BENCH_IN_NETNS=1
    exec unshare -n -- bash -c 'ip link set lo up && exec "$0" "$@"' "$0" "$@"
fi

value() { awk -v k="$1" '$1 == k {print $2}' <<<"$out"; }
pct() { awk -v v="$1" 'BEGIN {printf "%.2f", v}'; }

echo "${clients} clients logged in at once (Argon2id verifiers at the interactive cost):"
out=$("$bench" load "$server" "$clients" "$idle" 1000 "$slow")
echo "  all logged in after           $(value login_burst_s) s (10 first, then the rest at once)"
echo "  frame to the server's event meanwhile, from the first 10: median $(value burst_latency_median_ms) ms, p99 $(value burst_latency_p99_ms) ms"
echo "  server CPU at rest, ${idle} s      $(pct "$(value idle_cpu_percent)") % of one core   (target < 2)"
echo "  users lists per client        $(value idle_lists_per_client) in ${idle} s"
echo "  resident memory               $(value rss_empty_kib) KiB empty, $(value rss_per_client_kib) KiB more per client"
echo "  frame to the server's event   median $(value latency_median_ms) ms, p99 $(value latency_p99_ms) ms (1000 frames)"
echo "  the same while one client reads nothing for ${slow} s and is sent $(value slow_fed_kib) KiB:"
echo "                                median $(value slow_latency_median_ms) ms, p99 $(value slow_latency_p99_ms) ms"
echo "  that client cut off: $(value slow_client_cut) (0: no); it took $(value slow_received_kib_after) KiB once it read again;"
echo "  server memory meanwhile +$(value slow_rss_growth_kib) KiB; other clients cut: $(value others_cut); server exit $(value server_exit)"

out=$("$bench" endless "$server")
echo "a client sending one frame without end (limit 64 KiB):"
echo "  before login: cut $(value before_login_cut) after $(value before_login_sent_kib) KiB sent, server memory +$(value before_login_rss_growth_kib) KiB   (target < 1024)"
echo "  logged in:    cut $(value logged_in_cut) after $(value logged_in_sent_kib) KiB sent, server memory +$(value logged_in_rss_growth_kib) KiB   (target < 1024)"

echo "fuzz: 50 clients, random frames, bytes, logins and closes for ${fuzz} s, AddressSanitizer build:"
status=0
out=$(ASAN_OPTIONS=detect_leaks=1 "$bench" fuzz "$asan_server" 50 "$fuzz") || status=$?
echo "  $(value fuzz_frames) frames, $(value fuzz_mib) MiB, $(value fuzz_connections) connections, $(value fuzz_closes) closed by clients"
echo "  server memory $(value fuzz_rss_start_kib) KiB at the start, $(value fuzz_rss_end_kib) KiB at the end (ASan keeps freed memory in quarantine)"
echo "  alive $(value fuzz_alive), a fresh login served $(value fuzz_serves), exit $(value fuzz_exit), no sanitizer report $(value fuzz_sanitizer_quiet)"
exit "$status"
