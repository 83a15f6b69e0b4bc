library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal r : std_logic;
  signal v : std_logic_vector(1 downto 0) := "00";
begin
  d1 : r <= '1', 'Z' after 3 ns, '0' after 6 ns;
  d2 : r <= 'Z', 'H' after 2 ns, 'Z' after 5 ns;

  mon : process (r'transaction)
  begin
    report "r active=" & boolean'image(r'active) & " event=" & boolean'image(r'event) & " r=" & std_logic'image(r)
      & " la=" & time'image(r'last_active) & " le=" & time'image(r'last_event);
  end process;

  vec : process
  begin
    wait for 10 ns;
    v(1) <= '0';
    wait for 0 ns;
    report "v active=" & boolean'image(v'active) & " v(0) active=" & boolean'image(v(0)'active)
      & " v(1) active=" & boolean'image(v(1)'active) & " v event=" & boolean'image(v'event)
      & " v'last_active=" & time'image(v'last_active) & " v(0)'last_active=" & time'image(v(0)'last_active);
    wait;
  end process;
end architecture sim;
