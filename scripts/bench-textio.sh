#!/usr/bin/env bash
# Times `tavik-runner run` (Release) on five test benches that spend their time in file I/O and strings:
# `file`, 100 000 lines written to a file with WRITE of an integer, a hexadecimal vector, a real and a string,
# then read back with READLINE, READ and HREAD and checked; `report`, 200 000 reports built with
# INTEGER'IMAGE, TO_HSTRING and TO_STRING of a time; `concatenate`, a function that builds a 200-character
# string one character at a time through a line, called 100 000 times; `binary`, 500 000 records of an
# integer, a real, a bit vector and a boolean written to a file of records, read back and checked;
# `logging`, 100 000 log lines of a level's 'IMAGE and a message joined from INTEGER'IMAGE, TO_HSTRING,
# TIME'IMAGE, STD_LOGIC'IMAGE and BOOLEAN'IMAGE, written to a file by a logging procedure. Prints the wall
# time, the CPU time and the peak memory of each run, its output thrown away; the file and binary benches
# report the values that read back wrong, which a run by hand shows. With `ghdl` on the path, each bench
# is timed on it too.
# Usage: bash scripts/bench-textio.sh [BENCH...]; BUILD_DIR (default build/release) names the build folder,
# which is built first when BUILD_DIR is not set.
set -euo pipefail
cd "$(dirname "$0")/.."
benches=("$@")
[ ${#benches[@]} -eq 0 ] && benches=(file report concatenate binary logging)
source scripts/bench-runner-setup.sh

write_file_design() {
  cat <<'VHDL'
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant COUNT : natural := 100000;
begin
  process is
    file f : text;
    variable l : line;
    variable i, k : integer;
    variable v : std_logic_vector(31 downto 0);
    variable r : real;
    variable s : string(1 to 5);
    variable ok : boolean;
    variable errors : natural := 0;
  begin
    file_open(f, "data.txt", write_mode);
    for j in 0 to COUNT - 1 loop
      write(l, j);
      write(l, ' ');
      hwrite(l, std_logic_vector(to_unsigned(j * 7, 32)));
      write(l, ' ');
      write(l, real(j) * 0.25, right, 0, 2);
      write(l, string'(" label"));
      writeline(f, l);
    end loop;
    file_close(f);
    file_open(f, "data.txt", read_mode);
    k := 0;
    while not endfile(f) loop
      readline(f, l);
      read(l, i, ok);
      hread(l, v, ok);
      read(l, r, ok);
      read(l, s, ok);
      if i /= k or to_integer(unsigned(v)) /= k * 7 or r /= real(k) * 0.25 or s /= " labe" then
        errors := errors + 1;
      end if;
      k := k + 1;
    end loop;
    file_close(f);
    report "lines " & integer'image(k) & ", errors " & integer'image(errors);
    wait;
  end process;
end architecture bench;
VHDL
}

write_report_design() {
  cat <<'VHDL'
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant COUNT : natural := 200000;
begin
  process is
    variable v : std_logic_vector(31 downto 0);
  begin
    for j in 0 to COUNT - 1 loop
      v := std_logic_vector(to_unsigned(j * 13, 32));
      report "j=" & integer'image(j) & " v=" & to_hstring(v) & " t=" & to_string(j * 1 ns);
    end loop;
    wait;
  end process;
end architecture bench;
VHDL
}

write_concatenate_design() {
  cat <<'VHDL'
use std.textio.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant COUNT : natural := 100000;
  function build(seed : natural) return string is
    variable acc : line := new string'("");
    variable old : line;
  begin
    for k in 1 to 200 loop
      old := acc;
      acc := new string'(old.all & character'val(character'pos('a') + (seed + k) mod 26));
      deallocate(old);
    end loop;
    return acc.all;
  end function;
begin
  process is
    variable total : natural := 0;
  begin
    for j in 0 to COUNT - 1 loop
      total := total + character'pos(build(j)(200 - j mod 200));
    end loop;
    report "total " & integer'image(total);
    wait;
  end process;
end architecture bench;
VHDL
}

write_binary_design() {
  cat <<'VHDL'
entity tb is
end entity tb;
architecture bench of tb is
  constant COUNT : natural := 500000;
  type rec is record
    a : integer;
    b : real;
    c : bit_vector(7 downto 0);
    d : boolean;
  end record;
  type rec_file is file of rec;
begin
  process is
    file f : rec_file;
    variable r : rec;
    variable k : natural := 0;
    variable errors : natural := 0;
  begin
    file_open(f, "data.bin", write_mode);
    for j in 0 to COUNT - 1 loop
      write(f, (a => j, b => real(j) * 0.5, c => x"A5", d => j mod 2 = 0));
    end loop;
    file_close(f);
    file_open(f, "data.bin", read_mode);
    while not endfile(f) loop
      read(f, r);
      if r.a /= k or r.b /= real(k) * 0.5 or r.c /= x"A5" or r.d /= (k mod 2 = 0) then
        errors := errors + 1;
      end if;
      k := k + 1;
    end loop;
    file_close(f);
    report "records " & integer'image(k) & ", errors " & integer'image(errors);
    wait;
  end process;
end architecture bench;
VHDL
}

write_logging_design() {
  cat <<'VHDL'
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant COUNT : natural := 100000;
  type level_t is (DEBUG, INFO, WARNING, FAILURE);
  file log_file : text open write_mode is "log.txt";
  procedure log(level : level_t; message : string) is
    variable l : line;
  begin
    write(l, "[" & level_t'image(level) & "] " & message);
    writeline(log_file, l);
  end procedure;
begin
  process is
    variable address : unsigned(15 downto 0);
    variable data : std_logic_vector(31 downto 0);
    variable warnings : natural := 0;
  begin
    for j in 0 to COUNT - 1 loop
      address := to_unsigned(j mod 65536, 16);
      data := std_logic_vector(to_unsigned(((j mod 50000) * 40503) mod 2 ** 30, 32));
      if data(3 downto 0) = x"0" then
        warnings := warnings + 1;
        log(WARNING, "txn " & integer'image(j) & ": zero nibble in 0x" & to_hstring(data));
      else
        log(INFO, "txn " & integer'image(j) & " addr=0x" & to_hstring(address) & " data=0x" &
            to_hstring(data) & " at " & time'image(j * 10 ns) & " parity=" & std_logic'image(xor data) &
            " even=" & boolean'image(j mod 2 = 0));
      end if;
    end loop;
    report "lines " & integer'image(COUNT) & ", warnings " & integer'image(warnings);
    wait;
  end process;
end architecture bench;
VHDL
}

# Runs a command under /usr/bin/time -v, its output thrown away, and prints its figures after the label $1.
timed() {
  local label="$1"
  shift
  /usr/bin/time -v -o time.txt "$@" > /dev/null 2>&1 || {
    echo "$label: the run failed"
    "$@" 2>&1 | tail -5
    exit 1
  }
  local wall user system peak
  wall="$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' time.txt)"
  user="$(sed -n 's/.*User time (seconds): //p' time.txt)"
  system="$(sed -n 's/.*System time (seconds): //p' time.txt)"
  peak="$(sed -n 's/.*Maximum resident set size (kbytes): //p' time.txt)"
  echo "$label: wall $wall, CPU ${user}s user ${system}s system, peak $((peak / 1024)) MiB"
}

for bench in "${benches[@]}"; do
  mkdir -p "$bench"
  (
    cd "$bench"
    "write_${bench}_design" > tb.vhd
    "$tavik" analyze tb.vhd
    timed "$bench tavik" "$runner" run '{"format":2,"top":"tb","websocket":"disable"}'
    if command -v ghdl > /dev/null; then
      ghdl -a --std=08 tb.vhd
      timed "$bench ghdl" ghdl --elab-run --std=08 tb
    fi
  )
done
