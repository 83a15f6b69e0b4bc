#!/usr/bin/env bash
# Projects of several files and libraries, analysed with `tavik analyze` file by file or in one call the way
# users' scripts do, then run with `tavik-runner run`: the reports of the benches, the errors of a wrong
# order, and what a file analysed again does to the units that depend on it.
# Usage: projects_test.sh TAVIK_RUNNER TAVIK
# The reports quote names in backticks, which the patterns match literally.
# shellcheck disable=SC2016
set -uo pipefail
runner="$(realpath "$1")"
tavik="$(realpath "$2")"
projects="$(realpath "$(dirname "${BASH_SOURCE[0]}")/projects")"
failures=0
passed=0
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# A fresh folder holding a copy of the project's files; the built-in libraries' cache is shared.
fresh() {
  local dir
  dir="$(mktemp -d "$scratch/case.XXXX")"
  cp -r "$projects/$1"/. "$dir"
  cd "$dir" || exit 1
  export XDG_CACHE_HOME="$scratch/cache" HOME="$dir"
  unset NO_COLOR TAVIK_RUNNER_LOG_LEVEL
}

check() {
  local what="$1"
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    echo "FAILED: $what"
    failures=$((failures + 1))
  fi
}

same() { [ "$1" = "$2" ] || { printf 'expected:\n%s\ngot:\n%s\n' "$2" "$1"; return 1; }; }

# Analyses files one call each, stopping at the first that fails.
analyze_each() {
  local file
  for file in "$@"; do "$tavik" analyze "$file" > /dev/null 2>&1 || return 1; done
}

# Runs a top of the work library in the folder given, leaving its status in `status` and its reports,
# without their locations, in `reports`.
run_top() {
  "$runner" run "{\"format\":2,\"workdir\":\"$1\",\"top\":\"$2\",\"websocket\":\"disable\"${3:-}}" \
    > out.txt 2> err.txt
  status=$?
  reports="$(sed -n 's/^.*(report note): \(.*\) (:.*:)$/\1/p' err.txt)"
}

same_names() {
  # Two libraries in folders of their own, each with a package `defs` and an entity `blk`; the bench names
  # both by selected names, and the run finds the libraries through its library paths.
  fresh same_names
  mkdir -p build/a build/b build/work
  "$tavik" analyze --work lib_a --workdir build/a a/defs.vhd a/blk.vhd &&
    "$tavik" analyze --work lib_b --workdir build/b b/blk.vhd b/defs.vhd &&
    "$tavik" analyze --workdir build/work -L build/a -L build/b tb.vhd
  check "libraries in their own folders analyse" [ $? -eq 0 ]
  run_top build/work tb ',"library-paths":["build/a","build/b"]'
  check "the bench runs" [ "$status" -eq 0 ]
  check "each library's units" same "$reports" "alpha=13 beta=60 sum=30"
  run_top build/work tb ',"library-paths":["build/a"]'
  check "a library not on the paths fails the run" [ "$status" -eq 1 ]
  check "the missing library is named" grep -q "library lib_b does not exist, so design units of library work were dropped: tb(sim)" err.txt
}

generic_stack() {
  # A generic package and its body in utils, instantiated in work; an entity and its architecture in two
  # files. A new body of the generic package is taken by the instance without analysing it again; an entity
  # analysed again drops the architectures and benches of the other files.
  fresh generic_stack
  "$tavik" analyze --work utils stack_gen.vhd && "$tavik" analyze --work utils stack_gen_body.vhd &&
    "$tavik" analyze int_stack.vhd worker_ent.vhd worker_arch.vhd tb.vhd
  check "the generic package and its instance analyse" [ $? -eq 0 ]
  run_top . tb
  check "the bench runs" [ "$status" -eq 0 ]
  check "the instance's operations" same "$reports" \
    "$(printf 'stack: 1 4 9 16\npopped 16, left: 1 4 9\ndone')"

  sed -i 's/& " " & image/\& "," \& image/' stack_gen_body.vhd
  "$tavik" analyze --work utils stack_gen_body.vhd > out.txt 2> err.txt
  check "the generic body analysed again is silent" test ! -s out.txt -a ! -s err.txt
  run_top . tb
  check "the instance takes the new body" same "$(head -1 <<< "$reports")" "stack:,1,4,9,16"

  sed -i 's/N : positive := 3/N : positive := 2/' worker_ent.vhd
  "$tavik" analyze worker_ent.vhd > out.txt 2> err.txt
  check "the entity analysed again exits 0" [ $? -eq 0 ]
  check "the architecture and the bench are dropped" grep -q "so design units of library work were dropped: worker(behav), tb(sim)" err.txt
  run_top . tb
  check "the bench without an architecture fails the run" [ "$status" -eq 1 ]
  check "the run names the entity" grep -q 'entity "tb" has no architecture' err.txt
  "$tavik" analyze worker_arch.vhd tb.vhd && run_top . tb
  check "analysed again, the bench runs" same "$(tail -1 <<< "$reports")" "done"
}

