-- A passive bus monitor entity samples its ports through implicit signals: 'transaction of one record
-- field counts every write the BFM makes, even of the same value, 'delayed(T) gives the value a setup
-- time earlier for a sampling check, and 'quiet(T) decides when the bus has gone idle. The BFM writes
-- from a procedure that takes the whole record as an `out` signal parameter.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mon_pkg is
  type wr_t is record
    strobe : std_logic;
    value : unsigned(7 downto 0);
  end record;
  procedure write_value(signal w : out wr_t; constant v : natural; constant width : time);
end package;

package body mon_pkg is
  procedure write_value(signal w : out wr_t; constant v : natural; constant width : time) is
  begin
    w.value <= to_unsigned(v, 8);
    w.strobe <= '1';
    wait for width;
    w.strobe <= '0';
    wait for width;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mon_pkg.all;

entity bus_monitor is
  generic (SETUP : time := 2 ns; IDLE_AFTER : time := 20 ns);
  port (w : in wr_t; idle : out boolean := true);
end entity;

architecture passive of bus_monitor is
  signal writes : natural := 0;
begin
  count : process (w.value'transaction)
  begin
    if now > 0 ns then
      writes <= writes + 1;
    end if;
  end process;

  sample : process (w.strobe)
  begin
    if rising_edge(w.strobe) then
      if w.value'delayed(SETUP) /= w.value then
        report "value changed within " & time'image(SETUP) & " of the strobe: "
          & to_hstring(w.value'delayed(SETUP)) & " -> " & to_hstring(w.value) severity warning;
      else
        report "sampled " & to_hstring(w.value) & " at " & time'image(now);
      end if;
    end if;
  end process;

  idle <= w.value'quiet(IDLE_AFTER) and w.strobe'quiet(IDLE_AFTER);

  summary : process (idle)
  begin
    if idle and now > 0 ns then
      report "bus idle at " & time'image(now) & " after " & integer'image(writes) & " writes";
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.mon_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal w : wr_t := ('0', x"00");
  signal idle : boolean;
begin
  mon : entity work.bus_monitor generic map (SETUP => 2 ns, IDLE_AFTER => 15 ns) port map (w => w, idle => idle);

  bfm : process
  begin
    wait for 5 ns;
    write_value(w, 16#11#, 5 ns);
    write_value(w, 16#11#, 5 ns);
    write_value(w, 16#22#, 1 ns);
    wait for 30 ns;
    -- the same value written again is a transaction but no event
    write_value(w, 16#22#, 5 ns);
    wait until idle for 50 ns;
    wait for 1 ns;
    report "bench done, idle " & boolean'image(idle) & " at " & time'image(now);
    wait;
  end process;
end architecture;
