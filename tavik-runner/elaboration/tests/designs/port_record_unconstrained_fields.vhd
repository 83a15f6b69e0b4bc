-- Ports of record types with unconstrained fields associated field by field: each field takes the
-- bounds of its actual, or of the parts that name it.
library ieee;
use ieee.std_logic_1164.all;
package bus_types is
  type bus_rec is record
    data : std_logic_vector;
    valid : std_logic;
  end record;
  type pair_rec is record
    lo, hi : std_logic_vector;
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.bus_types.all;
entity bus_sink is
  port (r : in bus_rec);
end entity;
architecture a of bus_sink is
begin
  process (r) begin
    report "data " & integer'image(r.data'left) & " " & boolean'image(r.data'ascending) & " " &
      integer'image(r.data'right) & " = " & to_string(r.data) & ", valid = " & std_logic'image(r.valid);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.bus_types.all;
entity pair_source is
  port (p : out pair_rec; go : in std_logic);
end entity;
architecture a of pair_source is
begin
  process (go) begin
    p.lo <= (p.lo'range => go);
    p.hi <= (p.hi'range => not go);
    report "lo'length = " & integer'image(p.lo'length) & ", hi'length = " & integer'image(p.hi'length);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.bus_types.all;
entity tb is end entity;
architecture a of tb is
  component bus_sink is
    port (r : in bus_rec);
  end component;
  signal a : std_logic_vector(3 downto 0) := "1010";
  signal b : std_logic_vector(0 to 1) := "01";
  signal v : std_logic := '1';
  signal lo : std_logic_vector(2 downto 0);
  signal hi : std_logic_vector(1 to 5);
  signal go : std_logic := '0';
begin
  i1 : entity work.bus_sink port map (r.data => a, r.valid => v);
  i2 : entity work.bus_sink port map (r.valid => '0', r.data => b);
  i4 : component bus_sink port map (r.data => a(2 downto 1), r.valid => v);
  i5 : entity work.pair_source port map (p.lo => lo, p.hi => hi, go => go);
  process begin
    wait for 1 ns;
    a <= "0110"; v <= '0'; b <= "10"; go <= '1';
    wait for 1 ns;
    report "lo = " & to_string(lo) & ", hi = " & to_string(hi);
    wait;
  end process;
end architecture;
