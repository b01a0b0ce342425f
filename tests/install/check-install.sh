#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR (prefix /usr, as the packages do) and checks what
# landed there; see CMakeLists.txt beside this file. Prints one line per failed check and ends
# with status 1 if there was any.
set -uo pipefail

programs=() modules=()
while [ $# -gt 0 ]; do
    case $1 in
        --build) build=$2 ;;
        --version) version=$2 ;;
        --module-dir) module_dir=$2 ;;
        --app-id) app_id=$2 ;;
        --programs) read -r -a programs <<<"${2//;/ }" ;;
        --modules) read -r -a modules <<<"${2//;/ }" ;;
        *) echo "check-install: unknown argument $1" >&2; exit 2 ;;
    esac
    shift 2
done

dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
need_file() { [ -f "$dest/usr/$1" ] || fail "missing /usr/$1"; }

DESTDIR=$dest cmake --install "$build" --prefix /usr >"$dest.log" 2>&1 \
    || { cat "$dest.log"; rm -f "$dest.log"; echo "FAIL: cmake --install"; exit 1; }
rm -f "$dest.log"

# Every program: in bin, with its man page, its version, and no search path into the build.
for program in "${programs[@]}"; do
    binary=$dest/usr/bin/$program
    [ -x "$binary" ] || { fail "missing /usr/bin/$program"; continue; }
    need_file "share/man/man1/$program.1.gz"
    # No display: a program that tried to open a window here would fail.
    answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$binary" --version 2>&1)
    [ "$answer" = "$program $version" ] || fail "$program --version said '$answer'"
    if readelf -d "$binary" 2>/dev/null | grep -Eq 'RPATH|RUNPATH'; then
        fail "$program keeps a library search path: $(readelf -d "$binary" | grep -E 'R(UN)?PATH')"
    fi
done
# Every option a program's --help names is in its man page and, where it has one, its
# completion: a new option is documented where a user looks for it.
for program in "${programs[@]}"; do
    [ -x "$dest/usr/bin/$program" ] || continue
    page=$dest/usr/share/man/man1/$program.1.gz
    completion=$dest/usr/share/bash-completion/completions/$program
    # Read once: grep -q leaving a pipe early would fail the pipeline under pipefail.
    manual=
    [ -f "$page" ] && manual=$(zcat "$page" | sed 's/\\-/-/g')
    for option in $("$dest/usr/bin/$program" --help | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u); do
        if [ "$option" != --help-all ] && [ -f "$page" ] \
            && ! grep -qF -- "$option" <<<"$manual"; then
            fail "$program's man page does not name $option"
        fi
        if [ -f "$completion" ] && ! grep -qE -- "(^|[ '])$option( |'|\$)" "$completion"; then
            fail "$program's bash completion does not offer $option"
        fi
    done
done
help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$dest/usr/bin/zelwifi-config" --help 2>&1)
grep -q -- '--self-test' <<<"$help" || fail "zelwifi-config --help lists no --self-test: $help"

# The modules in the private folder, and the installed program finding them there by itself.
for module in "${modules[@]}"; do
    need_file "${module_dir#/usr/}/$module"
done
if [ ${#modules[@]} -eq 2 ]; then
    report=$(cd / && env -u ZEL_MODULE_DIR QT_QPA_PLATFORM=offscreen \
        "$dest/usr/bin/zelwifi-config" --self-test 2>&1)
    status=$?
    [ $status -eq 0 ] || fail "zelwifi-config --self-test ended with $status: $report"
    for module in "${modules[@]}"; do
        grep -q ": $dest/usr/$module_dir/$module: " <<<"$report" \
            || fail "the self-test did not load $dest/usr/$module_dir/$module: $report"
    done
fi

# The menu entry, its icon, the metainfo and its newest release.
desktop=share/applications/$app_id.desktop
metainfo=share/metainfo/$app_id.metainfo.xml
need_file "$desktop"
need_file "$metainfo"
need_file "share/icons/hicolor/scalable/apps/$app_id.svg"
for size in 16 22 24 32 48 64 128 256 512; do
    png=$dest/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
    if [ ! -f "$png" ]; then
        fail "missing icon $png"
    elif ! file "$png" | grep -q "PNG image data, $size x $size,"; then
        fail "$png is not a $size x $size PNG: $(file "$png")"
    fi
done
if [ -f "$dest/usr/$desktop" ]; then
    exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$dest/usr/$desktop")
    [ -x "$dest/usr/bin/$exec_program" ] || fail "the menu entry starts '$exec_program', not installed"
    grep -qx "Icon=$app_id" "$dest/usr/$desktop" || fail "the menu entry's icon is not $app_id"
    desktop-file-validate "$dest/usr/$desktop" || fail "desktop-file-validate"
fi
if [ -f "$dest/usr/$metainfo" ]; then
    newest=$(grep -o '<release version="[^"]*"' "$dest/usr/$metainfo" | head -n1 | cut -d'"' -f2)
    [ "$newest" = "$version" ] || fail "the metainfo's newest release is '$newest', not $version"
    appstreamcli validate --no-net "$dest/usr/$metainfo" >/dev/null \
        || fail "appstreamcli validate: $(appstreamcli validate --no-net "$dest/usr/$metainfo")"
fi

# Each package's documents.
for package in zelwifi-config zelwifi-modsim; do
    need_file "share/doc/$package/copyright"
    need_file "share/doc/$package/changelog.gz"
    if [ -f "$dest/usr/share/doc/$package/changelog.gz" ]; then
        head=$(zcat "$dest/usr/share/doc/$package/changelog.gz" | head -n1)
        [ "$head" = "$package ($version) stable; urgency=medium" ] \
            || fail "$package's changelog begins '$head'"
    fi
done

if [ $failures -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the installed tree is complete; zelwifi-config found its modules in /usr/$module_dir"
