#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a headless weston of its own and the program on it, natively on
# Wayland, and passes when the protocol log shows the main window's title
# set and then a buffer attached and committed: the window was drawn.
# Exits 77 (skipped) where weston or Qt's Wayland plugin is missing.
#
#   sh tests/wayland/wayland_smoke.sh build/app/velmora
set -u
program=$1

command -v weston >/dev/null 2>&1 || { echo "weston is not installed: skipped"; exit 77; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=velmora-smoke
weston_pid=
program_pid=
finish() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap finish EXIT

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman \
    --socket="$socket" >"$runtime/weston.log" 2>&1 &
weston_pid=$!

tries=0
until [ -S "$runtime/$socket" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$weston_pid" 2>/dev/null; then
        echo "weston did not start:"; cat "$runtime/weston.log"; exit 1
    fi
    sleep 0.1
done

# No X display either, so that nothing falls back to it.
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    WAYLAND_DEBUG=1 "$program" 2>"$runtime/protocol.log" &
program_pid=$!

drawn() {
    awk '/ -> xdg_toplevel@[0-9]+\.set_title\("Velmora 2\.1"\)/ { titled = 1 }
         titled && / -> wl_surface@[0-9]+\.attach\(wl_buffer@/ { attached = 1 }
         attached && / -> wl_surface@[0-9]+\.commit\(\)/ { found = 1; exit }
         END { exit !found }' "$runtime/protocol.log"
}

tries=0
until drawn; do
    tries=$((tries + 1))
    if ! kill -0 "$program_pid" 2>/dev/null; then
        if grep -q 'Could not find the Qt platform plugin "wayland"' "$runtime/protocol.log"; then
            echo "Qt's Wayland plugin is not installed: skipped"; exit 77
        fi
        echo "the program ended early:"; tail -20 "$runtime/protocol.log"; exit 1
    fi
    if [ "$tries" -gt 300 ]; then
        echo "no window drawn in 30 s:"; tail -40 "$runtime/protocol.log"; exit 1
    fi
    sleep 0.1
done
echo "the main window titled \"Velmora 2.1\" committed a buffer on Wayland"
