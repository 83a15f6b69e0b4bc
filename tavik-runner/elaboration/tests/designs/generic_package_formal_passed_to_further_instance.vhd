-- A design entity with a generic package declares a further instance of a package whose generic package is
-- given the entity's (`pp => p`): each instance of the entity reads through it the types, constants and
-- subprograms of the package instance it was given, over integer and over std_logic_vector.
library ieee;
use ieee.std_logic_1164.all;

package gp is
  generic (type t; init : t; function to_string(x : t) return string);
  constant first : t := init;
  function describe(x : t) return string;
end package;

package body gp is
  function describe(x : t) return string is
  begin
    return "<" & to_string(x) & ">";
  end function;
end package body;

package gp2 is
  generic (package pp is new work.gp generic map (<>));
  type pair_t is record
    a, b : pp.t;
  end record;
  function make(x : pp.t) return pair_t;
  function show(p : pair_t) return string;
end package;

package body gp2 is
  function make(x : pp.t) return pair_t is
  begin
    return (a => x, b => pp.first);
  end function;
  function show(p : pair_t) return string is
  begin
    return "(" & pp.describe(p.a) & "," & pp.to_string(p.b) & ")";
  end function;
end package body;

entity user is
  generic (package p is new work.gp generic map (<>); tag : string);
end entity;

architecture a of user is
  package q is new work.gp2 generic map (pp => p);
  signal s : q.pair_t := q.make(p.init);
begin
  process
    variable v : p.t := p.first;
  begin
    report tag & " " & q.show(s) & " " & q.show(q.make(v)) & " " & p.to_string(v);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;

architecture sim of tb is
  function int_image(x : integer) return string is
  begin
    return integer'image(x);
  end function;
  package gi is new work.gp generic map (t => integer, init => 42, to_string => int_image);
  package gv is new work.gp generic map (t => std_logic_vector(7 downto 0), init => x"a5",
                                         to_string => to_hstring);
begin
  ui : entity work.user generic map (p => gi, tag => "int");
  uv : entity work.user generic map (p => gv, tag => "vec");
  g : for i in 1 to 2 generate
    package gl is new work.gp generic map (t => integer, init => i * 10, to_string => int_image);
  begin
    ul : entity work.user generic map (p => gl, tag => "loop");
  end generate;
end architecture;
