library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa_pkg.all;

entity ram is
  port (
    clk   : in std_logic;
    addr  : in unsigned(ADDR_W - 1 downto 0);
    wdata : in acc_t;
    we    : in std_logic;
    rdata : out acc_t);
end entity;

architecture rtl of ram is
  type mem_t is array (0 to 2 ** ADDR_W - 1) of acc_t;
  signal mem : mem_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) and we = '1' then
      mem(to_integer(addr)) <= wdata;
    end if;
  end process;
  rdata <= mem(to_integer(addr));
end architecture;
