#!/usr/bin/env bash
# The built game in a real X window: it reaches the main menu, the window's own pixels show the menu
# (not black, not blank, the red version text at the top right), and Exit ends the program cleanly.
# Usage: real_window_test.sh GAME TAKE_SHOTS
set -euo pipefail
game=$1
take_shots=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

status=0
"$take_shots" --game "$game" "$out" << 'STEPS' || status=$?
settle 120
shot menu
click 88 400
wait 3
STEPS

[[ -s "$out/menu.png" ]] || { echo "no screenshot of the window"; exit 1; }
colours=$(pngtopnm "$out/menu.png" | ppmhist -noheader | wc -l)
# ppmhist lines: red green blue value count; the version text is pure red.
red=$(pngtopnm "$out/menu.png" | pamcut -left 660 -top 0 -width 140 -height 20 | ppmhist -noheader |
  awk '$1 == 255 && $2 == 0 && $3 == 0 { print $5 }')
echo "the window shows $colours colours, ${red:-0} red pixels of the version text; the game ended with $status"
((colours > 100)) || { echo "the window is blank or black"; exit 1; }
((${red:-0} > 30)) || { echo "the menu's version text is not where it belongs"; exit 1; }
((status == 0)) || { echo "the game did not end cleanly after Exit"; exit 1; }
