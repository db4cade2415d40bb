#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and makes its Debian package:
# build/statistika_<version>_amd64.deb, to be installed with "sudo apt install ./build/statistika_*.deb".
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# With Debian's hardening flags, as a Debian package is built.
source scripts/debian_flags.sh
bash scripts/build.sh build "${debian_flags[@]}"
# One package in build/, of this version: scripts/check_package.sh checks that one.
rm -f build/statistika_*.deb
(cd build && cpack -G DEB)
