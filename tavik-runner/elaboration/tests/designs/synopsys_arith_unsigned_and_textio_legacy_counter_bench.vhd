library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
entity old_counter is
  port (clk, rst : in std_logic; load : in std_logic; d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0); tc : out std_logic);
end entity;
architecture rtl of old_counter is
  signal c : std_logic_vector(7 downto 0);
begin
  process (clk, rst)
  begin
    if rst = '1' then
      c <= (others => '0');
    elsif clk'event and clk = '1' then
      if load = '1' then c <= d;
      else c <= c + 3; end if;
    end if;
  end process;
  q <= c;
  tc <= '1' when c > x"F0" else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_textio.all;
use std.textio.all;
entity tb is end entity;
architecture sim of tb is
  signal clk, rst, load, tc : std_logic := '0';
  signal d, q : std_logic_vector(7 downto 0) := (others => '0');
begin
  clk <= not clk after 5 ns;
  u : entity work.old_counter port map (clk, rst, load, d, q, tc);
  process
    variable l : line;
    variable tcs, sum : integer := 0;
  begin
    rst <= '1'; wait for 12 ns; rst <= '0';
    for i in 0 to 299 loop
      wait until clk'event and clk = '1';
      load <= '0';
      if i = 100 then load <= '1'; d <= conv_std_logic_vector(200, 8); end if;
      if tc = '1' then tcs := tcs + 1; end if;
      sum := sum + conv_integer(q);
      if i mod 100 = 0 then
        write(l, string'("q="));
        hwrite(l, q);
        write(l, string'(" signed="));
        write(l, conv_integer(signed(q)));
        write(l, string'(" bits="));
        write(l, q);
        writeline(output, l);
      end if;
    end loop;
    report "tc cycles " & integer'image(tcs) & " sum " & integer'image(sum) & " unsigned(q) " & integer'image(conv_integer(unsigned(q)));
    std.env.finish;
  end process;
end architecture;
