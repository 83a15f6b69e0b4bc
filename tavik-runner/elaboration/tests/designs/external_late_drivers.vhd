-- Processes that drive objects of instances elaborated after their regions through external names: a
-- resolved signal that the later instance drives too, an element and a slice of a vector, a name whose
-- subtype takes its index range from the object, an alias in the block, a concurrent assignment, and two
-- instances of one checker entity, each driving its own object.
library ieee;
use ieee.std_logic_1164.all;

entity inner is
  generic (width : positive);
end entity;
architecture a of inner is
  signal bus_line : std_logic := 'Z';
  signal v : std_logic_vector(width - 1 downto 0);
  signal flag : bit := '0';
begin
  bus_line <= 'H';
  process (bus_line, v, flag)
  begin
    report "width " & integer'image(width) & ": bus " & std_logic'image(bus_line) & " v " & to_string(v)
      & " flag " & bit'image(flag);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity driver is
  generic (width : positive);
end entity;
architecture a of driver is
begin
  stimulus : block
    alias flag is <<signal ^.dut.flag : bit>>;
  begin
    process
    begin
      wait for 1 ns;
      <<signal ^.dut.bus_line : std_logic>> <= '0';
      <<signal ^.dut.v : std_logic_vector>> <= (others => '0');
      wait for 1 ns;
      <<signal ^.dut.v : std_logic_vector>>(0) <= '1';
      <<signal ^.dut.v : std_logic_vector>>(width - 1 downto width - 2) <= "10";
      flag <= '1' after 1 ns;
      wait;
    end process;
    <<signal ^.dut.bus_line : std_logic>> <= 'Z', 'L' after 4 ns;
  end block;
  dut : entity work.inner generic map (width => width);
end architecture;

entity tb is
end entity;
architecture sim of tb is
begin
  d1 : entity work.driver generic map (width => 3);
  d2 : entity work.driver generic map (width => 5);
end architecture;
