-- Bus agents that release a shared open-collector bus with null transactions: a signal of kind bus
-- resolved as a whole, agents in processes that drive and then disconnect after a delay, a later
-- assignment that cancels a pending release, the bus value once every driver is disconnected, and
-- 'driving of a disconnected driver.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  type byte_array is array (natural range <>) of unsigned(7 downto 0);
  -- Open collector: any driver pulls a bit low; with no driver the bus floats to all ones.
  function wired_and(v : byte_array) return unsigned is
    variable r : unsigned(7 downto 0) := x"FF";
  begin
    for i in v'range loop
      r := r and v(i);
    end loop;
    return r;
  end function;
  subtype bus_byte is wired_and unsigned(7 downto 0);

  signal data_bus : bus_byte bus := x"FF";
  signal claims   : natural := 0;

  procedure drive_for(signal b : out bus_byte; value : unsigned(7 downto 0); hold : time) is
  begin
    b <= value;
    b <= transport null after hold;
  end procedure;
begin
  agent_a : process
  begin
    wait for 10 ns;
    drive_for(data_bus, x"A1", 15 ns);
    report "agent a driving " & boolean'image(data_bus'driving);
    wait for 20 ns;
    report "agent a after release: driving " & boolean'image(data_bus'driving);
    wait for 20 ns;
    data_bus <= x"A2", null after 5 ns;
    wait;
  end process;

  agent_b : process
  begin
    wait for 30 ns;
    drive_for(data_bus, x"B1", 10 ns);
    wait for 5 ns;
    data_bus <= x"B2";
    wait for 15 ns;
    data_bus <= null;
    wait;
  end process;

  monitor : process (data_bus)
  begin
    report "bus " & to_hstring(data_bus) & " at " & time'image(now);
    if data_bus /= x"FF" then
      claims <= claims + 1;
    end if;
  end process;

  final : process
  begin
    wait for 100 ns;
    report "claims " & integer'image(claims) & ", idle value " & to_hstring(data_bus);
    wait;
  end process;
end architecture sim;
