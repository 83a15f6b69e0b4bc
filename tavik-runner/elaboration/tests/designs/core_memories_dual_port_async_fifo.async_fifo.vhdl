library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_pkg.all;

entity async_fifo is
  generic (
    DEPTH      : positive := 8;
    DATA_W     : positive := 8;
    SYNC_STAGES : positive := 2);
  port (
    wclk, wrst : in std_logic;
    wen        : in std_logic;
    wdata      : in std_logic_vector(DATA_W - 1 downto 0);
    full       : out std_logic;
    rclk, rrst : in std_logic;
    ren        : in std_logic;
    rdata      : out std_logic_vector(DATA_W - 1 downto 0);
    empty      : out std_logic);
end entity;

architecture rtl of async_fifo is
  constant AW : natural := max(1, log2ceil(DEPTH));
  type mem_t is array (0 to 2 ** AW - 1) of std_logic_vector(DATA_W - 1 downto 0);
  signal mem : mem_t;
  signal wptr, rptr : unsigned(AW downto 0) := (others => '0');
  signal wptr_gray, rptr_gray : std_logic_vector(AW downto 0) := (others => '0');
  signal wptr_gray_r, rptr_gray_w : std_logic_vector(AW downto 0);
  signal full_i, empty_i : std_logic;
begin
  assert 2 ** AW = DEPTH report "async_fifo: DEPTH must be a power of two" severity failure;

  -- write side
  full_i <= bool_to_sl(wptr_gray = (not rptr_gray_w(AW downto AW - 1)) & rptr_gray_w(AW - 2 downto 0));
  process (wclk)
  begin
    if rising_edge(wclk) then
      if wrst = '1' then
        wptr <= (others => '0');
        wptr_gray <= (others => '0');
      elsif wen = '1' and full_i = '0' then
        mem(to_integer(wptr(AW - 1 downto 0))) <= wdata;
        wptr <= wptr + 1;
        wptr_gray <= bin2gray(wptr + 1);
      end if;
    end if;
  end process;
  full <= full_i;

  sync_r2w : entity work.sync_chain
    generic map (STAGES => SYNC_STAGES, WIDTH => AW + 1)
    port map (clk => wclk, din => rptr_gray, dout => rptr_gray_w);

  -- read side
  empty_i <= bool_to_sl(rptr_gray = wptr_gray_r);
  process (rclk)
  begin
    if rising_edge(rclk) then
      if rrst = '1' then
        rptr <= (others => '0');
        rptr_gray <= (others => '0');
      elsif ren = '1' and empty_i = '0' then
        rptr <= rptr + 1;
        rptr_gray <= bin2gray(rptr + 1);
      end if;
    end if;
  end process;
  rdata <= mem(to_integer(rptr(AW - 1 downto 0)));
  empty <= empty_i;

  sync_w2r : entity work.sync_chain
    generic map (STAGES => SYNC_STAGES, WIDTH => AW + 1)
    port map (clk => rclk, din => wptr_gray, dout => wptr_gray_r);

  -- a gray pointer changes in one bit a write at most, which makes it safe to synchronise
  check_gray : process (wclk)
    variable last : std_logic_vector(AW downto 0) := (others => '0');
    variable changed : natural;
  begin
    if rising_edge(wclk) then
      changed := 0;
      for i in last'range loop
        if last(i) /= wptr_gray(i) then
          changed := changed + 1;
        end if;
      end loop;
      assert changed <= 1 report "gray write pointer changed in " & integer'image(changed) & " bits"
        severity error;
      last := wptr_gray;
    end if;
  end process;
end architecture;
