-- A construct not yet supported is a located error with exit status 1: a null transaction of a signal
-- of a two-dimensional array type.
entity tb is
end entity tb;

architecture sim of tb is
  function resolve(v : bit_vector) return bit is
  begin
    return v(v'left);
  end function resolve;
  type grid is array (0 to 1, 0 to 1) of resolve bit;
  signal g : grid bus;
begin
  process
  begin
    g <= null;
    wait;
  end process;
end architecture sim;
