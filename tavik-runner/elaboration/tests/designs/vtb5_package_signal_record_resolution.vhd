-- A global status signal declared in a package, of a record type with a user resolution function
-- (the resolved record sums error counts and ors the busy flags of every driver); three agent
-- instances drive it through their own drivers and the bench reads the resolved status.
package status_pkg is
  type status_t is record
    busy : boolean;
    errors : natural;
  end record;
  type status_array is array (natural range <>) of status_t;
  function combine(drivers : status_array) return status_t;
  subtype resolved_status is combine status_t;
  signal status : resolved_status := (false, 0);
end package;

package body status_pkg is
  function combine(drivers : status_array) return status_t is
    variable result : status_t := (false, 0);
  begin
    for i in drivers'range loop
      result.busy := result.busy or drivers(i).busy;
      result.errors := result.errors + drivers(i).errors;
    end loop;
    return result;
  end function;
end package body;

use work.status_pkg.all;

entity agent is
  generic (id : natural; fail_at : time);
end entity;

architecture model of agent is
begin
  process
  begin
    status <= (false, 0);
    wait for id * 10 ns;
    status <= (true, 0);
    wait for fail_at;
    status <= (true, id);
    wait for 5 ns;
    status <= (false, id);
    wait;
  end process;
end architecture;

use work.status_pkg.all;

entity tb is
end entity;

architecture bench of tb is
begin
  agents : for i in 1 to 3 generate
    a : entity work.agent generic map (id => i, fail_at => i * 3 ns);
  end generate;

  monitor : process(status)
  begin
    report "status busy " & boolean'image(status.busy) & " errors " & integer'image(status.errors) & " at " &
      time'image(now);
  end process;
end architecture;
