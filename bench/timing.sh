# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the timing scripts; sourced, not run.

now_ms() { echo $(($(date +%s%N) / 1000000)); }

report() { # $1: label; stdin: one figure a line
    sort -n | awk -v label="$1" '{ v[NR] = $1 } END {
        printf "%-28s min %5d ms  median %5d ms  max %5d ms  (%d runs)\n",
               label, v[1], v[int((NR + 1) / 2)], v[NR], NR }'
}
