-- IEEE fixed_pkg: conversions, arithmetic, resizing, comparisons and texts of ufixed and sfixed.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;

entity tb is
end entity;

architecture a of tb is
begin
  process
    variable a, b : sfixed(3 downto -4);
    variable sum : sfixed(4 downto -4);
    variable product : sfixed(7 downto -8);
    variable u : ufixed(3 downto -3);
    variable r : sfixed(3 downto -4);
  begin
    a := to_sfixed(1.5, 3, -4);
    b := to_sfixed(-0.25, 3, -4);
    sum := a + b;
    report to_string(sum) & " " & real'image(to_real(sum));
    product := a * b;
    report to_string(product) & " " & real'image(to_real(product));
    report "difference " & real'image(to_real(a - b));
    u := to_ufixed(5.625, 3, -3);
    report "u " & to_string(u) & " " & real'image(to_real(u)) & " " & integer'image(to_integer(u));
    r := resize(a * a, r'high, r'low);
    report "square " & real'image(to_real(r));
    r := to_sfixed(3, r'high, r'low);
    report "from integer " & real'image(to_real(r));
    report "less " & boolean'image(b < a) & " equal " & boolean'image(a = to_sfixed(1.5, 3, -4));
    report "slv " & to_string(to_slv(a));
    wait;
  end process;
end architecture;
