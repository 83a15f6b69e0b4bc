#!/usr/bin/env bash
# End-to-end checks of `tavik analyze` on the built program, each in a fresh folder with a fresh cache.
# Usage: analyze_cli_test.sh TAVIK
set -uo pipefail
tavik="$(realpath "$1")"
designs="$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../corvane/vhdl/analyzer/testdata/designs")"
failures=0
passed=0
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fresh() {
  local dir
  dir="$(mktemp -d "$scratch/case.XXXX")"
  mkdir -p "$dir/cache" "$dir/home"
  cd "$dir" || exit 1
  export XDG_CACHE_HOME="$dir/cache" HOME="$dir/home"
  unset NO_COLOR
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

# The magic CORVLIB, a zero byte and the format 124 as four little-endian bytes.
header_is_archive() { [ "$(head -c 12 "$1" | od -An -tx1 | tr -d ' \n')" = "434f52564c4942007c000000" ]; }

write_ok() {
  cat > ok.vhd <<'VHDL'
entity ok is
end entity ok;
architecture a of ok is
  signal s : integer := 0;
begin
  s <= s + 1 after 1 ns when s < 10;
end architecture a;
VHDL
}

# No file: exit 0, no output, the work library's archive with its header.
fresh
"$tavik" analyze > out.txt 2> err.txt
check "no file exits 0" [ $? -eq 0 ]
check "no file prints nothing" test ! -s out.txt -a ! -s err.txt
check "work.clib is an archive" header_is_archive work.clib

# --work names the archive in lower case.
fresh
write_ok
"$tavik" analyze --work Lib_A ok.vhd > out.txt 2> err.txt
check "--work Lib_A exits 0" [ $? -eq 0 ]
check "lib_a.clib written" [ -f lib_a.clib ]

# A missing file is one io report in JSON; the other file is still analysed and saved.
fresh
write_ok
"$tavik" analyze --message-format=json missing.vhd ok.vhd > out.txt 2> err.txt
check "missing file exits 1" [ $? -eq 1 ]
check "one JSON line" [ "$(wc -l < out.txt)" -eq 1 ]
check "code io" grep -q '"code":"io"' out.txt
check "stderr empty with JSON" [ ! -s err.txt ]
cat > use_ok.vhd <<'VHDL'
entity top is
end entity top;
architecture a of top is
begin
  u : entity work.ok;
end architecture a;
VHDL
"$tavik" analyze use_ok.vhd > out.txt 2> err.txt
check "saved units are usable later" [ $? -eq 0 ]

# Option errors exit 2.
fresh
for options in "--std=93" "-fbad" "-Wx" "--work 2lib" "--work \\lib\\" "--message-format=xml"; do
  # shellcheck disable=SC2086
  "$tavik" analyze $options > out.txt 2> err.txt
  check "option error $options exits 2" [ $? -eq 2 ]
  check "option error $options says error:" grep -q '^error:' err.txt
done
# An empty value after `=` is the option's value: the file after it stays a file.
write_ok
"$tavik" analyze --work= ok.vhd > out.txt 2> err.txt
check "--work= exits 2" [ $? -eq 2 ]
check "--work= names the empty library name" grep -q '^error: the library name `` is not a basic identifier' err.txt
"$tavik" analyze --std= ok.vhd > out.txt 2> err.txt
check "--std= exits 2" [ $? -eq 2 ]
check "--std= shows the empty standard" grep -q '^error: `--std=` is not supported' err.txt
# An option at the end without its value, and an option given twice, are named as such.
"$tavik" analyze ok.vhd --work > out.txt 2> err.txt
check "--work without a value exits 2" [ $? -eq 2 ]
check "--work without a value is named" grep -q '^error: the option `--work` needs a value: NAME$' err.txt
"$tavik" analyze --std=08 --std 08 ok.vhd > out.txt 2> err.txt
check "--std twice exits 2" [ $? -eq 2 ]
check "--std twice is named" grep -q '^error: the option `--std` is given more than once$' err.txt
# After `--` every argument is a file, also after a file and when it begins with `-`.
fresh
write_ok
sed 's/\bok\b/dash/g' ok.vhd > ./-dash.vhd
"$tavik" analyze ok.vhd -- -dash.vhd > out.txt 2> err.txt
check "files after -- exit 0" [ $? -eq 0 ]
check "files after -- print nothing" test ! -s err.txt
cat > use_dash.vhd <<'VHDL'
entity top is
end entity top;
architecture a of top is
begin
  u1 : entity work.ok;
  u2 : entity work.dash;
end architecture a;
VHDL
"$tavik" analyze use_dash.vhd > out.txt 2> err.txt
check "both files before and after -- were saved" [ $? -eq 0 ]
for options in "-frelaxed" "-f relaxed" "-frelaxed-rules" "--relaxed" "-fsynopsys"; do
  # shellcheck disable=SC2086
  "$tavik" analyze $options > out.txt 2> err.txt
  check "option $options accepted" [ $? -eq 0 ]
done

# A vendor wrapper specifies attributes of its ports in the architecture: an error, a warning when relaxed.
fresh
cat > wrapper.vhd <<'VHDL'
entity wrapper is
  port (clk : in bit);
end entity wrapper;
architecture a of wrapper is
  attribute x_interface_info : string;
  attribute x_interface_info of clk : signal is "xilinx.com:signal:clock:1.0 clk CLK";
begin
end architecture a;
VHDL
"$tavik" analyze wrapper.vhd > out.txt 2> err.txt
check "port attribute in the architecture exits 1" [ $? -eq 1 ]
check "port attribute in the architecture is an error" grep -q '^error\[specification-not-allowed\]' err.txt
"$tavik" analyze --relaxed wrapper.vhd > out.txt 2> err.txt
check "port attribute in the architecture relaxed exits 0" [ $? -eq 0 ]
check "port attribute in the architecture relaxed is a warning" \
  grep -q '^warning\[specification-not-allowed\]' err.txt

# A generate index in a configuration that names nothing is an error of the configuration.
fresh
cat > lanes.vhd <<'VHDL'
entity lanes is
end entity lanes;
architecture a of lanes is
begin
  g : for i in 0 to 3 generate
  end generate g;
end architecture a;
configuration lanes_cfg of lanes is
  for a
    for g(last_lane)
    end for;
  end for;
end configuration lanes_cfg;
VHDL
"$tavik" analyze lanes.vhd > out.txt 2> err.txt
check "undeclared generate index exits 1" [ $? -eq 1 ]
check "undeclared generate index is named" grep -q '^error\[undefined-name\]: `last_lane` is not declared' err.txt

# No cache folder: one no-cache-directory report, exit 1, nothing saved.
fresh
write_ok
env -u XDG_CACHE_HOME -u LOCALAPPDATA HOME=relative "$tavik" analyze --message-format=json ok.vhd > out.txt 2> err.txt
check "no cache exits 1" [ $? -eq 1 ]
check "no-cache-directory report" grep -q '"code":"no-cache-directory"' out.txt
check "nothing saved without a cache" [ ! -f work.clib ]

# A garbage archive: one not-an-archive report with a path-only location; the next run is clean.
fresh
printf garbage > work.clib
"$tavik" analyze --message-format=json > out.txt 2> err.txt
check "garbage archive exits 1" [ $? -eq 1 ]
check "not-an-archive report" grep -q '"code":"not-an-archive"' out.txt
"$tavik" analyze > out.txt 2> err.txt
check "next run is clean" [ $? -eq 0 ]

# Another library's archive under the name work.clib: a library-mismatch report, and the archive is left as
# it was, also when files are analysed.
fresh
write_ok
"$tavik" analyze --work other ok.vhd > out.txt 2> err.txt
cp other.clib work.clib
"$tavik" analyze --message-format=json ok.vhd > out.txt 2> err.txt
check "foreign archive exits 1" [ $? -eq 1 ]
check "library-mismatch report" grep -q '"code":"library-mismatch"' out.txt
check "work-library-not-saved report" grep -q '"code":"work-library-not-saved"' out.txt
check "foreign archive left as it was" cmp -s other.clib work.clib

# A unit analysed from a FIFO: a later analysis takes it as archived instead of waiting for a writer.
fresh
write_ok
mkfifo source.vhd
cat ok.vhd > source.vhd &
"$tavik" analyze source.vhd > out.txt 2> err.txt
check "a FIFO with a writer analyses" [ $? -eq 0 ]
wait
timeout 60 "$tavik" analyze --message-format=json > out.txt 2> err.txt
check "a later analysis does not wait on the FIFO" [ $? -eq 0 ]
check "the unit from the FIFO is kept" test ! -s out.txt

# An archive of a newer format, which a newer toolchain wrote, is left as it was; one of an older format is
# replaced, and the next run is clean.
with_format_version() {
  local version="$1"
  head -c 8 before.clib
  printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $((version & 255)) $((version >> 8 & 255)) \
    $((version >> 16 & 255)) $((version >> 24 & 255)))"
  tail -c +13 before.clib
}
fresh
write_ok
"$tavik" analyze ok.vhd > /dev/null 2>&1
cp work.clib before.clib
version="$(od -An -tu4 -j8 -N4 before.clib | tr -d ' ')"
with_format_version $((version + 1)) > newer.clib
cp newer.clib work.clib
"$tavik" analyze --message-format=json ok.vhd > out.txt 2> err.txt
check "a newer archive exits 1" [ $? -eq 1 ]
check "a newer archive is a format-mismatch report" grep -q '"code":"format-mismatch"' out.txt
check "a newer archive is not replaced" grep -q '"code":"work-library-not-saved"' out.txt
check "a newer archive is left as it was" cmp -s newer.clib work.clib
with_format_version $((version - 1)) > work.clib
"$tavik" analyze --message-format=json ok.vhd > out.txt 2> err.txt
check "an older archive exits 1" [ $? -eq 1 ]
check "an older archive is a format-mismatch report" grep -q '"code":"format-mismatch"' out.txt
"$tavik" analyze ok.vhd > out.txt 2> err.txt
check "after an older archive the next run is clean" [ $? -eq 0 ]

