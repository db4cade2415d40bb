#!/usr/bin/env bash
# Checks the Debian package made by scripts/package.sh with Debian's own tools, without
# installing anything: lintian, the desktop entry and the AppStream metadata validators, and a
# start of the program as unpacked from the package.
set -euo pipefail
cd "$(dirname "$0")/.."

debs=(build/statistika_*_amd64.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "expected exactly one package build/statistika_*_amd64.deb, found: ${debs[*]}" >&2
  exit 1
fi
deb=${debs[0]}
echo "Checking $deb"

lintian_said=$(lintian --fail-on error,warning --display-info "$deb") || {
  printf '%s\n' "$lintian_said"
  exit 1
}
printf '%s\n' "$lintian_said"
# The program is built with Debian's hardening flags (scripts/debian_flags.sh): lintian, which
# reports their absence only as information, must find both in place.
for tag in hardening-no-bindnow hardening-no-fortify-functions; do
  if grep -q "$tag" <<<"$lintian_said"; then
    echo "the program lacks a hardening flag: lintian says $tag" >&2
    exit 1
  fi
done

# A chart is saved as SVG through Qt's SVG module, which the package must pull in.
if ! dpkg-deb -f "$deb" Depends | grep -q 'libqt6svg6'; then
  echo "the package does not depend on libqt6svg6: $(dpkg-deb -f "$deb" Depends)" >&2
  exit 1
fi

# The list's description is printed through Qt's print support module.
if ! dpkg-deb -f "$deb" Depends | grep -q 'libqt6printsupport6'; then
  echo "the package does not depend on libqt6printsupport6: $(dpkg-deb -f "$deb" Depends)" >&2
  exit 1
fi
# The figures are exact rationals held by GMP, which the package must pull in too.
if ! dpkg-deb -f "$deb" Depends | grep -q 'libgmp10'; then
  echo "the package does not depend on libgmp10: $(dpkg-deb -f "$deb" Depends)" >&2
  exit 1
fi

# Workbooks (.ods, .xlsx) are zips read through QuaZip.
if ! dpkg-deb -f "$deb" Depends | grep -q 'libquazip1-qt6'; then
  echo "the package does not depend on libquazip1-qt6: $(dpkg-deb -f "$deb" Depends)" >&2
  exit 1
fi

# Their XML is parsed by expat.
if ! dpkg-deb -f "$deb" Depends | grep -q 'libexpat1'; then
  echo "the package does not depend on libexpat1: $(dpkg-deb -f "$deb" Depends)" >&2
  exit 1
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

# The validators print hints (for instance on the several main categories the entry asks for)
# and still succeed; errors and warnings fail them.
desktop-file-validate "$root/usr/share/applications/statistika.desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

# The unpacked program, started as the desktop entry starts it: in the folder of the sample
# introductory text. A missing or unreadable uvod.txt would bring up the error box before the
# window, and SIGTERM would then close only the box and leave the window running; so a program
# that keeps its window open until SIGTERM and then ends with 0 within the wait showed none.
data="$root/usr/share/statistika"
if [ ! -r "$data/uvod.txt" ]; then
  echo "the package has no readable usr/share/statistika/uvod.txt" >&2
  exit 1
fi
mkdir -m 700 "$root/runtime"
# A state folder of its own: no recovery copy left in the user's own is offered to this run.
(cd "$data" && LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$root/runtime" \
   XDG_STATE_HOME="$root/state" exec "$root/usr/bin/statistika") \
  2>"$root/stderr" &
pid=$!

status=0
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid" || status=$?
  echo "the unpacked program ended on its own (status $status) instead of showing its window:" >&2
  cat "$root/stderr" >&2
  exit 1
fi
kill -TERM "$pid"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  wait "$pid" || true
  echo "the unpacked program did not end within 10 s of SIGTERM" >&2
  cat "$root/stderr" >&2
  exit 1
fi
wait "$pid" || status=$?
if [ "$status" -ne 0 ] || [ -s "$root/stderr" ]; then
  echo "the unpacked program ended with status $status; it said:" >&2
  cat "$root/stderr" >&2
  exit 1
fi
echo "The unpacked program showed its window and ended normally on SIGTERM."
