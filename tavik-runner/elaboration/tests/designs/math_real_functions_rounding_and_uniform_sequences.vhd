library ieee; use ieee.math_real.all;
entity tb is end;
architecture a of tb is
begin
  process
    type rv is array (natural range <>) of real;
    constant xs : rv := (0.0, 0.25, 0.5, 1.0, 2.0, 2.5, 3.5, -0.5, -1.5, -2.5, 1.0e10, 123.456, -7.999, 1.0e-300);
    variable s1, s2 : positive := 42;
    variable r : real;
  begin
    for i in xs'range loop
      report "x=" & real'image(xs(i)) & " round=" & real'image(round(xs(i))) & " trunc=" & real'image(trunc(xs(i)))
        & " ceil=" & real'image(ceil(xs(i))) & " floor=" & real'image(floor(xs(i))) & " abs=" & real'image(abs(xs(i)))
        & " sign=" & real'image(sign(xs(i)));
      if xs(i) > 0.0 then
        report "  sqrt=" & real'image(sqrt(xs(i))) & " log=" & real'image(log(xs(i))) & " log2=" & real'image(log2(xs(i)))
          & " log10=" & real'image(log10(xs(i))) & " cbrt=" & real'image(cbrt(xs(i)));
      end if;
      if abs(xs(i)) < 100.0 then
        report "  exp=" & real'image(exp(xs(i))) & " sin=" & real'image(sin(xs(i))) & " cos=" & real'image(cos(xs(i)))
          & " tan=" & real'image(tan(xs(i))) & " arctan=" & real'image(arctan(xs(i))) & " sinh=" & real'image(sinh(xs(i)))
          & " tanh=" & real'image(tanh(xs(i)));
        report "  mod=" & real'image(xs(i) mod 0.75) & " rem=" & real'image(realmax(xs(i), 1.0)) & " min=" & real'image(realmin(xs(i), 1.0))
          & " pow=" & real'image(2.0 ** xs(i)) & " int=" & integer'image(integer(xs(i)));
      end if;
    end loop;
    report "pi " & real'image(math_pi) & " e " & real'image(math_e) & " " & real'image(math_sqrt_2) & " " & real'image(arctan(1.0, -1.0));
    report "arcsin " & real'image(arcsin(0.5)) & " arccos " & real'image(arccos(0.5)) & " log b " & real'image(log(8.0, 2.0));
    for i in 1 to 12 loop
      uniform(s1, s2, r);
      report "u " & integer'image(s1) & " " & integer'image(s2) & " " & real'image(r);
    end loop;
    s1 := 1; s2 := 2147483562;
    for i in 1 to 4 loop
      uniform(s1, s2, r);
      report "u2 " & integer'image(s1) & " " & integer'image(s2) & " " & real'image(r);
    end loop;
    report "realmax " & real'image(real'high) & " " & real'image(real'low);
    r := 1.0 / 3.0; report to_string(r, 5) & " " & to_string(r * 1.0e6, "%10.3f");
    report "img " & real'image(0.1) & " " & real'image(1.0e100) & " " & real'image(-0.0) & " " & real'image(5.0e-324);
    wait;
  end process;
end;
