#!/usr/bin/env bash
# Installs dependencies, builds the sanitizer configuration and runs every test (format check included).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# On CI, -Og and no debug information: the build then takes about a third of the disk of an unoptimised
# one with line tables (a fresh machine may have only a few GB free); the sanitizers' reports still name
# the functions.
debug_flags=()
[ "${CI:-}" = true ] && debug_flags=("-DCMAKE_CXX_FLAGS_DEBUG=-Og -g0" "-DCMAKE_C_FLAGS_DEBUG=-Og -g0")
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVIK_SANITIZE=ON "${debug_flags[@]}"
cmake --build build/asan
ctest --test-dir build/asan --output-on-failure -j "$(nproc)"
