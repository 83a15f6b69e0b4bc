#!/usr/bin/env bash
# Installs dependencies, builds the sanitizer configuration and runs every test (format check included).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVIK_SANITIZE=ON
cmake --build build/asan
ctest --test-dir build/asan --output-on-failure -j "$(nproc)"
