entity sub is
end entity;

architecture a of sub is
  signal s : bit := '0';
  constant c : integer := 5;
begin
end architecture;

entity tb is
end entity;

architecture sim of tb is
  alias x is <<signal .tb.u2.s : bit>>;
begin
  u1 : entity work.sub;
  process
  begin
    report "x " & bit'image(x);
    wait;
  end process;
end architecture;
