library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package slv_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.slv_pkg.all;
entity adder_tree is
  port (d : in slv_array; s : out unsigned);
end entity;
architecture rtl of adder_tree is
begin
  process (all)
    variable acc : unsigned(s'range);
  begin
    acc := (others => '0');
    for i in d'range loop
      acc := acc + resize(unsigned(d(i)), acc'length);
    end loop;
    s <= acc;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity popcount is
  port (v : in std_logic_vector; n : out natural);
end entity;
architecture rtl of popcount is
begin
  process (v)
    variable c : natural;
  begin
    c := 0;
    for i in v'range loop
      if v(i) = '1' then c := c + 1; end if;
    end loop;
    n <= c;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.slv_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal a, b, c : std_logic_vector(7 downto 0) := x"00";
  signal words : slv_array(0 to 3)(7 downto 0);
  signal sum : unsigned(9 downto 0);
  signal pc1, pc2 : natural;
  signal sum2 : unsigned(11 downto 0);
begin
  words <= (a, b, c, x"01");
  t : entity work.adder_tree port map (d => words, s => sum);
  t2 : entity work.adder_tree port map (d(0) => a, d(1) => b, d(2) => c, s => sum2);
  p1 : entity work.popcount port map (v(0 to 3) => a(3 downto 0), v(4 to 7) => b(7 downto 4), n => pc1);
  p2 : entity work.popcount port map (v => a & b & c, n => pc2);
  process
    variable tot : natural := 0;
  begin
    for i in 0 to 255 loop
      a <= std_logic_vector(to_unsigned(i, 8));
      b <= std_logic_vector(to_unsigned((i * 7) mod 256, 8));
      c <= std_logic_vector(to_unsigned(255 - i, 8));
      wait for 10 ns;
      tot := tot + to_integer(sum) + pc1 * 1000 + pc2 + to_integer(sum2) * 3;
    end loop;
    report "total " & integer'image(tot);
    wait;
  end process;
end architecture;
