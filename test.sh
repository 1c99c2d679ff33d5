#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-default}

scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
# The test binary whole in one process as well. Under the sanitizers that takes some five minutes more, so there only
# with WHOLE_TESTS=1.
if [[ "$preset" != sanitize || -n "${WHOLE_TESTS:-}" ]]; then scripts/whole-tests.sh "$preset"; fi
ctest --preset "$preset" --parallel "$(nproc)" "$@"
