-- A package instance that declares a signal, declared in an architecture and given to an entity's generic
-- package, is refused as not yet supported: the entity's code would read the signal in its own instance.
package gp is
  generic (n : integer);
  signal flag : bit := '0';
end package;

entity user is
  generic (package p is new work.gp generic map (<>));
end entity;
architecture a of user is
begin
  process
  begin
    report "user sees " & bit'image(p.flag);
    wait;
  end process;
end architecture;

entity tb is
end entity;
architecture a of tb is
  package p_i is new work.gp generic map (n => 3);
begin
  u : entity work.user generic map (p => p_i);
end architecture;