relaxed_legacy() {
  # Legacy code with a shared variable of a plain type: refused in work, analysed with --relaxed into a
  # library of its own, and used from a bench analysed without it.
  fresh relaxed_legacy
  "$tavik" analyze --message-format=json old_pkg.vhd > out.txt 2> err.txt
  check "strict analysis refuses the legacy package" [ $? -eq 1 ]
  check "the shared variable is named" grep -q '"code":"protected-type-required"' out.txt
  "$tavik" analyze --relaxed --work legacy old_pkg.vhd > out.txt 2> err.txt
  check "relaxed analysis accepts it" [ $? -eq 0 ]
  check "with a warning" grep -q '^warning\[protected-type-required\]' err.txt
  "$tavik" analyze tb.vhd > out.txt 2> err.txt
  check "the strict bench over the relaxed library analyses" [ $? -eq 0 ]
  run_top . tb
  check "the bench runs" [ "$status" -eq 0 ]
  check "the shared variable's value" same "$reports" "hits=1"
}

split_units() {
  # An entity, its two architectures, a package with a deferred constant and its body, each in its own file:
  # the architecture analysed last binds an entity aspect without one.
  local fast slow
  fast="$(printf 'cycle 1 default=93 slow=18\ncycle 2 default=39 slow=93\ncycle 3 default=225 slow=212\ncycle 4 default=11 slow=39')"
  slow="$(printf 'cycle 1 default=18 slow=18\ncycle 2 default=93 slow=93\ncycle 3 default=212 slow=212\ncycle 4 default=39 slow=39')"
  fresh split_units
  analyze_each consts_pkg.vhd consts_pkg_body.vhd gen_ent.vhd gen_slow.vhd gen_fast.vhd tb.vhd
  check "split units analyse file by file" [ $? -eq 0 ]
  run_top . tb
  check "split units run" [ "$status" -eq 0 ]
  check "the last architecture analysed is the default" same "$reports" "$fast"

  # Analysing an architecture's file again makes it the latest, also once the archive is read again.
  "$tavik" analyze gen_slow.vhd > out.txt 2> err.txt
  check "an architecture analysed again is silent" test ! -s out.txt -a ! -s err.txt
  run_top . tb
  check "the architecture analysed again is the default" same "$reports" "$slow"
  "$tavik" analyze gen_fast.vhd && run_top . tb
  check "and back" same "$reports" "$fast"

  # A package body edited and analysed alone: its dependents stay, and the run takes the new body.
  sed -i 's/SEED : natural := 3;/SEED : natural := 4;/' consts_pkg_body.vhd
  "$tavik" analyze consts_pkg_body.vhd > out.txt 2> err.txt
  check "a body analysed again is silent" test ! -s out.txt -a ! -s err.txt
  run_top . tb
  check "the run takes the new body" same "$(head -1 <<< "$reports")" "cycle 1 default=124 slow=24"

  # An edited body that is not analysed again: the run takes the units as analysed, without reading the
  # sources; the next analysis drops the body and says so, and the run then names the missing body.
  sed -i 's/SEED : natural := 4;/SEED : natural := 5;/' consts_pkg_body.vhd
  run_top . tb
  check "the run takes the body as analysed" same "$(head -1 <<< "$reports")" "cycle 1 default=124 slow=24"
  "$tavik" analyze gen_ent.vhd > out.txt 2> err.txt
  check "the stale body is named" grep -q "consts_pkg_body.vhd changed since the archive was saved, so design units of library work were dropped: body consts_pkg" err.txt
  run_top . tb
  check "a dropped body fails the run" [ "$status" -eq 1 ]
  check "the run names the missing body" grep -q 'body of package "consts_pkg" was never analyzed' err.txt

  # All files in one call, in an order that does not follow their dependencies: the architecture of the
  # later file is the default.
  mkdir all
  "$tavik" analyze --workdir all tb.vhd gen_fast.vhd gen_slow.vhd gen_ent.vhd consts_pkg_body.vhd consts_pkg.vhd \
    > out.txt 2> err.txt
  check "one call in any order exits 0" [ $? -eq 0 ]
  run_top all tb
  check "one call: the later file's architecture is the default" same "$(head -1 <<< "$reports")" \
    "cycle 1 default=30 slow=30"

  # File by file in the wrong order: each unit that uses one not analysed yet is an error naming it.
  mkdir wrong
  "$tavik" analyze --workdir wrong --message-format=json tb.vhd > out.txt 2> err.txt
  check "the bench before its units exits 1" [ $? -eq 1 ]
  check "the missing package is named" grep -q '"message":"design unit `work.consts_pkg` not found"' out.txt
  check "the missing entity is named" grep -q '"message":"`gen` is not declared"' out.txt
  "$tavik" analyze --workdir wrong --message-format=json consts_pkg_body.vhd > out.txt 2> err.txt
  check "a body before its package exits 1" [ $? -eq 1 ]
  check "the body's package is named" grep -q '"message":"design unit `work.consts_pkg` not found"' out.txt
  "$tavik" analyze --workdir wrong --analysis-order=textual gen_ent.vhd consts_pkg.vhd > out.txt 2> err.txt
  check "textual order refuses a package named before its file" [ $? -eq 1 ]
}

