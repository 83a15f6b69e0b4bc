-- Calls through an alias of a package and of a package instance: functions with positional and named
-- arguments, overloads told apart by their argument and result types, a procedure and a function without
-- arguments, and an alias of such an alias.
package p is
  type pair is record
    a, b : integer;
  end record;
  function g(x : integer) return integer;
  function g(x : pair) return integer;
  function g(x : integer) return string;
  function h return integer;
  procedure pr(x : inout integer);
  constant k : integer := 7;
end package;

package body p is
  function g(x : integer) return integer is begin return x * 2; end function;
  function g(x : pair) return integer is begin return x.a + x.b; end function;
  function g(x : integer) return string is begin return "<" & integer'image(x) & ">"; end function;
  function h return integer is begin return 3; end function;
  procedure pr(x : inout integer) is begin x := x + 100; end procedure;
end package body;

package scale_generic is
  generic (factor : integer);
  function scaled(x : integer) return integer;
end package;

package body scale_generic is
  function scaled(x : integer) return integer is begin return x * factor; end function;
end package body;

package triple is new work.scale_generic generic map (factor => 3);

entity tb is
end entity;

architecture a of tb is
  alias cx is work.p;
  alias cy is cx;
  alias t3 is work.triple;
begin
  process
    variable n : integer := 1;
    variable r : cx.pair := (4, 5);
  begin
    cx.pr(n);
    report "pr " & integer'image(n) & " h " & integer'image(cx.h) & " k " & integer'image(cx.k);
    n := cx.g(x => 4);
    report "g named " & integer'image(n) & " g positional " & integer'image(cx.g(6)) & " g string " & cx.g(6);
    report "g of a record " & integer'image(cx.g(r)) & " through an alias of the alias " & integer'image(cy.g(10));
    report "instance " & integer'image(t3.scaled(5)) & " " & integer'image(t3.scaled(x => -2));
    wait;
  end process;
end architecture;
