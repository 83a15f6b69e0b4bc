-- Defaults of generic subprograms through a nested instance: the inner instance's generic function is a
-- function of the outer package whose body calls the outer generic; each call takes the defaults that its
-- generic declares, over the generics of its own instance.
package sp is
  generic (N : natural; function f(x : integer; k : natural := N * 10) return integer);
  function go(x : integer) return integer;
end package;
package body sp is
  function go(x : integer) return integer is
  begin
    return f(x);
  end function;
end package body;

package outer is
  generic (M : natural; function g(x : integer; k : natural := M) return integer);
  function h(x : integer; k : natural := 1) return integer;
  package inner is new work.sp generic map (N => M + 1, f => h);
  function twice(x : integer) return integer;
end package;
package body outer is
  function h(x : integer; k : natural := 1) return integer is
  begin
    return g(x) + k;
  end function;
  function twice(x : integer) return integer is
  begin
    return inner.go(x);
  end function;
end package body;

entity tb is end entity;
architecture a of tb is
  function times(x : integer; k : natural := 100) return integer is begin return x * k; end function;
  package o1 is new work.outer generic map (M => 2, g => times);
  package o2 is new work.outer generic map (M => 5, g => times);
begin
  process
  begin
    -- o1: the inner N is 3, so f(1) is h(1, 30) = g(1) + 30 = times(1, 2) + 30
    report integer'image(o1.twice(1)) & " " & integer'image(o2.twice(1)) & " " & integer'image(o1.h(1)) & " " & integer'image(o2.inner.go(2));
    wait;
  end process;
end architecture;
