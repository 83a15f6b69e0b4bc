-- Generic types of package instances, generic subprogram instances and entities given 'SUBTYPE of
-- signals, a scalar subtype declared in the architecture and its 'BASE.
package box is
  generic (type t; function image(x : t) return string);
  procedure show(x : t);
end package;
package body box is
  procedure show(x : t) is
  begin
    report "box: " & image(x);
  end procedure;
end package body;

entity counter is
  generic (type t; first : t; function image(x : t) return string);
end entity;
architecture a of counter is
begin
  process
    variable v : t := first;
  begin
    report "counter: " & image(v);
    v := first;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture a of tb is
  subtype small is integer range 3 to 9;
  signal s : std_logic_vector(5 downto 0) := "110011";
  signal level : small := 4;
  function iimg(x : integer) return string is
  begin
    return "#" & integer'image(x);
  end function;
  function img(x : std_logic_vector) return string is
  begin
    return to_string(x) & "/" & integer'image(x'length);
  end function;
  package b1 is new work.box generic map (t => s'subtype, image => img);
  package b2 is new work.box generic map (t => small, image => iimg);
  function twice generic (type e; function image(x : e) return string) parameter (x : e) return string is
    variable copy : e := x;
  begin
    return image(copy) & image(x);
  end function;
  function twice_s is new twice generic map (e => s'subtype, image => img);
  function twice_n is new twice generic map (e => level'subtype, image => iimg);
begin
  c1 : entity work.counter generic map (t => small, first => 5, image => iimg);
  c2 : entity work.counter generic map (t => level'subtype, first => 7, image => iimg);
  c3 : entity work.counter generic map (t => small'base, first => 200, image => iimg);
  process
  begin
    b1.show(s);
    b2.show(level);
    report "twice: " & twice_s(s) & " " & twice_n(level);
    wait;
  end process;
end architecture;
