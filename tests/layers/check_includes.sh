#!/usr/bin/env bash
# Fails when a rules file includes a header of the screen half of the platform, of the user
# interface or of a screen. The rules may use only the platform's base part (clock, paths, files).
set -euo pipefail
src="$1/src"
status=0
for folder in model trade combat game_files mission_flow; do
  if hits=$(grep -rnE '#include *[<"](platform|ui|screens)/' "$src/$folder"); then
    echo "$folder includes a screen-side header:"
    echo "$hits"
    status=1
  fi
  if hits=$(grep -rnE '#include *<(SDL|jpeglib|fontconfig)' "$src/$folder"); then
    echo "$folder includes a drawing library:"
    echo "$hits"
    status=1
  fi
done
exit $status
