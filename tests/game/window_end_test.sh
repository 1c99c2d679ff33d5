#!/usr/bin/env bash
# A game whose display goes, or that is sent SIGTERM or SIGINT, saves what a pause saves and quits at once.
# HOW is display, TERM or INT.
set -euo pipefail
how=$2
source "$(dirname "$0")/real_window.sh"

# The music slider keeps its value in memory, and only a pause or a quit writes it.
eventually 'a click on Settings' click_until OpenSettings 312 552
sleep 1
eventually 'a click on the music slider' click_until MusicSlider 128 285

case $how in
    display) kill -TERM $xserver ;;
    *) kill -"$how" $game ;;
esac

deadline=$((SECONDS + 5))
while kill -0 $game 2>/dev/null; do
    if ((SECONDS > deadline)); then
        echo "The game still runs 5 s after its end ($how):"
        ps -o pid,stat,pcpu,wchan:30,cmd -p $game || true
        cat "$scratch/game.log"
        exit 1
    fi
    sleep 0.1
done
wait $game || { echo "The game ended ($how) with $?:"; cat "$scratch/game.log"; exit 1; }

volume=$(sqlite3 "$scratch/data/store.db" "SELECT value FROM entries WHERE key = 'Music Volume'")
if ! awk -v volume="$volume" 'BEGIN { exit !(volume != "" && volume < 0.25) }'; then
    echo "The music volume on disk is '$volume', not the one the player set ($how):"
    cat "$scratch/game.log"
    exit 1
fi
if grep -i -e 'fault:' -e 'No time from' "$scratch/game.log"; then exit 1; fi
