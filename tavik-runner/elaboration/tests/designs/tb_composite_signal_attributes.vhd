-- Monitors over composite signals: 'event, 'last_event, 'stable and 'delayed of a record bus and
-- of a vector, 'last_value of an element, waits on a record field and on a slice.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  type bus_t is record
    addr  : unsigned(7 downto 0);
    valid : std_logic;
    data  : std_logic_vector(15 downto 0);
  end record;
  signal b     : bus_t := (addr => x"00", valid => '0', data => x"0000");
  signal vec   : std_logic_vector(7 downto 0) := x"00";
  signal stop  : boolean := false;
begin
  stimulus : process
  begin
    wait for 5 ns;
    b.addr <= x"10";
    wait for 5 ns;
    b.valid <= '1';
    b.data <= x"BEEF";
    wait for 10 ns;
    b.valid <= '0';
    vec(3 downto 0) <= x"F";
    wait for 3 ns;
    vec(7) <= '1';
    wait for 7 ns;
    b <= (x"20", '1', x"CAFE");
    wait for 10 ns;
    stop <= true;
    wait;
  end process;

  record_monitor : process (b)
  begin
    report "bus event at " & time'image(now) & ": addr " & to_hstring(b.addr) & " valid "
      & std_logic'image(b.valid) & " data " & to_hstring(b.data) & ", addr event "
      & boolean'image(b.addr'event) & ", data last changed " & time'image(b.data'last_event)
      & " ago, valid was " & std_logic'image(b.valid'last_value);
  end process;

  field_waiter : process
  begin
    wait on b.valid;
    report "valid changed at " & time'image(now) & ", record stable for 5 ns: " & boolean'image(b'stable(5 ns));
    wait on vec(3 downto 0);
    report "low nibble changed at " & time'image(now) & " to " & to_string(vec(3 downto 0));
    wait on vec(7 downto 4);
    report "high nibble changed at " & time'image(now) & ", whole vector last event "
      & time'image(vec'last_event) & " ago";
    wait;
  end process;

  delayed_monitor : process (b'delayed(2 ns))
    variable d : bus_t;
  begin
    d := b'delayed(2 ns);
    report "delayed bus at " & time'image(now) & ": addr " & to_hstring(d.addr) & " data " & to_hstring(d.data);
  end process;

  stability : process
  begin
    wait until stop;
    report "at end: vec stable(10 ns) " & boolean'image(vec'stable(10 ns)) & ", b stable(10 ns) "
      & boolean'image(b'stable(10 ns)) & ", b.data quiet(15 ns) " & boolean'image(b.data'quiet(15 ns))
      & ", vec last_value " & to_string(vec'last_value);
    wait;
  end process;
end architecture sim;