shared_utils() {
  # A library of string and checksum helpers used from work; a body edited and analysed alone is taken by
  # the next run; a declaration edited and analysed alone drops its body and the bench, each named.
  fresh shared_utils
  "$tavik" analyze --work utils str_pkg.vhd && "$tavik" analyze --work utils str_pkg_body.vhd math_pkg.vhd &&
    "$tavik" analyze tb.vhd
  check "utils and work analyse" [ $? -eq 0 ]
  run_top . tb
  check "the bench of work runs" [ "$status" -eq 0 ]
  check "the helpers of utils" same "$reports" "[00a5....] sum=18"

  sed -i "s/PAD : character := '.';/PAD : character := '_';/" str_pkg_body.vhd
  "$tavik" analyze --work utils str_pkg_body.vhd > out.txt 2> err.txt
  check "a body of utils analysed again is silent" test ! -s out.txt -a ! -s err.txt
  run_top . tb
  check "the deferred constant of the new body" same "$reports" "[00a5____] sum=18"

  sed -i 's/^end package str_pkg;/  constant VERSION : natural := 2;\nend package str_pkg;/' str_pkg.vhd
  "$tavik" analyze --work utils str_pkg.vhd > out.txt 2> err.txt
  check "a declaration analysed again exits 0" [ $? -eq 0 ]
  check "its body is dropped" grep -q "so design units of library utils were dropped: body str_pkg" err.txt
  run_top . tb
  check "the bench that used it fails the run" [ "$status" -eq 1 ]
  check "the run says why" grep -q "design unit utils.str_pkg changed since the archive was saved, so design units of library work were dropped: tb, tb(sim)" err.txt
  "$tavik" analyze --work utils str_pkg_body.vhd && "$tavik" analyze tb.vhd && run_top . tb
  check "analysed again, the bench runs" same "$reports" "[00a5____] sum=18"
}

