#!/usr/bin/env bash
# Installs dependencies, builds the Release configuration and runs Tavik on the bundled example design.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIK_TESTS=OFF
cmake --build build/release
echo "Release build ready in build/release"
