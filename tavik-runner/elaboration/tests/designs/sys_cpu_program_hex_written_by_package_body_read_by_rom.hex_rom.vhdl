library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.soc_pkg.all;
use work.prog_pkg.all;

entity hex_rom is
  generic (FILE_NAME : string);
  port (addr : in unsigned(6 downto 0); data : out word_t);
end entity;

architecture behav of hex_rom is
  impure function load(name : string) return rom_t is
    file f : text;
    variable status : file_open_status;
    variable l : line;
    variable w : word_t;
    variable ok : boolean;
    variable r : rom_t := (others => (others => '0'));
    variable n : natural := 0;
  begin
    assert PROG_WRITTEN report "program not written" severity failure;
    file_open(status, f, name, read_mode);
    assert status = open_ok report "cannot open " & name severity failure;
    while not endfile(f) loop
      readline(f, l);
      hread(l, w, ok);
      assert ok report "bad hex line " & integer'image(n) severity error;
      r(n) := w;
      n := n + 1;
    end loop;
    file_close(f);
    report "loaded " & integer'image(n) & " words from " & name;
    return r;
  end function;
  constant ROM : rom_t := load(FILE_NAME);
begin
  data <= ROM(to_integer(addr)) when not is_x(std_logic_vector(addr)) else (others => 'X');
end architecture;