config_libraries() {
  # A context declaration in library common used by every file; components declared in a package of rtl and
  # bound by default to rtl's entities, which work does not make visible; a configuration in its own file,
  # chosen as the top, binds one instance to the other architecture.
  fresh config_libraries
  "$tavik" analyze --work common types_pkg.vhd common_ctx.vhd &&
    "$tavik" analyze --work rtl comps_pkg.vhd adder_ent.vhd adder_sat.vhd adder_rtl.vhd reg.vhd &&
    "$tavik" analyze acc.vhd && "$tavik" analyze tb.vhd && "$tavik" analyze tb_cfg.vhd
  check "three libraries analyse" [ $? -eq 0 ]
  run_top . tb
  check "the bench runs" [ "$status" -eq 0 ]
  check "the default architecture wraps" same "$reports" "$(printf 'total=80\ntotal=160\ntotal=240\ntotal=64')"
  run_top . tb_sat
  check "the configuration runs" [ "$status" -eq 0 ]
  check "the configured architecture saturates" same "$reports" \
    "$(printf 'total=80\ntotal=160\ntotal=240\ntotal=255')"
  # The bench edited and analysed alone drops its configuration, which runs again once analysed again.
  sed -i 's/d <= x"50";/d <= x"40";/' tb.vhd
  "$tavik" analyze tb.vhd > out.txt 2> err.txt
  check "the configuration of the edited bench is dropped" grep -q "so design units of library work were dropped: tb_sat$" err.txt
  run_top . tb_sat
  check "the dropped configuration fails the run" [ "$status" -eq 1 ]
  check "the configuration is not found" grep -q 'unit "tb_sat" not found in library "work"' err.txt
  "$tavik" analyze tb_cfg.vhd && run_top . tb_sat
  check "analysed again, the configuration runs" same "$reports" "$(printf 'total=64\ntotal=128\ntotal=192\ntotal=255')"
  # The configuration before the bench it configures.
  mkdir wrong
  "$tavik" analyze --workdir wrong -L . --message-format=json tb_cfg.vhd > out.txt 2> err.txt
  check "a configuration before its entity exits 1" [ $? -eq 1 ]
  check "the entity is named" grep -q '"message":"design unit `work.tb` not found"' out.txt
}

stale_package() {
  # VHDL-93 style files, `use work.all`: a package edited and analysed alone drops the units of the other
  # files that use it, which the warning names; the run then fails until they are analysed again.
  fresh stale_package
  analyze_each cfg_pkg.vhd fifo.vhd tb.vhd
  check "93-style files analyse" [ $? -eq 0 ]
  run_top . tb
  check "the bench runs" same "$reports" "depth 4 count 4"
  sed -i 's/DEPTH : positive := 4;/DEPTH : positive := 6;/' cfg_pkg.vhd
  "$tavik" analyze cfg_pkg.vhd > out.txt 2> err.txt
  check "the package analysed again exits 0" [ $? -eq 0 ]
  check "its dependents are named" grep -q "so design units of library work were dropped: fifo, fifo(behav), tb, tb(sim)" err.txt
  run_top . tb
  check "the dropped top fails the run" [ "$status" -eq 1 ]
  check "the top is not found" grep -q 'unit "tb" not found in library "work"' err.txt
  "$tavik" analyze fifo.vhd tb.vhd && run_top . tb
  check "analysed again, the new depth" same "$reports" "depth 6 count 6"
  # The package edited again and analysed in one call with its dependents: nothing is dropped.
  sed -i 's/DEPTH : positive := 6;/DEPTH : positive := 5;/' cfg_pkg.vhd
  "$tavik" analyze cfg_pkg.vhd fifo.vhd tb.vhd > out.txt 2> err.txt
  check "the package with its dependents in one call is silent" test ! -s out.txt -a ! -s err.txt
  run_top . tb
  check "the depth of that call" same "$reports" "depth 5 count 5"
  # With one dependent left out, the warning names only that one.
  sed -i 's/DEPTH : positive := 5;/DEPTH : positive := 3;/' cfg_pkg.vhd
  "$tavik" analyze cfg_pkg.vhd fifo.vhd > out.txt 2> err.txt
  check "the dependent left out is named alone" grep -q "so design units of library work were dropped: tb, tb(sim)$" err.txt
}

data_file() {
  # A bench reading the data file that a generic names.
  fresh data_file
  "$tavik" analyze reader_tb.vhd
  check "the reader analyses" [ $? -eq 0 ]
  run_top . reader_tb ',"generics":["data_file=samples.txt","expected_sum=18"]'
  check "the reader runs" [ "$status" -eq 0 ]
  check "the reader sums the file" same "$reports" "4 samples, sum 18"
  run_top . reader_tb ',"generics":["data_file=nofile.txt"]'
  check "a missing data file fails" [ "$status" -eq 1 ]
  check "a missing data file is reported" grep -q "(assertion failure): cannot open nofile.txt" err.txt
}

split_units
shared_utils
config_libraries
stale_package
data_file
same_names
generic_stack
relaxed_legacy
echo "projects: $passed passed, $failures failed"
[ "$failures" -eq 0 ]
