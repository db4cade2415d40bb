#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in the folder of its introductory
# text, data/, since the program reads "uvod.txt" from its working directory.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh build

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MESSAGE'
Statistika is a desktop program and needs a screen, but this shell has none
(neither DISPLAY nor WAYLAND_DISPLAY is set).

- On a desktop: run "bash scripts/run.sh" in a terminal window of your desktop session.
- Over SSH: connect with "ssh -X" (or "ssh -Y") so the window opens on your screen.
- Without any screen: the program is built (build/ui/statistika); "bash scripts/test.sh" runs
  every test offscreen, and "xvfb-run bash scripts/run.sh" (package xvfb) shows it on a virtual screen.
MESSAGE
  exit 1
fi

cd data
exec ../build/ui/statistika
