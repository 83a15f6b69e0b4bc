-- generic packages of user code over fixed point, interface packages, generic subprograms
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;

package fir_generic is
  generic (type sample_t;
           constant taps : positive;
           function mul_add(acc, a, b : sample_t) return sample_t;
           function zero return sample_t);
  type sample_vec is array (0 to taps - 1) of sample_t;
  function apply(coeffs, delay : sample_vec) return sample_t;
  procedure shift_in(variable delay : inout sample_vec; x : sample_t);
end package;

package body fir_generic is
  function apply(coeffs, delay : sample_vec) return sample_t is
    variable acc : sample_t := zero;
  begin
    for i in 0 to taps - 1 loop
      acc := mul_add(acc, coeffs(i), delay(i));
    end loop;
    return acc;
  end function;
  procedure shift_in(variable delay : inout sample_vec; x : sample_t) is
  begin
    delay(1 to taps - 1) := delay(0 to taps - 2);
    delay(0) := x;
  end procedure;
end package body;

library ieee;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
package q_funcs is
  subtype q8_8 is sfixed(7 downto -8);
  function q_mac(acc, a, b : q8_8) return q8_8;
  function q_zero return q8_8;
  function r_mac(acc, a, b : real) return real;
  function r_zero return real;
end package;

package body q_funcs is
  function q_mac(acc, a, b : q8_8) return q8_8 is
  begin
    return resize(acc + a * b, acc'high, acc'low, fixed_saturate, fixed_round);
  end function;
  function q_zero return q8_8 is
  begin
    return to_sfixed(0, 7, -8);
  end function;
  function r_mac(acc, a, b : real) return real is
  begin
    return acc + a * b;
  end function;
  function r_zero return real is
  begin
    return 0.0;
  end function;
end package body;

library ieee;
use ieee.fixed_pkg.all;
use work.q_funcs.all;
package q_fir is new work.fir_generic
  generic map (sample_t => q8_8, taps => 4, mul_add => q_mac, zero => q_zero);

-- an entity that takes a FIR package instance as an interface package
library ieee;
use ieee.std_logic_1164.all;
entity fir_stage is
  generic (package fp is new work.fir_generic generic map (<>);
           constant coeffs : fp.sample_vec;
           function show(x : fp.sample_t) return string);
  port (clk : in std_logic; x : in fp.sample_t; y : out fp.sample_t);
end entity;

architecture rtl of fir_stage is
  use fp.all;
begin
  process (clk)
    variable delay : sample_vec := (others => zero);
  begin
    if rising_edge(clk) then
      shift_in(delay, x);
      y <= apply(coeffs, delay);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use work.q_funcs.all;

entity tb is
end entity;

architecture sim of tb is
  package r_fir is new work.fir_generic
    generic map (sample_t => real, taps => 4, mul_add => r_mac, zero => r_zero);

  function fx_image(x : q8_8) return string is
  begin
    return to_string(x);
  end function;
  function r_image(x : real) return string is
  begin
    return real'image(x);
  end function;

  -- a generic function over any ordered type
  function max_of generic (type t; function "<"(a, b : t) return boolean is <>)
    parameter (a, b : t) return t is
  begin
    if a < b then
      return b;
    end if;
    return a;
  end function;
  function max_q is new max_of generic map (t => q8_8);
  function max_r is new max_of generic map (t => real);

  constant qc : work.q_fir.sample_vec := (to_sfixed(0.25, 7, -8), to_sfixed(0.5, 7, -8),
                                          to_sfixed(0.5, 7, -8), to_sfixed(-0.25, 7, -8));
  constant rc : r_fir.sample_vec := (0.25, 0.5, 0.5, -0.25);
  signal clk : std_logic := '0';
  signal qx, qy : q8_8 := to_sfixed(0, 7, -8);
  signal rx, ry : real := 0.0;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  q_stage : entity work.fir_stage
    generic map (fp => work.q_fir, coeffs => qc, show => fx_image)
    port map (clk => clk, x => qx, y => qy);
  r_stage : entity work.fir_stage
    generic map (fp => r_fir, coeffs => rc, show => r_image)
    port map (clk => clk, x => rx, y => ry);

  stim : process
    variable peak_q : q8_8 := to_sfixed(-128, 7, -8);
    variable peak_r : real := -1.0e9;
    variable v : real;
  begin
    for i in 0 to 9 loop
      v := real((i * 37) mod 11) - 5.0 + 0.125 * real(i);
      qx <= to_sfixed(v, 7, -8);
      rx <= v;
      wait until rising_edge(clk);
      wait for 1 ns;
      peak_q := max_q(peak_q, qy);
      peak_r := max_r(peak_r, ry);
      report "n=" & integer'image(i) & " q=" & fx_image(qy) & " (" & real'image(to_real(qy)) &
             ") r=" & r_image(ry);
      assert abs (to_real(qy) - ry) < 0.02 report "mismatch" severity error;
    end loop;
    report "peaks " & to_string(peak_q) & " " & real'image(peak_r);
    done <= true;
    wait;
  end process;
end architecture;
