#!/usr/bin/env bash
# Bad input to the two commands gives a clear message and the right exit code.
set -uo pipefail
bin=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# expect CODE WORDS SCRIPT COMMAND...
expect() {
    local code=$1 words=$2 script=$3 output
    shift 3
    output=$(printf "$script" | "$@" 2>&1)
    local actual=$?
    if [[ $actual != "$code" || $output != *"$words"* ]]; then
        printf '%s <<< %s\n  wanted %s and "%s", got %s:\n%s\n' "$*" "$script" "$code" "$words" "$actual" "$output"
        failed=1
    fi
}

game=(env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch" "$bin/larkhollow" --set time.server= --set time.page=)
expect 2 'Usage:' '' "${game[@]}" --fast
expect 2 '720x1280' '' "${game[@]}" --size 0x5
expect 2 'expected KEY=VALUE' '' "${game[@]}" --set debug
expect 1 'display' '' "${game[@]}" --data-dir "$scratch/data"
expect 1 '/dev/null/data' '' "${game[@]}" --data-dir /dev/null/data

tool=$bin/larkhollow-tool
expect 2 'Usage:' '' "$tool"
expect 1 'cannot read' '' "$tool" run "$scratch/missing"
expect 1 '-:2: jump: there is no such command' 'state\njump\n' "$tool" run -
expect 1 'usage: wait SECONDS' 'wait\n' "$tool" run -
expect 1 'quote is not closed' 'type "oh\n' "$tool" run -
expect 1 '-:3: expect scene = Moon: it is "Menu"' 'kill\nrestart +2h\nexpect scene = Moon\nrestart\n' "$tool" run -
expect 1 'scenes/Moon.xml' '#! scene=Moon\n' "$tool" run -
expect 0 '"scene":"Menu"' '#! scene=Moon\nstate\n' "$tool" run - --scene Menu

# The tool's games ask nobody for the time. A headless game would say that it turned a public server away.
log=$(printf 'wait 2\n' | "$tool" run - 2>&1) || { echo "$log"; failed=1; }
if [[ $log == *"No time from"* ]]; then
    printf 'The tool asked for the time:\n%s\n' "$log"
    failed=1
fi
exit $failed
