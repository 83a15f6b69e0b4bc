library ieee;
use ieee.numeric_bit.all;

entity tb is
end entity;

architecture rtl of tb is
  signal clk : bit := '0';
  signal rst : bit := '1';
  signal cnt : unsigned(4 downto 0);
  signal ticks : natural := 0;
begin
  clk <= not clk after 10 ns when ticks < 40;

  process (clk, rst)
  begin
    if rst = '1' then
      cnt <= (others => '0');
    elsif rising_edge(clk) then
      if cnt = 23 then
        cnt <= (others => '0');
      else
        cnt <= cnt + 1;
      end if;
    end if;
  end process;

  process (clk)
  begin
    if falling_edge(clk) then
      ticks <= ticks + 1;
      if cnt = 0 or cnt = 23 then
        report "cnt " & integer'image(to_integer(cnt)) & " at tick " & integer'image(ticks);
      end if;
    end if;
  end process;

  rst <= '0' after 25 ns;
end architecture;
