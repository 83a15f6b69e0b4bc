-- Instances of generic subprograms as the actuals of generic functions: of another generic subprogram
-- (also passed on through a further instance), of an entity and of a generic package; an instance calls
-- itself recursively by its own name.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package gp is
  generic (type elem_t; function image(x : elem_t) return string);
  function show_all generic (n : positive) parameter (a : elem_t) return string;
end package;
package body gp is
  function show_all generic (n : positive) parameter (a : elem_t) return string is
    type buf_t is array (1 to n) of elem_t;
    variable b : buf_t := (others => a);
  begin
    if n = 1 then
      return image(b(1));
    end if;
    return image(b(n)) & "+" & integer'image(n);
  end function;
end package body;
entity user is
  generic (function f(x : natural) return natural);
end entity;
architecture a of user is
begin
  process
  begin
    report "entity f(4) = " & integer'image(f(4));
    wait;
  end process;
end architecture;
package gq is
  generic (function f(x : natural) return natural);
  function g(x : natural) return natural;
end package;
package body gq is
  function g(x : natural) return natural is
  begin
    return f(x) * 2;
  end function;
end package body;
entity tb is end entity;
architecture a of tb is
  package ints is new work.gp generic map (elem_t => integer, image => integer'image);
  function show3 is new ints.show_all generic map (n => 3);
  function fact generic (k : natural) parameter (x : natural) return natural is
  begin
    if x <= 1 then
      return k;
    end if;
    return x * fact(x - 1);
  end function;
  function fact1 is new fact generic map (k => 1);
  function apply generic (function f(x : natural) return natural) parameter (x : natural) return natural is
  begin
    return f(x) + 1;
  end function;
  function apply_fact is new apply generic map (f => fact1);
  function twice generic (function f(x : natural) return natural) parameter (x : natural) return natural is
  begin
    return f(f(x));
  end function;
  function twice_apply is new twice generic map (f => apply_fact);
  package p is new work.gq generic map (f => fact1);
begin
  u : entity work.user generic map (f => apply_fact);
  process
  begin
    report show3(7) & " " & integer'image(fact1(5)) & " " & integer'image(apply_fact(4)) & " " &
      integer'image(twice_apply(3)) & " " & integer'image(p.g(3));
    wait;
  end process;
end architecture;
