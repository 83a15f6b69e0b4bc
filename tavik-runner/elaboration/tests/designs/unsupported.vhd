-- A construct not yet supported is a located error with exit status 1: a conversion on the formal side of
-- a subprogram association.
entity tb is
end entity tb;

architecture sim of tb is
  procedure get_real(variable r : out real) is
  begin
    r := 2.6;
  end procedure get_real;
begin
  process
    variable k : integer;
  begin
    get_real(integer(r) => k);
    report integer'image(k);
    wait;
  end process;
end architecture sim;
