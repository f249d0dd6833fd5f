#!/usr/bin/env bash
# Installs every Debian package that building, the demo course and the tests need.
# Safe to run again: apt-get only installs what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libgl-dev
  libsdl2-dev
  libgtest-dev libgmock-dev googletest
  fonts-liberation fonts-dejavu-core fonts-dejavu-extra libfontconfig-dev
  espeak-ng sox
  xvfb xauth imagemagick poppler-utils
  clang libclang-rt-14-dev
  dbus-daemon at-spi2-core python3 python3-gi gir1.2-atspi-2.0
)

# Checking the Debian package (scripts/check-package.sh) needs lintian.
if [ "${1:-}" = "--package" ]; then
  packages+=(lintian)
fi

# The optional sound-sink test (./test.sh --with-audio-sink) plays through a PipeWire null sink.
if [ "${1:-}" = "--audio-sink" ]; then
  packages+=(pipewire pipewire-pulse wireplumber pulseaudio-utils dbus-daemon)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
