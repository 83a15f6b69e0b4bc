library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.rv_pkg.all;

entity rv_rom is
  generic (INIT_FILE : string; DEPTH : positive := 64);
  port (
    addr : in std_ulogic_vector(log2ceil(DEPTH) + 1 downto 0);
    data : out word_t);
end entity;

architecture rtl of rv_rom is
  type rom_t is array (0 to DEPTH - 1) of word_t;

  impure function init_rom(name : string) return rom_t is
    file f : text open read_mode is name;
    variable l : line;
    variable w : std_ulogic_vector(31 downto 0);
    variable rom : rom_t := (others => x"00000013");
    variable n : natural := 0;
  begin
    while not endfile(f) and n < DEPTH loop
      readline(f, l);
      next when l'length = 0;
      hread(l, w);
      rom(n) := w;
      n := n + 1;
    end loop;
    file_close(f);
    return rom;
  end function;

  constant ROM : rom_t := init_rom(INIT_FILE);
begin
  data <= ROM(to_integer(unsigned(addr(addr'high downto 2))));
end architecture;
