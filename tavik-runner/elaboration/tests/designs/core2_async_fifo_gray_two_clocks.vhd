library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fifo_util is
  function bin2gray(b : unsigned) return unsigned;
  function gray2bin(g : unsigned) return unsigned;
  function clog2(n : positive) return natural;
end package;

package body fifo_util is
  function bin2gray(b : unsigned) return unsigned is
  begin
    return b xor shift_right(b, 1);
  end function;

  function gray2bin(g : unsigned) return unsigned is
    variable b : unsigned(g'range);
  begin
    b(b'left) := g(g'left);
    for i in g'left - 1 downto g'right loop
      b(i) := b(i + 1) xor g(i);
    end loop;
    return b;
  end function;

  function clog2(n : positive) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop
      r := r + 1;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fifo_util.all;

entity async_fifo is
  generic (WIDTH : positive := 8; DEPTH : positive := 8);
  port (
    wclk, wrst : in std_logic;
    wen        : in std_logic;
    wdata      : in std_logic_vector(WIDTH - 1 downto 0);
    wfull      : out std_logic;
    rclk, rrst : in std_logic;
    ren        : in std_logic;
    rdata      : out std_logic_vector(WIDTH - 1 downto 0);
    rempty     : out std_logic);
end entity;

architecture rtl of async_fifo is
  constant AW : natural := clog2(DEPTH);
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal wbin, wgray, rbin, rgray : unsigned(AW downto 0) := (others => '0');
  signal wq1, wq2, rq1, rq2 : unsigned(AW downto 0) := (others => '0');
  signal full_i, empty_i : std_logic;
begin
  -- write domain
  process (wclk, wrst)
    variable nb : unsigned(AW downto 0);
  begin
    if wrst = '1' then
      wbin <= (others => '0'); wgray <= (others => '0');
    elsif rising_edge(wclk) then
      if wen = '1' and full_i = '0' then
        mem(to_integer(wbin(AW - 1 downto 0))) <= wdata;
        nb := wbin + 1;
        wbin <= nb;
        wgray <= bin2gray(nb);
      end if;
    end if;
  end process;

  process (wclk, wrst)
  begin
    if wrst = '1' then
      rq1 <= (others => '0'); rq2 <= (others => '0');
    elsif rising_edge(wclk) then
      rq1 <= rgray; rq2 <= rq1;
    end if;
  end process;

  full_i <= '1' when wgray = (not rq2(AW downto AW - 1)) & rq2(AW - 2 downto 0) else '0';
  wfull <= full_i;

  -- read domain
  process (rclk, rrst)
    variable nb : unsigned(AW downto 0);
  begin
    if rrst = '1' then
      rbin <= (others => '0'); rgray <= (others => '0');
    elsif rising_edge(rclk) then
      if ren = '1' and empty_i = '0' then
        nb := rbin + 1;
        rbin <= nb;
        rgray <= bin2gray(nb);
      end if;
    end if;
  end process;

  process (rclk, rrst)
  begin
    if rrst = '1' then
      wq1 <= (others => '0'); wq2 <= (others => '0');
    elsif rising_edge(rclk) then
      wq1 <= wgray; wq2 <= wq1;
    end if;
  end process;

  empty_i <= '1' when rgray = wq2 else '0';
  rempty <= empty_i;
  rdata <= mem(to_integer(rbin(AW - 1 downto 0)));

  assert gray2bin(bin2gray(to_unsigned(13, 5))) = 13 report "gray round trip" severity failure;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant N : natural := 40;
  signal wclk, rclk : std_logic := '0';
  signal wrst, rrst : std_logic := '1';
  signal wen, ren : std_logic := '0';
  signal wdata, rdata : std_logic_vector(7 downto 0);
  signal wfull, rempty : std_logic;
  signal done_w, done_r : boolean := false;
  signal full_seen : natural := 0;
begin
  wclk <= not wclk after 5 ns when not (done_w and done_r) else wclk;
  rclk <= not rclk after 17 ns when not (done_w and done_r) else rclk;

  dut : entity work.async_fifo
    generic map (WIDTH => 8, DEPTH => 8)
    port map (wclk => wclk, wrst => wrst, wen => wen, wdata => wdata, wfull => wfull,
              rclk => rclk, rrst => rrst, ren => ren, rdata => rdata, rempty => rempty);

  writer : process
    variable k : natural := 0;
  begin
    wait for 40 ns;
    wrst <= '0'; rrst <= '0';
    wait until rising_edge(wclk);
    while k < N loop
      wen <= '1';
      wdata <= std_logic_vector(to_unsigned((k * 7 + 3) mod 256, 8));
      wait until rising_edge(wclk);
      if wfull = '0' then
        k := k + 1;
      else
        full_seen <= full_seen + 1;
      end if;
    end loop;
    wen <= '0';
    done_w <= true;
    wait;
  end process;

  reader : process
    variable k : natural := 0;
    variable exp : std_logic_vector(7 downto 0);
  begin
    wait until rrst = '0';
    while k < N loop
      wait until falling_edge(rclk);
      if rempty = '0' then
        exp := std_logic_vector(to_unsigned((k * 7 + 3) mod 256, 8));
        assert rdata = exp
          report "word " & integer'image(k) & " got " & to_hstring(rdata) & " expected " & to_hstring(exp)
          severity error;
        ren <= '1';
        k := k + 1;
      end if;
      wait until rising_edge(rclk);
      ren <= '0';
    end loop;
    report "read " & integer'image(k) & " words, writer stalled " & integer'image(full_seen) & " times";
    assert full_seen > 0 report "fifo never filled" severity error;
    done_r <= true;
    wait;
  end process;
end architecture;
