#!/usr/bin/env bash
# Runs the pupil robot on a range of seeds: one line per seed, then "N passed, N failed".
#   scripts/pupil-robot.sh [--seeds FIRST-LAST] [--actions N] [--sanitize] [--replay SEED]
#                          [--exclude CLASS,...]
# --sanitize uses build-sanitize/ (AddressSanitizer and UndefinedBehaviorSanitizer); --replay runs
# one seed again and prints every action as it is done. A failed seed prints its numbered actions.
# --exclude leaves classes of action out (pupil_robot --list-classes names them); by default the
# classes in tests/robot/excluded-classes.txt are left out (--exclude "" leaves none out).
set -euo pipefail
cd "$(dirname "$0")/.."

first=1 last=20 actions=300 sanitize=false replay=""
exclude="$(grep '^[a-z]' tests/robot/excluded-classes.txt | paste -sd, - || true)"
while [ $# -gt 0 ]; do
  case "$1" in
    --seeds) first="${2%-*}"; last="${2#*-}"; shift 2 ;;
    --actions) actions="$2"; shift 2 ;;
    --sanitize) sanitize=true; shift ;;
    --replay) replay="$2"; shift 2 ;;
    --exclude) exclude="$2"; shift 2 ;;
    *) echo "usage: $0 [--seeds FIRST-LAST] [--actions N] [--sanitize] [--replay SEED] [--exclude CLASS,...]" >&2
       exit 2 ;;
  esac
done

build=build
if $sanitize; then
  build=build-sanitize
  # shellcheck source=scripts/sanitizer-env.sh
  . scripts/sanitizer-env.sh
fi
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
if [ ! -f "$build/build.ninja" ]; then
  # shellcheck disable=SC2086
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${QV_CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$build" --target pupil_robot qv_demo_course qv_demo_pictures >/dev/null
export QT_QPA_PLATFORM=offscreen
robot="$build/tests/pupil_robot"

if [ -n "$replay" ]; then
  exec "$robot" --seed "$replay" --actions "$actions" --exclude "$exclude" --log /dev/stdout
fi

logs="$(mktemp -d "${TMPDIR:-/tmp}/pupil-robot.XXXXXX")"
passed=0 failed=0 all_actions=0 all_seconds=0 longest=0 longest_seed=""
for seed in $(seq "$first" "$last"); do
  out="$logs/seed-$seed.out" log="$logs/seed-$seed.actions"
  start=$(date +%s.%N)
  if timeout 900 "$robot" --seed "$seed" --actions "$actions" --exclude "$exclude" --log "$log" >"$out" 2>&1; then
    passed=$((passed + 1))
    line=$(grep "^seed $seed passed" "$out" || true)
    echo "${line:-seed $seed passed}"
  else
    status=$?
    failed=$((failed + 1))
    reason=$(grep -m1 "^seed $seed failed after" "$out" || true)
    if [ -z "$reason" ]; then
      if [ "$status" = 124 ]; then
        echo "seed $seed failed: timed out"
      else
        echo "seed $seed failed: exit status $status"
      fi
      grep -m3 -E "ERROR: |runtime error|Segmentation|Aborted|terminate" "$out" | sed 's/^/    /' || true
      echo "  actions done (the last one did not finish):"
      sed 's/^/    /' "$log"
    else
      cat "$out" | grep -v "^seed $seed failed: " || true
    fi
  fi
  end=$(date +%s.%N)
  [ "$failed" -gt 0 ] && [ -z "${logs_told:-}" ] && logs_told=1 && echo "  (the output of failed seeds is kept in $logs)"
  seconds=$(awk "BEGIN { print $end - $start }")
  all_seconds=$(awk "BEGIN { print $all_seconds + $seconds }")
  n=$(grep -vc "^[0-9]*\. (" "$log" 2>/dev/null || true)
  all_actions=$((all_actions + ${n:-0}))
  if awk "BEGIN { exit !($seconds > $longest) }"; then longest=$seconds longest_seed=$seed; fi
done
if awk "BEGIN { exit !($all_seconds > 0) }"; then
  awk -v a="$all_actions" -v s="$all_seconds" -v seed="$longest_seed" -v l="$longest" -v logs="$logs" \
    'BEGIN { printf "%d actions in %.0f s, %.0f actions/s; longest run: seed %s, %.1f s\n", a, s, a / s, seed, l }'
fi
echo "$passed passed, $failed failed"
if [ "$failed" -eq 0 ]; then rm -rf "$logs"; else exit 1; fi
