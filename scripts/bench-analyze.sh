#!/usr/bin/env bash
# Times `tavik analyze` (Release): the start of the program alone, STD and IEEE analysed from source into a
# new cache (GHDL beside it on the same IEEE sources), a file that uses std_logic_1164 only and one that
# also uses numeric_std, each with a warm cache and its units already in the work library, a generated
# project of 100 files, the numeric_std file again in the work library of that project, a generated design
# of 72 files (packages, RTL, structure, test benches) analysed in one call and file by file, one of its
# test benches analysed again into its work library and its last test bench added to the library of the
# others, a generated gate-level netlist of 20 000 component instances, a generated table of 16 000-term
# operator chains, a 16 000-term `&` chain alone and the bodies of float_generic_pkg and
# fixed_generic_pkg analysed into a library of their declarations, a generated package of 560 groups of
# overloads and a generated architecture of 3 400 processes, and a generated
# VHDL-93-style code base on std_logic_arith in one call, one file a call, its last file added and its
# forty packages in one file, and a generated VHDL-2008 code base on numeric_std in one call and its
# packages in one file.
# Each figure is the fastest and the median of RUNS runs, as wall time and as CPU time (user and system).
# When GHDL is installed, `ghdl -a --std=08` on the same files is timed beside each figure.
# Usage: bash scripts/bench-analyze.sh [RUNS]; BUILD_DIR (default build/release) names the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-20}"
build="${BUILD_DIR:-build/release}"
# A new build folder is made without tests; an existing one keeps its own choice.
tests=()
[ -f "$build/CMakeCache.txt" ] || tests=(-DTAVIK_TESTS=OFF)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${tests[@]}" > /dev/null
cmake --build "$build" --target tavik > /dev/null
tavik="$PWD/$build/tavik/tavik"
generator="$PWD/scripts/gen-legacy-library.py"
generator_2008="$PWD/scripts/gen-2008-library.py"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
cd "$work"

# The fastest and the median of $runs runs of the command, wall and CPU time (the child's user and system
# time, from wait4).
timed() {
  python3 - "$runs" "$@" <<'PYTHON'
import os, statistics, sys, time
runs, command = int(sys.argv[1]), sys.argv[2:]
walls, cpus = [], []
for _ in range(runs):
    start = time.perf_counter()
    with open(os.devnull, "wb") as null:
        pid = os.posix_spawn(command[0], command, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, null.fileno(), 1),
                                           (os.POSIX_SPAWN_DUP2, null.fileno(), 2)])
        _, _, usage = os.wait4(pid, 0)
    walls.append((time.perf_counter() - start) * 1000)
    cpus.append((usage.ru_utime + usage.ru_stime) * 1000)
print(f"wall fastest {min(walls):.2f} ms, median {statistics.median(walls):.2f} ms; "
      f"CPU fastest {min(cpus):.2f} ms, median {statistics.median(cpus):.2f} ms")
PYTHON
}

ghdl="$(command -v ghdl || true)"
mkdir ghdl-work
# Prints the figure of `tavik analyze ARGS...` and, with GHDL, that of `ghdl -a ARGS...` below it.
compare() {
  local label="$1"
  shift
  echo "$label: $(timed "$tavik" analyze "$@")"
  if [ -n "$ghdl" ]; then
    "$ghdl" -a --std=08 --workdir=ghdl-work "$@" > /dev/null 2>&1 || true
    echo "  ghdl -a: $(timed "$ghdl" -a --std=08 --workdir=ghdl-work "$@")"
  fi
}

# Prints the figures of two shell commands, tavik's and (with GHDL) GHDL's, RUNS / 4 runs each (at least 3).
compare_shell() {
  local label="$1" ours="$2" theirs="$3" saved="$runs"
  runs=$((runs / 4 > 3 ? runs / 4 : 3))
  echo "$label: $(timed /bin/sh -c "$ours")"
  if [ -n "$ghdl" ]; then echo "  ghdl -a: $(timed /bin/sh -c "$theirs")"; fi
  runs="$saved"
}

