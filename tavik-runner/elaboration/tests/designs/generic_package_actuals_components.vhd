-- A package instance declared in an architecture as the actual of a generic package of component
-- instances, bound by default and by a configuration specification whose generic map names the
-- component's generic, read by processes and by a constant the instance computes at elaboration.
package gp is
  generic (n : integer);
  constant twice : integer := 2 * n;
  function get return integer;
end package;
package body gp is
  function get return integer is
  begin
    return n + twice;
  end function;
end package body;

entity user is
  generic (package p is new work.gp generic map (<>); tag : string);
end entity;
architecture a of user is
  constant seen : integer := p.get;
begin
  process
  begin
    report tag & ": " & integer'image(p.get) & " " & integer'image(p.twice) & " " & integer'image(seen);
    wait;
  end process;
end architecture;

entity tb is
end entity;
architecture a of tb is
  package p_i is new work.gp generic map (n => 3);
  component user is
    generic (package p is new work.gp generic map (<>); tag : string);
  end component;
  component other is
    generic (package q is new work.gp generic map (<>));
  end component;
  for o1 : other use entity work.user generic map (p => q, tag => "bound");
begin
  c1 : component user generic map (p => p_i, tag => "component");
  o1 : component other generic map (q => p_i);
end architecture;
