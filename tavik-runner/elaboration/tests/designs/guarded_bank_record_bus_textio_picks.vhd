-- A register file of generated guarded bus drivers: each bank drives a
-- shared bus of records while its select is on, with disconnection delays
-- for single fields and elements; the stimulus comes from a file that the
-- bench writes with TEXTIO and reads back, and a procedure checks each read.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is end;

architecture bench of tb is
  type word_t is record
    valid : std_logic;
    data : std_logic_vector(7 downto 0);
  end record;
  type word_array is array (natural range <>) of word_t;
  constant BANKS : positive := 3;
  constant CONTENTS : word_array(0 to BANKS - 1) :=
    (('1', x"A5"), ('1', x"3C"), ('0', x"F0"));
  signal rd : word_t bus;
  signal sel : std_logic_vector(0 to BANKS - 1) := (others => '0');
  disconnect rd.valid : std_logic after 2 ns;
  disconnect rd.data(7 downto 4) : std_logic_vector after 1 ns;
  signal checks : natural := 0;

  procedure check(signal count : inout natural; got : word_t; want : word_t; what : string) is
  begin
    if got = want then
      count <= count + 1;
    else
      report what & ": got " & std_logic'image(got.valid) & " " & to_hstring(got.data) & ", expected " &
             std_logic'image(want.valid) & " " & to_hstring(want.data) severity error;
    end if;
  end procedure;
begin
  gen_banks: for b in 0 to BANKS - 1 generate
    blk: block (sel(b) = '1') begin
      rd <= guarded CONTENTS(b);
    end block;
  end generate;

  stimulus: process
    file f : text;
    variable l : line;
    variable bank : natural;
    variable status : file_open_status;
  begin
    file_open(status, f, "picks.txt", write_mode);
    assert status = open_ok report "cannot write the stimulus" severity failure;
    for k in 0 to 4 loop
      write(l, (k * 2) mod BANKS);
      writeline(f, l);
    end loop;
    file_close(f);
    file_open(f, "picks.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      read(l, bank);
      sel(bank) <= '1';
      wait for 3 ns;
      check(checks, rd, CONTENTS(bank), "bank " & integer'image(bank));
      report "bank " & integer'image(bank) & " read " & std_logic'image(rd.valid) & " " & to_hstring(rd.data);
      sel(bank) <= '0';
      wait for 0 ns;
      wait for 0 ns;
      report "after deselect " & std_logic'image(rd.valid) & " " & to_string(rd.data);
      wait for 1 ns;
      report "1 ns later " & std_logic'image(rd.valid) & " " & to_string(rd.data);
      wait for 1 ns;
      report "2 ns later " & std_logic'image(rd.valid) & " " & to_string(rd.data);
    end loop;
    file_close(f);
    wait for 1 ns;
    report "checks passed: " & integer'image(checks);
    wait;
  end process;
end architecture;
