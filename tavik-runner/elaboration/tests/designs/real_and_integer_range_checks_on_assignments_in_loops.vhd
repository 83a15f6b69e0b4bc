-- Range checks of real and integer subtypes (ascending, descending, null) on assignments in loops, at
-- elaboration and in a process, with floating relations negated and not; the last assignment leaves its range.
package ranges is
  subtype unit is real range 0.0 to 1.0;
  subtype swing is real range 1.0 downto -1.0;
  subtype small is integer range -5 to 5;
  subtype falling is integer range 5 downto -5;
  type real_arr is array (natural range <>) of real;
  function damped(n : natural) return real_arr;
  constant DAMPED_TABLE : real_arr(0 to 15);
end package;

package body ranges is
  function damped(n : natural) return real_arr is
    variable t : real_arr(0 to n - 1);
    variable u : unit := 1.0;
    variable s : swing := 1.0;
    variable k : small := -5;
    variable f : falling := 5;
  begin
    for i in t'range loop
      u := u * 0.75;
      if i mod 2 = 0 then s := -u; else s := u; end if;
      if not (s >= 0.0) then k := k + 1; end if;
      if s > 0.0 and f > -5 then f := f - 1; end if;
      t(i) := s + real(k) / 10.0 + real(f) / 100.0;
    end loop;
    return t;
  end function;

  constant DAMPED_TABLE : real_arr(0 to 15) := damped(16);
end package body;

use work.ranges.all;

entity tb is
end entity;

architecture test of tb is
begin
  process
    variable u : unit := 0.0;
    variable s : swing := -1.0;
    variable total : real := 0.0;
  begin
    for i in DAMPED_TABLE'range loop
      total := total + DAMPED_TABLE(i);
      report integer'image(i) & ": " & real'image(DAMPED_TABLE(i));
    end loop;
    report "total " & real'image(total);
    for i in 0 to 7 loop
      u := u + 0.125;                   -- reaches the high bound exactly
      s := 1.0 - u * 2.0;               -- from 0.75 down to -1.0, the low bound
      if u <= 0.5 then report "up " & real'image(u) & " " & real'image(s); end if;
    end loop;
    report "at the bounds " & real'image(u) & " " & real'image(s);
    s := s - 0.125;                     -- leaves swing
    report "not reached";
    wait;
  end process;
end architecture;
