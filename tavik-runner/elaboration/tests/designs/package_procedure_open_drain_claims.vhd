library ieee;
use ieee.std_logic_1164.all;

package drive_pkg is
  procedure claim (signal line_s : inout std_logic; constant hold : time; constant who : string);
end package drive_pkg;

package body drive_pkg is
  procedure claim (signal line_s : inout std_logic; constant hold : time; constant who : string) is
  begin
    if line_s /= 'H' then
      wait until line_s = 'H';
    end if;
    line_s <= '0';
    wait for 0 ns;
    report who & " pulled low, line=" & std_logic'image(line_s) & " last_event " & time'image(line_s'last_event);
    wait for hold;
    line_s <= 'Z';
    wait until line_s'event;
    report who & " released, line=" & std_logic'image(line_s);
  end procedure;
end package body drive_pkg;

library ieee;
use ieee.std_logic_1164.all;
use work.drive_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal sda : std_logic := 'Z';
begin
  sda <= 'H';

  a : process
  begin
    sda <= 'Z';
    wait for 1 ns;
    claim(sda, 4 ns, "a");
    wait;
  end process;

  b : process
  begin
    sda <= 'Z';
    wait for 2 ns;
    claim(sda, 2 ns, "b");
    claim(sda, 1 ns, "b again");
    wait;
  end process;

  mon : process (sda)
  begin
    report "sda " & std_logic'image(sda);
  end process;
end architecture sim;
