-- A ring buffer core with a latent bug that real cores ship: its pointers
-- wrap by bit width (an unsigned of ceil_log2(DEPTH) bits converted to the
-- index), which is right for power-of-two depths only. The instance with
-- DEPTH = 8 runs clean; the one with DEPTH = 6 indexes past its storage on
-- the seventh write and the simulation stops with an index error.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity ring_buffer is
  generic (DEPTH : positive := 8);
  port (
    clk, we : in std_logic;
    din : in std_logic_vector(7 downto 0);
    last : out std_logic_vector(7 downto 0);
    writes : out natural);
end entity;

architecture rtl of ring_buffer is
  function ceil_log2(n : positive) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop r := r + 1; end loop;
    return r;
  end function;
  type store_t is array (0 to DEPTH - 1) of std_logic_vector(7 downto 0);
  signal store : store_t := (others => (others => '0'));
  signal wp : unsigned(ceil_log2(DEPTH) - 1 downto 0) := (others => '0');
  signal n : natural := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) and we = '1' then
      store(to_integer(wp)) <= din;
      last <= din;
      wp <= wp + 1;                 -- wraps at 2 ** width, not at DEPTH
      n <= n + 1;
    end if;
  end process;
  writes <= n;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal we : std_logic := '0';
  signal din : std_logic_vector(7 downto 0) := x"00";
  signal last8, last6 : std_logic_vector(7 downto 0);
  signal n8, n6 : natural;
begin
  clk <= not clk after 5 ns;
  pow2 : entity work.ring_buffer generic map (DEPTH => 8) port map (clk, we, din, last8, n8);
  odd : entity work.ring_buffer generic map (DEPTH => 6) port map (clk, we, din, last6, n6);

  process
  begin
    wait until falling_edge(clk);
    we <= '1';
    for i in 1 to 20 loop
      din <= std_logic_vector(to_unsigned(i, 8));
      wait until falling_edge(clk);
      report "write " & integer'image(i) & ": " & integer'image(n8) & " and " & integer'image(n6) & " stored";
    end loop;
    report "not reached" severity failure;
    wait;
  end process;
end architecture;
