-- IEEE float_pkg, an instance of a generic package with a generic package: arithmetic, conversions, texts.
library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;

entity tb is
end entity;

architecture a of tb is
begin
  process
    variable a, b, c : float32;
    variable d : float64;
  begin
    a := to_float(1.5);
    b := to_float(2.25);
    c := a + b;
    report real'image(to_real(c)) & " " & to_string(c);
    c := a * b;
    report "product " & real'image(to_real(c));
    c := b / a;
    report "quotient " & real'image(to_real(c));
    c := to_float(-7, c);
    report "from integer " & real'image(to_real(c)) & " back " & integer'image(to_integer(c));
    report "less " & boolean'image(a < b) & " equal " & boolean'image(a = to_float(1.5));
    d := to_float(0.1, d);
    report "double " & real'image(to_real(d));
    wait;
  end process;
end architecture;
