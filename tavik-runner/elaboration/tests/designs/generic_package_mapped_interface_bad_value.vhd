-- The generic map of an entity's generic package gives the package's generic a value out of its subtype in
-- one instance of the entity: that instance fails to elaborate.
package sized is
  generic (N : positive);
  constant LAST : natural := N - 1;
end package;

entity e is
  generic (W : integer; package p is new work.sized generic map (N => W - 4));
end entity;

architecture a of e is
begin
  process
  begin
    report "last " & integer'image(p.LAST);
    wait;
  end process;
end architecture;

entity tb is end entity;

architecture t of tb is
begin
  ok : entity work.e generic map (W => 6);
  bad : entity work.e generic map (W => 4);
end architecture;
