library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package dsp_pkg is
  constant COEFF_BITS : positive := 16;
  constant FRAC_BITS  : natural := 14;
  type real_vector_t is array (natural range <>) of real;
  type coeff_array is array (natural range <>) of signed(COEFF_BITS - 1 downto 0);
  function to_fixed(x : real; bits : positive; frac : natural) return signed;
  function to_coeffs(r : real_vector_t) return coeff_array;
  -- Rounds half away from zero while dropping `frac` fraction bits, then resizes to `bits`.
  function round_shift(x : signed; frac : natural; bits : positive) return signed;
end package dsp_pkg;

package body dsp_pkg is
  function to_fixed(x : real; bits : positive; frac : natural) return signed is
  begin
    return to_signed(integer(round(x * 2.0 ** frac)), bits);
  end function;

  function to_coeffs(r : real_vector_t) return coeff_array is
    variable c : coeff_array(r'range);
  begin
    for i in r'range loop
      c(i) := to_fixed(r(i), COEFF_BITS, FRAC_BITS);
    end loop;
    return c;
  end function;

  function round_shift(x : signed; frac : natural; bits : positive) return signed is
    variable half : signed(x'length - 1 downto 0) := (others => '0');
    variable y : signed(x'length - 1 downto 0);
  begin
    if frac = 0 then
      return resize(x, bits);
    end if;
    half(frac - 1) := '1';
    if x < 0 then
      y := x + (half - 1);
    else
      y := x + half;
    end if;
    return resize(shift_right(y, frac), bits);
  end function;
end package body dsp_pkg;
