-- Edge values of the predefined numeric types, 'IMAGE and 'VALUE of real, time, a user physical type and
-- enumerations with extended identifiers, TIME arithmetic against RESOLUTION_LIMIT, and the exit status
-- that STOP gives.
use std.env.all;
entity tb is end entity;
architecture sim of tb is
  type weight is range 0 to 2 ** 30 units g; kg = 1000 g; t = 1000 kg; end units;
  type mode is (\Fast Mode\, slow, \SLOW\, 'x');
  procedure halt(code : integer) is
  begin
    report "stopping with " & integer'image(code);
    stop(code);
  end procedure;
begin
  process
    variable t0 : time;
    variable i : integer;
    variable r : real;
  begin
    report "integer " & integer'image(integer'low) & " " & integer'image(integer'high) & " natural'high " &
           integer'image(natural'high) & " positive'low " & integer'image(positive'low);
    i := integer'high;
    report "low + high " & integer'image(integer'low + i) & " abs of low+1 " &
           integer'image(abs (integer'low + 1)) & " mod " & integer'image(integer'low mod 7) & " rem " &
           integer'image(integer'low rem 7) & " ** " & integer'image((-2) ** 31 + i);
    report "real " & real'image(real'high) & " " & real'image(real'low) & " " & real'image(-0.0) & " " &
           real'image(1.0e-300 * 1.0e-10) & " " & real'image(2.0 ** (-1074)) & " " & real'image(real'high / 2.0);
    report "real images " & real'image(0.1) & " " & real'image(100.0) & " " & real'image(1.0 / 3.0) & " " &
           real'image(-123456.789) & " value " & real'image(real'value(" 1.5E2 ")) & " " &
           real'image(real'value("-2_5.0_5")) & " " & real'image(real'value("16#F.8#"));
    report "time " & time'image(time'high) & " " & time'image(time'low) & " " & time'image(resolution_limit) &
           " " & time'image(1 hr) & " " & time'image(1.5 ns) & " " & time'image(1 ns / 3) & " " &
           time'image(2.5 * 1 ps);
    report "time arithmetic " & integer'image(1 ms / 1 us) & " " & integer'image(1 ns / resolution_limit) & " " &
           real'image(real(time'pos(1 ns)) / real(time'pos(1 ps))) & " " & time'image(abs (-3 ns)) & " " &
           time'image(7 ns mod 3 ns) & " " & time'image((-7 ns) rem 3 ns) & " " & time'image(-(1 sec) mod 7 ms);
    report "time value " & time'image(time'value("15 ns")) & " " & time'image(time'value(" 2 US ")) & " " &
           time'image(time'value("1.25 ps")) & " pos " & integer'image(time'pos(3 ps)) & " val " &
           time'image(time'val(42));
    report "weight " & weight'image(3 kg) & " " & weight'image(2 t + 5 g) & " " & weight'image(weight'value("4 kg")) &
           " " & integer'image(weight'pos(1 t)) & " " & weight'image(weight'high) & " " & weight'image(1 t / 3);
    report "mode " & mode'image(\Fast Mode\) & " " & mode'image(slow) & " " & mode'image(\SLOW\) & " " &
           mode'image('x') & " " & mode'image(mode'value("SLOW")) & " " & mode'image(mode'value("\SLOW\")) & " " &
           mode'image(mode'value(" \Fast Mode\ ")) & " " & integer'image(mode'pos(mode'value("'x'")));
    t0 := now;
    wait for 1 ns / 4;
    report "now advanced by " & time'image(now - t0);
    halt(3);
    report "not reached" severity failure;
    wait;
  end process;
end architecture;
