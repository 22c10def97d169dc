#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the start of the program to its main window's first paint against a
# bare Qt window holding a 97 x 5 table (qt-floor.cpp beside this script),
# the two started in turn under an Xvfb of the probe's own, since absolute
# times on a shared machine drift from minute to minute and only ratios of
# one alternating run mean something. Prints each one's figures and the
# ratios of the medians to the floor: map, paint, CPU to paint, peak RSS.
#
#   sh bench/startup/time_startup.sh build/app/velmora [runs]
#
# The probe is ../shared/tools/startup-probe beside the repository, or
# STARTUP_PROBE; the floor is built into FLOOR_DIR (default: build/bench-startup).
set -eu
program=$1
runs=${2:-21}
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
probe=${STARTUP_PROBE:-$repo/../shared/tools/startup-probe}
floor_dir=${FLOOR_DIR:-build/bench-startup}
for tool in Xvfb g++ pkg-config; do
    command -v "$tool" >/dev/null || { echo "needs $tool (Debian: xvfb, g++, pkg-config)" >&2; exit 1; }
done
[ -f "$probe" ] || { echo "no start-up probe at $probe; set STARTUP_PROBE" >&2; exit 1; }
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || { echo "needs python3-xlib" >&2; exit 1; }

# Built as the shared floors are: -O2, nothing but Qt Widgets.
floor=$floor_dir/qt-floor
mkdir -p "$floor_dir"
if [ ! -x "$floor" ] || [ "$here/qt-floor.cpp" -nt "$floor" ]; then
    g++ -O2 -DNDEBUG -fPIC -std=c++17 "$here/qt-floor.cpp" -o "$floor" \
        $(pkg-config --cflags --libs Qt6Widgets)
fi

/usr/bin/python3 "$probe" -n "$runs" -w 1 \
    -t Probe -l floor -c "$floor" \
    -t 'Velmora 2.1' -l velmora -c "$program"
