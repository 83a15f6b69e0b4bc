library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv_pkg.all;

entity rv_regfile is
  generic (DEPTH : positive := NREGS);
  port (
    clk      : in  std_ulogic;
    we       : in  std_ulogic;
    waddr    : in  std_ulogic_vector(clog2(DEPTH) - 1 downto 0);
    wdata    : in  word_t;
    raddr1   : in  std_ulogic_vector(clog2(DEPTH) - 1 downto 0);
    raddr2   : in  std_ulogic_vector(clog2(DEPTH) - 1 downto 0);
    rdata1   : out word_t;
    rdata2   : out word_t;
    dbg_addr : in  std_ulogic_vector(clog2(DEPTH) - 1 downto 0) := (others => '0');
    dbg_data : out word_t
  );
end entity rv_regfile;

architecture rtl of rv_regfile is
  signal regs : word_array_t(0 to DEPTH - 1) := (others => (others => '0'));
begin
  write_port : process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' and unsigned(waddr) /= 0 then
        regs(to_integer(unsigned(waddr))) <= wdata;
      end if;
    end if;
  end process write_port;

  rdata1 <= regs(to_integer(unsigned(raddr1)));
  rdata2 <= regs(to_integer(unsigned(raddr2)));
  dbg_data <= regs(to_integer(unsigned(dbg_addr)));
end architecture rtl;
