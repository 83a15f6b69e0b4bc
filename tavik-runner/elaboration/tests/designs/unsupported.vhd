entity tb is
end entity tb;

architecture sim of tb is
  function resolve(v : bit_vector) return bit is
  begin
    return v(v'left);
  end function resolve;
  subtype rbit is resolve bit;
  signal g : rbit bus;
begin
  process
  begin
    wait;
  end process;
end architecture sim;
