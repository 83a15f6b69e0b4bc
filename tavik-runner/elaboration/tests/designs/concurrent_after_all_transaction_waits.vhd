library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  type rec is record
    a : integer;
    b : bit;
  end record;
  signal r : rec := (0, '0');
  signal v : bit_vector(1 to 3) := "000";
  signal y, z : integer := 0;
  signal sel : bit := '0';
  signal g : std_logic := 'Z';
begin
  y <= 1 after 2 ns when sel = '1' else 2 after 3 ns;
  with sel select z <= 5 after 1 ns when '1', unaffected when others;

  comb : process (all)
  begin
    report "all: y=" & integer'image(y) & " z=" & integer'image(z) & " sel=" & bit'image(sel);
  end process;

  stim : process
  begin
    wait for 5 ns;
    r.a <= 4;
    wait for 1 ns;
    report "r'last_event=" & time'image(r'last_event) & " r.b'last_event=" & time'image(r.b'last_event)
      & " r'stable(2 ns)=" & boolean'image(r'stable(2 ns)) & " r.b'stable(2 ns)=" & boolean'image(r.b'stable(2 ns));
    v <= "010";
    wait for 1 ns;
    report "v'delayed(1 ns)=" & to_string(v'delayed(1 ns)) & " v'last_value=" & to_string(v'last_value);
    v(3) <= '1';
    wait for 0 ns;
    report "v'last_value=" & to_string(v'last_value) & " v(2)'last_value=" & bit'image(v(2)'last_value);
    sel <= '1';
    wait for 10 ns;
    sel <= '0';
    wait for 10 ns;
    wait until v'transaction'event for 1 ns;
    report "timeout on transaction at " & time'image(now);
    v <= v;
    wait until v'transaction'event for 1 ns;
    report "transaction seen at " & time'image(now) & " event=" & boolean'image(v'event) & " active=" & boolean'image(v'active);
    wait for time'high;
    report "never";
  end process;
end architecture sim;
