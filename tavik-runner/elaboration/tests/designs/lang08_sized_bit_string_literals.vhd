library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package recs is
  type pt is record x, y : integer; end record;
  function "=" (l, r : pt) return boolean;
  type my_ints is array (natural range <>) of integer;
end package;
package body recs is
  function "=" (l, r : pt) return boolean is begin return l.x = r.x; end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.recs.all;
entity tb is end entity;
architecture sim of tb is
  constant a : std_logic_vector := 8x"F";
  constant b : std_logic_vector := 12sb"101";
  constant c : std_logic_vector := 12ub"101";
  constant d : std_logic_vector := 4d"9";
  constant e : std_logic_vector := x"F_F";
  constant f : std_logic_vector := 6Ux"1";
  constant g : std_logic_vector := 3x"5";
  constant h : std_logic_vector := 7o"17";
  constant k : std_logic_vector := x"-Z";
  constant m : bit_vector := 5B"11";
  constant n : std_logic_vector := 10sx"F";
begin
  process
    variable mi : my_ints(0 to 2) := (1, 2, 3);
    variable iv : integer_vector(1 to 3);
    variable p1 : pt := (1, 2);
  begin
    iv := integer_vector(mi);
    report to_string(a) & " " & to_string(b) & " " & to_string(c) & " " & to_string(d) & " " & to_string(e) & " " & to_string(f)
      & " " & to_string(g) & " " & to_string(h) & " " & to_string(k) & " " & to_string(m) & " " & to_string(n);
    report integer'image(iv(1)) & integer'image(iv(3)) & " " & boolean'image(p1 = (1, 5)) & boolean'image(p1 /= (2, 2));
    wait;
  end process;
end architecture;
