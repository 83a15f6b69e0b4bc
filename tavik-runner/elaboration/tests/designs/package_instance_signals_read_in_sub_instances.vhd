-- Signals declared by library-level instances of a generic package (and by a package nested in a library
-- package) are global: processes of instances below the top read and wait on them.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_gp is
  generic (W : positive);
  signal data : std_logic_vector(W - 1 downto 0) := (others => '0');
  signal strobe : std_logic := '0';
  procedure send (signal d : out std_logic_vector; signal s : out std_logic; v : natural);
end package;

package body bus_gp is
  procedure send (signal d : out std_logic_vector; signal s : out std_logic; v : natural) is
  begin
    d <= std_logic_vector(to_unsigned(v, W));
    s <= '1';
    wait for 5 ns;
    s <= '0';
    wait for 5 ns;
  end procedure;
end package body;

package bus_a is new work.bus_gp generic map (W => 8);
package bus_b is new work.bus_gp generic map (W => 4);

package status is
  package counters is
    signal seen : natural := 0;
  end package counters;
end package;

library ieee;
use ieee.std_logic_1164.all;

entity listener is
  generic (TAG : string);
end entity;

architecture a of listener is
begin
  process (work.bus_a.strobe, work.bus_b.strobe)
  begin
    if rising_edge(work.bus_a.strobe) then
      report TAG & " saw A " & to_hstring(work.bus_a.data);
      work.status.counters.seen <= work.status.counters.seen + 1;
    end if;
    if rising_edge(work.bus_b.strobe) then
      report TAG & " saw B " & to_hstring(work.bus_b.data);
    end if;
  end process;
end architecture;

entity cluster is
end entity;

architecture a of cluster is
begin
  near : entity work.listener generic map (TAG => "near");
end architecture;

use work.bus_a;
use work.bus_b;

entity tb is
end entity;

architecture sim of tb is
begin
  c : entity work.cluster;
  drive_a : process
  begin
    for i in 1 to 3 loop
      bus_a.send(bus_a.data, bus_a.strobe, i * 17);
    end loop;
    wait;
  end process;
  drive_b : process
  begin
    wait for 2 ns;
    bus_b.send(bus_b.data, bus_b.strobe, 9);
    wait for 40 ns;
    report "seen " & integer'image(work.status.counters.seen);
    wait;
  end process;
end architecture;
