library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal count : unsigned(3 downto 0) := (others => '0');
  signal clk : std_logic := '0';
begin
  clk <= not clk after 5 ns;

  counter : process (clk)
  begin
    if rising_edge(clk) then
      count <= count + 1;
    end if;
  end process;

  notes : process (count)
  begin
    assert count < 2 or count = 4 report "count is " & to_string(count) severity note;
  end process;

  limit : process (count)
  begin
    assert count /= 4 report "count reached four" severity warning;
  end process;

  ladder : process
  begin
    wait for 100 ns;
    report "not reached" severity error;
    wait;
  end process;
end architecture sim;
