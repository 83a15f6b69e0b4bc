-- Ports of arrays of unconstrained vectors whose constraints come from the actuals: the entity sizes its
-- variables with 'element and 'subtype of the port, walks 'range and 'reverse_range, and two instances
-- with different constraints run side by side.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package lanes_pkg is
  type lane_array is array (natural range <>) of std_logic_vector;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lanes_pkg.all;

entity lane_mixer is
  port (lanes : in lane_array; mixed : out std_logic_vector; sums : out integer_vector);
end entity;

architecture rtl of lane_mixer is
begin
  process (lanes)
    variable acc : lanes'element;
    variable copy : lanes'subtype;
    variable s : sums'subtype;
  begin
    acc := (others => '0');
    copy := lanes;
    for i in lanes'reverse_range loop
      acc := acc xor copy(i);
      s(s'low + i - lanes'low) := to_integer(unsigned(copy(i)));
    end loop;
    mixed <= acc;
    sums <= s;
  end process;

  process
  begin
    report integer'image(lanes'length) & " lanes of " & integer'image(lanes'element'length) & " bits, range "
      & integer'image(lanes'left) & " to " & integer'image(lanes'right) & ", element left "
      & integer'image(lanes'element'left);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lanes_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal a : lane_array(0 to 2)(3 downto 0) := ("0001", "0010", "0100");
  signal am : std_logic_vector(3 downto 0);
  signal asum : integer_vector(0 to 2);
  signal b : lane_array(4 to 5)(0 to 7) := (x"F0", x"3C");
  signal bm : std_logic_vector(0 to 7);
  signal bsum : integer_vector(1 to 2);
begin
  ua : entity work.lane_mixer port map (a, am, asum);
  ub : entity work.lane_mixer port map (lanes => b, mixed => bm, sums => bsum);

  process
  begin
    wait for 1 ns;
    report "a mixed " & to_string(am) & " sums " & integer'image(asum(0)) & " " & integer'image(asum(1)) & " "
      & integer'image(asum(2));
    report "b mixed " & to_string(bm) & " sums " & integer'image(bsum(1)) & " " & integer'image(bsum(2));
    a(1) <= "1111";
    b <= (others => x"81");
    wait for 1 ns;
    report "a mixed " & to_string(am) & " b mixed " & to_string(bm) & " bsum " & integer'image(bsum(2));
    wait;
  end process;
end architecture;
