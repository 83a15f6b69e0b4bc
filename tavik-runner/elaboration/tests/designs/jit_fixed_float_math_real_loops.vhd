library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use ieee.math_real.all;
entity tb is end;
architecture sim of tb is
  subtype q8_8 is sfixed(7 downto -8);
  subtype q16_16 is sfixed(15 downto -16);
  function fir(x : q8_8; s0, s1, s2 : q8_8) return q16_16 is
    constant c0 : q8_8 := to_sfixed(0.25, 7, -8);
    constant c1 : q8_8 := to_sfixed(0.5, 7, -8);
    constant c2 : q8_8 := to_sfixed(-0.125, 7, -8);
  begin
    return resize(c0 * x + c1 * s0 + c2 * s1 + c0 * s2, 15, -16);
  end function;
begin
  process
    variable x, s0, s1, s2 : q8_8 := (others => '0');
    variable y : q16_16;
    variable f, g : float32;
    variable r, acc : real := 0.0;
    variable seed1, seed2 : positive := 42;
    variable u : real;
    variable uf : ufixed(3 downto -4);
  begin
    for i in 0 to 40 loop
      x := to_sfixed(sin(real(i) * MATH_PI / 8.0) * 10.0, 7, -8);
      y := fir(x, s0, s1, s2);
      s2 := s1; s1 := s0; s0 := x;
      if i mod 5 = 0 then
        report "i=" & integer'image(i) & " x=" & to_string(x) & " y=" & real'image(to_real(y));
      end if;
    end loop;
    f := to_float(1.0);
    g := to_float(0.0);
    for i in 1 to 30 loop
      g := g + f / to_float(real(i));
      f := f * to_float(0.9);
    end loop;
    report "g=" & to_string(g) & " real=" & real'image(to_real(g));
    for i in 1 to 1000 loop
      uniform(seed1, seed2, u);
      acc := acc + sqrt(u) * log(1.0 + u) + exp(-u) * cos(u * MATH_2_PI);
    end loop;
    report "acc=" & real'image(acc) & " seeds=" & integer'image(seed1) & "," & integer'image(seed2);
    uf := to_ufixed(3.3, 3, -4);
    for i in 0 to 5 loop
      uf := resize(uf * to_ufixed(1.25, 3, -4), uf'high, uf'low, fixed_wrap, fixed_truncate);
      report "uf=" & to_string(uf) & " " & real'image(to_real(uf));
    end loop;
    report "floor/ceil/round " & real'image(floor(-2.5)) & " " & real'image(ceil(-2.5)) & " " & real'image(round(-2.5)) & " " & real'image(trunc(2.7));
    report "atan2 " & real'image(arctan(1.0, -1.0)) & " pow " & real'image(2.0 ** 0.5) & " " & real'image(realmax(1.0, 3.0));
    wait;
  end process;
end;