# An archive that exists but cannot be read (no permission) may be whole: it is left as it was, and the run
# says so. The superuser reads every file, so it stands in a file of the kernel's that nobody may read.
unreadable_archive() {
  if [ "$(id -u)" -ne 0 ]; then
    chmod 000 work.clib
  elif [ -f /sys/bus/pci/rescan ] && ! cat /sys/bus/pci/rescan > /dev/null 2>&1; then
    ln -sf /sys/bus/pci/rescan work.clib
  else
    return 1
  fi
}
fresh
write_ok
"$tavik" analyze ok.vhd > /dev/null 2>&1
cp work.clib before.clib
if unreadable_archive; then
  "$tavik" analyze --message-format=json ok.vhd > out.txt 2> err.txt
  check "an unreadable archive exits 1" [ $? -eq 1 ]
  check "an unreadable archive is an io report" grep -q '"code":"io"' out.txt
  check "an unreadable archive is not replaced" grep -q '"code":"work-library-not-saved"' out.txt
  if [ -L work.clib ]; then
    check "an unreadable archive is left as it was" [ "$(readlink work.clib)" = /sys/bus/pci/rescan ]
  else
    chmod 644 work.clib
    check "an unreadable archive is left as it was" cmp -s before.clib work.clib
  fi
fi

