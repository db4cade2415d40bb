#!/usr/bin/env bash
# Installs, from Debian's packages, everything the build, the tests, the package and the program
# need. Quick when everything is already there: apt is only called for what is missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config clang-format-14 git
  qt6-base-dev qt6-svg-dev libgl-dev qt6-wayland qt6-translations-l10n
  libgmp-dev libboost-math-dev libquazip1-qt6-dev libexpat1-dev libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils
  fonts-wine fonts-dejavu-core
  fonts-dejavu-extra fonts-liberation2
  dpkg-dev file lintian desktop-file-utils appstream
  xvfb xdotool
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  # sudo clears the environment it is given, so the variable goes through env after it.
  as_root=(env)
  [ "$(id -u)" -eq 0 ] || as_root=(sudo env)
  "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get update
  "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
