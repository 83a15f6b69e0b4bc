-- Ports of arrays of unconstrained vectors whose index range reads the instance's generics
-- (`slv_array(0 to n - 1)`): the element bounds come from the actual, the index bounds from the
-- generic, whatever the actual is.
library ieee;
use ieee.std_logic_1164.all;

package arr_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type other_array is array (natural range <>) of std_logic_vector;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.arr_pkg.all;

entity pick is
  generic (n : positive; k : natural);
  port (ins : in slv_array(0 to n - 1); o : out std_logic_vector);
end entity;

architecture rtl of pick is
begin
  o <= ins(k);
  process
  begin
    wait for 1 ns;
    report pick'path_name & " ins'range " & integer'image(ins'left) & " to " & integer'image(ins'right) & " element " & integer'image(ins'element'length) & " ins(k) " & to_hstring(ins(k));
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.arr_pkg.all;

entity tree is
  generic (n : positive);
  port (ins : in slv_array(0 to n - 1); o : out std_logic_vector);
end entity;

architecture rtl of tree is
begin
  leaf : if n = 1 generate
    o <= ins(0);
  else generate
    signal l, r : std_logic_vector(o'range);
  begin
    left_half : entity work.tree generic map (n / 2) port map (ins(0 to n / 2 - 1), l);
    right_half : entity work.tree generic map (n - n / 2) port map (ins => ins(n / 2 to n - 1), o => r);
    o <= l xor r;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.arr_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  component pick is
    generic (n : positive; k : natural);
    port (ins : in slv_array(0 to n - 1); o : out std_logic_vector);
  end component;
  signal lanes : slv_array(0 to 4)(7 downto 0) := (x"01", x"02", x"04", x"08", x"F0");
  signal other : other_array(0 to 1)(3 downto 0) := (x"3", x"C");
  signal o_whole, o_slice, o_parts, o_aggr, o_conv, o_comp, o_tree : std_logic_vector(7 downto 0);
  signal o_nib : std_logic_vector(3 downto 0);
begin
  whole : entity work.pick generic map (5, 4) port map (lanes, o_whole);
  slice : entity work.pick generic map (2, 1) port map (ins => lanes(2 to 3), o => o_slice);
  parts : entity work.pick generic map (2, 0) port map (ins(0) => lanes(4), ins(1) => lanes(0), o => o_parts);
  aggr : entity work.pick generic map (3, 2) port map (ins => (x"AA", x"BB", x"CC"), o => o_aggr);
  conv : entity work.pick generic map (2, 1) port map (slv_array(other), o_nib);
  comp : pick generic map (n => 3, k => 1) port map (ins => lanes(1 to 3), o => o_comp);
  t : entity work.tree generic map (5) port map (lanes, o_tree);

  process
  begin
    wait for 2 ns;
    report "whole " & to_hstring(o_whole) & " slice " & to_hstring(o_slice) & " parts " & to_hstring(o_parts) & " aggr " & to_hstring(o_aggr) & " conv " & to_hstring(o_nib) & " comp " & to_hstring(o_comp) & " tree " & to_hstring(o_tree);
    lanes(3) <= x"00";
    other(1) <= x"5";
    wait for 1 ns;
    report "whole " & to_hstring(o_whole) & " slice " & to_hstring(o_slice) & " conv " & to_hstring(o_nib) & " tree " & to_hstring(o_tree);
    wait;
  end process;
end architecture;
