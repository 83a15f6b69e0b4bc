-- A user physical type for frequency with a conversion to a clock period,
-- physical arithmetic (scaling by integers and reals, dividing two values
-- of one type), 'pos/'val/'image on the type, and two clocks made from it
-- whose edges the bench counts over one microsecond.
library ieee;
use ieee.std_logic_1164.all;

package freq_pkg is
  type frequency is range 0 to 2147483647
    units
      Hz;
      kHz = 1000 Hz;
      MHz = 1000 kHz;
    end units;
  function period_of (f : frequency) return time;
end package;

package body freq_pkg is
  function period_of (f : frequency) return time is
  begin
    return 1 sec / (f / 1 Hz);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.freq_pkg.all;

entity clock_gen is
  generic (FREQ : frequency := 10 MHz);
  port (enable : in boolean; clk : out std_logic);
end clock_gen;

architecture behav of clock_gen is
  constant HALF : time := period_of(FREQ) / 2;
begin
  process
  begin
    clk <= '0';
    wait until enable;
    while enable loop
      clk <= '1';
      wait for HALF;
      clk <= '0';
      wait for HALF;
    end loop;
    wait;
  end process;
end behav;

library ieee;
use ieee.std_logic_1164.all;
use work.freq_pkg.all;

entity tb is
end tb;

architecture test of tb is
  component clock_gen
    generic (FREQ : frequency := 10 MHz);
    port (enable : in boolean; clk : out std_logic);
  end component;
  constant F_FAST : frequency := 25 MHz;
  constant F_SLOW : frequency := F_FAST / 5 + 2 MHz;
  signal enable : boolean := false;
  signal fast, slow : std_logic;
  signal fast_edges, slow_edges : natural := 0;
begin
  g1 : clock_gen generic map (FREQ => F_FAST) port map (enable, fast);
  g2 : clock_gen generic map (FREQ => F_SLOW) port map (enable => enable, clk => slow);

  process (fast)
  begin
    if fast'event and fast = '1' then
      fast_edges <= fast_edges + 1;
    end if;
  end process;

  process (slow)
  begin
    if rising_edge(slow) then
      slow_edges <= slow_edges + 1;
    end if;
  end process;

  process
  begin
    report "fast " & frequency'image(F_FAST) & " period " & time'image(period_of(F_FAST));
    report "slow " & frequency'image(F_SLOW) & " period " & time'image(period_of(F_SLOW));
    report "ratio " & integer'image(F_FAST / F_SLOW) & ", scaled by 1.5 " & frequency'image(F_SLOW * 1.5)
      & ", position of 1 kHz " & integer'image(frequency'pos(1 kHz))
      & ", value 440 " & frequency'image(frequency'val(440));
    enable <= true;
    wait for 1 us;
    enable <= false;
    wait for 1 ns;
    report "edges in 1 us: fast " & integer'image(fast_edges) & ", slow " & integer'image(slow_edges);
    wait;
  end process;
end test;
