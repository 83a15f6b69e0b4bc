-- Pipelined adders built with generate: a wide adder split into carry-
-- registered chunks with input and output skew registers (the chunk count
-- from a ceiling division of the generics), and a registered adder tree over
-- an unconstrained input array whose level count is ceil_log2 of the input
-- count; the bench streams operands and checks results after the latency.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pipe_pkg is
  function ceil_div(a, b : positive) return positive;
  function ceil_log2(n : positive) return natural;
  type u_array is array (natural range <>) of unsigned;
end package;

package body pipe_pkg is
  function ceil_div(a, b : positive) return positive is
  begin
    return (a + b - 1) / b;
  end function;
  function ceil_log2(n : positive) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop r := r + 1; end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pipe_pkg.all;

entity chunk_adder is
  generic (W : positive := 40; CHUNK : positive := 16);
  port (
    clk : in std_logic;
    a, b : in unsigned(W - 1 downto 0);
    s : out unsigned(W downto 0));
end entity;

architecture rtl of chunk_adder is
  constant N : positive := ceil_div(W, CHUNK);
  constant WP : positive := N * CHUNK;
  type word_pipe is array (0 to N - 1) of unsigned(WP - 1 downto 0);
  signal pa, pb, ps : word_pipe;
  signal carry : std_logic_vector(0 to N - 1);
begin
  pa(0) <= resize(a, WP);
  pb(0) <= resize(b, WP);
  stages : for k in 0 to N - 1 generate
    process (clk)
      variable lo : natural := k * CHUNK;
      variable part : unsigned(CHUNK downto 0);
      variable cin : unsigned(0 downto 0);
    begin
      if rising_edge(clk) then
        cin(0) := '0';
        if k > 0 then
          cin(0) := carry(k - 1);
        end if;
        if k = 0 then
          part := resize(pa(k)(lo + CHUNK - 1 downto lo), CHUNK + 1) + pb(k)(lo + CHUNK - 1 downto lo) + cin;
          ps(k) <= (others => '0');
        else
          part := resize(pa(k)(lo + CHUNK - 1 downto lo), CHUNK + 1) + pb(k)(lo + CHUNK - 1 downto lo) + cin;
          ps(k) <= ps(k - 1);
        end if;
        ps(k)(lo + CHUNK - 1 downto lo) <= part(CHUNK - 1 downto 0);
        carry(k) <= part(CHUNK);
      end if;
    end process;
    skew : if k < N - 1 generate
      pa(k + 1) <= pa(k) when rising_edge(clk);
      pb(k + 1) <= pb(k) when rising_edge(clk);
    end generate;
  end generate;
  exact : if WP = W generate
    s <= carry(N - 1) & ps(N - 1)(W - 1 downto 0);
  else generate
    s <= ps(N - 1)(W downto 0);
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pipe_pkg.all;

entity adder_tree is
  port (
    clk : in std_logic;
    x : in u_array;
    sum : out unsigned);
end entity;

architecture rtl of adder_tree is
  constant N : positive := x'length;
  constant LEVELS : natural := ceil_log2(N);
  constant W : positive := sum'length;
  type level_t is array (0 to 2 ** LEVELS - 1) of unsigned(W - 1 downto 0);
  type tree_t is array (0 to LEVELS) of level_t;
  signal tree : tree_t;
begin
  leaves : for i in 0 to 2 ** LEVELS - 1 generate
    used : if i < N generate
      tree(0)(i) <= resize(x(x'low + i), W);
    else generate
      tree(0)(i) <= (others => '0');
    end generate;
  end generate;
  levels_g : for l in 1 to LEVELS generate
    nodes : for i in 0 to 2 ** (LEVELS - l) - 1 generate
      tree(l)(i) <= tree(l - 1)(2 * i) + tree(l - 1)(2 * i + 1) when rising_edge(clk);
    end generate;
  end generate;
  sum <= tree(LEVELS)(0);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pipe_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal a, b : unsigned(39 downto 0) := (others => '0');
  signal s : unsigned(40 downto 0);
  signal a2, b2 : unsigned(31 downto 0) := (others => '0');
  signal s2 : unsigned(32 downto 0);
  signal x : u_array(1 to 5)(9 downto 0) := (others => (others => '0'));
  signal tsum : unsigned(12 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  add40 : entity work.chunk_adder port map (clk, a, b, s);
  add32 : entity work.chunk_adder generic map (W => 32, CHUNK => 8) port map (clk, a2, b2, s2);
  tree : entity work.adder_tree port map (clk => clk, x => x, sum => tsum);

  process
    type exp_t is array (0 to 15) of unsigned(40 downto 0);
    variable exp40 : exp_t;
    type exp2_t is array (0 to 15) of unsigned(32 downto 0);
    variable exp32 : exp2_t;
    type tsum_t is array (0 to 15) of natural;
    variable expt : tsum_t;
    variable va, vb : unsigned(39 downto 0);
    variable t : natural;
    variable checked : natural := 0;
  begin
    for i in 0 to 15 loop
      wait until falling_edge(clk);
      va := to_unsigned(i * 13, 8) * x"FFFF_FFFF";
      vb := shift_left(to_unsigned(i + 1, 40), 30) + 12345;
      a <= va;
      b <= vb;
      exp40(i) := resize(va, 41) + vb;
      a2 <= va(31 downto 0);
      b2 <= not vb(31 downto 0);
      exp32(i) := resize(va(31 downto 0), 33) + not vb(31 downto 0);
      t := 0;
      for k in 1 to 5 loop
        x(k) <= to_unsigned((i * 131 + k * 977) mod 1024, 10);
        t := t + (i * 131 + k * 977) mod 1024;
      end loop;
      expt(i) := t;
      -- latencies: 3 chunks, 4 chunks, 3 tree levels
      if i >= 3 then
        assert s = exp40(i - 3) report "40-bit sum " & integer'image(i - 3) & " = " & to_hstring(s) severity error;
        assert tsum = expt(i - 3) report "tree sum " & integer'image(i - 3) severity error;
        checked := checked + 1;
      end if;
      if i >= 4 then
        assert s2 = exp32(i - 4) report "32-bit sum " & integer'image(i - 4) severity error;
      end if;
    end loop;
    report "checked " & integer'image(checked) & " results; last 40-bit sum " & to_hstring(s)
      & ", tree " & integer'image(to_integer(tsum));
    done <= true;
    wait;
  end process;
end architecture;
