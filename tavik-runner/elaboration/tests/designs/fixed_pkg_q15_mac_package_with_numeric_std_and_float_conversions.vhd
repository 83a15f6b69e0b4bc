library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use ieee.math_real.all;
package dsp_types is
  subtype q15 is sfixed(0 downto -15);
  subtype q31 is sfixed(0 downto -31);
  subtype uq8 is ufixed(7 downto 0);
  function fx_to_string(x : sfixed) return string;
  function to_q15(r : real) return q15;
  function mac(acc : q31; a, b : q15) return q31;
end package;
package body dsp_types is
  function fx_to_string(x : sfixed) return string is
  begin
    return to_string(x);
  end function;
  function to_q15(r : real) return q15 is
  begin
    return to_sfixed(r, q15'high, q15'low);
  end function;
  function mac(acc : q31; a, b : q15) return q31 is
  begin
    return resize(acc + a * b, acc'high, acc'low, fixed_saturate, fixed_truncate);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use ieee.math_real.all;
use work.dsp_types.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable a, b : q15;
    variable acc : q31 := (others => '0');
    variable s : signed(15 downto 0);
    variable u : unsigned(7 downto 0);
    variable uq : uq8;
    variable f : float32;
  begin
    a := to_q15(0.5);
    b := to_q15(-0.25);
    for i in 1 to 5 loop
      acc := mac(acc, a, b);
    end loop;
    report "acc " & fx_to_string(acc) & " " & real'image(to_real(acc));
    report "max " & to_string(maximum(a, b)) & " min " & to_string(minimum(a, b)) & " " & boolean'image(a > b) & " " & std_ulogic'image(a ?> b) & std_ulogic'image(a ?= a);
    s := to_signed(a, 16);
    report "signed " & to_string(s) & " " & integer'image(to_integer(s));
    s := signed(to_slv(b));
    report "raw " & to_string(s) & " " & integer'image(to_integer(s)) & " " & to_hstring(s);
    b := to_sfixed(s, b);
    report "back " & to_string(b);
    u := to_unsigned(200, 8);
    uq := to_ufixed(u);
    report "uq " & to_string(uq) & " " & integer'image(to_integer(uq)) & " " & to_string(resize(uq, 8, -2)) & " " & to_string(to_unsigned(uq / 3, 8));
    f := to_float(to_real(acc), 8, 23);
    report "f " & to_string(f) & " " & real'image(to_real(f)) & " " & to_string(to_sfixed(f, acc)) & " " & integer'image(to_integer(f * 1000));
    report "std " & integer'image(to_integer(unsigned(to_slv(uq)))) & " " & to_string(std_logic_vector(s(7 downto 0)));
    report "abs " & to_string(abs b) & " neg " & to_string(-b) & " " & to_string(abs (to_sfixed(-1.0, q15'high, q15'low)));
    wait;
  end process;
end architecture;
