# Debian's hardening flags from dpkg-buildflags, every feature on (bind-now among them), as
# arguments to CMake's configure step: sourced by scripts/package.sh and scripts/test.sh, which
# build the package in the same folder, so that the tested program is the packaged one.
# Fortified functions, a stack protector, read-only relocations bound at start. "-g" is left out:
# the package is stripped, and debug information would only slow the build.
# shellcheck shell=bash
hardening=(env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get)
cxx_flags="$("${hardening[@]}" CPPFLAGS) $("${hardening[@]}" CXXFLAGS)"
cxx_flags=${cxx_flags//-g /}
debian_flags=(
  "-DCMAKE_CXX_FLAGS=$cxx_flags"
  "-DCMAKE_EXE_LINKER_FLAGS=$("${hardening[@]}" LDFLAGS)"
)
