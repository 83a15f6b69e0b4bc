-- The generics of a formal generic package (`p.t`, `p.init`, `p.to_string`) read in each instance of the
-- design entity declaring it what the package instance given there has: instances over integer and over
-- std_logic_vector, with a value attribute and a function as the image, passed on to an inner entity.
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

entity child is
  generic (package c is new work.gp generic map (<>));
end entity;

architecture a of child is
  constant k : c.t := c.init;
begin
  process
    variable v : c.t;
  begin
    v := k;
    report "child " & c.to_string(v) & " " & c.describe(c.first);
    wait;
  end process;
end architecture;

entity user is
  generic (package p is new work.gp generic map (<>); tag : string);
end entity;

architecture a of user is
  signal s : p.t := p.first;
begin
  inner : entity work.child generic map (c => p);

  process
    variable v : p.t := p.init;
  begin
    report tag & " s=" & p.to_string(s) & " v=" & p.describe(v) & " first=" & p.to_string(p.first);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;

architecture sim of tb is
  function bool_text(x : boolean) return string is
  begin
    if x then
      return "yes";
    end if;
    return "no";
  end function;
  package gi is new work.gp generic map (t => integer, init => 42, to_string => integer'image);
  package gv is new work.gp generic map (t => std_logic_vector(7 downto 0), init => x"a5",
                                         to_string => to_hstring);
  package gb is new work.gp generic map (t => boolean, init => true, to_string => bool_text);
begin
  ui : entity work.user generic map (p => gi, tag => "int");
  uv : entity work.user generic map (p => gv, tag => "vec");
  ub : entity work.user generic map (p => gb, tag => "bool");
  ui2 : entity work.user generic map (p => gi, tag => "int again");
end architecture;
