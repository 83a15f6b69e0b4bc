-- Synchronous FIFO with first-word fall-through option and a register file.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity sync_fifo is
  generic (
    DATA_WIDTH : positive := 16;
    DEPTH      : positive := 32;
    FWFT       : boolean  := false
  );
  port (
    clk       : in  std_logic;
    rst       : in  std_logic;
    wr_en     : in  std_logic;
    wr_data   : in  std_logic_vector(DATA_WIDTH - 1 downto 0);
    rd_en     : in  std_logic;
    rd_data   : out std_logic_vector(DATA_WIDTH - 1 downto 0);
    full      : out std_logic;
    empty     : out std_logic;
    level     : out natural range 0 to DEPTH
  );
end entity sync_fifo;

architecture rtl of sync_fifo is
  constant ADDR_WIDTH : natural := natural(ceil(log2(real(DEPTH))));
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(DATA_WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal wr_ptr, rd_ptr : unsigned(ADDR_WIDTH - 1 downto 0) := (others => '0');
  signal count : natural range 0 to DEPTH := 0;
  signal full_i, empty_i : std_logic;
  signal do_write, do_read : boolean;
begin
  full_i  <= '1' when count = DEPTH else '0';
  empty_i <= '1' when count = 0 else '0';
  do_write <= wr_en = '1' and full_i = '0';
  do_read  <= rd_en = '1' and empty_i = '0';

  write_port : process (clk)
  begin
    if rising_edge(clk) then
      if do_write then
        mem(to_integer(wr_ptr)) <= wr_data;
        if wr_ptr = DEPTH - 1 then
          wr_ptr <= (others => '0');
        else
          wr_ptr <= wr_ptr + 1;
        end if;
      end if;
      if rst = '1' then
        wr_ptr <= (others => '0');
      end if;
    end if;
  end process write_port;

  read_port : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rd_ptr <= (others => '0');
      elsif do_read then
        rd_ptr <= rd_ptr + 1 when rd_ptr /= DEPTH - 1 else (others => '0');
      end if;
    end if;
  end process read_port;

  g_fwft : if FWFT generate
    rd_data <= mem(to_integer(rd_ptr));
  else generate
    process (clk)
    begin
      if rising_edge(clk) then
        if do_read then
          rd_data <= mem(to_integer(rd_ptr));
        end if;
      end if;
    end process;
  end generate g_fwft;

  counter : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        count <= 0;
      elsif do_write and not do_read then
        count <= count + 1;
      elsif do_read and not do_write then
        count <= count - 1;
      end if;
    end if;
  end process counter;

  full  <= full_i;
  empty <= empty_i;
  level <= count;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity register_file is
  generic (
    REGS  : positive := 16;
    WIDTH : positive := 32
  );
  port (
    clk    : in  std_logic;
    we     : in  std_logic;
    waddr  : in  natural range 0 to REGS - 1;
    wdata  : in  std_logic_vector(WIDTH - 1 downto 0);
    raddr_a: in  natural range 0 to REGS - 1;
    raddr_b: in  natural range 0 to REGS - 1;
    rdata_a: out std_logic_vector(WIDTH - 1 downto 0);
    rdata_b: out std_logic_vector(WIDTH - 1 downto 0)
  );
end entity;

architecture rtl of register_file is
  type regs_t is array (natural range <>) of std_logic_vector(WIDTH - 1 downto 0);
  signal bank : regs_t(0 to REGS - 1) := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' and waddr /= 0 then
        bank(waddr) <= wdata;
      end if;
    end if;
  end process;
  rdata_a <= bank(raddr_a);
  rdata_b <= (others => '0') when raddr_b = 0 else bank(raddr_b);
end architecture;
