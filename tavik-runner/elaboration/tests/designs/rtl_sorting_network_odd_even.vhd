-- Eight-input odd-even transposition sorting network: compare-exchange
-- cells placed by nested for-generates with an if-generate choosing the
-- odd or even pairing; the result is registered and checked sorted.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sort_pkg is
  type word_array is array (natural range <>) of unsigned(7 downto 0);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sort_pkg.all;

entity cmp_swap is
  port (a, b : in unsigned(7 downto 0); lo, hi : out unsigned(7 downto 0) := x"00");
end entity;

architecture rtl of cmp_swap is
begin
  lo <= a when a <= b else b;
  hi <= b when a <= b else a;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sort_pkg.all;

entity sorter is
  generic (N : positive := 8);
  port (clk : in std_logic; d : in word_array(0 to N - 1); q : out word_array(0 to N - 1));
end entity;

architecture rtl of sorter is
  type layers is array (0 to N) of word_array(0 to N - 1);
  signal l : layers := (others => (others => x"00"));
begin
  l(0) <= d;
  layer : for s in 0 to N - 1 generate
    even : if s mod 2 = 0 generate
      pairs : for p in 0 to N / 2 - 1 generate
        cs : entity work.cmp_swap port map (l(s)(2 * p), l(s)(2 * p + 1), l(s + 1)(2 * p), l(s + 1)(2 * p + 1));
      end generate;
    end generate;
    odd : if s mod 2 = 1 generate
      l(s + 1)(0) <= l(s)(0);
      l(s + 1)(N - 1) <= l(s)(N - 1);
      pairs : for p in 0 to N / 2 - 2 generate
        cs : entity work.cmp_swap
          port map (l(s)(2 * p + 1), l(s)(2 * p + 2), l(s + 1)(2 * p + 1), l(s + 1)(2 * p + 2));
      end generate;
    end generate;
  end generate;

  process (clk)
  begin
    if rising_edge(clk) then
      q <= l(N);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.sort_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal d, q : word_array(0 to 7) := (others => x"00");
  signal done : boolean := false;

  function image (w : word_array) return string is
  begin
    if w'length = 0 then
      return "";
    elsif w'length = 1 then
      return integer'image(to_integer(w(w'left)));
    end if;
    return integer'image(to_integer(w(w'left))) & " " & image(w(w'left + 1 to w'right));
  end function;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.sorter generic map (8) port map (clk, d, q);

  process
    variable seed1, seed2 : positive := 17;
    variable r : real;
    variable v : word_array(0 to 7);
    variable sorted : boolean;
  begin
    for t in 1 to 4 loop
      for i in v'range loop
        uniform(seed1, seed2, r);
        v(i) := to_unsigned(integer(trunc(r * 256.0)), 8);
      end loop;
      if t = 4 then
        v := (others => x"07");
        v(3) := x"00";
      end if;
      d <= v;
      wait until rising_edge(clk);
      wait for 1 ns;
      sorted := true;
      for i in 0 to 6 loop
        sorted := sorted and q(i) <= q(i + 1);
      end loop;
      report "in  " & image(v);
      report "out " & image(q) & " sorted " & boolean'image(sorted);
    end loop;
    done <= true;
    wait;
  end process;
end architecture;
