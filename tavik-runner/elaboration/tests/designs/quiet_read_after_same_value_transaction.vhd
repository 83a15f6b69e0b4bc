library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

-- A concurrent waveform gives d a transaction at 12 ns that keeps its value: at 13 ns d has been
-- stable for 4 ns but active 1 ns ago, so d'quiet(3 ns) is false while d'stable(3 ns) is true. The
-- implicit signals are only read in expressions, never waited on.
architecture bench of tb is
  signal d : std_logic := '0';
begin
  d <= '1' after 7 ns, '0' after 9 ns, '0' after 12 ns;

  process
  begin
    wait for 13 ns;
    report "stable(3 ns) " & boolean'image(d'stable(3 ns)) & ", quiet(3 ns) " & boolean'image(d'quiet(3 ns))
      & ", quiet(500 ps) " & boolean'image(d'quiet(500 ps)) & ", last_event " & time'image(d'last_event)
      & ", last_active " & time'image(d'last_active);
    wait;
  end process;
end architecture;
