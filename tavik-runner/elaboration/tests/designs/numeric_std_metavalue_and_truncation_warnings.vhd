-- numeric_std on vectors with metavalues and on values too large: the package's warnings and the values it
-- returns.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal reg : unsigned(7 downto 0); -- never assigned: all 'U'
begin
  process
    variable u : unsigned(7 downto 0) := "0101X011";
    variable s : signed(7 downto 0);
    variable n : integer;
  begin
    n := to_integer(u);
    report "to_integer with X = " & integer'image(n);
    report "u + 1 = " & to_string(u + 1);
    report "u = 5 is " & boolean'image(u = 5);
    report "u < 100 is " & boolean'image(u < 100);
    report "to_unsigned(300, 8) = " & to_string(to_unsigned(300, 8));
    report "to_signed(-129, 8) = " & to_string(to_signed(-129, 8));
    report "to_signed(127, 8) = " & to_string(to_signed(127, 8));
    report "reg = " & to_string(reg) & ", to_integer(reg) = " & integer'image(to_integer(reg));
    wait for 1 ns;
    report "reg + 1 = " & to_string(reg + 1);
    s := "01111111";
    report "resize(s, 4) = " & to_string(resize(s, 4));
    report "s + 1 = " & to_string(s + 1) & " = " & integer'image(to_integer(s + 1));
    report "std_match(u, 01010011) " & boolean'image(std_match(u, "01010011"));
    report "to_01(u) = " & to_string(to_01(u)) & ", to_01(u, '1') = " & to_string(to_01(u, '1'));
    report "is_x(u) = " & boolean'image(is_x(u));
    wait;
  end process;
end architecture sim;
