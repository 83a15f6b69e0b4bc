-- Aliases of implicit signals of an external name, declared in the architecture before the instance that
-- elaborates the name's object: 'STABLE, 'DELAYED, 'QUIET and 'TRANSACTION, read by a process elaborated
-- before the instance, by one elaborated after it, and by a concurrent assertion.
entity sub is
end entity;
architecture a of sub is
  signal s : bit := '0';
begin
  s <= '1' after 2 ns, '0' after 5 ns;
end architecture;

entity tb is
end entity;
architecture a of tb is
  alias xs is <<signal .tb.u.s : bit>>'stable(1 ns);
  alias xd is <<signal .tb.u.s : bit>>'delayed(3 ns);
  alias xq is <<signal .tb.u.s : bit>>'quiet;
  alias xt is <<signal .tb.u.s : bit>>'transaction;
begin
  early : process (xs, xd)
  begin
    report "early xs=" & boolean'image(xs) & " xd=" & bit'image(xd);
  end process;
  u : entity work.sub;
  late : process (xs, xd, xt)
  begin
    report "late xs=" & boolean'image(xs) & " xd=" & bit'image(xd) & " xq=" & boolean'image(xq);
  end process;
  assert xs report "s moved within 1 ns" severity note;
end architecture;
