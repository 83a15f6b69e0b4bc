-- Package instances declared in the bodies of a for generate, one per value of its parameter, and of an
-- if generate, as the actuals of generic packages of entity instances in those bodies.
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
begin
  g : for i in 1 to 3 generate
    package p_g is new work.gp generic map (n => i * 10);
  begin
    u : entity work.user generic map (p => p_g, tag => "lane" & integer'image(i));
  end generate;
  h : if true generate
    package p_h is new work.gp generic map (n => 100);
  begin
    u : entity work.user generic map (p => p_h, tag => "if");
  end generate;
end architecture;
