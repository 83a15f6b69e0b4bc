-- Two processes driving the same element of an unresolved composite signal: the element has two sources.
entity tb is
end entity;

architecture sim of tb is
  signal v : bit_vector(0 to 3);
begin
  low : process
  begin
    v(0 to 1) <= "10";
    wait;
  end process;

  high : process
  begin
    v(1 to 3) <= "011";
    wait;
  end process;
end architecture;
