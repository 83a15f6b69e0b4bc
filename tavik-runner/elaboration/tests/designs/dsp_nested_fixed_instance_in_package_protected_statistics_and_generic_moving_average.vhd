-- nested fixed instance inside a package, statistics in a protected type, generic moving average over a subtype actual
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;

package dsp_types is
  package fx is new ieee.fixed_generic_pkg
    generic map (fixed_round_style => fixed_round, fixed_overflow_style => fixed_saturate,
                 fixed_guard_bits => 3, no_warning => true);
  use fx.all;
  subtype sample_t is sfixed(1 downto -10);
  subtype wide_t is sfixed(7 downto -10);
  type stats_t is protected
    procedure add(x : sample_t);
    impure function mean return real;
    impure function peak return sample_t;
    impure function total return wide_t;
  end protected;
end package;

package body dsp_types is
  type stats_t is protected body
    variable acc : wide_t := (others => '0');
    variable mx : sample_t := (others => '0');
    variable n : natural := 0;
    procedure add(x : sample_t) is
    begin
      acc := resize(acc + x, acc);
      if abs(x) > abs(mx) then
        mx := x;
      end if;
      n := n + 1;
    end procedure;
    impure function mean return real is
    begin
      if n = 0 then
        return 0.0;
      end if;
      return to_real(acc) / real(n);
    end function;
    impure function peak return sample_t is
    begin
      return mx;
    end function;
    impure function total return wide_t is
    begin
      return acc;
    end function;
  end protected body;
end package body;

package moving_avg_g is
  generic (type T; LEN : positive;
           function add(a, b : T) return T;
           function sub(a, b : T) return T;
           function shr(a : T; n : natural) return T;
           ZERO : T);
  type window_t is array (0 to LEN - 1) of T;
  procedure step(variable w : inout window_t; variable sum : inout T; variable idx : inout natural;
                 x : T; variable avg : out T);
end package;

package body moving_avg_g is
  procedure step(variable w : inout window_t; variable sum : inout T; variable idx : inout natural;
                 x : T; variable avg : out T) is
    variable bits : natural := 0;
    variable l : natural := LEN;
  begin
    sum := sub(add(sum, x), w(idx));
    w(idx) := x;
    idx := (idx + 1) mod LEN;
    while l > 1 loop
      l := l / 2;
      bits := bits + 1;
    end loop;
    avg := shr(sum, bits);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;
use work.dsp_types.all;
use work.dsp_types.fx.all;

package avg_inst_support is
  function add(a, b : wide_t) return wide_t;
  function sub(a, b : wide_t) return wide_t;
  function shr(a : wide_t; n : natural) return wide_t;
end package;

package body avg_inst_support is
  function add(a, b : wide_t) return wide_t is
  begin
    return resize(a + b, a);
  end function;
  function sub(a, b : wide_t) return wide_t is
  begin
    return resize(a - b, a);
  end function;
  function shr(a : wide_t; n : natural) return wide_t is
  begin
    return a sra n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;
use work.dsp_types.all;
use work.dsp_types.fx.all;
use work.avg_inst_support.all;

entity tb is
end entity;

architecture sim of tb is
  package avg8 is new work.moving_avg_g
    generic map (T => wide_t, LEN => 8, add => add, sub => sub, shr => shr, ZERO => (others => '0'));
  shared variable stats : stats_t;
begin
  process
    variable w : avg8.window_t := (others => (others => '0'));
    variable sum : wide_t := (others => '0');
    variable idx : natural := 0;
    variable avg : wide_t;
    variable x : sample_t;
    variable s1, s2 : positive := 42;
    variable r : real;
  begin
    for n in 0 to 39 loop
      uniform(s1, s2, r);
      x := to_sfixed(0.6 * sin(real(n) * 0.3) + 0.4 * (r - 0.5) + 1.7 * real(n / 36), x);
      stats.add(x);
      avg8.step(w, sum, idx, resize(x, sum), avg);
      if n mod 5 = 4 then
        report "n=" & integer'image(n) & " x=" & to_string(x) & " avg=" & real'image(to_real(avg));
      end if;
    end loop;
    report "mean " & real'image(stats.mean) & " peak " & to_string(stats.peak) & " total " & to_hstring(stats.total);
    wait;
  end process;
end architecture;
