library ieee;
use ieee.std_logic_1164.all;

entity baud_gen is
  generic (DIVISOR : positive);
  port (
    clk   : in  std_ulogic;
    rst   : in  std_ulogic;
    tick  : out std_ulogic);
end entity baud_gen;

architecture rtl of baud_gen is
  signal count : natural range 0 to DIVISOR - 1 := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      tick <= '0';
      if rst = '1' then
        count <= 0;
      elsif count = DIVISOR - 1 then
        count <= 0;
        tick <= '1';
      else
        count <= count + 1;
      end if;
    end if;
  end process;
end architecture rtl;
