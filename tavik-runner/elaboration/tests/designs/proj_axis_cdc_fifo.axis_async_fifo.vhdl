library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gray_pkg.all;

-- An AXI-stream FIFO between two clocks: binary pointers one bit wider than the address, passed across
-- in gray code through synchronizers; the output shows the word at the read pointer.
entity axis_async_fifo is
  generic (
    DATA_W      : positive := 32;
    ADDR_W      : positive := 4;
    SYNC_STAGES : positive := 2
  );
  port (
    s_clk    : in  std_logic;
    s_rst    : in  std_logic;
    s_tdata  : in  std_logic_vector(DATA_W - 1 downto 0);
    s_tkeep  : in  std_logic_vector(DATA_W / 8 - 1 downto 0);
    s_tlast  : in  std_logic;
    s_tvalid : in  std_logic;
    s_tready : out std_logic;
    s_level  : out natural range 0 to 2 ** ADDR_W;
    m_clk    : in  std_logic;
    m_rst    : in  std_logic;
    m_tdata  : out std_logic_vector(DATA_W - 1 downto 0);
    m_tkeep  : out std_logic_vector(DATA_W / 8 - 1 downto 0);
    m_tlast  : out std_logic;
    m_tvalid : out std_logic;
    m_tready : in  std_logic;
    m_level  : out natural range 0 to 2 ** ADDR_W
  );
end entity;

architecture rtl of axis_async_fifo is
  constant WORD_W : positive := DATA_W + DATA_W / 8 + 1;
  subtype ptr_t is unsigned(ADDR_W downto 0);
  type mem_t is array (0 to 2 ** ADDR_W - 1) of std_logic_vector(WORD_W - 1 downto 0);

  signal mem : mem_t;
  signal wbin, wgray, rbin, rgray : ptr_t := (others => '0');
  signal rgray_s, wgray_s         : std_logic_vector(ADDR_W downto 0) := (others => '0');
  signal full, empty              : boolean;
begin
  assert DATA_W mod 8 = 0 report "axis_async_fifo: DATA_W must be a multiple of 8" severity failure;

  -- write domain
  full     <= wgray = wrapped(unsigned(rgray_s));
  s_tready <= '0' when full or s_rst = '1' else '1';
  s_level  <= to_integer(wbin - from_gray(unsigned(rgray_s)));

  write_side : process (s_clk)
    variable next_bin : ptr_t;
  begin
    if rising_edge(s_clk) then
      if s_rst = '1' then
        wbin  <= (others => '0');
        wgray <= (others => '0');
      elsif s_tvalid = '1' and not full then
        mem(to_integer(wbin(ADDR_W - 1 downto 0))) <= s_tlast & s_tkeep & s_tdata;
        next_bin := wbin + 1;
        wbin  <= next_bin;
        wgray <= to_gray(next_bin);
      end if;
    end if;
  end process;

  rgray_sync : entity work.sync_bits
    generic map (WIDTH => ADDR_W + 1, STAGES => SYNC_STAGES)
    port map (clk => s_clk, rst => s_rst, d => std_logic_vector(rgray), q => rgray_s);

  -- read domain
  wgray_sync : entity work.sync_bits
    generic map (WIDTH => ADDR_W + 1, STAGES => SYNC_STAGES)
    port map (clk => m_clk, rst => m_rst, d => std_logic_vector(wgray), q => wgray_s);

  empty    <= rgray = unsigned(wgray_s);
  m_tvalid <= '0' when empty or m_rst = '1' else '1';
  m_level  <= to_integer(from_gray(unsigned(wgray_s)) - rbin);
  (m_tlast, m_tkeep, m_tdata) <= mem(to_integer(rbin(ADDR_W - 1 downto 0)));

  read_side : process (m_clk)
    variable next_bin : ptr_t;
  begin
    if rising_edge(m_clk) then
      if m_rst = '1' then
        rbin  <= (others => '0');
        rgray <= (others => '0');
      elsif m_tready = '1' and not empty then
        next_bin := rbin + 1;
        rbin  <= next_bin;
        rgray <= to_gray(next_bin);
      end if;
    end if;
  end process;
end architecture;
