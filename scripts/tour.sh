#!/bin/bash
# Takes a shot of every page, in each language and on each shape of screen, and lays them out on sheets to look through.
#
#     scripts/tour.sh FOLDER [TOUR...]      a TOUR is a journey of tests/journeys/by-hand/tour/, such as "house"
#
# LANGUAGES, SIZES and TOOL narrow it or name another build. The sheets need ImageMagick's montage.
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
tours=$root/tests/journeys/by-hand/tour
out=$(realpath -m "${1:?usage: tour.sh FOLDER [TOUR...]}")
shift
(($#)) || set -- $(basename -s .journey "$tours"/*.journey)

status=0
for tour; do
    for language in ${LANGUAGES:-English Spanish}; do
        for size in ${SIZES:-720x1280 1080x2400 1536x2048}; do
            shots=$out/$tour-$language-$size
            mkdir -p "$shots"
            cd "$shots"
            rm -f ./*.png
            "${TOOL:-$root/build/bin/larkhollow-tool}" run "$tours/$tour.journey" --size "$size" \
                --set "device.language=$language" 2>log || { echo "$shots: $(tail -1 log)"; status=1; }
            if command -v montage >/dev/null && compgen -G "*.png" >/dev/null; then
                montage ./*.png -tile 6x -geometry 330x+4+4 "$shots.jpg"
            fi
        done
    done
done
exit $status
