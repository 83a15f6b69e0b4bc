library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture rtl of tb is
  signal clk : std_logic := '0';
  signal count : integer range 0 to 9 := 0;
begin
  clk <= not clk after 5 ns;

  process (clk)
  begin
    if clk'event and clk = '1' then
      count <= count + 1;
    end if;
  end process;

  process (count)
  begin
    report "count " & integer'image(count);
  end process;
end architecture;
