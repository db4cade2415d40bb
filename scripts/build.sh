#!/usr/bin/env bash
# Configures and builds into the given folder; further arguments go to cmake's configure step.
# The configure step is quiet when it succeeds and shows all it said when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
if ! log=$(cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" 2>&1); then
  printf '%s\n' "$log" >&2
  exit 1
fi
cmake --build "$dir" -j "$(nproc)"
