-- The predefined TO_STRING of a parenthesized argument: variables, universal expressions, enumerations,
-- physical values, also under IEEE's own TO_STRING overloads.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture bench of tb is
begin
  process is
    variable i : integer := 3;
    variable r : real := -0.75;
    variable b : boolean := true;
  begin
    report to_string((i)) & " " & to_string((i + 1)) & " " & to_string(((i)));
    report to_string((2.5)) & " " & to_string(((1.0e-7 / (-2.25)) * 0.1)) & " " & to_string((r * 2.0));
    report to_string((b)) & " " & to_string((not b)) & " " & to_string((std_ulogic'('Z')));
    report to_string((now + 5 ns)) & " " & to_string((5));
    wait;
  end process;
end architecture bench;
