-- Recursive adder tree counting ones, bound through configuration specifications in the architecture
-- (with a generic map override) and a component declared in a package with different generic defaults
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tree_comps is
  component popcount_c is
    generic (N : positive := 1; STYLE : string := "tree");
    port (x : in std_logic_vector(N - 1 downto 0); count : out unsigned);
  end component;
  function clog2(n : positive) return natural;
end package;

package body tree_comps is
  function clog2(n : positive) return natural is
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
use work.tree_comps.all;

entity popcount is
  generic (N : positive := 1; STYLE : string := "tree");
  port (x : in std_logic_vector(N - 1 downto 0); count : out unsigned);
end entity;

architecture tree of popcount is
  constant HALF : natural := N / 2;
begin
  leaf : if N = 1 generate
    count <= resize(unsigned'("" & x(x'low)), count'length);
  elsif N = 2 generate
    count <= resize(unsigned'("" & x(x'low)), count'length) + unsigned'("" & x(x'low + 1));
  else generate
    signal lo_c : unsigned(clog2(HALF + 1) - 1 downto 0);
    signal hi_c : unsigned(clog2(N - HALF + 1) - 1 downto 0);
    for all : popcount_c use entity work.popcount(tree);
  begin
    lo : popcount_c generic map (N => HALF) port map (x => x(x'low + HALF - 1 downto x'low), count => lo_c);
    hi : popcount_c generic map (N => N - HALF) port map (x => x(x'high downto x'low + HALF), count => hi_c);
    count <= resize(lo_c, count'length) + resize(hi_c, count'length);
  end generate;
end architecture;

architecture loop_style of popcount is
begin
  process (x)
    variable c : natural;
  begin
    c := 0;
    for i in x'range loop
      if x(i) = '1' then c := c + 1; end if;
    end loop;
    count <= to_unsigned(c, count'length);
  end process;
  assert STYLE = "loop" report "loop architecture given style " & STYLE severity note;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tree_comps.all;

entity tb is
end entity;

architecture sim of tb is
  signal x : std_logic_vector(12 downto 0) := (others => '0');
  signal by_tree, by_loop, by_default : unsigned(3 downto 0);
  signal wide : std_logic_vector(31 downto 0) := (others => '0');
  signal wide_count : unsigned(5 downto 0);
  for t1 : popcount_c use entity work.popcount(tree);
  for t2 : popcount_c use entity work.popcount(loop_style) generic map (N => 13, STYLE => "loop");
  for t4 : popcount_c use entity work.popcount(tree) generic map (N => 32, STYLE => open);
begin
  t1 : popcount_c generic map (N => 13) port map (x => x, count => by_tree);
  t2 : popcount_c generic map (N => 13) port map (x, by_loop);
  -- no configuration: the default binding picks the most recently analysed architecture
  t3 : entity work.popcount generic map (N => 13) port map (x => x, count => by_default);
  t4 : popcount_c generic map (N => 32) port map (wide, wide_count);

  process
    variable seed : unsigned(12 downto 0) := '1' & x"ACE";
    variable ones : natural;
  begin
    for k in 1 to 12 loop
      seed := seed(11 downto 0) & (seed(12) xor seed(3) xor seed(2) xor seed(0));
      x <= std_logic_vector(seed);
      wide <= std_logic_vector(seed) & std_logic_vector(seed(12 downto 0)) & "010101";
      wait for 1 ns;
      ones := 0;
      for i in x'range loop
        if x(i) = '1' then ones := ones + 1; end if;
      end loop;
      assert by_tree = ones and by_loop = ones and by_default = ones
        report "count of " & to_string(x) & ": " & to_string(to_integer(by_tree)) & " "
          & to_string(to_integer(by_loop)) & " " & to_string(to_integer(by_default))
        severity error;
      assert wide_count = 2 * ones + 3 report "wide count " & to_string(to_integer(wide_count)) severity error;
    end loop;
    x <= (others => '1');
    wide <= (others => '1');
    wait for 1 ns;
    report "all ones: " & to_string(to_integer(by_tree)) & " " & to_string(to_integer(by_loop)) & " "
      & to_string(to_integer(wide_count));
    wait;
  end process;
end architecture;