# An unterminated comment after the last unit: an error, yet the archive reads back with that unit.
fresh
printf 'entity tail is\nend entity tail;\n/* never closed\n' > tail.vhd
"$tavik" analyze tail.vhd > out.txt 2> err.txt
check "unterminated comment exits 1" [ $? -eq 1 ]
check "unterminated comment is reported" grep -q '^error\[unterminated-comment\]' err.txt
printf 'entity top is\nend entity top;\narchitecture a of top is\nbegin\n  u : entity work.tail;\nend architecture a;\n' > top.vhd
"$tavik" analyze top.vhd > out.txt 2> err.txt
check "the unit before the comment was saved" [ $? -eq 0 ]
check "the archive reads back silently" test ! -s out.txt -a ! -s err.txt

# Textual order refuses a use of a later unit; dependency order accepts it.
write_order() {
  cat > order.vhd <<'VHDL'
use work.q.all;
package p is
  constant c : integer := k;
end package p;
package q is
  constant k : integer := 1;
end package q;
VHDL
}
fresh
write_order
"$tavik" analyze order.vhd > out.txt 2> err.txt
check "dependency order accepts a later unit" [ $? -eq 0 ]
fresh
write_order
"$tavik" analyze --analysis-order=textual order.vhd > out.txt 2> err.txt
check "textual order refuses a later unit" [ $? -eq 1 ]

# A SystemVerilog file is recorded, not parsed.
fresh
printf 'module m; endmodule\n' > x.SV
"$tavik" analyze x.SV > out.txt 2> err.txt
check "x.SV is not parsed" [ $? -eq 0 ]

# A full output device: exit 120 with the write error.
fresh
cat > bad.vhd <<'VHDL'
entity bad is
end entity bad;
architecture a of bad is
  constant c : integer := undefined_name;
