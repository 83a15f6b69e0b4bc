library ieee;
use ieee.std_logic_1164.all;
entity tb is end tb;
architecture beh of tb is
  signal a, b, c, d, e : std_logic := '0';
begin
  a <= '1' after 2 ns, '0' after 5 ns, '1' after 6 ns, '0' after 20 ns;
  b <= a after 3 ns;
  c <= transport a after 3 ns;
  d <= reject 1 ns inertial a after 3 ns;
  e <= a'delayed(4 ns);
  process (a, b, c, d, e)
  begin
    report "a=" & std_logic'image(a) & " b=" & std_logic'image(b) & " c=" & std_logic'image(c) &
           " d=" & std_logic'image(d) & " e=" & std_logic'image(e);
  end process;
  process
  begin
    wait on a until a = '0' for 30 ns;
    report "woke at " & time'image(now) & " stable=" & boolean'image(a'stable(1 ns)) & " last_event=" & time'image(a'last_event);
    wait for 30 ns;
    report "last_value=" & std_logic'image(a'last_value) & " quiet=" & boolean'image(a'quiet);
    wait;
  end process;
end beh;
