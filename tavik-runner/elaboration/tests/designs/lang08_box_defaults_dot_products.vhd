library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package dot_pkg is
  generic (
    type t;
    ZERO : t;
    function "+"(a, b : t) return t is <>;
    function "*"(a, b : t) return t is <>;
    function to_string(x : t) return string is <>
  );
  type vec_t is array (natural range <>) of t;
  function dot(a, b : vec_t) return t;
  function show(a : vec_t) return string;
end package;
package body dot_pkg is
  function dot(a, b : vec_t) return t is
    variable acc : t := ZERO;
  begin
    for i in a'range loop
      acc := acc + a(i) * b(i - a'low + b'low);
    end loop;
    return acc;
  end function;
  function show(a : vec_t) return string is
  begin
    if a'length = 0 then return ""; end if;
    return to_string(a(a'low)) & " " & show(a(a'low + 1 to a'high));
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package insts is
  function to_string(x : integer) return string;
  package idot is new work.dot_pkg generic map (t => integer, ZERO => 0);
  package rdot is new work.dot_pkg generic map (t => real, ZERO => 0.0);
  function umul(a, b : unsigned) return unsigned;
  package udot is new work.dot_pkg generic map (t => unsigned(7 downto 0), ZERO => x"00", "*" => umul);
end package;
package body insts is
  function to_string(x : integer) return string is begin return integer'image(x); end function;
  function umul(a, b : unsigned) return unsigned is begin return resize(a * b, a'length); end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use work.insts.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    constant ia : idot.vec_t := (1, 2, 3);
    constant ib : idot.vec_t(4 to 6) := (4, 5, 6);
    constant ra : rdot.vec_t := (0.5, 1.5);
    constant ua : udot.vec_t := (x"02", x"03");
  begin
    report integer'image(idot.dot(ia, ib)) & " " & real'image(rdot.dot(ra, ra)) & " " & ieee.numeric_std.to_string(udot.dot(ua, ua))
      & " [" & idot.show(ia) & "] [" & rdot.show(ra) & "]";
    wait;
  end process;
end architecture;
