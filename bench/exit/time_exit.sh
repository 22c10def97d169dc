#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Times "Выход": from the click to the end of the program's process, under an
# Xvfb of its own, the program started as this script's child so that its
# end is seen at once (an orphan would wait for init to reap it). Prints the
# minimum, median and maximum of the runs, with nothing copied and with a
# row copied to the clipboard just before (which Qt hands to a clipboard
# manager, when there is one, before it ends).
#
#   sh bench/exit/time_exit.sh build/app/velmora [runs]
set -eu
program=$1
runs=${2:-7}
. "$(dirname "$0")/../timing.sh"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "needs $tool (Debian: xvfb, xdotool)" >&2; exit 1; }
done

display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
until xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.05; done

one_run() { # $1: copy first (yes/no); prints the milliseconds
    "$program" >/dev/null 2>&1 &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --name '^Velmora 2\.1$' | head -n 1)
    if [ "$1" = yes ]; then
        xdotool windowfocus --sync "$window" key --window "$window" ctrl+c
    fi
    # "Выход" lies at 611,402 in the window, 85 x 22.
    xdotool mousemove --window "$window" 650 412
    start=$(now_ms)
    xdotool click 1
    wait "$pid"
    echo $(($(now_ms) - start))
}

for copy in no yes; do
    i=0
    while [ "$i" -lt "$runs" ]; do one_run "$copy"; i=$((i + 1)); done |
        report "exit, copied first: $copy"
done
