#!/usr/bin/env bash
# Builds the benchmarks (RelWithDebInfo, in build-bench/ unless BENCH_BUILD says otherwise) and
# prints their figures. Figures only: nothing passes or fails. A demo course volume folder may be
# given as the first argument; otherwise the one built beside the benchmarks, or in build/, is used.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BENCH_BUILD:-$root/build-bench}"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"${BENCH_JOBS:-2}" --target benchmarks >/dev/null

echo "machine: $(uname -srm), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "date:    $(date -u '+%Y-%m-%d %H:%M UTC')"
"$build/bench/bench_course_map" "$@"
"$build/bench/bench_learner_file"
"$build/bench/bench_calculator"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/bench/bench_markup" 2>/dev/null
