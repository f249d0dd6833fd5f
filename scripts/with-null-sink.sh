#!/usr/bin/env bash
# Runs a command with a private PipeWire session whose default output is a clocked null sink, so
# that sound really plays (in real time) on a machine without a sound card. No root needed.
#   scripts/with-null-sink.sh COMMAND [ARGS...]
set -euo pipefail

runtime=$(mktemp -d "${TMPDIR:-/tmp}/qv-sink.XXXXXX")
chmod 700 "$runtime"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$runtime"
unset PULSE_SERVER PIPEWIRE_REMOTE

dbus-daemon --session --address="unix:path=$runtime/bus" --nofork --nopidfile --syslog-only &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus"
for _ in $(seq 50); do [ -S "$runtime/bus" ] && break; sleep 0.1; done

pipewire >"$runtime/pipewire.log" 2>&1 &
pids+=($!)
wireplumber >"$runtime/wireplumber.log" 2>&1 &
pids+=($!)
pipewire-pulse >"$runtime/pipewire-pulse.log" 2>&1 &
pids+=($!)

for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
if ! pactl info >/dev/null 2>&1; then
  echo "with-null-sink: the PipeWire session did not come up" >&2
  cat "$runtime"/*.log >&2 || true
  exit 1
fi
pactl load-module module-null-sink sink_name=qv_null >/dev/null
pactl set-default-sink qv_null

status=0
"$@" || status=$?
exit $status
