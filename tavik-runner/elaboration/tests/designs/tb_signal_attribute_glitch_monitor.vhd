-- A glitch and timing monitor built on the signal attributes 'stable, 'quiet, 'delayed,
-- 'transaction, 'last_value, 'last_active and 'active.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal data     : std_logic := '0';
  signal strobe   : std_logic := '0';
  signal level    : integer := 0;
  signal glitches : natural := 0;
  signal toggles  : natural := 0;
  signal finished : boolean := false;
  constant MIN_PULSE : time := 4 ns;
begin
  stimulus : process
  begin
    wait for 10 ns;
    data <= '1';
    wait for 10 ns;
    data <= '0';
    wait for 2 ns;            -- a short pulse: a glitch
    data <= '1';
    wait for 2 ns;
    data <= '0';
    wait for 10 ns;
    level <= 3;
    wait for 5 ns;
    level <= 3;               -- a transaction without an event
    wait for 5 ns;
    level <= 4;
    wait for 1 ns;
    strobe <= '1';
    wait for 1 ns;
    strobe <= '0';
    wait for 20 ns;
    finished <= true;
    wait;
  end process;

  -- An edge is a glitch when the level before this change held for less than MIN_PULSE.
  glitch_check : process (data)
  begin
    if now > 0 ns and data'event then
      if not data'delayed'stable(MIN_PULSE) then
        report "glitch on data at " & time'image(now) & ", was " & std_logic'image(data'last_value);
        glitches <= glitches + 1;
      end if;
    end if;
  end process;

  count_transactions : process (level'transaction)
  begin
    if now > 0 ns then
      toggles <= toggles + 1;
      report "level transaction at " & time'image(now) & " value " & integer'image(level)
        & " event " & boolean'image(level'event) & " active " & boolean'image(level'active);
    end if;
  end process;

  setup_check : process (strobe)
  begin
    if rising_edge(strobe) then
      report "strobe: level stable for " & time'image(level'last_event)
        & ", quiet for " & time'image(level'last_active)
        & ", stable(2 ns) " & boolean'image(level'stable(2 ns))
        & ", quiet(2 ns) " & boolean'image(level'quiet(2 ns));
    end if;
  end process;

  delayed_view : process
  begin
    wait until data'delayed(3 ns) = '1';
    report "delayed data rose at " & time'image(now);
    wait until data'delayed(3 ns) = '1';
    report "delayed data rose again at " & time'image(now);
    wait;
  end process;

  final : process
  begin
    wait until finished;
    report "glitches " & integer'image(glitches) & ", transactions " & integer'image(toggles);
    assert glitches = 2 report "expected two glitch edges" severity error;
    assert toggles = 3 report "expected three transactions" severity error;
    wait;
  end process;
end architecture sim;
