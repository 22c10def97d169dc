#!/usr/bin/env sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: check_gui_libraries.sh <program>
# Runs every command-line mode of the program with LD_DEBUG=files, which
# names each library the loader or dlopen brings in, and fails when Qt Gui or
# Qt Widgets is among them. Then starts the windows (offscreen) and fails
# unless they do load both, so the check can fail either way.
set -u
program=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/velmora-libs.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
failures=0

gui_libraries() {
    cat "$scratch"/ld.* 2>/dev/null | grep -o 'libQt6\(Gui\|Widgets\)\.so[^ ]*' | sort -u | tr '\n' ' '
}

check_mode() {
    rm -f "$scratch"/ld.*
    # --edit makes its copy here and, without a terminal or a display, only
    # prints the path
    env -u DISPLAY -u WAYLAND_DISPLAY HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" \
        LD_DEBUG=files LD_DEBUG_OUTPUT="$scratch/ld" "$program" "$@" >/dev/null 2>&1 </dev/null
    loaded=$(gui_libraries)
    if [ -n "$loaded" ]; then
        echo "FAIL: velmora $* loads $loaded"
        failures=$((failures + 1))
    else
        echo "ok: velmora $* loads no GUI library"
    fi
}

check_mode --find больцман
check_mode --find зззз
check_mode --list
check_mode --si
check_mode --tsv --list
check_mode --tsv --find планк
check_mode --card масса покоя электрона
check_mode --card зззз
check_mode --convert 36,6 Цельсий Кельвин
check_mode --edit
check_mode --edit si
for table in velmora.txt si.txt; do
    if [ ! -f "$scratch/data/velmora/$table" ]; then
        echo "FAIL: velmora --edit made no copy of $table"
        failures=$((failures + 1))
    fi
done
check_mode --help
check_mode -h
check_mode --find=планк
check_mode --card=больцман
check_mode --convert=36,6 Цельсий Кельвин
check_mode --bogus
check_mode --version

# The windows: wait until both libraries are in, then end them.
rm -f "$scratch"/ld.*
QT_QPA_PLATFORM=offscreen LD_DEBUG=files LD_DEBUG_OUTPUT="$scratch/ld" "$program" \
    >/dev/null 2>"$scratch/err" </dev/null &
pid=$!
tries=0
while :; do
    loaded=$(gui_libraries)
    case $loaded in *Gui*Widgets*) break ;; esac
    if ! kill -0 "$pid" 2>/dev/null || [ "$tries" -ge 300 ]; then
        break
    fi
    tries=$((tries + 1))
    sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
case $loaded in
    *Gui*Widgets*) echo "ok: the windows load $loaded" ;;
    *) echo "FAIL: the windows loaded no Qt Gui and Widgets: ${loaded:-none}"; cat "$scratch/err"
       failures=$((failures + 1)) ;;
esac

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
