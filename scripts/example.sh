#!/usr/bin/env bash
# Installs dependencies, builds the Release configuration and analyses the bundled example design.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIK_TESTS=OFF
cmake --build build/release --target tavik
# The work library's archive goes to build/example/work.clib; the first run also prepares STD and IEEE in the
# per-user cache.
mkdir -p build/example
build/release/tavik/tavik analyze --workdir build/example examples/counter/counter.vhd
echo "analysed examples/counter into build/example/work.clib"
