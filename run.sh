#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds the program and the demo course, and
# starts the program. Arguments are passed on to the program (see README.md).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
exec build/quorvanta "$@"
