-- bank of quantiser channels, each architecture instantiating its own fixed package from its generics
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;

entity channel is
  generic (ID : natural; FRAC : natural; ROUND : fixed_round_style_type; OVF : fixed_overflow_style_type);
  port (clk : in std_logic; x : in sfixed(3 downto -12); y : out real := 0.0);
end entity;

architecture rtl of channel is
  package q is new ieee.fixed_generic_pkg
    generic map (fixed_round_style => ROUND, fixed_overflow_style => OVF, fixed_guard_bits => 3, no_warning => true);
  signal r : q.sfixed(1 downto -FRAC);
begin
  process (clk)
    variable v : q.sfixed(3 downto -12);
  begin
    if rising_edge(clk) then
      v := q.sfixed(x);
      r <= q.resize(v, r'high, r'low);
    end if;
  end process;
  y <= q.to_real(r) when not q.Is_X(r) else 0.0;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  constant NCH : natural := 16;
  type real_arr is array (0 to NCH - 1) of real;
  signal ys : real_arr;
  signal clk : std_logic := '0';
  signal x : sfixed(3 downto -12) := (others => '0');
  function style_of(i : natural) return fixed_round_style_type is
  begin
    if i mod 2 = 0 then return fixed_round; else return fixed_truncate; end if;
  end function;
  function ovf_of(i : natural) return fixed_overflow_style_type is
  begin
    if (i / 2) mod 2 = 0 then return fixed_saturate; else return fixed_wrap; end if;
  end function;
begin
  g : for i in 0 to NCH - 1 generate
    ch : entity work.channel
      generic map (ID => i, FRAC => 1 + i / 4, ROUND => style_of(i), OVF => ovf_of(i))
      port map (clk, x, ys(i));
  end generate;
  process
    type rl is array (natural range <>) of real;
    constant inputs : rl := (0.3, -0.3, 1.8, -2.2, 2.6, -0.05, 0.7);
    variable errsum : real;
  begin
    for k in inputs'range loop
      x <= to_sfixed(inputs(k), x);
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
      errsum := 0.0;
      for i in 0 to NCH - 1 loop
        errsum := errsum + abs(ys(i) - inputs(k));
      end loop;
      report "x=" & real'image(inputs(k)) & " ch0=" & real'image(ys(0)) & " ch3=" & real'image(ys(3))
        & " ch9=" & real'image(ys(9)) & " ch14=" & real'image(ys(14)) & " ch15=" & real'image(ys(15))
        & " total error=" & real'image(round(errsum * 1.0e6) / 1.0e6);
    end loop;
    wait;
  end process;
end architecture;
