#!/usr/bin/env bash
# usage: scripts/soak.sh FIRST_SEED LAST_SEED [TOOL]
# Plays half an hour of `soak` a seed, in three lives, and prints a line for each. The seed also decides who plays.
# A failure leaves soak-SEED.journey and its log in the current folder.
set -uo pipefail
tool=${3:-$(dirname "$0")/../build/bin/larkhollow-tool}
sizes=(180x320 180x400 240x320) # the shapes of real screens; at full size, snapshots take half of the time

journey() {
    local seed=$1 level=$((2 + $1 * 7 % 298))
    echo "#! seed=$seed size=${sizes[seed % 3]} date=2027-$((1 + seed % 12))-$((1 + seed % 28))"
    ((seed % 5 == 0)) && echo '#! device.language=Spanish'
    case $((seed % 4)) in
        0) ;;                                                                     # a new player
        1) echo "campaign $((3 + seed % 23))" ;;                                  # one who has played
        *) printf '%s\n' "set level $level" "set stars $((level + 1))" restart ;; # one with stars to spend
    esac
    # Most of the latter spend them first.
    ((seed % 4 >= 2 && seed % 5 != 1)) && printf '%s\n' "campaign $((level - 1))" restart
    ((seed % 8 == 2 || seed % 4 == 3)) && echo '#! story=seen'
    # A headless game forgets its sign-in when it ends.
    ((seed % 4 == 3)) && printf '%s\n' 'tap SignIn' 'tap AccountName' 'type Ada' 'tap Continue' 'until SignOut' 'tap Play'
    printf '%s\n' 'soak 900' 'kill +10m' 'soak 450' 'restart +1d' 'soak 450'
}

status=0
for seed in $(seq "$1" "$2"); do
    journey "$seed" >"soak-$seed.journey"
    if "$tool" run "soak-$seed.journey" >"soak-$seed.log" 2>&1; then
        echo "$seed: $(grep 'pages seen' "soak-$seed.log" | tail -1)"
        rm "soak-$seed".{journey,log}
    else
        echo "$seed FAILED: $(tail -1 "soak-$seed.log")"
        status=1
    fi
done
exit $status
