#!/usr/bin/env bash
# Installs dependencies, builds the Release configuration, analyses the bundled example designs and runs a
# test bench to its end with `tavik-runner run`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIK_TESTS=OFF
cmake --build build/release --target tavik tavik-runner
# The work library's archive goes to build/example/work.clib; the first run also prepares STD and IEEE in the
# per-user cache.
mkdir -p build/example
build/release/tavik/tavik analyze --workdir build/example examples/counter/counter.vhd examples/hello/hello_tb.vhd
echo "analysed examples/counter and examples/hello into build/example/work.clib"
build/release/tavik-runner/tavik-runner run '{"format":2,"workdir":"build/example","top":"hello_tb","websocket":"disable"}'
echo "hello_tb ran to its end with status $?"
build/release/tavik-runner/tavik-runner run '{"format":2,"workdir":"build/example","top":"counter_tb","websocket":"disable"}'
echo "counter_tb ran to its end with status $?"
