#!/usr/bin/env bash
# Builds the cache of the built-in libraries (STD, IEEE with its Synopsys packages) that the design tests
# start from, by analysing a unit that uses IEEE.
# Usage: designs_cache.sh TAVIK CACHE_DIR
set -euo pipefail
tavik="$(realpath "$1")"
cache="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
rm -rf "$cache"
mkdir -p "$scratch/home"
cd "$scratch"
printf 'library ieee;\nuse ieee.std_logic_1164.all;\nentity warm is\nend entity;\n' > warm.vhd
XDG_CACHE_HOME="$cache" HOME="$scratch/home" TAVIK_HOME="$scratch/store" "$tavik" analyze warm.vhd
test -d "$cache/corvane"
