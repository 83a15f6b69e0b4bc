library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable a, b : sfixed(63 downto -64);
    variable p : sfixed(127 downto -128);
    variable q : sfixed(a'high - b'low downto a'low - b'high - 1);
    variable u : ufixed(199 downto -55);
    variable n : unsigned(255 downto 0);
    variable big : signed(127 downto 0);
  begin
    a := to_sfixed(MATH_PI * 1.0e15, a);
    b := to_sfixed(-MATH_E / 1.0e9, b);
    p := a * b;
    q := a / b;
    report "a " & to_hstring(a);
    report "b " & to_hstring(b);
    report "p " & to_hstring(p) & " " & real'image(to_real(p));
    report "q " & to_hstring(q) & " " & real'image(to_real(q));
    report "a+b " & real'image(to_real(a + b)) & " r " & real'image(to_real(resize(p, 20, -20, fixed_saturate, fixed_round)));
    u := to_ufixed(1.0e50, u);
    report "u " & to_hstring(u) & " " & real'image(to_real(u));
    n := (others => '1');
    n := resize(n / to_unsigned(7, 8) * 3, 256);
    report "n " & to_hstring(n);
    big := resize(signed(n(127 downto 0)) rem to_signed(-1234567, 40), 128);
    report "big " & to_hstring(big) & " " & integer'image(to_integer(big(31 downto 0)));
    for i in 1 to 200 loop
      p := resize(p * to_sfixed(1.0001, 1, -20), p);
    end loop;
    report "loop " & real'image(to_real(p));
    wait;
  end process;
end architecture;
