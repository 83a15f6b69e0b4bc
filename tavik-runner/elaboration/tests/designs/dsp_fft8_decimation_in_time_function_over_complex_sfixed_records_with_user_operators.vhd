-- complex sfixed type with user operators, generic accumulate function and a radix-2 DIT FFT-8 in a function
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use ieee.math_real.all;

package cfix is
  constant H : integer := 4;
  constant L : integer := -11;
  subtype word is sfixed(H downto L);
  type cword is record
    re, im : word;
  end record;
  type cvec is array (natural range <>) of cword;
  function "+"(a, b : cword) return cword;
  function "-"(a, b : cword) return cword;
  function "*"(a, b : cword) return cword;
  function "*"(a : cword; k : real) return cword;
  function to_cword(re, im : real) return cword;
  function mag2(a : cword) return real;
  function twiddle(k, n : natural) return cword;
  function fft(x : cvec) return cvec;
  function bitrev(i, bits : natural) return natural;
  function sum(v : cvec) return cword;
end package;

package body cfix is
  function "+"(a, b : cword) return cword is
  begin
    return (re => resize(a.re + b.re, H, L), im => resize(a.im + b.im, H, L));
  end function;
  function "-"(a, b : cword) return cword is
  begin
    return (resize(a.re - b.re, H, L), resize(a.im - b.im, H, L));
  end function;
  function "*"(a, b : cword) return cword is
    variable r : cword;
  begin
    r.re := resize(a.re * b.re - a.im * b.im, r.re, fixed_saturate, fixed_round);
    r.im := resize(a.re * b.im + a.im * b.re, r.im, fixed_saturate, fixed_round);
    return r;
  end function;
  function "*"(a : cword; k : real) return cword is
  begin
    return (resize(a.re * k, H, L), resize(a.im * k, H, L));
  end function;
  function to_cword(re, im : real) return cword is
  begin
    return (to_sfixed(re, H, L), to_sfixed(im, H, L));
  end function;
  function mag2(a : cword) return real is
  begin
    return to_real(a.re) ** 2 + to_real(a.im) ** 2;
  end function;
  function twiddle(k, n : natural) return cword is
  begin
    return to_cword(cos(-MATH_2_PI * real(k) / real(n)), sin(-MATH_2_PI * real(k) / real(n)));
  end function;
  function bitrev(i, bits : natural) return natural is
    variable r : natural := 0;
    variable v : natural := i;
  begin
    for b in 1 to bits loop
      r := r * 2 + v mod 2;
      v := v / 2;
    end loop;
    return r;
  end function;
  function fft(x : cvec) return cvec is
    constant N : natural := x'length;
    constant BITS : natural := natural(log2(real(N)));
    variable a : cvec(0 to N - 1);
    variable t, u : cword;
    variable m, half : natural;
  begin
    for i in 0 to N - 1 loop
      a(bitrev(i, BITS)) := x(x'low + i);
    end loop;
    m := 2;
    while m <= N loop
      half := m / 2;
      for k in 0 to N / m - 1 loop
        for j in 0 to half - 1 loop
          t := twiddle(j, m) * a(k * m + j + half);
          u := a(k * m + j);
          a(k * m + j) := u + t;
          a(k * m + j + half) := u - t;
        end loop;
      end loop;
      m := m * 2;
    end loop;
    return a;
  end function;
  function sum(v : cvec) return cword is
    variable acc : cword := (re => (others => '0'), im => (others => '0'));
  begin
    for i in v'range loop
      acc := acc + v(i);
    end loop;
    return acc;
  end function;
end package body;

library ieee;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
use work.cfix.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable x : cvec(1 to 8);
    variable y : cvec(0 to 7);
    variable s : cword;
  begin
    for i in x'range loop
      x(i) := to_cword(cos(MATH_2_PI * 2.0 * real(i - 1) / 8.0) + 0.5, 0.25 * real((i - 1) mod 2));
    end loop;
    y := fft(x);
    for k in y'range loop
      report "X(" & integer'image(k) & ") = " & to_string(y(k).re) & " + j" & to_string(y(k).im)
        & "  |X|^2 = " & real'image(round(mag2(y(k)) * 1000.0) / 1000.0);
    end loop;
    s := sum(x);
    report "sum = " & real'image(to_real(s.re)) & " , " & real'image(to_real(s.im)) & " matches X(0): "
      & boolean'image(s = y(0));
    s := x(1) * 0.5 - x(2) * to_cword(0.0, 1.0);
    report "combo " & to_string(s.re) & " " & to_string(s.im);
    wait;
  end process;
end architecture;
