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
designs="$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../elaboration/tests/designs")"
failures=0
passed=0
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# A fresh folder holding a copy of the project's files (empty without a project); the built-in libraries'
# cache is shared.
fresh() {
  local dir
  dir="$(mktemp -d "$scratch/case.XXXX")"
  [ -z "${1:-}" ] || cp -r "$projects/$1"/. "$dir"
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

accu_cpu() {
  # An accumulator CPU in cpu_lib whose program memory reads a hex file by TEXTIO at elaboration, its bench
  # in work. The ISA package edited and analysed alone drops the units of cpu_lib that use it, which the
  # warning names; the run then names the bench of work as out of date until its file is analysed again, and
  # so it does when an entity of cpu_lib drops only the bench's architecture.
  fresh accu_cpu
  local cpu_files=(cpu/alu.vhd cpu/rom.vhd cpu/ram.vhd cpu/cpu_core.vhd cpu/cpu_top.vhd)
  "$tavik" analyze --work cpu_lib cpu/isa_pkg.vhd "${cpu_files[@]}" && "$tavik" analyze tb/tb_cpu.vhd
  check "the cpu library and its bench analyse" [ $? -eq 0 ]
  local program=',"generics":["PROGRAM=tb/program.hex"]'
  run_top . tb_cpu "$program"
  check "the program runs" [ "$status" -eq 0 ]
  check "what the program prints" same "$(tr '\n' ' ' <<< "$reports")" \
    "out 55 out 1 out 2 out 3 out 5 out 8 out 13 out 21 out 34 out 55 out 89 out 144 out 233 out 377 out 610 \
halted after 503 cycles, program of 32 words, 16-bit accumulator "
  check "the loads of the first cycle warn as GHDL does" \
    same "$(grep -c 'NUMERIC_STD.TO_INTEGER: metavalue detected, returning 0' err.txt)" 2
  sed -i 's/ACC_W : positive := 16/ACC_W : positive := 8/' cpu/isa_pkg.vhd
  "$tavik" analyze --work cpu_lib cpu/isa_pkg.vhd 2> err.txt
  check "the package analysed alone exits 0" [ $? -eq 0 ]
  check "the units of cpu_lib that use it are named" grep -q "isa_pkg.vhd changed since the archive was saved, \
so design units of library cpu_lib were dropped: alu, alu(rtl), rom, rom(textio_load), ram, ram(rtl), cpu_core, \
cpu_core(rtl), cpu_top, cpu_top(struct)$" err.txt
  run_top . tb_cpu "$program"
  check "the bench over the dropped units fails" [ "$status" -eq 1 ]
  check "the changed package is named" grep -q "design unit cpu_lib.isa_pkg changed since the archive was saved, \
so design units of library work were dropped: tb_cpu, tb_cpu(sim)$" err.txt
  check "the dropped top is named" \
    grep -q "design unit cpu_lib.cpu_top does not exist, so design units of library work were dropped: tb_cpu(sim)$" err.txt
  "$tavik" analyze --work cpu_lib "${cpu_files[@]}"
  run_top . tb_cpu "$program"
  check "with cpu_lib whole again the bench is still out of date" \
    grep -q 'unit "tb_cpu" of library "work" is out of date (see the warnings above): analyze its file again' err.txt
  "$tavik" analyze tb/tb_cpu.vhd && run_top . tb_cpu "$program"
  check "analysed again, the narrow accumulator wraps" same "$(tail -3 <<< "$reports" | tr '\n' ' ')" \
    "out 121 out 98 halted after 503 cycles, program of 32 words, 8-bit accumulator "
  # The top entity of cpu_lib edited: the bench's architecture is dropped, its entity is kept.
  sed -i 's/TRACE : boolean := false/TRACE : boolean := true/' cpu/cpu_top.vhd
  "$tavik" analyze --work cpu_lib cpu/cpu_top.vhd && run_top . tb_cpu "$program"
  check "the architecture of the bench is named" grep -q \
    "design unit cpu_lib.cpu_top changed since the archive was saved, so design units of library work were dropped: tb_cpu(sim)$" err.txt
  check "the bench left without its architecture is out of date" \
    grep -q 'unit "tb_cpu" of library "work" is out of date (see the warnings above): analyze its file again' err.txt
  run_top . 'tb_cpu(sim)' "$program"
  check "and so is the architecture named by the run" \
    grep -q 'unit "tb_cpu" of library "work" is out of date (see the warnings above): analyze its file again' err.txt
  "$tavik" analyze tb/tb_cpu.vhd && run_top . tb_cpu "$program"
  check "analysed again, the bench runs" [ "$status" -eq 0 ]
  printf '12G4\n' >> tb/program.hex
  run_top . tb_cpu "$program"
  check "a bad word fails the elaboration" [ "$status" -eq 1 ]
  check "the bad word is reported" grep -q "(assertion failure): bad word at 33 in tb/program.hex" err.txt
}

mac_configs() {
  # Cells with two architectures each in cells, a MAC array and the configurations that bind its lanes in dp,
  # a bench of two configured arrays in work, each library in a folder of its own. A new architecture body
  # is taken at the next run; an edited entity drops the configurations of dp, then the bench's architecture,
  # which the run names as out of date until each is analysed again.
  # The files are those of the corpus design that runs the same libraries under every option set.
  local design="$designs/proj_mac_array_configurations" unit
  fresh
  mkdir -p cells dp build/cells build/dp build/work
  cp "$design.vhd" tb.vhd
  for unit in adder multiplier; do cp "$design.$unit.vhdl" "cells/$unit.vhd"; done
  for unit in dp_pkg mac mac_array configs; do cp "$design.$unit.vhdl" "dp/$unit.vhd"; done
  "$tavik" analyze --work cells --workdir build/cells cells/adder.vhd cells/multiplier.vhd &&
    "$tavik" analyze --work dp --workdir build/dp -L build/cells dp/dp_pkg.vhd dp/mac.vhd dp/mac_array.vhd \
      dp/configs.vhd &&
    "$tavik" analyze --workdir build/work -L build/cells -L build/dp tb.vhd
  check "three libraries in their own folders analyse" [ $? -eq 0 ]
  local paths=',"library-paths":["build/cells","build/dp"]'
  run_top build/work tb "$paths"
  check "the configured arrays agree" same "$(tail -1 <<< "$reports")" "0 mismatches after 50 rounds"
  check "each lane has the cells its configuration binds" same \
    "$(sed -n 's/^.*(assertion note): \(.*\) at :tb:mixed:\([^ ]*\) .*$/\2 \1/p' err.txt | tr '\n' ' ')" \
    "spare:mul: multiplier(behavioural) spare:add: adder(ripple) lanes(1):lane:mul: multiplier(shift_add) \
lanes(1):lane:add: adder(ripple) lanes(2):lane:mul: multiplier(shift_add) lanes(2):lane:add: adder(ripple) \
lanes(3):lane:mul: multiplier(behavioural) lanes(3):lane:add: adder(lookahead) "
  sed -i 's/acc := acc + shift_left(resize(a, 2 \* W), i);/acc := acc + shift_left(resize(a, 2 * W), i) + 1;/' \
    cells/multiplier.vhd
  "$tavik" analyze --work cells --workdir build/cells cells/multiplier.vhd > out.txt 2>&1
  check "a new architecture body analyses silently" test ! -s out.txt
  run_top build/work tb "$paths"
  check "the lanes of the small multiplier now differ" same "$(tail -1 <<< "$reports")" \
    "100 mismatches after 50 rounds"
  sed -i '0,/generic (W : positive := 8);/s//generic (W : positive := 12);/' cells/multiplier.vhd
  "$tavik" analyze --work cells --workdir build/cells cells/multiplier.vhd
  run_top build/work tb "$paths"
  check "an edited entity fails the run" [ "$status" -eq 1 ]
  check "the configurations of dp are named" grep -q "design unit cells.multiplier changed since the archive \
was saved, so design units of library dp were dropped: mac_fast, mac_small, array_fast, array_mixed$" err.txt
  check "the bench's architecture is named" \
    grep -q "design unit dp.array_fast does not exist, so design units of library work were dropped: tb(sim)$" err.txt
  check "the bench is out of date" \
    grep -q 'unit "tb" of library "work" is out of date (see the warnings above): analyze its file again' err.txt
  "$tavik" analyze --work dp --workdir build/dp -L build/cells dp/configs.vhd &&
    "$tavik" analyze --workdir build/work -L build/cells -L build/dp tb.vhd
  run_top build/work tb "$paths"
  check "analysed again, the bench runs" same "$(tail -1 <<< "$reports")" "100 mismatches after 50 rounds"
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
  check "the missing entity is named" grep -q '"message":"design unit `work.gen` not found"' out.txt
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
  check "the top is out of date" grep -q '^(elaboration error): unit "tb" of library "work" is out of date (see the warnings above): analyze its file again$' err.txt
  "$tavik" analyze --work utils str_pkg_body.vhd && "$tavik" analyze tb.vhd && run_top . tb
  check "analysed again, the bench runs" same "$reports" "[00a5____] sum=18"
}

stale_binding() {
  # A component declared in a package of ip and bound by default to ip's entity, which uses a package of
  # utils. The package's declaration analysed again drops the entity but not the component's package, so the
  # bench analyses again; the run then fails on the instance rather than leaving it unbound.
  fresh stale_binding
  "$tavik" analyze --work utils scale_pkg.vhd && "$tavik" analyze --work ip comps_pkg.vhd &&
    "$tavik" analyze --work ip scaler.vhd && "$tavik" analyze tb.vhd
  check "three libraries analyse" [ $? -eq 0 ]
  run_top . tb
  check "the default binding reaches ip's entity" same "$reports" "y=10"
  sed -i 's/FACTOR : integer := 2/FACTOR : integer := 3/' scale_pkg.vhd
  "$tavik" analyze --work utils scale_pkg.vhd && "$tavik" analyze tb.vhd
  check "the package and the bench analyse again" [ $? -eq 0 ]
  run_top . tb
  check "the instance of the stale entity fails the run" [ "$status" -eq 1 ]
  check "the stale entity is named" grep -q 'component instance "u" is not bound, as entity ip.scaler is out of date (see the warnings above): analyze its file again' err.txt
  "$tavik" analyze --work ip scaler.vhd && run_top . tb
  check "analysed again, the entity is bound" same "$reports" "y=15"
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
  # A declaration of another library analysed again: the configuration chosen as the top is out of date.
  sed -i 's/^end package/  constant UNUSED : natural := 0;\nend package/' types_pkg.vhd
  "$tavik" analyze --work common types_pkg.vhd && run_top . tb_sat
  check "the stale configuration fails the run" [ "$status" -eq 1 ]
  check "the configuration is out of date" grep -q 'unit "tb_sat" of library "work" is out of date' err.txt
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

# The benches below print what GHDL prints for the same files and libraries (reports and exit status).

uart_loopback() {
  # A baud generator, a transmitter and a receiver with parity in library uart_lib, each in its own file,
  # analysed file by file; the loopback bench in work checks every byte.
  fresh uart_loopback
  "$tavik" analyze --work uart_lib uart_pkg.vhd && "$tavik" analyze --work uart_lib baud_gen.vhd &&
    "$tavik" analyze --work uart_lib uart_tx.vhd && "$tavik" analyze --work uart_lib uart_rx.vhd &&
    "$tavik" analyze tb_uart.vhd
  check "the uart library and its bench analyse" [ $? -eq 0 ]
  run_top . tb_uart
  check "the loopback runs" [ "$status" -eq 0 ]
  check "every byte comes back" same "$reports" "$(printf '%s\n' 'cycles per bit 9' "rx 55 parity '0'" \
    "rx A3 parity '0'" "rx 00 parity '0'" "rx FF parity '0'" "rx 3C parity '0'" \
    'loopback done at 517500000000 fs')"
  run_top . tb_uart ',"generics":["BAUD=250000"]'
  check "another baud rate" same "$(head -1 <<< "$reports"; tail -1 <<< "$reports")" \
    "$(printf 'cycles per bit 4\nloopback done at 243500000000 fs')"
}

fifos() {
  # A synchronous FIFO with generic depth, width and almost-full level, and an asynchronous one with Gray
  # pointers across two clocks, in one library analysed in one call in an order against the dependencies.
  fresh fifos
  "$tavik" analyze --work fifo_lib async_fifo.vhd sync2.vhd sync_fifo.vhd gray_pkg.vhd && "$tavik" analyze tb_fifos.vhd
  check "the fifo library analyses in any order" [ $? -eq 0 ]
  run_top . tb_fifos
  check "the fifo bench runs" [ "$status" -eq 0 ]
  check "the flags and the words" same "$reports" "$(printf '%s\n' \
    "wrote 1 level=1 full='0' afull='0'" "wrote 2 level=2 full='0' afull='0'" \
    "wrote 3 level=3 full='0' afull='0'" "wrote 4 level=4 full='0' afull='0'" \
    "wrote 5 level=5 full='0' afull='1'" "wrote 6 level=6 full='1' afull='1'" \
    "wrote 7 level=6 full='1' afull='1'" 'sync fifo ok, level 0' \
    'async fifo: 20 words, 0 errors, gray(5)=0111 back=11 at 623000000 fs')"
  check "metavalues before the first clock are warned about where they are compared" \
    grep -q '^async_fifo.vhd:31:22:@0 fs:(assertion warning): NUMERIC_STD."=": metavalue detected' err.txt
}

spi_master() {
  # An SPI master in spi_lib; the slave model and the transfer procedure with signal parameters in work.
  fresh spi_master
  "$tavik" analyze --work spi_lib spi_master.vhd && "$tavik" analyze spi_slave_model.vhd spi_tb_pkg.vhd tb_spi.vhd
  check "the spi project analyses" [ $? -eq 0 ]
  run_top . tb_spi
  check "the spi bench runs" [ "$status" -eq 0 ]
  check "master and slave exchange words" same "$reports" "$(printf '%s\n' \
    'adc word 1 got A5C answered FFF' 'master got FFF at 1530 ns' 'adc word 2 got 0F0 answered 5A3' \
    'master got 5A3 at 3050 ns' 'adc word 3 got FFF answered F0F' 'master got F0F at 4570 ns' \
    'adc word 4 got 123 answered 000' 'master got 000 at 6090 ns')"
}

axi_lite() {
  # An AXI4-Lite register file over record ports in library axil; the bus functional model is a package of
  # work with procedures on record signals.
  fresh axi_lite
  "$tavik" analyze --work axil axil_pkg.vhd axil_regfile.vhd && "$tavik" analyze axil_bfm_pkg.vhd tb_axil.vhd
  check "the axi project analyses" [ $? -eq 0 ]
  run_top . tb_axil
  check "the axi bench runs" [ "$status" -eq 0 ]
  check "strobes, read-only and error responses" same "$reports" \
    'axi-lite checks done with 0 errors at 295000000 fs'
}

fir_filter() {
  # A FIR over signed samples with coefficients from reals and rounding in library dsp, checked against
  # math_real within half a step.
  fresh fir_filter
  "$tavik" analyze --work dsp dsp_pkg.vhd fir.vhd && "$tavik" analyze tb_fir.vhd
  check "the dsp project analyses" [ $? -eq 0 ]
  run_top . tb_fir
  check "the fir bench runs" [ "$status" -eq 0 ]
  check "the filter output" same "$reports" "$(printf '%s\n' 'coefficients: 0000010000000000 6144 860' \
    'y(0) = 19 ~ 18.750' 'y(8) = 1005 ~ 1005.054' 'y(16) = -924 ~ -924.428' 'y(24) = 860 ~ 859.545' \
    'y(32) = -836 ~ -835.553' 'fir: 40 outputs, worst error 0.4980, rounding 1110 0010')"
}

wishbone_soc() {
  # Wishbone slaves and an interconnect declared as components in a package of library wb; the SoC in work
  # binds them by default (the memory's later architecture), a configuration picks the stand-in memory.
  fresh wishbone_soc
  "$tavik" analyze --work wb wb_pkg.vhd wb_interconnect.vhd wb_ram.vhd wb_timer.vhd &&
    "$tavik" analyze soc.vhd tb_soc.vhd cfg_echo.vhd
  check "the wishbone project analyses" [ $? -eq 0 ]
  run_top . tb_soc
  check "the soc bench runs" [ "$status" -eq 0 ]
  check "the default binding takes the registered memory" same "$reports" \
    "$(printf 'ram[3] = BEEF\ntimer = 101\nunmapped = DEAD at 120000000 fs')"
  run_top . tb_soc_echo
  check "the configured soc runs" [ "$status" -eq 0 ]
  check "the configuration takes the echo memory" same "$reports" \
    "$(printf 'ram[3] = 0003\ntimer = 101\nunmapped = DEAD at 100000000 fs')"
}

crc_stream() {
  # An LFSR makes packets that the bench writes to a text file with their CRC-32 (one spoilt), then reads
  # back and plays to the checker of library crc.
  fresh crc_stream
  "$tavik" analyze --work crc crc32_pkg.vhd lfsr.vhd crc_checker.vhd && "$tavik" analyze tb_crc.vhd
  check "the crc project analyses" [ $? -eq 0 ]
  run_top . tb_crc
  check "the crc bench runs" [ "$status" -eq 0 ]
  check "the packet file" same "$(head -2 packets.txt)" \
    "$(printf '3 38 9C 4E crc 99A9C4BB\n10 13 89 C4 62 B1 58 2C 16 8B C5 crc 1FE30CA9')"
  check "the spoilt packet is bad" same "$reports" "$(printf '%s\n' 'packet of 3 bytes, crc 99A9C4BB: good' \
    'packet of 10 bytes, crc 1FE30CA9: good' 'packet of 5 bytes, crc EA3677E9: good' \
    'packet of 16 bytes, crc EFDA63DE: bad' 'packet of 9 bytes, crc 1BA289D7: good' \
    'crc stream done at 1220000000 fs')"
}

dimmer() {
  # A debouncer and a PWM with time generics in library io; the bench presses a bouncing button and
  # measures the lamp's high time.
  fresh dimmer
  "$tavik" analyze --work io debouncer.vhd pwm.vhd && "$tavik" analyze tb_dimmer.vhd
  check "the dimmer project analyses" [ $? -eq 0 ]
  run_top . tb_dimmer
  check "the dimmer bench runs" [ "$status" -eq 0 ]
  check "one step per press, not per bounce" same "$reports" "$(printf '%s\n' "clean 'U' at 0 ns" \
    "clean '0' at 0 ns" "clean '1' at 4830 ns" "clean '0' at 11630 ns" "clean '1' at 18430 ns" \
    "clean '0' at 25230 ns" "clean '1' at 32030 ns" "clean '0' at 38830 ns" \
    'presses counted, duty 192 at 41.8 us' 'lamp high for 7680000000 fs of 10.24 us (75%)')"
  run_top . tb_dimmer ',"generics":["BOUNCE=200 ns","CLK_PERIOD=10 ns"]'
  check "time generics from the run" same "$(tail -2 <<< "$reports")" \
    "$(printf 'presses counted, duty 192 at 38.2 us\nlamp high for 7680000000 fs of 10.24 us (75%%)')"
}

cordic_vlib() {
  # A verification library with a generic queue package of a protected type and a shared checker; a CORDIC
  # over sfixed in dsp; the bench instantiates the queue for reals and finishes with the failure count.
  fresh cordic_vlib
  "$tavik" analyze --work vlib queue_pkg.vhd log_pkg.vhd && "$tavik" analyze --work dsp cordic.vhd &&
    "$tavik" analyze tb_cordic.vhd
  check "the cordic project analyses" [ $? -eq 0 ]
  run_top . tb_cordic
  check "the cordic bench finishes with no failures" [ "$status" -eq 0 ]
  check "sines and cosines" same "$reports" "$(printf '%s\n' \
    'angle 0.0000: cos 1.000 sin 0.000 cos bits 01.000000000000000' \
    'angle 0.5000: cos 0.878 sin 0.479 cos bits 00.111000001010100' \
    'angle -1.0000: cos 0.540 sin -0.841 cos bits 00.100010100100110' \
    'angle 0.7854: cos 0.707 sin 0.707 cos bits 00.101101010000001' \
    'angle 1.5000: cos 0.071 sin 0.997 cos bits 00.000100100010000' '10 checks, 0 failures' 'queue 0')"
  sed -i 's/std.env.finish(tb_log.failures);/std.env.finish(tb_log.failures + 3);/' tb_cordic.vhd
  "$tavik" analyze tb_cordic.vhd && run_top . tb_cordic
  check "the status of FINISH is the exit status" [ "$status" -eq 3 ]
}

i2c_bus() {
  # Open-drain I2C: slaves with inout ports in library periph, bound by default through `use periph.all` to
  # the later architecture, which never answers; a configuration binds the generate's iterations apart.
  fresh i2c_bus
  "$tavik" analyze --work periph i2c_slave.vhd && "$tavik" analyze i2c_bfm_pkg.vhd tb_i2c.vhd cfg_i2c.vhd
  check "the i2c project analyses" [ $? -eq 0 ]
  run_top . tb_i2c
  check "the default-bound bus runs" [ "$status" -eq 0 ]
  check "nobody answers by default" same "$(head -1 <<< "$reports"; sed -n 4p <<< "$reports")" \
    "$(printf 'slave 50 acked false reads 0\nwrite acked false, reg 17')"
  run_top . tb_i2c_absent
  check "the configured bus runs" [ "$status" -eq 0 ]
  check "two slaves answer, the third is absent" same "$reports" "$(printf '%s\n' \
    'slave 50 acked true reads 1' 'slave 51 acked true reads 17' 'slave 3C acked false reads 0' \
    'write acked true, reg 195' 'read back C3, sda stable for 1250000000 fs at 234750000000 fs' \
    'nobody at 7F: acked false')"
}

generate_kinds() {
  # A package instance as a design unit of its own library over a generic package of another; a counter
  # with an entity statement part and if-elsif-else generate alternatives in rtl; the bench generates it
  # for each kind and watches one through a block with ports inside a case generate.
  fresh generate_kinds
  "$tavik" analyze --work vlib queue_pkg.vhd && "$tavik" analyze --work qlib int_queue.vhd &&
    "$tavik" analyze --work rtl counter.vhd && "$tavik" analyze tb_gen.vhd
  check "four libraries analyse" [ $? -eq 0 ]
  run_top . tb_gen
  check "the generate bench runs" [ "$status" -eq 0 ]
  check "the entity's passive process" same "$(head -2 <<< "$reports")" \
    "$(printf 'binary counter at zero, 5000000 fs\ngray counter at zero, 5000000 fs')"
  check "the queue of the library instance and the gray alternative" same "$(tail -4 <<< "$reports")" \
    "$(printf 'queue 2 114\nqueue 238 321\nleft 2\ngray 1000 at 155000000 fs')"
}

textio_formats() {
  # A bench reading a stimulus file with CR LF, tabs, underscores and a last line without line feed through
  # TEXTIO and the std_logic_1164 readers, and writing justified fields.
  fresh textio_formats
  "$tavik" analyze tb_textio.vhd
  check "the textio bench analyses" [ $? -eq 0 ]
  run_top . tb_textio
  check "the textio bench runs" [ "$status" -eq 0 ]
  check "what it read" same "$(cat out.txt)" "$(printf '%s\n' 's4=stim i=12 i2=-7 ok=true rest=1' \
    '    325.0000     -0.5000      0.0010      7.0000 more=false' 'TRUE     FALSE|' \
    '         10 ns       2500 ns      0.003 ns' 'c=" hread quoted ok=false' 'empty line length 0' \
    'hex 0A5 XX oread 3c ok=false' 'sread hell n=4' 'last: last line without newline endfile=true')"
  check "an underscore first is refused" grep -q '(report error): STD_LOGIC_1164.HREAD String begins with an "_"' err.txt
  check "what it wrote" same "$(cat fields.txt)" '   255|-3  |1.5e10|0.100   |12 ns|10ZX|   3A7|56'
}

typed_stream() {
  # A register with a generic type and a generic function, a register slice on a record with unconstrained
  # elements, matching operators, force and release, postponed processes.
  fresh typed_stream
  "$tavik" analyze --work lib stream_pkg.vhd mux_generic.vhd stream_buf.vhd && "$tavik" analyze tb_misc.vhd
  check "the typed stream project analyses" [ $? -eq 0 ]
  run_top . tb_misc
  check "the typed stream bench runs" [ "$status" -eq 0 ]
  check "the generic type's function" same "$(head -2 <<< "$reports")" "$(printf 'reg takes #7\nreg takes #9')"
  check "the record slice, matching and force" same "$(sed -n '4,8p' <<< "$reports")" "$(printf '%s\n' \
    'b.data BEEF valid 1 n_out 9' 'match X 1 0' 'case? takes 1-0' 'forced 1 stable true delayed 0' \
    'released 0 last_value 1 event false active false')"
  check "postponed" same "$(tail -1 <<< "$reports")" 'postponed sees 9 at 25000000 fs'
}

port_conversions() {
  # Conversion functions on both sides of a port association, a record formal associated in parts, and a
  # reducer that instantiates itself with port widths computed by a recursive function of its library.
  fresh port_conversions
  "$tavik" analyze --work mix conv_pkg.vhd swapper.vhd reducer.vhd && "$tavik" analyze tb_ports.vhd
  check "the port project analyses" [ $? -eq 0 ]
  run_top . tb_ports
  check "the port bench runs" [ "$status" -eq 0 ]
  check "converted, partial and recursive ports" same "$reports" \
    'back C3 sum 15 lo_only F7 s2 10110 total 35 width 8'
}

delays_resolution() {
  # Inertial, transport and reject delays of a pulse train; resolution functions of library res over bits
  # and integers with drivers changing apart; delta chains and waits with timeouts.
  fresh delays_resolution
  "$tavik" analyze --work res wired_pkg.vhd && "$tavik" analyze tb_timing.vhd
  check "the delay project analyses" [ $? -eq 0 ]
  run_top . tb_timing
  check "the delay bench runs" [ "$status" -eq 0 ]
  check "pulses kept and rejected" same "$(grep '^inert' <<< "$reports" | tr '\n' ' ')" "$(printf '%s ' \
    "inert='0' trans='0' rej='0'" "inert='0' trans='1' rej='0'" "inert='0' trans='0' rej='0'" \
    "inert='1' trans='1' rej='0'" "inert='1' trans='1' rej='1'" "inert='0' trans='0' rej='1'" \
    "inert='0' trans='0' rej='0'" "inert='1' trans='1' rej='0'" "inert='1' trans='1' rej='1'" \
    "inert='0' trans='0' rej='1'" "inert='0' trans='0' rej='0'")"
  check "resolved values" same "$(grep '^w=' <<< "$reports" | tr '\n' ' ')" "$(printf '%s ' \
    "w='1' total=0" "w='1' total=6" "w='0' total=6" "w='0' total=15" "w='0' total=33" "w='1' total=33" \
    "w='0' total=33")"
  check "deltas, timeouts and attributes" same "$(grep -v '^inert\|^w=' <<< "$reports")" "$(printf '%s\n' \
    'd3=2 after deltas at 0 fs' "timeout at 0 fs d3'last_event 0 fs" \
    "a rose at 10000000 fs a'delayed(1 ns)='0'" "trans'last_event 16000000 fs inert'last_value '1'")"
}

legacy_cpu() {
  # A VHDL-93 accumulator machine in upper case over the Synopsys arithmetic packages: a component bound by
  # a configuration specification, a program passed as a generic, and a clock that stops on halt.
  fresh legacy_cpu
  "$tavik" analyze --work core cpu_types.vhd alu.vhd cpu.vhd && "$tavik" analyze tb_cpu.vhd
  check "the legacy project analyses" [ $? -eq 0 ]
  run_top . tb_cpu
  check "the legacy bench runs" [ "$status" -eq 0 ]
  check "the program's output" same "$reports" "$(printf '%s\n' 'out 12' 'out 9' 'out 6' 'out 3' 'out 0' \
    'out 6' 'halted at 430000000 fs')"
  check "the metavalues before reset are warned about" same \
    "$(grep -c 'CONV_INTEGER: There is an .U.|.X.|.W.|.Z.|.-. in an arithmetic operand' err.txt)" 8
}

access_list() {
  # An ordered list on access types inside a protected type of library util, shared by the bench; enumeration
  # subtype attributes and a two-dimensional array walked backwards along one index.
  fresh access_list
  "$tavik" analyze --work util list_pkg.vhd && "$tavik" analyze tb_sb.vhd
  check "the list project analyses" [ $? -eq 0 ]
  run_top . tb_sb
  check "the list bench runs" [ "$status" -eq 0 ]
  check "the list, the attributes and the grid" same "$reports" "$(printf '%s\n' \
    'list -2:mneg 0:zero 5:five 5:fiv2 9:nine length 5' 'removed sum -2 left 5:five 5:fiv2 9:nine ' \
    'blue@2 cyan@3 magenta@4 cyan cyan green blue 4' 'dcba/hgfe/lkji/4 4 false 24')"
}

nested_configurations() {
  # Components bound to entities of library parts only by configurations of work: one that uses the
  # configuration of the inner entity with generics computed from the component's, one that configures the
  # inner architecture in place with `others` and a generic map that leaves a generic to its default.
  fresh nested_configurations
  "$tavik" analyze --work parts leaf.vhd && "$tavik" analyze mid.vhd mid_cfg.vhd top.vhd top_cfg.vhd
  check "the configuration project analyses" [ $? -eq 0 ]
  run_top . top_mixed
  check "the configuration of a configuration runs" [ "$status" -eq 0 ]
  check "the inner configuration's generics" same "$(tail -4 <<< "$reports")" "$(printf '%s\n' \
    's1.mul 5 -> 15' 's2.mul 15 -> 45' 'tail.add 45 -> 145' 'c = 145')"
  run_top . top_inline
  check "the configuration in place runs" [ "$status" -eq 0 ]
  check "others and the default generic" same "$(sort <<< "$reports")" "$(sort <<< "$(printf '%s\n' \
    's1.add 0 -> 2' 'leaf.mul 0 -> 0' 'last.mul 0 -> 0' 's1.add 5 -> 7' 'leaf.mul 2 -> 20' 'leaf.mul 7 -> 70' \
    'last.mul 20 -> 40' 'last.mul 70 -> 140' 'c = 140')")"
}

component_default() {
  # Components bound by default to entities of their names: an edited entity analysed alone leaves the
  # bench that instantiates the components in place, and the run binds the new entities; a bench also
  # analyses before its entity. An `is <>` generic subprogram takes the function visible at the instance.
  fresh component_default
  analyze_each leaf.vhd tb.vhd
  check "the entities and the bench analyse" [ $? -eq 0 ]
  run_top . tb
  check "the bench runs" [ "$status" -eq 0 ]
  check "the default bindings" same "$reports" "$(printf 'a:<0>\na:<10>')"

  sed -i 's/n : natural := 1/n : natural := 2/; s/tag : string := "a"/tag : string := "b"/' leaf.vhd
  "$tavik" analyze leaf.vhd > out.txt 2> err.txt
  check "the entities analysed again are silent" test ! -s out.txt -a ! -s err.txt
  run_top . tb
  check "the bench stays and runs" [ "$status" -eq 0 ]
  check "the new entities are bound" same "$reports" "$(printf 'b:<0>\nb:<20>')"

  mkdir later
  "$tavik" analyze --workdir later plain_tb.vhd > out.txt 2> err.txt
  check "a bench before its entity analyses" [ $? -eq 0 ]
  "$tavik" analyze --workdir later leaf.vhd && run_top later plain_tb
  check "the entity analysed after the bench is bound" same "$reports" "r=20"
}

replaced_entity() {
  # An entity declared again in another file, its architecture and bench left in theirs: with a new generic
  # default they are analysed again at once and the run takes the default; with a renamed port they are
  # obsolete, the warnings name each one and its file, and the run fails until they are mended; a bench
  # whose file is gone is dropped and named.
  fresh replaced_entity
  analyze_each counter.vhd counter_rtl.vhd tb.vhd
  check "the counter and its bench analyse" [ $? -eq 0 ]
  run_top . tb
  check "the counter steps by 4" same "$reports" "q=12"

  "$tavik" analyze counter_step1.vhd > out.txt 2> err.txt
  check "the entity from another file is silent" test ! -s out.txt -a ! -s err.txt
  run_top . tb
  check "the architecture and bench in place take the new default" same "$reports" "q=3"

  "$tavik" analyze --message-format=json counter_renamed.vhd > out.txt 2> err.txt
  check "a renamed port exits 0" [ $? -eq 0 ]
  check "the obsolete units are named with their files" same \
    "$(sed -n 's/.*"code":"obsolete-design-unit","message":"design unit \([^ ]*\) of [^ ]*\/\([^/ ]*\) is obsolete.*/\1 \2/p' out.txt)" \
    "$(printf 'work.counter(rtl) counter_rtl.vhd\nwork.tb(sim) tb.vhd')"
  run_top . tb
  check "the obsolete bench fails the run" [ "$status" -eq 1 ]
  check "the bench has no architecture" grep -q 'entity "tb" has no architecture' err.txt
  sed -i 's/q <= n/count <= n/' counter_rtl.vhd
  sed -i 's/q => q/count => q/' tb.vhd
  "$tavik" analyze counter_rtl.vhd tb.vhd > out.txt 2> err.txt
  check "the mended files analyse" [ $? -eq 0 ]
  run_top . tb
  check "the mended bench runs" same "$reports" "q=3"

  rm tb.vhd
  "$tavik" analyze counter_step1.vhd > out.txt 2> err.txt
  check "a bench whose file is gone is named" grep -q "tb.vhd no longer exists, so design units of library work were dropped: tb, tb(sim)" err.txt
  run_top . tb
  check "the dropped bench is not found" grep -q 'unit "tb" not found in library "work"' err.txt
}

shadowed_library() {
  # Two releases of library defs in two folders on the library paths: the first folder on the paths wins,
  # in the analysis and in the run; a bench analysed over one release and run over the other is dropped,
  # the changed unit named, never run with the other release's value; a path naming the archive itself
  # rather than its folder finds no library.
  fresh shadowed_library
  mkdir -p old new work
  "$tavik" analyze --work defs --workdir old defs_old.vhd &&
    "$tavik" analyze --work defs --workdir new defs_new.vhd &&
    "$tavik" analyze --workdir work -L new -L old tb.vhd
  check "two releases and the bench analyse" [ $? -eq 0 ]
  run_top work tb ',"library-paths":["new","old"]'
  check "the first folder on the paths wins" same "$reports" "width=6"
  run_top work tb ',"library-paths":["old","new"]'
  check "a bench run over the other release fails" [ "$status" -eq 1 ]
  check "the changed unit is named" grep -q "design unit defs.defs changed since the archive was saved, so design units of library work were dropped: tb, tb(sim)" err.txt
  "$tavik" analyze --workdir work -L old -L new tb.vhd && run_top work tb ',"library-paths":["old","new"]'
  check "analysed again over the old release" same "$reports" "width=5"
  run_top work tb ',"library-paths":["old/defs.clib"]'
  check "a path naming the archive fails the run" [ "$status" -eq 1 ]
  check "the library is missing" grep -q "library defs does not exist, so design units of library work were dropped: tb, tb(sim)" err.txt
}

top_names() {
  # Tops named with a library, an architecture or both, in any letter case, beside an entity of the same name
  # in work; the named unit of the wrong kind, a missing architecture or library; and the top found without a
  # name: a device instantiated through a component inside a block and a generate is no candidate, one
  # instantiated through its configuration still is.
  fresh top_names
  "$tavik" analyze --work greetings lib/hello.vhd && "$tavik" analyze hello.vhd
  check "the library and work analyse" [ $? -eq 0 ]
  run_top . greetings.hello ',"generics":["greeting=hi"]'
  check "a library's entity runs its last architecture" same "$reports" "lib hi from loud"
  run_top . 'GREETINGS.Hello(Plain)'
  check "a named architecture in other letter case" same "$reports" "lib hello from plain"
  run_top . work.hello
  check "work names the work library" same "$reports" "work hello"
  "$runner" run '{"format":2,"work":"greetings","top":"work.hello","websocket":"disable"}' > out.txt 2> err.txt
  check "work names the library of the run option work" grep -q "lib hello from loud" err.txt
  run_top . greetings.hello_plain ',"generics":["greeting=hi"]'
  check "a library's configuration runs with the top's generics" same "$reports" "lib hi from plain"
  run_top . 'greetings.hello_plain(loud)'
  check "a configuration with an architecture fails" [ "$status" -eq 1 ]
  check "and says why" grep -q '"greetings.hello_plain(loud)": a configuration cannot be given an architecture' err.txt
  run_top . greetings.names
  check "a package as the top fails" [ "$status" -eq 1 ]
  check "and is named" grep -q '"greetings.names" is neither an entity nor a configuration' err.txt
  run_top . 'greetings.hello(quiet)'
  check "a missing architecture fails" [ "$status" -eq 1 ]
  check "and is named" grep -q 'architecture "quiet" of entity "hello" not found' err.txt
  run_top . nolib.hello
  check "a missing library fails" [ "$status" -eq 1 ]
  check "and is named" grep -q 'library "nolib" has no archive in directory "."' err.txt
  run_top . hello ',"generics":["greeting=hi"]'
  check "a generic the work entity lacks fails" [ "$status" -eq 1 ]
  check "and is named" grep -q 'no generic "greeting" for -g' err.txt

  mkdir component configuration
  "$tavik" analyze --workdir component search/dut.vhd search/tb_component.vhd &&
    "$tavik" analyze --workdir configuration search/dut.vhd search/tb_configuration.vhd
  check "the searched projects analyse" [ $? -eq 0 ]
  "$runner" run '{"format":2,"workdir":"component","websocket":"disable"}' > out.txt 2> err.txt
  check "the bench is the only candidate" grep -q "component s='1'" err.txt
  "$runner" run '{"format":2,"workdir":"configuration","websocket":"disable"}' > out.txt 2> err.txt
  check "a configured device stays a candidate" [ $? -eq 1 ]
  check "and no top is found" grep -q "no top unit found" err.txt
}

library_generics() {
  # Generics of the top of types from a package of another library set by the run: enumeration literals in
  # other letter case, a character literal and an extended identifier, a physical value with its unit, an
  # integer subtype, and arrays of characters and of bits; values outside their subtype or of the wrong
  # form or length fail the run. Empty values of arrays indexed from the first value of their index type
  # have a null range from that value's successor back to it.
  fresh library_generics
  "$tavik" analyze --work kinds types.vhd && "$tavik" analyze tb.vhd
  check "the types and the bench analyse" [ $? -eq 0 ]
  run_top . tb
  check "the defaults" same "$reports" "mode=fast f=10000000 hz s=0 tag=abc bits=01 length 2"
  run_top . tb ',"generics":["mode=SLOW","f=5 khz","s=-5"]'
  check "an enumeration, a physical value and a subtype" same "$reports" \
    "mode=slow f=5000 hz s=-5 tag=abc bits=01 length 2"
  run_top . tb ',"generics":["mode='"'x'"'","tag=xyz","bits=10101"]'
  check "a character literal and arrays" same "$reports" "mode='x' f=10000000 hz s=0 tag=xyz bits=10101 length 5"
  run_top . tb ',"generics":["mode=\\Weird Mode\\"]'
  check "an extended identifier" same "$reports" "mode=\\Weird Mode\\ f=10000000 hz s=0 tag=abc bits=01 length 2"
  local bad
  for bad in "mode=medium:generic \"mode\": invalid string for 'VALUE" "f=5:generic \"f\": invalid string for 'VALUE" \
    "s=6:generic \"s\": value does not belong to subtype" "tag=xy:generic \"tag\": element count does not match" \
    "bits=012:the value of generic \"bits\" has a character of no element literal"; do
    run_top . tb ",\"generics\":[\"${bad%%:*}\"]"
    check "${bad%%:*} fails the run" [ "$status" -eq 1 ]
    check "${bad%%:*} says why" grep -qF "(elaboration error): ${bad#*:}" err.txt
  done
  "$tavik" analyze nulls.vhd
  check "the bench of arrays indexed from a first value analyses" [ $? -eq 0 ]
  run_top . null_tb
  check "arrays indexed from a first value" same "$reports" "modes 1 fast to fast text 1 true"
  run_top . null_tb ',"generics":["modes=","text="]'
  check "empty values run from the successor of the first value back to it" same "$reports" \
    "modes 0 slow to fast text 0 true"
}

kept_units() {
  # A file whose units have a syntax error, an undeclared name and a use of the broken unit: the good units
  # are kept and run, the others are not saved; a later call builds on a kept unit; a package analysed again
  # unchanged keeps what uses it; the file mended and analysed again drops the units of other files that
  # used its units, which the warning names.
  fresh kept_units
  "$tavik" analyze --message-format=json mixed.vhd > out.txt 2> err.txt
  check "the file with errors exits 1" [ $? -eq 1 ]
  check "the reports" same "$(sed 's/.*"code":"\([^"]*\)".*"unit":"\([^"]*\)".*/\1 \2/' out.txt)" "$(printf '%s\n' \
    'unexpected-token work.broken' 'undefined-name work.bad_ent' 'dependent-not-saved work.user' \
    'dependent-not-saved work.user(rtl)')"
  run_top . tb
  check "the good units run" same "$reports" "a+c=13"
  run_top . user
  check "the unit that uses the broken one is not saved" grep -q 'unit "user" not found in library "work"' err.txt
  "$tavik" analyze cfg_pkg.vhd later.vhd && run_top . later
  check "a later call uses a kept unit" same "$reports" "c*depth=12"
  "$tavik" analyze cfg_pkg.vhd > out.txt 2> err.txt
  check "a package analysed again unchanged is silent" test ! -s out.txt -a ! -s err.txt
  run_top . later
  check "and keeps its dependents" same "$reports" "c*depth=12"
  sed -i 's/integer := ;/integer := 2;/; s/:= undeclared/:= 0/' mixed.vhd
  "$tavik" analyze mixed.vhd > out.txt 2> err.txt
  check "the mended file exits 0" [ $? -eq 0 ]
  check "the dependents of its units in other files are named" \
    grep -q "mixed.vhd changed since the archive was saved, so design units of library work were dropped: later(sim), later$" err.txt
  run_top . user
  check "the unit that used the broken one runs" same "$reports" "b=2"
  run_top . later
  check "the dropped bench fails the run" [ "$status" -eq 1 ]
}

broken_archive() {
  # A context and a package of utl, given body first, used by an entity of dsg and a bench with its
  # configuration in work. A truncated or garbled utl archive makes the calls and the run that need it fail
  # with the archive named, never a crash; analysing utl again mends both.
  fresh broken_archive
  mkdir -p build/utl build/dsg build/work
  "$tavik" analyze --work utl --workdir build/utl --analysis-order dependency utl/ctx.vhd utl/util_body.vhd \
    utl/util_pkg.vhd &&
    "$tavik" analyze --work dsg --workdir build/dsg -L build/utl dsg/adder.vhd &&
    "$tavik" analyze --workdir build/work -L build/utl -L build/dsg --analysis-order dependency cfg.vhd tb.vhd
  check "the libraries analyse in reverse order" [ $? -eq 0 ]
  local paths=',"library-paths":["build/utl","build/dsg"]'
  run_top build/work tb_cfg "$paths"
  check "the configuration runs" same "$reports" "y=10 w=8"
  local size
  size="$(stat -c %s build/utl/utl.clib)"
  cp build/utl/utl.clib good.clib
  local cut
  for cut in 0 12 $((size / 2)) $((size - 1)) garbled; do
    cp good.clib build/utl/utl.clib
    if [ "$cut" = garbled ]; then
      printf 'garbage!' | dd of=build/utl/utl.clib bs=1 seek=$((size / 2)) conv=notrunc status=none
    else
      truncate -s "$cut" build/utl/utl.clib
    fi
    "$tavik" analyze --work dsg --workdir build/dsg -L build/utl dsg/adder.vhd > out.txt 2> err.txt
    check "utl.clib $cut: analysing a user exits 1" [ $? -eq 1 ]
    check "utl.clib $cut: the archive is named" grep -q "build/utl/utl.clib is \(corrupt\|not a library archive\)" err.txt
    run_top build/work tb_cfg "$paths"
    check "utl.clib $cut: the run exits 1" [ "$status" -eq 1 ]
    check "utl.clib $cut: the run says why work is empty" \
      grep -q "library work depends on it, so none of its design units were loaded" err.txt
  done
  # The call over the broken archive reports it and writes a new one; the next call finds nothing wrong.
  "$tavik" analyze --work utl --workdir build/utl utl/util_pkg.vhd utl/util_body.vhd utl/ctx.vhd 2> err.txt
  check "utl analysed again over its broken archive reports it" grep -q "build/utl/utl.clib is corrupt" err.txt
  "$tavik" analyze --work utl --workdir build/utl utl/util_pkg.vhd utl/util_body.vhd utl/ctx.vhd
  check "utl analysed again" [ $? -eq 0 ]
  run_top build/work tb_cfg "$paths"
  check "the configuration runs again" same "$reports" "y=10 w=8"
}

file_harness() {
  # An ALU in alu_lib, a package reading commented data files in harness_lib, and a bench in work that takes
  # its stimulus and expected results from text files, names file and line in each message and writes a
  # results file.
  fresh file_harness
  "$tavik" analyze --work alu_lib alu_pkg.vhd alu.vhd && "$tavik" analyze --work harness_lib text_files_pkg.vhd &&
    "$tavik" analyze tb_harness.vhd
  check "the libraries and the harness analyse" [ $? -eq 0 ]
  run_top . tb_harness
  check "the regression runs" [ "$status" -eq 0 ]
  check "every operation matches" same "$reports" "16 operations from 19 lines, 0 mismatches, 0 bad lines"
  check "the results file holds the expected results" same "$(cut -d' ' -f5,6 results.txt)" \
    "$(grep -v '^#' expected.txt)"
  check "the results file names the operations" same "$(sed -n '4p;16p' results.txt)" \
    "$(printf 'sub 8000 0001 = 7FFF 001\nSHR 4000 0003 = 0800 000')"

  run_top . tb_harness ',"generics":["expect_file=wrong_expected.txt"]'
  check "wrong expectations still exit 0" [ "$status" -eq 0 ]
  check "each mismatch names both files' lines" same \
    "$(sed -n 's/^.*(report \(error\|warning\)): \(.*\) (:.*:)$/\2/p' err.txt)" "$(printf '%s\n' \
    'stim.txt:3: got 8000 011, wrong_expected.txt:3 expects 8001 011' \
    'wrong_expected.txt:9: cannot read the expected result' \
    'stim.txt:15: got FFFF 010, wrong_expected.txt:13 expects 0000 000' \
    'wrong_expected.txt:18: expected results left over')"
  check "the summary counts them" same "$reports" "16 operations from 19 lines, 2 mismatches, 1 bad lines"

  run_top . tb_harness ',"generics":["stim_file=bad_stim.txt","expect_file=short_expected.txt","results_file=bad.txt"]'
  check "bad stimulus lines are reported" same \
    "$(sed -n 's/^.*(report error): \(.*\) (:.*:)$/\1/p' err.txt)" "$(printf '%s\n' \
    'bad_stim.txt:3: unknown operation "NAND"' 'bad_stim.txt:4: SUB needs two hex operands' \
    'bad_stim.txt:5: WAIT needs a cycle count' \
    'bad_stim.txt:6: got 000C 000, short_expected.txt:3 expects 000D 000' \
    'bad_stim.txt:8: XOR needs two hex operands')"
  check "only the good lines ran" same "$(cat bad.txt)" "$(printf 'ADD 0001 0002 = 0003 000\nMUL 0003 0004 = 000C 000')"

  run_top . tb_harness ',"generics":["stim_file=none.txt"]'
  check "a missing stimulus file fails the run" [ "$status" -eq 1 ]
  check "and is named" grep -q "(assertion failure): cannot open none.txt" err.txt
}

split_units
shared_utils
config_libraries
stale_binding
stale_package
data_file
same_names
generic_stack
relaxed_legacy
uart_loopback
fifos
spi_master
axi_lite
fir_filter
wishbone_soc
crc_stream
dimmer
cordic_vlib
i2c_bus
generate_kinds
textio_formats
typed_stream
port_conversions
delays_resolution
legacy_cpu
access_list
nested_configurations
component_default
replaced_entity
shadowed_library
top_names
library_generics
kept_units
broken_archive
accu_cpu
mac_configs
file_harness
echo "projects: $passed passed, $failures failed"
[ "$failures" -eq 0 ]
