-- The drivers of out and inout ports start from the ports' defaults, open or connected; a procedure
-- waits on a signal formal and updates another through 'driving_value.
library ieee;
use ieee.std_logic_1164.all;

entity cell is
  port (a : out std_logic_vector(1 downto 0) := "10"; k : out integer := 7; io : inout std_logic := 'Z');
end entity;

architecture rtl of cell is
begin
  run : process
    procedure wait_edge(signal x : in std_logic; signal y : out integer) is
    begin
      wait on x;
      y <= y'driving_value + 10;
      wait for 0 ns;
    end procedure;
  begin
    report "a driving " & to_string(a'driving_value) & " k " & integer'image(k'driving_value) & " io " & std_logic'image(io);
    a <= "01";
    k <= 3;
    io <= '0';
    wait for 1 ns;
    report "a driving " & to_string(a'driving_value) & " a " & to_string(a) & " k " & integer'image(k) & " io " & std_logic'image(io) & " io driving " & std_logic'image(io'driving_value);
    io <= 'Z';
    wait_edge(io, k);
    report "after wait_edge at " & time'image(now) & " k " & integer'image(k) & " io " & std_logic'image(io);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal line : std_logic;
  signal k : integer;
begin
  open_cell : entity work.cell port map (a => open, k => open, io => open);
  tied : entity work.cell port map (a => open, k => k, io => line);

  line <= 'H', '1' after 3 ns;

  watch : process (line, k)
  begin
    report "tb line " & std_logic'image(line) & " k " & integer'image(k);
  end process;
end architecture;
