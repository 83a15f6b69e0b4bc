-- Asynchronous FIFO with gray-code pointers and two-flop synchronisers.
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
    variable v : natural := 1;
  begin
    while v < n loop
      v := v * 2;
      r := r + 1;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;

entity sync2 is
  generic (W : positive);
  port (clk : in std_logic; rst_n : in std_logic;
        d : in std_logic_vector(W - 1 downto 0);
        q : out std_logic_vector(W - 1 downto 0) := (others => '0'));
end entity;

architecture rtl of sync2 is
  signal meta : std_logic_vector(W - 1 downto 0);
begin
  process (clk, rst_n)
  begin
    if rst_n = '0' then
      meta <= (others => '0');
      q <= (others => '0');
    elsif rising_edge(clk) then
      meta <= d;
      q <= meta;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fifo_util.all;

entity async_fifo is
  generic (WIDTH : positive := 8; DEPTH : positive := 8);
  port (
    wclk, wrst_n : in std_logic;
    wen : in std_logic;
    wdata : in std_logic_vector(WIDTH - 1 downto 0);
    full : out std_logic;
    rclk, rrst_n : in std_logic;
    ren : in std_logic;
    rdata : out std_logic_vector(WIDTH - 1 downto 0);
    empty : out std_logic);
end entity;

architecture rtl of async_fifo is
  constant AW : natural := clog2(DEPTH);
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal wbin, rbin : unsigned(AW downto 0) := (others => '0');
  signal wgray, rgray : unsigned(AW downto 0) := (others => '0');
  signal wgray_sync, rgray_sync : std_logic_vector(AW downto 0) := (others => '0');
  signal full_i, empty_i : std_logic;
begin
  full <= full_i;
  empty <= empty_i;

  write_side : process (wclk, wrst_n)
    variable nxt : unsigned(AW downto 0);
  begin
    if wrst_n = '0' then
      wbin <= (others => '0');
      wgray <= (others => '0');
    elsif rising_edge(wclk) then
      if wen = '1' and full_i = '0' then
        mem(to_integer(wbin(AW - 1 downto 0))) <= wdata;
        nxt := wbin + 1;
        wbin <= nxt;
        wgray <= bin2gray(nxt);
      end if;
    end if;
  end process;

  read_side : process (rclk, rrst_n)
    variable nxt : unsigned(AW downto 0);
  begin
    if rrst_n = '0' then
      rbin <= (others => '0');
      rgray <= (others => '0');
    elsif rising_edge(rclk) then
      if ren = '1' and empty_i = '0' then
        nxt := rbin + 1;
        rbin <= nxt;
        rgray <= bin2gray(nxt);
      end if;
    end if;
  end process;

  rdata <= mem(to_integer(rbin(AW - 1 downto 0)));

  u_r2w : entity work.sync2 generic map (W => AW + 1)
    port map (clk => wclk, rst_n => wrst_n, d => std_logic_vector(rgray), q => rgray_sync);
  u_w2r : entity work.sync2 generic map (W => AW + 1)
    port map (clk => rclk, rst_n => rrst_n, d => std_logic_vector(wgray), q => wgray_sync);

  full_i <= '1' when wgray = (not unsigned(rgray_sync(AW downto AW - 1)) & unsigned(rgray_sync(AW - 2 downto 0)))
            else '0';
  empty_i <= '1' when rgray = unsigned(wgray_sync) else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fifo_util.all;

entity tb is
end entity;

architecture sim of tb is
  constant W : positive := 12;
  constant D : positive := 8;
  constant N : natural := 40;
  signal wclk, rclk : std_logic := '0';
  signal wrst_n, rrst_n : std_logic := '0';
  signal wen, ren : std_logic := '0';
  signal wdata, rdata : std_logic_vector(W - 1 downto 0);
  signal full, empty : std_logic;
  signal done : boolean := false;
  signal saw_full : boolean := false;
begin
  wclk <= not wclk after 5 ns when not done;
  rclk <= not rclk after 7 ns when not done;

  dut : entity work.async_fifo
    generic map (WIDTH => W, DEPTH => D)
    port map (wclk => wclk, wrst_n => wrst_n, wen => wen, wdata => wdata, full => full,
              rclk => rclk, rrst_n => rrst_n, ren => ren, rdata => rdata, empty => empty);

  check_gray : process
    variable u : unsigned(4 downto 0);
  begin
    for i in 0 to 31 loop
      u := to_unsigned(i, 5);
      assert gray2bin(bin2gray(u)) = u report "gray round trip failed at " & integer'image(i) severity error;
    end loop;
    assert clog2(8) = 3 and clog2(9) = 4 and clog2(1) = 0 report "clog2 wrong" severity error;
    wait;
  end process;

  writer : process
  begin
    wrst_n <= '0';
    wait for 20 ns;
    wrst_n <= '1';
    wait until rising_edge(wclk);
    for i in 0 to N - 1 loop
      wdata <= std_logic_vector(to_unsigned(i * 37 mod 4096, W));
      wen <= '1';
      wait until rising_edge(wclk) and full = '0';
    end loop;
    wen <= '0';
    wait;
  end process;

  full_mon : process (wclk)
  begin
    if rising_edge(wclk) and full = '1' then
      saw_full <= true;
    end if;
  end process;

  reader : process
    variable expected : natural := 0;
    variable got : natural := 0;
  begin
    rrst_n <= '0';
    wait for 30 ns;
    rrst_n <= '1';
    -- let the writer fill the FIFO first
    wait for 300 ns;
    while got < N loop
      wait until rising_edge(rclk);
      if ren = '1' and empty = '0' then
        null;
      end if;
      if empty = '0' then
        assert rdata = std_logic_vector(to_unsigned(got * 37 mod 4096, W))
          report "data mismatch at " & integer'image(got) & ": " & to_hstring(rdata) severity error;
        ren <= '1';
        got := got + 1;
        wait until rising_edge(rclk);
        ren <= '0';
      end if;
    end loop;
    wait until rising_edge(rclk);
    wait until rising_edge(rclk);
    assert empty = '1' report "FIFO not empty at end" severity error;
    assert saw_full report "FIFO never became full" severity error;
    report "read " & integer'image(got) & " words, last " & to_hstring(rdata);
    done <= true;
    wait;
  end process;
end architecture;
