-- BFM procedures that read attributes of their signal formals and wait on them: 'last_event and
-- 'last_value of an in formal, and 'driving and 'driving_value of an inout formal of a procedure
-- declared in the process that drives it.
library ieee;
use ieee.std_logic_1164.all;

package pulse_bfm is
  procedure expect_pulse(signal s : in std_logic; min_width : time; timeout : time; variable ok : out boolean);
  procedure send_pulse(signal s : out std_logic; width : time);
end package pulse_bfm;

package body pulse_bfm is
  procedure expect_pulse(signal s : in std_logic; min_width : time; timeout : time; variable ok : out boolean) is
    variable rose : time;
  begin
    ok := false;
    wait until s = '1' for timeout;
    if s /= '1' then
      report "no pulse within " & time'image(timeout) severity warning;
      return;
    end if;
    rose := now;
    report "rose from " & std_logic'image(s'last_value) & " at " & time'image(now);
    wait on s for 2 * timeout;
    if now - rose < min_width then
      report "pulse too short: " & time'image(now - rose) severity warning;
    else
      ok := true;
      report "pulse of " & time'image(now - rose) & ", low now for " & time'image(s'last_event);
    end if;
  end procedure;

  procedure send_pulse(signal s : out std_logic; width : time) is
  begin
    s <= '1';
    wait for width;
    s <= '0';
  end procedure;
end package body pulse_bfm;

library ieee;
use ieee.std_logic_1164.all;
use work.pulse_bfm.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal line_a : std_logic := '0';
  signal shared_line : std_logic := 'Z';
begin
  shared_line <= 'L';

  sender : process
  begin
    wait for 10 ns;
    send_pulse(line_a, 5 ns);
    wait for 20 ns;
    send_pulse(line_a, 1 ns);
    wait for 100 ns;
    wait;
  end process;

  receiver : process
    variable ok : boolean;
    variable passes : natural := 0;
  begin
    for i in 1 to 3 loop
      expect_pulse(line_a, 2 ns, 40 ns, ok);
      if ok then passes := passes + 1; end if;
    end loop;
    report "pulses accepted: " & integer'image(passes);
    wait;
  end process;

  driver_view : process
    procedure report_driver(signal s : inout std_logic; tag : string) is
    begin
      report tag & ": driving " & boolean'image(s'driving) & ", driving value "
        & std_logic'image(s'driving_value) & ", resolved " & std_logic'image(s);
    end procedure;
  begin
    shared_line <= 'Z';
    wait for 1 ns;
    report_driver(shared_line, "released");
    shared_line <= '1';
    wait for 1 ns;
    report_driver(shared_line, "driven high");
    shared_line <= '0';
    wait for 1 ns;
    report_driver(shared_line, "driven low");
    wait;
  end process;
end architecture sim;
