-- An alias of 'STABLE of a relative external name, declared before the instance that elaborates its
-- object, in two instances of one architecture: each alias denotes its own instance's implicit signal.
entity sub is
end entity;
architecture a of sub is
  signal s : bit := '0';
begin
end architecture;

entity wrap is
  generic (d : time);
end entity;
architecture a of wrap is
  alias xs is <<signal u.s : bit>>'stable(1 ns);
begin
  u : entity work.sub;
  drive : process
  begin
    wait for d;
    <<signal u.s : bit>> <= force '1';
    wait;
  end process;
  watch : process (xs)
  begin
    report "xs=" & boolean'image(xs);
  end process;
end architecture;

entity tb is
end entity;
architecture a of tb is
begin
  w1 : entity work.wrap generic map (2 ns);
  w2 : entity work.wrap generic map (4 ns);
end architecture;
