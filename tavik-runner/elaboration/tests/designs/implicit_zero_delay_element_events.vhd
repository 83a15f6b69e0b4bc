library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal s : integer := 0;
  signal d0 : integer;
  signal st0, q0 : boolean;
  signal v : std_logic_vector(3 downto 0) := "0000";
  signal r : bit := '0';
  signal cnt : natural := 0;
begin
  d0 <= s'delayed(0 ns);
  st0 <= s'stable;
  q0 <= s'quiet;

  stim : process
  begin
    wait for 5 ns;
    s <= 1;
    wait for 0 ns;
    report "d0=" & integer'image(d0) & " s=" & integer'image(s) & " st=" & boolean'image(s'stable) & " dl=" & integer'image(s'delayed);
    wait for 0 ns;
    report "d0=" & integer'image(d0) & " dl=" & integer'image(s'delayed) & " st0=" & boolean'image(st0);
    wait for 5 ns;
    v(1) <= '1';
    wait for 0 ns;
    report "v event=" & boolean'image(v'event) & " v(0) event=" & boolean'image(v(0)'event) & " v(1) event=" & boolean'image(v(1)'event)
      & " lv=" & to_string(v'last_value);
    wait for 3 ns;
    v(2) <= '1';
    wait for 1 ns;
    report "v le=" & time'image(v'last_event) & " v(1) le=" & time'image(v(1)'last_event) & " v(3) le=" & time'image(v(3)'last_event)
      & " la=" & time'image(v'last_active);
    -- zero-delay transport and inertial
    r <= transport '1' after 0 ns;
    wait for 0 ns;
    report "r=" & bit'image(r);
    r <= '0', '1' after 2 ns, '0' after 2 ns + 1 fs;
    wait for 2 ns;
    report "r at +2 ns=" & bit'image(r);
    wait for 1 fs;
    report "r at +2 ns 1 fs=" & bit'image(r) & " le=" & time'image(r'last_event);
    wait;
  end process;

  mon : process (st0, q0)
  begin
    report "st0=" & boolean'image(st0) & " q0=" & boolean'image(q0);
  end process;

  ticker : process
  begin
    wait for 7 ns;
    cnt <= cnt + 1;
    if cnt = 3 then
      report "ticker done";
      wait;
    end if;
  end process;

  final : process
  begin
    wait until cnt = 3;
    report "cnt reached 3";
    wait on cnt for 100 ns;
    report "last wake";
    wait;
  end process;
end architecture sim;
