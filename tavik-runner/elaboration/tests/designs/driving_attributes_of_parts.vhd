-- 'DRIVING and 'DRIVING_VALUE of composite signals and of their elements, slices and fields: the values of
-- this process's drivers, which differ from the resolved values where another process drives too.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  type pair is record
    a : std_logic;
    v : std_logic_vector(1 downto 0);
  end record;
  signal s : std_logic_vector(3 downto 0) := "0000";
  signal r : pair := ('0', "00");
begin
  other : process
  begin
    s <= "ZZ0Z";
    r <= ('1', "ZZ");
    wait;
  end process other;

  main : process
  begin
    s <= "1101";
    r <= ('1', "10");
    wait for 1 ns;
    report "s=" & to_string(s) & " driving=" & boolean'image(s'driving) & " " & boolean'image(s(1)'driving) &
           " value=" & to_string(s'driving_value) & " slice=" & to_string(s(3 downto 2)'driving_value) &
           " bit=" & to_string(s(0)'driving_value);
    report "r.a=" & to_string(r.a) & " r.v=" & to_string(r.v) & " driving r.a=" & to_string(r'driving_value.a) &
           " r.v=" & to_string(r.v'driving_value) & " " & boolean'image(r.v'driving);
    s(1) <= 'L';
    wait for 1 ns;
    report "s=" & to_string(s) & " value=" & to_string(s'driving_value);
    wait;
  end process main;
end architecture sim;
