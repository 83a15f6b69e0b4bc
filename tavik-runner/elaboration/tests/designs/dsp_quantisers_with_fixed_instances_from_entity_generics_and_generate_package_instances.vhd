package scale_pkg is
  generic (factor : real);
  function scaled(x : real) return real;
end package;
package body scale_pkg is
  function scaled(x : real) return real is
  begin
    return x * factor;
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
entity quantiser is
  generic (round : boolean; frac : natural);
  port (x : in real; done : out boolean);
end entity;
architecture a of quantiser is
  function style return fixed_round_style_type is
  begin
    if round then return fixed_round; end if;
    return fixed_truncate;
  end function;
  package fx is new ieee.fixed_generic_pkg
    generic map (fixed_round_style => style, fixed_overflow_style => fixed_saturate,
                 fixed_guard_bits => 3, no_warning => true);
  use fx.all;
begin
  process (x)
    variable v : sfixed(3 downto -frac);
  begin
    v := to_sfixed(x, v);
    report "round=" & boolean'image(round) & " frac=" & integer'image(frac) & " " & to_string(v) &
           " " & real'image(to_real(v));
    done <= true;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal x : real := 1.7;
  signal done : boolean_vector(0 to 3);
begin
  g : for i in 0 to 3 generate
    package gp is new work.scale_pkg generic map (factor => real(i + 1));
  begin
    q : entity work.quantiser generic map (round => i mod 2 = 0, frac => i + 1)
      port map (x => gp.scaled(x), done => done(i));
  end generate;
  process
  begin
    wait for 1 ns;
    x <= -0.3;
    wait;
  end process;
end architecture;
