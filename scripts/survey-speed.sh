#!/usr/bin/env bash
# Times every design of the corpus through Tavik (`tavik analyze` + `tavik-runner run`, default options)
# and through GHDL (`ghdl -a --std=08` + `ghdl --elab-run --std=08 tb`), CPU time (user + system) of each
# flow, and ranks the designs by the difference and by the ratio, to find the ones where Tavik is slow.
# Usage: survey-speed.sh [-j JOBS] [-o TABLE] [-n TOP] TAVIK_RUNNER TAVIK CORPUS_DIR [NAME...]
#   -j JOBS  designs timed at once (default 8)
#   -o TABLE where the raw table goes (default survey.tsv in the current directory); columns: name,
#            Tavik CPU seconds, GHDL CPU seconds, Tavik exit status, GHDL exit status
#   -n TOP   rows of each ranking printed (default 20)
#   NAME...  only these designs (default: all)
# Designs GHDL cannot analyse are left out, and the rankings leave out those whose exit status differs
# between the two (GHDL crashed, or one of them refused the design). Run options other than generics are
# not passed to GHDL. Each flow runs under `timeout 20`. Nothing here is a test: figures vary with the
# load of the machine.
set -uo pipefail
jobs=8
table=survey.tsv
top=20
while getopts 'j:o:n:h' flag; do
  case "$flag" in
    j) jobs="$OPTARG" ;;
    o) table="$OPTARG" ;;
    n) top="$OPTARG" ;;
    *) sed -n '2,15s/^# \{0,1\}//p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 3 ] || { sed -n '2,15s/^# \{0,1\}//p' "$0"; exit 2; }
runner="$(realpath "$1")"
tavik="$(realpath "$2")"
corpus="$(realpath "$3")"
shift 3
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_CACHE_HOME="$scratch/cache" HOME="$scratch/home" TAVIK_HOME="$scratch/store"
export TAVIK_SIMULATOR_DIR="$scratch/sims"
mkdir -p "$HOME" "$TAVIK_SIMULATOR_DIR"
chmod 700 "$TAVIK_SIMULATOR_DIR"
# The built-in libraries are built once, before the timing, as a user's installation has them.
bash "$(dirname "$0")/../tavik-runner/elaboration/tests/designs_cache.sh" "$tavik" "$XDG_CACHE_HOME" > /dev/null
export runner tavik corpus scratch

# CPU seconds (user + system) of one command, appended to the file $cpu; the command's status is returned.
timed() {
  local TIMEFORMAT='%3U %3S'
  { time timeout 20 "$@" > /dev/null 2>&1; } 2>> "$cpu"
}

# Times one design and prints its row of the table.
survey_one() {
  local name="$1" dir="$scratch/$1" part steps step args ours=0 theirs=0 options generics=() cpu
  mkdir -p "$dir/tavik" "$dir/ghdl"
  for side in tavik ghdl; do
    cp "$corpus/$name.vhd" "$dir/$side/tb.vhd"
    for part in "$corpus/$name".*.vhdl; do
      [ -f "$part" ] && cp "$part" "$dir/$side/${part#"$corpus/$name".}"
    done
  done
  steps=("")
  [ -f "$corpus/$name.analyze" ] && mapfile -t steps < "$corpus/$name.analyze"
  options=""
  [ -f "$corpus/$name.options" ] && options="$(cat "$corpus/$name.options")"
  # GHDL: `--work LIB` becomes `--work=LIB`, `--relaxed` becomes `-frelaxed`, `--std 08` is implied.
  cd "$dir/ghdl" || return
  cpu="$dir/ghdl.cpu"
  for ((step = 0; step < ${#steps[@]}; step++)); do
    read -ra args <<< "${steps[step]}"
    local gargs=()
    for ((i = 0; i < ${#args[@]}; i++)); do
      case "${args[i]}" in
        --work) gargs+=("--work=${args[i + 1]}"); i=$((i + 1)) ;;
        --relaxed) gargs+=(-frelaxed) ;;
        --std) i=$((i + 1)) ;;
        *) gargs+=("${args[i]}") ;;
      esac
    done
    [ "$step" -eq $((${#steps[@]} - 1)) ] && gargs+=(tb.vhd)
    timed ghdl -a --std=08 "${gargs[@]}" || return 0
  done
  if [[ "$options" =~ \"generics\":\[([^]]*)\] ]]; then
    local list="${BASH_REMATCH[1]}" g
    while [[ "$list" =~ \"([^\"]*)\" ]]; do
      generics+=("-g${BASH_REMATCH[1]}")
      list="${list#*\""${BASH_REMATCH[1]}"\"}"
    done
  fi
  timed ghdl --elab-run --std=08 tb "${generics[@]}"
  local ghdl_status=$?
  cd "$dir/tavik" || return
  cpu="$dir/tavik.cpu"
  for ((step = 0; step < ${#steps[@]}; step++)); do
    read -ra args <<< "${steps[step]}"
    [ "$step" -eq $((${#steps[@]} - 1)) ] && args+=(tb.vhd)
    timed "$tavik" analyze "${args[@]}"
  done
  timed "$runner" run "{\"format\":2,\"top\":\"tb\",\"websocket\":\"disable\"$options}"
  local our_status=$?
  ours="$(awk '{ s += $1 + $2 } END { printf "%.3f", s }' "$dir/tavik.cpu")"
  theirs="$(awk '{ s += $1 + $2 } END { printf "%.3f", s }' "$dir/ghdl.cpu")"
  printf '%s\t%s\t%s\t%s\t%s\n' "$name" "$ours" "$theirs" "$our_status" "$ghdl_status"
  rm -rf "$dir"
}
export -f survey_one timed

if [ $# -gt 0 ]; then
  printf '%s\n' "$@"
else
  for source in "$corpus"/*.vhd; do basename "$source" .vhd; done
fi | xargs -P "$jobs" -I{} bash -c 'survey_one "$1"' _ {} > "$table"

echo "== by Tavik CPU minus GHDL CPU (seconds): name ours ghdl diff"
awk -F"\t" '$4 == $5 { printf "%s\t%s\t%s\t%.3f\n", $1, $2, $3, $2 - $3 }' "$table" | sort -t$'\t' -k4,4gr |
  head -n "$top" | column -t
echo "== by ratio where either takes more than 0.2 s: name ours ghdl ratio"
awk -F'\t' '$4 == $5 && ($2 > 0.2 || $3 > 0.2) { printf "%s\t%s\t%s\t%.2f\n", $1, $2, $3, $2 / ($3 > 0.001 ? $3 : 0.001) }' \
  "$table" | sort -t$'\t' -k4,4gr | head -n "$top" | column -t
awk -F'\t' '$4 == $5 { o += $2; g += $3; n++ } END { printf "== %d designs: Tavik %.1f s, GHDL %.1f s in all\n", n, o, g }' \
  "$table"
