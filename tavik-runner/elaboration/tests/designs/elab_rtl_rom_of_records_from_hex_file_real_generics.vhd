-- A ROM of records loaded at elaboration by an impure function that reads a hex file with TEXTIO hread
-- (a bad line is skipped, a missing file leaves the defaults); the file is written by a package at
-- elaboration; real generics give a baud divisor and a bit time.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package gen_pkg is
  constant FILE_NAME : string := "rom_d4.hex";
  impure function gen return natural;
  constant WRITTEN : natural;
end package;

package body gen_pkg is
  impure function gen return natural is
    file f : text;
    variable st : file_open_status;
    variable l : line;
  begin
    file_open(st, f, FILE_NAME, write_mode);
    assert st = open_ok report "cannot write " & FILE_NAME severity failure;
    for i in 0 to 9 loop
      hwrite(l, std_logic_vector(to_unsigned((i * 37 + 5) mod 256, 8)));
      write(l, ' ');
      hwrite(l, std_logic_vector(to_unsigned(i * 4099, 16)));
      writeline(f, l);
    end loop;
    write(l, string'("zz 12"));
    writeline(f, l);
    file_close(f);
    return 10;
  end function;
  constant WRITTEN : natural := gen;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity rom is
  generic (
    INIT_FILE : string;
    DEPTH : positive := 16;
    CLK_FREQ : real := 50.0e6;
    BAUD : real := 115200.0);
  port (clk : in std_logic; addr : in natural range 0 to DEPTH - 1;
        tag : out std_logic_vector(7 downto 0); data : out std_logic_vector(15 downto 0));
end entity;

architecture rtl of rom is
  type entry_t is record
    tag : std_logic_vector(7 downto 0);
    data : std_logic_vector(15 downto 0);
  end record;
  type rom_t is array (0 to DEPTH - 1) of entry_t;

  impure function load(name : string) return rom_t is
    file f : text;
    variable st : file_open_status;
    variable l : line;
    variable r : rom_t := (others => (tag => x"EE", data => (others => 'U')));
    variable t : std_logic_vector(7 downto 0);
    variable d : std_logic_vector(15 downto 0);
    variable good : boolean;
    variable n : natural := 0;
  begin
    file_open(st, f, name, read_mode);
    if st /= open_ok then
      report "rom: cannot open " & name & " (" & file_open_status'image(st) & ")" severity warning;
      return r;
    end if;
    while not endfile(f) and n < DEPTH loop
      readline(f, l);
      hread(l, t, good);
      if not good then
        report "rom: bad line " & integer'image(n + 1) & ": " & l.all severity warning;
        next;
      end if;
      hread(l, d);
      r(n) := (tag => t, data => d);
      n := n + 1;
    end loop;
    file_close(f);
    report "rom: " & integer'image(n) & " entries from " & name;
    return r;
  end function;

  signal mem : rom_t := load(INIT_FILE);
  constant DIVISOR : positive := integer(CLK_FREQ / BAUD);
  constant BIT_TIME : time := 1 sec / BAUD;
begin
  assert false report "divisor " & integer'image(DIVISOR) & " bit time " & time'image(BIT_TIME) severity note;
  process (clk)
  begin
    if rising_edge(clk) then
      tag <= mem(addr).tag;
      data <= mem(addr).data;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gen_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal addr : natural range 0 to 15 := 0;
  signal tag : std_logic_vector(7 downto 0);
  signal data : std_logic_vector(15 downto 0);
  signal addr2 : natural range 0 to 3 := 0;
  signal tag2 : std_logic_vector(7 downto 0);
  signal data2 : std_logic_vector(15 downto 0);
  signal done : boolean := false;
begin
  u : entity work.rom generic map (INIT_FILE => FILE_NAME, CLK_FREQ => 100.0e6) port map (clk, addr, tag, data);
  u2 : entity work.rom generic map (INIT_FILE => "missing_d4.hex", DEPTH => 4, BAUD => 9600.0) port map (clk, addr2, tag2, data2);
  clk <= not clk after 5 ns when not done;
  process
  begin
    assert WRITTEN = 10;
    for i in 0 to 11 loop
      addr <= i;
      addr2 <= i mod 4;
      wait until rising_edge(clk);
      wait for 1 ns;
      report integer'image(i) & ": " & to_hstring(tag) & " " & to_hstring(data) & " | " & to_hstring(tag2) & " " & to_string(data2);
    end loop;
    done <= true;
    wait;
  end process;
end architecture;
