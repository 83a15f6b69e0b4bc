entity tb is
end entity tb;

architecture sim of tb is
  signal v : bit_vector(1 to 4);
begin
  process
  begin
    wait;
  end process;
end architecture sim;
