library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable l : line;
    variable v10 : std_logic_vector(9 downto 0) := "10ZX01HLW-";
    variable v9 : std_logic_vector(8 downto 0) := "101010101";
    variable sv : std_logic_vector(11 downto 0);
    variable ok : boolean;
    variable u : unsigned(6 downto 0) := "1111111";
    variable s : signed(6 downto 0) := "1000001";
    variable c : character;
    variable bv : bit_vector(6 downto 0) := "1100101";
  begin
    report "hstr " & to_hstring(v10) & " " & to_hstring(v9) & " ostr " & to_ostring(v10) & " " & to_ostring(v9);
    report "hstr u " & to_hstring(u) & " s " & to_hstring(s) & " o " & to_ostring(s) & " bv " & to_hstring(bv) & " " & to_ostring(bv);
    hwrite(l, v9); write(l, ' '); owrite(l, v9); write(l, ' '); hwrite(l, u); write(l, ' '); hwrite(l, s);
    report "hwrite " & l.all;
    deallocate(l);
    write(l, string'("F_F_F 7_7_7_7 zz"));
    hread(l, sv, ok);
    report "hread _ " & to_hstring(sv) & " ok " & boolean'image(ok);
    oread(l, sv, ok);
    report "oread _ " & to_ostring(sv) & " ok " & boolean'image(ok);
    hread(l, sv, ok);
    report "hread zz ok " & boolean'image(ok);
    deallocate(l);
    report "ints " & integer'image(integer'low) & " " & integer'image(integer'high) & " " & integer'image(-0);
    report "reals " & real'image(0.1) & " " & real'image(1.0 / 3.0) & " " & real'image(1.0e300) & " " & real'image(-2.5e-7)
      & " " & real'image(100.0) & " " & real'image(123456789.0) & " " & real'image(1.0e-320);
    report "times " & time'image(-5 ns) & " " & time'image(time'high) & " " & time'image(1 hr) & " " & to_string(1500 ps, ns)
      & " " & to_string(2 us, ps);
    report "chars " & character'image('a') & " " & character'image(character'val(7)) & " " & character'image(character'val(127)) & " " & integer'image(character'pos('~'));
    report "bools " & boolean'image(true) & " " & bit'image('1') & " " & severity_level'image(warning)
      & " " & file_open_status'image(status_error) & " " & std_ulogic'image('-');
    write(l, v10);
    write(l, string'(" "));
    write(l, bv);
    write(l, string'(" "));
    write(l, true, right, 7);
    write(l, 'x', right, 3);
    write(l, string'("abc"), right, 6);
    write(l, -17, left, 5);
    write(l, '|');
    write(l, 2.0, right, 8, 2);
    write(l, 1.0e20, left, 0, 0);
    report "write [" & l.all & "]";
    deallocate(l);
    report "str " & to_string(v10) & " " & to_string(bv) & " " & to_string(u) & " " & to_string(s) & " " & to_string('c')
      & " " & to_string(true) & " " & to_string(-3) & " " & to_string(2.0);
    wait;
  end process;
end architecture;
