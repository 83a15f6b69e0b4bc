package complex_pkg is
  type complex is record
    re, im : integer;
  end record complex;
  type complex_vector is array (natural range <>) of complex;

  function "+"(a, b : complex) return complex;
  function "-"(a, b : complex) return complex;
  function "*"(a, b : complex) return complex;
  function "*"(k : integer; a : complex) return complex;
  function "-"(a : complex) return complex;
  function "abs"(a : complex) return natural;
  function "<"(a, b : complex) return boolean;
  function conj(a : complex) return complex;
  function image(a : complex) return string;
  function image(v : complex_vector) return string;
  function sum(v : complex_vector) return complex;
  constant ZERO : complex := (0, 0);
  constant J : complex := (re => 0, im => 1);
end package complex_pkg;

package body complex_pkg is
  function "+"(a, b : complex) return complex is
  begin
    return (a.re + b.re, a.im + b.im);
  end function;

  function "-"(a, b : complex) return complex is
  begin
    return (re => a.re - b.re, im => a.im - b.im);
  end function;

  function "*"(a, b : complex) return complex is
  begin
    return (a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
  end function;

  function "*"(k : integer; a : complex) return complex is
  begin
    return (k * a.re, k * a.im);
  end function;

  function "-"(a : complex) return complex is
  begin
    return (-a.re, -a.im);
  end function;

  function "abs"(a : complex) return natural is
  begin
    -- The squared magnitude.
    return a.re * a.re + a.im * a.im;
  end function;

  function "<"(a, b : complex) return boolean is
  begin
    return abs a < abs b;
  end function;

  function conj(a : complex) return complex is
  begin
    return (a.re, -a.im);
  end function;

  function image(a : complex) return string is
  begin
    if a.im < 0 then
      return integer'image(a.re) & "-" & integer'image(-a.im) & "j";
    end if;
    return integer'image(a.re) & "+" & integer'image(a.im) & "j";
  end function;

  function image(v : complex_vector) return string is
  begin
    if v'length = 0 then
      return "";
    elsif v'length = 1 then
      return image(v(v'left));
    end if;
    return image(v(v'left)) & ", " & image(v(v'left + 1 to v'right));
  end function;

  function sum(v : complex_vector) return complex is
    variable s : complex := ZERO;
  begin
    for i in v'range loop
      s := s + v(i);
    end loop;
    return s;
  end function;
end package body complex_pkg;

use work.complex_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal acc : complex := ZERO;
  signal samples : complex_vector(0 to 4) := ((1, 2), (3, -1), (-2, 2), (0, -3), (4, 4));

  procedure sort(v : inout complex_vector) is
    variable t : complex;
  begin
    for i in v'range loop
      for k in v'left to v'right - 1 - (i - v'left) loop
        if v(k + 1) < v(k) then
          t := v(k);
          v(k) := v(k + 1);
          v(k + 1) := t;
        end if;
      end loop;
    end loop;
  end procedure sort;
begin
  process
    variable a : complex := (3, 4);
    variable v : complex_vector(1 to 5);
  begin
    report "a = " & image(a) & ", |a|^2 = " & integer'image(abs a) & ", conj " & image(conj(a));
    report "a * j = " & image(a * J) & ", j * j = " & image(J * J) & ", 2a - a = " & image(2 * a - a)
      & ", -a = " & image(-a);
    report "a = (3, 4): " & boolean'image(a = (3, 4)) & ", a /= conj(a): " & boolean'image(a /= conj(a));
    for i in samples'range loop
      acc <= acc + samples(i) * conj(samples(i));
      wait for 1 ns;
    end loop;
    report "energy " & image(acc) & ", sum " & image(sum(samples));
    v := samples;
    sort(v);
    report "sorted by magnitude: " & image(v);
    report "slice " & image(v(2 to 3)) & ", reversed index " & image(v(5));
    samples(1 to 2) <= samples(3 to 4);
    samples(4).im <= 100;
    wait for 1 ns;
    report "samples " & image(samples);
    wait;
  end process;
end architecture sim;
