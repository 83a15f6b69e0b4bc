library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fifo_cfg is
  generic (DEPTH : positive := 16; WIDTH : positive := 8);
  port (clk : in std_logic);
  constant ADDR_W : natural := natural(ieee.math_real.ceil(ieee.math_real.log2(real(DEPTH))));
begin
  assert 2 ** ADDR_W = DEPTH report "DEPTH " & integer'image(DEPTH) & " is not a power of two" severity warning;
end entity;

architecture rtl of fifo_cfg is
  function check_width(w : positive) return positive is
  begin
    assert w mod 8 = 0 report fifo_cfg'path_name & ": WIDTH " & integer'image(w) & " is not whole bytes" severity note;
    return w / 8;
  end function;
  constant BYTES : positive := check_width(WIDTH);
begin
  process
  begin
    report "depth " & integer'image(DEPTH) & " addr_w " & integer'image(ADDR_W) & " bytes " & integer'image(BYTES);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
  generic (BAD : boolean := false);
end entity;

architecture test of tb is
  signal clk : std_logic := '0';
  type depth_list is array (natural range <>) of positive;
  constant DEPTHS : depth_list := (16, 12, 1, 64);
  function must_be_small(n : natural) return natural is
  begin
    assert n < 100 report "elaboration check failed: " & integer'image(n) severity failure;
    return n;
  end function;
  constant LIMIT : natural := must_be_small(5 + 95 * boolean'pos(BAD));
begin
  g : for i in DEPTHS'range generate
    u : entity work.fifo_cfg generic map (DEPTH => DEPTHS(i), WIDTH => 8 + 4 * i) port map (clk);
  end generate;
  process
  begin
    report "limit " & integer'image(LIMIT);
    wait;
  end process;
end architecture;
