library ieee;
use ieee.fixed_float_types.all;
package fx_wrap is new ieee.fixed_generic_pkg
  generic map (fixed_round_style => fixed_truncate, fixed_overflow_style => fixed_wrap,
               fixed_guard_bits => 3, no_warning => true);

-- a generic package over any fixed-point package instance
library ieee;
use ieee.std_logic_1164.all;
package iir_pkg is
  generic (package fx is new ieee.fixed_generic_pkg generic map (<>);
           constant int_bits : natural;
           constant frac_bits : natural);
  use fx.all;
  subtype word is sfixed(int_bits - 1 downto -frac_bits);
  type state_t is record
    y1, y2 : word;
  end record;
  constant reset_state : state_t := (others => (others => '0'));
  procedure step(variable s : inout state_t; x : word; a1, a2 : word; variable y : out word);
  function image(w : word) return string;
  function from_real(r : real) return word;
end package;

package body iir_pkg is
  use fx.all;
  procedure step(variable s : inout state_t; x : word; a1, a2 : word; variable y : out word) is
    variable r : word;
  begin
    -- resize takes the package's own defaults
    r := resize(x + a1 * s.y1 - a2 * s.y2, r);
    s.y2 := s.y1;
    s.y1 := r;
    y := r;
  end procedure;
  function image(w : word) return string is
  begin
    return to_string(w) & "/" & to_hstring(w);
  end function;
  function from_real(r : real) return word is
  begin
    return to_sfixed(r, int_bits - 1, -frac_bits);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
entity resonator is
  generic (package p is new work.iir_pkg generic map (<>));
  port (clk : in std_logic; x : in p.word; y : out p.word);
end entity;

architecture rtl of resonator is
  constant a1 : p.word := p.from_real(1.8);
  constant a2 : p.word := p.from_real(0.9025);
begin
  process (clk)
    variable s : p.state_t := p.reset_state;
    variable r : p.word;
  begin
    if rising_edge(clk) then
      p.step(s, x, a1, a2, r);
      y <= r;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
entity tb is
end entity;

architecture sim of tb is
  package iir_default is new work.iir_pkg generic map (fx => ieee.fixed_pkg, int_bits => 3, frac_bits => 8);
  package iir_wrap is new work.iir_pkg generic map (fx => work.fx_wrap, int_bits => 3, frac_bits => 8);
  signal clk : std_logic := '0';
  signal xw, yw : iir_default.word := (others => '0');
  signal xv, yv : iir_wrap.word := (others => '0');
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  u_default : entity work.resonator generic map (p => iir_default) port map (clk, xw, yw);
  u_sat : entity work.resonator generic map (p => iir_wrap) port map (clk, xv, yv);
  process
    package local_fx is new ieee.fixed_generic_pkg
      generic map (fixed_round_style => fixed_truncate, fixed_overflow_style => fixed_wrap,
                   fixed_guard_bits => 0, no_warning => true);
    variable t : local_fx.sfixed(3 downto -2);
  begin
    xw <= ieee.fixed_pkg.to_sfixed(2.0, 2, -8);
    xv <= work.fx_wrap.to_sfixed(2.0, 2, -8);
    wait until rising_edge(clk);
    xw <= (others => '0');
    xv <= (others => '0');
    for i in 1 to 12 loop
      wait until falling_edge(clk);
      report integer'image(i) & " default " & iir_default.image(yw) & " wrap " & iir_wrap.image(yv);
    end loop;
    t := local_fx.to_sfixed(2.9, t);
    report "local " & local_fx.to_string(t) & " " & local_fx.to_string(local_fx.resize(local_fx."*"(t, t), t));
    done <= true;
    wait;
  end process;
end architecture;
