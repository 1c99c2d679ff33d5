#!/usr/bin/env bash
# Presses the title screen's play button in a real window, and quits.
set -euo pipefail
source "$(dirname "$0")/real_window.sh"

# The button comes in with an animation, so the first clicks may miss it.
eventually 'a click on Play' click_until Play 180 553

kill -TERM $game
wait $game || { cat "$scratch/game.log"; exit 1; }
if grep -i -e 'fault:' -e 'No time from' "$scratch/game.log"; then exit 1; fi
