-- Two processes drive the same integer field of a record of records: an unresolved signal with
-- two sources is an error.
entity tb is
end entity;

architecture sim of tb is
  type point is record
    x, y : integer;
  end record;
  type segment is record
    a, b : point;
  end record;
  signal seg : segment := ((0, 0), (0, 0));
begin
  p1 : process
  begin
    seg.a <= (1, 2);
    wait;
  end process;

  p2 : process
  begin
    seg.b <= (5, 6);
    seg.a.y <= 7;
    wait;
  end process;
end architecture;
