library ieee;
use ieee.fixed_float_types.all;
package my_fixed is new ieee.fixed_generic_pkg
  generic map (fixed_round_style => fixed_truncate,
               fixed_overflow_style => fixed_wrap,
               fixed_guard_bits => 0,
               no_warning => true);

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use work.my_fixed.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type coeff_array is array (natural range <>) of sfixed(1 downto -14);
  constant coeffs : coeff_array(0 to 4) := (
    to_sfixed(0.1, 1, -14), to_sfixed(-0.25, 1, -14), to_sfixed(0.5, 1, -14),
    to_sfixed(-0.25, 1, -14), to_sfixed(0.1, 1, -14));
  type sample_rec is record
    re : sfixed(3 downto -12);
    im : sfixed(3 downto -12);
    tag : ufixed(3 downto -4);
  end record;
  type sample_arr is array (0 to 3) of sample_rec;
begin
  process
    variable x : sfixed(3 downto -12);
    variable y : sfixed(1 downto -6);
    variable u : ufixed(4 downto -3);
    variable acc : sfixed(7 downto -28);
    variable s : sample_arr;
    variable l : line;
  begin
    x := to_sfixed(2.71875, x);
    -- package defaults: truncate and wrap
    y := resize(x, y);
    report "default resize " & to_string(y) & " = " & real'image(to_real(y));
    y := resize(x, y'high, y'low, fixed_saturate, fixed_round);
    report "sat/round " & to_string(y) & " = " & real'image(to_real(y));
    y := resize(x, y'high, y'low, fixed_wrap, fixed_round);
    report "wrap/round " & to_string(y) & " = " & real'image(to_real(y));
    y := resize(x, y'high, y'low, fixed_saturate, fixed_truncate);
    report "sat/trunc " & to_string(y) & " = " & real'image(to_real(y));
    x := to_sfixed(-5.3, x);
    y := resize(x, y'high, y'low, fixed_saturate, fixed_round);
    report "neg sat " & to_string(y) & " = " & real'image(to_real(y));
    y := resize(x, y'high, y'low, fixed_wrap, fixed_truncate);
    report "neg wrap " & to_string(y) & " = " & real'image(to_real(y));
    report "hex " & to_hstring(x) & " oct " & to_ostring(x);
    u := to_ufixed(13.625, u);
    report "u " & to_string(u) & " hex " & to_hstring(u) & " oct " & to_ostring(u);
    u := to_ufixed(40.0, u'high, u'low, fixed_saturate, fixed_round);
    report "u sat " & to_string(u) & " " & real'image(to_real(u));
    acc := (others => '0');
    for i in coeffs'range loop
      acc := resize(acc + coeffs(i) * to_sfixed(real(i) - 1.5, 3, -12), acc);
    end loop;
    report "acc " & real'image(to_real(acc)) & " " & to_hstring(acc);
    for i in s'range loop
      s(i).re := to_sfixed(real(i) * 0.5, 3, -12);
      s(i).im := to_sfixed(-real(i) * 0.75, 3, -12);
      s(i).tag := to_ufixed(i, 3, -4);
    end loop;
    for i in s'range loop
      write(l, to_string(s(i).re) & " " & to_string(s(i).im) & " " & to_string(s(i).tag));
      writeline(output, l);
    end loop;
    report "abs " & to_string(abs s(3).im) & " neg " & to_string(-s(2).re);
    report "cmp " & boolean'image(s(1).re < s(2).re) & " " & boolean'image(s(3).im = to_sfixed(-2.25, 3, -12));
    report "from string " & to_string(ufixed'(from_string("0101.1100", 3, -4)));
    report "hex string " & real'image(to_real(sfixed'(from_hstring("2C", 3, -4))));
    std.env.finish;
  end process;
end architecture;
