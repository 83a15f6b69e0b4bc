library ieee;
use ieee.std_logic_1164.all;
use work.cfg_pkg.all;

entity fifo is
  port (clk, push : in std_logic; count : out integer);
end fifo;

architecture behav of fifo is
  signal n : integer := 0;
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if push = '1' and n < DEPTH then
        n <= n + 1;
      end if;
    end if;
  end process;
  count <= n;
end behav;
