library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  subtype q8_8 is sfixed(7 downto -8);
  subtype uq4_4 is ufixed(3 downto -4);
begin
  process
    variable a, b : q8_8;
    variable p : sfixed(15 downto -16);
    variable s : sfixed(8 downto -8);
    variable r : q8_8;
    variable u : uq4_4;
    variable f, g, h : float32;
    variable l : line;
  begin
    a := to_sfixed(3.25, a);
    b := to_sfixed(-1.5, b);
    s := a + b;
    p := a * b;
    r := resize(p, r);
    write(l, string'("a=") & to_string(to_real(a)) & " b=" & to_string(to_real(b)));
    writeline(output, l);
    write(l, string'("sum=") & to_string(to_real(s)) & " prod=" & to_string(to_real(p)) & " resized=" & to_string(to_real(r)));
    writeline(output, l);
    write(l, string'("sum bits ") & to_string(s));
    writeline(output, l);
    u := to_ufixed(2.6875, u);
    write(l, string'("u=") & to_string(u) & " hex " & to_hstring(u) & " int " & integer'image(to_integer(u)));
    writeline(output, l);
    r := resize(a / b, r);
    write(l, string'("quot=") & to_string(to_real(r)));
    writeline(output, l);
    assert a > b report "compare failed" severity error;
    f := to_float(1.5, f);
    g := to_float(-0.25, g);
    h := f * g + f;
    write(l, string'("float h=") & to_string(to_real(h)) & " bits " & to_string(h));
    writeline(output, l);
    h := f / g;
    write(l, string'("float div=") & to_string(to_real(h)) & " int " & integer'image(to_integer(h)));
    writeline(output, l);
    assert h < g report "float compare failed" severity error;
    wait;
  end process;
end architecture;
