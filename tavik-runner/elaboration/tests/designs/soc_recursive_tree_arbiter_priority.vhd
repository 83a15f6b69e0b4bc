-- Recursive hardware description as used for scalable arbiters and
-- reduction trees: an entity instantiates itself on the two halves of its
-- request vector until one request is left, combining grant and index on
-- the way up (a tree priority encoder), and a recursive adder tree with a
-- pipeline register per level. Odd widths split unevenly. The bench checks
-- both trees against loop-based reference functions for many vectors.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity prio_tree is
  generic (N : positive; IW : positive);
  port (req : in std_logic_vector(N - 1 downto 0);
        any : out std_logic;
        index : out unsigned(IW - 1 downto 0));
end entity;

architecture recursive of prio_tree is
begin
  leaf : if N = 1 generate
    any <= req(0);
    index <= (others => '0');
  else split : generate
    constant LO : positive := N / 2;
    constant HI : positive := N - LO;
    signal any_lo, any_hi : std_logic;
    signal idx_lo, idx_hi : unsigned(IW - 1 downto 0);
  begin
    low : entity work.prio_tree generic map (N => LO, IW => IW) port map (req(LO - 1 downto 0), any_lo, idx_lo);
    high : entity work.prio_tree generic map (N => HI, IW => IW) port map (req(N - 1 downto LO), any_hi, idx_hi);
    -- the lowest requester wins
    any <= any_lo or any_hi;
    index <= idx_lo when any_lo = '1' else idx_hi + LO;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity add_tree is
  generic (N : positive; W : positive);
  port (clk : in std_logic; values : in unsigned(N * W - 1 downto 0); sum : out unsigned(W + 7 downto 0);
        depth : out natural);
end entity;

architecture recursive of add_tree is
begin
  leaf : if N = 1 generate
    sum <= resize(values, W + 8);
    depth <= 0;
  else split : generate
    constant LO : positive := N / 2;
    signal s_lo, s_hi : unsigned(W + 7 downto 0);
    signal d_lo, d_hi : natural;
  begin
    low : entity work.add_tree generic map (LO, W) port map (clk, values(LO * W - 1 downto 0), s_lo, d_lo);
    high : entity work.add_tree generic map (N - LO, W) port map (clk, values(N * W - 1 downto LO * W), s_hi, d_hi);
    process (clk)
    begin
      if rising_edge(clk) then
        sum <= s_lo + s_hi;
      end if;
    end process;
    depth <= maximum(d_lo, d_hi) + 1;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant N : positive := 11;
  constant W : positive := 6;
  signal clk : std_logic := '0';
  signal req : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal any : std_logic;
  signal index : unsigned(3 downto 0);
  signal values : unsigned(N * W - 1 downto 0) := (others => '0');
  signal sum : unsigned(W + 7 downto 0);
  signal depth : natural;
  signal stop : boolean := false;

  function first_one(v : std_logic_vector) return integer is
  begin
    for i in v'reverse_range loop
      if v(i) = '1' then return i - v'low; end if;
    end loop;
    return -1;
  end function;
  function total(v : unsigned; width : positive) return natural is
    variable s : natural := 0;
  begin
    for i in 0 to v'length / width - 1 loop
      s := s + to_integer(v(i * width + width - 1 downto i * width));
    end loop;
    return s;
  end function;
begin
  clk <= not clk after 5 ns when not stop;
  pt : entity work.prio_tree generic map (N => N, IW => 4) port map (req, any, index);
  at : entity work.add_tree generic map (N => N, W => W) port map (clk, values, sum, depth);

  process
    variable seed : natural := 12345;
    variable r : std_logic_vector(N - 1 downto 0);
    variable errors : natural := 0;
    variable expect : natural;
  begin
    wait for 1 ns;
    report "adder tree depth " & integer'image(depth);
    for k in 0 to 39 loop
      seed := (seed * 1103 + 12345) mod 65536;
      r := std_logic_vector(to_unsigned(seed mod 2**N, N));
      if k mod 7 = 0 then r := (others => '0'); end if;
      if k mod 5 = 1 then r := (N - 1 => '1', others => '0'); end if;
      req <= r;
      wait for 1 ns;
      if first_one(r) < 0 then
        if any /= '0' then errors := errors + 1; end if;
      elsif any /= '1' or to_integer(index) /= first_one(r) then
        errors := errors + 1;
        report "priority " & to_string(r) & " gave " & integer'image(to_integer(index)) severity error;
      end if;
    end loop;
    for k in 0 to 7 loop
      wait until falling_edge(clk);
      for i in 0 to N - 1 loop
        values(i * W + W - 1 downto i * W) <= to_unsigned((k * 13 + i * 7) mod 2**W, W);
      end loop;
    end loop;
    wait for 1 ns;
    expect := total(values, W);
    for d in 1 to depth loop
      wait until falling_edge(clk);
    end loop;
    report "tree sum " & integer'image(to_integer(sum)) & ", reference " & integer'image(expect) &
      ", priority errors " & integer'image(errors);
    assert to_integer(sum) = expect and errors = 0 report "tree mismatch" severity error;
    stop <= true;
    wait;
  end process;
end architecture;
