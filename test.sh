#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs every test.
#   ./test.sh                    build/ (RelWithDebInfo) and the whole test suite
#   ./test.sh --sanitize         build-sanitize/ with AddressSanitizer and UndefinedBehaviorSanitizer;
#                                the first report stops the test that made it, leaks included (the
#                                only suppressions are Qt's and the system libraries',
#                                tests/sanitizer/lsan.supp)
#   ./test.sh --with-audio-sink  also plays speech through a PipeWire null sink (real time)
set -euo pipefail
cd "$(dirname "$0")"

sanitize=false
audio_sink=false
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=true ;;
    --with-audio-sink) audio_sink=true ;;
    *) echo "usage: $0 [--sanitize] [--with-audio-sink]" >&2; exit 2 ;;
  esac
done

if $audio_sink; then
  scripts/install-deps.sh --audio-sink
else
  scripts/install-deps.sh
fi
build=build
if $sanitize; then
  build=build-sanitize
  # The course tool runs under the sanitizers while it builds the demo course, so these hold for
  # the build as well as for the tests.
  # shellcheck source=scripts/sanitizer-env.sh
  . scripts/sanitizer-env.sh
fi
BUILD_DIR="$build" scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# The sound-sink tests need the sink, so the normal run leaves them out even when they are built.
# The accessibility-bus test runs the program on a real X display, where the X keyboard library's
# own string reads trip AddressSanitizer before any code of ours runs: it runs in the normal build
# only (the accessibility tests in-process run under the sanitizers too).
skip=audio-sink
$sanitize && skip="audio-sink|atspi"
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600 -LE "$skip")

if $audio_sink; then
  cmake -S . -B "$build" -DQV_AUDIO_SINK_TESTS=ON >/dev/null
  cmake --build "$build" --target audio_sink_test
  (cd "$build" && ../scripts/with-null-sink.sh ctest --output-on-failure -L audio-sink)
fi
