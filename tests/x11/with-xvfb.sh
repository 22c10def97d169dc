#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server of its own, so that a test sees real X11 key
# events and windows without touching the user's display:
#
#   tests/x11/with-xvfb.sh [--openbox] [--screen WIDTHxHEIGHT] command [argument...]
#
# Xvfb picks a free display number itself; with --openbox the window manager
# runs on it too; the screen is 1024x768 unless --screen says otherwise. The
# command runs with DISPLAY set, QT_QPA_PLATFORM=xcb and VELMORA_OWN_DISPLAY
# naming the same display, so that a test which changes the server (its
# keymap) can tell it is not the user's. The command's exit status is the
# script's; 77, the skip code, when Xvfb (or the asked-for openbox) is not
# installed.
set -u

openbox=
screen=1024x768
if [ "${1-}" = --openbox ]; then
    openbox=1
    shift
fi
if [ "${1-}" = --screen ] && [ $# -ge 2 ]; then
    screen=$2
    shift 2
fi
if [ $# -eq 0 ]; then
    echo "usage: $0 [--openbox] [--screen WIDTHxHEIGHT] command [argument...]" >&2
    exit 2
fi
for program in Xvfb ${openbox:+openbox}; do
    if ! command -v "$program" >/dev/null 2>&1; then
        echo "$program is not installed: skipped" >&2
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb.XXXXXX") || exit 1
server=
manager=
command=
stop() {
    [ -n "$command" ] && kill "$command" 2>/dev/null && wait "$command" 2>/dev/null
    [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits up to ten seconds for file $1 to hold a whole line, while process $2
# runs.
wait_for_line() {
    tries=100
    while [ "$(wc -l <"$1")" -lt 1 ]; do
        kill -0 "$2" 2>/dev/null || return 1
        tries=$((tries - 1))
        [ $tries -gt 0 ] || return 1
        sleep 0.1
    done
}

# The server writes its display number once it accepts connections.
: >"$work/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
server=$!
if ! wait_for_line "$work/display" "$server"; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
DISPLAY=:$(cat "$work/display")
VELMORA_OWN_DISPLAY=$DISPLAY
# No session bus: without an address a client starts one for the new display
# (dbus-launch --autolaunch), with the user's it would talk to their desktop.
DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus
export DISPLAY VELMORA_OWN_DISPLAY DBUS_SESSION_BUS_ADDRESS

if [ -n "$openbox" ]; then
    # openbox runs its startup command once it manages the screen.
    : >"$work/openbox"
    openbox --sm-disable --startup "sh -c 'echo ready >\"$work/openbox\"'" \
        >"$work/openbox.log" 2>&1 &
    manager=$!
    if ! wait_for_line "$work/openbox" "$manager"; then
        echo "openbox did not start:" >&2
        cat "$work/openbox.log" >&2
        exit 1
    fi
fi

# In the background, so that a signal stops the servers at once.
QT_QPA_PLATFORM=xcb "$@" &
command=$!
wait "$command"
status=$?
command=
exit $status
