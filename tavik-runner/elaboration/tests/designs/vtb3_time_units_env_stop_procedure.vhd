-- Time bookkeeping of a bench: periods from frequencies, time in each unit through to_string and
-- 'image, 'value and 'pos of time, integer and real scaling, time-out measurement, and a guard procedure
-- that stops the run through std.env.stop from inside nested procedure calls once a budget is exceeded.
library ieee;
use ieee.std_logic_1164.all;
use std.env.all;

entity tb is
end entity;

architecture bench of tb is
  function period_of(mhz : real) return time is
  begin
    return 1 us / mhz;
  end function;

  function show(t : time) return string is
  begin
    return to_string(t, ns) & " = " & to_string(t, ps) & " = " & time'image(t);
  end function;

  signal clk : std_ulogic := '0';
  signal edges : natural := 0;
  constant budget : time := 1.2 us;
begin
  clk <= not clk after period_of(125.0) / 2;

  count : process (clk)
  begin
    if rising_edge(clk) then
      edges <= edges + 1;
    end if;
  end process;

  main : process
    variable t0, t1, measured : time;
    variable lines : natural := 0;

    procedure guard(where : string) is
      procedure give_up is
      begin
        report where & ": budget " & to_string(budget, ns) & " exceeded at " & to_string(now, us) &
          " after " & integer'image(edges) & " edges";
        stop;
      end procedure;
    begin
      if now > budget then
        give_up;
      end if;
    end procedure;
  begin
    report "resolution " & time'image(resolution_limit) & ", 125 MHz period " & show(period_of(125.0));
    report "33.333 MHz period " & show(period_of(33.333));
    report "units: " & to_string(1 hr, min) & " " & to_string(90 sec, min) & " " & to_string(1500 ms, sec) &
      " " & to_string(2 ns + 250 ps, ns) & " " & to_string(-7 us, ms);
    report "value: " & time'image(time'value("15 ns") + time'value("  3 ps ")) & " pos of 1 ps " &
      integer'image(time'pos(1 ps)) & " val " & time'image(time'val(2500));
    report "scaling: " & time'image(10 ns * 3) & " " & time'image(3 * 10 ns) & " " & time'image(10 ns / 4) &
      " " & time'image(1 ns * 0.3333) & " " & integer'image(1 us / 3 ns) & " " & time'image(abs (-5 ns)) &
      " " & time'image(7 ns mod 3 ns) & " " & time'image((-7 ns) rem 3 ns);

    -- Measure a clock period from two rising edges.
    wait until rising_edge(clk);
    t0 := now;
    wait until rising_edge(clk);
    t1 := now;
    measured := t1 - t0;
    assert measured = 8 ns report "measured " & time'image(measured) severity error;
    report "measured " & to_string(measured, ns) & " at " & to_string(t1) & ", ratio to 1 us " &
      integer'image(1 us / measured);

    -- A time-out on a condition that never comes true.
    t0 := now;
    wait until edges = 1000 for 100 ns;
    report "timed out after " & time'image(now - t0) & ", edges " & integer'image(edges);

    loop
      wait for 100 ns;
      lines := lines + 1;
      guard("loop " & integer'image(lines));
    end loop;
  end process;
end architecture;
