-- A FIR written once in a generic package over the sample type, instantiated for integers, reals and sfixed.
library ieee;
use ieee.fixed_pkg.all;

package generic_fir is
  generic (type sample_t; type coef_t; type acc_t;
           ZERO : acc_t;
           function mac(acc : acc_t; x : sample_t; c : coef_t) return acc_t;
           function image(a : acc_t) return string);
  type coef_array is array (natural range <>) of coef_t;
  type sample_array is array (natural range <>) of sample_t;
  procedure filter(x : sample_array; h : coef_array; report_all : boolean);
end package;

package body generic_fir is
  procedure filter(x : sample_array; h : coef_array; report_all : boolean) is
    variable acc : acc_t;
    variable line_text : string(1 to 1) := " ";
  begin
    for n in x'range loop
      acc := ZERO;
      for k in h'range loop
        if n - (k - h'low) >= x'low then
          acc := mac(acc, x(n - (k - h'low)), h(k));
        end if;
      end loop;
      if report_all or n = x'high then
        report "y(" & integer'image(n) & ")=" & image(acc);
      end if;
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.fixed_pkg.all;

package fir_ops is
  function mac_int(acc : integer; x : integer; c : integer) return integer;
  function mac_real(acc : real; x : real; c : real) return real;
  subtype q_t is sfixed(3 downto -12);
  subtype qacc_t is sfixed(9 downto -24);
  function mac_q(acc : qacc_t; x : q_t; c : q_t) return qacc_t;
  function image_q(a : qacc_t) return string;
  function image_real(a : real) return string;
  function image_int(a : integer) return string;
end package;

package body fir_ops is
  function mac_int(acc : integer; x : integer; c : integer) return integer is
  begin
    return acc + x * c;
  end function;
  function mac_real(acc : real; x : real; c : real) return real is
  begin
    return acc + x * c;
  end function;
  function mac_q(acc : qacc_t; x : q_t; c : q_t) return qacc_t is
  begin
    return resize(acc + x * c, acc);
  end function;
  function image_q(a : qacc_t) return string is
  begin
    return to_string(to_real(a), "%.6f");
  end function;
  function image_int(a : integer) return string is
  begin
    return integer'image(a);
  end function;
  function image_real(a : real) return string is
  begin
    return to_string(a, "%.6f");
  end function;
end package body;

library ieee;
use ieee.fixed_pkg.all;
use work.fir_ops.all;

package int_fir is new work.generic_fir
  generic map (sample_t => integer, coef_t => integer, acc_t => integer, ZERO => 0, mac => mac_int, image => image_int);

library ieee;
use ieee.fixed_pkg.all;
use work.fir_ops.all;

package real_fir is new work.generic_fir
  generic map (sample_t => real, coef_t => real, acc_t => real, ZERO => 0.0, mac => mac_real, image => image_real);

library ieee;
use ieee.fixed_pkg.all;
use work.fir_ops.all;

package q_fir is new work.generic_fir
  generic map (sample_t => q_t, coef_t => q_t, acc_t => qacc_t, ZERO => to_sfixed(0.0, 9, -24), mac => mac_q, image => image_q);

library ieee;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
use work.fir_ops.all;

entity tb is end entity;

architecture sim of tb is
begin
  process
    variable xi : work.int_fir.sample_array(0 to 7);
    variable hi : work.int_fir.coef_array(1 to 3) := (1, 2, 1);
    variable xr : work.real_fir.sample_array(0 to 7);
    variable hr : work.real_fir.coef_array(0 to 2) := (0.25, 0.5, 0.25);
    variable xq : work.q_fir.sample_array(0 to 7);
    variable hq : work.q_fir.coef_array(0 to 2);
  begin
    for i in xi'range loop
      xi(i) := integer(round(1000.0 * sin(real(i))));
      xr(i) := sin(real(i));
      xq(i) := to_sfixed(sin(real(i)), 3, -12);
    end loop;
    for k in hq'range loop hq(k) := to_sfixed(hr(k), hq(k)); end loop;
    work.int_fir.filter(xi, hi, true);
    work.real_fir.filter(xr, hr, true);
    work.q_fir.filter(xq, hq, false);
    wait;
  end process;
end architecture;
