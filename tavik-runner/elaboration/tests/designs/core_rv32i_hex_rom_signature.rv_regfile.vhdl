library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv_pkg.all;

entity rv_regfile is
  port (
    clk     : in std_ulogic;
    we      : in std_ulogic;
    waddr   : in natural range 0 to 31;
    wdata   : in word_t;
    raddr1  : in natural range 0 to 31;
    raddr2  : in natural range 0 to 31;
    rdata1  : out word_t;
    rdata2  : out word_t);
end entity;

architecture rtl of rv_regfile is
  signal regs : regs_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' and waddr /= 0 then
        regs(waddr) <= wdata;
      end if;
    end if;
  end process;
  rdata1 <= regs(raddr1);
  rdata2 <= regs(raddr2);
end architecture;
