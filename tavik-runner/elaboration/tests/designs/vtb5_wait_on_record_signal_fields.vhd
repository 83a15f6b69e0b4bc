-- A monitor that waits on a record signal, on one field of it, and on a slice of a vector field, with
-- until conditions and timeouts, the way a protocol monitor sits on an interface record; the driver
-- changes one field at a time and the log shows which waits woke, and when.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  type if_t is record
    valid : std_logic;
    data : std_logic_vector(7 downto 0);
    last : std_logic;
  end record;
  signal bus_if : if_t := ('0', x"00", '0');
  signal done : boolean := false;
begin
  driver : process
  begin
    wait for 5 ns;
    bus_if.data <= x"0F";
    wait for 5 ns;
    bus_if.valid <= '1';
    wait for 5 ns;
    bus_if.data(7 downto 4) <= x"A";
    wait for 5 ns;
    bus_if <= ('1', x"AF", '1');
    wait for 5 ns;
    bus_if.last <= '0';
    bus_if.valid <= '0';
    wait for 5 ns;
    bus_if.data(0) <= '0';
    wait for 30 ns;
    done <= true;
    wait;
  end process;

  whole : process
  begin
    wait on bus_if;
    report "whole record changed: valid " & std_logic'image(bus_if.valid) & " data " & to_hstring(bus_if.data) &
      " last " & std_logic'image(bus_if.last);
    if now > 28 ns then
      wait;
    end if;
  end process;

  upper : process
  begin
    wait on bus_if.data(7 downto 4), done;
    if done then
      wait;
    end if;
    report "upper nibble now " & to_hstring(bus_if.data(7 downto 4)) & " at " & time'image(now);
  end process;

  valid_watch : process
  begin
    wait on bus_if.valid until bus_if.valid = '1' for 12 ns;
    report "valid wait ended at " & time'image(now) & " valid " & std_logic'image(bus_if.valid);
    wait until bus_if.last = '1' and bus_if.valid = '1';
    report "last beat at " & time'image(now) & " data " & to_hstring(bus_if.data);
    wait until bus_if.valid = '1' for 20 ns;
    report "no more valid, timed out at " & time'image(now) & " event " & boolean'image(bus_if'event);
    wait;
  end process;
end architecture;
