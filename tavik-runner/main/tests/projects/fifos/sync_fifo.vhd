library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sync_fifo is
  generic (
    WIDTH        : positive := 8;
    DEPTH        : positive := 16;
    AF_LEVEL     : natural  := 14;
    AE_LEVEL     : natural  := 2);
  port (
    clk          : in  std_ulogic;
    rst          : in  std_ulogic;
    wr_en        : in  std_ulogic;
    wr_data      : in  std_ulogic_vector(WIDTH - 1 downto 0);
    rd_en        : in  std_ulogic;
    rd_data      : out std_ulogic_vector(WIDTH - 1 downto 0);
    full         : out std_ulogic;
    empty        : out std_ulogic;
    almost_full  : out std_ulogic;
    almost_empty : out std_ulogic;
    level        : out natural range 0 to DEPTH);
end entity sync_fifo;

architecture rtl of sync_fifo is
  type mem_t is array (0 to DEPTH - 1) of std_ulogic_vector(WIDTH - 1 downto 0);
  signal mem    : mem_t;
  signal wr_ptr : natural range 0 to DEPTH - 1 := 0;
  signal rd_ptr : natural range 0 to DEPTH - 1 := 0;
  signal count  : natural range 0 to DEPTH := 0;
begin
  assert AF_LEVEL <= DEPTH report "AF_LEVEL beyond DEPTH" severity failure;

  process (clk)
    variable do_write, do_read : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wr_ptr <= 0;
        rd_ptr <= 0;
        count <= 0;
      else
        do_write := wr_en = '1' and count < DEPTH;
        do_read := rd_en = '1' and count > 0;
        if do_write then
          mem(wr_ptr) <= wr_data;
          wr_ptr <= (wr_ptr + 1) mod DEPTH;
        end if;
        if do_read then
          rd_ptr <= (rd_ptr + 1) mod DEPTH;
        end if;
        if do_write and not do_read then
          count <= count + 1;
        elsif do_read and not do_write then
          count <= count - 1;
        end if;
      end if;
    end if;
  end process;

  rd_data <= mem(rd_ptr);
  full <= '1' when count = DEPTH else '0';
  empty <= '1' when count = 0 else '0';
  almost_full <= '1' when count >= AF_LEVEL else '0';
  almost_empty <= '1' when count <= AE_LEVEL else '0';
  level <= count;
end architecture rtl;
