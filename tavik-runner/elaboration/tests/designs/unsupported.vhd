-- A construct not yet supported is a located error with exit status 1: 'DRIVING of a guarded signal.
entity tb is
end entity tb;

architecture sim of tb is
  function resolve(v : bit_vector) return bit is
  begin
    return v(v'left);
  end function resolve;
  signal g : resolve bit bus;
begin
  process
  begin
    g <= '1';
    report boolean'image(g'driving);
    wait;
  end process;
end architecture sim;
