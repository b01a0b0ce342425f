#!/bin/bash
# Runs inside the clean Debian 12 root that scripts/package-check-root installed the packages
# into, without a network but loopback, and with only what a minimal Debian and the packages'
# dependencies bring (no nc, no python): bash's /dev/udp, dd and stty do the talking.
set -euo pipefail
export QT_QPA_PLATFORM=offscreen HOME=/root LC_ALL=C.UTF-8
cd /tmp

step() { echo "-- $*"; }

step "versions, without a display"
for program in zelwifi-config zelwifi-html2c zelwifi-usersrv zelwifi-modsim; do
    env -u QT_QPA_PLATFORM "$program" --version
done
env -u QT_QPA_PLATFORM zelwifi-config --help | head -n 2

step "zelwifi-config starts offscreen, opens both modules and ends"
zelwifi-config --self-test 2>selftest.err || { cat selftest.err; exit 1; }

step "zelwifi-html2c converts a page"
printf '<html><body>#@temp@# C</body></html>\n' >page.html
zelwifi-html2c --header page.html page.c
grep -c SendParamWeb page.c | sed 's/^/SendParamWeb lines in page.c: /'
[ -f page.h ]

step "zelwifi-modsim answers on its pseudo-terminal and over UDP on loopback"
coproc SIM { exec zelwifi-modsim --udp; }
sim_pid=$SIM_PID
trap 'kill "$sim_pid" 2>/dev/null || true' EXIT
read -r -t 20 -u "${SIM[0]}" device
read -r -t 20 -u "${SIM[0]}" _ address port _
echo "serial: $device, UDP: $address port $port"

# One answer of the module: the first chunk (datagram or read) to arrive within 10 s.
answer() { timeout 10 dd bs=2048 count=1 status=none <&"$1" | tr '\r\n' '  ' | sed 's/ *$//'; }
expect() {
    local got
    got=$(answer "$1")
    echo "$2 -> $got"
    [[ $got == "$3"* ]] || { echo "expected '$3'" >&2; exit 1; }
}

exec 4<>"$device"
stty raw -echo <&4
printf '+++' >&4
expect 4 "+++" "a"
printf 'a' >&4
expect 4 "a" "+ok"
printf 'AT+WMODE\r' >&4
expect 4 "AT+WMODE" "+ok="

exec 5<>"/dev/udp/$address/$port"
printf 'KV-B27NOVELMIXTER' >&5
expect 5 "UDP password" "127.0.0.1,"
printf '+ok' >&5
printf 'AT+WMODE\r' >&5
expect 5 "UDP AT+WMODE" "+ok="

kill "$sim_pid"
wait "$sim_pid" || true
trap - EXIT
echo "the installed programs work"
