-- A DFT reference model in ieee.math_complex checked against a fixed-point butterfly model of the DUT:
-- complex arithmetic, polar forms, conjugates and magnitudes; a record type of the bench's own with
-- overloaded "+", "*" and "=" (the predefined "/=" stays), and aliases of subprograms with signatures.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.math_complex.all;

entity tb is
end entity;

architecture bench of tb is
  constant n : positive := 8;
  type complex_vector is array (natural range <>) of complex;

  -- The DUT model: integers scaled by 2**10.
  type fix_t is record
    re, im : integer;
  end record;
  type fix_vector is array (natural range <>) of fix_t;
  constant one : integer := 1024;

  function "+"(a, b : fix_t) return fix_t is
  begin
    return (a.re + b.re, a.im + b.im);
  end function;

  function "*"(a, b : fix_t) return fix_t is
  begin
    return ((a.re * b.re - a.im * b.im) / one, (a.re * b.im + a.im * b.re) / one);
  end function;

  -- Equal within four LSBs in each part (the twiddle factors are rounded too).
  function "="(a, b : fix_t) return boolean is
  begin
    return abs (a.re - b.re) <= 4 and abs (a.im - b.im) <= 4;
  end function;

  function to_fix(z : complex) return fix_t is
  begin
    return (integer(round(z.re * real(one))), integer(round(z.im * real(one))));
  end function;

  function image(z : complex) return string is
  begin
    return "(" & to_string(z.re, 3) & "," & to_string(z.im, 3) & ")";
  end function;

  alias mag is "abs" [complex return real];
  alias angle is arg [complex return real];
  alias fix_add is "+" [fix_t, fix_t return fix_t];

  function dft(x : complex_vector) return complex_vector is
    variable y : complex_vector(x'range) := (others => math_czero);
  begin
    for k in x'range loop
      for t in x'range loop
        y(k) := y(k) + x(t) * exp(math_cbase_j * complex'(-2.0 * math_pi * real(k * t) / real(x'length), 0.0));
      end loop;
    end loop;
    return y;
  end function;

  function dut_dft(x : fix_vector) return fix_vector is
    variable y : fix_vector(x'range) := (others => (0, 0));
    variable w : fix_t;
    variable m : natural;
  begin
    for k in x'range loop
      for t in x'range loop
        -- A polar argument lies in (-pi, pi].
        m := (k * t) mod x'length;
        if 2 * m < x'length then
          w := to_fix(polar_to_complex(complex_polar'(1.0, -2.0 * math_pi * real(m) / real(x'length))));
        else
          w := to_fix(polar_to_complex(complex_polar'(1.0, 2.0 * math_pi * real(x'length - m) / real(x'length))));
        end if;
        y(k) := fix_add(y(k), x(t) * w);
      end loop;
    end loop;
    return y;
  end function;
begin
  process
    variable x : complex_vector(0 to n - 1);
    variable fx : fix_vector(0 to n - 1);
    variable y : complex_vector(0 to n - 1);
    variable fy : fix_vector(0 to n - 1);
    variable mismatches, close_but_unequal : natural := 0;
    variable energy_t, energy_f : real := 0.0;
    variable z : complex;
  begin
    for t in x'range loop
      x(t) := cmplx(cos(2.0 * math_pi * real(t) / real(n)) + 0.5 * real(t mod 2), 0.25 * real(t));
      fx(t) := to_fix(x(t));
      energy_t := energy_t + mag(x(t)) ** 2;
    end loop;
    y := dft(x);
    fy := dut_dft(fx);
    for k in y'range loop
      energy_f := energy_f + mag(y(k)) ** 2;
      if not (fy(k) = to_fix(y(k))) then
        mismatches := mismatches + 1;
        report "bin " & integer'image(k) & ": dut (" & integer'image(fy(k).re) & "," & integer'image(fy(k).im) &
          ") model " & image(y(k)) severity warning;
      end if;
      -- The predefined "/=" compares exactly, unlike the overloaded "=".
      if fy(k) /= to_fix(y(k)) and fy(k) = to_fix(y(k)) then
        close_but_unequal := close_but_unequal + 1;
      end if;
    end loop;
    report "bins off by more than four lsbs: " & integer'image(mismatches) & ", within four lsbs but not exact: " &
      integer'image(close_but_unequal);
    report "parseval holds: " & boolean'image(abs (energy_f / real(n) - energy_t) < 1.0e-6 * energy_t) & ", bin 1 " &
      image(y(1)) & " magnitude " & to_string(mag(y(1)), 4) & " angle " & to_string(angle(y(1)), 4);
    report "polar " & image(polar_to_complex(complex_to_polar(cmplx(-1.0, 1.0)) * complex_polar'(2.0, math_pi / 4.0))) &
      ", conj " & image(conj(cmplx(3.0, -4.0))) & ", sqrt " & image(sqrt(cmplx(-4.0, 0.0))) & ", abs " &
      to_string(abs (cmplx(3.0, -4.0)), 3) & ", divide " & image(cmplx(1.0, 1.0) / cmplx(0.0, 2.0));
    wait;
  end process;
end architecture;
