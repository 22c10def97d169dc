#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Times "velmora --find планк" from its start to its end, as a terminal over
# SSH runs it: no display, nothing but the command line. Prints the minimum,
# median and maximum of the runs.
#
#   sh bench/find/time_find.sh build/app/velmora [runs]
set -eu
program=$1
runs=${2:-21}
. "$(dirname "$0")/../timing.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

one_run() { # prints the milliseconds
    start=$(now_ms)
    "$program" --find планк >/dev/null
    echo $(($(now_ms) - start))
}

# Once first, so that the libraries are in the page cache, as they are for
# anyone who uses the program.
"$program" --find планк >/dev/null
i=0
while [ "$i" -lt "$runs" ]; do one_run; i=$((i + 1)); done | report "find, no display"
