-- Lanes of a for-generate hold component instances that a configuration binds lane by lane: lane 0 to
-- one architecture, lanes 1 to 2 to another with a generic overridden, and the remaining lanes through
-- `all` with a larger gain. Each lane has its own checker process; a
-- buffer port is read back inside the DUT and the unused ports keep their defaults.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity accum is
  generic (GAIN : natural := 1; TAG : string := "plain");
  port (clk : in std_logic; x : in natural; en : in std_logic := '1'; total : buffer natural := 0;
        overflow : out std_logic := '0');
end entity;

architecture add of accum is
begin
  process (clk)
  begin
    if rising_edge(clk) and en = '1' then
      total <= total + GAIN * x;
    end if;
  end process;
  overflow <= '1' when total > 100 else '0';
end architecture;

architecture sub of accum is
begin
  process (clk)
  begin
    if rising_edge(clk) and en = '1' then
      total <= abs (total - GAIN * x);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity bench_lanes is
end entity;

architecture bench of bench_lanes is
  component accum is
    generic (GAIN : natural := 1; TAG : string := "plain");
    port (clk : in std_logic; x : in natural; en : in std_logic := '1'; total : buffer natural := 0;
          overflow : out std_logic := '0');
  end component;
  constant N : positive := 5;
  type nat_array is array (0 to N - 1) of natural;
  signal totals : nat_array;
  signal clk : std_logic := '0';
  signal stop_clock : boolean := false;
  signal flags : std_logic_vector(0 to N - 1);
begin
  clk <= not clk after 5 ns when not stop_clock;

  lane : for i in 0 to N - 1 generate
    signal x : natural := 0;
  begin
    u : accum generic map (TAG => "lane") port map (clk => clk, x => x, total => totals(i), overflow => flags(i));

    stim : process
    begin
      for k in 1 to 4 loop
        x <= i + k;
        wait until rising_edge(clk);
      end loop;
      x <= 0;
      wait until rising_edge(clk);
      wait for 1 ns;
      report "lane " & integer'image(i) & " total " & integer'image(totals(i)) & " overflow "
        & std_logic'image(flags(i));
      wait;
    end process;
  end generate;

  finish : process
  begin
    wait for 80 ns;
    stop_clock <= true;
    wait;
  end process;
end architecture;

configuration tb of bench_lanes is
  for bench
    for lane(0)
      for u : accum
        use entity work.accum(add) generic map (GAIN => 1, TAG => "zero");
      end for;
    end for;
    for lane(1 to 2)
      for u : accum
        use entity work.accum(sub) generic map (GAIN => 2);
      end for;
    end for;
    for lane(3 to 4)
      for all : accum
        use entity work.accum(add) generic map (GAIN => 10);
      end for;
    end for;
  end for;
end configuration;
