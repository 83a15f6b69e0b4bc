-- Package constant arrays read by functions: a deferred constant, two instances of a generic package, and
-- calls at elaboration (in the package body, another package and a generic) and in a process.
package steps is
  type real_vector_t is array (natural range <>) of real;
  constant HALVES : real_vector_t(0 to 7);
  function scaled(x : real; n : natural) return real;
end package;

package body steps is
  function halves_of return real_vector_t is
    variable r : real_vector_t(0 to 7);
  begin
    r(0) := 1.0;
    for i in 1 to 7 loop
      r(i) := r(i - 1) / 2.0;
    end loop;
    return r;
  end function;
  constant HALVES : real_vector_t(0 to 7) := halves_of;
  function checked_scale(x : real; n : natural) return real is
  begin
    if n > 7 then
      return -x;
    end if;
    return x * HALVES(n);
  end function;
  constant EARLY : real := checked_scale(1.0, 99);
  function scaled(x : real; n : natural) return real is
  begin
    return checked_scale(x, n) + EARLY + 1.0;
  end function;
end package body;

package ramp is
  generic (STEP : integer);
  type int_vector_t is array (0 to 3) of integer;
  constant TABLE : int_vector_t := (0, STEP, 2 * STEP, 3 * STEP);
  function at(i : natural) return integer;
end package;

package body ramp is
  function at(i : natural) return integer is
  begin
    return TABLE(i) + TABLE(3 - i);
  end function;
end package body;

package ramp3 is new work.ramp generic map (STEP => 3);
package ramp5 is new work.ramp generic map (STEP => 5);

use work.steps.all;
package users is
  constant Q : real := scaled(10.0, 3);
  constant R3 : integer := work.ramp3.at(1);
end package;

use work.steps.all;
use work.users.all;
entity tb is
  generic (W : real := scaled(4.0, 2));
end entity;

architecture a of tb is
begin
  process
    variable s : real := 0.0;
    variable t : integer := 0;
  begin
    for n in 0 to 7 loop
      s := s + scaled(1.0, n);
    end loop;
    for i in 0 to 3 loop
      t := t + 10 * work.ramp3.at(i) + work.ramp5.at(i);
    end loop;
    report "q=" & real'image(Q) & " w=" & real'image(W) & " s=" & real'image(s);
    report "r3=" & integer'image(R3) & " t=" & integer'image(t) & " r5=" & integer'image(work.ramp5.TABLE(2));
    report "past=" & real'image(HALVES(7) * scaled(1.0, 7) + HALVES(integer(W) + 7));
    wait;
  end process;
end architecture;
