-- Subprogram generics with box defaults: "<" and TO_STRING found where the package is instantiated, for
-- integer, an unsigned subtype, real and bit.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package minmax_gen is
  generic (type t;
           function "<" (a, b : t) return boolean is <>;
           function to_string (v : t) return string is <>);
  type vec_t is array (natural range <>) of t;
  function smallest (v : vec_t) return t;
  function describe (v : vec_t) return string;
end package;
package body minmax_gen is
  function smallest (v : vec_t) return t is
    variable m : t := v(v'low);
  begin
    for i in v'range loop
      if v(i) < m then
        m := v(i);
      end if;
    end loop;
    return m;
  end function;
  function describe (v : vec_t) return string is
  begin
    return "min " & to_string(smallest(v)) & " of " & integer'image(v'length);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  package int_mm is new work.minmax_gen generic map (t => integer);
  package uns_mm is new work.minmax_gen generic map (t => unsigned(7 downto 0));
  package real_mm is new work.minmax_gen generic map (t => real);
  package bit_mm is new work.minmax_gen generic map (t => bit);
begin
  process begin
    report int_mm.describe((7, -3, 12, -3, 0));
    report uns_mm.describe((x"80", x"7f", x"ff"));
    report real_mm.describe((2.0, 0.5, 1.0e-3));
    report bit_mm.describe(('1', '0', '1'));
    wait;
  end process;
end;
