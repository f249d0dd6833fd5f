#!/usr/bin/env bash
# Renders every kind of window of the program from the demo course, at twice the normal size,
# into docs/screenshots/ (offscreen; the pictures come out the same on every run).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
OUT="${1:-docs/screenshots}"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=true
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
# The program's libraries, the demo course and the screenshot program.
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target qv_demo_pictures qv_demo_course program_screenshots
rm -f "$OUT"/*.png
"$BUILD_DIR/tests/program_screenshots" "$OUT"
