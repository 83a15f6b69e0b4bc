library ieee; use ieee.math_real.all;
entity tb is end;
architecture sim of tb is
begin
  process
    variable s1, s2 : positive;
    variable r : real;
  begin
    report "sqrt " & real'image(sqrt(-4.0));
    report "log " & real'image(log(0.0)) & " " & real'image(log(-1.0));
    report "log2 " & real'image(log2(0.0)) & " " & real'image(log10(-5.0));
    report "logb " & real'image(log(8.0, 1.0)) & " " & real'image(log(8.0, -2.0)) & " " & real'image(log(-8.0, 2.0));
    report "exp " & real'image(exp(700.0)) & " " & real'image(exp(-800.0));
    report "pow " & real'image((-8.0) ** (1.0/3.0)) & " " & real'image(0.0 ** (-1.0)) & " " & real'image(2.0 ** 0.5);
    report "pw2 " & real'image(2 ** 0.5) & " " & real'image(0.0 ** 0.0) & " " & real'image(0 ** 2.0);
    report "atan2 " & real'image(arctan(0.0, 0.0)) & " " & real'image(arctan(-1.0, 0.0)) & " " & real'image(arctan(0.0, -1.0));
    report "asin " & real'image(arcsin(2.0)) & " " & real'image(arccos(-1.5));
    report "acosh " & real'image(arccosh(0.5)) & " " & real'image(arctanh(1.0)) & " " & real'image(arcsinh(-2.0));
    report "mod " & real'image(5.5 mod 0.0) & " " & real'image((-5.5) mod 2.0) & " " & real'image(5.5 mod (-2.0));
    report "trig " & real'image(sin(math_pi)) & " " & real'image(cos(math_pi_over_2)) & " " & real'image(tan(math_pi_over_2));
    report "big " & real'image(floor(3.0e9)) & " " & real'image(ceil(-3.0e9)) & " " & real'image(round(-2.5e9)) & " " & real'image(trunc(9.99e15));
    report "sign " & real'image(sign(-0.0)) & " " & real'image(realmax(-0.0, 0.0)) & " " & real'image(realmin(1.0e308, -1.0e308));
    s1 := 1; s2 := 1;
    for i in 1 to 3 loop
      uniform(s1, s2, r);
      report "u " & integer'image(s1) & " " & integer'image(s2) & " " & real'image(r);
    end loop;
    s1 := 2147483562; s2 := 2147483398;
    for i in 1 to 3 loop
      uniform(s1, s2, r);
      report "umax " & integer'image(s1) & " " & integer'image(s2) & " " & real'image(r);
    end loop;
    s1 := 2147483563; s2 := 5;
    uniform(s1, s2, r);
    report "ubad " & integer'image(s1) & " " & integer'image(s2) & " " & real'image(r);
    wait;
  end process;
end;
