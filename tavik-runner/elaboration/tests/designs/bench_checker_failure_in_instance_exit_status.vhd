library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity checker is
  port (clk : in std_logic; value : in unsigned(3 downto 0));
end entity;

architecture beh of checker is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      assert value /= 6 report "value reached " & to_string(value) severity warning;
      assert value < 9 report "value overflow " & integer'image(to_integer(value)) severity failure;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal value : unsigned(3 downto 0) := (others => '0');
begin
  clk <= not clk after 5 ns;
  chk : entity work.checker port map (clk, value);
  process (clk)
  begin
    if falling_edge(clk) then
      value <= value + 1;
    end if;
  end process;
end architecture;
