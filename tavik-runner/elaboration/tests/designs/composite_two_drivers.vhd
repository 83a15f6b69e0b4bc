-- Two processes driving different elements of one composite signal: each has a driver of its element only.
entity tb is
end entity tb;

architecture sim of tb is
  signal v : bit_vector(1 to 2);
begin
  first : process
  begin
    v(1) <= '1';
    wait;
  end process;

  second : process
  begin
    v(2) <= '1';
    wait for 1 ns;
    report "v = " & to_string(v);
    wait;
  end process;
end architecture sim;
