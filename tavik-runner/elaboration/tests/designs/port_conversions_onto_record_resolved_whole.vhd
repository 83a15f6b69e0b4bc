-- A record bus resolved as a whole (the last valid source wins) joins a process's driver and an out port
-- converted onto it (`to_bus(level) => bus_line`); a second instance reads it through a conversion of the
-- actual (`level => from_bus(bus_line)`). The converted port is one source of the resolution.
package bus_pkg is
  type bus_rec is record
    data : integer;
    valid : boolean;
  end record;
  type bus_arr is array (natural range <>) of bus_rec;
  function last_valid(s : bus_arr) return bus_rec;
  subtype shared_bus is last_valid bus_rec;
  function to_bus(n : integer) return bus_rec;
  function from_bus(b : bus_rec) return integer;
end package;

package body bus_pkg is
  function last_valid(s : bus_arr) return bus_rec is
    variable r : bus_rec := (0, false);
  begin
    for i in s'range loop
      if s(i).valid then
        r := s(i);
      end if;
    end loop;
    return r;
  end function;

  function to_bus(n : integer) return bus_rec is
  begin
    return (n, n /= 0);
  end function;

  function from_bus(b : bus_rec) return integer is
  begin
    if b.valid then
      return b.data;
    end if;
    return -1;
  end function;
end package body;

entity talker is
  port (level : out integer := 0);
end entity;

architecture rtl of talker is
begin
  process
  begin
    wait for 1 ns;
    level <= 7;
    wait for 2 ns;
    level <= 0;
    wait;
  end process;
end architecture;

entity listener is
  port (level : in integer);
end entity;

architecture rtl of listener is
begin
  process (level)
  begin
    report "listener sees " & integer'image(level);
  end process;
end architecture;

use work.bus_pkg.all;
entity tb is
end entity;

architecture sim of tb is
  signal bus_line : shared_bus;
begin
  speaker : entity work.talker port map (to_bus(level) => bus_line);
  reader : entity work.listener port map (level => from_bus(bus_line));
  process
  begin
    bus_line <= (0, false);
    wait for 2 ns;
    report "bus " & integer'image(bus_line.data) & " " & boolean'image(bus_line.valid);
    bus_line <= (5, true) after 2 ns;
    wait for 3 ns;
    report "bus " & integer'image(bus_line.data) & " " & boolean'image(bus_line.valid);
    wait;
  end process;
end architecture;
