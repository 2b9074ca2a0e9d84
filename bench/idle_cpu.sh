#!/usr/bin/env bash
# The processor time the game uses idling at its main menu in a real X window (Xvfb), over 10 seconds.
# Usage: bench/idle_cpu.sh [GAME]   (default build/game/kvrn; needs Xvfb and xdotool)
set -euo pipefail
game=${1:-build/game/kvrn}
exec xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  game=$1
  SDL_AUDIODRIVER=dummy "$game" > /dev/null 2>&1 &
  pid=$!
  sleep 6   # start-up and the display check
  ticks() { awk "{ print \$14 + \$15 }" "/proc/$pid/stat"; }
  hz=$(getconf CLK_TCK)
  t0=$(ticks); s0=$(date +%s.%N)
  sleep 10
  t1=$(ticks); s1=$(date +%s.%N)
  awk -v t="$((t1 - t0))" -v hz="$hz" -v s0="$s0" -v s1="$s1" \
    "BEGIN { printf \"idle at the main menu: %.2f s of processor time in %.1f s (%.2f %%)\\n\", t / hz, s1 - s0, 100 * t / hz / (s1 - s0) }"
  xdotool key alt+F4
  wait "$pid"
' idle "$game"