begin
end architecture a;
VHDL
"$tavik" analyze --message-format=json bad.vhd > /dev/full 2> err.txt
check "/dev/full exits 120" [ $? -eq 120 ]
check "cannot write the reports" grep -q '^tavik analyze: cannot write the reports: ' err.txt
# The same for text reports on a full standard error (where the message is lost too) and for a closed
# standard output.
"$tavik" analyze bad.vhd 2> /dev/full
check "a full standard error exits 120" [ $? -eq 120 ]
"$tavik" analyze --message-format=json bad.vhd >&- 2> err.txt
check "a closed standard output exits 120" [ $? -eq 120 ]
check "a closed standard output is named" grep -q '^tavik analyze: cannot write the reports: Bad file descriptor$' err.txt
# A reader that has gone away is a write error, never a kill by SIGPIPE (status 141).
"$tavik" analyze --message-format=json bad.vhd 2> err.txt | true
status=${PIPESTATUS[0]}
check "a closed pipe does not kill" [ "$status" -ne 141 ]

# --library-path finds a library analysed into another folder.
fresh
mkdir other
write_ok
"$tavik" analyze --work other_lib --workdir other ok.vhd > out.txt 2> err.txt
cat > user.vhd <<'VHDL'
library other_lib;
entity user is
end entity user;
architecture a of user is
begin
  u : entity other_lib.ok;
end architecture a;
VHDL
"$tavik" analyze user.vhd > out.txt 2> err.txt
check "without -L the library is unknown" [ $? -eq 1 ]
"$tavik" analyze -L other user.vhd > out.txt 2> err.txt
check "with -L the library is found" [ $? -eq 0 ]

# The cache: STD's sources and archive under the program's folder, no IEEE for a design without it.
std_folder() { find cache/corvane -mindepth 2 -maxdepth 2 -path 'cache/corvane/v124*/std' -type d | head -1; }
ieee_folder() { find cache/corvane -mindepth 2 -maxdepth 2 -path 'cache/corvane/v124*/ieee' -type d | head -1; }
no_temporary_file() { [ -z "$(find . -name '*.tmp')" ]; }
std_is_cached() {
  local folder
  folder="$(std_folder)"
  [ -n "$folder" ] && [ -f "$folder/standard.vhdl" ] && [ -f "$folder/textio.vhdl" ] && header_is_archive "$folder/std.clib"
}
fresh
write_ok
"$tavik" analyze ok.vhd > out.txt 2> err.txt
check "STD cached" std_is_cached
check "no ieee folder without ieee" [ -z "$(ieee_folder)" ]
check "no temporary file after the STD run" no_temporary_file

# With IEEE: its folder and archive appear; a warm run rewrites nothing; a truncated archive is rebuilt
# silently.
cat > ieee_user.vhd <<'VHDL'
library ieee;
use ieee.std_logic_1164.all;
entity ieee_user is
  port (a : in std_logic; y : out std_logic);
end entity ieee_user;
VHDL
"$tavik" analyze ieee_user.vhd > out.txt 2> err.txt
check "ieee design exits 0" [ $? -eq 0 ]
ieee_is_cached() { [ -n "$(ieee_folder)" ] && header_is_archive "$(ieee_folder)/ieee.clib"; }
check "IEEE cached" ieee_is_cached
check "no temporary file after the IEEE run" no_temporary_file
cache_state() { find cache -type f -printf '%p %i %s %T@\n' | sort; }
before="$(cache_state)"
"$tavik" analyze ieee_user.vhd > out.txt 2> err.txt
check "warm run exits 0" [ $? -eq 0 ]
check "warm run rewrites nothing in the cache" [ "$(cache_state)" = "$before" ]
if ieee_is_cached; then
  size="$(stat -c %s "$(ieee_folder)/ieee.clib")"
  truncate -s $((size / 2)) "$(ieee_folder)/ieee.clib"
fi
"$tavik" analyze ieee_user.vhd > out.txt 2> err.txt
check "truncated ieee.clib: exits 0" [ $? -eq 0 ]
check "truncated ieee.clib: silent" test ! -s out.txt -a ! -s err.txt
check "truncated ieee.clib: rebuilt" ieee_is_cached
check "no temporary file after the rebuild" no_temporary_file

# Three libraries in separate runs: a package named like its library, a context declaration that names
# its own library, a component bound by default to an entity made visible by `use lib.all`, a
# configuration in its own file; the work library analysed again warm is silent.
fresh
cat > util.vhd <<'VHDL'
package util is
  function clog2(n : positive) return natural;
