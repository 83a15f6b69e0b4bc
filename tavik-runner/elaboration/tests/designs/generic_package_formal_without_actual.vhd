-- A formal generic package whose interface gives the whole generic map of its package is that instance
-- when an instance of its entity leaves it out: the first instance gives it an instance of the same map,
-- the second takes the map's own, with the width that instance gives.
package g is
  generic (n : integer);
  constant size : integer := n * 2;
end package;

entity user is
  generic (width : integer := 3; package p is new work.g generic map (n => width));
end entity;
architecture a of user is
begin
  process
  begin
    report "size " & integer'image(p.size);
    wait;
  end process;
end architecture;

entity tb is
end entity;
architecture a of tb is
  package gi is new work.g generic map (n => 3);
begin
  u : entity work.user generic map (width => 3, p => gi);
  v : entity work.user generic map (width => 4);
end architecture;
