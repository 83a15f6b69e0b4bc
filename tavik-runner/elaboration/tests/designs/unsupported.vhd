entity tb is
end entity tb;

architecture sim of tb is
  type bit_matrix is array (1 to 2) of bit_vector;
  signal m : bit_matrix(open)(1 to 3);
begin
  process
  begin
    wait;
  end process;
end architecture sim;
