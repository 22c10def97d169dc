#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Times "velmora --find больцман" against a program on Qt Core alone that
# reads the same table (the floor of a command-line answer), alternating
# the two in one run, with GNU units beside them; prints each median and
# its ratio to the floor. No display, as over SSH.
#
#   sh bench/find/compare_find.sh build/app/velmora [runs]
#
# Needs hyperfine, units and qt6-base-dev (apt-get install hyperfine units).
set -eu
program=$(readlink -f "$1")
runs=${2:-40}
here=$(cd "$(dirname "$0")" && pwd)
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
scratch=$(mktemp -d "${TMPDIR:-/tmp}/velmora-find.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# shellcheck disable=SC2046
g++ -O2 -DNDEBUG -fPIC -std=c++17 "$here/core_floor.cpp" -o "$scratch/core-floor" \
    $(pkg-config --cflags --libs Qt6Core)
table=$(dirname "$program")/velmora.txt
[ -f "$table" ] || table=$(dirname "$program")/../share/velmora/velmora.txt

set -- "$scratch/core-floor $table" "$program --find больцман"
command -v units >/dev/null && set -- "$@" "units -t k"
hyperfine -N -w 5 -r "$runs" --export-json "$scratch/times.json" "$@" >/dev/null
python3 - "$scratch/times.json" "$scratch/" <<'PY'
import json, statistics, sys
results = json.load(open(sys.argv[1]))["results"]
floor = statistics.median(results[0]["times"])
for r in results:
    median = statistics.median(r["times"])
    name = r['command'].replace(sys.argv[2], '').strip()
    print(f"{name:<40} median {median * 1000:6.2f} ms  {median / floor:5.2f}x the floor")
PY
