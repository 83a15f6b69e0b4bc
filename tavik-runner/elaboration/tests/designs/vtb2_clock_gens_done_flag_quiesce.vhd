-- Three clock generators of the usual forms, all stopped by one done
-- flag so the run ends by itself; monitors count edges, check the
-- periods with 'last_event and a postponed process logs the end.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal done : boolean := false;
  signal clk_a : std_logic := '0';
  signal clk_b : bit := '0';
  signal clk_c : std_logic := '0';
  signal edges_a, edges_b, edges_c : natural := 0;
  constant period_a : time := 10 ns;
begin
  clk_a <= not clk_a after period_a / 2 when not done else '0';

  clk_b_gen : process
  begin
    clk_b <= '1';
    wait for 3 ns;
    clk_b <= '0';
    wait for 4 ns;
    if done then
      wait;
    end if;
  end process;

  clk_c_gen : process
  begin
    while not done loop
      clk_c <= '1', '0' after 6 ns;
      wait for 16 ns;
    end loop;
    wait;
  end process;

  count_a : process (clk_a)
    variable last : time := 0 ns;
  begin
    if rising_edge(clk_a) then
      if edges_a > 0 and now - last /= period_a then
        report "clk_a period " & time'image(now - last) severity error;
      end if;
      last := now;
      edges_a <= edges_a + 1;
    end if;
  end process;

  count_b : process
  begin
    wait until clk_b = '1';
    assert clk_b'last_value = '0' report "clk_b rose from 0" severity error;
    edges_b <= edges_b + 1;
  end process;

  count_c : process (clk_c)
  begin
    if falling_edge(clk_c) then
      assert clk_c'delayed'last_event >= 6 ns or edges_c = 0 report "clk_c high time" severity error;
      edges_c <= edges_c + 1;
    end if;
  end process;

  stopper : process
  begin
    wait until edges_a = 12;
    report "twelve edges on clk_a at " & time'image(now);
    done <= true;
    wait;
  end process;

  final : postponed process (done, edges_a, edges_b, edges_c)
  begin
    if done then
      report "at " & time'image(now) & " edges a=" & integer'image(edges_a) & " b=" &
        integer'image(edges_b) & " c=" & integer'image(edges_c) & " clk_a=" & std_logic'image(clk_a);
    end if;
  end process;
end architecture;
