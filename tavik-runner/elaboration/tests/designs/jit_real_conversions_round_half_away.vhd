library ieee;
use ieee.math_real.all;
entity tb is end;
architecture sim of tb is
  type rv is array (natural range <>) of real;
  constant XS : rv := (0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 0.49999999999999994, 2.5000000000000004, -3.7, 1.0e9, -2147483648.4, 2147483647.4,
                        1.0e-300, 4.9e-324, 123456.789);
  function f(x : real) return integer is begin return integer(x); end function;
  function g(x, y : real) return real is begin return x * y + x / y - y ** 2; end function;
  function h(x : real; n : integer) return real is begin return x ** n; end function;
  type phys is range -1e9 to 1e9 units u; ku = 1000 u; mu = 1000 ku; end units;
  function ph(p : phys; r : real) return phys is begin return p * r; end function;
  function tm(t : time; r : real) return time is begin return t * r + t / r; end function;
begin
  process
    variable z : real := 0.0;
  begin
    for i in XS'range loop
      report real'image(XS(i)) & " -> " & integer'image(f(XS(i))) & " g=" & real'image(g(XS(i), 3.0))
        & " h=" & real'image(h(XS(i), 3)) & " h-=" & real'image(h(XS(i), -2)) & " abs=" & real'image(abs (XS(i)))
        & " lt=" & boolean'image(XS(i) < 0.5) & " ph=" & phys'image(ph(7 ku, XS(i) / 1.0e6)) & " tm=" & time'image(tm(3 ns, 1.0 + abs (XS(i)) / 1.0e9));
    end loop;
    report real'image(-0.0) & " " & real'image(0.0 * (-1.0)) & " " & real'image(realmax(-0.0, 0.0)) & " " & real'image(2.0 ** (-1074));
    report real'image(real'high) & " " & real'image(real'low) & " " & real'image(real'high / 2.0 * 1.5);
    report real'image(1.0 / 3.0) & " " & real'image(2.0 / 3.0) & " " & real'image(1.0e23) & " " & real'image(5.0e-324 * 0.5);
    report "mod " & real'image("mod"(7.5, -2.0)) & " sign " & real'image(sign(-3.0)) & " " & real'image(sqrt(2.0)) & " " & real'image(exp(1.0));
    report integer'image(f(2147483647.5));
    wait;
  end process;
end;
