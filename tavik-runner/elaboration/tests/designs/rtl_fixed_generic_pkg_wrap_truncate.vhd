-- A project-local instance of ieee.fixed_generic_pkg configured for
-- truncation and wrap-around (as a DSP datapath would be), used next to
-- the default fixed_pkg (round and saturate) on the same values.
library ieee;
use ieee.fixed_float_types.all;

package dsp_fixed is new ieee.fixed_generic_pkg
  generic map (
    fixed_round_style => fixed_truncate,
    fixed_overflow_style => fixed_wrap,
    fixed_guard_bits => 0,
    no_warning => true);

use work.dsp_fixed.all;

package dsp_stage is
  subtype sample is sfixed(2 downto -3);
  function narrow (x : real) return sample;
  function show (x : sample) return string;
end package;

package body dsp_stage is
  function narrow (x : real) return sample is
    constant wide : sfixed(5 downto -6) := to_sfixed(x, 5, -6);
  begin
    return resize(wide, sample'high, sample'low);
  end function;

  function show (x : sample) return string is
  begin
    return to_string(x) & " = " & real'image(to_real(x));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    type real_list is array (natural range <>) of real;
    constant VALUES : real_list := (1.30, -1.30, 3.99, 4.6, -4.6, 0.0625, -0.03);
    variable s : sfixed(2 downto -3);
    variable wide : sfixed(5 downto -6);
  begin
    for i in VALUES'range loop
      wide := to_sfixed(VALUES(i), wide);
      s := resize(wide, s'high, s'low);
      report real'image(VALUES(i)) & ": wide " & to_string(wide)
        & " trunc/wrap " & work.dsp_stage.show(work.dsp_stage.narrow(VALUES(i)))
        & " round/sat " & to_string(s) & " = " & real'image(to_real(s));
    end loop;
    wait;
  end process;
end architecture;
