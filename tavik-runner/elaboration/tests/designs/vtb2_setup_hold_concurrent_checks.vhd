-- Timing checks the way a verification engineer writes them against a
-- flop model: concurrent assertions with 'stable and 'last_event for
-- setup and hold, a postponed assertion on a glitch-free output, a pulse
-- width check in a process, and deliberate violations that are counted.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  constant t_setup : time := 2 ns;
  constant t_hold : time := 1 ns;
  constant t_min_pulse : time := 3 ns;
  signal clk, d, q : std_logic := '0';
  signal strobe : std_logic := '0';
  signal setup_violations, hold_violations, short_pulses : natural := 0;
begin
  q <= d when rising_edge(clk);

  setup_check : assert not (rising_edge(clk) and not d'stable(t_setup))
    report "setup violation, d changed " & time'image(d'last_event) & " before the edge" severity warning;

  hold_check : process (d)
  begin
    if clk = '1' and clk'last_event < t_hold and now > 0 ns then
      report "hold violation, d changed " & time'image(clk'last_event) & " after the edge" severity warning;
      hold_violations <= hold_violations + 1;
    end if;
  end process;

  setup_count : process (clk)
  begin
    if rising_edge(clk) and not d'stable(t_setup) then
      setup_violations <= setup_violations + 1;
    end if;
  end process;

  glitch : postponed assert q'stable(0 ns) or q'event report "unreachable" severity failure;

  pulse_check : process
    variable rise : time;
  begin
    wait until strobe = '1';
    rise := now;
    wait until strobe = '0';
    if now - rise < t_min_pulse then
      short_pulses <= short_pulses + 1;
      report "strobe pulse of " & time'image(now - rise) & " is too short" severity warning;
    end if;
  end process;

  stim : process
    procedure clock_edge is
    begin
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end procedure;
  begin
    d <= '1';
    wait for 5 ns;
    clock_edge;                         -- clean
    wait for 4 ns;
    d <= '0';
    wait for 1 ns;
    clock_edge;                         -- setup violation, 1 ns
    d <= '1';
    wait for 5 ns;
    clk <= '1';
    wait for 500 ps;
    d <= '0';                           -- hold violation, 0.5 ns
    wait for 4500 ps;
    clk <= '0';
    strobe <= '1', '0' after 2 ns, '1' after 4 ns, '0' after 9 ns;
    wait for 10 ns;
    clock_edge;
    report "q=" & std_logic'image(q) & " setup=" & integer'image(setup_violations) & " hold=" &
      integer'image(hold_violations) & " short pulses=" & integer'image(short_pulses);
    wait;
  end process;
end architecture;
