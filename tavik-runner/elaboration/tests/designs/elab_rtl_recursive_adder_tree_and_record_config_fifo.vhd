-- An adder tree built by a recursive entity whose output width a clog2 function in a package computes,
-- and FIFOs configured by a record generic (a deferred default in the package, another in the bench)
-- whose address width, count port and registered-output if-generate follow the record's fields.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package util_pkg is
  function clog2(n : natural) return natural;
  function max(a, b : integer) return integer;
  type cfg_t is record
    width : positive;
    depth : positive;
    name  : string(1 to 4);
    reg_out : boolean;
  end record;
  constant DEFAULT_CFG : cfg_t;
  function addr_bits(c : cfg_t) return natural;
end package;

package body util_pkg is
  function clog2(n : natural) return natural is
    variable r : natural := 0;
    variable v : natural := 1;
  begin
    while v < n loop
      v := v * 2;
      r := r + 1;
    end loop;
    return r;
  end function;
  function max(a, b : integer) return integer is
  begin
    if a > b then return a; else return b; end if;
  end function;
  constant DEFAULT_CFG : cfg_t := (width => 8, depth => 16, name => "fifo", reg_out => true);
  function addr_bits(c : cfg_t) return natural is
  begin
    return max(1, clog2(c.depth));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.util_pkg.all;

-- recursive adder tree
entity adder_tree is
  generic (N : positive; W : positive);
  port (
    din  : in  std_logic_vector(N * W - 1 downto 0);
    dout : out unsigned(W + clog2(N) - 1 downto 0));
end entity;

architecture rtl of adder_tree is
begin
  leaf : if N = 1 generate
    dout <= unsigned(din);
  end generate;
  node : if N > 1 generate
    constant NL : positive := N / 2;
    constant NR : positive := N - NL;
    signal l : unsigned(W + clog2(NL) - 1 downto 0);
    signal r : unsigned(W + clog2(NR) - 1 downto 0);
  begin
    left_i : entity work.adder_tree generic map (N => NL, W => W)
      port map (din => din(NL * W - 1 downto 0), dout => l);
    right_i : entity work.adder_tree generic map (N => NR, W => W)
      port map (din => din(N * W - 1 downto NL * W), dout => r);
    dout <= resize(l, dout'length) + resize(r, dout'length);
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.util_pkg.all;

entity fifo is
  generic (CFG : cfg_t := DEFAULT_CFG);
  port (
    clk, rst : in std_logic;
    wr, rd : in std_logic;
    din : in std_logic_vector(CFG.width - 1 downto 0);
    dout : out std_logic_vector(CFG.width - 1 downto 0);
    count : out unsigned(addr_bits(CFG) downto 0));
end entity;

architecture rtl of fifo is
  constant AW : natural := addr_bits(CFG);
  type mem_t is array (0 to CFG.depth - 1) of std_logic_vector(CFG.width - 1 downto 0);
  signal mem : mem_t := (others => (others => '0'));
  signal wp, rp : unsigned(AW - 1 downto 0) := (others => '0');
  signal cnt : unsigned(AW downto 0) := (others => '0');
begin
  assert CFG.depth = 2 ** AW report "depth of " & CFG.name & " must be a power of two" severity failure;
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wp <= (others => '0'); rp <= (others => '0'); cnt <= (others => '0');
      else
        if wr = '1' then
          mem(to_integer(wp)) <= din;
          wp <= wp + 1;
        end if;
        if rd = '1' then
          rp <= rp + 1;
        end if;
        if wr = '1' and rd = '0' then cnt <= cnt + 1;
        elsif wr = '0' and rd = '1' then cnt <= cnt - 1; end if;
      end if;
    end if;
  end process;
  g_reg : if CFG.reg_out generate
    process (clk) begin
      if rising_edge(clk) then dout <= mem(to_integer(rp)); end if;
    end process;
  else generate
    dout <= mem(to_integer(rp));
  end generate;
  count <= cnt;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
use work.util_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant N : positive := 5;
  constant W : positive := 6;
  signal din : std_logic_vector(N * W - 1 downto 0);
  signal sum : unsigned(W + clog2(N) - 1 downto 0);
  constant C2 : cfg_t := (width => 12, depth => 8, name => "f2  ", reg_out => false);
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal wr, rd : std_logic := '0';
  signal d1, q1 : std_logic_vector(DEFAULT_CFG.width - 1 downto 0);
  signal c1 : unsigned(addr_bits(DEFAULT_CFG) downto 0);
  signal d2, q2 : std_logic_vector(C2.width - 1 downto 0);
  signal c2s : unsigned(addr_bits(C2) downto 0);
begin
  tree : entity work.adder_tree generic map (N => N, W => W) port map (din, sum);
  f1 : entity work.fifo port map (clk, rst, wr, rd, d1, q1, c1);
  f2 : entity work.fifo generic map (CFG => C2) port map (clk, rst, wr, rd, d2, q2, c2s);
  clk <= not clk after 5 ns;
  process
  begin
    for i in 0 to N - 1 loop
      din((i + 1) * W - 1 downto i * W) <= std_logic_vector(to_unsigned(60 - i * 7, W));
    end loop;
    wait for 1 ns;
    report "sum width " & integer'image(sum'length) & " value " & integer'image(to_integer(sum));
    assert sum = 60 + 53 + 46 + 39 + 32 report "bad sum" severity error;
    wait until rising_edge(clk);
    rst <= '0';
    for i in 1 to 4 loop
      wr <= '1';
      d1 <= std_logic_vector(to_unsigned(i * 17, 8));
      d2 <= std_logic_vector(to_unsigned(i * 300, 12));
      wait until rising_edge(clk);
    end loop;
    wr <= '0';
    wait until rising_edge(clk);
    report "counts " & integer'image(to_integer(c1)) & " " & integer'image(to_integer(c2s))
      & " widths " & integer'image(c1'length) & " " & integer'image(c2s'length);
    rd <= '1';
    for i in 1 to 4 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      report "q1=" & to_hstring(q1) & " q2=" & to_hstring(q2);
    end loop;
    rd <= '0';
    stop;
  end process;
end architecture;
