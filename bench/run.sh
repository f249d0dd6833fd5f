#!/usr/bin/env bash
# Builds the benchmarks (RelWithDebInfo, in build-bench/ unless BENCH_BUILD says otherwise) and
# prints their figures as one table. Figures only: nothing passes or fails. A demo course volume
# folder may be given as the first argument; otherwise the one built beside the benchmarks, or in
# build/, is used.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BENCH_BUILD:-$root/build-bench}"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"${BENCH_JOBS:-2}" --target benchmarks >/dev/null

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
notes="$(mktemp)"
trap 'rm -f "$notes"' EXIT

echo "machine: $(uname -srm), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "date:    $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "load:    $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 minutes)"
echo
printf '| %-66s | %12s | %12s | %10s |\n' benchmark median fastest rounds
printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..68})" "$(printf -- '-%.0s' {1..14})" "$(printf -- '-%.0s' {1..14})" "$(printf -- '-%.0s' {1..12})"
for bench in bench_startup bench_learning_points bench_questions bench_learner_file bench_course_build \
             bench_course_map bench_markup bench_calculator; do
    case "$bench" in
        bench_learner_file|bench_calculator|bench_course_build) "$build/bench/$bench" 2>>"$notes" ;;
        *) "$build/bench/$bench" "$@" 2>>"$notes" ;;
    esac
done
if [ -s "$notes" ]; then
    echo
    echo "notes:"
    grep -v '^QFont\|^qt\.\|^This plugin does not support' "$notes" | sed 's/^/  /' || true
fi
