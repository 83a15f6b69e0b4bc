-- Aliases of physical units written as the units of literals: in constants and variables, in waits and
-- delays, as the unit of a TIME written by TEXTIO and of TO_STRING, and through an alias of the type.
use std.textio.all;

package units_pkg is
  type length is range 0 to 1e12
    units
      um;
      mm = 1000 um;
      m = 1000 mm;
      km = 1000 m;
    end units;
  alias meter is m;
  alias millimetre is mm;
  alias len is length;
  alias nanoseconds is ns;
  alias picos is ps;
  constant LAP : len := 400 meter;
end package;

use std.textio.all;
use work.units_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant TRACK : len := 3 meter + 250 millimetre;
  signal pos : length := 0 um;
  signal tick : bit := '0';
begin
  tick <= not tick after 5 nanoseconds when now < 20 nanoseconds;

  runner : process (tick)
  begin
    if tick = '1' then
      pos <= pos + 1.5 meter after 250 picos;
    end if;
  end process;

  check : process
    variable l : length := 2.5 meter;
    variable t : time;
    variable ln : line;
  begin
    report "track " & length'image(TRACK) & " in m " & integer'image(TRACK / 1 meter) & " in mm "
      & integer'image(TRACK / millimetre) & " lap " & to_string(LAP);
    report "variable " & length'image(l) & " succ " & length'image(len'succ(l)) & " pos of mm "
      & integer'image(len'pos(1 millimetre)) & " km " & length'image(len'value("1 km"));
    wait for 12 nanoseconds + 500 picos;
    t := now;
    write(ln, t, right, 10, nanoseconds);
    write(ln, string'(" | "));
    write(ln, t, left, 12, picos);
    write(ln, string'("| "));
    write(ln, to_string(t, nanoseconds));
    writeline(output, ln);
    wait for 30 nanoseconds;
    report "pos " & length'image(pos) & " = " & integer'image(pos / millimetre) & " mm after "
      & time'image(pos'last_event) & " at " & to_string(now, nanoseconds);
    assert pos = 3 meter report "two rising edges move 3 m" severity error;
    wait;
  end process;
end architecture;
