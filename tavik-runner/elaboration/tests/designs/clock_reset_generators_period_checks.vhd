-- Clock and reset generator procedures called as concurrent statements (a clock with a period and duty
-- cycle from generics, a second clock with a phase offset, a reset held for a number of cycles), and
-- checkers that measure the period and the high time, read the clock through 'delayed, check reset with
-- 'delayed'stable and the clock with 'stable where reset is released, and count edges until a stop.
library ieee;
use ieee.std_logic_1164.all;

package clk_pkg is
  procedure gen_clock(signal clk : out std_logic; period : time; duty : real; offset : time;
                      signal stop : in boolean);
  procedure gen_reset(signal rst : out std_logic; signal clk : in std_logic; cycles : positive);
end package;

package body clk_pkg is
  procedure gen_clock(signal clk : out std_logic; period : time; duty : real; offset : time;
                      signal stop : in boolean) is
    constant high : time := period * duty;
  begin
    clk <= '0';
    wait for offset;
    while not stop loop
      clk <= '1';
      wait for high;
      clk <= '0';
      wait for period - high;
    end loop;
    wait;
  end procedure;

  procedure gen_reset(signal rst : out std_logic; signal clk : in std_logic; cycles : positive) is
  begin
    rst <= '1';
    for i in 1 to cycles loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    rst <= '0';
    wait;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.clk_pkg.all;

entity tb is
  generic (PERIOD_PS : positive := 10000; DUTY_PCT : natural range 1 to 99 := 30; RESET_CYCLES : positive := 3);
end entity;

architecture sim of tb is
  constant PERIOD : time := PERIOD_PS * 1 ps;
  constant DUTY : real := real(DUTY_PCT) / 100.0;
  signal clk_a, clk_b, rst : std_logic;
  signal stop : boolean := false;
  signal edges_a, edges_b : natural := 0;
begin
  gen_clock(clk_a, PERIOD, DUTY, 0 ns, stop);
  gen_clock(clk_b, 2 * PERIOD, 0.5, 3 ns, stop);
  gen_reset(rst, clk_a, RESET_CYCLES);

  period_check : process (clk_a)
    variable last_rise : time := -1 ns;
  begin
    if rising_edge(clk_a) then
      if last_rise >= 0 ns then
        assert now - last_rise = PERIOD
          report "period " & time'image(now - last_rise) severity error;
      end if;
      last_rise := now;
      edges_a <= edges_a + 1;
    elsif falling_edge(clk_a) then
      -- the clock was high since its rising edge
      assert now - last_rise = PERIOD * DUTY
        report "high time " & time'image(now - last_rise) severity error;
      assert clk_a'delayed(1 ns) = '1' report "delayed clock not high" severity error;
    end if;
  end process;

  edges_b <= edges_b + 1 when rising_edge(clk_b);

  reset_check : process
  begin
    wait until falling_edge(rst);
    report "reset released at " & time'image(now) & " after " & integer'image(edges_a) & " edges, was "
      & std_logic'image(rst'last_value);
    assert rst'delayed'stable(PERIOD * RESET_CYCLES - 10 ns) report "reset glitched" severity error;
    assert clk_a'stable(1 ns) report "reset released within 1 ns of a clock edge" severity warning;
    assert clk_a'stable(2 ns) report "reset released within 2 ns of a clock edge" severity warning;
    wait for 5 * PERIOD;
    stop <= true;
    wait for 3 * PERIOD;
    report "edges a=" & integer'image(edges_a) & " b=" & integer'image(edges_b) & ", clk_a "
      & std_logic'image(clk_a) & " quiet for " & time'image(clk_a'last_event);
    wait;
  end process;
end architecture;
