#!/usr/bin/env bash
# The built game full screen on a desktop larger than its picture, with no window manager (Xvfb alone)
# and, where one is installed, with openbox: the whole picture shows scaled to the screen (the red
# version text at the top right of the scaled picture), a click at a scaled button reaches it (Load
# Game opens its dialog), and SIGTERM under that dialog ends the game within a second with the status
# 128 + 15.
# Usage: real_window_full_screen_test.sh GAME TAKE_SHOTS
set -euo pipefail
game=$1
take_shots=$2
managers=(none)
command -v openbox > /dev/null && managers+=(openbox)

# pure red pixels of the area (left top width height) of a PNG
red_in() { pngtopnm "$1" | pamcut -left "$2" -top "$3" -width "$4" -height "$5" | ppmhist -noheader |
  awk '$1 == 255 && $2 == 0 && $3 == 0 { print $5 }'; }
white_in() { pngtopnm "$1" | pamcut -left "$2" -top "$3" -width "$4" -height "$5" | ppmhist -noheader |
  awk '$1 == 255 && $2 == 255 && $3 == 255 { print $5 }'; }

failed=0
for wm in "${managers[@]}"; do
  out=$(mktemp -d)
  wm_args=()
  [[ $wm != none ]] && wm_args=(--wm "$wm")
  status=0
  # 1280 x 1024: the 800 x 600 picture scaled 1.6 times, 1280 x 960 from y 32.
  "$take_shots" --screen 1280x1024 --game "$game" "${wm_args[@]}" "$out" > "$out/log" 2>&1 << 'STEPS' || status=$?
wait 5
settle 120
shot menu
click 141 213
settle 20
shot load
signal TERM
STEPS
  red=$(red_in "$out/menu.png" 1040 32 240 40)
  white=$(white_in "$out/load.png" 340 330 580 250)
  echo "window manager $wm: ${red:-0} red pixels of the version text, ${white:-0} white pixels of the load" \
    "dialog's list; the game ended with $status"
  if ((${red:-0} <= 30)); then echo "  the picture is not scaled to the whole screen"; failed=1; fi
  if ((${white:-0} <= 50000)); then echo "  Load Game did not open its dialog"; failed=1; fi
  if ((status != 143)); then echo "  the game did not end by SIGTERM"; failed=1; fi
  if grep -q "did not end within a second" "$out/log"; then echo "  it took more than a second"; failed=1; fi
  ((failed == 0)) || cat "$out/log"
  rm -rf "$out"
done
exit "$failed"
