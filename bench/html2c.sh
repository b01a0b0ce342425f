#!/usr/bin/env bash
# html2c figures:
#  1. converting a 1 MB page to C with zelwifi-html2c, the converter's command (the same C file
#     as the window's "save as"), beside "xxd -i" on the same file: whole processes writing
#     their file, runs alternating, median of RUNS (the AVR size limit lifted with --max-bytes);
#  2. opening the converter window (its module loaded) and the first HTML preview (the web
#     view module and Qt WebEngine started), in milliseconds, on a virtual X display.
#
#   bench/html2c.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-9}"
bin=build/bin

if [ -z "${ZEL_BENCH_IN_XVFB:-}" ]; then
    export ZEL_BENCH_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/runtime" "$work/tmp"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp"

# A 1 MB page: table rows with a parameter marker in every tenth.
page="$work/page.html"
awk 'BEGIN {
    print "<html><head><title>1 MB</title></head><body><table>"
    for (i = 0; size < 1048576; ++i) {
        row = sprintf("<tr><td>%d</td><td>entry %d of the table</td><td>%s</td></tr>", i, i * 7,
            (i % 10 == 0 && n++ < 250) ? "#@v" i "@#" : "value")
        print row; size += length(row) + 1
    }
    print "</table></body></html>"
}' > "$page"

now_ms() { date +%s%N | awk '{printf "%.3f", $1 / 1e6}'; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
ours=(); theirs=()
convert=("$bin/zelwifi-html2c" --max-bytes 100000000 "$page" "$work/ours.c")
"${convert[@]}"
xxd -i "$page" > "$work/xxd.c"
for _ in $(seq "$runs"); do
    t0=$(now_ms); "${convert[@]}"; t1=$(now_ms)
    xxd -i "$page" > "$work/xxd.c"; t2=$(now_ms)
    ours+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN {print b - a}')")
    theirs+=("$(awk -v a="$t1" -v b="$t2" 'BEGIN {print b - a}')")
done
o=$(printf '%s\n' "${ours[@]}" | median); x=$(printf '%s\n' "${theirs[@]}" | median)
echo "1 MB page ($(stat -c %s "$page") bytes) to C, whole process, median of $runs (ms):"
printf '  zelwifi-html2c  %s   (%s bytes of C)\n' "$o" "$(stat -c %s "$work/ours.c")"
printf '  xxd -i          %s   (%s bytes of C)\n' "$x" "$(stat -c %s "$work/xxd.c")"
printf '  ratio           %s   (target < 1.00)\n' "$(awk -v a="$o" -v b="$x" 'BEGIN {printf "%.2f", a / b}')"

echo "converter window and first preview (ms), 3 runs:"
for _ in 1 2 3; do
    "$bin/bench-html2c" windows | tr '\n' ' '
    echo
done
