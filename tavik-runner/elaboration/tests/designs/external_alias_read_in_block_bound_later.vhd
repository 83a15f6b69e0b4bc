-- An alias of an external name declared in the architecture, whose object an instance inside a block
-- elaborates; the block declares signals of its own. Its process reads the alias through the entry that the
-- block's copy of the architecture's signal table shares, not the block's first signal.
entity sub is
end entity;
architecture a of sub is
  signal t : bit := '1';
  signal s : bit := '0';
begin
  s <= '1' after 2 ns;
end architecture;

entity tb is
end entity;
architecture a of tb is
  signal k1, k2, k3 : bit := '1';
  alias xs is <<signal .tb.b.u.s : bit>>;
begin
  b : block
    signal j1, j2 : bit := '1';
  begin
    u : entity work.sub;
    p : process
    begin
      wait for 1 ns;
      report "xs=" & bit'image(xs) & " j1=" & bit'image(j1);
      wait for 2 ns;
      report "xs=" & bit'image(xs) & " j1=" & bit'image(j1);
      wait;
    end process;
  end block;
end architecture;