end package util;
package body util is
  function clog2(n : positive) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop
      r := r + 1;
    end loop;
    return r;
  end function clog2;
end package body util;
VHDL
cat > periph.vhd <<'VHDL'
context periph_ctx is
  library ieee, util;
  use ieee.std_logic_1164.all;
  use util.util.all;
end context periph_ctx;
library periph_lib;
context periph_lib.periph_ctx;
entity uart is
  generic (depth : positive := 16);
  port (clk : in std_ulogic; ptr : out std_ulogic_vector(clog2(depth) - 1 downto 0));
end entity uart;
architecture rtl of uart is
begin
  ptr <= (others => clk);
end architecture rtl;
VHDL
cat > soc.vhd <<'VHDL'
library ieee;
use ieee.std_logic_1164.all;
library Periph_Lib;
use periph_lib.all;
entity soc is
  port (clk : in std_ulogic);
end entity soc;
architecture rtl of soc is
  component uart is
    generic (depth : positive := 16);
    port (clk : in std_ulogic; ptr : out std_ulogic_vector);
  end component uart;
  signal p : std_ulogic_vector(2 downto 0);
begin
  u0 : uart generic map (depth => 8) port map (clk => clk, ptr => p);
  u1 : entity periph_lib.uart(rtl) generic map (depth => 4) port map (clk => clk, ptr => open);
end architecture rtl;
VHDL
cat > soc_cfg.vhd <<'VHDL'
library periph_lib;
configuration soc_cfg of soc is
  for rtl
    for u0 : uart
      use entity periph_lib.uart(rtl);
    end for;
  end for;
end configuration soc_cfg;
VHDL
"$tavik" analyze --work util util.vhd > out.txt 2> err.txt
check "library util exits 0" [ $? -eq 0 ]
"$tavik" analyze --work PERIPH_LIB periph.vhd > out.txt 2> err.txt
check "library periph_lib exits 0" [ $? -eq 0 ]
check "library periph_lib reports nothing" test ! -s out.txt -a ! -s err.txt
"$tavik" analyze soc_cfg.vhd soc.vhd > out.txt 2> err.txt
check "work over two libraries exits 0" [ $? -eq 0 ]
check "work over two libraries reports nothing" test ! -s out.txt -a ! -s err.txt
"$tavik" analyze soc.vhd > out.txt 2> err.txt
check "work again is silent" test ! -s out.txt -a ! -s err.txt

# An edited file analysed again in the same call: the units its archive entry dropped are held again, so
# nothing is reported; when the edit removes a unit, the warning names that unit alone.
fresh
cat > pq.vhd <<'VHDL'
package p is constant c : integer := 1; end package p;
package q is constant d : integer := 2; end package q;
VHDL
"$tavik" analyze pq.vhd > out.txt 2> err.txt
check "two packages exit 0" [ $? -eq 0 ]
sed -i 's/:= 2;/:= 3;/' pq.vhd
"$tavik" analyze pq.vhd > out.txt 2> err.txt
check "an edited file analysed again is silent" test ! -s out.txt -a ! -s err.txt
echo 'package p is constant c : integer := 4; end package p;' > pq.vhd
"$tavik" analyze --message-format=json pq.vhd > out.txt 2> err.txt
check "a removed unit is one warning" [ "$(grep -c '"code":"stale-design-units"' out.txt)" -eq 1 ]
check "the warning names the removed unit alone" grep -q 'were dropped: q"' out.txt

# Analyses started at once into one work library, as a parallel make starts them, take turns: the archive
# holds every one's units, and a user of all of them analyses.
fresh
for i in 1 2 3 4 5 6; do
  echo "package p$i is constant k$i : integer := $i; end package p$i;" > "p$i.vhd"
done
for i in 1 2 3 4 5 6; do "$tavik" analyze "p$i.vhd" > "out$i.txt" 2>&1 & done
wait
check "parallel analyses report nothing" test -z "$(cat out?.txt)"
cat > all.vhd <<'VHDL'
use work.p1.all, work.p2.all, work.p3.all, work.p4.all, work.p5.all, work.p6.all;
package all_p is constant total : integer := k1 + k2 + k3 + k4 + k5 + k6; end package all_p;
VHDL
"$tavik" analyze all.vhd > out.txt 2> err.txt
check "every parallel analysis was saved" [ $? -eq 0 ]

