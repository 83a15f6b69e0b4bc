-- A shared bus modelled as a signal of a record type with a user resolution function: several masters
-- drive the record, idle ones drive a "released" value, and the resolution picks the single active
-- driver or flags a collision. Masters are entity instances with an inout port of the resolved subtype.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package shared_bus_pkg is
  type bus_t is record
    owner : natural;
    addr : unsigned(7 downto 0);
    data : std_logic_vector(15 downto 0);
    active : boolean;
    collision : boolean;
  end record;
  constant released : bus_t := (0, (others => '0'), (others => 'Z'), false, false);
  type bus_array_t is array (natural range <>) of bus_t;
  function resolve_bus(drivers : bus_array_t) return bus_t;
  subtype shared_bus_t is resolve_bus bus_t;
  function image(b : bus_t) return string;
end package;

package body shared_bus_pkg is
  function resolve_bus(drivers : bus_array_t) return bus_t is
    variable result : bus_t := released;
    variable count : natural := 0;
  begin
    for i in drivers'range loop
      if drivers(i).active then
        count := count + 1;
        result := drivers(i);
      end if;
    end loop;
    if count > 1 then
      result.collision := true;
      result.data := (others => 'X');
    end if;
    return result;
  end function;

  function image(b : bus_t) return string is
  begin
    if not b.active then
      return "idle";
    elsif b.collision then
      return "COLLISION";
    end if;
    return "m" & integer'image(b.owner) & " @" & to_hstring(b.addr) & " = " & to_hstring(b.data);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.shared_bus_pkg.all;

entity master is
  generic (id : positive; first_slot : natural; writes : positive);
  port (clk : in std_logic; b : inout shared_bus_t; grants_seen : out natural);
end entity;

architecture behav of master is
begin
  process
    variable seen : natural := 0;
  begin
    b <= released;
    for i in 1 to first_slot loop
      wait until rising_edge(clk);
    end loop;
    for w in 0 to writes - 1 loop
      b <= (id, to_unsigned(id * 16 + w, 8), std_logic_vector(to_unsigned(id * 4096 + w, 16)), true, false);
      wait until rising_edge(clk);
      if b.owner = id and not b.collision then
        seen := seen + 1;
      end if;
      b <= released;
      wait until rising_edge(clk);
    end loop;
    grants_seen <= seen;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.shared_bus_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal b : shared_bus_t;
  type counts_t is array (1 to 3) of natural;
  signal seen : counts_t;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  m1 : entity work.master generic map (id => 1, first_slot => 1, writes => 3) port map (clk, b, seen(1));
  m2 : entity work.master generic map (id => 2, first_slot => 2, writes => 2) port map (clk, b, seen(2));
  m3 : entity work.master generic map (id => 3, first_slot => 5, writes => 2) port map (clk, b, seen(3));

  monitor : process (clk)
  begin
    if falling_edge(clk) then
      report "bus: " & image(b);
    end if;
  end process;

  process
  begin
    wait for 120 ns;
    report "grants " & integer'image(seen(1)) & " " & integer'image(seen(2)) & " " & integer'image(seen(3));
    done <= true;
    wait;
  end process;
end architecture;
