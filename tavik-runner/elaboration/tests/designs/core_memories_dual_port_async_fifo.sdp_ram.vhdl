library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- one write port, one read port on the same clock; RDW_MODE picks what a read of the word being
-- written returns: the old word (READ_FIRST) or the new one (WRITE_FIRST)
entity sdp_ram is
  generic (
    ADDR_W  : positive := 4;
    DATA_W  : positive := 8;
    RDW_MODE : string := "READ_FIRST");
  port (
    clk   : in std_logic;
    we    : in std_logic;
    waddr : in std_logic_vector(ADDR_W - 1 downto 0);
    wdata : in std_logic_vector(DATA_W - 1 downto 0);
    raddr : in std_logic_vector(ADDR_W - 1 downto 0);
    rdata : out std_logic_vector(DATA_W - 1 downto 0));
end entity;

architecture rtl of sdp_ram is
  type mem_t is array (0 to 2 ** ADDR_W - 1) of std_logic_vector(DATA_W - 1 downto 0);
  signal mem : mem_t := (others => (others => '0'));
begin
  assert RDW_MODE = "READ_FIRST" or RDW_MODE = "WRITE_FIRST"
    report "sdp_ram: unknown RDW_MODE """ & RDW_MODE & """" severity failure;

  write_port : process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        mem(to_integer(unsigned(waddr))) <= wdata;
      end if;
    end if;
  end process;

  g_read_first : if RDW_MODE = "READ_FIRST" generate
    process (clk)
    begin
      if rising_edge(clk) then
        rdata <= mem(to_integer(unsigned(raddr)));
      end if;
    end process;
  else generate
    process (clk)
    begin
      if rising_edge(clk) then
        if we = '1' and waddr = raddr then
          rdata <= wdata;
        else
          rdata <= mem(to_integer(unsigned(raddr)));
        end if;
      end if;
    end process;
  end generate;
end architecture;
