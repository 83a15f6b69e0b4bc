-- A shared bus modelled as a record whose fields carry their own resolution (a resolved record
-- subtype with element resolution on a scalar and on a vector field); two BFM processes drive it in
-- turn and release it with 'Z', and each reads back what it drives through 'driving and 'driving_value
-- while the bench checks the resolved value, including a contention cycle that resolves to 'X'.
library ieee;
use ieee.std_logic_1164.all;

package bus_pkg is
  type bus_rec is record
    req : std_ulogic;
    data : std_ulogic_vector(7 downto 0);
  end record;
  subtype bus_t is (req resolved, data (resolved)) bus_rec;
  constant bus_idle : bus_rec := (req => 'Z', data => (others => 'Z'));
  function image(b : bus_rec) return string;
end package;

package body bus_pkg is
  function image(b : bus_rec) return string is
  begin
    return "{req=" & std_ulogic'image(b.req) & " data=" & to_string(b.data) & "}";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.bus_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal bus_s : bus_t := bus_idle;
  signal turn : natural := 0;
begin
  master_a : process
  begin
    bus_s <= bus_idle;
    wait for 1 ns;
    bus_s <= (req => '1', data => x"A5");
    wait for 0 ns;
    report "a drives " & image(bus_s'driving_value) & " driving " & boolean'image(bus_s'driving);
    wait for 10 ns;
    bus_s.data <= x"5A";
    wait for 10 ns;
    bus_s <= bus_idle;
    wait for 20 ns;
    bus_s.data(3 downto 0) <= "0110";
    wait for 10 ns;
    bus_s <= bus_idle;
    wait;
  end process;

  master_b : process
  begin
    bus_s <= bus_idle;
    wait for 31 ns;
    bus_s <= (req => 'H', data => "LLLL1100");
    wait for 0 ns;
    report "b drives " & image(bus_s'driving_value) & " driving.req " & boolean'image(bus_s.req'driving);
    wait for 10 ns;
    bus_s.data(7 downto 4) <= "1001";
    wait for 10 ns;
    bus_s <= bus_idle;
    wait;
  end process;

  monitor : process(bus_s)
  begin
    report "bus " & image(bus_s) & " at " & time'image(now);
  end process;

  checker : process
  begin
    wait for 5 ns;
    assert bus_s.data = x"A5" report "a's data not on the bus" severity error;
    wait for 10 ns;
    assert bus_s.data = x"5A" and bus_s.req = '1' severity error;
    wait for 20 ns;
    assert bus_s.data = "LLLL1100" and bus_s.req = 'H' report "b's data not on the bus" severity error;
    wait for 10 ns;
    assert bus_s.data = "1001X1X0" report "contention: " & to_string(bus_s.data) severity error;
    report "contention seen as " & to_string(bus_s.data) & " req " & std_ulogic'image(bus_s.req);
    wait for 20 ns;
    assert bus_s = bus_idle report "bus not released" severity error;
    report "bus checks done";
    wait;
  end process;
end architecture;
