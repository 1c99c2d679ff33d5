#!/usr/bin/env bash
# Presses the title screen's play button in a real window, and quits.
set -euo pipefail
bin=$1
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

# eventually WHAT COMMAND...
eventually() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@" >/dev/null 2>&1; do
        if ((SECONDS > deadline)); then
            echo "Gave up waiting for $what"
            cat "$scratch"/*.log
            exit 1
        fi
        sleep 0.1
    done
}

# Without -noreset it restarts whenever xdotool leaves, and turns away a game that connects just then.
Xvfb -displayfd 3 -screen 0 360x640x24 -noreset -nolisten tcp 3>"$scratch/display" 2>"$scratch/server.log" &
started+=($!)
eventually 'the X server' test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# A player's game asks public servers for the time; this one must not leave the machine.
"$bin/larkhollow" --data-dir "$scratch/data" --size 360x640 --set credentials=memory --set log.clicks=true \
    --set time.server= --set time.page= 2>"$scratch/game.log" &
game=$!
started+=($game)
eventually 'the window' xdotool search --onlyvisible --name Larkhollow
window=$(xdotool search --onlyvisible --name Larkhollow | head -1)

# The button comes in with an animation, so the first clicks may miss it.
click_play() {
    grep -q 'Clicked .*/Play$' "$scratch/game.log" && return
    xdotool mousemove --window "$window" 180 553 click 1
    return 1
}
eventually 'a click on Play' click_play

# SDL turns this signal into the event that closing the window gives.
kill -TERM $game
wait $game || { cat "$scratch/game.log"; exit 1; }
if grep -i -e 'fault:' -e 'No time from' "$scratch/game.log"; then exit 1; fi
