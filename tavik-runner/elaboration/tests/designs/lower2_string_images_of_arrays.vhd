-- TO_STRING, TO_HSTRING and TO_OSTRING of arrays of bits, slices, descending and null operands, and
-- of std_ulogic vectors with metavalues.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable b : bit_vector(9 downto 0) := "1011001110";
    variable u : bit_vector(0 to 4) := "11010";
    variable n : bit_vector(3 downto 4);
    variable s : std_ulogic_vector(5 downto 0) := "10XZ-1";
    variable l : std_logic_vector(0 to 6) := "0101111";
    variable bools : boolean_vector(1 to 3) := (true, false, true);
  begin
    report "bin " & to_string(b) & " " & to_string(b(4 downto 1)) & " " & to_string(u(1 to 3));
    report "hex " & to_hstring(b) & " " & to_hstring(u) & " " & to_hstring(b(2 downto 0));
    report "oct " & to_ostring(b) & " " & to_ostring(u) & " " & to_ostring(b(7 downto 0));
    report "null [" & to_string(n) & "][" & to_hstring(n) & "][" & to_ostring(n) & "]";
    report "ulogic " & to_string(s) & " " & to_hstring(s) & " " & to_ostring(s(2 downto 0));
    report "logic " & to_string(l) & " " & to_hstring(l) & " " & to_ostring(l);
    report "x " & to_hstring(std_ulogic_vector'("1X01")) & " " & to_hstring(std_ulogic_vector'("ZZZZ"));
    report "bools " & to_string(bools(2));
    wait;
  end process;
end architecture;
