#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs the VHDL file driver's fuzzer for a bounded time.
# Usage: bash scripts/fuzz.sh [SECONDS [RUNS]]
# A fixed seed and a bound on the runs make the run repeatable; without a RUNS bound it runs for SECONDS.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
runs="${2:--1}"
bash scripts/install-deps.sh
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_COMPILER=clang -DTAVIK_FUZZ=ON -DTAVIK_SANITIZE=ON -DTAVIK_TESTS=OFF
cmake --build build/fuzz --target parse_file_fuzz archive_read_fuzz analyze_file_fuzz protocol_read_fuzz \
  runner_read_fuzz
corpus=build/fuzz/corpus
rm -rf "$corpus"
mkdir -p "$corpus"
cp examples/*/*.vhd "$corpus"/
cp /usr/lib/ghdl/src/ieee2008/std_logic_1164.vhdl /usr/lib/ghdl/src/ieee2008/numeric_std.vhdl "$corpus"/
build/fuzz/corvane/tools/parse_file_fuzz -seed=1 -runs="$runs" -max_total_time="$seconds" -max_len=65536 \
  -timeout=20 -print_final_stats=1 "$corpus"

# The archive reader, seeded with archives that the archive tests write.
archive_corpus=build/fuzz/archive-corpus
rm -rf "$archive_corpus"
mkdir -p "$archive_corpus"
cp corvane/tools/testdata/archive_seeds/* "$archive_corpus"/
build/fuzz/corvane/tools/archive_read_fuzz -seed=1 -runs="$runs" -max_total_time="$seconds" -max_len=65536 \
  -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 "$archive_corpus"

# The analyzer over the built-in libraries, seeded with the design corpora. An input takes a tenth of a
# second or more, so this one runs a fortieth of the runs.
analyze_corpus=build/fuzz/analyze-corpus
rm -rf "$analyze_corpus" build/fuzz/analyze-cache
mkdir -p "$analyze_corpus"
analyze_runs=-1
if [ "$runs" -ge 0 ]; then analyze_runs=$((runs / 40)); fi
TAVIK_FUZZ_CACHE=build/fuzz/analyze-cache build/fuzz/corvane/tools/analyze_file_fuzz -seed=1 -runs="$analyze_runs" \
  -max_total_time="$seconds" -max_len=16384 -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 "$analyze_corpus" \
  corvane/vhdl/analyzer/testdata/designs corvane/vhdl/analyzer/testdata/corpus

# The hub protocol's envelope and record readers, seeded with protocol messages.
protocol_corpus=build/fuzz/protocol-corpus
rm -rf "$protocol_corpus"
mkdir -p "$protocol_corpus"
cp tavik-protocol/v1/testdata/fuzz_seeds/* "$protocol_corpus"/
build/fuzz/tavik-protocol/protocol_read_fuzz -seed=1 -runs="$runs" -max_total_time="$seconds" -max_len=65536 \
  -timeout=20 -print_final_stats=1 "$protocol_corpus"

# The runner codec's readers and the tile frame header reader on bytes, from an empty corpus.
runner_corpus=build/fuzz/runner-corpus
rm -rf "$runner_corpus"
mkdir -p "$runner_corpus"
build/fuzz/tavik-protocol/runner_read_fuzz -seed=1 -runs="$runs" -max_total_time="$seconds" -max_len=65536 \
  -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 "$runner_corpus"
