-- Forces on signals with pending transactions: the signal attributes in the delta of the force, 'LAST_ACTIVE
-- while a driver's transaction matures under the force, and the values and events at the release.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal s : std_logic := '0';
  signal n : integer := 0;
begin
  drv: process begin
    s <= '1' after 2 ns, '0' after 6 ns, '1' after 12 ns;
    n <= 1 after 3 ns, 2 after 9 ns;
    wait for 4 ns;
    report "dv before force=" & std_logic'image(s'driving_value);
    wait;
  end process;
  tbp: process begin
    wait for 4 ns;
    s <= force 'Z';
    n <= force 42;
    wait for 0 ns;
    report "forced s=" & std_logic'image(s) & " lv=" & std_logic'image(s'last_value) & " le=" & time'image(s'last_event) & " ev=" & boolean'image(s'event)
      & " n=" & integer'image(n) & " n'lv=" & integer'image(n'last_value);
    wait for 4 ns;
    report "8 ns s=" & std_logic'image(s) & " le=" & time'image(s'last_event) & " la=" & time'image(s'last_active);
    s <= release; n <= release;
    wait for 0 ns;
    report "released s=" & std_logic'image(s) & " lv=" & std_logic'image(s'last_value) & " ev=" & boolean'image(s'event) & " n=" & integer'image(n) & " n'ev=" & boolean'image(n'event);
    wait;
  end process;
  mon: process (s, n) begin report time'image(now) & " s=" & std_logic'image(s) & " n=" & integer'image(n); end process;
end;
