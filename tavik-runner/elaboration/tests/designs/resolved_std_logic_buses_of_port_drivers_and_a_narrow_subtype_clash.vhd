-- Buses of std_logic resolved from several drivers, with 'Z' drivers letting one drive, two clashing, 'H'
-- and 'L' pulls, and a disconnected driver; then a resolved subtype of '0' to '1' whose clash resolves to
-- 'X', outside the subtype, which the resolution reports.
library ieee;
use ieee.std_logic_1164.all;

entity node is
  generic (ID : natural);
  port (sel : in natural; value : in std_logic_vector(3 downto 0); line : inout std_logic_vector(3 downto 0));
end entity;

architecture rtl of node is
begin
  line <= value when sel = ID or sel = 9 else (others => 'Z');
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  subtype bit01 is resolved std_ulogic range '0' to '1';
  signal sel : natural := 0;
  signal v0 : std_logic_vector(3 downto 0) := "1010";
  signal v1 : std_logic_vector(3 downto 0) := "0110";
  signal v2 : std_logic_vector(3 downto 0) := "HL-W";
  signal line : std_logic_vector(3 downto 0);
  signal pulled : std_logic := 'H';
  signal narrow : bit01 := '0';
begin
  n0 : entity work.node generic map (0) port map (sel, v0, line);
  n1 : entity work.node generic map (1) port map (sel, v1, line);
  n2 : entity work.node generic map (2) port map (sel, v2, line);

  pulled <= 'L' when sel = 2 else 'Z';

  watch : process (line, pulled)
  begin
    report "sel " & integer'image(sel) & " line " & to_string(line) & " pulled " & std_logic'image(pulled);
  end process;

  narrow <= '0';
  narrow <= '1' when sel = 9 else '0';

  stimulus : process
  begin
    for k in 0 to 3 loop
      wait for 1 ns;
      sel <= k;
    end loop;
    wait for 1 ns;
    sel <= 9;
    wait for 1 ns;
    report "not reached";
    wait;
  end process;
end architecture;
