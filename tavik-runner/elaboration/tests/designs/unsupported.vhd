-- A construct not yet supported is a located error with exit status 1: a conversion around a part of a
-- formal of a subprogram call.
entity tb is
end entity tb;

architecture sim of tb is
  type pair is record
    a : real;
    b : real;
  end record pair;

  procedure get_pair(variable p : out pair) is
  begin
    p := (2.6, 1.5);
  end procedure get_pair;
begin
  process
    variable k : integer;
    variable r : real;
  begin
    get_pair(integer(p.a) => k, p.b => r);
    report integer'image(k);
    wait;
  end process;
end architecture sim;
