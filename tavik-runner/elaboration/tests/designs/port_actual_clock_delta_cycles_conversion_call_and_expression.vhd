-- A clock reaching samplers through a whole signal, through one and two signal assignments, through a
-- conversion function, and through expressions: a call of a function of two parameters whose second one is
-- left to its default (not a conversion function, so an expression, one delta cycle late, like the
-- others) and an operator. Each sampler shows by the count it takes whether its clock edge came before
-- or after the counter's own edge.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sampler is
  port (clk : in std_logic; d : in unsigned(3 downto 0); q : out unsigned(3 downto 0));
end entity;

architecture rtl of sampler is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= d;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity bit_sampler is
  port (clk : in bit; d : in unsigned(3 downto 0); q : out unsigned(3 downto 0));
end entity;

architecture rtl of bit_sampler is
begin
  q <= d when clk'event and clk = '1';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  function buf(s : std_logic) return std_logic is begin return s; end function;
  signal clk, clk_d1, clk_d2 : std_logic := '0';
  signal cnt : unsigned(3 downto 0) := x"0";
  signal q_direct, q_d1, q_d2, q_call, q_func, q_expr : unsigned(3 downto 0);
begin
  clk_d1 <= clk;
  clk_d2 <= clk_d1;
  -- counter on the undelayed clock
  cnt <= cnt + 1 when rising_edge(clk);

  s0 : entity work.sampler port map (clk => clk, d => cnt, q => q_direct);
  s1 : entity work.sampler port map (clk => clk_d1, d => cnt, q => q_d1);
  s2 : entity work.sampler port map (clk => clk_d2, d => cnt, q => q_d2);
  s3 : entity work.bit_sampler port map (clk => to_bit(clk), d => cnt, q => q_call);
  s4 : entity work.sampler port map (clk => buf(clk), d => cnt, q => q_func);
  s5 : entity work.sampler port map (clk => clk and '1', d => cnt, q => q_expr);

  process
  begin
    for i in 1 to 4 loop
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
      report "cnt=" & to_hstring(cnt) & " direct=" & to_hstring(q_direct) & " d1=" & to_hstring(q_d1)
        & " d2=" & to_hstring(q_d2) & " call=" & to_hstring(q_call) & " func=" & to_hstring(q_func)
        & " expr=" & to_hstring(q_expr);
    end loop;
    wait;
  end process;
end architecture;