# Rounds of the same: four files, one of them by two analyses at once; every round ends with all units
# saved and no temporary file.
fresh
for i in 1 2 3 4; do echo "package q$i is constant k$i : integer := $i; end package q$i;" > "q$i.vhd"; done
echo 'use work.q1.all, work.q2.all, work.q3.all, work.q4.all; package sum is end package sum;' > sum.vhd
lost=0
for round in $(seq 1 15); do
  rm -f work.clib
  for i in 1 2 3 4 1; do "$tavik" analyze "q$i.vhd" > /dev/null 2>&1 & done
  wait
  "$tavik" analyze sum.vhd > out.txt 2>&1 || lost=$((lost + 1))
done
check "no round lost a unit" [ "$lost" -eq 0 ]
check "no temporary file is left" [ -z "$(ls -A | grep '\.tmp$')" ]

# An analysis killed while it saved left its temporary file: the next analysis into the library removes it,
# and leaves that of a writer that still runs.
fresh
true & wait $!
dead=$!
printf x > "work.clib.$dead.0.0123456789abcdef.tmp"
printf x > "work.clib.$$.0.0123456789abcdef.tmp"
"$tavik" analyze > out.txt 2> err.txt
check "a killed analysis's temporary file is removed" [ ! -e "work.clib.$dead.0.0123456789abcdef.tmp" ]
check "a running writer's temporary file stays" [ -e "work.clib.$$.0.0123456789abcdef.tmp" ]

# Source files of every form. A byte order mark, CRLF line ends, Latin-1 bytes, an empty file and a line of
# a megabyte analyze silently; a NUL byte on the first line says the file is no text, one later is an
# invalid character; a directory is an io report and a file of 4 GiB cannot be loaded. Each case: name,
# expected status, expected code or "-".
fresh
printf '\xef\xbb\xbfentity bom is\nend entity bom;\n' > bom.vhd
printf 'entity crlf is\r\nend entity crlf;\r\narchitecture a of crlf is\r\nbegin\r\nend architecture a;\r\n' > crlf.vhd
printf -- '-- caf\xe9 \xff\nentity latin is\nend entity latin;\narchitecture a of latin is\n  constant s : string := "\xe9\xe8";\nbegin\nend architecture a;\n' > latin.vhd
: > empty.vhd
{
  printf 'entity wide is\nend entity wide;\narchitecture a of wide is\n  type list is array (natural range <>) of integer;\n'
  printf '  constant c : list := (0'
  for _ in $(seq 1 2000); do printf ', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20'; done
  printf '); -- %s\nbegin\nend architecture a;\n' "$(head -c 1000000 /dev/zero | tr '\0' x)"
} > wide.vhd
printf 'entity binary is\x00\nend entity binary;\n' > binary.vhd
printf 'entity late is\nend entity late;\n\x00\n' > late.vhd
mkdir folder.vhd
# 4 GiB, a sparse file: refused from its size before a byte of it is read.
truncate -s 4G huge.vhd
for entry in "bom 0 -" "crlf 0 -" "latin 0 -" "empty 0 -" "wide 0 -" "binary 1 source-not-loaded" "late 1 invalid-character" \
  "folder 1 io" "huge 1 source-not-loaded"; do
  read -r name status code <<< "$entry"
  "$tavik" analyze --message-format=json "$name.vhd" > "$name.json" 2> err.txt
  check "$name.vhd exits $status" [ $? -eq "$status" ]
  if [ "$code" = - ]; then
    check "$name.vhd reports nothing" test ! -s "$name.json" -a ! -s err.txt
  else
    check "$name.vhd reports $code" grep -q "\"code\":\"$code\"" "$name.json"
  fi
done
check "a directory is named as such" grep -q 'cannot read folder.vhd: Is a directory' folder.json
check "a file of 4 GiB is named as too large" grep -q 'cannot load huge.vhd: source file is larger than 4 GiB' huge.json

# The design corpus in one call, in the order the shell lists the files: every unit is analysed in its
# dependency order and nothing is reported; a second call with the archive in place is silent too.
fresh
"$tavik" analyze "$designs"/*.vhd > out.txt 2> err.txt
check "design corpus exits 0" [ $? -eq 0 ]
check "design corpus reports nothing" test ! -s out.txt -a ! -s err.txt
"$tavik" analyze "$designs"/*.vhd > out.txt 2> err.txt
check "design corpus again exits 0" [ $? -eq 0 ]
check "design corpus again reports nothing" test ! -s out.txt -a ! -s err.txt

echo "analyze_cli: $passed passed, $failures failed"
[ "$failures" -eq 0 ]
