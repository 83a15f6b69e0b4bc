-- Positional and named aggregates without a constrained context of array types whose index subtype reads
-- a generic: their bounds come from that subtype in each instance, at run time.
library ieee;
use ieee.std_logic_1164.all;

entity sub is
  generic (w : natural := 4; d : natural := 4);
end entity;

architecture a of sub is
  subtype word is std_logic_vector(w - 1 downto 0);
  type mem_t is array (0 to d - 1) of word;
  constant init : mem_t := (0 => (others => '1'), others => (others => '0'));
  signal mem : mem_t := (others => (others => '0'));
  subtype addr_t is natural range 0 to d - 1;
  type table_t is array (addr_t range <>) of integer;
  constant positional : table_t := (10, 20);
  constant named : table_t := (1 => 5, 2 => 6);
  subtype down_t is natural range d + 7 downto d;
  type down_ints is array (down_t range <>) of integer;
  constant falling : down_ints := (7, 8, 9);

  function weighted(v : down_ints) return integer is
    variable total : integer := 0;
  begin
    for i in v'range loop
      total := total + v(i) * i;
    end loop;
    return total;
  end function;
begin
  process
  begin
    mem <= init;
    wait for 1 ns;
    report to_string(mem(0)) & " " & to_string(mem(d - 1));
    report "positional " & integer'image(positional'left) & " " & integer'image(positional'right) & " "
      & integer'image(positional(1));
    report "named " & integer'image(named'left) & " " & integer'image(named'right) & " " & integer'image(named(2));
    report "falling " & integer'image(falling'left) & " " & integer'image(falling'right) & " "
      & integer'image(weighted(falling)) & " " & integer'image(weighted((1, 1)));
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
begin
  small : entity work.sub generic map (w => 3, d => 3);
  large : entity work.sub generic map (w => 5, d => 10);
end architecture;
