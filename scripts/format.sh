#!/usr/bin/env bash
# Formats every C++ file of the tree in place.
set -euo pipefail
cd "$(dirname "$0")/.."
find corvane $(ls -d tavik-* 2>/dev/null) \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format -i
