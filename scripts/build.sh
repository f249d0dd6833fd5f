#!/usr/bin/env bash
# Configures and builds everything into build/ (the program, the course tool, the demo course and
# the tests). Used by run.sh and test.sh. BUILD_DIR names another build folder; QV_CMAKE_ARGS adds
# cache settings when that folder is configured for the first time (test.sh --sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
# Let ccache share results between clones in different folders (CI builds a fresh clone each time).
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=true
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  # shellcheck disable=SC2086
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${QV_CMAKE_ARGS:-}
fi
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
