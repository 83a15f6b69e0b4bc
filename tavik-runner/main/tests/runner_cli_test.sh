#!/usr/bin/env bash
# End-to-end checks of `tavik-runner` on the built program: help, version, the bad calls, a run without an
# archive, the server marker and the log filter. Each case runs in a fresh folder with its own store.
# Usage: runner_cli_test.sh TAVIK_RUNNER TAVIK GROUP, GROUP being `calls`, `store`, `designs`, `exports` or
# `finishing`.
set -uo pipefail
runner="$(realpath "$1")"
tavik="$(realpath "$2")"
group="$3"
failures=0
passed=0
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fresh() {
  local dir
  dir="$(mktemp -d "$scratch/case.XXXX")"
  mkdir -p "$dir/home" "$dir/store" "$dir/sims"
  chmod 700 "$dir/sims"
  cd "$dir" || exit 1
  # The built-in libraries' cache is shared: the cases do not change it.
  export XDG_CACHE_HOME="$scratch/cache" HOME="$dir/home" TAVIK_HOME="$dir/store" TAVIK_SIMULATOR_DIR="$dir/sims"
  unset NO_COLOR TAVIK_RUNNER_LOG_LEVEL TAVIK_DUMP_CODE TAVIK_DUMP_VALUES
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

# Polls until the command succeeds, for at most SECONDS. The bounds are generous: they only end a case that
# would otherwise hang, since a loaded machine may take long to start a run.
wait_until() {
  local seconds="$1"
  shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# Waits for the background run PID and gives its status; one that outlives SECONDS is killed (status 137), so
# that a run the signal did not end fails its check instead of hanging the test. The watchdog ends by itself
# once the run is reaped: a signal to it would run the test's exit trap in it, which empties the scratch folder.
finish_run() {
  local pid="$1" seconds="$2" watchdog status
  (
    trap - EXIT
    end=$((SECONDS + seconds))
    while kill -0 "$pid" 2> /dev/null; do
      [ "$SECONDS" -lt "$end" ] || { kill -s KILL "$pid"; break; }
      sleep 0.1
    done
  ) > /dev/null 2>&1 &
  watchdog=$!
  wait "$pid"
  status=$?
  wait "$watchdog"
  return "$status"
}

# Whether the process PID has taken the SIGINT sent to it: none waits in its pending set any more (a second
# one sent before would merge with it).
sigint_taken() {
  local pending
  pending="$(awk '/^ShdPnd:/ { print $2 }' "/proc/$1/status" 2> /dev/null)"
  [ -z "$pending" ] || (((16#${pending: -1} & 2) == 0))
}

same() { [ "$1" = "$2" ] || { printf 'expected:\n%s\ngot:\n%s\n' "$2" "$1"; return 1; }; }

usage_error() {
  printf "error: %s\n\nUsage: tavik-runner run <OPTIONS>\n\nFor more information, try '--help'." "$1"
}

calls() {
# No arguments: the help on standard error, status 2.
fresh
"$runner" > out.txt 2> err.txt
check "no arguments exits 2" [ $? -eq 2 ]
check "no arguments prints nothing on stdout" test ! -s out.txt
check "no arguments prints the help" grep -q "The simulator of Tavik" err.txt

# A mistyped command: named as such, status 2.
fresh
"$runner" rn '{"format":2}' > out.txt 2> err.txt
check "a mistyped command exits 2" [ $? -eq 2 ]
check "a mistyped command is named" same "$(head -1 err.txt)" "error: unrecognized subcommand 'rn'"

# The version: three lines, status 0.
fresh
"$runner" --version > out.txt 2> err.txt
check "--version exits 0" [ $? -eq 0 ]
check "--version text" same "$(cat out.txt)" "$(printf 'tavik-runner 1.0.0\ncorvane archive format 124\nrun options format 2')"
"$runner" -V > out.txt
check "-V is --version" same "$(head -1 out.txt)" "tavik-runner 1.0.0"

# `run --help` shows the run usage and the text after it.
"$runner" run --help > out.txt 2> err.txt
check "run --help exits 0" [ $? -eq 0 ]
check "run --help usage" grep -q "Usage: tavik-runner run <OPTIONS>" out.txt
check "run --help footer" grep -q "The options are one JSON object" out.txt

# The bad calls: status 2 and the exact text on standard error.
one_argument='`tavik-runner run` takes one argument, the run options as a JSON object, which `tavik run` and the Tavik hub write; to run a design, use `tavik run` (see `tavik run --help`)'
check_mode='the check modes of the optimizations (`--opt <NAME>=check`, `--opt-check`) need a build with the optional feature `opt-check`'
bad_calls=(
  "no value|$one_argument"
  "two values|$one_argument|{}|{}"
  "leading blank|$one_argument| {}"
  "an array|$one_argument|[1]"
  "no format|invalid run options: missing key \`format\`|{}"
  "format 1|the run options have format 1, but this build reads format 2|{\"format\":1}"
  "paused without websocket|\`--paused\` and \`--pause-after\` need \`--websocket=enable\`, since nothing else could resume the run|{\"format\":2,\"paused\":true,\"websocket\":\"disable\"}"
  "opt-check|$check_mode|{\"format\":2,\"opt-check\":true}"
  "a pass in check mode|$check_mode|{\"format\":2,\"opt.wake-guards\":\"check\"}"
  "a stop time without unit|invalid run options: '' in '10' is not a valid time unit|{\"format\":2,\"finish-after\":\"10\"}"
  "a negative stop time|invalid run options: expected an integer in 0...2^63-1: invalid digit found in string|{\"format\":2,\"finish-after\":\"-5 ns\"}"
  "a stop time as a number|invalid run options: invalid type: integer \`10\`, expected a string|{\"format\":2,\"finish-after\":10}"
  "a top of the wrong form|invalid run options: Invalid format for design entity name|{\"format\":2,\"top\":\"tb(\"}"
  "a generic without a value|invalid generic 'n': expected NAME=VALUE|{\"format\":2,\"generics\":[\"n\"]}"
  "a flag as a text|invalid run options: invalid type: string \"yes\", expected a boolean|{\"format\":2,\"relaxed\":\"yes\"}"
  "generics as one text|invalid run options: invalid type: string \"n=1\", expected a sequence|{\"format\":2,\"generics\":\"n=1\"}"
)
for entry in "${bad_calls[@]}"; do
  IFS='|' read -r -a fields <<< "$entry"
  fresh
  "$runner" run "${fields[@]:2}" > out.txt 2> err.txt
  check "${fields[0]}: exits 2" [ $? -eq 2 ]
  check "${fields[0]}: message" same "$(cat err.txt)" "$(usage_error "${fields[1]}")"
  check "${fields[0]}: no marker" [ -z "$(ls sims)" ]
done

}

store() {
# A work library without an archive: status 1, the message, no marker left behind.
fresh
"$runner" run '{"format":2,"work":"Lib"}' > out.txt 2> err.txt
check "no archive exits 1" [ $? -eq 1 ]
check "no archive message" same "$(cat err.txt)" \
  'library "lib" has no archive in directory "."; analyze its files with `tavik analyze --work=lib --workdir=.` first'
check "no archive leaves no marker" [ -z "$(ls -A sims)" ]

fresh
"$runner" run '{"format":2,"workdir":"out","websocket":"disable"}' > out.txt 2> err.txt
check "work has no --work" same "$(cat err.txt)" \
  'library "work" has no archive in directory "out"; analyze its files with `tavik analyze --workdir=out` first'

touch afile
"$runner" run '{"format":2,"workdir":"afile","websocket":"disable"}' > out.txt 2> err.txt
check "a work directory that is a file exits 1" [ $? -eq 1 ]
check "a work directory that is a file is named" same "$(cat err.txt)" 'the work directory "afile" is not a directory'

# A work archive that cannot be read ends the run with its own error, and says how to mend it when analysing
# again does: a truncated archive, another file, an archive of another library.
fresh
printf 'entity tb is end;\narchitecture a of tb is begin end;\n' > tb.vhd
"$tavik" analyze --work lib tb.vhd > /dev/null 2>&1
head -c 20 lib.clib > cut.clib && cp cut.clib lib.clib
"$runner" run '{"format":2,"work":"lib","websocket":"disable"}' > out.txt 2> err.txt
check "a truncated archive exits 1" [ $? -eq 1 ]
check "a truncated archive is named" same "$(cat err.txt)" \
  'library archive ./lib.clib is corrupt: the compressed body ends inside a frame; analyze its files again with `tavik analyze --work=lib --workdir=.`'
printf 'not an archive' > lib.clib
"$runner" run '{"format":2,"work":"lib","websocket":"disable"}' > out.txt 2> err.txt
check "another file is named" same "$(cat err.txt)" \
  './lib.clib is not a library archive; analyze its files again with `tavik analyze --work=lib --workdir=.`'
"$tavik" analyze --work other tb.vhd > /dev/null 2>&1 && cp other.clib lib.clib
"$runner" run '{"format":2,"work":"lib","websocket":"disable"}' > out.txt 2> err.txt
check "another library's archive exits 1" [ $? -eq 1 ]
check "another library's archive is named" same "$(cat err.txt)" \
  'library archive ./lib.clib contains library other, expected lib'

# A run while the same library is analysed again reads the old archive or the new one, whole.
fresh
printf 'package p is constant c : integer := 7; end;\n' > p.vhd
printf 'use work.p.all;\nentity tb is end;\narchitecture a of tb is begin\n  process begin report integer'"'"'image(c); wait; end process;\nend;\n' > tb.vhd
"$tavik" analyze p.vhd tb.vhd > /dev/null 2>&1
torn=0
for round in $(seq 1 10); do
  "$tavik" analyze p.vhd tb.vhd > /dev/null 2>&1 &
  "$runner" run '{"format":2,"websocket":"disable"}' > out.txt 2> err.txt || torn=$((torn + 1))
  wait
  grep -q 'report note): 7' err.txt || torn=$((torn + 1))
done
check "every run beside an analysis ran the design" [ "$torn" -eq 0 ]

# Without TAVIK_SIMULATOR_DIR the marker goes to the store's simulator directory, and is gone at the end.
fresh
unset TAVIK_SIMULATOR_DIR
TAVIK_RUNNER_LOG_LEVEL=tavik_runner::adapter=debug NO_COLOR=1 "$runner" run '{"format":2}' > out.txt 2> err.txt
check "store run exits 1" [ $? -eq 1 ]
check "the server listened" grep -q "tavik_runner::adapter::server: WebSocket server listening" err.txt
check "the marker was under the store" grep -q "store/run/simulators" <(find store -type d)
check "no marker left in the store" [ -z "$(find store/run -name '*.server')" ]
check "the shutdown was acknowledged" grep -q "the adapter server acknowledged the update" err.txt
check "a directive hides other targets" [ -z "$(grep -v 'tavik_runner::adapter' err.txt | grep -E ' (WARN|DEBUG|INFO) ')" ]
check "NO_COLOR gives no escapes" [ -z "$(grep -P '\x1b' err.txt)" ]

# By default only warnings and errors are logged: a failed run prints its message and nothing else.
fresh
"$runner" run '{"format":2}' > out.txt 2> err.txt
check "default log level hides debug events" [ "$(wc -l < err.txt)" -eq 1 ]

# A simulator directory open to other users serves nothing and says why.
fresh
chmod 755 sims
TAVIK_RUNNER_LOG_LEVEL=error NO_COLOR=1 "$runner" run '{"format":2}' > out.txt 2> err.txt
check "an open simulator directory is refused" grep -q "cannot write the server marker.*is open to other users" err.txt
check "nothing is written there" [ -z "$(ls -A sims)" ]

# A unit record of another library that fails to decode when elaboration first reads it (here a name's
# length runs past its record; the body is compressed again with its checksum): the archive's error,
# status 1, no internal error.
fresh
printf 'package p is end;\nentity e is generic (n : natural := 2); port (o : out integer); end;\narchitecture a of e is begin o <= n; end;\n' > lib.vhd
printf 'library lib;\nentity tb is end;\narchitecture a of tb is signal s : integer; begin u : entity lib.e port map (o => s); end;\n' > tb.vhd
"$tavik" analyze --work lib lib.vhd > /dev/null 2>&1 && "$tavik" analyze tb.vhd > /dev/null 2>&1
check "the two libraries analyse" [ $? -eq 0 ]
tail -c +13 lib.clib | zstd -dcq > body
check "the entity's record names its generic's type" [ "$(grep -c $'\x07natural' body)" -eq 1 ]
sed -i $'s/\x07natural/\x70natural/' body
{ head -c 12 lib.clib; zstd --check -cq body; } > edited.clib && mv edited.clib lib.clib
"$runner" run '{"format":2,"websocket":"disable"}' > out.txt 2> err.txt
check "a record that fails to decode exits 1" [ $? -eq 1 ]
check "its archive's error" same "$(cat err.txt)" \
  '(elaboration error): library archive ./lib.clib is corrupt: design unit 1: Hit the end of buffer, expected more data'

}

write_stop() {
  cat > tb.vhd <<VHDL
entity tb is
end entity tb;
architecture sim of tb is
begin
  process
  begin
    report "hello";
    wait for 10 ns;
    std.env.stop($1);
  end process;
end architecture sim;
VHDL
  "$tavik" analyze tb.vhd
}

designs() {
# Designs: the kernel's status becomes the exit status, and one the system would wrap becomes 1.
for status in 0 3 255 256 1000; do
  fresh
  write_stop "$status"
  "$runner" run '{"format":2,"top":"tb","websocket":"disable"}' > out.txt 2> err.txt
  code=$?
  expected=$status
  [ "$status" -gt 255 ] && expected=1
  check "stop($status) exits $expected" [ "$code" -eq "$expected" ]
  check "stop($status) reports" grep -q "(report note): hello" err.txt
  check "websocket disable writes no marker" [ -z "$(ls -A sims)" ]
done

# A top that the work library lacks, and one that is a package: status 1 and the one message.
fresh
write_stop 0 > /dev/null
printf 'package pkg is\n  constant k : natural := 1;\nend package pkg;\n' > pkg.vhd
"$tavik" analyze pkg.vhd
for entry in 'tbb|unit "tbb" not found in library "work"' 'pkg|"pkg" is neither an entity nor a configuration'; do
  top="${entry%%|*}"
  "$runner" run "{\"format\":2,\"top\":\"$top\",\"websocket\":\"disable\"}" > out.txt 2> err.txt
  check "top $top exits 1" [ $? -eq 1 ]
  check "top $top message" same "$(cat err.txt)" "(elaboration error): ${entry#*|}"
done

# TAVIK_PRINT_AFTER: the design is printed after each named design pass, before the run's own output.
fresh
write_stop 0
TAVIK_PRINT_AFTER=build-nets,wake-guards "$runner" run '{"format":2,"top":"tb","websocket":"disable"}' \
  > out.txt 2> err.txt
check "a run with print-after exits 0" [ $? -eq 0 ]
check "the design after build-nets and after wake-guards" \
  same "$(grep '^after ' err.txt)" "$(printf 'after build-nets (TAPES | DRIVERS):\nafter wake-guards (WATCHERS):')"
check "the design names its processes" grep -q "^process 0 function=fn" err.txt
check "print-after still reports" grep -q "(report note): hello" err.txt

# The elaboration statistics count the runs of function 0: none for a design whose values analysis knows.
fresh
write_stop 0
TAVIK_RUNNER_LOG_LEVEL=tavik_runner::elaboration=debug NO_COLOR=1 \
  "$runner" run '{"format":2,"top":"tb","websocket":"disable"}' > out.txt 2> err.txt
check "elaboration statistics count no evaluation" grep -q "elaboration statistics evaluations=0 " err.txt

# Three libraries: a package and a context in common_lib, an entity in rtl_lib, the bench and its
# configuration, which binds the component to rtl_lib's entity, in tb_lib.
fresh
cat > pkg.vhd <<'VHDL'
package util is
  function f(x : integer) return integer;
end package util;
package body util is
  function f(x : integer) return integer is begin return x * 2; end function f;
end package body util;
context ctx is
  library common_lib;
  use common_lib.util.all;
end context ctx;
VHDL
cat > twice.vhd <<'VHDL'
library common_lib;
context common_lib.ctx;
entity twice is
  port (a : in integer; y : out integer);
end entity twice;
architecture rtl of twice is
begin
  y <= f(a);
end architecture rtl;
VHDL
cat > tb.vhd <<'VHDL'
entity tb is
end entity tb;
architecture sim of tb is
  component twice is
    port (a : in integer; y : out integer);
  end component twice;
  signal a, y : integer := 0;
begin
  u : twice port map (a, y);
  process
  begin
    a <= 5;
    wait for 1 ns;
    report "y=" & integer'image(y);
    wait;
  end process;
end architecture sim;
library rtl_lib;
configuration cfg of tb is
  for sim
    for all : twice use entity rtl_lib.twice(rtl); end for;
  end for;
end configuration cfg;
VHDL
"$tavik" analyze --work common_lib pkg.vhd && "$tavik" analyze --work rtl_lib twice.vhd &&
  "$tavik" analyze --work tb_lib tb.vhd
check "three libraries analyse" [ $? -eq 0 ]
"$runner" run '{"format":2,"work":"tb_lib","top":"cfg","websocket":"disable"}' > out.txt 2> err.txt
check "the configuration of tb_lib runs" [ $? -eq 0 ]
check "the entity of rtl_lib is bound" grep -q "(report note): y=10" err.txt
# A changed package declaration drops the units that use it, and the run says why its top is missing.
sed -i 's/end package util;/  constant K : integer := 1;\nend package util;/' pkg.vhd
"$tavik" analyze --work common_lib pkg.vhd
"$runner" run '{"format":2,"work":"rtl_lib","top":"twice","websocket":"disable"}' > out.txt 2> err.txt
check "a stale top exits 1" [ $? -eq 1 ]
check "the stale top's units are named" grep -q "changed since the archive was saved, so design units of library rtl_lib were dropped: twice, twice(rtl)" err.txt
check "then the top is out of date" grep -q 'unit "twice" of library "rtl_lib" is out of date (see the warnings above): analyze its file again' err.txt

# Under a limit on the address space (not for a sanitizer build, whose shadow memory needs terabytes): a
# design runs, and `new` in a loop without end stops at the end of the smaller range the allocator takes.
if ! grep -aq __asan_init "$runner"; then
  fresh
  write_stop 0
  (ulimit -v $((8 << 20)) && "$runner" run '{"format":2,"top":"tb","websocket":"disable"}' > out.txt 2> err.txt)
  check "a run under an 8 GiB limit exits 0" [ $? -eq 0 ]
  check "a run under an 8 GiB limit reports" grep -q "(report note): hello" err.txt
  printf '%s\n' 'entity tb is end;' 'architecture a of tb is' '  type p_t is access bit_vector;' 'begin' \
    '  process' '    variable p : p_t;' '  begin' '    loop' '      p := new bit_vector(0 to 8191);' \
    '      wait for 1 fs;' '    end loop;' '  end process;' 'end;' > grow.vhd
  "$tavik" analyze grow.vhd
  (ulimit -v $((8 << 20)) && "$runner" run '{"format":2,"top":"tb","websocket":"disable"}' > out.txt 2> err.txt)
  check "allocations under an 8 GiB limit exit 1" [ $? -eq 1 ]
  check "allocations under an 8 GiB limit stop at the allocator's end" grep -q "(error): allocator out of memory" err.txt
fi

}

exports() {
# The code dump: plain text, or one zstd frame of the same text; a missing directory ends the run with 120.
fresh
write_stop 0
TAVIK_DUMP_CODE=code.txt "$runner" run '{"format":2,"top":"tb","websocket":"disable"}' > out.txt 2> err.txt
check "a code dump run exits 0" [ $? -eq 0 ]
check "the code dump's header" same "$(head -1 code.txt)" "tavik code dump 1"
check "the code dump lists the design" grep -q "^design$" code.txt
TAVIK_DUMP_CODE=code.zst "$runner" run '{"format":2,"top":"tb","websocket":"disable"}' > out.txt 2> err.txt
check "the compressed dump is the same text" same "$(zstd -dc code.zst)" "$(cat code.txt)"
mkdir empty && (cd empty && TAVIK_DUMP_CODE= "$runner" run '{"format":2,"top":"tb","websocket":"disable","workdir":".."}' > /dev/null 2>&1)
check "an empty TAVIK_DUMP_CODE writes nothing" [ -z "$(ls -A empty)" ]
NO_COLOR=1 TAVIK_DUMP_CODE=missing/code.txt "$runner" run '{"format":2,"top":"tb"}' > out.txt 2> err.txt
check "a missing directory exits 120" [ $? -eq 120 ]
check "a missing directory says so" grep -q "error in tavik-runner error=cannot create the code dump missing/code.txt" err.txt
check "the marker is gone after a dump error" [ -z "$(ls -A sims)" ]

# The value dump: sorted signal lines, initial values, then the cycles with changes; the same text in one
# zstd frame; nothing for an empty TAVIK_DUMP_VALUES; a missing directory ends the run with 120.
fresh
cat > tb.vhd <<'VHDL'
entity tb is
end entity tb;
architecture sim of tb is
  type state_t is (idle, busy);
  signal clk : bit := '0';
  signal count : integer range 0 to 255 := 0;
  signal state : state_t := idle;
begin
  clk <= not clk after 5 ns;
  counter : process (clk)
  begin
    if clk = '1' then
      count <= count + 1;
    end if;
  end process;
  stopper : process
  begin
    wait for 12 ns;
    state <= busy;
    wait for 10 ns;
    std.env.stop(0);
  end process;
end architecture sim;
VHDL
"$tavik" analyze tb.vhd > /dev/null 2>&1
TAVIK_DUMP_VALUES=values.txt "$runner" run '{"format":2,"top":"tb","websocket":"disable"}' > out.txt 2> err.txt
check "a value dump run exits 0" [ $? -eq 0 ]
check "the value dump's text" same "$(cat values.txt)" "tavik value dump 1
signal 1 1 tb.clk
signal 2 1 tb.count
signal 3 1 tb.state
@init
1.0 0
2.0 0
3.0 0
@5000000 +0
1.0 1
@5000000 +1
2.0 1
@10000000 +0
1.0 0
@12000000 +1
3.0 1
@15000000 +0
1.0 1
@15000000 +1
2.0 2
@20000000 +0
1.0 0"
TAVIK_DUMP_VALUES=values.zst "$runner" run '{"format":2,"top":"tb"}' > out.txt 2> err.txt
check "the compressed value dump is the same text" same "$(zstd -dc values.zst)" "$(cat values.txt)"
mkdir empty && (cd empty && TAVIK_DUMP_VALUES= "$runner" run '{"format":2,"top":"tb","websocket":"disable","workdir":".."}' > /dev/null 2>&1)
check "an empty TAVIK_DUMP_VALUES writes nothing" [ -z "$(ls -A empty)" ]
NO_COLOR=1 TAVIK_DUMP_VALUES=missing/values.txt "$runner" run '{"format":2,"top":"tb"}' > out.txt 2> err.txt
check "a missing value dump directory exits 120" [ $? -eq 120 ]
check "a missing value dump directory says so" grep -q "error in tavik-runner error=cannot create the value dump missing/values.txt" err.txt
check "the marker is gone after a value dump error" [ -z "$(ls -A sims)" ]

# Export mode: a collector that cannot be reached changes nothing and nothing is logged on standard error;
# an exporter that cannot be made is an internal fault.
fresh
write_stop 3
TAVIK_RUNNER_LOG_OTLP=debug OTEL_EXPORTER_OTLP_ENDPOINT=http://127.0.0.1:9 \
  "$runner" run '{"format":2,"top":"tb"}' > out.txt 2> err.txt
check "an unreachable collector keeps the status" [ $? -eq 3 ]
check "export mode writes no log lines" same "$(grep -c -v '(report note)' err.txt)" "0"
TAVIK_RUNNER_LOG_OTLP=info OTEL_EXPORTER_OTLP_PROTOCOL=grpc "$runner" run '{"format":2,"top":"tb"}' > out.txt 2> err.txt
check "an exporter that cannot be made exits 101" [ $? -eq 101 ]
check "and says why" grep -q "failed to create span exporter: the OTLP protocol grpc isn't supported" err.txt

}

finishing() {
# finish-after ends a run that would go on with 0, with the server or without it.
fresh
cat > tb.vhd <<'VHDL'
entity tb is
end entity tb;
architecture sim of tb is
begin
  process
  begin
    wait for 10 ns;
  end process;
end architecture sim;
VHDL
"$tavik" analyze tb.vhd
"$runner" run '{"format":2,"top":"tb","websocket":"disable","finish-after":"1 us"}' > out.txt 2> err.txt
check "finish-after exits 0" [ $? -eq 0 ]
"$runner" run '{"format":2,"top":"tb","finish-after":"1 us"}' > out.txt 2> err.txt
check "finish-after with the server exits 0" [ $? -eq 0 ]
check "the marker is gone" [ -z "$(ls -A sims)" ]

# SIGINT and SIGTERM end a run between two cycles, with the server or without it: a line says where the
# simulation was, what the design wrote to its files and the value dump are kept, and the process ends by
# the signal.
fresh
cat > tb.vhd <<'VHDL'
use std.textio.all;
entity tb is
end entity tb;
architecture sim of tb is
  signal n : natural := 0;
begin
  process
    file trace : text open write_mode is "trace.txt";
    variable l : line;
  begin
    write(l, string'("at "));
    write(l, now);
    writeline(trace, l);
    n <= n + 1;
    wait for 10 ns;
  end process;
end architecture sim;
VHDL
"$tavik" analyze tb.vhd
# Three lines written: the value dump has cycles with changes of n before the stop.
three_lines() { [ -s trace.txt ] && [ "$(wc -l < trace.txt)" -ge 3 ]; }
for websocket in disable enable; do
  for sig in INT TERM; do
    rm -f trace.txt values.zst
    what="SIG$sig (websocket $websocket)"
    TAVIK_DUMP_VALUES=values.zst "$runner" run "{\"format\":2,\"top\":\"tb\",\"websocket\":\"$websocket\"}" > out.txt 2> err.txt &
    pid=$!
    # A written line means that the run is past elaboration, in the loop that holds the signal.
    check "$what: the run writes its trace" wait_until 300 three_lines
    kill -s "$sig" "$pid"
    finish_run "$pid" 300
    status=$?
    [ "$sig" = INT ] && expected=130 || expected=143
    check "$what ends the run by the signal" [ "$status" -eq "$expected" ]
    check "$what says where the simulation was" grep -Eq "^tavik-runner: interrupted by SIG$sig at [0-9]+ fs, delta [0-9]+$" err.txt
    check "$what keeps the lines written" grep -q "^at 0 ns$" trace.txt
    reached="$(sed -En 's/^tavik-runner: interrupted by SIG[A-Z]+ at ([0-9]+) fs.*/\1/p' err.txt)"
    check "$what names the time of the last line written" same "$(tail -1 trace.txt)" "at $((reached / 1000000)) ns"
    check "$what leaves no partial line" [ "$(tail -c 1 trace.txt | od -An -c | tr -d ' ')" = '\n' ]
    check "$what closes the value dump" zstd -tq values.zst
    check "$what dumps the cycles before the stop" [ "$(zstd -dc values.zst | grep -c '^@[0-9]')" -ge 2 ]
    check "$what leaves no marker" [ -z "$(ls -A sims)" ]
  done
done

# A paused run with the server waits for a command: the signal ends the wait and the run, its dump closed.
rm -f values.zst
TAVIK_DUMP_VALUES=values.zst "$runner" run '{"format":2,"top":"tb","paused":true}' > out.txt 2> err.txt &
pid=$!
check "the paused run waits for a client" wait_until 300 grep -qs "waiting for a command" err.txt
kill -s INT "$pid"
finish_run "$pid" 300
check "SIGINT ends the paused run by the signal" [ $? -eq 130 ]
check "SIGINT says where the paused run was" same "$(tail -1 err.txt)" "tavik-runner: interrupted by SIGINT at 0 fs, delta 0"
check "SIGINT closes the paused run's value dump" same "$(zstd -dc values.zst | tail -2)" "@init
1.0 0"
check "SIGINT leaves no marker of the paused run" [ -z "$(ls -A sims)" ]

# A process that never suspends holds the run inside one cycle: a second SIGINT ends it at once.
fresh
cat > tb.vhd <<'VHDL'
use std.textio.all;
entity tb is
end entity tb;
architecture sim of tb is
begin
  process
    file started : text open write_mode is "started.txt";
    variable l : line;
    variable n : natural := 0;
  begin
    write(l, string'("spinning"));
    writeline(started, l);
    flush(started);
    loop
      n := (n + 1) mod 7;
    end loop;
  end process;
end architecture sim;
VHDL
"$tavik" analyze tb.vhd
"$runner" run '{"format":2,"top":"tb","websocket":"disable","jit":"off"}' > out.txt 2> err.txt &
pid=$!
# The line comes from the run's first cycle, so the first signal is held; the second is sent once the first
# has been taken. (A report would stay in its buffer until the cycle ends, which it never does.)
check "the endless process has started" wait_until 300 test -s started.txt
kill -s INT "$pid"
check "the first SIGINT is taken" wait_until 300 sigint_taken "$pid"
kill -s INT "$pid" 2> /dev/null
finish_run "$pid" 300
check "a second SIGINT ends a run that never leaves its cycle" [ $? -eq 130 ]

# A function that elaboration calls and that never returns: the signal stops it where its loop closes, and
# the line names the declaration that called it.
fresh
cat > tb.vhd <<'VHDL'
entity tb is
end entity tb;
architecture sim of tb is
  function spin(n : natural) return natural is
    variable k : natural := 0;
  begin
    report "spinning";
    while n > 0 loop
      k := (k + 1) mod 7;
    end loop;
    return k;
  end function spin;
  constant c : natural := spin(3);
begin
end architecture sim;
VHDL
"$tavik" analyze tb.vhd
for sig in INT TERM; do
  # The previous round's file would show its report before this run has opened and emptied it.
  rm -f err.txt
  "$runner" run '{"format":2,"top":"tb","websocket":"disable"}' > out.txt 2> err.txt &
  pid=$!
  check "SIG$sig: elaboration reaches the endless function" wait_until 300 grep -qs spinning err.txt
  kill -s "$sig" "$pid"
  finish_run "$pid" 300
  status=$?
  [ "$sig" = INT ] && expected=130 || expected=143
  check "SIG$sig ends an endless elaboration by the signal" [ "$status" -eq "$expected" ]
  check "SIG$sig says what was being elaborated" same "$(tail -1 err.txt)" \
    "tavik-runner: interrupted by SIG$sig during elaboration at tb.vhd:13:3 (:tb:)"
done

# A design file that cannot be written ends the run with the failed operation, after the reports made
# before it, and removes the server marker although the process ends at once.
fresh
cat > tb.vhd <<'VHDL'
use std.textio.all;
entity tb is
  generic (lines : natural := 3);
end entity tb;
architecture sim of tb is
begin
  process
    file f : text open write_mode is "/dev/full";
    variable l : line;
  begin
    report "opened";
    for i in 1 to lines loop
      write(l, string'("line "));
      write(l, i);
      writeline(f, l);
    end loop;
    file_close(f);
    report "closed";
    wait;
  end process;
end architecture sim;
VHDL
"$tavik" analyze tb.vhd
for entry in "3:FILE_CLOSE failed to flush" "100000:WRITE failed"; do
  lines="${entry%%:*}"
  failed="${entry#*:}"
  "$runner" run "{\"format\":2,\"top\":\"tb\",\"generics\":[\"lines=$lines\"]}" > out.txt 2> err.txt
  check "$lines lines to a full device: exit 101" [ $? -eq 101 ]
  check "$lines lines to a full device: the failure is named" grep -q "^fatal: $failed: No space left on device$" err.txt
  check "$lines lines to a full device: the earlier report is shown" grep -q "(report note): opened (:tb:)$" err.txt
  check "$lines lines to a full device: no report after the failure" test -z "$(grep closed err.txt)"
  check "$lines lines to a full device: the marker is gone" [ -z "$(ls -A sims)" ]
done

# The design's standard output: a reader that has gone ends the run by SIGPIPE; a full device or a closed
# stream loses the text, the run goes on to its own status (a run that would succeed ends with 1: see
# below).
fresh
cat > tb.vhd <<'VHDL'
use std.textio.all;
entity tb is
end entity tb;
architecture sim of tb is
begin
  process
    variable l : line;
  begin
    for i in 1 to 20000 loop
      write(l, string'("line "));
      write(l, i);
      writeline(output, l);
    end loop;
    report "done" severity failure;
    wait;
  end process;
end architecture sim;
VHDL
"$tavik" analyze tb.vhd
"$runner" run '{"format":2,"top":"tb","websocket":"disable"}' 2> err.txt | head -1 > first.txt
check "a reader that has gone ends the run by SIGPIPE" [ "${PIPESTATUS[0]}" -eq 141 ]
check "the reader got the first line" same "$(cat first.txt)" "line 1"
"$runner" run '{"format":2,"top":"tb"}' > /dev/full 2> err.txt
check "a full standard output keeps the run's status" [ $? -eq 1 ]
check "a full standard output keeps the reports" grep -q "(report failure): done (:tb:)$" err.txt
"$runner" run '{"format":2,"top":"tb"}' >&- 2> err.txt
check "a closed standard output keeps the run's status" [ $? -eq 1 ]
check "the marker is gone after a lost standard output" [ -z "$(ls -A sims)" ]

# A run that would succeed but whose output is lost (a full disk, a closed standard output) exits 1 and says
# why; so does one whose reports are lost.
fresh
cat > tb.vhd <<'VHDL'
use std.textio.all;
entity tb is
end entity tb;
architecture sim of tb is
begin
  process
    variable l : line;
  begin
    write(l, string'("the only line"));
    writeline(output, l);
    report "written";
    wait;
  end process;
end architecture sim;
VHDL
"$tavik" analyze tb.vhd
"$runner" run '{"format":2,"top":"tb","websocket":"disable"}' > out.txt 2> err.txt
check "a run whose output is written exits 0" [ $? -eq 0 ]
"$runner" run '{"format":2,"top":"tb","websocket":"disable"}' > /dev/full 2> err.txt
check "a successful run whose output is lost exits 1" [ $? -eq 1 ]
check "a lost standard output is named" grep -q "^tavik-runner: cannot write the standard output: " err.txt
"$runner" run '{"format":2,"top":"tb","websocket":"disable"}' >&- 2> err.txt
check "a successful run with a closed standard output exits 1" [ $? -eq 1 ]
check "a closed standard output is named" grep -q "^tavik-runner: cannot write the standard output: " err.txt
"$runner" run '{"format":2,"top":"tb","websocket":"disable"}' > out.txt 2> /dev/full
check "a successful run whose reports are lost exits 1" [ $? -eq 1 ]

}

"$group"
echo "runner cli ($group): $passed passed, $failures failed"
[ "$failures" -eq 0 ]
