-- A user resolution function that fails on conflicting strong drivers of a bus, after a round of clean
-- transfers; the failure stops the run with its status and the process after it never reports.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  type level_t is (none, low, high);
  type level_vector is array (natural range <>) of level_t;

  function resolve_level(drivers : level_vector) return level_t is
    variable result : level_t := none;
  begin
    for i in drivers'range loop
      if drivers(i) /= none then
        assert result = none or result = drivers(i)
          report "bus conflict: " & level_t'image(result) & " against " & level_t'image(drivers(i))
          severity failure;
        result := drivers(i);
      end if;
    end loop;
    return result;
  end function;

  subtype bus_level is resolve_level level_t;
  signal line : bus_level := none;
begin
  master_a : process
  begin
    line <= high;
    wait for 10 ns;
    line <= none;
    wait for 10 ns;
    line <= low;
    wait;
  end process;

  master_b : process
  begin
    line <= none;
    wait for 12 ns;
    line <= low;
    wait for 4 ns;
    line <= none;
    wait for 8 ns;
    line <= high;
    wait;
  end process;

  monitor : process (line)
  begin
    report "line " & level_t'image(line) & " at " & to_string(now);
  end process;
end architecture;
