-- A parity and population-count tree that instantiates itself on the two halves of an
-- unconstrained port until one bit is left, the widths taken from the actuals at each level,
-- checked over vectors of several widths and directions.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity pop_tree is
  port (d : in std_logic_vector; parity : out std_logic; count : out unsigned);
end entity pop_tree;

architecture rec of pop_tree is
  alias dn : std_logic_vector(d'length - 1 downto 0) is d;
begin
  leaf : if dn'length = 1 generate
    parity <= dn(0);
    count <= resize(unsigned(dn), count'length);
  else node : generate
    constant H : natural := dn'length / 2;
    signal p_lo, p_hi : std_logic;
    signal c_lo, c_hi : unsigned(count'range);
  begin
    lo : entity work.pop_tree port map (d => dn(H - 1 downto 0), parity => p_lo, count => c_lo);
    hi : entity work.pop_tree port map (dn(dn'high downto H), p_hi, c_hi);
    parity <= p_lo xor p_hi;
    count <= c_lo + c_hi;
  end generate;
end architecture rec;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal v5 : std_logic_vector(4 downto 0) := "10110";
  signal v8 : std_logic_vector(0 to 7) := x"F1";
  signal v13 : std_logic_vector(20 downto 8) := (others => '1');
  signal p5, p8, p13 : std_logic;
  signal c5 : unsigned(2 downto 0);
  signal c8 : unsigned(3 downto 0);
  signal c13 : unsigned(1 to 4);
begin
  t5 : entity work.pop_tree port map (v5, p5, c5);
  t8 : entity work.pop_tree port map (v8, p8, c8);
  t13 : entity work.pop_tree port map (d => v13, parity => p13, count => c13);

  process
  begin
    for step in 0 to 2 loop
      wait for 1 ns;
      report "v5 " & to_string(v5) & " parity " & std_logic'image(p5) & " count " & to_string(c5);
      report "v8 " & to_string(v8) & " parity " & std_logic'image(p8) & " count " & to_string(c8);
      report "v13 " & to_string(v13) & " parity " & std_logic'image(p13) & " count " & to_string(c13);
      v5 <= v5(3 downto 0) & not v5(4);
      v8 <= v8 and x"3C";
      v13(8 + step * 3) <= '0';
    end loop;
    wait;
  end process;
end architecture sim;