# Writes a generated design of $1 groups into the folder $2, four files a group: a package of types, a
# record and overloaded functions with its body; a FIFO with a state machine; a structural top that
# instantiates it; and a test bench that drives it and prints with textio.
write_design() {
  local groups="$1" folder="$2"
  mkdir -p "$folder"
  for i in $(seq 1 "$groups"); do
    cat > "$folder/types_$i.vhd" <<VHDL
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package types_$i is
  constant DATA_WIDTH : positive := $((8 + i % 8));
  subtype word_t is std_logic_vector(DATA_WIDTH - 1 downto 0);
  type word_array_t is array (natural range <>) of word_t;
  type state_t is (idle, load, run, flush, done);
  type packet_t is record
    valid : std_logic;
    last : std_logic;
    data : word_t;
    count : unsigned(7 downto 0);
  end record;
  constant EMPTY_PACKET : packet_t := (valid => '0', last => '0', data => (others => '0'), count => (others => '0'));
  function parity(w : word_t) return std_logic;
  function parity(p : packet_t) return std_logic;
  function next_state(s : state_t; go, stop : boolean) return state_t;
  function to_word(n : natural) return word_t;
  function sum(a : word_array_t) return unsigned;
  procedure clear(signal p : out packet_t);
end package types_$i;

package body types_$i is
  function parity(w : word_t) return std_logic is
    variable r : std_logic := '0';
  begin
    for k in w'range loop
      r := r xor w(k);
    end loop;
    return r;
  end function;

  function parity(p : packet_t) return std_logic is
  begin
    return parity(p.data) xor p.last;
  end function;

  function next_state(s : state_t; go, stop : boolean) return state_t is
  begin
    case s is
      when idle => if go then return load; else return idle; end if;
      when load => return run;
      when run => if stop then return flush; else return run; end if;
      when flush => return done;
      when done => return idle;
    end case;
  end function;

  function to_word(n : natural) return word_t is
  begin
    return std_logic_vector(to_unsigned(n mod 2**DATA_WIDTH, DATA_WIDTH));
  end function;

  function sum(a : word_array_t) return unsigned is
    variable total : unsigned(DATA_WIDTH + 7 downto 0) := (others => '0');
  begin
    for k in a'range loop
      total := total + unsigned(a(k));
    end loop;
    return total;
  end function;

  procedure clear(signal p : out packet_t) is
  begin
    p <= EMPTY_PACKET;
  end procedure;
end package body types_$i;
VHDL
    cat > "$folder/fifo_$i.vhd" <<VHDL
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_$i.all;
entity fifo_$i is
  generic (DEPTH : positive := 16);
  port (
    clk, rst : in std_logic;
    push, pop : in std_logic;
    din : in word_t;
    dout : out word_t;
    full, empty : out std_logic;
    level : out unsigned(7 downto 0));
end entity fifo_$i;

architecture rtl of fifo_$i is
  signal store : word_array_t(0 to DEPTH - 1) := (others => (others => '0'));
  signal head, tail : natural range 0 to DEPTH - 1 := 0;
  signal count : natural range 0 to DEPTH := 0;
  signal state : state_t := idle;
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      if rst = '1' then
        head <= 0;
        tail <= 0;
        count <= 0;
        state <= idle;
      else
        state <= next_state(state, push = '1', pop = '1' and count = 1);
        if push = '1' and count < DEPTH then
          store(tail) <= din;
          tail <= (tail + 1) mod DEPTH;
        end if;
        if pop = '1' and count > 0 then
          head <= (head + 1) mod DEPTH;
        end if;
        if push = '1' and pop = '0' and count < DEPTH then
          count <= count + 1;
        elsif pop = '1' and push = '0' and count > 0 then
          count <= count - 1;
        end if;
      end if;
    end if;
  end process;
  dout <= store(head);
  full <= '1' when count = DEPTH else '0';
  empty <= '1' when count = 0 else '0';
  level <= to_unsigned(count, level'length);
end architecture rtl;
VHDL
    cat > "$folder/top_$i.vhd" <<VHDL
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_$i.all;
entity top_$i is
  port (
    clk, rst : in std_logic;
    input : in packet_t;
    output : out packet_t;
    checksum : out unsigned(DATA_WIDTH + 7 downto 0));
end entity top_$i;

architecture structure of top_$i is
  signal dout : word_t;
  signal full, empty, pop : std_logic;
  signal level : unsigned(7 downto 0);
  signal history : word_array_t(0 to 3) := (others => (others => '0'));
begin
  queue : entity work.fifo_$i
    generic map (DEPTH => $((4 + i % 12)))
    port map (clk => clk, rst => rst, push => input.valid, pop => pop, din => input.data,
              dout => dout, full => full, empty => empty, level => level);
  pop <= not empty;
  shift : for k in 1 to 3 generate
    history(k) <= history(k - 1) when rising_edge(clk);
  end generate;
  history(0) <= dout when rising_edge(clk);
  checksum <= sum(history);
  output <= (valid => pop, last => parity(dout), data => dout, count => level);
end architecture structure;
VHDL
    cat > "$folder/tb_top_$i.vhd" <<VHDL
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.types_$i.all;
entity tb_top_$i is
end entity tb_top_$i;

architecture test of tb_top_$i is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal input, result : packet_t := EMPTY_PACKET;
  signal checksum : unsigned(DATA_WIDTH + 7 downto 0);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.top_$i port map (clk => clk, rst => rst, input => input, output => result, checksum => checksum);

  stimulus : process is
    variable text : line;
  begin
    wait for 20 ns;
    rst <= '0';
    for n in 0 to 31 loop
      wait until rising_edge(clk);
      input <= (valid => '1', last => '0', data => to_word(n * $i), count => to_unsigned(n, 8));
    end loop;
    wait until rising_edge(clk);
    clear(input);
    wait for 100 ns;
    write(text, string'("checksum "));
    write(text, to_integer(checksum));
    write(text, string'(" parity "));
    write(text, std_logic'image(parity(result)));
    writeline(output, text);
    assert result.count <= 16 report "level " & to_hstring(result.count) severity error;
    running <= false;
    wait;
  end process;
end architecture test;
VHDL
  done
}

cat > logic.vhd <<'VHDL'
library ieee;
use ieee.std_logic_1164.all;
entity logic is
  port (clk, d : in std_logic; q : out std_logic);
end entity logic;
architecture rtl of logic is
begin
  q <= d when rising_edge(clk);
end architecture rtl;
VHDL

cat > small.vhd <<'VHDL'
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity small is
  port (clk : in std_logic; q : out unsigned(7 downto 0));
end entity small;
architecture rtl of small is
  signal count : unsigned(7 downto 0) := (others => '0');
begin
  count <= count + 1 when rising_edge(clk);
  q <= count;
end architecture rtl;
VHDL

start=$(date +%s%N)
"$tavik" analyze small.vhd > /dev/null 2>&1 || true
end=$(date +%s%N)
echo "cold cache (prepares STD and IEEE): $(((end - start) / 1000000)) ms"
# The start of the program: loading, relocation and the command line, which every call of a build script pays.
echo "start-up (--version): $(timed "$tavik" --version)"
if [ -n "$ghdl" ]; then echo "  ghdl --version: $(timed "$ghdl" --version)"; fi
# STD and IEEE analysed from source into a new cache at each run (GHDL ships its libraries analysed).
saved="$runs"
runs=$((runs / 4 > 3 ? runs / 4 : 3))
echo "STD and IEEE from source, new cache: $(timed /bin/sh -c \
  "rm -rf '$work/cold' && XDG_CACHE_HOME='$work/cold' exec '$tavik' analyze --workdir='$work/cold' small.vhd")"
# GHDL on the same IEEE sources (the ones the cache holds), into a new library at each run; its STD is the
# one it ships analysed.
if [ -n "$ghdl" ]; then
  ieee_sources="$(ls -d "$work"/cold/corvane/*/ieee)"
  ieee_files=""
  for name in math_real math_real-body math_complex math_complex-body std_logic_1164 std_logic_1164-body \
    std_logic_textio numeric_bit numeric_bit-body numeric_std numeric_std-body numeric_bit_unsigned \
    numeric_bit_unsigned-body numeric_std_unsigned numeric_std_unsigned-body ieee_bit_context \
    ieee_std_context fixed_float_types fixed_generic_pkg fixed_generic_pkg-body fixed_pkg float_generic_pkg \
    float_generic_pkg-body float_pkg; do
    ieee_files="$ieee_files $ieee_sources/$name.vhdl"
  done
  echo "  ghdl -a of the same IEEE sources: $(timed /bin/sh -c \
    "rm -rf '$work/gieee' && mkdir '$work/gieee' && exec '$ghdl' -a --std=08 --work=ieee --workdir='$work/gieee' $ieee_files")"
fi
runs="$saved"
"$tavik" analyze logic.vhd > /dev/null 2>&1 || true
compare "warm cache, std_logic_1164 only" logic.vhd
"$tavik" analyze small.vhd > /dev/null 2>&1 || true
compare "warm cache, std_logic_1164 and numeric_std" small.vhd

mkdir project
for i in $(seq 1 100); do
  cat > "project/unit_$i.vhd" <<VHDL
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package pkg_$i is
  constant WIDTH_$i : natural := $i;
  function twice_$i (x : unsigned) return unsigned;
end package pkg_$i;
package body pkg_$i is
  function twice_$i (x : unsigned) return unsigned is
  begin
    return shift_left(x, 1);
  end function;
end package body pkg_$i;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkg_$i.all;
entity block_$i is
  port (clk : in std_logic; d : in unsigned(7 downto 0); q : out unsigned(7 downto 0));
end entity block_$i;
architecture rtl of block_$i is
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      q <= twice_$i(d) + WIDTH_$i;
    end if;
  end process;
end architecture rtl;
VHDL
done
"$tavik" analyze project/*.vhd > /dev/null 2>&1 || true
compare "100 generated files, work library rewritten" project/*.vhd
# The small file again, now beside the 400 units of the project: the work library is read and written whole.
compare "warm cache, std_logic_1164 and numeric_std, work library of 400 more units" small.vhd

# The generated design, into a new work library at each run: in one call, then one call a file as build
# scripts do.
write_design 18 design
files="$(echo design/types_*.vhd design/fifo_*.vhd design/top_*.vhd design/tb_top_*.vhd)"
compare_shell "72-file design in one call, new work library" \
  "rm -rf lib && mkdir lib && exec $tavik analyze --workdir=lib $files" \
  "rm -rf glib && mkdir glib && exec $ghdl -a --std=08 --workdir=glib $files"
compare_shell "72-file design one file a call, new work library" \
  "rm -rf lib && mkdir lib && for f in $files; do $tavik analyze --workdir=lib \$f || exit 1; done" \
  "rm -rf glib && mkdir glib && for f in $files; do $ghdl -a --std=08 --workdir=glib \$f || exit 1; done"

# One test bench of the design analysed again into its complete work library: the records of the other
# units are written again as they were read.
rm -rf lib glib && mkdir lib glib
"$tavik" analyze --workdir=lib $files > /dev/null 2>&1 || true
if [ -n "$ghdl" ]; then "$ghdl" -a --std=08 --workdir=glib $files > /dev/null 2>&1 || true; fi
compare_shell "72-file design, one test bench analysed again" \
  "exec $tavik analyze --workdir=lib design/tb_top_1.vhd" \
  "exec $ghdl -a --std=08 --workdir=glib design/tb_top_1.vhd"

# The last test bench of the design added to the library of the other 71 files, as the last call of a
# build script that analyses one file a call: the work library grows by one unit.
others="$(for f in $files; do [ "$f" = design/tb_top_18.vhd ] || echo "$f"; done)"
rm -rf lib glib && mkdir lib glib
"$tavik" analyze --workdir=lib $others > /dev/null 2>&1 || true
cp lib/work.clib others.clib
if [ -n "$ghdl" ]; then
  "$ghdl" -a --std=08 --workdir=glib $others > /dev/null 2>&1 || true
  cp glib/work-obj08.cf others.cf
fi
compare_shell "72-file design, the last test bench added to the other 71" \
  "cp others.clib lib/work.clib && exec $tavik analyze --workdir=lib design/tb_top_18.vhd" \
  "cp others.cf glib/work-obj08.cf && exec $ghdl -a --std=08 --workdir=glib design/tb_top_18.vhd"

# A generated gate-level netlist: NAND, inverter and flip-flop cells, and an architecture of 20 000
# signals and as many component instances joining them, into a new work library at each run.
python3 - > netlist.vhd <<'PYTHON'
cells = 20000
ports = {"nand2": "a, b : in std_logic; y : out std_logic", "inv": "a : in std_logic; y : out std_logic",
         "dff": "clk, d : in std_logic; q : out std_logic"}
bodies = {"nand2": "y <= not (a and b);", "inv": "y <= not a;", "dff": "q <= d when rising_edge(clk);"}
out = []
for name, port in ports.items():
    out.append(f"library ieee;\nuse ieee.std_logic_1164.all;\nentity {name} is\n  port ({port});\n"
               f"end entity {name};\narchitecture rtl of {name} is\nbegin\n  {bodies[name]}\n"
               f"end architecture rtl;\n")
out.append("library ieee;\nuse ieee.std_logic_1164.all;\nentity netlist is\n"
           "  port (clk, din : in std_logic; dout : out std_logic);\nend entity netlist;\n"
           "architecture gates of netlist is\n")
for name, port in ports.items():
    out.append(f"  component {name} is\n    port ({port});\n  end component;\n")
out.extend(f"  signal n{i} : std_logic;\n" for i in range(cells))
out.append("begin\n  n0 <= din;\n")
for i in range(1, cells):
    if i % 3 == 0:
        out.append(f"  u{i} : nand2 port map (a => n{i - 1}, b => n{i // 2}, y => n{i});\n")
    elif i % 3 == 1:
        out.append(f"  u{i} : inv port map (a => n{i - 1}, y => n{i});\n")
    else:
        out.append(f"  u{i} : dff port map (clk => clk, d => n{i - 1}, q => n{i});\n")
out.append(f"  dout <= n{cells - 1};\nend architecture gates;\n")
print("".join(out), end="")
PYTHON
compare_shell "netlist of 20 000 instances, new work library" \
  "rm -rf lib && mkdir lib && exec $tavik analyze --workdir=lib netlist.vhd" \
  "rm -rf glib && mkdir glib && exec $ghdl -a --std=08 --workdir=glib netlist.vhd"

# A generated table: a package whose constants are 16 000-term chains of `+` and `&`.
python3 - > table.vhd <<'PYTHON'
terms = 16000
print("package table is")
print("  constant one : integer := 1;")
print("  constant total : integer := " + " + ".join(["one"] * terms) + ";")
print("  constant bits : bit_vector := " + " & ".join(["'1'"] * terms) + ";")
print("end package table;")
PYTHON
compare "16 000-term operator chains" table.vhd
# The `&` chain alone: a bit string folded term by term.
python3 - > bits.vhd <<'PYTHON'
print("package bits is")
print("  constant bits : bit_vector := " + " & ".join(["'1'"] * 16000) + ";")
print("end package bits;")
PYTHON
compare "16 000-term \`&\` chain" bits.vhd
# The two largest bodies of IEEE, float_generic_pkg's and fixed_generic_pkg's, copied from the cache's
# sources and analysed again at each run into a work library that holds their declarations.
ieee_copy="$(ls -d "$work"/cache/corvane/*/ieee)"
mkdir bodies
for name in fixed_generic_pkg fixed_generic_pkg-body float_generic_pkg float_generic_pkg-body; do
  cp "$ieee_copy/$name.vhdl" bodies/
done
rm -rf blib gblib && mkdir blib gblib
"$tavik" analyze --workdir=blib bodies/fixed_generic_pkg.vhdl bodies/float_generic_pkg.vhdl > /dev/null 2>&1 || true
cp blib/work.clib declarations.clib
if [ -n "$ghdl" ]; then
  "$ghdl" -a --std=08 --workdir=gblib bodies/fixed_generic_pkg.vhdl bodies/float_generic_pkg.vhdl > /dev/null 2>&1 || true
  cp gblib/work-obj08.cf declarations.cf
fi
compare_shell "float_generic_pkg and fixed_generic_pkg bodies into a library of their declarations" \
  "cp declarations.clib blib/work.clib && exec $tavik analyze --workdir=blib bodies/fixed_generic_pkg-body.vhdl bodies/float_generic_pkg-body.vhdl" \
  "cp declarations.cf gblib/work-obj08.cf && exec $ghdl -a --std=08 --workdir=gblib bodies/fixed_generic_pkg-body.vhdl bodies/float_generic_pkg-body.vhdl"

# A generated package of overloads, about 20 000 lines: 28 integer types with a `conv` each, then 560
# groups of a record type, four functions `f_i` on integer, unsigned, std_logic_vector and the record,
# and a procedure, with a body whose expressions mix them with the operators of STANDARD and numeric_std.
python3 - > overloads.vhd <<'PYTHON'
groups, kinds = 560, 28
out = ["library ieee;", "use ieee.std_logic_1164.all;", "use ieee.numeric_std.all;", "package overloads is"]
for t in range(kinds):
    out += [f"  type int{t} is range 0 to {1000 + t};", f"  function conv(x : int{t}) return integer;"]
for i in range(groups):
    out += [f"  type rec{i} is record a : integer; b : unsigned(7 downto 0); c : std_logic; end record;",
            f"  function f_{i}(x : integer) return integer;", f"  function f_{i}(x : unsigned) return unsigned;",
            f"  function f_{i}(x : std_logic_vector) return std_logic_vector;",
            f"  function f_{i}(x : rec{i}) return rec{i};", f"  procedure p_{i}(variable r : inout rec{i}; n : integer);"]
out += ["end package overloads;", "package body overloads is"]
for t in range(kinds):
    out.append(f"  function conv(x : int{t}) return integer is begin return integer(x) + {t}; end function;")
for i in range(groups):
    out += [f"  function f_{i}(x : integer) return integer is", "  begin",
            f"    return x * 2 + {i} - conv(int{i % kinds}'(3));", "  end function;",
            f"  function f_{i}(x : unsigned) return unsigned is", "    variable r : unsigned(x'range);", "  begin",
            f"    r := x + {i % 7} - (x and x);", "    if r = x then r := r + 1; end if;", "    return r;",
            "  end function;", f"  function f_{i}(x : std_logic_vector) return std_logic_vector is", "  begin",
            "    return std_logic_vector(unsigned(x) + 1) or x;", "  end function;",
            f"  function f_{i}(x : rec{i}) return rec{i} is", f"    variable r : rec{i} := x;", "  begin",
            f"    r.a := f_{i}(x.a);", f"    r.b := f_{i}(x.b);", "    r.c := x.c xor '1';", "    return r;",
            "  end function;", f"  procedure p_{i}(variable r : inout rec{i}; n : integer) is", "  begin",
            "    for k in 0 to n loop", f"      r := f_{i}(r);",
            "      if r.a > 10 and r.c = '1' then r.b := r.b + to_unsigned(k, 8); end if;", "    end loop;",
            "  end procedure;"]
out.append("end package body overloads;")
print("\n".join(out))
PYTHON
compare_shell "package of 560 groups of overloads, new work library" \
  "rm -rf lib && mkdir lib && exec $tavik analyze --workdir=lib overloads.vhd" \
  "rm -rf glib && mkdir glib && exec $ghdl -a --std=08 --workdir=glib overloads.vhd"
# A generated architecture, about 58 000 lines: 3 400 clocked processes on numeric_std signals, as many
# conditional assignments and as many entity instances, each signal of its own subtype indication.
python3 - > processes.vhd <<'PYTHON'
n = 3400
head = "library ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.numeric_std.all;"
out = [head, "entity leaf is port (clk : in std_logic; d : in unsigned(7 downto 0); q : out unsigned(7 downto 0));",
       "end entity leaf;", "architecture rtl of leaf is begin q <= d + 1 when rising_edge(clk); end architecture rtl;",
       head, "entity processes is", "  port (clk, rst : in std_logic; din : in unsigned(7 downto 0);",
       "        dout : out unsigned(7 downto 0));", "end entity processes;", "architecture rtl of processes is"]
for i in range(n):
    out += [f"  signal s{i}, t{i}, u{i} : unsigned(7 downto 0);", f"  signal e{i} : std_logic;"]
out += ["begin", "  s0 <= din;"]
for i in range(n):
    p = max(i - 1, 0)
    out += [f"  p{i} : process (clk) is", "  begin", "    if rising_edge(clk) then", "      if rst = '1' then",
            f"        t{i} <= (others => '0');", f"      elsif s{p} > {i % 200} and e{p} = '1' then",
            f"        t{i} <= s{p} + t{p} - {i % 13};", "      else", f"        t{i} <= t{i} xor s{p};", "      end if;",
            "    end if;", "  end process;",
            f"  e{i} <= '1' when t{i} = s{p} or (rst = '0' and t{i}(0) = '1') else '0';",
            f"  i{i} : entity work.leaf port map (clk => clk, d => t{i}, q => u{i});"]
    if i > 0:
        out.append(f"  s{i} <= u{i} + u{p};")
out += [f"  dout <= u{n - 1};", "end architecture rtl;"]
print("\n".join(out))
PYTHON
compare_shell "architecture of 3 400 processes, new work library" \
  "rm -rf lib && mkdir lib && exec $tavik analyze --workdir=lib processes.vhd" \
  "rm -rf glib && mkdir glib && exec $ghdl -a --std=08 --workdir=glib processes.vhd"

# A generated VHDL-93-style code base on std_logic_arith (scripts/gen-legacy-library.py, 30 groups: 120
# files of packages of overloads and records, RTL with generics and processes, structure with components,
# test benches), into a new work library at each run: in one call, one file a call, its last test bench
# added to a library of the others, and its forty packages in one file. GHDL reads the Synopsys packages
# with -fsynopsys.
python3 "$generator" legacy 30
legacy_files="$(sed 's|^|legacy/|' legacy/files.txt | tr '\n' ' ')"
gsyn="$ghdl -a --std=08 -fsynopsys"
compare_shell "legacy code base of 120 files in one call, new work library" \
  "rm -rf lib && mkdir lib && exec $tavik analyze --workdir=lib $legacy_files" \
  "rm -rf glib && mkdir glib && exec $gsyn --workdir=glib $legacy_files"
compare_shell "legacy code base one file a call, new work library" \
  "rm -rf lib && mkdir lib && for f in $legacy_files; do $tavik analyze --workdir=lib \$f || exit 1; done" \
  "rm -rf glib && mkdir glib && for f in $legacy_files; do $gsyn --workdir=glib \$f || exit 1; done"
legacy_others="$(for f in $legacy_files; do [ "$f" = legacy/tb_30.vhd ] || echo "$f"; done)"
rm -rf lib glib && mkdir lib glib
"$tavik" analyze --workdir=lib $legacy_others > /dev/null 2>&1 || true
cp lib/work.clib legacy_others.clib
if [ -n "$ghdl" ]; then
  $gsyn --workdir=glib $legacy_others > /dev/null 2>&1 || true
  cp glib/work-obj08.cf legacy_others.cf
fi
compare_shell "legacy code base, the last test bench added to the other 119" \
  "cp legacy_others.clib lib/work.clib && exec $tavik analyze --workdir=lib legacy/tb_30.vhd" \
  "cp legacy_others.cf glib/work-obj08.cf && exec $gsyn --workdir=glib legacy/tb_30.vhd"
compare_shell "legacy code base, forty packages in one file, new work library" \
  "rm -rf lib && mkdir lib && exec $tavik analyze --workdir=lib legacy/packages.vhd" \
  "rm -rf glib && mkdir glib && exec $gsyn --workdir=glib legacy/packages.vhd"

# A generated VHDL-2008 code base on numeric_std (scripts/gen-2008-library.py, 30 groups: 120 files of
# packages of records, overloads and protected types, generic packages instantiated in the architectures
# that use them, RTL with `process (all)`, test benches), into a new work library at each run: in one call
# and its sixty packages in one file.
python3 "$generator_2008" v08 30
v08_files="$(sed 's|^|v08/|' v08/files.txt | tr '\n' ' ')"
compare_shell "VHDL-2008 code base of 120 files in one call, new work library" \
  "rm -rf lib && mkdir lib && exec $tavik analyze --workdir=lib $v08_files" \
  "rm -rf glib && mkdir glib && exec $ghdl -a --std=08 --workdir=glib $v08_files"
compare_shell "VHDL-2008 code base, its sixty packages in one file, new work library" \
  "rm -rf lib && mkdir lib && exec $tavik analyze --workdir=lib v08/packages.vhd" \
  "rm -rf glib && mkdir glib && exec $ghdl -a --std=08 --workdir=glib v08/packages.vhd"
