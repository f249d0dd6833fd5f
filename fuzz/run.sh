#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) into build-fuzz/ and runs each one
# for SECONDS (default 10), then prints one line per target: executions and findings.
# Findings (crash-*, leak-*, timeout-*, oom-*) are kept in build-fuzz/findings/<target>/.
# Inputs of earlier findings, tests/fixtures/fuzz-findings/<target without "fuzz_", "-" for "_">-*,
# are replayed first; a replay that still fails counts as a finding.
# FUZZ_TARGETS="fuzz_a fuzz_b" runs only those targets; FUZZ_PARALLEL=N runs N targets at a time.
set -euo pipefail

seconds="${1:-10}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
jobs="${FUZZ_JOBS:-2}"

launcher=()
# ccache shares results between clones in different folders, as the main build does.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=true
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
# The build's own output only when it fails, so that CI shows why.
if ! cmake --build "$build" -j"$jobs" > "$build/build.log" 2>&1; then
    grep -E -B2 -A8 'FAILED|error' "$build/build.log" | head -n 80 >&2
    echo "fuzz/run.sh: the fuzz targets do not build (whole log: $build/build.log)" >&2
    exit 1
fi

# Leaks inside the system's font libraries (Qt's text drawing) are not ours; the same list as
# test.sh --sanitize uses.
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"

rm -rf "$build/findings"
corpus="$build/corpus"
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$build/make_seeds" "$seeds" "$root/demo-course/source"

# The demo course volume, when it has been built, gives real files for the file readers.
volume="$root/build/media/brindlemath"
add_seeds() {  # target, then files
    local target="$1"; shift
    mkdir -p "$seeds/$target"
    local file
    for file in "$@"; do
        [ -f "$file" ] && cp "$file" "$seeds/$target/$(echo "${file#"$volume"/}" | tr '/' '_')"
    done
    return 0
}
if [ -d "$volume" ]; then
    db="$volume/mathdemo/database"
    add_seeds fuzz_course_map "$db/treeView.map"
    add_seeds fuzz_key_step_file "$db/kPData.txt"
    # Small scripts only: libFuzzer keeps inputs short, and big seeds slow every run.
    mapfile -t scripts < <(find "$db/learning" "$db/question" "$db/help" "$db/helps" -name '*.txt' -size -6k 2>/dev/null | sort | head -n 40)
    add_seeds fuzz_script_file "${scripts[@]}"
    mapfile -t search < <(find "$volume" -iname '*.dat' -size -64k | sort)
    add_seeds fuzz_search_file "${search[@]}"
    mapfile -t pictures < <(find "$volume" \( -iname '*.bmp' -o -iname '*.dib' \) -size -4k | sort | head -n 30)
    add_seeds fuzz_bmp_reader "${pictures[@]}"
    mapfile -t sounds < <(find "$volume" -iname '*.wav' -size -16k | sort | head -n 10)
    add_seeds fuzz_wav "${sounds[@]}"
fi
add_seeds fuzz_program_text "$root/resources/program.txt"
mapfile -t helps < <(find "$root/resources/help" -name '*.hlp' | sort)
add_seeds fuzz_help_file "${helps[@]}"

targets=(fuzz_learner_file fuzz_course_map fuzz_script_file fuzz_key_step_file fuzz_search_file
         fuzz_program_text fuzz_help_file fuzz_tool_clipboard_text fuzz_formula_raw_data
         fuzz_number_texts fuzz_calculator_keys fuzz_bmp_reader fuzz_wav
         fuzz_markup_renderer fuzz_learning_point fuzz_question_engine fuzz_course_source)
[ -n "${FUZZ_TARGETS:-}" ] && read -r -a targets <<<"$FUZZ_TARGETS"

kept="$root/tests/fixtures/fuzz-findings"

# One target: replay its kept findings, fuzz it, write its table row to findings/<target>.row.
run_target() {
    local target="$1"
    mkdir -p "$corpus/$target" "$seeds/$target" "$build/findings/$target"
    local log="$build/findings/$target.log"
    local prefix
    prefix="$(echo "${target#fuzz_}" | tr '_' '-')-"
    local replays=0 failed_replays=0 input
    for input in "$kept/$prefix"*; do
        [ -f "$input" ] || continue
        replays=$((replays + 1))
        if ! QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 "$build/$target" "$input" >"$build/findings/$target.replay.log" 2>&1; then
            failed_replays=$((failed_replays + 1))
            cp "$input" "$build/findings/$target/replay-$(basename "$input")"
        fi
    done
    # A reader must answer in well under a second; a slower input is a finding too.
    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1" \
    "$build/$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target/" \
        "$corpus/$target" "$seeds/$target" >"$log" 2>&1 || true
    local execs rate found
    execs=$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}')
    rate=$(grep -m1 'stat::average_exec_per_sec' "$log" | awk '{print $2}')
    found=$(find "$build/findings/$target" -type f | wc -l)
    printf '%-26s %12s %10s %9s %8s\n' "$target" "${execs:-?}" "${rate:-?}" "$found" "$((replays - failed_replays))/$replays ok" \
        >"$build/findings/$target.row"
}

# FUZZ_PARALLEL=N fuzzes N targets at a time (one core each); the table keeps the targets' order.
parallel="${FUZZ_PARALLEL:-1}"
running=0
for target in "${targets[@]}"; do
    if [ "$running" -ge "$parallel" ]; then
        wait -n
        running=$((running - 1))
    fi
    run_target "$target" &
    running=$((running + 1))
done
wait

printf '%-26s %12s %10s %9s %8s\n' target executions exec/s findings replays
total_findings=0
for target in "${targets[@]}"; do
    cat "$build/findings/$target.row"
    found=$(find "$build/findings/$target" -type f | wc -l)
    total_findings=$((total_findings + found))
done
echo "findings: $total_findings (inputs in $build/findings/, logs beside them)"
[ "$total_findings" -eq 0 ]
