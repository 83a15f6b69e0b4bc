library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable l : line;
    variable v6 : std_logic_vector(5 downto 0) := "101101";
    variable vz : std_logic_vector(7 downto 0) := "ZZZZ01XU";
    variable w  : std_logic_vector(15 downto 0);
    variable u  : unsigned(11 downto 0);
    variable ok : boolean;
    variable i  : integer;
    variable r  : real;
  begin
    report "hex6 " & to_hstring(v6) & " oct6 " & to_ostring(v6) & " hexz " & to_hstring(vz) & " str " & to_string(vz);
    report "signed hex " & to_hstring(signed'("101")) & " " & to_hstring(to_signed(-5, 7)) & " u " & to_hstring(to_unsigned(5, 7));
    l := new string'("12_34 zz x");
    hread(l, w, ok);
    report "hread 12_34 ok " & boolean'image(ok) & " " & to_hstring(w);
    l := new string'("  1_0_1_0_1_0_1_0_1_0_1_0 rest");
    read(l, u, ok);
    report "read u " & boolean'image(ok) & " " & to_string(u) & " rest '" & l.all & "'";
    i := integer'value("  -42  ");
    report "value " & integer'image(i) & " " & integer'image(integer'value("16#FF#")) & " " & real'image(real'value("2.5e3"));
    report "real images " & real'image(0.1) & " " & real'image(1.0e20) & " " & real'image(-3.25) & " " & to_string(3.14159, 2);
    report "math " & real'image(round(2.5)) & " " & real'image(ceil(log2(1000.0))) & " " & integer'image(integer(sqrt(144.0)))
      & " " & integer'image(integer(2.5)) & " " & integer'image(integer(-2.5)) & " " & integer'image(integer(3.5));
    wait for 1234567 ps;
    report "time " & time'image(now) & " " & to_string(now, ns) & " " & to_string(now, us) & " " & time'image(1.5 ns);
    write(l, now, right, 16, ns);
    write(l, string'("|"));
    write(l, 3.75, left, 8, 3);
    write(l, string'("|"));
    hwrite(l, vz);
    write(l, string'("|"));
    owrite(l, v6);
    report "line '" & l.all & "'";
    std.env.finish;
  end process;
end architecture;
