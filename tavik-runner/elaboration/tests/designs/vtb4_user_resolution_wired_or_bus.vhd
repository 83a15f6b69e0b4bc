-- Signals with user resolution functions as open-collector and priority buses are modelled: a wired-AND
-- of integers (minimum wins), a resolved std_ulogic_vector element subtype in a record port, a
-- resolution that counts its drivers and reports contention, 'driving and 'driving_value inside the
-- driving processes, and drivers that disconnect through null transactions of a guarded bus signal.
library ieee;
use ieee.std_logic_1164.all;

package bus_types is
  type int_array is array (natural range <>) of integer;
  function wired_min(v : int_array) return integer;
  subtype min_int is wired_min integer;
  type min_array is array (natural range <>) of min_int;
  function count_drivers(v : std_ulogic_vector) return std_ulogic;
  subtype counted is count_drivers std_ulogic;
end package;

package body bus_types is
  function wired_min(v : int_array) return integer is
    variable r : integer := integer'high;
  begin
    for i in v'range loop
      if v(i) < r then
        r := v(i);
      end if;
    end loop;
    return r;
  end function;

  function count_drivers(v : std_ulogic_vector) return std_ulogic is
    variable active : natural := 0;
    variable r : std_ulogic := 'Z';
  begin
    for i in v'range loop
      if v(i) /= 'Z' then
        active := active + 1;
        r := v(i);
      end if;
    end loop;
    if active > 1 then
      report "contention between " & integer'image(active) & " of " & integer'image(v'length) & " drivers";
      return 'X';
    end if;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.bus_types.all;

entity tb is
end entity;

architecture bench of tb is
  signal level : min_int := 0;
  signal levels : min_array(0 to 1);
  signal line_c : counted := 'Z';
  signal gbus : wired_min integer bus := 100;
  signal enable : boolean := false;
  signal step : natural := 0;
begin
  a : process
  begin
    level <= 10;
    levels <= (5, 6);
    wait for 1 ns;
    report "a: level driving value " & integer'image(level'driving_value) & " resolved " & integer'image(level) &
      " driving " & boolean'image(level'driving);
    level <= 3;
    line_c <= '1';
    wait for 1 ns;
    line_c <= 'Z';
    wait;
  end process;

  b : process
  begin
    level <= 7;
    levels(1) <= 2;
    wait for 1 ns;
    -- Two deltas later than a, after the monitor saw a's value, so that the reports come in a fixed order.
    wait for 0 ns;
    wait for 0 ns;
    line_c <= '0';
    report "b: level driving value " & integer'image(level'driving_value) & " resolved " & integer'image(level) &
      " levels " & integer'image(levels(0)) & " " & integer'image(levels(1));
    wait for 1 ns;
    report "b: after a lowered: " & integer'image(level);
    wait for 1 ns;
    line_c <= 'Z';
    wait;
  end process;

  guarded_drivers : block (enable)
  begin
    gbus <= guarded 40;
  end block;

  g2 : block (step >= 2)
  begin
    gbus <= guarded 25 after 1 ns;
  end block;

  monitor : process (line_c, gbus)
  begin
    report "line_c " & std_ulogic'image(line_c) & " gbus " & integer'image(gbus);
  end process;

  stim : process
  begin
    wait for 5 ns;
    enable <= true;
    wait for 5 ns;
    step <= 2;
    wait for 5 ns;
    enable <= false;
    wait for 5 ns;
    step <= 0;
    wait for 5 ns;
    report "end: gbus " & integer'image(gbus) & " level " & integer'image(level);
    wait;
  end process;
end architecture;
