#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and all its tests a second time with AddressSanitizer
# and UndefinedBehaviorSanitizer and runs the tests; the first report of
# either, or a leak, fails the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-asan
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
        -DVELMORA_SANITIZE=ON
fi
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
# Qt has no frame pointers: only the slower unwinder follows a leak's stack
# through Qt into our code, for the report and for any suppression to match.
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_string_checks=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0:suppressions=$PWD/scripts/asan-suppressions.txt
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0
# Qt's Wayland plugin keeps a few protocol objects of libwayland-client to
# the end, which the leak check would count against the program; the
# Wayland run is the ordinary build's.
ctest --test-dir "$build" --output-on-failure --label-exclude wayland
