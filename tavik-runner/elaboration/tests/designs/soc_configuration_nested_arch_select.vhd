-- A three-level hierarchy where a configuration declaration picks the
-- architectures: a datapath with a generic adder component whose ripple or
-- lookahead architecture is chosen per instance, a nested block
-- configuration reaching into a generate, and a second configuration of
-- the same top that swaps the choice. The bench instantiates both
-- configurations and compares their sums and the architecture names seen.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder is
  generic (W : positive);
  port (a, b : in unsigned(W - 1 downto 0); s : out unsigned(W downto 0); kind : out character);
end entity;

architecture ripple of adder is
begin
  process (a, b)
    variable c : std_logic := '0';
    variable r : unsigned(W downto 0);
  begin
    c := '0';
    for i in 0 to W - 1 loop
      r(i) := a(i) xor b(i) xor c;
      c := (a(i) and b(i)) or (c and (a(i) xor b(i)));
    end loop;
    r(W) := c;
    s <= r;
  end process;
  kind <= 'R';
end architecture;

architecture lookahead of adder is
  signal g, p : unsigned(W - 1 downto 0);
  signal c : unsigned(W downto 0);
begin
  g <= a and b;
  p <= a xor b;
  c(0) <= '0';
  carries : for i in 0 to W - 1 generate
    c(i + 1) <= g(i) or (p(i) and c(i));
  end generate;
  s <= c(W) & (p xor c(W - 1 downto 0));
  kind <= 'L';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity dual_sum is
  generic (W : positive := 8);
  port (x, y, z : in unsigned(W - 1 downto 0); total : out unsigned(W + 1 downto 0); kinds : out string(1 to 3));
end entity;

architecture struct of dual_sum is
  component adder is
    generic (W : positive);
    port (a, b : in unsigned(W - 1 downto 0); s : out unsigned(W downto 0); kind : out character);
  end component;
  signal xy : unsigned(W downto 0);
  signal zz : unsigned(W downto 0);
begin
  first : adder generic map (W) port map (x, y, xy, kinds(1));
  stage : for k in 0 to 0 generate
    second : adder generic map (W + 1) port map (a => xy, b => zz, s => total, kind => kinds(2));
  end generate;
  zz <= resize(z, W + 1);
  kinds(3) <= '-';
end architecture;

configuration fast_sum of dual_sum is
  for struct
    for first : adder use entity work.adder(lookahead); end for;
    for stage(0)
      for second : adder use entity work.adder(lookahead); end for;
    end for;
  end for;
end configuration;

configuration mixed_sum of dual_sum is
  for struct
    for all : adder use entity work.adder(ripple); end for;
    for stage(0)
      for second : adder use entity work.adder(lookahead); end for;
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal x, y, z : unsigned(7 downto 0) := (others => '0');
  signal t1, t2 : unsigned(9 downto 0);
  signal k1, k2 : string(1 to 3);
begin
  u1 : configuration work.fast_sum port map (x, y, z, t1, k1);
  u2 : configuration work.mixed_sum generic map (W => 8) port map (x => x, y => y, z => z, total => t2, kinds => k2);

  process
    variable seed : natural := 7;
    variable errors : natural := 0;
  begin
    wait for 1 ns;
    report "architectures: fast_sum " & k1 & ", mixed_sum " & k2;
    for n in 1 to 40 loop
      seed := (seed * 73 + 11) mod 256;
      x <= to_unsigned(seed, 8);
      y <= to_unsigned((seed * 5) mod 256, 8);
      z <= to_unsigned(255 - seed, 8);
      wait for 1 ns;
      if t1 /= t2 or to_integer(t1) /= seed + (seed * 5) mod 256 + 255 - seed then
        errors := errors + 1;
        report "mismatch at " & integer'image(seed) severity error;
      end if;
    end loop;
    assert k1 = "LL-" and k2 = "RL-" report "configuration not applied" severity error;
    report "40 sums compared, errors " & integer'image(errors);
    wait;
  end process;
end architecture;
