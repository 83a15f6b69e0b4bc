-- A bus whose only driver disconnects resolves the empty array: here the resolution function reads an
-- element of it and fails.
entity tb is
end entity tb;

architecture sim of tb is
  function resolve(v : bit_vector) return bit is
  begin
    return v(v'left);
  end function resolve;
  signal g : (resolve) bit_vector(0 to 1) bus;
begin
  process
  begin
    g <= null;
    wait;
  end process;
end architecture sim;
