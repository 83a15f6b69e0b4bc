-- Elements of an unconstrained element subtype associated in parts with actuals of different lengths.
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
  signal c : std_logic_vector(1 downto 0) := "01";
begin
  i1 : entity work.lane_sink port map (d(0) => a, d(1) => c);
end architecture;
