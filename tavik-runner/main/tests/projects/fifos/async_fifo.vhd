library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gray_pkg.all;

entity async_fifo is
  generic (WIDTH : positive := 8; ADDR_BITS : positive := 3);
  port (
    wr_clk  : in  std_ulogic;
    wr_rst  : in  std_ulogic;
    wr_en   : in  std_ulogic;
    wr_data : in  std_ulogic_vector(WIDTH - 1 downto 0);
    full    : out std_ulogic;
    rd_clk  : in  std_ulogic;
    rd_rst  : in  std_ulogic;
    rd_en   : in  std_ulogic;
    rd_data : out std_ulogic_vector(WIDTH - 1 downto 0);
    empty   : out std_ulogic);
end entity async_fifo;

architecture rtl of async_fifo is
  subtype ptr_t is unsigned(ADDR_BITS downto 0);
  type mem_t is array (0 to 2 ** ADDR_BITS - 1) of std_ulogic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal wr_bin, rd_bin : ptr_t := (others => '0');
  signal wr_gray, rd_gray : ptr_t := (others => '0');
  signal wr_gray_sync, rd_gray_sync : std_ulogic_vector(ADDR_BITS downto 0);
  signal full_i, empty_i : std_ulogic;
begin
  -- Write side: full when the write pointer has wrapped once more than the read pointer.
  full_i <= '1' when wr_gray = (not unsigned(rd_gray_sync(ADDR_BITS downto ADDR_BITS - 1)) &
                                unsigned(rd_gray_sync(ADDR_BITS - 2 downto 0))) else '0';
  full <= full_i;

  write_side : process (wr_clk)
    variable next_bin : ptr_t;
  begin
    if rising_edge(wr_clk) then
      if wr_rst = '1' then
        wr_bin <= (others => '0');
        wr_gray <= (others => '0');
      elsif wr_en = '1' and full_i = '0' then
        mem(to_integer(wr_bin(ADDR_BITS - 1 downto 0))) <= wr_data;
        next_bin := wr_bin + 1;
        wr_bin <= next_bin;
        wr_gray <= bin_to_gray(next_bin);
      end if;
    end if;
  end process;

  rd_sync : entity work.sync2
    generic map (WIDTH => ADDR_BITS + 1)
    port map (clk => wr_clk, d => std_ulogic_vector(rd_gray), q => rd_gray_sync);

  wr_sync : entity work.sync2
    generic map (WIDTH => ADDR_BITS + 1)
    port map (clk => rd_clk, d => std_ulogic_vector(wr_gray), q => wr_gray_sync);

  empty_i <= '1' when rd_gray = unsigned(wr_gray_sync) else '0';
  empty <= empty_i;
  rd_data <= mem(to_integer(rd_bin(ADDR_BITS - 1 downto 0)));

  read_side : process (rd_clk)
    variable next_bin : ptr_t;
  begin
    if rising_edge(rd_clk) then
      if rd_rst = '1' then
        rd_bin <= (others => '0');
        rd_gray <= (others => '0');
      elsif rd_en = '1' and empty_i = '0' then
        next_bin := rd_bin + 1;
        rd_bin <= next_bin;
        rd_gray <= bin_to_gray(next_bin);
      end if;
    end if;
  end process;
end architecture rtl;
