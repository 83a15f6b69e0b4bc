-- Process constants that read in ports associated with an expression or through a conversion take the
-- value each port has at elaboration, its own default, both when they index driven parts and when they
-- do not; the ports themselves read their converted or computed values once simulation starts.
library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all;

entity picker is
  port (sel : in natural := 2; level : in integer := -1);
end entity;

architecture rtl of picker is
  signal lanes : bit_vector(0 to 7);
begin
  process
    constant lane : natural := sel + 1;
  begin
    lanes(lane) <= '1';
    wait for 1 ns;
    report "lane=" & integer'image(lane) & " sel=" & integer'image(sel) & " lanes=" & to_string(lanes);
    wait;
  end process;

  process
    constant start_level : integer := level * 2;
  begin
    wait for 2 ns;
    report "start_level=" & integer'image(start_level) & " level=" & integer'image(level);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal code : unsigned(3 downto 0) := "0101";
  signal count : natural := 3;
begin
  by_function : entity work.picker port map (sel => to_integer(code), level => integer(count));
  by_expression : entity work.picker port map (sel => count + 1, level => count - 7);
end architecture;
