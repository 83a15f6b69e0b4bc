library ieee; use ieee.std_logic_1164.all; use ieee.float_pkg.all; use ieee.fixed_float_types.all; use ieee.fixed_pkg.all;
entity tb is end;
architecture a of tb is
  subtype f16 is float(5 downto -10);
begin
  process
    variable x : float32 := to_float(-0.15625);
    variable y : float32 := to_float(1.0e10);
    variable h : f16;
    variable s : sfixed(7 downto -8);
  begin
    report "x=" & to_string(x) & " hex=" & to_hstring(x) & " oct=" & to_ostring(x);
    report "y=" & real'image(to_real(y)) & " x*y=" & real'image(to_real(x * y));
    report "x rem 0.1 =" & real'image(to_real(x rem to_float(0.1))) & " x mod=" & real'image(to_real(x mod to_float(0.1)));
    h := resize(x, h'high, -h'low);
    report "h=" & to_string(h) & " real=" & real'image(to_real(h));
    report "big to half=" & to_string(resize(y, 5, 10)) & " class " & valid_fpstate'image(classfp(resize(y, 5, 10)));
    s := to_sfixed(x, s'high, s'low);
    report "sfixed of x=" & to_string(s) & " back=" & real'image(to_real(to_float(s, 8, 23)));
    report "neg zero=" & to_string(neg_zerofp(8, 23)) & " eq zero " & boolean'image(neg_zerofp(8, 23) = zerofp(8, 23));
    report "nan /= nan " & boolean'image(qnanfp(8, 23) /= qnanfp(8, 23)) & " isnan " & boolean'image(isnan(qnanfp(8, 23)));
    report "scalb=" & real'image(to_real(scalb(x, 3))) & " logb=" & integer'image(logb(y)) & " nextafter=" & to_hstring(nextafter(to_float(1.0), to_float(2.0)));
    report "to_float(int)=" & to_string(to_float(-7, 8, 23)) & " to_integer(2.5)=" & integer'image(to_integer(to_float(2.5))) & " to_integer(3.5)=" & integer'image(to_integer(to_float(3.5)));
    report "from_string=" & real'image(to_real(float32'(from_string("0:10000000:10000000000000000000000"))));
    wait;
  end process;
end;
