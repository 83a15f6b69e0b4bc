entity sub is
end entity;

architecture a of sub is
  signal s : bit := '0';
begin
end architecture;

entity tb is
end entity;

architecture sim of tb is
  alias x is <<variable .tb.u1.s : bit>>;
begin
  u1 : entity work.sub;
end architecture;
