-- Default bindings of components across libraries, as projects lean on them: a component declared in
-- the architecture binds to the entity that a `use lib.all` of the context clause makes visible, also
-- from a block whose own use clause would bring in another component of that name (the outer
-- declaration hides it); a component that hides an entity named by a selected use clause binds to that
-- entity; one declared in another library's package binds to that library's entity and not to the
-- work library's entity of the same name.
library l2;
use l2.all;
library l3;
use l3.meter;
library l1;
entity tb is end entity;
architecture sim of tb is
  signal b, c, d, e : integer := -1;
  component leaf is
    generic (K : integer := 1);
    port (x : out integer);
  end component;
  component meter is
    generic (K : integer := 1);
    port (x : out integer);
  end component;
begin
  ub : leaf generic map (K => 2) port map (b);
  blk : block
    use l1.comps.all;
  begin
    uc : leaf generic map (K => 3) port map (c);
  end block;
  ud : meter generic map (K => 4) port map (d);
  other : block
    component leaf is
      generic (K : integer := 1);
      port (x : out integer);
    end component;
  begin
    ue : leaf generic map (K => 5) port map (e);
  end block;
  process
  begin
    wait for 1 ns;
    report "b = " & integer'image(b) & " c = " & integer'image(c) & " d = " & integer'image(d)
      & " e = " & integer'image(e);
    wait;
  end process;
end architecture;
