#!/usr/bin/env bash
# Runs tests/atspi/atspi_check.py against the program on a private session bus with its own
# accessibility bus and an X server of its own. Exits 77 (skipped) only when the bus cannot start.
#   run.sh PROGRAM MEDIA [check|dump]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$1"
media="$2"
mode="${3:-check}"
launcher=/usr/libexec/at-spi-bus-launcher

for tool in dbus-run-session xvfb-run "$launcher" /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

if ! dbus-run-session -- true 2>/dev/null; then
  echo "SKIPPED: a private D-Bus session cannot start here" >&2
  exit 77
fi

# The X display first, so that the accessibility bus and its registry (which types keys for the
# checker) see it; then the session bus with the accessibility bus, then the checker.
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
  "$0" --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  trap "kill $launcher 2>/dev/null" EXIT
  /usr/bin/python3 "$1" "$2" "$3" "$4"
' "$launcher" "$here/atspi_check.py" "$program" "$media" "$mode" 2> >(grep -v -e "Failed to set fd limit" -e "XDG_RUNTIME_DIR" >&2)
