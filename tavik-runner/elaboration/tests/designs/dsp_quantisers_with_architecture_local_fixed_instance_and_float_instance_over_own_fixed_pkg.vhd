library ieee;
use ieee.fixed_float_types.all;
package fx_wrap is new ieee.fixed_generic_pkg
  generic map (fixed_round_style => fixed_truncate, fixed_overflow_style => fixed_wrap,
               fixed_guard_bits => 0, no_warning => true);

library ieee;
use ieee.fixed_float_types.all;
package fl_wrap is new ieee.float_generic_pkg
  generic map (float_exponent_width => 8, float_fraction_width => 23,
               float_round_style => round_zero, float_denormalize => true,
               float_check_error => true, float_guard_bits => 3, no_warning => true,
               fixed_pkg => work.fx_wrap);

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;

entity quant is
  generic (ROUND : fixed_round_style_type := fixed_round;
           OVF : fixed_overflow_style_type := fixed_saturate);
  port (x : in ieee.fixed_pkg.sfixed(3 downto -8);
        y : out ieee.fixed_pkg.sfixed(1 downto -4));
end entity;

architecture rtl of quant is
  package q is new ieee.fixed_generic_pkg
    generic map (fixed_round_style => ROUND, fixed_overflow_style => OVF,
                 fixed_guard_bits => 3, no_warning => true);
  use q.all;
begin
  y <= ieee.fixed_pkg.sfixed(q.to_slv(resize(q.sfixed(x), 1, -4)));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use work.fx_wrap.all;
use work.fl_wrap.all;

entity tb is
end entity;

architecture sim of tb is
  signal x : ieee.fixed_pkg.sfixed(3 downto -8);
  signal y_rs, y_tw, y_rw : ieee.fixed_pkg.sfixed(1 downto -4);
  type real_arr is array (natural range <>) of real;
  constant xs : real_arr := (0.03125, 0.09375, -0.03125, -0.09375, 1.96875, 2.5, -2.03125, -7.9, 5.0);
begin
  u_rs : entity work.quant port map (x, y_rs);
  u_tw : entity work.quant generic map (fixed_truncate, fixed_wrap) port map (x, y_tw);
  u_rw : entity work.quant generic map (OVF => fixed_wrap) port map (x, y_rw);
  process
    variable f : float32;
    variable s : sfixed(7 downto -8);
    variable s2 : ieee.fixed_pkg.sfixed(7 downto -8);
  begin
    for i in xs'range loop
      x <= ieee.fixed_pkg.to_sfixed(xs(i), x);
      wait for 1 ns;
      report real'image(xs(i)) & ": round/sat " & ieee.fixed_pkg.to_string(y_rs) & " trunc/wrap "
        & ieee.fixed_pkg.to_string(y_tw) & " round/wrap " & ieee.fixed_pkg.to_string(y_rw);
    end loop;
    f := to_float(-1.0 / 3.0, f);
    s := to_sfixed(f, s);
    report "float zero-round " & to_string(f) & " to wrapped sfixed " & to_string(s);
    s := to_sfixed(to_float(300.0, f), s);
    report "float 300 to sfixed(7 downto -8) " & to_string(s);
    f := to_float(s, f);
    report "back " & to_string(f) & " " & real'image(to_real(f));
    s2 := ieee.fixed_pkg.sfixed(s);
    report "convert between instances " & ieee.fixed_pkg.to_string(s2) & " " & real'image(ieee.fixed_pkg.to_real(s2));
    s := resize(s * to_sfixed(3.5, 2, -1), s);
    report "wrapped product " & to_string(s);
    wait;
  end process;
end architecture;
