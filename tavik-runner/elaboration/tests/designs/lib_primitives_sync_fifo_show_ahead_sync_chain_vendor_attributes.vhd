library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package gencores_pkg is
  function log2ceil(x : natural) return natural;
  function f_gray_encode(x : std_logic_vector) return std_logic_vector;
  function f_gray_decode(x : std_logic_vector) return std_logic_vector;
end package;
package body gencores_pkg is
  function log2ceil(x : natural) return natural is
    variable n : natural := 0;
  begin
    while 2**n < x loop n := n + 1; end loop;
    return n;
  end function;
  function f_gray_encode(x : std_logic_vector) return std_logic_vector is
  begin
    return x xor ('0' & x(x'left downto x'right + 1));
  end function;
  function f_gray_decode(x : std_logic_vector) return std_logic_vector is
    variable o : std_logic_vector(x'range);
  begin
    o(x'left) := x(x'left);
    for i in x'left - 1 downto x'right loop
      o(i) := o(i + 1) xor x(i);
    end loop;
    return o;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity gc_sync_ffs is
  generic (g_sync_edge : string := "positive"; g_stages : positive := 3);
  port (clk_i, rst_n_i, data_i : in std_logic; synced_o, ppulse_o : out std_logic);
end entity;
architecture behavioral of gc_sync_ffs is
  signal sync : std_logic_vector(g_stages - 1 downto 0) := (others => '0');
  signal last : std_logic := '0';
  attribute ASYNC_REG : string;
  attribute ASYNC_REG of sync : signal is "TRUE";
  attribute keep : string;
  attribute keep of last : signal is "true";
  attribute shreg_extract : string;
  attribute shreg_extract of sync : signal is "no";
begin
  g_pos : if g_sync_edge = "positive" generate
    process(clk_i)
    begin
      if rising_edge(clk_i) then
        if rst_n_i = '0' then
          sync <= (others => '0'); last <= '0';
        else
          sync <= sync(sync'left - 1 downto 0) & data_i;
          last <= sync(sync'left);
        end if;
      end if;
    end process;
  end generate;
  g_neg : if g_sync_edge /= "positive" generate
    process(clk_i)
    begin
      if falling_edge(clk_i) then
        sync <= sync(sync'left - 1 downto 0) & data_i;
        last <= sync(sync'left);
      end if;
    end process;
  end generate;
  synced_o <= sync(sync'left);
  ppulse_o <= sync(sync'left) and not last;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gencores_pkg.all;
entity generic_sync_fifo is
  generic (
    g_data_width : natural;
    g_size : natural;
    g_show_ahead : boolean := false;
    g_with_almost_full : boolean := true;
    g_almost_full_threshold : integer := 0;
    g_with_count : boolean := false);
  port (
    rst_n_i : in std_logic := '1';
    clk_i : in std_logic;
    d_i : in std_logic_vector(g_data_width - 1 downto 0);
    we_i : in std_logic;
    q_o : out std_logic_vector(g_data_width - 1 downto 0);
    rd_i : in std_logic;
    empty_o, full_o, almost_full_o : out std_logic;
    count_o : out std_logic_vector(log2ceil(g_size) - 1 downto 0));
end entity;
architecture syn of generic_sync_fifo is
  constant c_pointer_width : integer := log2ceil(g_size);
  type t_mem is array (0 to g_size - 1) of std_logic_vector(g_data_width - 1 downto 0);
  signal mem : t_mem;
  attribute ram_style : string;
  attribute ram_style of mem : signal is "block";
  signal rd_ptr, wr_ptr : unsigned(c_pointer_width - 1 downto 0);
  signal usedw : unsigned(c_pointer_width downto 0);
  signal full, empty : std_logic;
  signal q_int : std_logic_vector(g_data_width - 1 downto 0);
begin
  full <= '1' when usedw = g_size else '0';
  empty <= '1' when usedw = 0 else '0';
  p_main : process(clk_i)
    variable v_we, v_rd : boolean;
  begin
    if rising_edge(clk_i) then
      if rst_n_i = '0' then
        rd_ptr <= (others => '0'); wr_ptr <= (others => '0'); usedw <= (others => '0');
        q_int <= (others => '0');
      else
        v_we := we_i = '1' and full = '0';
        v_rd := rd_i = '1' and empty = '0';
        if v_we then
          mem(to_integer(wr_ptr)) <= d_i;
          wr_ptr <= wr_ptr + 1;
        end if;
        if v_rd then
          q_int <= mem(to_integer(rd_ptr));
          rd_ptr <= rd_ptr + 1;
        end if;
        if v_we and not v_rd then usedw <= usedw + 1;
        elsif v_rd and not v_we then usedw <= usedw - 1; end if;
      end if;
    end if;
  end process;
  gen_sa : if g_show_ahead generate
    q_o <= mem(to_integer(rd_ptr));
  else generate
    q_o <= q_int;
  end generate;
  gen_af : if g_with_almost_full generate
    almost_full_o <= '1' when usedw >= to_unsigned(g_almost_full_threshold, usedw'length) else '0';
  else generate
    almost_full_o <= '0';
  end generate;
  gen_cnt : if g_with_count generate
    count_o <= std_logic_vector(usedw(c_pointer_width - 1 downto 0));
  end generate;
  gen_nocnt : if not g_with_count generate
    count_o <= (others => 'X');
  end generate;
  full_o <= full; empty_o <= empty;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.gencores_pkg.all;
entity tb is end;
architecture behav of tb is
  signal clk, rst_n : std_logic := '0';
  signal d, q, q2 : std_logic_vector(11 downto 0);
  signal we, rd, empty, full, afull : std_logic := '0';
  signal e2, f2, af2 : std_logic;
  signal cnt : std_logic_vector(2 downto 0);
  signal cnt2 : std_logic_vector(2 downto 0);
  signal async_in, synced, pulse : std_logic := '0';
  signal pulses : natural := 0;
begin
  clk <= not clk after 4 ns;
  u_fifo : entity work.generic_sync_fifo
    generic map (g_data_width => 12, g_size => 8, g_almost_full_threshold => 6, g_with_count => true)
    port map (rst_n_i => rst_n, clk_i => clk, d_i => d, we_i => we, q_o => q, rd_i => rd,
              empty_o => empty, full_o => full, almost_full_o => afull, count_o => cnt);
  u_fifo_sa : entity work.generic_sync_fifo
    generic map (g_data_width => 12, g_size => 8, g_show_ahead => true, g_with_almost_full => false)
    port map (rst_n_i => rst_n, clk_i => clk, d_i => d, we_i => we, q_o => q2, rd_i => rd,
              empty_o => e2, full_o => f2, almost_full_o => af2, count_o => cnt2);
  u_sync : entity work.gc_sync_ffs port map (clk_i => clk, rst_n_i => rst_n, data_i => async_in,
                                             synced_o => synced, ppulse_o => pulse);
  process(clk)
  begin
    if rising_edge(clk) and pulse = '1' then pulses <= pulses + 1; end if;
  end process;

  stim : process
    variable l : line;
    variable expect : natural := 0;
  begin
    wait until rising_edge(clk);
    rst_n <= '1';
    for i in 0 to 8 loop
      d <= std_logic_vector(to_unsigned(16#100# + i * 3, 12));
      we <= '1';
      wait until rising_edge(clk);
    end loop;
    we <= '0';
    wait until rising_edge(clk);
    assert full = '1' report "fifo not full" severity error;
    assert afull = '1' and af2 = '0' report "almost full wrong" severity error;
    assert cnt = "000" report "count wraps at size" severity error;
    write(l, string'("count=")); write(l, to_integer(unsigned(cnt)));
    write(l, string'(" show-ahead q=")); hwrite(l, q2);
    writeline(output, l);
    for i in 0 to 7 loop
      assert q2 = std_logic_vector(to_unsigned(16#100# + i * 3, 12))
        report "show-ahead mismatch at " & integer'image(i) & ": " & to_hstring(q2) severity error;
      rd <= '1';
      wait until rising_edge(clk);
      rd <= '0';
      wait until rising_edge(clk);
      assert q = std_logic_vector(to_unsigned(16#100# + i * 3, 12))
        report "fifo mismatch at " & integer'image(i) severity error;
    end loop;
    assert empty = '1' and e2 = '1' report "not empty" severity error;
    for k in 1 to 3 loop
      async_in <= '1'; wait for 20 ns; async_in <= '0'; wait for 30 ns;
    end loop;
    wait for 40 ns;
    write(l, string'("pulses=")); write(l, pulses);
    write(l, string'(" gray(5)=")); write(l, f_gray_encode(std_logic_vector(to_unsigned(5, 4))));
    write(l, string'(" dec=")); write(l, f_gray_decode(f_gray_encode(std_logic_vector(to_unsigned(11, 4)))));
    writeline(output, l);
    assert pulses = 3 report "sync pulses " & integer'image(pulses) severity failure;
    assert log2ceil(1) = 0 and log2ceil(9) = 4 severity failure;
    std.env.finish;
  end process;
end architecture;
