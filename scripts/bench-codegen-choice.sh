#!/usr/bin/env bash
# LLVM 19 as the native code generator against asmjit on the functions of jit_bench's lines: builds
# tavik-runner/tools/codegen_choice_llvm.cpp (needs llvm-19-dev; not part of the build), runs it, then
# jit_bench's loop, call, ieee and compile lines from the Release build dir (BUILD, build/release).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$root/build/release}"
out="$build/codegen_choice_llvm"
g++ -O2 -std=c++20 $(llvm-config-19 --cxxflags) -fexceptions \
  "$root/tavik-runner/tools/codegen_choice_llvm.cpp" -o "$out" \
  $(llvm-config-19 --ldflags --libs core orcjit native passes object)
echo "== LLVM 19 (no runtime helpers, only the checks shown)"
"$out"
echo "== asmjit (jit_bench)"
TAVIK_BENCH_ONLY=loop,call,ieee,compile "$build/tavik-runner/jit_bench"
