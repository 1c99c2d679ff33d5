#!/bin/bash
# Separate game processes against one sandbox: a game follows its account, conflicts are settled each way, and a
# life travels between friends. No failed call loses progress, and no token is left in a log or a file.
set -euo pipefail
bin=$1
work=$(mktemp -d)
"$bin/larkhollow-sandbox" --port 0 --data-dir "$work/sandbox" >"$work/sandbox.log" 2>&1 &
trap 'kill $!; wait; rm -rf "$work"' EXIT
for _ in $(seq 200); do
    address=$(grep -o -m1 'http://[0-9.:]*' "$work/sandbox.log") && break
    sleep 0.1
done

# Plays the script on standard input on the device of that name.
on() {
    # Out of the season, whose news would stand in the way of the first taps in a house.
    { echo '#! story=seen date=2027-12-28T12:00'; cat; } | "$bin/larkhollow-tool" run - --data-dir "$work/$1" --set "device.id=$1" \
        --set "sandbox.address=$address" 2>>"$work/$1.log" || { tail -5 "$work/$1.log"; exit 1; }
}
sign_in() {
    printf '%s\n' 'tap SignIn' 'until text Sandbox' 'tap AccountName' "type $1" 'tap Continue'
}
enter_house=$'tap Play\nuntil scene = HouseOne'
expect_sofa() {
    printf '%s\n' 'wait 2' 'follow' 'expect designs.LivingSofa = '"$1"
}

on a <<END
$(sign_in Ada)
until SignOut
$enter_house
tap Hud/Play
tap LevelSelectedPopup/Play
autoplay
until YouWin
tap YouWin/Home
until scene = HouseOne
tap TasksButton
tap Task0/DoIt
tap Design3
tap Accept
wait 2
expect stars = 2
END

# A new device takes the cloud's game without a question.
on b <<END
tap SignIn
tap AccountRow
until SignOut
expect level = 2
expect stars = 2
$enter_house
$(expect_sofa 3)
END

# The first device plays on signed out, and its copy is kept.
on a <<END
set level 7
set stars 9
$(sign_in Ada)
until text "Level 7"
expect text "Level 2"
tap Answer1
until SignOut
expect level = 7
END

# The second has another sofa meanwhile. In the house it first thinks better of it, and then takes the cloud's.
on b <<END
$enter_house
follow
tap LivingSofa
tap Design1
tap Accept
tap FriendsButton
$(sign_in Ada)
tap Answer0
until text "will be replaced"
tap Answer1
expect level = 2
$(sign_in Ada)
tap Answer0
until text "will be replaced"
tap Answer0
until page = House
until PlayerCard
expect level = 7
expect stars = 9
$(expect_sofa 3)
END

# A friend, whose name is no markup and tells nothing about a request, gives a life and asks for one.
on c <<END
$(sign_in "<b>Your")
until SignOut
$enter_house
tap FriendsButton
until text FriendRow "# 7 -"
expect text "Friends 1"
tap SendLife
wait 1
tap AskLife
wait 1
END

on b <<END
set level 8
set key Brisolt.Common.Lives 2
kill
$enter_house
tap FriendsButton
$(sign_in Ada)
tap Answer1
until text Warning!
tap Answer0
until text FriendsBadge 2
expect level = 8
until text "<b>Your"
tap GiftRow/Answer
expect items.life = 3
tap RequestRow/Answer
until hidden RequestRow
expect hidden GiftRow
END

on c <<END
set key Brisolt.Common.Lives 0
kill
$(sign_in "<b>Your")
until SignOut
$enter_house
tap FriendsButton
tap GiftRow/Answer
expect items.life = 1
END

control() {
    exec 3<>"/dev/tcp/127.0.0.1/${address##*:}"
    printf '%s /control/faults HTTP/1.0\r\nContent-Length: %d\r\n\r\n%s' "$1" "${#2}" "$2" >&3
    grep -q ' 200 ' <&3
    exec 3>&-
}
# Plays the script on standard input on device d, once for each way in which each of these calls can go wrong.
with_faults() {
    local script
    script=$(cat)
    for path; do
        for mode in fail stall garble; do
            echo "$path: $mode"
            control POST "{\"path\": \"$path\", \"mode\": \"$mode\", \"count\": -1}"
            on d <<<"$script"
            control DELETE ''
        done
    done
}

# Until the cloud's copy is read, the device's is neither replaced nor uploaded, and the house can be played.
on d <<<$'set level 4\nset stars 6'
with_faults /social/login /social/graph/me /backend/authenticate /backend/events/LoadUser <<END
$enter_house
tap FriendsButton
$(sign_in Ada)
until tappable Friends/SignIn within 10
tap Friends/Close
tap Hud/Play
until LevelSelectedPopup
expect level = 4
expect stars = 6
END
on e <<END
$(sign_in Ada)
until SignOut
expect level = 8
expect stars = 9
$enter_house
$(expect_sofa 3)
END

# Later faults leave the player signed in. Signing out keeps what the cloud has not confirmed.
with_faults /social/accounts /backend/events/GetFriends /social/graph/1 <<END
$(sign_in Dot)
until SignOut within 2
expect level = 4
END
# The player is signed in once the upload has an answer, which a stalled one gets from the time limit.
with_faults /backend/events/SaveUser <<END
$(sign_in Dot)
until SignOut within 10
set stars 11
tap SignOut
until SignIn
expect level = 4
expect stars = 11
set stars 6
END

# A token is forty hexadecimal digits.
if grep -raE '(^|[^0-9a-f])[0-9a-f]{40}([^0-9a-f]|$)' -l "$work"/[a-e] "$work"/*.log; then
    echo "These files hold a token"
    exit 1
fi
