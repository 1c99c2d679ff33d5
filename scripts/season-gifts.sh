#!/bin/bash
# Writes the season's gifts, one for each day from 11 January to Christmas of each year from FIRST to LAST, into the
# house's list of them. The days go round the same 24 gifts from 11 January on, and Christmas has a big one of its own.
#
#     scripts/season-gifts.sh FIRST LAST        e.g. scripts/season-gifts.sh 2026 2045
#
# `larkhollow-tool check` tells when the present or the next year lacks a day: run this again with a later LAST.
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
list=$root/assets/templates/rewards/season/popups.xml
first=${1:?usage: season-gifts.sh FIRST LAST}
last=${2:?usage: season-gifts.sh FIRST LAST}

round=(
    'rewards="coin 50"'
    'rewards="glove 2"'
    'rewards="spin 2"'
    'rewards="firework 2"'
    'rewards="coin 25" giveFreeHealthHr="true"'
    'rewards="tornado 2"'
    'rewards="coin 100"'
    'rewards="crisscross 2"'
    'rewards="extramoves 1, coin 25"'
    'rewards="spin 3"'
    'rewards="kaboom 2"'
    'rewards="glove 1" giveFreeHealthHr="true"'
    'rewards="coin 100"'
    'rewards="magichand 1, coin 25"'
    'rewards="doubletrouble 1, coin 25"'
    'rewards="firework 2, spin 1"'
    'rewards="poweritup 1, coin 50"'
    'rewards="magichammer 1, glove 1"'
    'rewards="tornado 1" giveFreeHealthHr="true"'
    'rewards="coin 150"'
    'rewards="rainbowball 1, spin 1"'
    'rewards="extramoves 2"'
    'rewards="atomicbomb 1, coin 50"'
    'rewards="spin 3" giveFreeHealthHr="true"'
)
christmas='rewards="coin 500" giveFreeHealthDay="true"'

days=$(mktemp)
trap 'rm -f "$days"' EXIT
for ((year = first; year <= last; ++year)); do
    day=0
    while date=$(date -u -d "$year-01-11 +$day days" +%m/%d/%Y) && [[ $date != 12/25/* ]]; do
        echo "      <Day rewardDate=\"$date\" ${round[day % ${#round[@]}]}/>"
        ((++day))
    done
    echo "      <Day rewardDate=\"$date\" $christmas/>"
done >"$days"

# Everything between the list's opening and closing lines is replaced.
awk -v days="$days" '
    /<\/_ChristmasRewards>/ { inside = 0 }
    !inside { print }
    /<_ChristmasRewards>/ { inside = 1; while ((getline line < days) > 0) print line }
' "$list" >"$list.new"
mv "$list.new" "$list"
