-- Instances that differ only in the generic bounds of a slice: their registers have one subtype, so their
-- processes may share code, which must read each instance's own bounds.
library ieee;
use ieee.std_logic_1164.all;

entity partial_shifter is
  generic (TAP : positive range 1 to 7);
  port (clk : in std_logic; d : in std_logic; q : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of partial_shifter is
  signal r : std_logic_vector(7 downto 0) := (others => '0');
begin
  process (clk) begin
    if rising_edge(clk) then
      r(0) <= d;
      r(TAP downto 1) <= r(TAP - 1 downto 0);
    end if;
  end process;
  q <= r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal d : std_logic := '0';
  signal q1, q3, q7 : std_logic_vector(7 downto 0);
begin
  u1 : entity work.partial_shifter generic map (TAP => 1) port map (clk, d, q1);
  u3 : entity work.partial_shifter generic map (TAP => 3) port map (clk, d, q3);
  u7 : entity work.partial_shifter generic map (TAP => 7) port map (clk, d, q7);
  process
    constant BITS : std_logic_vector(0 to 9) := "1101001110";
  begin
    for i in BITS'range loop
      d <= BITS(i);
      wait for 1 ns;
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      report "q1 " & to_string(q1) & " q3 " & to_string(q3) & " q7 " & to_string(q7);
    end loop;
    wait;
  end process;
end architecture;
