-- The start-up warnings of old benches: conv_integer of a bus still 'U',
-- arithmetic on an undriven counter until the reset comes, and a
-- comparison with an integer on an 'X' bus, then the same code once the
-- values are known.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture bench of tb is
  signal cnt : std_logic_vector(3 downto 0);
  signal clk, rst : std_logic := '0';
  signal idx : integer;
begin
  process (clk, rst)
  begin
    if rst = '1' then
      cnt <= "0000";
    elsif clk'event and clk = '1' then
      cnt <= cnt + 1;
    end if;
  end process;
  idx <= conv_integer(cnt);

  process
  begin
    wait for 1 ns;
    report "before reset: idx " & integer'image(idx) & ", cnt = 3 is " & boolean'image(cnt = 3);
    clk <= '1';
    wait for 1 ns;
    clk <= '0';
    rst <= '1';
    wait for 1 ns;
    rst <= '0';
    for i in 1 to 3 loop
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      wait for 1 ns;
    end loop;
    report "after reset: idx " & integer'image(idx) & ", cnt = 3 is " & boolean'image(cnt = 3);
    wait;
  end process;
end bench;
