library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity adder is
  generic (W : positive := 8);
  port (a, b : in unsigned(W - 1 downto 0); cin : in std_logic; s : out unsigned(W - 1 downto 0); cout : out std_logic);
end entity;
architecture rtl of adder is
  signal wide : unsigned(W downto 0);
begin
  wide <= ('0' & a) + b + ("" & cin);
  (cout, s) <= wide;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal a, b, s : unsigned(7 downto 0) := x"00";
  signal cin, cout : std_logic := '0';
  signal hi, lo : std_logic_vector(3 downto 0);
  signal flags : std_logic_vector(2 downto 0);
  signal z, n, c, zero : std_logic;
  signal sel : natural range 0 to 3 := 0;
  signal pair_a, pair_b : integer := 0;
begin
  u : entity work.adder port map (a, b, cin, s, cout);
  (hi, lo) <= std_logic_vector(s);
  (z, n, c) <= flags;
  zero <= '1' when s = 0 else '0';
  flags <= zero & s(7) & cout;
  with sel select (pair_a, pair_b) <= integer_vector'(1, 2) when 0, integer_vector'(to_integer(s), -1) when 1, integer_vector'(3, 4) when others;
  process
    variable acc : natural := 0;
    variable x, y : std_logic_vector(3 downto 0);
  begin
    for i in 0 to 511 loop
      a <= to_unsigned(i mod 256, 8);
      b <= to_unsigned((i * 7) mod 256, 8);
      cin <= '1' when i >= 256 else '0';
      sel <= i mod 4;
      wait for 1 ns;
      (x, y) := std_logic_vector(s);
      assert x = hi and y = lo report "aggregate target mismatch" severity error;
      acc := acc + to_integer(unsigned(hi)) * 16 + to_integer(unsigned(lo)) + 1000 * (to_integer(unsigned'("" & z)) + to_integer(unsigned'("" & c)))
             + pair_a + pair_b;
    end loop;
    report "acc " & integer'image(acc) & " flags " & to_string(flags) & " n " & std_logic'image(n);
    wait;
  end process;
end architecture;
