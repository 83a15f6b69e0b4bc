-- Vector-to-text conversions a bench uses in its messages: to_string, to_hstring and to_ostring of
-- std_ulogic_vector, unsigned, signed and bit_vector of widths that are not multiples of 3 or 4, with
-- metavalues ('X', 'Z', 'U', '-'), descending and ascending ranges, null vectors, and the to_string of
-- integers, reals with a digit count and a format, times in a unit, and booleans and characters.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal s : signed(9 downto 0) := to_signed(-37, 10);
  signal u : unsigned(0 to 6) := "1011001";
begin
  main : process
    variable v : std_logic_vector(9 downto 0) := "10ZX01-U11";
    variable b : bit_vector(4 downto 0) := "10110";
    variable empty : std_logic_vector(3 downto 4);
    variable third : real := 2.0 / 3.0;
    variable big : real := -1.5e10;
    variable tiny : real := 1.0e-7;
  begin
    report "v " & to_string(v) & " hex " & to_hstring(v) & " oct " & to_ostring(v);
    report "clean hex " & to_hstring(std_logic_vector'("1111000011")) & " oct " &
      to_ostring(std_logic_vector'("1111000011"));
    report "zz hex " & to_hstring(std_logic_vector'("ZZZZ1111")) & " oct " & to_ostring(std_logic_vector'("ZZZ111"));
    report "signed " & to_string(s) & " hex " & to_hstring(s) & " oct " & to_ostring(s) & " int " &
      integer'image(to_integer(s));
    report "unsigned ascending " & to_string(u) & " hex " & to_hstring(u) & " int " &
      integer'image(to_integer(u));
    report "bits " & to_string(b) & " hex " & to_hstring(b) & " oct " & to_ostring(b);
    report "empty [" & to_string(empty) & "] length " &
      integer'image(empty'length);
    report "slices " & to_string(v(7 downto 4)) & " " & to_hstring(v(3 downto 0)) & " " &
      to_string(std_logic_vector(s(9 downto 6)));
    report "ints " & to_string(-12345) & " " & to_string(natural'high) & " " & to_string(integer'low);
    report "reals " & to_string(3.14159265) & " " & to_string(third, 3) & " " & to_string(big, 2) & " " &
      to_string(tiny, 4) & " " & to_string(third, 0);
    report "format " & to_string(third, "%8.3f") & "|" & to_string(12.5, "%e") & "|" &
      to_string(255.0, "%g");
    report "times " & to_string(1500 ps, ns) & " " & to_string(3 us) & " " & to_string(2.5 ms, us) & " " &
      to_string(0 fs, sec);
    report "others " & to_string(true) & " " & to_string('x') & " " & to_string(std_logic'('H')) & " " &
      to_string(bit'('1')) & " " & to_string(note);
    report "resize " & to_hstring(resize(s, 16)) & " " & to_hstring(resize(u, 12)) & " " &
      to_string(resize(s, 4));
    wait;
  end process;
end architecture;
