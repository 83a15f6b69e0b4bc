#!/usr/bin/env bash
# Installs dependencies, builds the Release configuration and runs Tavik on the bundled example design.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIK_TESTS=OFF
cmake --build build/release
# Until `tavik analyze` exists, the main job is parsing: every design unit of the example, with diagnostics.
build/release/corvane/tools/corvane-parse examples/counter/counter.vhd
