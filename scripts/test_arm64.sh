#!/usr/bin/env bash
# Builds the parts without a window (core, files, process) and the tests of the core and the
# files for arm64, with Debian's cross compiler, and runs the tests under qemu-user: the figures
# and the files as a Raspberry Pi's 64-bit Debian computes and reads them, where long double is
# the 128-bit format done in software. Installs what is missing, the arm64 libraries beside the
# machine's own (Debian's multiarch).
set -euo pipefail
cd "$(dirname "$0")/.."

# sudo clears the environment it is given, so the variable goes through env after it.
as_root=(env)
[ "$(id -u)" -eq 0 ] || as_root=(sudo env)

packages=(
  g++-aarch64-linux-gnu qemu-user qemu-user-binfmt cmake make pkg-config qt6-base-dev-tools
  libgmp-dev:arm64 libboost-math-dev:arm64 libgtest-dev:arm64
  qt6-base-dev:arm64 libquazip1-qt6-dev:arm64
)
added=false
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${as_root[@]}" dpkg --add-architecture arm64
  added=true
fi
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ "$added" = true ] || [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get update
  # An arm64 library must be of the same version as the machine's own copy: those are brought
  # up to it.
  "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    "${missing[@]}"
fi

# The tests start arm64 programs of their own (a death test's child, the recovery copy's writer):
# the kernel hands those to qemu through binfmt_misc, where no service has registered it.
binfmt=/proc/sys/fs/binfmt_misc
if [ ! -e $binfmt/qemu-aarch64 ]; then
  [ -e $binfmt/register ] || "${as_root[@]}" mount -t binfmt_misc binfmt_misc $binfmt
  "${as_root[@]}" /lib/systemd/systemd-binfmt /usr/lib/binfmt.d/qemu-aarch64.conf
fi

dir=build-arm64
arch=aarch64-linux-gnu
# The host's own tools (moc and the rest) serve Qt's build steps; the tests run through qemu,
# also when CTest lists them.
if ! log=$(PKG_CONFIG_LIBDIR=/usr/lib/$arch/pkgconfig:/usr/share/pkgconfig \
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64 \
    -DCMAKE_C_COMPILER=$arch-gcc -DCMAKE_CXX_COMPILER=$arch-g++ \
    -DCMAKE_LIBRARY_ARCHITECTURE=$arch \
    -DCMAKE_CROSSCOMPILING_EMULATOR=qemu-aarch64 \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
    -DSTATISTIKA_WITHOUT_WINDOW=ON -DSTATISTIKA_BENCHMARKS=OFF "$@" 2>&1); then
  printf '%s\n' "$log" >&2
  exit 1
fi
cmake --build "$dir" -j "$(nproc)"
# Qt starts a program (QProcess) with clone(CLONE_VM | CLONE_VFORK), which qemu-user refuses:
# the files' tests that start a second program of their own run in the native build only.
export GTEST_FILTER='-ClaimLeftCopies.*:KilledWhileWriting.*'
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
