library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity reg8 is
  port (clk : in std_logic; d : in unsigned(7 downto 0); q : out unsigned(7 downto 0));
end entity;
architecture rtl of reg8 is
begin
  q <= d when rising_edge(clk);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity clk_pass is
  port (ci : in std_logic; co : out std_logic; cconv : out bit);
end entity;
architecture rtl of clk_pass is
begin
  co <= ci;
  cconv <= to_bit(ci);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk, clk_d1, clk_d2, clk_port : std_logic := '0';
  signal clk_bit : bit;
  signal cnt : unsigned(7 downto 0) := (others => '0');
  signal q0, q1, q2, q3, q4, q5 : unsigned(7 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  clk_d1 <= clk;
  clk_d2 <= clk_d1;
  cp : entity work.clk_pass port map (ci => clk, co => clk_port, cconv => clk_bit);
  process (clk) begin
    if rising_edge(clk) then cnt <= cnt + 1; end if;
  end process;
  r0 : entity work.reg8 port map (clk, cnt, q0);
  r1 : entity work.reg8 port map (clk_d1, cnt, q1);
  r2 : entity work.reg8 port map (clk_d2, cnt, q2);
  r3 : entity work.reg8 port map (clk_port, cnt, q3);
  r4 : entity work.reg8 port map (clk => to_stdulogic(clk_bit), d => cnt, q => q4);
  r5 : entity work.reg8 port map (clk => clk and '1', d => cnt, q => q5);
  process
  begin
    wait for 101 ns;
    report "cnt=" & integer'image(to_integer(cnt)) & " q0=" & integer'image(to_integer(q0)) & " q1=" & integer'image(to_integer(q1))
      & " q2=" & integer'image(to_integer(q2)) & " q3=" & integer'image(to_integer(q3)) & " q4=" & integer'image(to_integer(q4))
      & " q5=" & integer'image(to_integer(q5));
    stop <= true;
    wait;
  end process;
end architecture;
