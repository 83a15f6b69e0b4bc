-- A fixed-point reference model check: products of sfixed and ufixed operands resized into narrower
-- formats with each rounding style (round/truncate) and overflow style (saturate/wrap), and conversions
-- to and from real and integer, printed with to_string so a mismatch names both formats.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    variable a : sfixed(3 downto -4);
    variable b : sfixed(1 downto -6);
    variable p : sfixed(5 downto -10);
    variable r : sfixed(2 downto -3);
    variable u : ufixed(3 downto -3);
    variable uq : ufixed(1 downto -1);
    type real_list is array (natural range <>) of real;
    constant inputs : real_list := (2.3125, -1.5625, 7.9375, -8.0, 0.0625);
  begin
    b := to_sfixed(1.328125, b);
    for i in inputs'range loop
      a := to_sfixed(inputs(i), a);
      p := a * b;
      report to_string(a) & " * " & to_string(b) & " = " & to_string(p) & " (" & real'image(to_real(p)) & ")";
      r := resize(p, r, fixed_saturate, fixed_round);
      report "  round+saturate " & to_string(r) & " = " & real'image(to_real(r));
      r := resize(p, r, fixed_wrap, fixed_truncate);
      report "  truncate+wrap  " & to_string(r) & " = " & real'image(to_real(r));
    end loop;
    u := to_ufixed(5.625, u);
    uq := resize(u, uq);
    report "ufixed " & to_string(u) & " -> " & to_string(uq) & " saturated to " & real'image(to_real(uq));
    uq := resize(u, uq, fixed_wrap, fixed_truncate);
    report "wrapped " & to_string(uq);
    u := to_ufixed(0.3125, u);
    report "0.3125 in 3 fraction bits " & to_string(u) & " = " & real'image(to_real(u));
    report "integer of -2.5 " & integer'image(to_integer(to_sfixed(-2.5, a))) & ", of 2.5 " &
      integer'image(to_integer(to_sfixed(2.5, a))) & ", of 3.5 " & integer'image(to_integer(to_sfixed(3.5, a)));
    report "hex " & to_hstring(to_sfixed(-1.25, a)) & " oct " & to_ostring(to_ufixed(5.625, u));
    wait;
  end process;
end architecture;
