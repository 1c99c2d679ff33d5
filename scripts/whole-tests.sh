#!/usr/bin/env bash
# Runs the test binary of a preset whole in one process, in its own order and shuffled, side by side, so that no test
# leans on what another left behind. The shuffle's seed is printed; SHUFFLE_SEED=N replays that order.
set -euo pipefail
cd "$(dirname "$0")/../tests"
preset=${1:-default}
build=../build
[[ "$preset" == default ]] || build=../build-$preset
seed=${SHUFFLE_SEED:-1229}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

run() {
    local name=$1
    shift
    if timeout 3600 "$build/bin/larkhollow-tests" "$@" >"$build/tests/$name.log" 2>&1; then
        echo "The test binary in one process, $name: $(grep -E '^\[  PASSED  \]' "$build/tests/$name.log")"
    else
        tail -n 60 "$build/tests/$name.log"
        echo "The test binary in one process, $name: FAILED, see $build/tests/$name.log"
        return 1
    fi
}

run whole &
whole=$!
run "shuffled-$seed" --gtest_shuffle --gtest_random_seed="$seed" &
shuffled=$!
status=0
wait "$whole" || status=1
wait "$shuffled" || status=1
exit "$status"
