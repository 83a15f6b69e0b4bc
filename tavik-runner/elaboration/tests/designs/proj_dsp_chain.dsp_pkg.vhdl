-- Sample and coefficient types of the filter chain, and the bit growth of its stages.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package dsp_pkg is
  type sample_array_t is array (natural range <>) of signed;
  subtype coef_array_t is sample_array_t;

  function clog2(n : positive) return natural;
  -- Bits that hold every coefficient as a two's complement number.
  function coef_width(c : integer_vector) return positive;
  function to_coefs(c : integer_vector; w : positive) return coef_array_t;
  function abs_sum(c : integer_vector) return natural;
  function cic_width(in_w, r, n : positive) return positive;
end package dsp_pkg;

package body dsp_pkg is
  function clog2(n : positive) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop
      r := r + 1;
    end loop;
    return r;
  end function;

  function coef_width(c : integer_vector) return positive is
    variable w : positive := 2;
  begin
    for i in c'range loop
      while c(i) >= 2 ** (w - 1) or c(i) < -2 ** (w - 1) loop
        w := w + 1;
      end loop;
    end loop;
    return w;
  end function;

  function to_coefs(c : integer_vector; w : positive) return coef_array_t is
    variable r : coef_array_t(0 to c'length - 1)(w - 1 downto 0);
  begin
    for i in r'range loop
      r(i) := to_signed(c(c'low + i), w);
    end loop;
    return r;
  end function;

  function abs_sum(c : integer_vector) return natural is
    variable s : natural := 0;
  begin
    for i in c'range loop
      s := s + abs c(i);
    end loop;
    return s;
  end function;

  function cic_width(in_w, r, n : positive) return positive is
  begin
    return in_w + n * clog2(r);
  end function;
end package body dsp_pkg;
