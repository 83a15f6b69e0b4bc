-- An up/down counter as old code bases have it: std_logic_vector with + 1
-- through std_logic_unsigned, an asynchronous reset, a buffer port read back
-- inside, after 1 ns on the register assignments and a terminal count flag.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity updown is
  port (clk, rst_n, en, up : in std_logic;
        q : buffer std_logic_vector(3 downto 0);
        tc : out std_logic);
end updown;

architecture rtl of updown is
begin
  process (clk, rst_n)
  begin
    if rst_n = '0' then
      q <= (others => '0') after 1 ns;
    elsif clk'event and clk = '1' then
      if en = '1' then
        if up = '1' then
          q <= q + 1 after 1 ns;
        else
          q <= q - 1 after 1 ns;
        end if;
      end if;
    end if;
  end process;
  tc <= '1' when (up = '1' and q = "1111") or (up = '0' and q = 0) else '0';
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture bench of tb is
  component updown
    port (clk, rst_n, en, up : in std_logic;
          q : buffer std_logic_vector(3 downto 0);
          tc : out std_logic);
  end component;
  signal clk, rst_n, en, up, tc : std_logic := '0';
  signal q : std_logic_vector(3 downto 0);
begin
  u : updown port map (clk, rst_n, en, up, q, tc);

  process
  begin
    wait for 3 ns;
    rst_n <= '1';
    en <= '1';
    up <= '1';
    for i in 1 to 18 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
      if tc = '1' then
        report "cycle " & integer'image(i) & ": terminal count up at " & integer'image(conv_integer(q));
      end if;
    end loop;
    up <= '0';
    wait for 1 ns;
    for i in 1 to 4 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
      report "down " & integer'image(i) & ": q = " & integer'image(conv_integer(q)) & " tc = " & std_logic'image(tc);
    end loop;
    rst_n <= '0';
    wait for 0 ns;
    report "reset asserted, q = " & integer'image(conv_integer(q));
    wait for 2 ns;
    report "1 ns later, q = " & integer'image(conv_integer(q));
    wait;
  end process;
end bench;
