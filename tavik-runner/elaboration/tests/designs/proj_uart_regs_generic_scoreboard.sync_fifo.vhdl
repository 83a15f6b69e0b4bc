library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sync_fifo is
  generic (WIDTH : positive := 8; DEPTH : positive := 8);
  port (
    clk, rst : in std_logic;
    wr       : in std_logic;
    din      : in std_logic_vector(WIDTH - 1 downto 0);
    rd       : in std_logic;
    dout     : out std_logic_vector(WIDTH - 1 downto 0);
    full     : out std_logic;
    empty    : out std_logic;
    level    : out natural range 0 to DEPTH);
end entity;

architecture rtl of sync_fifo is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal rd_ptr, wr_ptr : natural range 0 to DEPTH - 1 := 0;
  signal count : natural range 0 to DEPTH := 0;
begin
  process (clk)
    variable c : natural range 0 to DEPTH;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rd_ptr <= 0;
        wr_ptr <= 0;
        count <= 0;
      else
        c := count;
        if wr = '1' and c < DEPTH then
          mem(wr_ptr) <= din;
          wr_ptr <= (wr_ptr + 1) mod DEPTH;
          c := c + 1;
        end if;
        if rd = '1' and count > 0 then
          rd_ptr <= (rd_ptr + 1) mod DEPTH;
          c := c - 1;
        end if;
        count <= c;
      end if;
    end if;
  end process;
  dout <= mem(rd_ptr);
  full <= '1' when count = DEPTH else '0';
  empty <= '1' when count = 0 else '0';
  level <= count;
end architecture;
