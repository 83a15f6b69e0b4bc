-- A resolution function that indexes past its sources once a driver offers -1, after it ran many times:
-- the report before it and the bounds error are located in the function.
package pick_pkg is
  function sum_of(v : integer_vector) return integer;
  subtype picked is sum_of integer;
end package;

package body pick_pkg is
  function sum_of(v : integer_vector) return integer is
    variable sum : integer := 0;
    variable past : natural := 0;
  begin
    for i in v'range loop
      if v(i) = -1 then
        report "a source offers -1 among " & integer'image(v'length);
        past := 1;
      end if;
      sum := sum + v(i);
    end loop;
    return sum + v(v'high + past) - v(v'high);
  end function;
end package body;

use work.pick_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal s : picked := 0;
  signal t : natural := 0;
  signal late : boolean := false;
begin
  process (t) begin s <= t; end process;
  process (t) begin s <= t * 2; end process;
  process (late) begin
    if late then s <= -1; end if;
  end process;

  process
    variable total : integer := 0;
  begin
    for i in 1 to 2500 loop
      t <= i;
      wait for 1 ns;
      total := total + s;
    end loop;
    report "total " & integer'image(total);
    late <= true;
    wait for 1 ns;
    report "not reached";
    wait;
  end process;
end architecture;
