-- Unconstrained ports whose elements or fields are unconstrained, associated in parts: each element takes
-- the bounds of its actual (a signal, an expression, a constant), and a field associated in slices the span
-- of its slices.
library ieee;
use ieee.std_logic_1164.all;
package lanes is
  type lane_array is array (natural range <>) of std_logic_vector;
  type bus_rec is record
    data : std_logic_vector;
    valid : std_logic;
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.lanes.all;
entity lane_sink is
  port (d : in lane_array);
end entity;
architecture a of lane_sink is
begin
  process (d) begin
    for i in d'range loop
      report "d(" & integer'image(i) & ") " & integer'image(d(i)'left) & " " & boolean'image(d(i)'ascending) &
        " " & integer'image(d(i)'right) &
        " = " & to_string(d(i));
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.lanes.all;
entity bus_sink is
  port (r : in bus_rec);
end entity;
architecture a of bus_sink is
begin
  process (r) begin
    report "data " & integer'image(r.data'left) & " to " & integer'image(r.data'right) & " = " &
      to_string(r.data) & ", valid = " & std_logic'image(r.valid);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.lanes.all;
entity tb is end entity;
architecture a of tb is
  signal a : std_logic_vector(3 downto 0) := "1010";
  signal b : std_logic_vector(3 downto 0) := "0110";
  signal v : std_logic := '1';
begin
  i1 : entity work.lane_sink port map (d(0) => a, d(1) => b);
  i2 : entity work.lane_sink port map (d(0) => b, d(1) => "0011", d(2) => a xor b);
  i3 : entity work.bus_sink port map (r.data(4 to 7) => a, r.data(0 to 3) => b, r.valid => v);
  process begin
    wait for 1 ns;
    a <= "1111"; v <= '0';
    wait;
  end process;
end architecture;
