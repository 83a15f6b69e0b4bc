-- An alias of 'STABLE of an external name whose region has no such object: a located error once the region
-- is elaborated.
entity sub is
end entity;
architecture a of sub is
  signal s : bit := '0';
begin
end architecture;

entity tb is
end entity;
architecture a of tb is
  alias xs is <<signal .tb.u.nope : bit>>'stable(1 ns);
begin
  u : entity work.sub;
  p : process (xs)
  begin
    report "xs=" & boolean'image(xs);
  end process;
end architecture;
