#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs every test.
#   ./test.sh             build/ (RelWithDebInfo) and the whole test suite
#   ./test.sh --sanitize  build-sanitize/ with AddressSanitizer and UndefinedBehaviorSanitizer; the
#                         first report stops the test that made it, leaks included (the only
#                         suppressions are Qt's and the system libraries', tests/sanitizer/lsan.supp)
set -euo pipefail
cd "$(dirname "$0")"
sanitize=false
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=true ;;
    *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
  esac
done

scripts/install-deps.sh
build=build
if $sanitize; then
  build=build-sanitize
  export QV_CMAKE_ARGS="-DQV_SANITIZE=ON"
  # The course tool runs under the sanitizers while it builds the demo course, so these hold for
  # the build as well as for the tests.
  export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=0:strict_string_checks=1:check_initialization_order=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
fi
BUILD_DIR="$build" scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
