#!/usr/bin/env bash
# Installs dependencies, builds the sanitizer configuration and runs every test (format check included).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# On CI, line tables only and -Og: the sanitizers' reports keep their files and lines, and the build
# needs about a third of the disk that an unoptimised build with full debug information takes (a fresh
# machine may have only a few GB free).
debug_flags=()
[ "${CI:-}" = true ] && debug_flags=("-DCMAKE_CXX_FLAGS_DEBUG=-Og -g1" "-DCMAKE_C_FLAGS_DEBUG=-Og -g1")
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVIK_SANITIZE=ON "${debug_flags[@]}"
cmake --build build/asan
ctest --test-dir build/asan --output-on-failure -j "$(nproc)"
