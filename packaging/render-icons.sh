#!/usr/bin/env sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the theme icons from the artwork; the PNGs are committed so a build
# needs no SVG renderer. Run again after changing data/icons/velmora.svg.
set -eu
here=$(dirname "$0")
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" \
        --output "$here/icons/velmora-$size.png" "$here/../data/icons/velmora.svg"
done
