#!/usr/bin/env bash
# The built game in a real X window with a start-up picture missing: a box naming the file shows (the
# window is not black), stderr names it too, and the program ends with a non-zero status once the box
# is answered.
# Usage: real_window_broken_test.sh GAME TAKE_SHOTS
set -euo pipefail
game=$1
take_shots=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game's data folder is the folder of its program: a copy of both, with one picture taken away.
cp -r "$(dirname "$game")" "$work/game"
rm "$work/game/QLR/IL/MR_ZAS.BMP"

status=0
"$take_shots" --game "$work/game/$(basename "$game")" "$work/shots" 2> "$work/stderr" << 'STEPS' || status=$?
settle 120 3
shot box
key Return
wait 3
STEPS

cat "$work/stderr"
colours=$(pngtopnm "$work/shots/box.png" | ppmhist -noheader | wc -l)
echo "the window shows $colours colours; the game ended with $status"
((colours >= 3)) || { echo "the window is black: no box"; exit 1; }
grep -q "MR_ZAS.BMP" "$work/stderr" || { echo "stderr does not name the missing picture"; exit 1; }
((status != 0)) || { echo "the game ended as if nothing were wrong"; exit 1; }
