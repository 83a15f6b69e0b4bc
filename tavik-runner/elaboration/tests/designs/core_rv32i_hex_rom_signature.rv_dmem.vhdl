library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv_pkg.all;

entity rv_dmem is
  generic (ABITS : positive := 10);
  port (
    clk   : in std_ulogic;
    addr  : in std_ulogic_vector(ABITS - 1 downto 0);
    be    : in std_ulogic_vector(3 downto 0);
    we    : in std_ulogic;
    wdata : in word_t;
    rdata : out word_t);
end entity;

architecture rtl of rv_dmem is
  type mem_t is array (0 to 2 ** (ABITS - 2) - 1) of word_t;
  signal mem : mem_t := (others => (others => '0'));
  signal idx : natural range mem_t'range;
begin
  idx <= to_integer(unsigned(addr(ABITS - 1 downto 2)));
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        for b in 0 to 3 loop
          if be(b) = '1' then
            mem(idx)(8 * b + 7 downto 8 * b) <= wdata(8 * b + 7 downto 8 * b);
          end if;
        end loop;
      end if;
    end if;
  end process;
  rdata <= mem(idx);
end architecture;
