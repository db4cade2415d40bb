#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in the folder of its introductory
# text, data/, since the program reads "uvod.txt" from its working directory.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MESSAGE'
Statistika is a desktop program and needs a screen, but this shell has none
(neither DISPLAY nor WAYLAND_DISPLAY is set).

- On a desktop: run "bash scripts/run.sh" in a terminal window of your desktop session.
- Over SSH: connect with "ssh -X" (or "ssh -Y") so the window opens on your screen.
- Without any screen: "bash scripts/test.sh" builds the program and runs every test offscreen.
MESSAGE
  exit 1
fi

bash scripts/setup.sh
bash scripts/build.sh build
cd data
exec ../build/ui/statistika
