entity sub is
end entity;
architecture a of sub is
  signal s : bit := '0';
  signal n : integer := 0;
begin
  s <= '1' after 5 ns;
end architecture;

entity tb is
end entity;
architecture a of tb is
  alias s is <<signal .tb.u1.s : bit>>;
begin
  u1 : entity work.sub;
  process
  begin
    wait until s = '1';
    report "s=" & bit'image(s);
    wait until <<signal .tb.u1.n : integer>> = 1 for 1 ns;
    report "n=" & integer'image(<<signal .tb.u1.n : integer>> + 1);
    wait;
  end process;
end architecture;
