#!/usr/bin/env bash
# Fails when a rules file includes a header of the screen half of the platform, of the user
# interface or of a screen. The rules may use only the platform's base part (clock, paths, files).
# Fails too when a screen of one area (src/screens/<area>/) includes a screen header of another area:
# an area uses the top of src/screens (forms, navigator, game hooks, the coded message) and its own
# folder, and reaches another area's screens through the navigator.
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
for dir in "$src"/screens/*/; do
  area=$(basename "$dir")
  # The trade screen's developer tools are members of the trade screen itself.
  if hits=$(grep -rnE '#include *"screens/[a-z_]+/' "$dir" | grep -vE "\"screens/$area/" |
            grep -vE '^[^:]*/developer/trade_developer\.cpp:[0-9]+:#include "screens/trade/trade\.h"'); then
    echo "screens/$area includes another area's screen header:"
    echo "$hits"
    status=1
  fi
done
exit $status
