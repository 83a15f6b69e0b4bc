library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;

package fp_trunc is new ieee.float_generic_pkg
  generic map (float_exponent_width => 6, float_fraction_width => 9,
               float_round_style => round_zero, float_denormalize => false,
               float_check_error => false, float_guard_bits => 0,
               no_warning => true,
               fixed_pkg => ieee.fixed_pkg);

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;

entity tb is
  generic (ROUND_STYLE : round_type := round_nearest);
end entity;

architecture sim of tb is
  package fp_local is new ieee.float_generic_pkg
    generic map (float_exponent_width => 5, float_fraction_width => 10,
                 float_round_style => ROUND_STYLE, float_denormalize => true,
                 float_check_error => true, float_guard_bits => 3,
                 no_warning => false,
                 fixed_pkg => ieee.fixed_pkg);
  package fx_local is new ieee.fixed_generic_pkg
    generic map (fixed_round_style => fixed_round, fixed_overflow_style => fixed_saturate,
                 fixed_guard_bits => 2, no_warning => false);
begin
  p_trunc : process
    use work.fp_trunc.all;
    variable x, y, z : float(6 downto -9);
    variable acc : float(6 downto -9);
  begin
    x := to_float(1.0 / 3.0);
    y := to_float(3.0);
    z := x * y;
    report "trunc x " & to_string(x) & " z " & to_string(z) & " = " & real'image(to_real(z));
    acc := to_float(0.0);
    for i in 1 to 10 loop
      acc := acc + to_float(0.1);
    end loop;
    report "trunc sum " & to_string(acc) & " = " & real'image(to_real(acc));
    x := to_float(1.0e-10);
    report "no denorm tiny " & to_string(x) & " class " & valid_fpstate'image(classfp(x));
    x := to_float(1.0e30);
    report "big " & to_string(x) & " class " & valid_fpstate'image(classfp(x));
    x := to_float(0.0) / to_float(0.0);
    report "nan no check " & to_string(x) & " class " & valid_fpstate'image(classfp(x));
    report "widths " & integer'image(x'high) & " downto " & integer'image(x'low);
    wait;
  end process;

  p_local : process
    use fp_local.all;
    variable x, y : float(5 downto -10);
    variable f32 : float32;
  begin
    wait for 1 ns;
    x := to_float(1.0 / 3.0);
    y := x * to_float(3.0);
    report "local x " & to_string(x) & " y " & to_string(y) & " = " & real'image(to_real(y));
    x := to_float(6.0e-8);
    report "denorm " & to_string(x) & " = " & real'image(to_real(x));
    f32 := to_float32(to_float(65504.0));
    report "to float32 " & to_string(f32);
    x := to_float(0.0) / to_float(0.0);
    report "nan checked " & to_string(x);
    wait;
  end process;

  p_fixed : process
    use fx_local.all;
    variable a : sfixed(3 downto -3);
    variable b : sfixed(1 downto -6);
  begin
    wait for 2 ns;
    b := to_sfixed(1.984375, b);
    a := resize(b, a);
    report "fx sat/round " & to_string(a) & " " & real'image(to_real(a));
    a := resize(b * b * b, a);
    report "fx cube " & to_string(a);
    a := resize(to_sfixed(9.9, 4, -4), a);
    report "fx saturated " & to_string(a);
    a := to_sfixed(-0.0625 - 0.0625 / 2.0, a);
    report "fx to_sfixed round " & to_string(a);
    wait;
  end process;
end architecture;
