#!/usr/bin/env bash
# usage: scripts/fuzz.sh SECONDS [TARGET...]
# Builds larkhollow-fuzz and runs each target, or those named, for that long. Corpora, logs and findings are kept in
# build/fuzz/.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fuzz=$root/build/bin/larkhollow-fuzz
seconds=$1
shift
cmake --build "$root/build" --target larkhollow-fuzz >/dev/null || exit 1
cd "$root/tests"

status=0
for target in ${@:-$("$fuzz")}; do
    out=$root/build/fuzz/$target
    mkdir -p "$out"
    if FUZZ_TARGET=$target "$fuzz" "$out" -max_total_time="$seconds" -timeout=20 -dict=fuzz/words.dict \
        -artifact_prefix="$out-" 2>"$out.log"; then
        echo "$target: $(grep '^Done' "$out.log")"
    else
        echo "$target FAILED: see $out.log"
        status=1
    fi
done
exit $status
