-- A component whose port names and generics differ from the entity's, bound by configuration
-- specifications with generic and port maps; the entity port is an array of open vectors sized by a
-- generic that the binding computes from the component's generic.
library ieee;
use ieee.std_logic_1164.all;

package arr_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.arr_pkg.all;

entity summer is
  generic (count : positive; offset : natural := 0);
  port (vals : in slv_array(0 to count - 1); total : out natural);
end entity;

architecture behav of summer is
begin
  process (vals)
    variable s : natural;
  begin
    s := offset;
    for i in vals'range loop
      for b in vals(i)'range loop
        if vals(i)(b) = '1' then
          s := s + 2 ** (b - vals(i)'right);
        end if;
      end loop;
    end loop;
    total <= s;
  end process;
end architecture;

architecture doubled of summer is
begin
  process (vals)
    variable s : natural;
  begin
    s := offset;
    for i in vals'range loop
      s := s + 2 * vals(i)'length;
    end loop;
    total <= s;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.arr_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  component adder is
    generic (half : positive);
    port (inputs : in slv_array(0 to 2 * half - 1); result : out natural);
  end component;
  signal a : slv_array(0 to 3)(3 downto 0) := (x"1", x"2", x"3", x"4");
  signal b : slv_array(0 to 1)(7 downto 4) := (x"1", x"2");
  signal ra, rb, rc : natural;
  for ua : adder use entity work.summer(behav) generic map (count => 2 * half, offset => 100) port map (vals => inputs, total => result);
  for others : adder use entity work.summer(doubled) generic map (count => half * 2) port map (inputs, result);
begin
  ua : adder generic map (half => 2) port map (inputs => a, result => ra);
  ub : adder generic map (1) port map (b, rb);
  uc : adder generic map (half => 1) port map (inputs(0) => a(3), inputs(1) => b(0), result => rc);

  process
  begin
    wait for 1 ns;
    report "ra " & integer'image(ra) & " rb " & integer'image(rb) & " rc " & integer'image(rc);
    a(0) <= x"F";
    b(1) <= x"F";
    wait for 1 ns;
    report "ra " & integer'image(ra) & " rb " & integer'image(rb) & " rc " & integer'image(rc);
    wait;
  end process;
end architecture;
