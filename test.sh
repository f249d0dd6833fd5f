#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and runs every test.
#   ./test.sh                    the whole suite
#   ./test.sh --with-audio-sink  also plays sound through a PipeWire null sink (real time)
set -euo pipefail
cd "$(dirname "$0")"

audio_sink=false
for arg in "$@"; do
  case "$arg" in
    --with-audio-sink) audio_sink=true ;;
    *) echo "test.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

if $audio_sink; then
  scripts/install-deps.sh --audio-sink
else
  scripts/install-deps.sh
fi
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# The sound-sink tests need the sink, so the normal run leaves them out even when they are built.
(cd build && ctest --output-on-failure --parallel "$(nproc)" --timeout 600 -LE audio-sink)

if $audio_sink; then
  cmake -S . -B build -DQV_AUDIO_SINK_TESTS=ON >/dev/null
  cmake --build build --target audio_sink_test
  (cd build && ../scripts/with-null-sink.sh ctest --output-on-failure -L audio-sink)
fi
