library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
package flt_ops is
  generic (ew : natural; fw : natural);
  package fp is new ieee.float_generic_pkg
    generic map (float_exponent_width => ew, float_fraction_width => fw,
                 float_round_style => round_nearest, float_denormalize => true,
                 float_check_error => true, float_guard_bits => 3, no_warning => true,
                 fixed_pkg => ieee.fixed_pkg);
  subtype word is fp.float(ew downto -fw);
  function from_real(r : real) return word;
  function mac(acc, a, b : word) return word;
  function image(w : word) return string;
end package;
package body flt_ops is
  use fp.all;
  function from_real(r : real) return word is
  begin
    return to_float(r, ew, fw);
  end function;
  function mac(acc, a, b : word) return word is
  begin
    return acc + a * b;
  end function;
  function image(w : word) return string is
  begin
    return to_string(w) & " " & real'image(to_real(w));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
entity acc_unit is
  generic (type t; function "+"(a, b : t) return t is <>; function to_real(x : t) return real is <>);
  port (clk : in std_logic; x : in t; total : out t);
end entity;
architecture rtl of acc_unit is
begin
  acc_proc : process (clk)
    variable acc : x'subtype;
    variable first : boolean := true;
  begin
    if rising_edge(clk) then
      if first then
        acc := x;
        first := false;
      else
        acc := acc + x;
      end if;
      total <= acc;
      report "acc " & real'image(to_real(acc)) & " of " & acc'path_name;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
entity tb is
end entity;
architecture sim of tb is
  package f16 is new work.flt_ops generic map (ew => 5, fw => 10);
  package f32 is new work.flt_ops generic map (ew => 8, fw => 23);
  function sum_fixed(a, b : sfixed) return sfixed is
  begin
    return resize(a + b, a'high, a'low);
  end function;
  function poly(x : real) return real is
    package local is new work.flt_ops generic map (ew => 6, fw => 9);
    variable acc : local.word := local.from_real(0.0);
  begin
    acc := local.mac(acc, local.from_real(x), local.from_real(x));
    acc := local.mac(acc, local.from_real(0.5), local.from_real(x));
    return local.fp.to_real(acc);
  end function;
  signal clk : std_logic := '0';
  signal xs : sfixed(3 downto -4) := to_sfixed(0.75, 3, -4);
  signal ts : sfixed(3 downto -4) := to_sfixed(0, 3, -4);
  signal xu : sfixed(5 downto -2) := to_sfixed(1.25, 5, -2);
  signal tu : sfixed(5 downto -2) := to_sfixed(0, 5, -2);
begin
  clk <= not clk after 5 ns;
  a1 : entity work.acc_unit generic map (t => sfixed, "+" => sum_fixed) port map (clk, xs, ts);
  a2 : entity work.acc_unit generic map (t => sfixed, "+" => sum_fixed) port map (clk, xu, tu);
  process
    variable a, b : f16.word;
    variable c : f32.word;
  begin
    a := f16.from_real(1.0);
    for i in 1 to 10 loop
      a := f16.mac(a, f16.from_real(0.1), f16.from_real(real(i)));
    end loop;
    c := f32.from_real(1.0);
    for i in 1 to 10 loop
      c := f32.mac(c, f32.from_real(0.1), f32.from_real(real(i)));
    end loop;
    report "f16 " & f16.image(a);
    report "f32 " & f32.image(c);
    report "poly " & real'image(poly(1.5)) & " " & real'image(poly(-0.3));
    wait for 52 ns;
    report "ts " & to_string(ts) & " " & real'image(to_real(ts)) & " tu " & to_string(tu) & " " & ts'path_name;
    std.env.finish;
  end process;
end architecture;
