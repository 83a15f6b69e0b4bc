-- Recursive functions (a log2ceil, a Fibonacci, a divide-and-conquer popcount) computing a package's
-- deferred constants and generic defaults that depend on earlier generics of the same list; assertions
-- in the entity's statement part and a package check run at elaboration.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cfg_pkg is
  constant BUS_WIDTH : positive;
  constant LANES : positive;
  function log2ceil(n : positive) return natural;
  function fib(n : natural) return natural;
  function popcount(v : std_logic_vector) return natural;
  constant CHECKED : boolean;
end package;

package body cfg_pkg is
  function log2ceil(n : positive) return natural is
  begin
    if n <= 1 then
      return 0;
    else
      return 1 + log2ceil((n + 1) / 2);
    end if;
  end function;
  function fib(n : natural) return natural is
  begin
    if n < 2 then return n; end if;
    return fib(n - 1) + fib(n - 2);
  end function;
  function popcount(v : std_logic_vector) return natural is
  begin
    if v'length = 0 then
      return 0;
    elsif v'length = 1 then
      if v(v'left) = '1' then return 1; else return 0; end if;
    else
      return popcount(v(v'left downto v'left - v'length / 2 + 1)) +
             popcount(v(v'left - v'length / 2 downto v'right));
    end if;
  end function;
  constant BUS_WIDTH : positive := 8 * fib(6) / 4;
  constant LANES : positive := BUS_WIDTH / 8;
  impure function check return boolean is
  begin
    assert BUS_WIDTH mod 8 = 0 report "BUS_WIDTH not a multiple of 8" severity failure;
    report "package checked: BUS_WIDTH=" & integer'image(BUS_WIDTH) & " LANES=" & integer'image(LANES);
    return true;
  end function;
  constant CHECKED : boolean := check;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg_pkg.all;

entity lane_mux is
  generic (
    W : positive := BUS_WIDTH;
    N : positive := W / 8;
    SEL_W : natural := log2ceil(N);
    REGISTERED : boolean := false);
  port (
    clk : in std_logic;
    din : in std_logic_vector(W - 1 downto 0);
    sel : in unsigned(SEL_W - 1 downto 0);
    dout : out std_logic_vector(7 downto 0);
    ones : out natural range 0 to W);
begin
  assert W = N * 8 report "W and N disagree" severity failure;
  assert 2 ** SEL_W >= N report "SEL_W too small" severity failure;
  check_p : postponed assert sel /= (sel'range => 'X') report "sel unknown" severity note;
end entity;

architecture rtl of lane_mux is
  signal picked : std_logic_vector(7 downto 0);
begin
  picked <= din(to_integer(sel) * 8 + 7 downto to_integer(sel) * 8) when to_integer(sel) < N else (others => '0');
  g_reg : if REGISTERED generate
    process (clk) begin
      if rising_edge(clk) then dout <= picked; end if;
    end process;
  end generate;
  g_comb : if not REGISTERED generate
    dout <= picked;
  end generate;
  ones <= popcount(din);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal din : std_logic_vector(BUS_WIDTH - 1 downto 0);
  signal sel : unsigned(log2ceil(LANES) - 1 downto 0) := (others => '0');
  signal d_a, d_b : std_logic_vector(7 downto 0);
  signal o_a, o_b : natural;
  signal din24 : std_logic_vector(23 downto 0) := x"A5_0F_81";
  constant PATTERN : std_logic_vector(95 downto 0) := x"1122334455667788_99AABBCC";
  signal sel24 : unsigned(1 downto 0) := "00";
  signal d_c : std_logic_vector(7 downto 0);
  signal o_c : natural;
begin
  u_a : entity work.lane_mux port map (clk, din, sel, d_a, o_a);
  u_b : entity work.lane_mux generic map (REGISTERED => true) port map (clk, din, sel, d_b, o_b);
  u_c : entity work.lane_mux generic map (W => 24) port map (clk => clk, din => din24, sel => sel24, dout => d_c, ones => o_c);
  clk <= not clk after 5 ns;
  process
  begin
    report "log2ceil: " & integer'image(log2ceil(1)) & integer'image(log2ceil(2)) & integer'image(log2ceil(3))
      & integer'image(log2ceil(5)) & integer'image(log2ceil(16)) & integer'image(log2ceil(17));
    report "sel width " & integer'image(sel'length) & " fib(10)=" & integer'image(fib(10));
    din <= PATTERN(95 downto 96 - BUS_WIDTH);
    for i in 0 to LANES - 1 loop
      sel <= to_unsigned(i, sel'length);
      wait until rising_edge(clk);
      wait for 1 ns;
      report "lane " & integer'image(i) & " comb " & to_hstring(d_a) & " reg " & to_hstring(d_b)
        & " ones " & integer'image(o_a);
    end loop;
    for i in 0 to 3 loop
      sel24 <= to_unsigned(i, 2);
      wait for 1 ns;
      report "w24 lane " & integer'image(i) & " = " & to_hstring(d_c) & " ones " & integer'image(o_c);
    end loop;
    assert false report "done" severity failure;
  end process;
end architecture;
