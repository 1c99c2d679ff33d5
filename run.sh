#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/setup.sh"
(cd "$root" && cmake --preset default >/dev/null && cmake --build --preset default --target larkhollow)
exec "$root/build/bin/larkhollow" "$@"
