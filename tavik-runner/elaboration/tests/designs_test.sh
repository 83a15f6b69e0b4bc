#!/usr/bin/env bash
# Runs each design of the corpus through `tavik analyze` and `tavik-runner run` and compares standard
# output, standard error and exit status with the expected ones; then runs it again with each optional
# design pass off, with the IEEE built-ins off, with `verify-each`, at every `opt-level` and with native
# code (`jit` on at thresholds 1 and 1000, and eager), which must change nothing. With
# TAVIK_DESIGN_VARIANTS=sample (the sanitizer build, where a run is ten times slower) each design runs with
# `jit` off and eager and two more variants picked by its name, so that the corpus still covers every variant.
# Usage: designs_test.sh TAVIK_RUNNER TAVIK CORPUS_DIR [NAME [CACHE]]   (NAME: only that design; CACHE: a
# cache of the built-in libraries made by designs_cache.sh, copied in rather than built again)
# A design NAME has NAME.vhd (top `tb`), NAME.err (expected standard error), NAME.status (expected exit
# status), optionally NAME.out (expected standard output, empty when absent), NAME.options (run options
# added to every variant, such as `,"generics":["N=5"]`) and NAME.analyze (options of `tavik analyze`,
# such as `--relaxed`). Locations in the sources of the built-in libraries read `<built-in>/LIBRARY/FILE`.
# A design over several libraries has a NAME.analyze of several lines, one `tavik analyze` call each: all
# but the last give their own arguments, such as `--work lib_a a.vhdl`, and the last the options of the
# analysis of tb.vhd (such as `--std 08`); each NAME.FILE.vhdl of the corpus is there as FILE.vhdl (a library
# that several designs use lies once in a folder of the corpus, such as vlib/, and their NAME.FILE.vhdl link to it).
set -uo pipefail
runner="$(realpath "$1")"
tavik="$(realpath "$2")"
corpus="$(realpath "$3")"
only="${4:-}"
prebuilt_cache="${5:-}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_CACHE_HOME="$scratch/cache" HOME="$scratch/home" TAVIK_HOME="$scratch/store"
[ -n "$prebuilt_cache" ] && cp -a "$prebuilt_cache" "$XDG_CACHE_HOME"
export TAVIK_SIMULATOR_DIR="$scratch/sims"
mkdir -p "$HOME" "$TAVIK_SIMULATOR_DIR"
chmod 700 "$TAVIK_SIMULATOR_DIR"
unset NO_COLOR TAVIK_RUNNER_LOG_LEVEL TAVIK_DUMP_CODE TAVIK_DUMP_VALUES TAVIK_PRINT_AFTER TAVIK_JIT_PERF_MAP

base='"format":2,"top":"tb","websocket":"disable"'
variants=(
  ',"jit":"off"'
  ',"jit":"off","ieee-builtins":"disable"'
  ',"jit":"off","opt.collapse-signals":"off"'
  ',"jit":"off","opt.direct-nets":"off"'
  ',"jit":"off","opt.wake-guards":"off"'
  ',"jit":"off","opt.specialize-processes":"off"'
  ',"jit":"off","verify-each":true'
  ',"jit":"off","opt-level":"off"'
  ',"jit":"off","opt-level":"on"'
  ',"jit":"off","opt-level":"full"'
  ',"jit":"on"'
  ',"jit":"on","jit-threshold":1'
  ',"jit":"eager"'
  ',"jit":"eager","ieee-builtins":"disable"'
)

# The variants one design runs: all of them, or the sample described above.
design_variants() {
  if [ "${TAVIK_DESIGN_VARIANTS:-all}" != sample ]; then
    printf '%s\n' "${variants[@]}"
    return
  fi
  local others=("${variants[@]:1:11}" "${variants[13]}")
  local hash
  hash="$(printf '%s' "$1" | cksum | cut -d' ' -f1)"
  local first=$((hash % 12))
  local second=$(((first + 1 + hash / 12 % 11) % 12))
  printf '%s\n' "${variants[0]}" "${variants[12]}" "${others[first]}" "${others[second]}"
}

passed=0
failed=0
sources=("$corpus"/*.vhd)
[ -n "$only" ] && sources=("$corpus/$only.vhd")
for source in "${sources[@]}"; do
  name="$(basename "$source" .vhd)"
  dir="$scratch/$name"
  mkdir -p "$dir"
  cp "$source" "$dir/tb.vhd"
  cd "$dir" || exit 1
  for part in "$corpus/$name".*.vhdl; do
    [ -f "$part" ] && cp "$part" "$dir/${part#"$corpus/$name".}"
  done
  steps=("")
  [ -f "$corpus/$name.analyze" ] && mapfile -t steps < "$corpus/$name.analyze"
  analyzed=true
  for ((step = 0; step < ${#steps[@]}; step++)); do
    read -ra analyze_args <<< "${steps[step]}"
    [ "$step" -eq $((${#steps[@]} - 1)) ] && analyze_args+=(tb.vhd)
    if ! "$tavik" analyze "${analyze_args[@]}" > analyze.txt 2>&1; then
      analyzed=false
      break
    fi
  done
  if ! $analyzed; then
    echo "FAILED: $name: analysis"
    cat analyze.txt
    failed=$((failed + 1))
    continue
  fi
  expected_out=""
  [ -f "$corpus/$name.out" ] && expected_out="$(cat "$corpus/$name.out")"
  options=""
  [ -f "$corpus/$name.options" ] && options="$(cat "$corpus/$name.options")"
  mapfile -t selected < <(design_variants "$name")
  for variant in "${selected[@]}"; do
    "$runner" run "{$base$options$variant}" > out.txt 2> raw.txt
    status=$?
    # Locations in the built-in libraries name their sources in the cache.
    sed "s|$XDG_CACHE_HOME/corvane/[^/]*/|<built-in>/|g" raw.txt > err.txt
    what="$name with {$base$options$variant}"
    expected="$corpus/$name"
    if [ "$status" != "$(cat "$expected.status")" ]; then
      echo "FAILED: $what: exit status $status, expected $(cat "$expected.status")"
      failed=$((failed + 1))
    elif ! diff -u "$expected.err" err.txt; then
      echo "FAILED: $what: standard error"
      failed=$((failed + 1))
    elif [ "$(cat out.txt)" != "$expected_out" ]; then
      echo "FAILED: $what: standard output"
      diff -u <(printf '%s' "$expected_out") out.txt
      failed=$((failed + 1))
    else
      passed=$((passed + 1))
    fi
  done
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
