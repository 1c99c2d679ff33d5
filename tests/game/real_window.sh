# Sourced by the tests that play in a real window: gives each its own X server, data and log, and leaves nothing
# running behind it, whatever the test does. It sets bin, scratch, xserver, game and window.
bin=$1
scratch=$(mktemp -d)

leave() {
    local tries
    [[ -z $(jobs -pr) ]] || kill $(jobs -pr) 2>/dev/null
    for ((tries = 0; tries < 20; ++tries)); do
        [[ -n $(jobs -pr) ]] || break
        sleep 0.1
    done
    # A game that hangs answers no other signal.
    [[ -z $(jobs -pr) ]] || kill -KILL $(jobs -pr) 2>/dev/null
    wait
    rm -rf "$scratch"
}
trap leave EXIT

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

# click_until LINE X Y: clicks there until the log tells of a click on that object.
click_until() {
    grep -q "Clicked .*/$1\$" "$scratch/game.log" && return
    xdotool mousemove --window "$window" "$2" "$3" click 1
    return 1
}

# The server picks a display number that is free, so that tests can run side by side.
# Without -noreset it restarts whenever xdotool leaves, and turns away a game that connects just then.
Xvfb -displayfd 3 -screen 0 360x640x24 -noreset -nolisten tcp 3>"$scratch/display" 2>"$scratch/server.log" &
xserver=$!
eventually 'the X server' test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# Nothing leaves the machine: the game's own sandbox stands in for every service, and the clock is trusted.
"$bin/larkhollow" --data-dir "$scratch/data" --size 360x640 --set credentials=memory --set log.clicks=true \
    --set time.server= --set time.page= 2>"$scratch/game.log" &
game=$!
eventually 'the window' xdotool search --onlyvisible --name Larkhollow
window=$(xdotool search --onlyvisible --name Larkhollow | head -1)
