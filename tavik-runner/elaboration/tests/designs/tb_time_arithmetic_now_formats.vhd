-- A period and duty-cycle checker of the kind a clock monitor uses: time arithmetic, time divided
-- by time, scaled by reals, to_string of times in chosen units, time'image, time'value and the
-- resolution limit.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk   : std_logic := '0';
  signal stop  : boolean := false;
  constant HIGH_T : time := 3.5 ns;
  constant LOW_T  : time := 6500 ps;
begin
  gen : process
  begin
    while not stop loop
      clk <= '1';
      wait for HIGH_T;
      clk <= '0';
      wait for LOW_T;
    end loop;
    wait;
  end process;

  measure : process
    variable last_rise, last_fall, period, high : time := 0 fs;
    variable edges : natural := 0;
    variable duty  : real;
  begin
    wait until rising_edge(clk);
    last_rise := now;
    for i in 1 to 3 loop
      wait until falling_edge(clk);
      high := now - last_rise;
      wait until rising_edge(clk);
      period := now - last_rise;
      last_rise := now;
      duty := real(high / 1 ps) / real(period / 1 ps);
      report "period " & to_string(period, ns) & " high " & to_string(high, ps) & " duty "
        & to_string(duty, 3) & " cycles per us " & integer'image(1 us / period);
    end loop;
    stop <= true;
    wait;
  end process;

  arith : process
    variable t : time;
  begin
    t := 2 * HIGH_T + LOW_T / 2;
    report "2*high+low/2 = " & time'image(t);
    report "scaled by 1.5: " & time'image(t * 1.5) & ", by 0.001: " & time'image(0.001 * t);
    report "abs " & time'image(abs (HIGH_T - LOW_T)) & ", min " & time'image(minimum(HIGH_T, LOW_T))
      & ", max " & time'image(maximum(HIGH_T, LOW_T));
    report "mod " & time'image(LOW_T mod HIGH_T) & ", rem " & time'image((-LOW_T) rem HIGH_T)
      & ", mod of negative " & time'image((-LOW_T) mod HIGH_T);
    report "in us " & to_string(12345 ns, us) & ", in sec " & to_string(1500 ms, sec)
      & ", in min " & to_string(90 sec, min) & ", in hr " & to_string(2 hr, hr);
    report "value " & time'image(time'value("  250 ps")) & ", " & time'image(time'value("3 US"))
      & ", pos " & integer'image(time'pos(7 ns));
    report "resolution limit " & time'image(std.env.resolution_limit);
    report "ratios " & integer'image(1 ms / 3 us) & " " & integer'image(-(7 ns) / 2 ns);
    wait for 200 ns;
    report "now " & to_string(now) & " = " & to_string(now, ns) & " = " & to_string(now, us);
    wait;
  end process;
end architecture sim;
