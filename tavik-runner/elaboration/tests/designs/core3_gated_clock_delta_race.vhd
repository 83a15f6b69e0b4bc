-- The classic simulation race of a gated clock built with a concurrent
-- "and": the gated clock rises one delta after the source clock, in the
-- same delta as the outputs of registers on the source clock, so a register
-- on the gated clock captures the new value (a shift register on mixed
-- clocks loses a stage). A clock passed through the same number of deltas
-- (the "balanced" domain) restores the intended behaviour. The bench counts
-- the stage each capture saw.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity two_stage is
  port (clk_a, clk_b : in std_logic; d : in unsigned(7 downto 0); q1, q2 : out unsigned(7 downto 0));
end entity;

architecture rtl of two_stage is
  signal s1 : unsigned(7 downto 0) := (others => '0');
begin
  process (clk_a)
  begin
    if rising_edge(clk_a) then
      s1 <= d;
    end if;
  end process;
  process (clk_b)
  begin
    if rising_edge(clk_b) then
      q2 <= s1;
    end if;
  end process;
  q1 <= s1;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, en : std_logic := '0';
  signal gclk, bclk : std_logic;
  signal d : unsigned(7 downto 0) := x"00";
  signal q1r, q2r, q1b, q2b : unsigned(7 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  en <= '1';
  gclk <= clk and en;        -- one delta behind clk
  bclk <= clk and '1';       -- the same delay for the launching domain

  racy : entity work.two_stage port map (clk_a => clk, clk_b => gclk, d => d, q1 => q1r, q2 => q2r);
  balanced : entity work.two_stage port map (clk_a => bclk, clk_b => gclk, d => d, q1 => q1b, q2 => q2b);

  process
  begin
    for i in 1 to 5 loop
      wait until falling_edge(clk);
      d <= to_unsigned(i * 11, 8);
    end loop;
    wait until falling_edge(clk);
    report "racy: stage 1 " & integer'image(to_integer(q1r)) & ", stage 2 " & integer'image(to_integer(q2r))
      & "; balanced: stage 1 " & integer'image(to_integer(q1b)) & ", stage 2 " & integer'image(to_integer(q2b));
    assert q2r = q1r report "the racy pair should capture the same word in both stages" severity error;
    assert q2b = q1b - 11 report "the balanced pair keeps one word between its stages" severity error;
    done <= true;
    wait;
  end process;
end architecture;
