library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity meter is
  generic (SCALE : real := 1.0; OFFSET : time := 0 ns);
  port (
    clk : in std_logic;
    sample : in real;
    level : out real;          -- read back inside (VHDL-2008)
    peak : buffer real := 0.0;
    stamp : out time;
    busy : out boolean := false;
    ticks : inout natural := 0
  );
end entity;

architecture beh of meter is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      level <= sample * SCALE;
      if level > peak then
        peak <= level;
        stamp <= now + OFFSET;
      end if;
      busy <= not busy'driving_value;
      assert busy'driving = true report "not driving" severity error;
      ticks <= ticks + 1;
    end if;
  end process;

end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture test of tb is
  signal clk : std_logic := '0';
  signal sample, level, peak : real := 0.0;
  signal stamp : time := 0 ns;
  signal busy : boolean;
  signal ticks : natural;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  u : entity work.meter generic map (SCALE => 2.5, OFFSET => 1 us)
    port map (clk => clk, sample => sample, level => level, peak => peak, stamp => stamp, busy => busy, ticks => ticks);

  process
  begin
    for i in 0 to 19 loop
      sample <= sin(real(i) * 0.7) * (1.0 + real(i) / 10.0);
      wait until falling_edge(clk);
    end loop;
    report "peak " & real'image(peak) & " at " & time'image(stamp) & " level " & real'image(level)
      & " busy " & boolean'image(busy) & " ticks " & integer'image(ticks)
      & " rounded " & real'image(round(peak * 1000.0) / 1000.0) & " str " & to_string(peak, 3);
    stop <= true;
    wait;
  end process;
end architecture;
