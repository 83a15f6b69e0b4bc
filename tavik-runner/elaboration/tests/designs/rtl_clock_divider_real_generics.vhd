-- Clock enable generator and baud tick whose divisors are computed from
-- real frequency generics with math_real (round, ceil, log2), with the
-- achieved frequency error reported in parts per million and the tick
-- period measured in simulation time.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tick_gen is
  generic (CLK_HZ : real; TICK_HZ : real);
  port (clk, rst : in std_logic; tick : out std_logic);
end entity;

architecture rtl of tick_gen is
  constant DIV : positive := integer(round(CLK_HZ / TICK_HZ));
  constant BITS : positive := integer(ceil(log2(real(DIV))));
  constant ERR_PPM : integer := integer(round((CLK_HZ / real(DIV) - TICK_HZ) / TICK_HZ * 1.0e6));
  signal cnt : unsigned(BITS - 1 downto 0) := (others => '0');
begin
  assert false
    report "divider " & integer'image(DIV) & " in " & integer'image(BITS) & " bits, error "
      & integer'image(ERR_PPM) & " ppm"
    severity note;

  process (clk)
  begin
    if rising_edge(clk) then
      tick <= '0';
      if rst = '1' then
        cnt <= (others => '0');
      elsif cnt = DIV - 1 then
        cnt <= (others => '0');
        tick <= '1';
      else
        cnt <= cnt + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  constant CLK_HZ : real := 50.0e6;
  constant PERIOD : time := 1 sec / integer(CLK_HZ);
  signal clk, rst : std_logic := '0';
  signal baud_tick, ms_tick : std_logic;
  signal running : boolean := true;
begin
  clk <= not clk after PERIOD / 2 when running;
  baud : entity work.tick_gen generic map (CLK_HZ => CLK_HZ, TICK_HZ => 921600.0) port map (clk, rst, baud_tick);
  fast : entity work.tick_gen generic map (CLK_HZ => CLK_HZ, TICK_HZ => 2.5e6) port map (clk, rst, ms_tick);

  process
    variable t0 : time;
  begin
    report "clock period " & time'image(PERIOD);
    rst <= '1';
    wait for 3 * PERIOD;
    rst <= '0';
    wait until rising_edge(clk) and baud_tick = '1';
    t0 := now;
    wait until rising_edge(clk) and baud_tick = '1';
    report "baud tick period " & time'image(now - t0) & " = " & integer'image((now - t0) / PERIOD) & " clocks";
    wait until rising_edge(clk) and ms_tick = '1';
    t0 := now;
    wait until rising_edge(clk) and ms_tick = '1';
    report "fast tick period " & time'image(now - t0);
    running <= false;
    wait;
  end process;
end architecture;
