#!/usr/bin/env bash
# Formats the C++ sources; with --check, only lists what is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ "${1:-}" != --check ]] || mode=(--dry-run --Werror)
find src sandbox tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 64 -P "$(nproc)" clang-format-19 "${mode[@]}"
