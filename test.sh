#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-default}

scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
scripts/whole-tests.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
