library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv_pkg.all;

entity rv_dmem is
  generic (DEPTH : positive := 16);
  port (
    clk   : in  std_ulogic;
    we    : in  std_ulogic;
    addr  : in  word_t;
    wdata : in  word_t;
    rdata : out word_t
  );
end entity rv_dmem;

architecture rtl of rv_dmem is
  constant AW : natural := clog2(DEPTH);
  signal ram : word_array_t(0 to DEPTH - 1) := (others => (others => '0'));
  signal index : natural range 0 to DEPTH - 1;
begin
  index <= to_integer(unsigned(addr(AW + 1 downto 2)));

  process (clk)
  begin
    if rising_edge(clk) and we = '1' then
      ram(index) <= wdata;
    end if;
  end process;

  rdata <= ram(index);
end architecture rtl;
