entity sub is
  generic (G : integer := 3);
  port (p : in bit := '1');
end entity;

architecture a of sub is
begin
end architecture;

entity tb is
end entity;

architecture sim of tb is
begin
  u1 : entity work.sub;
  process
    alias x is <<constant .tb.u1.p : bit>>;
  begin
    report "x " & bit'image(x);
    wait;
  end process;
end architecture;
