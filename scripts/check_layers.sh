#!/usr/bin/env bash
# The folders depend one way: core <- charts <- files, print, process <- ui <- main.cpp. Fails,
# naming the line, where a file includes a header of a folder above its own or beside it. The
# tests and benchmarks of a folder are held to its rule, but may set up the process as the
# program does (process/: Qt's Czech texts, the regional settings).
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [core]="core"
  [charts]="core charts"
  [files]="core files"
  [print]="core charts print"
  [process]="core process"
  [ui]="core charts files print process ui"
)

status=0
for folder in "${!allowed[@]}"; do
  for dir in "$folder" "tests/$folder" "bench/$folder"; do
    [ -d "$dir" ] || continue
    permitted=${allowed[$folder]}
    [ "$dir" = "$folder" ] || permitted+=" process"
    while IFS= read -r hit; do
      included=${hit#*#include \"}
      top=${included%%/*}
      [ "$top" != "$included" ] || continue  # a header beside the file, in the same folder
      [ -d "$top" ] || continue               # not one of the program's folders
      case " $permitted " in
        *" $top "*) ;;
        *)
          echo "upward include: $hit (${dir}/ may include $permitted)" >&2
          status=1
          ;;
      esac
    done < <(grep -rnH '^#include "' "$dir" --include='*.h' --include='*.cpp' || true)
  done
done
exit $status
