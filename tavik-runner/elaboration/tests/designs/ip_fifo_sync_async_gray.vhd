-- A synchronous FIFO with almost-full/almost-empty thresholds and a
-- dual-clock FIFO with Gray-coded pointers crossing through two-flop
-- synchronisers, written on a 7 ns clock and read on an 11 ns one.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package gray_pkg is
  function to_gray(b : unsigned) return unsigned;
  function from_gray(g : unsigned) return unsigned;
end package;

package body gray_pkg is
  function to_gray(b : unsigned) return unsigned is
  begin
    return b xor shift_right(b, 1);
  end function;
  function from_gray(g : unsigned) return unsigned is
    variable b : unsigned(g'range);
  begin
    b(g'high) := g(g'high);
    for i in g'high - 1 downto g'low loop
      b(i) := b(i + 1) xor g(i);
    end loop;
    return b;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sync_fifo is
  generic (W : positive; DEPTH_LOG2 : positive; ALMOST : natural);
  port (
    clk, rst, wr, rd : in std_logic;
    din : in std_logic_vector(W - 1 downto 0);
    dout : out std_logic_vector(W - 1 downto 0);
    full, empty, almost_full, almost_empty : out std_logic;
    level : out natural);
end entity;

architecture rtl of sync_fifo is
  constant DEPTH : positive := 2 ** DEPTH_LOG2;
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(W - 1 downto 0);
  signal mem : mem_t;
  signal wp, rp : unsigned(DEPTH_LOG2 downto 0) := (others => '0');
  signal count : natural range 0 to DEPTH;
begin
  count <= to_integer(wp - rp);
  level <= count;
  full <= '1' when count = DEPTH else '0';
  empty <= '1' when count = 0 else '0';
  almost_full <= '1' when count >= DEPTH - ALMOST else '0';
  almost_empty <= '1' when count <= ALMOST else '0';
  dout <= mem(to_integer(rp(DEPTH_LOG2 - 1 downto 0)));
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wp <= (others => '0');
        rp <= (others => '0');
      else
        if wr = '1' and count /= DEPTH then
          mem(to_integer(wp(DEPTH_LOG2 - 1 downto 0))) <= din;
          wp <= wp + 1;
        end if;
        if rd = '1' and count /= 0 then
          rp <= rp + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gray_pkg.all;

entity async_fifo is
  generic (W : positive; A : positive);
  port (
    wclk, wr : in std_logic; din : in std_logic_vector(W - 1 downto 0); wfull : out std_logic;
    rclk, rd : in std_logic; dout : out std_logic_vector(W - 1 downto 0); rempty : out std_logic);
end entity;

architecture gray of async_fifo is
  type mem_t is array (0 to 2 ** A - 1) of std_logic_vector(W - 1 downto 0);
  signal mem : mem_t;
  subtype ptr_t is unsigned(A downto 0);
  signal wbin, rbin, wgray, rgray : ptr_t := (others => '0');
  signal rgray_w1, rgray_w2, wgray_r1, wgray_r2 : ptr_t := (others => '0');
  signal full_i, empty_i : std_logic;
begin
  -- full: the write pointer is one lap ahead of the synchronised read pointer
  full_i <= '1' when wgray = (not rgray_w2(A downto A - 1) & rgray_w2(A - 2 downto 0)) else '0';
  empty_i <= '1' when rgray = wgray_r2 else '0';
  wfull <= full_i;
  rempty <= empty_i;
  dout <= mem(to_integer(rbin(A - 1 downto 0)));

  write_side : process (wclk)
  begin
    if rising_edge(wclk) then
      rgray_w1 <= rgray;
      rgray_w2 <= rgray_w1;
      if wr = '1' and full_i = '0' then
        mem(to_integer(wbin(A - 1 downto 0))) <= din;
        wbin <= wbin + 1;
        wgray <= to_gray(wbin + 1);
      end if;
    end if;
  end process;

  read_side : process (rclk)
  begin
    if rising_edge(rclk) then
      wgray_r1 <= wgray;
      wgray_r2 <= wgray_r1;
      if rd = '1' and empty_i = '0' then
        rbin <= rbin + 1;
        rgray <= to_gray(rbin + 1);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gray_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, wclk, rclk : std_logic := '0';
  signal rst : std_logic := '1';
  signal wr, rd, full, empty, afull, aempty : std_logic := '0';
  signal din, dout : std_logic_vector(7 downto 0) := (others => '0');
  signal level : natural;
  signal awr, ard, awfull, arempty : std_logic := '0';
  signal adin, adout : std_logic_vector(11 downto 0) := (others => '0');
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  wclk <= not wclk after 3.5 ns when running;
  rclk <= not rclk after 5.5 ns when running;

  sf : entity work.sync_fifo generic map (W => 8, DEPTH_LOG2 => 3, ALMOST => 2)
    port map (clk, rst, wr, rd, din, dout, full, empty, afull, aempty, level);
  af : entity work.async_fifo generic map (W => 12, A => 3)
    port map (wclk, awr, adin, awfull, rclk => rclk, rd => ard, dout => adout,
              rempty => arempty);

  sync_bench : process
    variable flags : string(1 to 10);
  begin
    wait until falling_edge(clk);
    rst <= '0';
    -- fill beyond capacity, record flags at each level
    for i in 1 to 10 loop
      din <= std_logic_vector(to_unsigned(i * 3, 8));
      wr <= '1';
      wait until falling_edge(clk);
      if full = '1' then
        flags(i) := 'F';
      elsif afull = '1' then
        flags(i) := 'a';
      else
        flags(i) := '.';
      end if;
    end loop;
    wr <= '0';
    report "sync fifo flags while filling " & flags & ": level " & integer'image(level) & " full " & std_logic'image(full)
      & " almost_full " & std_logic'image(afull);
    rd <= '1';
    for i in 1 to 8 loop
      assert to_integer(unsigned(dout)) = i * 3 report "sync fifo order" severity error;
      wait until falling_edge(clk);
      if i = 6 then
        report "after 6 reads: level " & integer'image(level) & " almost_empty "
          & std_logic'image(aempty);
      end if;
    end loop;
    rd <= '0';
    report "sync fifo drained: empty " & std_logic'image(empty);
    wait;
  end process;

  async_writer : process
  begin
    for i in 0 to 39 loop
      adin <= std_logic_vector(to_unsigned(i * 101 mod 4096, 12));
      awr <= '1';
      loop
        wait until rising_edge(wclk);
        exit when awfull = '0';
      end loop;
      wait for 1 ns;
    end loop;
    awr <= '0';
    wait;
  end process;

  async_reader : process
    variable got, full_seen : natural := 0;
  begin
    -- let the writer run ahead so the FIFO fills
    wait for 120 ns;
    ard <= '1';
    while got < 40 loop
      wait until rising_edge(rclk);
      if arempty = '0' then
        assert to_integer(unsigned(adout)) = got * 101 mod 4096
          report "async fifo word " & integer'image(got) & " wrong" severity error;
        got := got + 1;
      end if;
    end loop;
    ard <= '0';
    report "async fifo: 40 words in order, gray(13) " & to_string(to_gray(to_unsigned(13, 4)))
      & " back " & integer'image(to_integer(from_gray(to_gray(to_unsigned(13, 4)))));
    running <= false;
    wait;
  end process;

  full_monitor : process
  begin
    wait until awfull = '1';
    report "async fifo full first at " & time'image(now);
    wait;
  end process;
end architecture;
