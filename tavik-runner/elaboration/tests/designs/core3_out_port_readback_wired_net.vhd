-- 2008-style cores that read their own out ports: a counter and a toggling
-- strobe kept only in out ports, and a line driver whose out port sits on a
-- wired net with a second driver. Reading an out port gives the port's own
-- driving value, not the resolved value of the net outside, so the toggle
-- keeps toggling while the net shows the resolution of both drivers.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity out_counter is
  generic (W : positive := 4);
  port (
    clk, rst : in std_logic;
    count : out unsigned(W - 1 downto 0) := (others => '0');
    toggle : out std_logic := '0';
    wrap : out std_logic := '0');
end entity;

architecture rtl of out_counter is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        count <= (others => '0');
        toggle <= '0';
      else
        count <= count + 1;
        toggle <= not toggle;
      end if;
    end if;
  end process;
  wrap <= '1' when count = 2 ** W - 1 else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal count : unsigned(2 downto 0);
  signal line, wrap : std_logic;
  signal hold_low : std_logic := 'Z';
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  u : entity work.out_counter generic map (W => 3) port map (clk, rst, count, line, wrap);
  line <= hold_low;     -- a second source on the toggle's net

  process
    variable wraps : natural := 0;
  begin
    wait until falling_edge(clk);
    rst <= '0';
    for i in 1 to 6 loop
      wait until falling_edge(clk);
      report "count " & integer'image(to_integer(count)) & " line " & std_logic'image(line);
    end loop;
    hold_low <= '0';             -- now the net resolves to X or 0; the counter's toggle goes on
    for i in 1 to 4 loop
      wait until falling_edge(clk);
      report "held: count " & integer'image(to_integer(count)) & " line " & std_logic'image(line);
    end loop;
    hold_low <= 'Z';
    for i in 1 to 10 loop
      wait until falling_edge(clk);
      if wrap = '1' then wraps := wraps + 1; end if;
    end loop;
    report "released: line " & std_logic'image(line) & ", wraps " & integer'image(wraps);
    assert line = '0' or line = '1' report "the toggle must be clean again" severity error;
    done <= true;
    wait;
  end process;
end architecture;
