#!/usr/bin/env bash
# Installs dependencies, builds the sanitizer configuration and runs every test (format check included).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# On CI, line tables only: the sanitizers' reports keep their files and lines, and the build needs a
# fraction of the disk that full debug information takes.
debug_flags=()
[ "${CI:-}" = true ] && debug_flags=(-DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1)
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVIK_SANITIZE=ON "${debug_flags[@]}"
cmake --build build/asan
ctest --test-dir build/asan --output-on-failure -j "$(nproc)"
