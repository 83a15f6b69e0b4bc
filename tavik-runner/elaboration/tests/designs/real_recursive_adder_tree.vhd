-- A recursive adder tree: an entity that instantiates itself through a component for each half of its
-- input vector until one word is left, with configuration specifications in the generate blocks that
-- bind the recursion and a leaf component, generics computed from earlier generics, and a bench that
-- checks the sum against a reference for several widths in a for-generate.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tree_pkg is
  type word_array is array (natural range <>) of unsigned;
  function log2_ceil(n : positive) return natural;
end package;

package body tree_pkg is
  function log2_ceil(n : positive) return natural is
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

entity leaf is
  generic (width : positive);
  port (a : in unsigned(width - 1 downto 0); y : out unsigned(width - 1 downto 0));
end entity;

architecture wire of leaf is
begin
  y <= a;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tree_pkg.all;

entity adder_tree is
  generic (n : positive; width : positive; out_width : positive := width + log2_ceil(n));
  port (inputs : in word_array(0 to n - 1)(width - 1 downto 0); sum : out unsigned(out_width - 1 downto 0));
end entity;

architecture recursive of adder_tree is
  component adder_tree is
    generic (n : positive; width : positive; out_width : positive);
    port (inputs : in word_array(0 to n - 1)(width - 1 downto 0); sum : out unsigned(out_width - 1 downto 0));
  end component;
  component leaf is
    generic (width : positive);
    port (a : in unsigned(width - 1 downto 0); y : out unsigned(width - 1 downto 0));
  end component;
  constant half : natural := n / 2;
begin
  base : if n = 1 generate
    signal w : unsigned(width - 1 downto 0);
    for single : leaf use entity work.leaf(wire);
  begin
    single : leaf generic map (width => width) port map (a => inputs(0), y => w);
    sum <= resize(w, out_width);
  end generate;

  split : if n > 1 generate
    signal lo_sum, hi_sum : unsigned(out_width - 1 downto 0);
    for all : adder_tree use entity work.adder_tree(recursive);
  begin
    lo : adder_tree generic map (n => half, width => width, out_width => out_width)
      port map (inputs => inputs(0 to half - 1), sum => lo_sum);
    hi : adder_tree generic map (n => n - half, width => width, out_width => out_width)
      port map (inputs => inputs(half to n - 1), sum => hi_sum);
    sum <= lo_sum + hi_sum;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tree_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant widths : integer_vector := (1, 3, 5, 8);
begin
  sizes : for k in widths'range generate
    constant n : positive := widths(k);
    constant out_width : positive := 6 + log2_ceil(n);
    signal inputs : word_array(0 to n - 1)(5 downto 0);
    signal sum : unsigned(out_width - 1 downto 0);
  begin
    dut : entity work.adder_tree generic map (n => n, width => 6) port map (inputs => inputs, sum => sum);

    process
      variable expected : natural;
    begin
      for trial in 0 to 2 loop
        expected := 0;
        for i in inputs'range loop
          inputs(i) <= to_unsigned((i * 23 + trial * 41 + n) mod 64, 6);
          expected := expected + (i * 23 + trial * 41 + n) mod 64;
        end loop;
        wait for 1 ns;
        assert to_integer(sum) = expected
          report "n=" & integer'image(n) & " got " & integer'image(to_integer(sum)) & " expected " & integer'image(expected)
          severity error;
      end loop;
      report "n=" & integer'image(n) & " sum width " & integer'image(sum'length) & " last sum "
        & integer'image(to_integer(sum)) & " in " & dut'path_name;
      wait;
    end process;
  end generate;
end architecture;
