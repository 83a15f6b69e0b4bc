-- Before a signal's first event its 'LAST_VALUE is its current value: for a resolved signal, the value
-- that resolution gave at initialisation, not the initial value of its declaration.
package wired is
  type int_vector is array (natural range <>) of integer;
  function total(v : int_vector) return integer;
  subtype wired_int is total integer;
end package;

package body wired is
  function total(v : int_vector) return integer is
    variable sum : integer := 0;
  begin
    for k in v'range loop
      sum := sum + v(k);
    end loop;
    return sum + 100 * v'length;
  end function;
end package body;

use work.wired.all;

entity tb is
end entity;

architecture sim of tb is
  signal w : wired_int := 0;
begin
  w <= 5 after 2 ns;

  process
  begin
    wait for 1 ns;
    report "before the first event: " & integer'image(w) & ", last value " & integer'image(w'last_value);
    wait on w;
    report "after it: " & integer'image(w) & ", last value " & integer'image(w'last_value);
    wait;
  end process;
end architecture;
