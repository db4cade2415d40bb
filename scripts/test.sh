#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal build and once more
# under AddressSanitizer and UndefinedBehaviorSanitizer. The normal build also becomes the Debian
# package, which Debian's tools check.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# The code keeps the project's clang-format style (checked in a git checkout), as the version
# that scripts/setup.sh installs formats it.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
fi

# CI treats every compiler warning as an error (.ci/run sets this); a user's build, with a
# compiler that may be newer and warn of more, does not.
werror=-DCMAKE_COMPILE_WARNING_AS_ERROR=${STATISTIKA_WARNINGS_AS_ERRORS:-OFF}

# The flags of the package (scripts/package.sh), so that the program tested is the one packaged
# and the package needs no second build.
source scripts/debian_flags.sh
bash scripts/build.sh build "$werror" "${debian_flags[@]}"
ctest --test-dir build --output-on-failure -j "$(nproc)"
bash scripts/package.sh
bash scripts/check_package.sh

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
bash scripts/build.sh build-sanitize -DSTATISTIKA_SANITIZE=ON -DSTATISTIKA_BENCHMARKS=OFF "$werror"
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
