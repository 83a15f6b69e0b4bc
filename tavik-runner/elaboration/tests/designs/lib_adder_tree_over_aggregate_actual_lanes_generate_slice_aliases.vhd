-- An adder tree over an unconstrained array port given an aggregate of signals and a signal, lanes
-- registered by a generate over the port's range, aliases of slices, and concatenation of arrays of vectors.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package util_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  subtype slv8_array is slv_array(open)(7 downto 0);
  function log2ceil(n : natural) return natural;
end package;

package body util_pkg is
  function log2ceil(n : natural) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop
      r := r + 1;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.util_pkg.all;

-- Adds up its inputs, as many of W bits as the actual has.
entity adder_tree is
  generic (W : positive);
  port (
    d   : in slv_array(open)(W - 1 downto 0);
    sum : out unsigned);
end entity;

architecture rtl of adder_tree is
begin
  process (d)
    variable acc : sum'subtype;
  begin
    acc := (others => '0');
    for i in d'range loop
      acc := acc + unsigned(d(i));
    end loop;
    sum <= acc;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.util_pkg.all;

-- Registers its inputs per lane.
entity lanes is
  port (
    clk : in std_logic;
    d   : in slv8_array;
    q   : out slv8_array);
end entity;

architecture rtl of lanes is
begin
  g : for i in d'range generate
    process (clk)
    begin
      if rising_edge(clk) then
        q(i) <= d(i);
      end if;
    end process;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.util_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal a, b, c : std_logic_vector(5 downto 0) := "000000";
  signal s3 : unsigned(7 downto 0);
  signal s5 : unsigned(8 downto 0);
  signal five : slv_array(1 to 5)(5 downto 0) := (1 => "000001", 2 to 4 => (others => '1'), 5 => "100000");
  signal li, lo : slv8_array(3 downto 0) := (others => (others => '0'));
  signal wide : slv_array(0 to 5)(7 downto 0);
  alias rev : std_logic_vector(0 to 5) is a;
  alias lane2_hi : std_logic_vector(3 downto 0) is li(2)(7 downto 4);
begin
  t3 : entity work.adder_tree generic map (W => 6) port map (d => (a, b, c), sum => s3);
  t5 : entity work.adder_tree generic map (W => 6) port map (d => five, sum => s5);
  l : entity work.lanes port map (clk => clk, d => li, q => lo);
  wide <= li & slv8_array'(x"AA", x"BB");

  process
  begin
    a <= "000011";
    b <= "100000";
    c <= "111111";
    wait for 1 ns;
    report "s3 = " & integer'image(to_integer(s3)) & " s3'length = " & integer'image(s3'length) &
      " s5 = " & integer'image(to_integer(s5)) & " s5'length = " & integer'image(s5'length);
    report "rev(0) = " & std_logic'image(rev(0)) & " rev(5) = " & std_logic'image(rev(5));
    for i in li'range loop
      li(i) <= std_logic_vector(to_unsigned(i * 37, 8));
    end loop;
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    report "lo = " & to_hstring(lo(3)) & to_hstring(lo(2)) & to_hstring(lo(1)) & to_hstring(lo(0)) &
      " lane2_hi = " & to_string(lane2_hi);
    report "wide = " & to_hstring(wide(0)) & to_hstring(wide(3)) & to_hstring(wide(4)) & to_hstring(wide(5)) &
      " wide'left " & integer'image(wide'left);
    wait;
  end process;
end architecture;
