library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
entity tb is end entity;
architecture sim of tb is
  procedure show(name : string; x : sfixed) is
  begin
    report name & " " & to_string(x) & " [" & integer'image(x'left) & ":" & integer'image(x'right) & "] " & real'image(to_real(x));
  end procedure;
  procedure show(name : string; x : ufixed) is
  begin
    report name & " " & to_string(x) & " [" & integer'image(x'left) & ":" & integer'image(x'right) & "] " & real'image(to_real(x));
  end procedure;
begin
  process
    variable a : sfixed(4 downto -3);
    variable b : sfixed(2 downto -5);
    variable ua : ufixed(4 downto -3);
    variable ub : ufixed(2 downto -5);
  begin
    a := to_sfixed(-7.375, a);
    b := to_sfixed(3.59375, b);
    ua := to_ufixed(17.625, ua);
    ub := to_ufixed(6.21875, ub);
    show("a+b", a + b);
    show("a-b", a - b);
    show("a*b", a * b);
    show("a/b", a / b);
    show("ua+ub", ua + ub);
    show("ua-ub", ua - ub);
    show("ub-ua", ub - ua);
    show("ua*ub", ua * ub);
    show("ua/ub", ua / ub);
    show("-a", -a);
    show("abs", abs a);
    show("a rem b", a rem b);
    show("a mod b", a mod b);
    show("b mod a", b mod a);
    show("-b mod a", (-b) mod a);
    show("ua rem ub", ua rem ub);
    show("ua mod ub", ua mod ub);
    show("a+1", a + 1);
    show("a*0.5", a * 0.5);
    show("2.25+ua", 2.25 + ua);
    show("ua-3", ua - 3);
    show("a*-2", a * (-2));
    show("to_sfixed(ua)", to_sfixed(ua));
    show("resize", resize(a * b, 3, -2));
    show("divide", divide(a, b));
    show("divide trunc", divide(a, b, fixed_truncate, 3));
    show("reciprocal", reciprocal(b));
    show("ureciprocal", reciprocal(ub));
    show("scalb", scalb(a, 2));
    show("scalb-", scalb(a, -3));
    show("remainder", remainder(a, b));
    show("modulo", modulo(a, b));
    wait;
  end process;
end architecture;
