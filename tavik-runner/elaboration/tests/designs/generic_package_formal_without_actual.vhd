-- A generic package is associated in every instance: a formal whose interface gives the whole generic map
-- of its package still has no default, so the second instance, which leaves it out, has no value for it.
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
