-- A shared tri-state data bus with four agents that take turns: each drives its byte or 'Z'
-- from its own process, a weak 'L' driver pulls the idle bus low, and a checker reports
-- collisions from the resolved value.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity agent is
  generic (ID : natural);
  port (grant : in natural; bus_io : inout std_logic_vector(7 downto 0); seen : out natural);
end entity agent;

architecture bfm of agent is
begin
  drive : process (grant)
  begin
    if grant = ID or grant = 9 then
      bus_io <= std_logic_vector(to_unsigned(16 * ID + ID, 8));
    else
      bus_io <= (others => 'Z');
    end if;
  end process;

  listen : process (bus_io)
    variable count : natural := 0;
  begin
    if is_x(bus_io) then
      null;
    elsif to_x01(bus_io) = std_logic_vector(to_unsigned(16 * ID + ID, 8)) and grant /= ID then
      count := count + 1;
    end if;
    seen <= count;
  end process;
end architecture bfm;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal data_bus : std_logic_vector(7 downto 0);
  signal grant    : natural := 0;
  type natural_array is array (1 to 4) of natural;
  signal seen     : natural_array;
begin
  agents : for i in 1 to 4 generate
    u : entity work.agent generic map (ID => i) port map (grant => grant, bus_io => data_bus, seen => seen(i));
  end generate;

  data_bus <= (others => 'L');

  checker : process (data_bus)
  begin
    if is_x(data_bus) then
      report "collision: " & to_string(data_bus) & " with grant " & integer'image(grant) severity warning;
    else
      report "bus " & to_string(data_bus) & " = " & to_hstring(to_x01(data_bus)) & " at " & time'image(now);
    end if;
  end process;

  arbiter : process
  begin
    for g in 1 to 4 loop
      wait for 10 ns;
      grant <= g;
    end loop;
    wait for 10 ns;
    grant <= 0;
    wait for 10 ns;
    grant <= 9;
    wait for 10 ns;
    grant <= 2;
    wait for 10 ns;
    report "listened: " & integer'image(seen(1)) & " " & integer'image(seen(2)) & " "
      & integer'image(seen(3)) & " " & integer'image(seen(4));
    wait;
  end process;
end architecture sim;
